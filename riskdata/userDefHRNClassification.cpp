#include "riskdata/userDefHRN.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace RisksAssessmentSpace {

namespace {

// Sorting needs a strict order; bands that overlap are not ordered by operator<, so
// they are ordered by their bounds, which agrees with operator< wherever it decides.
bool boundsBefore(const min_max_range& a, const min_max_range& b)
{
    return std::make_tuple(a.GetMin(), a.GetMax()) < std::make_tuple(b.GetMin(), b.GetMax());
}

// The matrix code a number stands for: the number truncated toward zero.
bool truncatedCode(double value, int& code)
{
    if (!(std::fabs(value) < double(std::numeric_limits<int>::max())))
        return false;
    code = int(std::trunc(value));
    return true;
}

} // namespace

// ---------------------------------------------------------------- function ranges

bool userDefHRN::ReplaceFuncRanges(const FuncRangeVector& ranges)
{
    int index = 0;
    if (!HasFuncRangeDifferentDescriptions(ranges, index) || !AreRangesAdjacent(ranges, index))
        return false;
    m_funcRanges.clear();
    for (const auto& range : ranges)
        m_funcRanges.push_back(std::make_unique<min_max_range>(*range));
    SortFuncRangeValues(m_funcRanges, false);
    return true;
}

int userDefHRN::DeleteFuncRangeItem(const min_max_range* range)
{
    const auto found = std::find_if(m_funcRanges.begin(), m_funcRanges.end(),
                                    [range](const auto& held) { return held.get() == range; });
    if (!range || found == m_funcRanges.end())
        return 0;
    m_funcRanges.erase(found);
    return 1;
}

int userDefHRN::GetFunctionRangeCode(double value, int& code) const
{
    code = -1;
    if (m_funcRanges.empty())
        return 0;
    if (value <= m_funcRanges.front()->GetMin()) {
        code = 1;
    } else if (value > m_funcRanges.back()->GetMax()) {
        code = int(m_funcRanges.size());
    } else {
        for (std::size_t p = 0; p < m_funcRanges.size() && code == -1; ++p) {
            if (m_funcRanges[p]->GetMin() < value && value <= m_funcRanges[p]->GetMax())
                code = int(p) + 1;
        }
    }
    return code == -1 ? 0 : 1;
}

QString userDefHRN::GetFunctionRangeDesc(int code) const
{
    return code >= 1 && code <= GetFuncFactorRangesCount() ? m_funcRanges[std::size_t(code - 1)]->GetDescription()
                                                            : g_strNotDefined;
}

bool userDefHRN::FuncRangeValid(const FuncRangeVector& ranges, double min, double max)
{
    for (const auto& range : ranges) {
        if ((range->GetMin() <= min && min < range->GetMax()) || (range->GetMin() < max && max <= range->GetMax()))
            return false;
    }
    return max > min;
}

bool userDefHRN::AreRangesAdjacent(const FuncRangeVector& ranges, int& index)
{
    if (ranges.empty())
        return true;
    if (ranges.size() == 1)
        return ranges.front()->GetMax() > ranges.front()->GetMin();
    index = 0;
    for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
        if (ranges[i]->GetMax() - ranges[i + 1]->GetMin() != 0.0) {
            index = int(i);
            return false;
        }
    }
    return true;
}

bool userDefHRN::HasFuncRangeDifferentDescriptions(const FuncRangeVector& ranges, int& index)
{
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        const QString& text = ranges[i]->GetDescription();
        if (std::any_of(ranges.begin(), ranges.begin() + std::ptrdiff_t(i),
                        [&](const auto& earlier) { return earlier->GetDescription() == text; })) {
            index = int(i);
            return false;
        }
    }
    return true;
}

int userDefHRN::IsFuncRangeDescriptionInUse(const FuncRangeVector& ranges, const QString& text)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) { return range->GetDescription() == text; })
        ? 1
        : 0;
}

int userDefHRN::SortFuncRangeValues(FuncRangeVector& ranges, bool descending)
{
    std::stable_sort(ranges.begin(), ranges.end(), [descending](const auto& a, const auto& b) {
        return descending ? boundsBefore(*b, *a) : boundsBefore(*a, *b);
    });
    return int(ranges.size());
}

double userDefHRN::GetFuncRangeMinValue(const FuncRangeVector& ranges)
{
    double min = std::numeric_limits<double>::max();
    for (const auto& range : ranges)
        min = std::min(min, range->GetMin());
    return min;
}

double userDefHRN::GetFuncRangeMaxValue(const FuncRangeVector& ranges)
{
    double max = -std::numeric_limits<double>::max();
    for (const auto& range : ranges)
        max = std::max(max, range->GetMax());
    return max;
}

// ---------------------------------------------------------------- HRN bands

min_max_range* userDefHRN::AddHRNRange(const QString& description, int& newId)
{
    int id = 1;
    double min = 0.0;
    if (!m_bands.empty()) {
        const auto& [lastId, last] = *m_bands.rbegin();
        if (lastId == std::numeric_limits<int>::max())
            return nullptr;
        id = lastId + 1;
        min = last->GetMax() + 1.0;
    }
    const auto [entry, added] = m_bands.try_emplace(id, std::make_unique<min_max_range>(description, min, min + 10.0, White));
    if (!added)
        return nullptr;
    newId = id;
    return entry->second.get();
}

int userDefHRN::DeleteHRNRange(int id)
{
    return m_bands.erase(id) ? 1 : 0;
}

int userDefHRN::ClearHRNMap()
{
    const int count = int(m_bands.size());
    m_bands.clear();
    return count;
}

int userDefHRN::SetHRNFactor(int id, const QString& description)
{
    const auto found = m_bands.find(id);
    if (found == m_bands.end())
        return 0;
    found->second->SetDescription(description);
    return 1;
}

int userDefHRN::SetHRNMinFactor(int id, double min)
{
    const auto found = m_bands.find(id);
    if (found == m_bands.end() || !(found->second->GetMax() >= min))
        return 0;
    found->second->SetMin(min);
    return 1;
}

int userDefHRN::SetHRNMaxFactor(int id, double max)
{
    const auto found = m_bands.find(id);
    if (found == m_bands.end() || !(max > found->second->GetMin()))
        return 0;
    if (const auto next = std::next(found); next != m_bands.end() && !(max <= next->second->GetMin()))
        return 0;
    found->second->SetMax(max);
    return 1;
}

int userDefHRN::GetHRNRangeAndDescByID(int id, QString& description, std::pair<double, double>& range) const
{
    const auto found = m_bands.find(id);
    if (found == m_bands.end())
        return 0;
    description = found->second->GetDescription();
    range = {found->second->GetMin(), found->second->GetMax()};
    return 1;
}

int userDefHRN::SortHRNRanges()
{
    if (m_bands.size() < 2)
        return 0;
    const bool outOfOrder = std::adjacent_find(m_bands.begin(), m_bands.end(), [](const auto& earlier, const auto& later) {
                                return *later.second < *earlier.second;
                            }) != m_bands.end();
    if (!outOfOrder)
        return 0;
    std::vector<std::unique_ptr<min_max_range>> ordered;
    for (auto& entry : m_bands)
        ordered.push_back(std::move(entry.second));
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return boundsBefore(*a, *b); });
    m_bands.clear();
    int id = 0;
    for (auto& band : ordered)
        m_bands.emplace(++id, std::move(band));
    return int(m_bands.size());
}

bool userDefHRN::AreHRNRangesAdjacent(int& id) const
{
    id = 0;
    if (m_bands.empty())
        return true;
    if (m_bands.size() == 1)
        return m_bands.begin()->second->GetMax() > m_bands.begin()->second->GetMin();
    for (auto earlier = m_bands.begin(), later = std::next(earlier); later != m_bands.end(); ++earlier, ++later) {
        // Bands of whole numbers run 0-1, 2-5; bands of real numbers touch: 0-5, 5-50.
        const double gap = later->second->GetMin() - earlier->second->GetMax();
        if (gap != 0.0 && gap != 1.0) {
            id = later->first;
            return false;
        }
    }
    return true;
}

// A score between one band's maximum and the next band's minimum belongs to the higher band.
const min_max_range* userDefHRN::findBand(double value, int& id) const
{
    const min_max_range* previous = nullptr;
    for (const auto& [bandId, band] : m_bands) {
        const bool inside = band->GetMin() <= value && value <= band->GetMax();
        const bool inGapBelow = previous && previous->GetMax() < value && value < band->GetMin();
        if (inside || inGapBelow) {
            id = bandId;
            return band.get();
        }
        previous = band.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- HRN matrix

hrn_mat_value* userDefHRN::AddHRNMatrixValue(const QString& description, int& newCode, quint32 color)
{
    const int last = m_matrixValues.empty() ? 0 : m_matrixValues.rbegin()->first;
    if (last == std::numeric_limits<int>::max())
        return nullptr;
    const auto [entry, added] = m_matrixValues.try_emplace(last + 1, std::make_unique<hrn_mat_value>(description, color));
    if (!added)
        return nullptr;
    newCode = last + 1;
    return entry->second.get();
}

int userDefHRN::DeleteHRNMatrixValue(int code)
{
    if (!m_matrixValues.count(code))
        return 0;
    ClearMatrixCellValue(code);
    m_matrixValues.erase(code);
    return 1;
}

int userDefHRN::ClearHRNMatValues()
{
    const int count = int(m_matrixValues.size());
    m_matrixValues.clear();
    std::fill(m_cells.begin(), m_cells.end(), -1);
    return count;
}

int userDefHRN::ClearMatrixCellValue(int code)
{
    int cleared = 0;
    for (int& cell : m_cells) {
        if (cell == code) {
            cell = -1;
            ++cleared;
        }
    }
    return cleared;
}

hrn_mat_value* userDefHRN::GetHRNMatrixValue(int code) const
{
    const auto found = m_matrixValues.find(code);
    return found == m_matrixValues.end() ? nullptr : found->second.get();
}

int userDefHRN::SetHRNMatrixValues(const int* cells, int rows, int columns)
{
    const qint64 count = qint64(rows) * columns;
    if (!cells || !m_severityFactor || count == 0 || rows != GetSeverityFactorsCount()
        || columns != GetFuncFactorRangesCount())
        return 0;
    if (!std::all_of(cells, cells + count, [this](int code) { return m_matrixValues.count(code) != 0; }))
        return 0;
    m_cells.assign(cells, cells + count);
    return 1;
}

int userDefHRN::GetHRNMatrixCellValue(int severityValueId, int rangeCode) const
{
    // A range code beyond the columns would read the next row's cell.
    const int columns = GetFuncFactorRangesCount();
    if (severityValueId < 1 || rangeCode < 1 || rangeCode > columns)
        return -1;
    const qint64 cell = qint64(severityValueId - 1) * columns + (rangeCode - 1);
    return cell < qint64(m_cells.size()) ? m_cells[std::size_t(cell)] : -1;
}

// ---------------------------------------------------------------- classification

int userDefHRN::GetHRNCode(double value, int& code) const
{
    int found = -1;
    if (HasFunctionFactor()) {
        if (!truncatedCode(value, found) || !m_matrixValues.count(found))
            return 0;
    } else if (!findBand(value, found)) {
        return 0;
    }
    code = found;
    return 1;
}

int userDefHRN::GetHRNDesc(double value, int& code, quint32& color, QString& description) const
{
    description = g_strNotDefined;
    color = White;
    code = -1;
    int found = -1;
    if (HasFunctionFactor()) {
        const hrn_mat_value* matrixValue = truncatedCode(value, found) ? GetHRNMatrixValue(found) : nullptr;
        if (!matrixValue)
            return 0;
        color = matrixValue->GetColor();
        description = matrixValue->GetDescription();
    } else {
        const min_max_range* band = findBand(value, found);
        if (!band)
            return 0;
        color = band->GetColor();
        description = band->GetDescription();
    }
    code = found;
    return 1;
}

int userDefHRN::GetNearestHRNDesc(double value, int& code, quint32& color, QString& description) const
{
    if (GetHRNDesc(value, code, color, description))
        return 1;
    if (HasFunctionFactor() || m_bands.empty() || std::isnan(value))
        return 0;
    const auto& [id, band] = value < m_bands.begin()->second->GetMin() ? *m_bands.begin() : *m_bands.rbegin();
    code = id;
    color = band->GetColor();
    description = band->GetDescription();
    return 1;
}

quint32 userDefHRN::GetHRNColor(int code) const
{
    quint32 color = White;
    QString description;
    GetHRNColorByCode(code, color, description);
    return color;
}

int userDefHRN::GetHRNColorByCode(int code, quint32& color, QString& description) const
{
    if (HasFunctionFactor()) {
        const hrn_mat_value* value = GetHRNMatrixValue(code);
        if (!value)
            return 0;
        color = value->GetColor();
        description = value->GetDescription();
        return 1;
    }
    const auto band = m_bands.find(code);
    if (band == m_bands.end())
        return 0;
    color = band->second->GetColor();
    description = band->second->GetDescription();
    return 1;
}

std::vector<quint32> userDefHRN::GetHRNColorsArray() const
{
    std::vector<quint32> colors;
    if (HasFunctionFactor()) {
        for (const auto& [code, value] : m_matrixValues)
            colors.push_back(value ? value->GetColor() : Grey);
    } else {
        for (const auto& [id, band] : m_bands)
            colors.push_back(band ? band->GetColor() : Grey);
    }
    return colors;
}

QString userDefHRN::GetHRNName(int code) const
{
    quint32 color = White;
    QString description;
    return GetHRNColorByCode(code, color, description) ? description : g_strNotDefined;
}

int userDefHRN::SetHRNColor(int code, quint32 color)
{
    if (HasFunctionFactor()) {
        hrn_mat_value* value = GetHRNMatrixValue(code);
        if (value)
            value->SetColor(color);
        return value ? 1 : 0;
    }
    const auto band = m_bands.find(code);
    if (band == m_bands.end())
        return 0;
    band->second->SetColor(color);
    return 1;
}

QString userDefHRN::GetHRNAbbreviation(int type)
{
    switch (type) {
    case HRNInitial:
        return QStringLiteral("HRNi");
    case HRNFinal:
        return QStringLiteral("HRNf");
    case HRNGap:
        return QStringLiteral("HRNg");
    default:
        return g_strNotDefined;
    }
}

bool userDefHRN::nthHRNId(std::size_t n, int& id) const
{
    const auto pick = [&](const auto& map) {
        if (map.size() <= n)
            return false;
        id = std::next(map.begin(), std::ptrdiff_t(n))->first;
        return true;
    };
    return HasFunctionFactor() ? pick(m_matrixValues) : pick(m_bands);
}

int userDefHRN::IsHRNNegligible(int code) const
{
    int first = 0;
    return nthHRNId(0, first) && code == first ? 1 : 0;
}

int userDefHRN::IsHRNLow(int code) const
{
    int second = 0;
    return nthHRNId(1, second) && code == second ? 1 : 0;
}

int userDefHRN::IsHRNGreaterThanNegligible(int code) const
{
    int first = 0;
    return nthHRNId(0, first) && code > first ? 1 : 0;
}

} // namespace RisksAssessmentSpace
