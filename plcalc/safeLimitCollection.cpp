#include "plcalc/safeLimitCollection.h"

#include "platform/CArchive.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(safeLimitCollection, CObject, VERSIONABLE_SCHEMA | 1)

safeLimitCollection::safeLimitCollection()
{
    RegisterObjectClass(*this);
}

safeLimitCollection::safeLimitCollection(const safeLimitCollection& source) : safeLimitCollection()
{
    DeepCopyObj(source);
}

safeLimitCollection& safeLimitCollection::operator=(const safeLimitCollection& source)
{
    DeepCopyObj(source);
    return *this;
}

void safeLimitCollection::DeepCopyObj(const safeLimitCollection& source)
{
    if (&source == this)
        return;
    Parameters.clear();
    for (const auto& parameter : source.Parameters)
        Add(*parameter);
}

void safeLimitCollection::Add(const safeLimitParam& parameter)
{
    Parameters.push_back(std::make_unique<safeLimitParam>(parameter));
}

bool safeLimitCollection::Remove(const safeLimitParam* parameter)
{
    const auto found = std::find_if(Parameters.begin(), Parameters.end(),
                                    [parameter](const auto& held) { return held.get() == parameter; });
    if (found == Parameters.end())
        return false;
    Parameters.erase(found);
    return true;
}

bool safeLimitCollection::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    Parameters.erase(Parameters.begin() + index);
    return true;
}

void safeLimitCollection::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        ar << qint32(Parameters.size());
        for (const auto& parameter : Parameters)
            parameter->Serialize(ar);
        return;
    }
    qint32 count = 0;
    ar >> count;
    // A class reference, three doubles and two texts.
    ar.RequireRoomFor(count, 2 + 3 * sizeof(double) + 2);
    Parameters.clear();
    for (qint32 i = 0; i < count; ++i) {
        auto parameter = std::make_unique<safeLimitParam>();
        parameter->Serialize(ar);
        Parameters.push_back(std::move(parameter));
    }
}

int safeLimitCollection::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Parameters, "Parameters");
    return 1;
}

} // namespace PerformanceLevelCalculation
