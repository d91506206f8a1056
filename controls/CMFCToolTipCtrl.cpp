#include "controls/CMFCToolTipCtrl.h"

#include <QPainter>

CMFCToolTipCtrl::CMFCToolTipCtrl(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
}

void CMFCToolTipCtrl::SetDescription(const QString& description)
{
    m_description = description;
    update();
}

QSize CMFCToolTipCtrl::DrawLabelText(QPainter& painter, const QRect& rect, const QString& label,
                                     bool descriptionFollows, bool measureOnly)
{
    painter.save();
    if (descriptionFollows) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
    }
    const QFontMetrics metrics(painter.font());
    QSize size;
    if (label.contains(u'\n')) {
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
        const QRect drawn = metrics.boundingRect(rect, flags, label);
        if (!measureOnly)
            painter.drawText(rect, flags, label);
        size = QSize(measureOnly ? drawn.width() : rect.width(), drawn.height());
    } else if (measureOnly) {
        size = QSize(metrics.horizontalAdvance(label), metrics.height());
    } else {
        const int vertical = descriptionFollows ? Qt::AlignTop : Qt::AlignVCenter;
        painter.drawText(rect, Qt::AlignLeft | vertical | Qt::TextSingleLine | Qt::TextDontClip, label);
        size = QSize(rect.width(), metrics.height());
    }
    painter.restore();
    return size;
}

QSize CMFCToolTipCtrl::OnDrawLabel(QPainter& painter, const QRect& rect, bool measureOnly) const
{
    const bool hasDescription = !m_description.isEmpty();
    const QSize labelSize = DrawLabelText(painter, rect, windowTitle(), hasDescription, measureOnly);
    if (!hasDescription)
        return labelSize;
    const QFontMetrics metrics(painter.font());
    const int width = m_maxTipWidth > 0 ? m_maxTipWidth : 32767;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    const QRect box(rect.left(), rect.top() + labelSize.height() + DescriptionGap, width, 32767);
    const QRect text = metrics.boundingRect(box, flags, m_description);
    if (!measureOnly)
        painter.drawText(box, flags, m_description);
    return QSize(std::max(labelSize.width(), text.width()), labelSize.height() + DescriptionGap + text.height());
}

void CMFCToolTipCtrl::OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour,
                                       QColor& borderColour) const
{
    painter.fillRect(rect, palette().color(QPalette::ToolTipBase));
    textColour = palette().color(QPalette::ToolTipText);
    borderColour = palette().color(QPalette::Dark);
}

QSize CMFCToolTipCtrl::sizeHint() const
{
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.setFont(font());
    const QSize label = OnDrawLabel(painter, QRect(0, 0, 32767, 32767), true);
    return label + QSize(2 * HorizontalMargin, 2 * VerticalMargin);
}

void CMFCToolTipCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor text;
    QColor border;
    OnFillBackground(painter, rect(), text, border);
    painter.setPen(border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(text);
    OnDrawLabel(painter, rect().adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin), false);
}
