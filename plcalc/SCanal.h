#pragma once

#include "plcalc/Bloque.h"
#include "plcalc/PLChannelListTemplate.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <list>
#include <vector>

class CPicture;

namespace PerformanceLevelCalculation {

// The channel of the standard PL model: it owns its blocks.
class SCanal : public CObject, public PLChannelListTemplate<Bloque>
{
    QENTAR_DECLARE_SERIAL(SCanal)

public:
    SCanal() = default;
    SCanal(const SCanal& source) = default;
    SCanal& operator=(const SCanal& source) = default;
    ~SCanal() override = default;

    // With append, the source's blocks come after the channel's own.
    void Copy(const SCanal& source, int append) { CopyList(source, append); }
    // The same blocks in the same order.
    bool operator==(const SCanal& other) const;

    unsigned GetElementsLst(std::list<BElement*>& elements);
    int IsElementOnCh(long layoutElementId) const;
    // 0 when an element stands for no layout element; 1 for an empty channel.
    int AllElementsLinkedToLayout() const;
    unsigned GetAllPictures(std::vector<CPicture*>& pictures);

    int MapMembersOfClassToXML() override;
};

} // namespace PerformanceLevelCalculation
