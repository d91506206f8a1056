#include "riskdata/CAccessPoints.h"

#include "platform/ObjectList.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskDataServices.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CAccessPoints, CObject, 1)

namespace {

// The name a report shows for a mode: the program's name of its mode of operation, or
// its own text for the user's own mode and for modes the program does not know.
QString modeName(const ModeData& mode)
{
    QString name;
    const RiskDataServices* services = RiskDataServices::instance();
    if (mode.IsModeOther() || !services || !services->GetModeDesc(mode.GetMode(), name))
        return mode.GetDescription();
    return name;
}

} // namespace

CAccessPoints::CAccessPoints() = default;

// Whatever the owner did not remove goes with the list.
CAccessPoints::~CAccessPoints() = default;

int CAccessPoints::Add(std::unique_ptr<CRiskZone> point)
{
    m_points.push_back(std::move(point));
    return GetSize() - 1;
}

CRiskZone* CAccessPoints::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        throw std::invalid_argument("access point index out of range");
    return m_points[size_t(index)].get();
}

std::unique_ptr<CRiskZone> CAccessPoints::SetAt(int index, std::unique_ptr<CRiskZone> point)
{
    GetAt(index);
    m_points[size_t(index)].swap(point);
    return point;
}

template <class Test>
int CAccessPoints::anyPoint(Test test) const
{
    return std::any_of(m_points.begin(), m_points.end(), [&](const auto& point) { return point && test(*point); })
               ? 1
               : 0;
}

template <class Value>
int CAccessPoints::sumOver(Value value) const
{
    int sum = 0;
    for (const auto& point : m_points)
        if (point)
            sum += value(*point);
    return sum;
}

CRiskZone* CAccessPoints::GetById(int id) const
{
    const auto found = std::find_if(m_points.begin(), m_points.end(),
                                    [id](const auto& point) { return point && point->GetID() == id; });
    return found == m_points.end() ? nullptr : found->get();
}

int CAccessPoints::GetMaxId() const
{
    int largest = 0;
    for (const auto& point : m_points)
        if (point)
            largest = std::max(largest, point->GetID());
    return largest;
}

int CAccessPoints::GetSFCount() const
{
    return sumOver([](const CRiskZone& point) { return point.GetSFCount(); });
}

// A null element has no tasks to count.
int CAccessPoints::GetTaskCount() const
{
    return sumOver([](const CRiskZone& point) { return point.GetTaskCount(); });
}

int CAccessPoints::HasAnyMC() const
{
    return anyPoint([](const CRiskZone& point) { return point.HasMCs() != 0; });
}

int CAccessPoints::HaveHazards() const
{
    return anyPoint([](const CRiskZone& point) { return point.GetRiskCount() > 0; });
}

int CAccessPoints::ImagesRequireUpdate() const
{
    return anyPoint([](const CRiskZone& point) { return point.IsBackgroundUpdateRequired() != 0; });
}

void CAccessPoints::SetAllAccessPointsRequireBackgroundUpdate(int flag)
{
    for (const auto& point : m_points)
        if (point && !point->UsesImg())
            point->SetRequiresBackgroundUpdate(flag);
}

int CAccessPoints::RecalculateAllSafetyFunctions()
{
    bool allRecalculated = true;
    for (const auto& point : m_points)
        if (point)
            for (const auto& function : point->GetSFList())
                allRecalculated = function->RecalculateAllSubsystems() > 0 && allRecalculated;
    return allRecalculated ? 1 : 0;
}

QString CAccessPoints::GetSFModes(long id) const
{
    QStringList names;
    if (id <= 0 || quint64(id) > std::numeric_limits<quint32>::max())
        return {};
    for (const auto& point : m_points)
        if (point)
            for (const auto& mode : point->GetModesLst())
                if (mode->HasSFWithId(quint32(id)))
                    names.append(modeName(*mode));
    return names.join(QLatin1Char(','));
}

void CAccessPoints::Sort()
{
    std::sort(m_points.begin(), m_points.end(), [](const auto& a, const auto& b) {
        // Null elements have no id; they go to the end.
        if (!a || !b)
            return a && !b;
        return a->GetID() < b->GetID();
    });
}

void CAccessPoints::RemoveAt(int index)
{
    if (index < 0)
        throw std::invalid_argument("negative access point index");
    if (index >= GetSize() || !m_points[size_t(index)])
        return;
    m_points.erase(m_points.begin() + index);
}

void CAccessPoints::RemoveAll()
{
    m_points.clear();
}

void CAccessPoints::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAll();
    SerializeObjectList(ar, m_points);
}

} // namespace RisksAssessmentSpace
