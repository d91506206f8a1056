#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QString>

#include <memory>
#include <vector>

namespace RisksAssessmentSpace {

class CRiskZone;

// The access points of a project in their display order. The list owns them; an element
// may be null, and every query skips null elements. Its archive form is the object-array
// form (the count, then each access point with its class record), and loading accepts
// nothing but access points.
class CAccessPoints : public CObject
{
    QENTAR_DECLARE_SERIAL(CAccessPoints)

public:
    CAccessPoints();
    CAccessPoints(const CAccessPoints&) = delete;
    CAccessPoints& operator=(const CAccessPoints&) = delete;
    ~CAccessPoints() override;

    // In display order, null elements included.
    using value_type = std::unique_ptr<CRiskZone>;
    auto begin() const { return m_points.begin(); }
    auto end() const { return m_points.end(); }

    int GetSize() const { return int(m_points.size()); }
    int GetCount() const { return GetSize(); }
    // Takes ownership; the index of the new element.
    int Add(std::unique_ptr<CRiskZone> point);
    // Throw std::invalid_argument for an index outside the list.
    CRiskZone* GetAt(int index) const;
    // Takes ownership of the new element and hands the replaced one back to the caller.
    std::unique_ptr<CRiskZone> SetAt(int index, std::unique_ptr<CRiskZone> point);

    // The first access point of that id, or null.
    CRiskZone* GetById(int id) const;
    // 0 when the list is empty or every id is negative.
    int GetMaxId() const;
    int GetSFCount() const;
    int GetTaskCount() const;
    int HasAnyMC() const;
    int HaveHazards() const;
    int ImagesRequireUpdate() const;
    // Access points with a picture of their own keep their flag.
    void SetAllAccessPointsRequireBackgroundUpdate(int flag);
    // Every function is recalculated even after a failure; 1 when none failed.
    int RecalculateAllSafetyFunctions();
    // The names of the modes that use the safety function, joined with ",".
    QString GetSFModes(long id) const;
    // By id, ascending; equal ids in no defined order.
    void Sort();
    // Beyond the end does nothing, a null element stays; a negative index throws
    // std::invalid_argument.
    void RemoveAt(int index);
    virtual void RemoveAll();
    // The two lists trade their access points.
    void Swap(CAccessPoints& other) noexcept { m_points.swap(other.m_points); }

    void Serialize(CArchive& ar) override;

private:
    template <class Test>
    int anyPoint(Test test) const;
    template <class Value>
    int sumOver(Value value) const;

    std::vector<std::unique_ptr<CRiskZone>> m_points;
};

} // namespace RisksAssessmentSpace
