#include "controls/CCheckComboBox.h"

#include "controls/ComboBoxFrame.h"
#include "controls/COwnerDrawDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace CustomUICtrls {

namespace {
constexpr int CheckRole = Qt::UserRole + 0x100;
}

CCheckComboBox::CCheckComboBox(QWidget* parent)
    : QComboBox(parent)
{
    view()->setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused);
        },
        [this](int) { return MeasureItem(); }));
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CCheckComboBox::CheckChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &CCheckComboBox::CheckChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, &CCheckComboBox::CheckChanged);
}

int CCheckComboBox::SetCheck(int index, int check)
{
    if (index < 0 || index >= count())
        return -1;
    setItemData(index, check, CheckRole);
    CheckChanged();
    return index;
}

int CCheckComboBox::GetCheck(int index) const
{
    return itemData(index, CheckRole).toInt();
}

void CCheckComboBox::SelectAll(int check)
{
    for (int i = 0; i < count(); ++i)
        SetCheck(i, check);
}

void CCheckComboBox::CheckChanged()
{
    m_textValid = false;
    update();
    view()->viewport()->update();
}

QString CCheckComboBox::ListSeparator()
{
    const QString point = QLocale().decimalPoint();
    return (point == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(";")) + QLatin1Char(' ');
}

void CCheckComboBox::RecalcText()
{
    if (m_textValid)
        return;
    const QString separator = ListSeparator();
    QString text;
    for (int i = 0; i < count(); ++i) {
        if (GetCheck(i) == 0)
            continue;
        if (!text.isEmpty())
            text += separator;
        text += itemText(i);
    }
    m_text = text;
    m_textValid = true;
}

QString CCheckComboBox::GetWindowText()
{
    RecalcText();
    return m_text;
}

QSize CCheckComboBox::MeasureItem() const
{
    const QFontMetrics metrics(parentWidget() ? parentWidget()->font() : font());
    return {0, metrics.height() + metrics.leading() + 4};
}

QRect CCheckComboBox::CheckBoxRect(const QRect& itemRect) const
{
    const QFontMetrics metrics(font());
    return QRect(itemRect.left(), itemRect.top() + 1, metrics.height() + metrics.leading() + 6, itemRect.height() - 2);
}

void CCheckComboBox::DrawCheckBox(QPainter& painter, const QRect& itemRect, bool checked) const
{
    QStyleOptionButton option;
    option.initFrom(view());
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    option.rect = QRect(QPoint(), QSize(side, side));
    option.rect.moveCenter(CheckBoxRect(itemRect).center());
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, view());
}

void CCheckComboBox::PaintItem(QPainter& painter, const QRect& rect, int index, bool checked, const QColor& background,
                               const QColor& textColour, bool focusRect)
{
    QRect textRect = rect;
    QString text = GetWindowText();
    if (index >= 0) {
        text = itemText(index);
        DrawCheckBox(painter, rect, checked);
        textRect.setLeft(CheckBoxRect(rect).right() + 1);
    }
    painter.fillRect(textRect, background);
    painter.setPen(textColour);
    const QFontMetrics metrics(painter.font());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(QLatin1Char(' ') + text, Qt::ElideRight, textRect.width()));
    if (focusRect) {
        QStyleOptionFocusRect option;
        option.rect = textRect;
        option.palette = palette();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CCheckComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused)
{
    const QPalette& colours = palette();
    PaintItem(painter, rect, index, index >= 0 && GetCheck(index) != 0,
              colours.color(selected ? QPalette::Highlight : QPalette::Base),
              colours.color(selected ? QPalette::HighlightedText : QPalette::Text), focused && selected);
}

void CCheckComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = DrawComboBoxFrame(painter, option, this);
    painter.setClipRect(field);
    DrawItem(painter, field, -1, false, false);
}

int CCheckComboBox::checkAreaWidth() const
{
    return style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
}

void CCheckComboBox::toggle(int index)
{
    SetCheck(index, GetCheck(index) == 0 ? 1 : 0);
    emit selChange();
}

bool CCheckComboBox::listMousePress(QMouseEvent* event)
{
    const QModelIndex item = view()->indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && item.isValid()) {
        setCurrentIndex(item.row());
        if (event->position().x() < checkAreaWidth())
            toggle(item.row());
    } else if (event->button() == Qt::RightButton && m_selectAllOnRightClick) {
        bool allChecked = true;
        for (int i = 0; i < count() && allChecked; ++i)
            allChecked = GetCheck(i) != 0;
        SelectAll(allChecked ? 0 : 1);
        emit selChange();
    }
    return false;
}

bool CCheckComboBox::listMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const QModelIndex item = view()->indexAt(event->position().toPoint());
    if (!item.isValid())
        return false;
    // A release in the check area keeps the list open; elsewhere it picks the item.
    if (event->position().x() >= checkAreaWidth()) {
        setCurrentIndex(item.row());
        hidePopup();
        emit activated(item.row());
    }
    return true;
}

bool CCheckComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            return listMousePress(static_cast<QMouseEvent*>(event));
        if (event->type() == QEvent::MouseButtonRelease)
            return listMouseRelease(static_cast<QMouseEvent*>(event));
    } else if (watched == view() && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (view()->currentIndex().isValid())
            toggle(view()->currentIndex().row());
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace CustomUICtrls
