#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"

#include "platform/CArchive.h"
#include "platform/IGuidSource.h"

QENTAR_IMPLEMENT_SERIAL(CLayoutElementToPLTemplate, CObject, VERSIONABLE_SCHEMA | 1)

namespace MappingTemplateFormat {

// The fewest bytes a stored mapping takes: its type, a class reference, an empty 8-bit name,
// six 32-bit fields and an empty count.
constexpr quint64 SmallestStoredMapping = 2 + 2 + 1 + 6 * 4 + 2;

} // namespace MappingTemplateFormat

bool CLayoutElementToPLTemplate::HasUnconditionalMapping(qint16 type) const
{
    const auto [first, last] = Mappings.equal_range(type);
    for (auto it = first; it != last; ++it) {
        if (it->second.Condition == CComponentPLAssignation::Always)
            return true;
    }
    return false;
}

int CLayoutElementToPLTemplate::CreateMappingId(QUuid& identifier)
{
    identifier = IGuidSource::Current().NewGuid();
    return identifier.isNull() ? 0 : 1;
}

bool CLayoutElementToPLTemplate::AddMapping(qint16 type, const CComponentPLAssignation& mapping)
{
    if (HasUnconditionalMapping(type))
        return false;
    QUuid identifier;
    if (!CreateMappingId(identifier))
        return false;
    auto added = Mappings.emplace(type, mapping);
    added->second.Identifier = identifier;
    return true;
}

bool CLayoutElementToPLTemplate::FindMapping(qint16 type, const QUuid& identifier,
                                             CComponentPLAssignation& mapping) const
{
    const auto [first, last] = Mappings.equal_range(type);
    for (auto it = first; it != last; ++it) {
        if (it->second.Identifier == identifier) {
            mapping.CopyFrom(it->second);
            return true;
        }
    }
    return false;
}

CComponentPLAssignation* CLayoutElementToPLTemplate::MappingById(const QUuid& identifier)
{
    for (auto& [type, mapping] : Mappings) {
        if (mapping.Identifier == identifier)
            return &mapping;
    }
    return nullptr;
}

bool CLayoutElementToPLTemplate::RemoveMapping(const QUuid& identifier)
{
    for (auto it = Mappings.begin(); it != Mappings.end(); ++it) {
        if (it->second.Identifier == identifier) {
            Mappings.erase(it);
            return true;
        }
    }
    return false;
}

void CLayoutElementToPLTemplate::Serialize(CArchive& ar)
{
    ar.Exchange(Name);
    ar.Exchange(Comment);
    if (ar.IsStoring()) {
        ar << quint32(Mappings.size());
        for (const auto& [type, mapping] : Mappings) {
            ar << type;
            ar.WriteObject(&mapping);
        }
        return;
    }
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, MappingTemplateFormat::SmallestStoredMapping);
    Mappings.clear();
    RefusedOnLoad.clear();
    for (quint32 i = 0; i < count; ++i) {
        qint16 type = 0;
        ar >> type;
        const std::unique_ptr<CComponentPLAssignation> mapping = ar.ReadOwnedObject<CComponentPLAssignation>();
        if (!mapping)
            continue;
        if (!AddMapping(type, *mapping))
            RefusedOnLoad.append(mapping->Name);
    }
}
