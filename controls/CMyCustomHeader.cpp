#include "controls/CMyCustomHeader.h"

#include "controls/CListCtrlExModel.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace CustomUICtrls {

namespace {

constexpr int HeaderTextInset = 2;
constexpr int HeaderTextLimit = 255;

} // namespace

CMyCustomHeader::CMyCustomHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

QSize CMyCustomHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() * 2);
    return size;
}

QColor CMyCustomHeader::LightColour(const QColor& colour)
{
    const auto lighten = [](int channel) { return int(channel + (255 - channel) * 0.3); };
    return QColor(lighten(colour.red()), lighten(colour.green()), lighten(colour.blue()));
}

QColor CMyCustomHeader::DarkColour(const QColor& colour)
{
    const auto darken = [](int channel) { return int(channel * 0.7); };
    return QColor(darken(colour.red()), darken(colour.green()), darken(colour.blue()));
}

void CMyCustomHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const int format = model() ? model()->headerData(logicalIndex, orientation(), CListCtrlExModel::HeaderFormatRole).toInt()
                               : 0;
    if (!(format & OwnerDraw)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    DrawItem(*painter, rect, logicalIndex);
}

void CMyCustomHeader::DrawItem(QPainter& painter, const QRect& rect, int logicalIndex) const
{
    const QAbstractItemModel* items = model();
    const int format = items->headerData(logicalIndex, orientation(), CListCtrlExModel::HeaderFormatRole).toInt();
    const QColor colour =
        toQColor(items->headerData(logicalIndex, orientation(), CListCtrlExModel::HeaderParamRole).toUInt());
    const QString text = items->headerData(logicalIndex, orientation()).toString().left(HeaderTextLimit);
    painter.save();
    painter.setFont(QApplication::font());
    const int alignment = (format & 2) ? Qt::AlignHCenter : ((format & 1) ? Qt::AlignRight : Qt::AlignLeft);
    QRect textRect = rect;
    if (format & CheckBox)
        textRect.setLeft(textRect.left() + style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this));
    painter.fillRect(rect, colour);
    const QColor light = LightColour(colour);
    const QColor dark = DarkColour(colour);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), light);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), light);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dark);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dark);
    textRect.adjust(HeaderTextInset, HeaderTextInset, -HeaderTextInset, -HeaderTextInset);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, alignment | Qt::AlignVCenter | Qt::TextWordWrap, text);
    painter.restore();
}

} // namespace CustomUICtrls
