#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace NormativeDialogs {

// One row of a table of openings: an opening of the type whose size e lies in
// (minAperture, maxAperture] lets the body part through, which then needs the distance ds.
struct OpeningRow
{
    int id = 0;
    int type = 0;
    int part = 0;
    int minAperture = 0;
    int maxAperture = 0;
    int distance = 0;
};

// The reach-through distances of openings for the upper or the lower limbs, rows in table
// order; where rows overlap the first one wins, as the table lists them.
class OpeningTable
{
public:
    explicit OpeningTable(std::vector<OpeningRow> rows = {});

    bool IsEmpty() const { return m_rows.empty(); }
    // The distinct body parts and opening types, ascending.
    std::vector<int> PartIds() const;
    std::vector<int> TypeIds() const;
    bool HasPart(int part) const;
    // The first row for an opening of the size, whatever its type and the body part: the
    // table lists slots first, whose distances are the largest.
    std::optional<OpeningRow> Find(int size) const;
    // The first row for an opening of the size and type, whatever the body part.
    std::optional<OpeningRow> Find(int size, int type) const;
    // The first row for an opening of the size and type reached through by the body part.
    std::optional<OpeningRow> Find(int size, int type, int part) const;
    // The smallest lower and the largest upper size bound of the rows of a type and body part.
    std::optional<std::pair<int, int>> SizeRange(int type, int part) const;

private:
    std::vector<OpeningRow> m_rows;
};

} // namespace NormativeDialogs
