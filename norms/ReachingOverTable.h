#pragma once

#include <vector>

namespace NormativeDialogs {

// One cell of the reaching-over table: the additional distance C_RO (mm) for a hazard zone at
// height a behind a protective device whose detection zone ends at height b.
struct ReachingOverRow
{
    int hazardHeight = 0;
    int structureHeight = 0;
    int cro = 0;
};

// The reaching-over table as the language database ships it, rows in table order. Heights
// between two rows of the table take the one that asks for the larger distance.
class ReachingOverTable
{
public:
    explicit ReachingOverTable(std::vector<ReachingOverRow> rows = {});

    // The distinct hazard heights a, ascending.
    const std::vector<int>& HazardHeights() const { return m_hazardHeights; }
    // The largest hazard height of the table, -1 for an empty table.
    int MaxHazardHeight() const { return m_hazardHeights.empty() ? -1 : m_hazardHeights.back(); }
    // The distinct structure heights b above 0, ascending.
    std::vector<int> StructureHeights() const;
    // The rows of a hazard height, in table order.
    std::vector<ReachingOverRow> RowsOf(int hazardHeight) const;
    // The rows of a pair (a, b), in table order.
    std::vector<ReachingOverRow> RowsOf(int hazardHeight, int structureHeight) const;
    // C_RO of the first row of (a, b); 0 without one.
    int Cro(int hazardHeight, int structureHeight) const;
    // The table height an entered height h is read at for the structure height b: h itself when
    // the table has it, else of the two table heights around h the one with the larger C_RO
    // (the lower one on a tie), the last one above the table; -1 when none applies.
    int FindTableHeight(int height, int structureHeight) const;
    // The whole height read as the typed one is: the one below, unless that is a height of the
    // table, which would read its row alone where the typed height lies between two rows.
    double WholeHeight(double height) const;

private:
    std::vector<ReachingOverRow> m_rows;
    std::vector<int> m_hazardHeights;
};

} // namespace NormativeDialogs
