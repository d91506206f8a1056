#pragma once

#include <QColor>
#include <QLabel>

class QPainterPath;

namespace CustomUICtrls {

// A static text drawn as outlined glyphs: each glyph filled with one colour and edged with a
// one-pixel line of another, wrapped to the control's width, on the dialog's face colour.
class CStaticFontOutline : public QLabel
{
    Q_OBJECT
public:
    explicit CStaticFontOutline(QWidget* parent = nullptr);

    void SetColors(const QColor& fill, const QColor& outline);
    QColor FillColor() const { return m_fill; }
    QColor OutlineColor() const { return m_outline; }

    // The glyph outlines of the text laid out in `area`, wrapped at its width, from its top left.
    QPainterPath TextPath(const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};

} // namespace CustomUICtrls
