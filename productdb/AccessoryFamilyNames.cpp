#include "productdb/AccessoryFamilyNames.h"

#include "platform/CArchive.h"
#include "productdb/CProductDatabase.h"

#include <algorithm>

namespace UniversalDb {

namespace {
// An id and a name of no characters.
constexpr quint64 SmallestFamily = sizeof(qint64) + 1;
} // namespace

AccessoryFamilyNames AccessoryFamilyNames::Of(CProductDatabase& source, const std::set<qint64>& familyIds)
{
    AccessoryFamilyNames names;
    if (std::none_of(familyIds.begin(), familyIds.end(), [](qint64 id) { return !CFamilyReg::IsReserved(id); }))
        return names;
    for (const CFamilyReg& family : source.QueryAllFamilies())
        if (!family.IsReserved() && familyIds.count(family.GetId()))
            names.m_names.emplace(family.GetId(), family.GetStoredName());
    return names;
}

void AccessoryFamilyNames::Write(CArchive& ar) const
{
    ar << quint32(m_names.size());
    for (const auto& [id, name] : m_names)
        ar << id << name;
}

AccessoryFamilyNames AccessoryFamilyNames::Read(CArchive& ar)
{
    AccessoryFamilyNames names;
    if (ar.BytesLeft() <= 0)
        return names;
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestFamily);
    for (; count > 0; --count) {
        qint64 id = 0;
        QString name;
        ar >> id >> name;
        names.m_names.emplace(id, name);
    }
    return names;
}

qint64 AccessoryFamilyNames::FamilyIdIn(CProductDatabase& target, qint64 familyId, bool transacted)
{
    const auto named = m_names.find(familyId);
    if (CFamilyReg::IsReserved(familyId) || named == m_names.end())
        return familyId;
    if (const auto placed = m_placed.find(familyId); placed != m_placed.end())
        return placed->second;
    if (!m_targetFamilies)
        m_targetFamilies = target.QueryAllFamilies();
    std::vector<CFamilyReg>& families = *m_targetFamilies;
    const auto same = std::find_if(families.begin(), families.end(), [&](const CFamilyReg& family) {
        return !family.IsReserved() && family.GetStoredName() == named->second;
    });
    qint64 id = FamilyNotAssigned;
    if (same != families.end()) {
        id = same->GetId();
    } else {
        qint64 largest = LastReservedFamily;
        for (const CFamilyReg& family : families)
            largest = std::max(largest, family.GetId());
        CFamilyReg added;
        added.SetId(largest + 1);
        added.SetName(named->second);
        if (target.UpdateFamily(added, transacted)) {
            families.push_back(added);
            id = added.GetId();
        }
    }
    m_placed.emplace(familyId, id);
    return id;
}

} // namespace UniversalDb
