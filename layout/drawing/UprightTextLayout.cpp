#include "layout/drawing/UprightTextLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLine>
#include <QtMath>

namespace LayoutMatrixSpace {

namespace {

// The text as drawText takes a single line: returns and line breaks become spaces.
QString singleLine(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

void UprightTextLayout::Draw(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, int flags)
{
    if (text.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    Key key{text, font, flags, box.size(), device ? device->logicalDpiY() : 0};
    if (!m_layout || !(key == m_key))
        layOut(painter, std::move(key));
    m_layout->lineAt(0).draw(&painter, box.topLeft() + m_offset);
}

const QFont& UprightTextLayout::Derived(const QFont& given, QFont (*derive)(const QFont&))
{
    if (!m_derived || !(m_derived->first == given))
        m_derived.emplace(given, derive(given));
    return m_derived->second;
}

void UprightTextLayout::layOut(QPainter& painter, Key key)
{
    // The painter's font is the one drawText would use: the given one completed by the
    // device's and bound to it.
    painter.setFont(key.font);
    const QFont deviceFont = painter.font();
    m_layout = std::make_unique<QTextLayout>(singleLine(key.text), deviceFont, painter.device());
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(painter.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    m_layout->endLayout();

    const qreal height = line.ascent() + line.descent();
    const QSizeF& size = key.size;
    qreal y = 0;
    if (key.flags & Qt::AlignBottom)
        y = size.height() - height;
    else if (key.flags & Qt::AlignVCenter)
        y = (size.height() - height) / 2;
    const qreal advance = line.horizontalAdvance();
    qreal x = 0;
    if (key.flags & Qt::AlignRight)
        x = size.width() - advance;
    else if (key.flags & Qt::AlignHCenter)
        x = (size.width() - advance) / 2;
    m_offset = QPointF(x, y);
    m_key = std::move(key);
}

} // namespace LayoutMatrixSpace
