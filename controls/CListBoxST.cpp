#include "controls/CListBoxST.h"

#include "controls/CComboBoxImg.h"
#include "controls/COwnerDrawDelegate.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"
#include "platform/QtIntervalTimer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// The image column is this much wider, and items this much taller, than the pictures.
constexpr int ImageColumnPadding = 6;
constexpr int ListItemPadding = 4;
constexpr int ListTextHeightLimit = 0x7FFF;
constexpr int ListTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;
constexpr int InsertionLineWidth = 2;
// Auto-scroll steps this often at the list's edge and faster the further out the pointer is.
constexpr int SlowestScrollMs = 250;

int textHeightIn(const QFontMetrics& metrics, int width, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), ListTextHeightLimit), ListTextFlags, text).height();
}

} // namespace

// An item with the record the list keeps for it; the record goes with its item.
class CListBoxST::RecordItem : public QListWidgetItem
{
public:
    RecordItem(const QString& text, int image, quint32 background, const QIcon& icon)
        : QListWidgetItem(text, nullptr, UserType)
        , image(image)
        , background(background)
        , icon(icon)
    {
    }

    qintptr data = 0;
    void* pointer = nullptr;
    int image;
    bool disabled = false;
    quint32 background;
    QIcon icon;
};

CListBoxST::CListBoxST(QWidget* parent, std::unique_ptr<IIntervalTimer> scrollTimer)
    : QListWidget(parent)
    , m_scrollTimer(scrollTimer ? std::move(scrollTimer) : std::make_unique<QtIntervalTimer>())
{
    setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused);
        },
        [this](int row) { return MeasureItem(row); }));
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
}

CListBoxST::~CListBoxST() = default;

int CListBoxST::AddString(const QString& text, int image, const QIcon& icon)
{
    return InsertString(-1, text, image, icon);
}

int CListBoxST::InsertString(int index, const QString& text, int image, const QIcon& icon)
{
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return -1;
    insertItem(index, new RecordItem(text, image, fromQColor(palette().color(QPalette::Base)), icon));
    QSize iconSize;
    if (CComboBoxImg::GetIconDimensions(icon, iconSize))
        m_widestIcon = m_widestIcon.expandedTo(iconSize);
    return index;
}

int CListBoxST::ReplaceString(int index, const QString& text, int image, const QIcon& icon)
{
    if (DeleteString(index) < 0)
        return -1;
    return InsertString(index, text, image, icon);
}

int CListBoxST::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    delete takeItem(index);
    return count();
}

void CListBoxST::ResetContent()
{
    m_widestIcon = QSize();
    clear();
}

int CListBoxST::SetItemData(int index, qintptr data)
{
    RecordItem* item = record(index);
    if (!item)
        return -1;
    item->data = data;
    return 0;
}

qintptr CListBoxST::GetItemData(int index) const
{
    const RecordItem* item = record(index);
    return item ? item->data : -1;
}

int CListBoxST::SetItemDataPtr(int index, void* pointer)
{
    RecordItem* item = record(index);
    if (!item)
        return -1;
    item->pointer = pointer;
    return 0;
}

void* CListBoxST::GetItemDataPtr(int index) const
{
    const RecordItem* item = record(index);
    return item ? item->pointer : nullptr;
}

void CListBoxST::SetImage(int index, int image, bool repaint)
{
    if (RecordItem* item = record(index)) {
        item->image = image;
        if (repaint)
            viewport()->update();
    }
}

void CListBoxST::GetImage(int index, int& image) const
{
    const RecordItem* item = record(index);
    image = item ? item->image : -1;
}

void CListBoxST::SetItemBkColor(int index, quint32 colour, bool repaint)
{
    if (RecordItem* item = record(index)) {
        item->background = colour;
        if (repaint)
            viewport()->update();
    }
}

quint32 CListBoxST::GetItemBkColor(int index) const
{
    const RecordItem* item = record(index);
    return item ? item->background : fromQColor(palette().color(QPalette::Base));
}

void CListBoxST::EnableItem(int index, bool enable, bool repaint)
{
    if (RecordItem* item = record(index)) {
        item->disabled = !enable;
        if (repaint)
            viewport()->update();
    }
}

bool CListBoxST::IsItemEnabled(int index) const
{
    const RecordItem* item = record(index);
    return !item || !item->disabled;
}

QIcon CListBoxST::GetItemIcon(int index) const
{
    const RecordItem* item = record(index);
    return item ? item->icon : QIcon();
}

void CListBoxST::SetImageList(const CImageList* images)
{
    m_images = images;
    doItemsLayout();
    viewport()->update();
}

void CListBoxST::SetRowSelect(int mode, bool repaint)
{
    if (mode < WholeRow || mode > TextOnly)
        return;
    m_rowSelect = mode;
    if (repaint)
        viewport()->update();
}

int CListBoxST::MoveUp(int index, bool select)
{
    return index <= 0 ? std::max(index, -1) : moveItem(index, index - 1, select);
}

int CListBoxST::MoveDown(int index, bool select)
{
    if (index < 0 || index >= count())
        return -1;
    return index == count() - 1 ? index : moveItem(index, index + 1, select);
}

int CListBoxST::MoveTop(int index, bool select)
{
    return index <= 0 ? std::max(index, -1) : moveItem(index, 0, select);
}

int CListBoxST::MoveBottom(int index, bool select)
{
    if (index < 0 || index >= count())
        return -1;
    return index == count() - 1 ? index : moveItem(index, count() - 1, select);
}

int CListBoxST::moveItem(int from, int to, bool select)
{
    if (from < 0 || from >= count())
        return -1;
    insertItem(to, takeItem(from));
    if (select)
        setCurrentRow(to);
    return to;
}

int CListBoxST::ItemFromPoint(const QPoint& point, bool& outside) const
{
    const QModelIndex index = indexAt(point);
    outside = !index.isValid();
    return outside ? -1 : index.row();
}

CListBoxST::RecordItem* CListBoxST::record(int index) const
{
    return dynamic_cast<RecordItem*>(item(index));
}

QSize CListBoxST::imageSize() const
{
    return m_images ? m_images->CellSize() : QSize(0, 0);
}

int CListBoxST::imageColumnWidth() const
{
    return m_images ? imageSize().width() + ImageColumnPadding : 0;
}

QSize CListBoxST::MeasureItem(int index) const
{
    const int width = viewport()->width() - imageColumnWidth() - m_widestIcon.width() -
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int textHeight = textHeightIn(QFontMetrics(font()), width, item(index) ? item(index)->text() : QString());
    return {std::max(1, width), std::max(textHeight, imageSize().height()) + ListItemPadding};
}

void CListBoxST::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused) const
{
    const RecordItem* item = record(index);
    if (!item)
        return;
    const QPalette& colours = palette();
    const bool disabled = item->disabled || !(item->flags() & Qt::ItemIsEnabled);
    const QColor background = toQColor(item->background);
    const QRect imageRect = m_images ? QRect(rect.topLeft(), imageSize() + QSize(ImageColumnPadding, ListItemPadding))
                                     : QRect(rect.topLeft(), QSize(0, 0));
    const QRect row = rect.adjusted(imageRect.width(), 0, 0, 0);
    const int textHeight = std::min(row.height(), textHeightIn(QFontMetrics(font()), row.width(), item->text()));
    const QRect textRect(row.left(), row.top() + (row.height() - textHeight) / 2, row.width(), textHeight);

    painter.save();
    if (m_images)
        OnDrawIconBackground(index, painter, rect, imageRect, disabled, selected,
                             selected && !disabled && m_rowSelect == WholeRow ? colours.color(QPalette::Highlight)
                                                                              : background);
    QColor textColour = colours.color(QPalette::WindowText);
    QColor textBackground = background;
    if (disabled) {
        textColour = colours.color(QPalette::Disabled, QPalette::WindowText);
    } else if (selected) {
        textColour = QColor(~textColour.rgb() | 0xFF000000u);
        textBackground = colours.color(QPalette::Highlight);
    }
    OnDrawTextBackground(index, painter, rect, m_rowSelect == TextOnly ? textRect : row, disabled, selected,
                         textBackground);
    if (m_images)
        OnDrawIcon(index, painter, rect, imageRect, item->image, disabled, selected);
    if (!item->icon.isNull())
        item->icon.paint(&painter, QRect(QPoint(rect.right() + 1 - m_widestIcon.width(), rect.top()), m_widestIcon));
    painter.setFont(font());
    painter.setPen(textColour);
    painter.drawText(textRect, ListTextFlags, item->text());
    if (focused && !disabled) {
        QStyleOptionFocusRect option;
        option.rect = m_rowSelect == WholeRow ? rect : m_rowSelect == RowWithoutImage ? row : textRect;
        option.palette = colours;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    painter.restore();
}

int CListBoxST::OnDrawTextBackground(int, QPainter& painter, const QRect&, const QRect& textRect, bool, bool,
                                     const QColor& colour) const
{
    painter.fillRect(textRect, colour);
    return 0;
}

int CListBoxST::OnDrawIconBackground(int, QPainter& painter, const QRect& itemRect, const QRect& imageRect, bool, bool,
                                     const QColor& colour) const
{
    painter.fillRect(QRect(imageRect.left(), itemRect.top(), imageRect.width(), itemRect.height()), colour);
    return 0;
}

int CListBoxST::OnDrawIcon(int, QPainter& painter, const QRect&, const QRect& imageRect, int image, bool disabled,
                           bool selected) const
{
    if (m_images)
        painter.drawImage(imageRect.topLeft() + QPoint(3, 2),
                          m_images->BlendedImage(image, palette().color(QPalette::Highlight),
                                                 selected || disabled ? 25 : 0));
    return 0;
}

void CListBoxST::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (!m_dragSort || event->button() != Qt::LeftButton)
        return;
    bool outside = false;
    m_dragged = ItemFromPoint(event->position().toPoint(), outside);
    if (m_dragged >= 0)
        setCurrentRow(m_dragged);
}

void CListBoxST::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged < 0 || !(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    m_capturing = true;
    dragTo(event->position().toPoint());
}

void CListBoxST::dragTo(const QPoint& point)
{
    const QRect client = viewport()->rect();
    if (client.contains(point)) {
        stopScrolling();
        bool outside = false;
        m_dragTarget = ItemFromPoint(point, outside);
        viewport()->update();
        return;
    }
    const QModelIndex edgeItem =
        indexAt(QPoint(client.center().x(), point.y() > client.bottom() ? client.bottom() : client.top()));
    const int itemHeight = std::max(1, edgeItem.isValid() ? visualRect(edgeItem).height() : fontMetrics().height());
    if (point.y() > client.bottom())
        scrollWhileOutside(point.y() - client.bottom(), 1, itemHeight);
    else if (point.y() < client.top())
        scrollWhileOutside(client.top() - point.y(), -1, itemHeight);
}

void CListBoxST::scrollWhileOutside(int distance, int down, int itemHeight)
{
    const int interval = SlowestScrollMs / (distance / itemHeight + 1);
    if (m_scrollTimer->IsActive() && interval == m_scrollInterval && down == m_scrollDirection)
        return;
    m_scrollInterval = interval;
    m_scrollDirection = down;
    m_scrollTimer->Start(interval, [this, down] { stepDragTarget(down); });
}

void CListBoxST::stepDragTarget(int down)
{
    if (count() == 0)
        return;
    const int last = count() - 1;
    if (down > 0)
        m_dragTarget = m_dragTarget < 0 || m_dragTarget >= last ? -1 : m_dragTarget + 1;
    else
        m_dragTarget = m_dragTarget < 0 ? last : std::max(0, m_dragTarget - 1);
    scrollToItem(item(m_dragTarget < 0 ? last : m_dragTarget));
    viewport()->update();
}

void CListBoxST::stopScrolling()
{
    m_scrollTimer->Stop();
    m_scrollInterval = 0;
    m_scrollDirection = 0;
}

void CListBoxST::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_capturing || event->button() != Qt::LeftButton) {
        m_dragged = -1;
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    stopScrolling();
    if (viewport()->rect().contains(event->position().toPoint())) {
        // The item lands where the line showed it: above the target, or after the last item.
        int to = m_dragTarget < 0 ? count() - 1 : m_dragTarget;
        if (m_dragTarget > m_dragged)
            --to;
        moveItem(m_dragged, to, true);
    }
    endDrag();
}

void CListBoxST::endDrag()
{
    m_dragged = -1;
    m_dragTarget = -1;
    m_capturing = false;
    viewport()->update();
}

void CListBoxST::mouseDoubleClickEvent(QMouseEvent* event)
{
    bool outside = false;
    const int index = ItemFromPoint(event->position().toPoint(), outside);
    if (!IsItemEnabled(index))
        return;
    QListWidget::mouseDoubleClickEvent(event);
    emit itemDoubleClick(index);
}

void CListBoxST::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!m_capturing || count() == 0 || m_dragTarget == m_dragged)
        return;
    QPainter painter(viewport());
    const QRect target = visualRect(model()->index(m_dragTarget < 0 ? count() - 1 : m_dragTarget, 0));
    const int y = m_dragTarget < 0 ? target.bottom() + 1 - InsertionLineWidth : target.top();
    painter.fillRect(QRect(target.left(), y, target.width(), InsertionLineWidth), Qt::black);
}

} // namespace CustomUICtrls
