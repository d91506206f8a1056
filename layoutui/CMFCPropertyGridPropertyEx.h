#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace PropertyPanels {

// A row that shows a boolean as a check box, toggled by a click on the box, a double click
// or the space bar; values of other types behave as a plain row.
class CMFCPropertyGridPropertyEx : public CustomUICtrls::CMFCPropertyGridProperty
{
public:
    CMFCPropertyGridPropertyEx(const QString& name, const QVariant& value, const QString& description = {});

    void OnDrawValue(QPainter* painter, const QRect& rect) override;
    QWidget* CreateInPlaceEdit(const QRect& rect, bool& defaultFormat) override;
    bool OnClickValue(Qt::MouseButton button, const QPoint& point) override;
    bool OnDblClk(const QPoint& point) override;
    bool PushChar(QChar character) override;
    bool HasButton() const override;

    // The check box within the value rectangle.
    QRect GetCheckRect(const QRect& valueRect) const;

private:
    bool isBool() const { return GetValue().typeId() == QMetaType::Bool; }
    // The value turned over, reported to the grid and drawn anew.
    void toggle();
};

} // namespace PropertyPanels
