#pragma once

#include <vector>

namespace CustomUICtrls {

class CTableCtrl;

// A grid column's part of the client width, in per cent, and whether it is hidden. The grids
// that fit their columns to the client width keep one per column, in display order.
struct GridColumnShare
{
    float share = 0.0f;
    bool hidden = false;
};

unsigned VisibleColumnCount(const std::vector<GridColumnShare>& columns);
// The sum of the hidden columns' shares; 0 when none is hidden.
float HiddenColumnsShare(const std::vector<GridColumnShare>& columns);
// The visible columns' shares, each with an even part of the hidden ones', for the table's fit
// to its client width; empty when no column is visible.
std::vector<float> VisibleColumnShares(const std::vector<GridColumnShare>& columns);
// The same of a grid's column map (entries with widthShare and hidden), in the map's order.
template <class ColumnMap>
std::vector<float> VisibleColumnSharesOf(const ColumnMap& columns)
{
    std::vector<GridColumnShare> shares;
    for (const auto& entry : columns)
        shares.push_back({entry.second.widthShare, entry.second.hidden});
    return VisibleColumnShares(shares);
}

// Widens every column of the table that is narrower than the texts of its title rows, so that
// each title reads whole. The width they need comes from the other columns' room beyond their
// own titles: the table stays as wide as it was while that room lasts, and grows only beyond.
void WidenColumnsToTitles(CTableCtrl& table, bool redraw);

} // namespace CustomUICtrls
