#pragma once

#include "productdb/catalog/EMechSafetySolution.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

// Parts, channels and tests of catalog solutions, made the same way by every catalog test.
namespace CatalogParts {

inline ESDCatalogData::ESafetyChannelElement part(unsigned long id, const char* name, elementDbTypes type = 31,
                                                  bool linkable = false)
{
    PerformanceLevelCalculation::BElement element;
    element.SetName(QString::fromLatin1(name));
    ESDCatalogData::ESafetyChannelElement made(type, linkable, element);
    made.SetId(id);
    return made;
}

// One block holding the parts of the ids.
inline void fill(ESDCatalogData::ESafetyChannel& channel, std::initializer_list<unsigned long> ids)
{
    ESDCatalogData::ESafetyChannelBlock block;
    for (unsigned long id : ids)
        block.AddElement(part(id, "Part"));
    channel.AddBlock(block);
}

inline std::vector<unsigned long> idsOf(const std::vector<ESDCatalogData::ESafetyChannelElement*>& elements)
{
    std::vector<unsigned long> ids;
    for (const ESDCatalogData::ESafetyChannelElement* element : elements)
        ids.push_back(element->GetId());
    return ids;
}

inline std::unique_ptr<ESDCatalogData::ESSDValParam> test(qint32 number, const char* description)
{
    return std::make_unique<ESDCatalogData::ESSDValParam>(
        ESDCatalogData::ESSDValParam{1, number, QString::fromLatin1(description), QStringLiteral("Walk")});
}

} // namespace CatalogParts
