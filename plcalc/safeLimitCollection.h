#pragma once

#include "plcalc/safeLimitParam.h"

#include <memory>
#include <vector>

namespace PerformanceLevelCalculation {

// The limits of a drive safety function, in the order they were added; each owned.
class safeLimitCollection : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(safeLimitCollection)

public:
    // Registered under its class name, the root element of its XML file.
    safeLimitCollection();
    safeLimitCollection(const safeLimitCollection& source);
    safeLimitCollection& operator=(const safeLimitCollection& source);
    ~safeLimitCollection() override = default;

    void DeepCopyObj(const safeLimitCollection& source);
    // Appends a copy.
    void Add(const safeLimitParam& parameter);
    // By identity: an equal parameter held elsewhere is not this one.
    bool Remove(const safeLimitParam* parameter);
    bool RemoveAt(int index);
    void RemoveAll() { Parameters.clear(); }
    int GetCount() const { return int(Parameters.size()); }
    // The caller checks the index.
    safeLimitParam* GetAt(int index) const { return Parameters[size_t(index)].get(); }

    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    std::vector<std::unique_ptr<safeLimitParam>> Parameters;
};

} // namespace PerformanceLevelCalculation
