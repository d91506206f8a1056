#pragma once

#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <utility>

class QPainter;

namespace LayoutMatrixSpace {

// One line of text laid out once for the box it is drawn in, as QPainter::drawText lays it out
// there, and drawn again from that layout while text, font, alignment and box size stay: the
// shaping of a label's text costs more than its drawing. A copy starts empty.
class UprightTextLayout
{
public:
    UprightTextLayout() = default;
    UprightTextLayout(const UprightTextLayout&) {}
    UprightTextLayout& operator=(const UprightTextLayout&) { return *this; }

    // Draws the text into the box (device coordinates of the painter as it stands, y down) in
    // the painter's pen; flags are Qt's alignment flags of a single line.
    void Draw(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, int flags);

    // The font derive makes of the given one, made again only when the given one changes: the
    // font a text is drawn in is one sized from its owner's.
    const QFont& Derived(const QFont& given, QFont (*derive)(const QFont&));

private:
    struct Key
    {
        QString text;
        QFont font;
        int flags = 0;
        QSizeF size;
        int dpi = 0;
        bool operator==(const Key&) const = default;
    };
    void layOut(QPainter& painter, Key key);

    Key m_key;
    std::unique_ptr<QTextLayout> m_layout;
    // Where the line stands relative to the box's top left.
    QPointF m_offset;
    std::optional<std::pair<QFont, QFont>> m_derived;
};

} // namespace LayoutMatrixSpace
