#include "controls/CComboBoxImg.h"

#include "controls/ComboBoxFrame.h"
#include "controls/COwnerDrawDelegate.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// Texts are measured as if the space below them never ran out.
constexpr int UnboundedTextHeight = 0x7FFF;
// Taller items would not fit the height a list item may have.
constexpr int MaxItemHeight = 255;
// The width of a sunken edge.
constexpr int EdgeWidth = 2;

int wrappedHeight(const QFontMetrics& metrics, int width, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), UnboundedTextHeight), Qt::TextWordWrap, text).height();
}

} // namespace

CComboBoxImg::CComboBoxImg(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool focused) {
            DrawItem(painter, rect, row, selected, focused, true);
        },
        [this](int row) { return MeasureItem(row); }));
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { moveInfosFrom(first, last - first + 1); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { DeleteItem(first, last); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_items.clear(); });
}

CComboBoxImg::~CComboBoxImg() = default;

void CComboBoxImg::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        update();
}

void CComboBoxImg::ResetContent()
{
    clear();
    m_items.clear();
}

void CComboBoxImg::SetImageList(const CImageList* images)
{
    m_images = images;
    m_items.clear();
    updateGeometry();
    update();
}

void CComboBoxImg::EnableDrawImagesOnNonDroppedStatus(bool draw)
{
    m_drawImagesClosed = draw;
    updateGeometry();
    update();
}

void CComboBoxImg::EnableBoldFontMainTxt(bool bold)
{
    m_boldFont = QFont();
    m_boldMainText = bold;
    if (bold) {
        m_boldFont = font();
        m_boldFont.setWeight(QFont::Bold);
    }
    update();
}

int CComboBoxImg::InsertItem(int index, const QString& text, int image, const QString& addText, const QIcon& icon)
{
    if (index == -1)
        index = count();
    // A refused position must not shift the infos of the items already there; a full box would
    // drop its last item to take the new one.
    if (index < 0 || index > count() || count() >= maxCount())
        return -1;
    insertItem(index, text);
    m_items[index] = newInfo(image, addText, icon);
    QSize iconSize;
    if (GetIconDimensions(icon, iconSize))
        m_widestIcon = std::max(m_widestIcon, iconSize.width());
    return index;
}

CComboBoxImg::ItemInfo CComboBoxImg::newInfo(int image, const QString& addText, const QIcon& icon) const
{
    ItemInfo item;
    item.image = image;
    item.background = windowColour();
    item.textColour = windowTextColour();
    item.addText = addText;
    item.icon = icon;
    return item;
}

int CComboBoxImg::AppendItems(const std::vector<NewItem>& items)
{
    const int first = count();
    const int taken = int(std::min<qsizetype>(qsizetype(items.size()), std::max(maxCount() - first, 0)));
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (taken == 0 || !standard)
        return -1;
    QList<QStandardItem*> rows;
    rows.reserve(taken);
    for (int i = 0; i < taken; ++i) {
        auto* row = new QStandardItem(items[size_t(i)].text);
        row->setData(QVariant::fromValue<qint64>(items[size_t(i)].data), Qt::UserRole);
        rows.append(row);
    }
    // One insertion of all rows: the box and its list react once, not once per item.
    standard->invisibleRootItem()->insertRows(first, rows);
    for (int i = 0; i < taken; ++i)
        m_items[first + i] = newInfo(items[size_t(i)].image, items[size_t(i)].addText, QIcon());
    return first;
}

void CComboBoxImg::SetItemData(int index, qintptr data)
{
    setItemData(index, QVariant::fromValue<qint64>(data));
}

qintptr CComboBoxImg::GetItemData(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    return qintptr(itemData(index).toLongLong());
}

template <typename T>
bool CComboBoxImg::setInfo(int index, T ItemInfo::*field, T value)
{
    ItemInfo* item = info(index);
    if (item)
        item->*field = std::move(value);
    return item;
}

template <typename T>
T CComboBoxImg::infoOr(int index, T ItemInfo::*field, T fallback) const
{
    const ItemInfo* item = info(index);
    return item ? item->*field : fallback;
}

bool CComboBoxImg::SetItemImage(int index, int image)
{
    if (!setInfo(index, &ItemInfo::image, image))
        return false;
    if (index == currentIndex())
        update();
    return true;
}

bool CComboBoxImg::SetItemDisabled(int index, bool disabled)
{
    return setInfo(index, &ItemInfo::disabled, disabled);
}

bool CComboBoxImg::SetItemColor(int index, quint32 background)
{
    return setInfo(index, &ItemInfo::background, background);
}

bool CComboBoxImg::SetForegroundColor(int index, quint32 textColour)
{
    return setInfo(index, &ItemInfo::textColour, textColour);
}

bool CComboBoxImg::ResetItemColors(int index)
{
    return SetItemColor(index, windowColour()) && SetForegroundColor(index, windowTextColour());
}

quint32 CComboBoxImg::GetItemColor(int index) const
{
    return infoOr(index, &ItemInfo::background, windowColour());
}

quint32 CComboBoxImg::GetForegroundColor(int index) const
{
    return infoOr(index, &ItemInfo::textColour, windowTextColour());
}

int CComboBoxImg::GetItemImage(int index) const
{
    return infoOr(index, &ItemInfo::image, -1);
}

bool CComboBoxImg::IsItemDisabled(int index) const
{
    return infoOr(index, &ItemInfo::disabled, false);
}

QString CComboBoxImg::GetAddTxt(int index) const
{
    return infoOr(index, &ItemInfo::addText, QString());
}

bool CComboBoxImg::GetIconDimensions(const QIcon& icon, QSize& size)
{
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return false;
    size = *std::max_element(sizes.begin(), sizes.end(),
                             [](const QSize& a, const QSize& b) { return a.width() * a.height() < b.width() * b.height(); });
    return true;
}

void CComboBoxImg::showPopup()
{
    m_droppedDown = true;
    QComboBox::showPopup();
}

void CComboBoxImg::hidePopup()
{
    m_droppedDown = false;
    QComboBox::hidePopup();
}

QSize CComboBoxImg::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    hint.setHeight(std::max(hint.height(), selectionFieldHeight()));
    return hint;
}

QSize CComboBoxImg::minimumSizeHint() const
{
    QSize hint = QComboBox::minimumSizeHint();
    hint.setHeight(std::max(hint.height(), selectionFieldHeight()));
    return hint;
}

int CComboBoxImg::selectionFieldHeight() const
{
    if (!m_drawImagesClosed || !m_images || m_images->GetImageCount() == 0)
        return 0;
    return m_images->CellSize().height() + 2 + 2 * style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, nullptr, this);
}

QSize CComboBoxImg::MeasureItem(int index)
{
    const QFontMetrics metrics(font());
    const QSize image = imageSize();
    const int quarter = baseUnit() / 4;
    const QRect mainText = metrics.boundingRect(QRect(0, 0, std::max(1, width() - image.width()), UnboundedTextHeight),
                                                Qt::TextWordWrap, itemText(index));
    int extraHeight = 0;
    if (ItemInfo* item = info(index); item && !item->addText.isEmpty()) {
        const int addWidth = width() - image.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                             (item->icon.isNull() ? 0 : m_widestIcon);
        item->addTextOffset = metrics.height();
        extraHeight = wrappedHeight(metrics, addWidth, item->addText) + quarter;
    }
    const int height = std::min(MaxItemHeight, quarter + std::max(mainText.height() + extraHeight, image.height()));
    return {std::max(mainText.width(), image.width() + quarter), height};
}

void CComboBoxImg::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused,
                            bool inList) const
{
    if (index < 0 || index >= count())
        return;
    ItemInfo plain;
    plain.background = windowColour();
    plain.textColour = windowTextColour();
    const ItemInfo* found = info(index);
    const ItemInfo& item = found ? *found : plain;
    const QSize image = imageSize();
    const QPalette& colours = palette();
    const QColor textColour = selected ? colours.color(QPalette::HighlightedText) : toQColor(item.textColour);

    painter.save();
    painter.fillRect(rect, colours.color(QPalette::Base));
    painter.fillRect(rect, toQColor(item.background));
    const int margin = (baseUnit() / 2) & ~1;
    QRect textRect = rect.adjusted(image.width() + margin, 0, -m_widestIcon, 0);
    const QFont& mainFont = m_boldMainText ? m_boldFont : font();
    const bool withImage = item.image != -1 && (inList || m_drawImagesClosed);
    if (withImage) {
        if (inList) {
            painter.setPen(colours.color(QPalette::Mid));
            painter.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
            painter.setPen(colours.color(QPalette::Light));
            painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        }
        const int mainHeight = item.addText.isEmpty() ? rect.height() : item.addTextOffset;
        drawTextPart(painter, QRect(textRect.left(), rect.top(), textRect.width(), mainHeight), itemText(index),
                     mainFont, textColour, inList ? Qt::TextSingleLine : Qt::TextWordWrap, selected, item.disabled,
                     item);
        if (!item.addText.isEmpty()) {
            const QColor addColour = inList && !selected ? colours.color(QPalette::Text) : textColour;
            drawTextPart(painter, textRect.adjusted(0, item.addTextOffset, 0, 0), item.addText, font(), addColour,
                         Qt::TextWordWrap, selected, item.disabled, item);
        }
        if (m_images)
            painter.drawImage(QRect(rect.topLeft(), image),
                              m_images->BlendedImage(item.image, colours.color(QPalette::Highlight),
                                                     item.disabled && !selected ? 50 : 0));
    } else {
        textRect.setLeft(rect.left());
        drawTextPart(painter, textRect, itemText(index), mainFont, textColour, Qt::TextWordWrap, selected,
                     item.disabled, item);
    }
    if (!item.icon.isNull())
        item.icon.paint(&painter, QRect(textRect.right() + 1, rect.top(), m_widestIcon, m_widestIcon));
    if (focused) {
        QStyleOptionFocusRect option;
        option.rect = rect;
        option.palette = colours;
        option.backgroundColor = colours.color(QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    painter.restore();
}

void CComboBoxImg::drawTextPart(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                                const QColor& colour, int flags, bool selected, bool disabled,
                                const ItemInfo& item) const
{
    QRect fill = area;
    if (!item.icon.isNull())
        fill.setRight(area.right() + m_widestIcon);
    painter.fillRect(fill, selected ? palette().color(QPalette::Highlight) : toQColor(item.background));
    painter.setFont(font);
    painter.setPen(disabled ? palette().color(QPalette::Disabled, QPalette::Text) : colour);
    painter.drawText(area.adjusted(baseUnit() / 4, 0, 0, 0), flags | Qt::AlignLeft | Qt::AlignTop, text);
}

void CComboBoxImg::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = DrawComboBoxFrame(painter, option, this);
    DrawItem(painter, field, currentIndex(), hasFocus(), hasFocus(), false);
}

void CComboBoxImg::AdjustDropWidthToData()
{
    const QFontMetrics metrics(font());
    const int imageWidth = m_images && m_images->GetImageCount() > 0 ? m_images->CellSize().width() : 0;
    const bool wrapAddText = imageSize().height() > 2 * metrics.height();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        const QString addText = GetAddTxt(i);
        const int addWidth =
            wrapAddText ? metrics.boundingRect(QRect(0, 0, std::max(1, width()), UnboundedTextHeight),
                                               Qt::TextWordWrap, addText)
                              .width()
                        : metrics.horizontalAdvance(addText);
        widest = std::max(widest, addWidth);
    }
    view()->setMinimumWidth(widest + metrics.averageCharWidth() + 2 * (imageWidth + EdgeWidth) +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

int CComboBoxImg::GetDroppedWidth() const
{
    return view()->minimumWidth();
}

const CComboBoxImg::ItemInfo* CComboBoxImg::info(int index) const
{
    const auto found = m_items.find(index);
    return found == m_items.end() ? nullptr : &found->second;
}

CComboBoxImg::ItemInfo* CComboBoxImg::info(int index)
{
    const auto found = m_items.find(index);
    return found == m_items.end() ? nullptr : &found->second;
}

quint32 CComboBoxImg::windowColour() const
{
    return fromQColor(palette().color(QPalette::Base));
}

quint32 CComboBoxImg::windowTextColour() const
{
    return fromQColor(palette().color(QPalette::Text));
}

QSize CComboBoxImg::imageSize() const
{
    if (m_images && m_images->GetImageCount() > 0)
        return m_images->CellSize();
    const QFontMetrics metrics(font());
    const int internalLeading = std::max(0, metrics.height() - QFontInfo(font()).pixelSize());
    return {0, metrics.height() + internalLeading + 1};
}

int CComboBoxImg::baseUnit() const
{
    return QFontMetrics(font()).averageCharWidth();
}

void CComboBoxImg::moveInfosFrom(int first, int by)
{
    // Items appended after the last one with an info move nothing.
    if (m_items.empty() || m_items.rbegin()->first < first)
        return;
    std::map<int, ItemInfo> moved;
    for (auto& [index, item] : m_items)
        moved.emplace(index >= first ? index + by : index, std::move(item));
    m_items = std::move(moved);
}

void CComboBoxImg::DeleteItem(int first, int last)
{
    m_items.erase(m_items.lower_bound(first), m_items.upper_bound(last));
    moveInfosFrom(last + 1, first - last - 1);
}

void Util_AdjustComboboxDropWidthToDataImg(CComboBoxImg& box)
{
    box.AdjustDropWidthToData();
}

} // namespace CustomUICtrls
