#include "controls/CColorListCtrl.h"

#include "controls/CListCtrlExModel.h"
#include "platform/ColorRef.h"

#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>

namespace CustomUICtrls {

namespace {

// Paints each sub-item in the colours its list chooses for it.
class ColourListDelegate : public QStyledItemDelegate
{
public:
    explicit ColourListDelegate(CColorListCtrl* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = m_list->Model()->RowOfIndex(index);
        QColor background;
        QColor text;
        if (row < 0 || !m_list->SubItemColours(row, index.column(), background, text))
            return;
        option->backgroundBrush = background;
        if (text.isValid())
            option->palette.setColor(QPalette::Text, text);
    }

private:
    CColorListCtrl* m_list;
};

} // namespace

CColorListCtrl::CColorListCtrl(QWidget* parent)
    : CListCtrlEx(parent)
{
    setItemDelegate(new ColourListDelegate(this));
    connect(Model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parentIndex, int first, int last) {
                if (!parentIndex.isValid())
                    rowsInserted(first, last - first + 1);
            });
    connect(Model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parentIndex, int first, int last) {
                if (!parentIndex.isValid())
                    rowsRemoved(first, last - first + 1);
            });
    connect(Model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rowsBeforeReset = GetItemCount(); });
    connect(Model(), &QAbstractItemModel::modelReset, this, [this] {
        // Every row went: the colours of the list go with them.
        if (m_rowsBeforeReset > 0 && GetItemCount() == 0) {
            m_rowColours.clear();
            m_columnColours.clear();
            m_cellColours.clear();
        }
    });
}

void CColorListCtrl::redraw()
{
    viewport()->update();
}

void CColorListCtrl::SetCellColor(quint32 colour, int row, int column)
{
    m_cellColours.push_back({colour, row, column});
    redraw();
}

void CColorListCtrl::SetColumnColor(quint32 colour, int column)
{
    m_columnColours.push_back({colour, column, 0});
    redraw();
}

void CColorListCtrl::SetRowColor(quint32 colour, int row)
{
    m_rowColours.push_back({colour, row, 0});
    redraw();
}

void CColorListCtrl::SetCheckerboard(bool on, quint32 colourA, quint32 colourB)
{
    m_checkerboard = on;
    m_checkerA = colourA;
    m_checkerB = colourB;
    redraw();
}

void CColorListCtrl::SetAlternateRows(bool on, quint32 oddRows, quint32 evenRows)
{
    m_alternateRows = on;
    m_oddRows = oddRows;
    m_evenRows = evenRows;
    redraw();
}

void CColorListCtrl::SetContrastText(bool on)
{
    m_contrastText = on;
    redraw();
}

const std::vector<CColorListCtrl::ColorEntry>& CColorListCtrl::entries(int kind) const
{
    return kind == RowEntry ? m_rowColours : kind == ColumnEntry ? m_columnColours : m_cellColours;
}

int CColorListCtrl::FindColorEntry(int index, int kind, int column) const
{
    if (kind < RowEntry || kind > CellEntry || (kind == CellEntry && column < 0))
        return -1;
    const std::vector<ColorEntry>& list = entries(kind);
    const auto found = std::find_if(list.begin(), list.end(), [&](const ColorEntry& entry) {
        return entry.first == index && (kind != CellEntry || entry.second == column);
    });
    return found == list.end() ? -1 : int(found - list.begin());
}

bool CColorListCtrl::SubItemColours(int row, int column, QColor& background, QColor& text) const
{
    bool chosen = false;
    if (m_checkerboard) {
        background = toQColor((row % 2 == 0) != (column % 2 == 0) ? m_checkerA : m_checkerB);
        chosen = true;
    }
    if (m_alternateRows) {
        background = toQColor(row % 2 ? m_oddRows : m_evenRows);
        chosen = true;
    }
    const int rowEntry = FindColorEntry(row, RowEntry, column);
    const int columnEntry = FindColorEntry(column, ColumnEntry, column);
    const int cellEntry = FindColorEntry(row, CellEntry, column);
    if (cellEntry >= 0) {
        background = toQColor(m_cellColours[cellEntry].colour);
        chosen = true;
    } else if (rowEntry >= 0) {
        background = toQColor(m_rowColours[rowEntry].colour);
        chosen = true;
    } else if (columnEntry >= 0) {
        background = toQColor(m_columnColours[columnEntry].colour);
        chosen = true;
    }
    if (m_contrastText) {
        if (!chosen)
            background = palette().color(QPalette::Base);
        text = QColor(std::abs(220 - background.red()), std::abs(220 - background.green()), std::abs(220 - background.blue()));
        chosen = true;
    }
    return chosen;
}

void CColorListCtrl::rowsInserted(int first, int count)
{
    for (std::vector<ColorEntry>* list : {&m_rowColours, &m_cellColours})
        for (ColorEntry& entry : *list)
            if (entry.first >= first)
                entry.first += count;
}

void CColorListCtrl::rowsRemoved(int first, int count)
{
    for (std::vector<ColorEntry>* list : {&m_rowColours, &m_cellColours}) {
        std::erase_if(*list, [&](const ColorEntry& entry) { return entry.first >= first && entry.first < first + count; });
        for (ColorEntry& entry : *list)
            if (entry.first >= first + count)
                entry.first -= count;
    }
}

} // namespace CustomUICtrls
