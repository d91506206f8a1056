#include "norms/OpeningTable.h"

#include <algorithm>

namespace NormativeDialogs {

namespace {
template<typename Field>
std::vector<int> distinct(const std::vector<OpeningRow>& rows, Field field)
{
    std::vector<int> values;
    for (const OpeningRow& row : rows)
        values.push_back(row.*field);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

bool holds(const OpeningRow& row, int size, int type)
{
    return row.type == type && row.minAperture < size && size <= row.maxAperture;
}
} // namespace

OpeningTable::OpeningTable(std::vector<OpeningRow> rows)
    : m_rows(std::move(rows))
{
}

std::vector<int> OpeningTable::PartIds() const
{
    return distinct(m_rows, &OpeningRow::part);
}

std::vector<int> OpeningTable::TypeIds() const
{
    return distinct(m_rows, &OpeningRow::type);
}

bool OpeningTable::HasPart(int part) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const OpeningRow& row) { return row.part == part; });
}

std::optional<OpeningRow> OpeningTable::Find(int size) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&](const OpeningRow& row) { return holds(row, size, row.type); });
    return it == m_rows.end() ? std::nullopt : std::optional<OpeningRow>(*it);
}

std::optional<OpeningRow> OpeningTable::Find(int size, int type) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&](const OpeningRow& row) { return holds(row, size, type); });
    return it == m_rows.end() ? std::nullopt : std::optional<OpeningRow>(*it);
}

std::optional<OpeningRow> OpeningTable::Find(int size, int type, int part) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const OpeningRow& row) {
        return row.part == part && holds(row, size, type);
    });
    return it == m_rows.end() ? std::nullopt : std::optional<OpeningRow>(*it);
}

std::optional<std::pair<int, int>> OpeningTable::SizeRange(int type, int part) const
{
    std::optional<std::pair<int, int>> range;
    for (const OpeningRow& row : m_rows) {
        if (row.type != type || row.part != part)
            continue;
        if (!range)
            range = std::make_pair(row.minAperture, row.maxAperture);
        range->first = std::min(range->first, row.minAperture);
        range->second = std::max(range->second, row.maxAperture);
    }
    return range;
}

} // namespace NormativeDialogs
