#include "modules/audit/CRadioColorListBox.h"

#include "controls/COwnerDrawDelegate.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace CustomUICtrls {

namespace {
// The text colour of every row, as the answer colours were chosen against it.
const QColor RadioRowTextColour(8, 0, 0);
} // namespace

CRadioColorListBox::CRadioColorListBox(QWidget* parent) : CListBoxST(parent)
{
    setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused);
        },
        [this](int row) { return MeasureItem(row); }));
    setWordWrap(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The rows go before the base's own teardown, which expects no drawing afterwards.
CRadioColorListBox::~CRadioColorListBox() { clear(); }

int CRadioColorListBox::RadioColumnWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QRect CRadioColorListBox::RadioRect(const QRect& rowRect) const
{
    const int side = RadioColumnWidth();
    return QRect(QPoint(rowRect.left() + 2, rowRect.top() + 2), QPoint(rowRect.left() + side - 3, rowRect.top() + side - 3));
}

void CRadioColorListBox::DrawItem(QPainter& painter, const QRect& rect, int row, bool selected, bool focused) const
{
    if (row < 0 || row >= count()) {
        if (focused)
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, nullptr, &painter, this);
        return;
    }
    painter.save();
    painter.fillRect(rect, toQColor(GetItemBkColor(row)));

    QStyleOptionButton radio;
    radio.initFrom(this);
    radio.rect = RadioRect(rect);
    radio.state = (radio.state & ~QStyle::State_HasFocus) | (selected ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, &painter, this);

    QRect textRect = rect;
    textRect.setLeft(rect.left() + RadioColumnWidth());
    painter.setPen(RadioRowTextColour);
    painter.setFont(font());
    painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, item(row)->text());
    if (focused) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = textRect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    painter.restore();
}

QSize CRadioColorListBox::MeasureItem(int row) const
{
    const int width = qMax(1, viewport()->width() - RadioColumnWidth());
    const QFontMetrics metrics(font());
    const QString text = row >= 0 && row < count() ? item(row)->text() : QString();
    const int textHeight = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
    // The radio must fit an empty row too.
    const int leading = 2 * qMax(metrics.leading(), 0) + 4;
    const int height = qMax(textHeight, RadioColumnWidth()) + leading;
    return QSize(viewport()->width(), qMin(height, MaxRowHeight));
}

} // namespace CustomUICtrls
