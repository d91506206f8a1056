#include "norms/ReachingOverTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NormativeDialogs {

ReachingOverTable::ReachingOverTable(std::vector<ReachingOverRow> rows)
    : m_rows(std::move(rows))
{
    for (const ReachingOverRow& row : m_rows)
        m_hazardHeights.push_back(row.hazardHeight);
    std::sort(m_hazardHeights.begin(), m_hazardHeights.end());
    m_hazardHeights.erase(std::unique(m_hazardHeights.begin(), m_hazardHeights.end()), m_hazardHeights.end());
}

std::vector<int> ReachingOverTable::StructureHeights() const
{
    std::vector<int> heights;
    for (const ReachingOverRow& row : m_rows)
        if (row.structureHeight > 0)
            heights.push_back(row.structureHeight);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

std::vector<ReachingOverRow> ReachingOverTable::RowsOf(int hazardHeight) const
{
    std::vector<ReachingOverRow> rows;
    std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(rows),
                 [&](const ReachingOverRow& row) { return row.hazardHeight == hazardHeight; });
    return rows;
}

std::vector<ReachingOverRow> ReachingOverTable::RowsOf(int hazardHeight, int structureHeight) const
{
    std::vector<ReachingOverRow> rows = RowsOf(hazardHeight);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const ReachingOverRow& row) { return row.structureHeight != structureHeight; }),
               rows.end());
    return rows;
}

int ReachingOverTable::Cro(int hazardHeight, int structureHeight) const
{
    const std::vector<ReachingOverRow> rows = RowsOf(hazardHeight, structureHeight);
    return rows.empty() ? 0 : rows.front().cro;
}

double ReachingOverTable::WholeHeight(double height) const
{
    const double below = std::floor(height);
    if (below == height || below > double(std::numeric_limits<int>::max()))
        return below;
    return std::binary_search(m_hazardHeights.begin(), m_hazardHeights.end(), int(below)) ? below + 1.0 : below;
}

int ReachingOverTable::FindTableHeight(int height, int structureHeight) const
{
    int previous = -1;
    for (int x : m_hazardHeights) {
        if (x == height)
            return x;
        if (previous < height && height < x)
            return Cro(x, structureHeight) > Cro(previous, structureHeight) ? x : previous;
        previous = x;
    }
    return previous;
}

} // namespace NormativeDialogs
