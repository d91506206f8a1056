#include "modules/checkmatrix/CComboBoxSuper.h"

#include "controls/COwnerDrawDelegate.h"
#include "controls/ComboBoxFrame.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Where an item keeps its record, apart from the data the owner gives it.
constexpr int RecordRole = Qt::UserRole + 0x100;
constexpr quint32 AutomaticText = 0;
constexpr quint32 NoBackground = 0xFFFFFF;
const QColor ColumnLineColour(192, 192, 192);

} // namespace

CComboBoxSuper::CComboBoxSuper(QWidget* parent)
    : QComboBox(parent)
    , m_columnWidths(DefaultColumnCount, DefaultColumnWidth)
{
    setItemDelegate(new CustomUICtrls::COwnerDrawDelegate(
        this,
        [this](QPainter& painter, const QRect& rect, int row, bool selected, bool) {
            DrawItem(painter, rect, row, selected, view()->isVisible());
        },
        [this](int row) {
            const int imageWidth = m_images && m_showImages ? m_images->CellSize().width() : 0;
            return QSize(QFontMetrics(itemFont()).horizontalAdvance(itemText(row)) + imageWidth + 2, ItemHeight());
        }));
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { freeRecords(first, last); });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { freeRecords(0, count() - 1); });
}

CComboBoxSuper::~CComboBoxSuper() = default;

ComboItemInfo* CComboBoxSuper::GetItemInfo(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    if (const ComboItemInfo* found = FindItemInfo(index))
        return m_records.at(found).get();
    auto record = std::make_unique<ComboItemInfo>();
    ComboItemInfo* made = record.get();
    m_records.emplace(made, std::move(record));
    setItemData(index, QVariant::fromValue(quintptr(made)), RecordRole);
    return made;
}

const ComboItemInfo* CComboBoxSuper::FindItemInfo(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    const auto* record = reinterpret_cast<const ComboItemInfo*>(itemData(index, RecordRole).value<quintptr>());
    return m_records.count(record) ? record : nullptr;
}

void CComboBoxSuper::freeRecords(int first, int last)
{
    for (int index = first; index <= last; ++index) {
        if (const ComboItemInfo* record = FindItemInfo(index)) {
            setItemData(index, QVariant(), RecordRole);
            m_records.erase(record);
        }
    }
}

void CComboBoxSuper::SetSingleColumn()
{
    m_columnWidths.resize(1, DefaultColumnWidth);
    update();
}

void CComboBoxSuper::SetImageList(const CImageList* images)
{
    m_images = images;
    update();
}

void CComboBoxSuper::SetShowImages(bool show)
{
    m_showImages = show;
    update();
}

QFont CComboBoxSuper::itemFont() const
{
    return parentWidget() ? parentWidget()->font() : font();
}

int CComboBoxSuper::ItemHeight() const
{
    const QFontMetrics metrics(itemFont());
    return metrics.height() + metrics.leading() + 4;
}

void CComboBoxSuper::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool dropped) const
{
    if (index < 0 || index >= count())
        return;
    const ComboItemInfo* record = FindItemInfo(index);
    const QPalette& colours = palette();
    const QColor highlight = colours.color(QPalette::Highlight);
    QColor text = selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
    QColor fill = selected ? (dropped ? highlight : QColor(Qt::white)) : colours.color(QPalette::Base);

    painter.save();
    QFont font = itemFont();
    if (record) {
        font.setBold(record->bold);
        if (record->backgroundColour != NoBackground) {
            fill = selected ? highlight : toQColor(record->backgroundColour);
            const quint32 automatic = selected ? RGBValue(255, 255, 255) : ReadableTextColor(record->backgroundColour);
            text = toQColor(record->textColour != AutomaticText ? record->textColour : automatic);
        } else {
            fill = selected ? highlight : QColor(Qt::white);
            text = record->textColour != AutomaticText ? toQColor(record->textColour)
                                                       : (selected ? QColor(Qt::white) : QColor(Qt::black));
        }
    }
    painter.fillRect(rect, fill);
    painter.setFont(font);
    QRect textRect = rect.adjusted(1, 0, -1, 0);
    if (m_images && m_showImages) {
        if (record && record->imageIndex != -1) {
            const QImage image = m_images->Image(record->imageIndex);
            painter.drawImage(QPoint(textRect.left(), textRect.top() + rect.height() / 4), image);
        }
        textRect.setLeft(textRect.left() + m_images->CellSize().width());
    }
    painter.setPen(text);
    if (m_columnWidths.size() < 2)
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
    else
        drawColumns(painter, textRect, rect, index, record);
    painter.restore();
}

void CComboBoxSuper::drawColumns(QPainter& painter, const QRect& textRect, const QRect& itemRect, int index,
                                 const ComboItemInfo* record) const
{
    const QPen textPen = painter.pen();
    const int columns = int(m_columnWidths.size());
    int left = textRect.left();
    int line = textRect.left();
    for (int column = 0; column < columns && left <= textRect.right(); ++column) {
        const bool last = column == columns - 1;
        line += m_columnWidths[std::size_t(column)];
        if (!last) {
            painter.setPen(ColumnLineColour);
            painter.drawLine(line, itemRect.top(), line, itemRect.bottom());
        }
        const QRect cell(QPoint(left, itemRect.top()), QPoint(last ? textRect.right() : line, itemRect.bottom()));
        QString cellText;
        if (column == 0) {
            cellText = itemText(index);
        } else if (record) {
            const auto found = record->columnTexts.find(column);
            if (found != record->columnTexts.end())
                cellText = found->second;
        }
        painter.setPen(textPen);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cellText);
        left = line + 1;
    }
}

void CComboBoxSuper::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = CustomUICtrls::DrawComboBoxFrame(painter, option, this);
    DrawItem(painter, field, currentIndex(), hasFocus(), false);
}
