#include "controls/CListCtrlExMultiLine.h"

#include "controls/CListCtrlExModel.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace CustomUICtrls {

namespace {

// Pixels a row grows beyond its picture: one edge above and one below.
constexpr int MultiLineEdges = 2 * 2;
constexpr int MultiLineIconInset = 2;
constexpr int MultiLineBlendPercent = 25;

// Word-wrapped lines from the top of the rectangle; the last line that fits ends in an ellipsis
// when text is left over.
void drawMultiLineText(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment alignment)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const QFontMetrics metrics(painter.font());
    QTextLayout layout(text, painter.font());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<std::pair<int, int>> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    const int fitting = std::max(1, std::min(int(lines.size()), rect.height() / std::max(1, metrics.lineSpacing())));
    for (int i = 0; i < fitting; ++i) {
        QString shown = text.mid(lines[i].first, lines[i].second).trimmed();
        if (i == fitting - 1 && fitting < lines.size())
            shown = metrics.elidedText(text.mid(lines[i].first).simplified(), Qt::ElideRight, rect.width());
        const QRect lineRect(rect.left(), rect.top() + i * metrics.lineSpacing(), rect.width(), metrics.lineSpacing());
        painter.drawText(lineRect, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop), shown);
    }
}

Qt::Alignment multiLineAlignment(int format)
{
    switch (format & 3) {
    case CListCtrlEx::FormatRight:
        return Qt::AlignRight;
    case CListCtrlEx::FormatCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

class CListCtrlExMultiLine::RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(CListCtrlExMultiLine* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_list->m_rowHeight};
    }

private:
    CListCtrlExMultiLine* m_list;
};

CListCtrlExMultiLine::CListCtrlExMultiLine(QWidget* parent)
    : CListCtrlEx(parent)
{
    setItemDelegate(new RowDelegate(this));
    setIndentation(0);
    MeasureItem();
}

CListCtrlExMultiLine::~CListCtrlExMultiLine() = default;

const CImageList* CListCtrlExMultiLine::SetImageList(const CImageList* images, int kind)
{
    if (kind < ImagesNormal || kind > ImagesState)
        return nullptr;
    const CImageList* previous = m_images[std::size_t(kind)];
    m_images[std::size_t(kind)] = images;
    m_kind = kind;
    viewport()->update();
    return previous;
}

void CListCtrlExMultiLine::AdjustItemsHeight()
{
    MeasureItem();
    doItemsLayout();
    viewport()->update();
}

int CListCtrlExMultiLine::MeasureItem()
{
    const CImageList* images = m_images[std::size_t(m_kind)];
    QSize icon;
    if (images && images->GetImageCount() > 0)
        icon = images->Image(0).size();
    else {
        const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
        icon = QSize(side, side);
    }
    m_iconWidth = icon.width();
    m_iconHeight = icon.height();
    m_rowHeight = icon.height() + MultiLineEdges;
    return m_rowHeight;
}

int CListCtrlExMultiLine::stateWidth() const
{
    if (!HasCheckBoxes())
        return 0;
    const CImageList* states = m_images[ImagesState];
    return states ? states->CellSize().width() : style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
}

QRect CListCtrlExMultiLine::IconRect(int row) const
{
    const QRect first = GetSubItemRect(row, 0);
    if (first.isNull())
        return {};
    const int left = first.left() + stateWidth();
    if (m_kind == ImagesNormal)
        return {left, first.top(), m_iconWidth, m_iconHeight};
    const CImageList* images = m_images[std::size_t(m_kind)];
    const int width = images ? images->CellSize().width() : 0;
    return {left, first.top(), width, first.height()};
}

QRect CListCtrlExMultiLine::LabelRect(int row) const
{
    const QRect first = GetSubItemRect(row, 0);
    const QRect icon = IconRect(row);
    QRect label(icon.right() + 1, first.top(), first.right() - icon.right(), first.height());
    if (m_kind == ImagesNormal)
        label.setHeight(m_iconHeight);
    return label;
}

bool CListCtrlExMultiLine::isHighlighted(int row) const
{
    return IsItemSelected(row) && (hasFocus() || viewport()->hasFocus());
}

void CListCtrlExMultiLine::fillCell(QPainter& painter, const QRect& rect, int row, int column) const
{
    quint32 colour = CListCtrlExModel::SystemColour(QPalette::Base);
    if (!isEnabled())
        colour = CListCtrlExModel::SystemColour(QPalette::Button);
    else if (const CellInfo* info = GetCellInfo(row, column); info && info->background != NoColour)
        colour = info->background;
    painter.fillRect(rect, toQColor(colour));
}

void CListCtrlExMultiLine::drawState(QPainter& painter, const QRect& rowRect, int row) const
{
    if (!HasCheckBoxes())
        return;
    const CImageList* states = m_images[ImagesState];
    if (states) {
        painter.drawImage(rowRect.topLeft(), states->Image(GetCheck(row) ? 1 : 0));
        return;
    }
    // The box keeps the style's size in the middle of the row: stretched to a row as tall as
    // its picture, its tick ran under the picture and could not be read.
    QStyleOptionButton box;
    box.rect = QRect(0, 0, style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                     style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
    box.rect.moveCenter(QRect(rowRect.left(), rowRect.top(), stateWidth(), rowRect.height()).center());
    box.state = (GetCheck(row) ? QStyle::State_On : QStyle::State_Off)
        | (isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
}

int CListCtrlExMultiLine::OnDrawIcon(QPainter& painter, const QRect&, const QRect& iconRect, int image, bool disabled,
                                     bool highlighted) const
{
    const CImageList* images = m_images[std::size_t(m_kind)];
    if (!images || image < 0 || image >= images->GetImageCount())
        return -1;
    const QImage picture = disabled || highlighted
        ? images->BlendedImage(image, palette().color(QPalette::Highlight), MultiLineBlendPercent)
        : images->Image(image);
    const int side = iconRect.width();
    painter.drawImage(QRect(iconRect.topLeft() + QPoint(MultiLineIconInset, MultiLineIconInset), QSize(side, side)),
                      picture);
    return -1;
}

void CListCtrlExMultiLine::DrawItem(QPainter& painter, const QRect& rowRect, int row) const
{
    painter.save();
    const bool enabled = isEnabled();
    const bool highlighted = isHighlighted(row);
    const QRect icon = IconRect(row);
    const QRect label = LabelRect(row);
    const int margin = 2 * QFontMetrics(painter.font()).horizontalAdvance(QLatin1Char(' '));
    QRect highlight = rowRect;
    if (highlighted) {
        highlight.setLeft(label.left());
        painter.fillRect(highlight, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        fillCell(painter, rowRect, row, 0);
        painter.setPen(palette().color(QPalette::Text));
    }
    drawState(painter, rowRect, row);
    OnDrawIcon(painter, rowRect, icon, Model()->Image(row), !enabled, highlighted);
    drawMultiLineText(painter, label.adjusted(margin / 2, 0, -margin, 0), GetItemText(row, 0), Qt::AlignLeft);
    if (highlighted) {
        const CellInfo* first = GetCellInfo(row, 0);
        quint32 text = first ? first->text : CListCtrlExModel::SystemColour(QPalette::Text);
        if (!enabled)
            text = CListCtrlExModel::SystemColour(QPalette::PlaceholderText);
        painter.setPen(toQColor(text));
    }
    for (int column = 1; column < GetColumnCount(); ++column) {
        const QRect cellRect(header()->sectionViewportPosition(column), rowRect.top(), header()->sectionSize(column),
                             rowRect.height());
        if (!highlighted)
            fillCell(painter, cellRect, row, column);
        drawMultiLineText(painter, cellRect.adjusted(margin, 0, -margin, 0), GetItemText(row, column),
                    multiLineAlignment(Model()->HeaderFormat(column)));
    }
    if (Model()->RowOfIndex(currentIndex()) == row && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.rect = highlight.adjusted(0, 0, 0, -1);
        focus.palette = palette();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.restore();
}

void CListCtrlExMultiLine::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = Model()->RowOfIndex(index);
    if (row < 0) {
        CListCtrlEx::drawRow(painter, option, index);
        return;
    }
    DrawItem(*painter, option.rect, row);
}

} // namespace CustomUICtrls
