#pragma once

#include "controls/CMFCPropertyGridProperty.h"

#include <QColor>
#include <QIcon>

// A read-only row of the PL property grid whose value is drawn in its verdict colour; a value
// in error (pure red) also shows the error icon at the right end of its cell.
class CMFCPropertyGridPropertyColor : public CustomUICtrls::CMFCPropertyGridProperty
{
public:
    static constexpr QRgb ErrorColor = 0xFF0000;
    static constexpr int ErrorIconId = 3050;

    CMFCPropertyGridPropertyColor(const QString& name, const QString& value, const QColor& colour);

    const QColor& GetColor() const { return m_colour; }
    void SetColor(const QColor& colour);
    // The value and its colour at once.
    void Show(const QString& value, const QColor& colour);
    bool IsError() const { return m_colour.rgb() == QColor(ErrorColor).rgb(); }
    // Where the error icon goes in a value rectangle.
    static QRect IconRect(const QRect& valueRect);

    void OnDrawValue(QPainter* painter, const QRect& rect) override;

private:
    QColor m_colour;
    QIcon m_icon;
};
