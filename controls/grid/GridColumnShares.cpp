#include "controls/grid/GridColumnShares.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"

#include <QFont>
#include <QRect>

#include <algorithm>

namespace CustomUICtrls {

unsigned VisibleColumnCount(const std::vector<GridColumnShare>& columns)
{
    unsigned visible = 0;
    for (const GridColumnShare& column : columns)
        visible += column.hidden ? 0 : 1;
    return visible;
}

float HiddenColumnsShare(const std::vector<GridColumnShare>& columns)
{
    float hidden = 0.0f;
    for (const GridColumnShare& column : columns)
        hidden += column.hidden ? column.share : 0.0f;
    return hidden;
}

std::vector<float> VisibleColumnShares(const std::vector<GridColumnShare>& columns)
{
    const unsigned visible = VisibleColumnCount(columns);
    std::vector<float> shares;
    if (visible == 0)
        return shares;
    const float extra = HiddenColumnsShare(columns) / float(visible);
    for (const GridColumnShare& column : columns)
        if (!column.hidden)
            shares.push_back(column.share + extra);
    return shares;
}

void WidenColumnsToTitles(CTableCtrl& table, bool redraw)
{
    const unsigned columns = unsigned(std::max(0, table.GetColCount()));
    const unsigned titleRows = unsigned(std::clamp(table.GetFixedRowCount(), 0, table.GetRowCount()));
    const QFont font = table.OnGetFont();
    std::vector<long> widths(columns);
    std::vector<long> titles(columns, 0);
    long lacking = 0;
    long room = 0;
    for (unsigned col = 0; col < columns; ++col) {
        widths[col] = table.GetColWidth(col);
        for (unsigned row = 0; row < titleRows; ++row)
            if (base_cell_table* title = table.GetCell(row, col))
                titles[col] = std::max(titles[col], title->MeasureCellWidth(&font, QRect(0, 0, int(widths[col]), 0)));
        lacking += std::max(0L, titles[col] - widths[col]);
        room += std::max(0L, widths[col] - titles[col]);
    }
    const long taken = std::min(lacking, room);
    long takenSoFar = 0;
    long roomSoFar = 0;
    for (unsigned col = 0; col < columns; ++col) {
        long width = widths[col];
        const long spare = width - titles[col];
        if (spare < 0) {
            width = titles[col];
        } else if (room > 0) {
            // Shared out by each column's room, the rounding carried in the running sums.
            roomSoFar += spare;
            const long upTo = long((long long)taken * roomSoFar / room);
            width -= upTo - takenSoFar;
            takenSoFar = upTo;
        }
        if (width != widths[col])
            table.SetColWidth(col, unsigned(width), false);
    }
    if (redraw)
        table.viewport()->update();
}

} // namespace CustomUICtrls
