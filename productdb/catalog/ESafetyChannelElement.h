#pragma once

#include "services/IAppInterface.h"
#include "plcalc/BElement.h"
#include "plcalc/PLBlockTemplateList.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

namespace ESDCatalogData {

// A component of an electromechanical solution's channel. Elements of one solution that
// share a non-zero id are the same physical part seen by each channel; placed on the
// layout, each distinct part becomes one layout element of its element type.
class ESafetyChannelElement : public PerformanceLevelCalculation::BElement
{
    QENTAR_DECLARE_SERIAL(ESafetyChannelElement)

public:
    ESafetyChannelElement() = default;
    explicit ESafetyChannelElement(unsigned long id) : Id(id) {}
    // The element's data with the type and linking flag given; id 0.
    ESafetyChannelElement(elementDbTypes type, bool allowLinking, const PerformanceLevelCalculation::BElement& element);
    ESafetyChannelElement(const ESafetyChannelElement& source) = default;
    ESafetyChannelElement& operator=(const ESafetyChannelElement& source) = default;
    ~ESafetyChannelElement() override = default;

    unsigned long GetId() const { return Id; }
    void SetId(unsigned long id) { Id = id; }
    elementDbTypes GetQentarType() const { return QentarType; }
    void SetQentarType(elementDbTypes type) { QentarType = type; }
    bool IsLinkingAllowed() const { return AllowLinking; }
    void EnableLinking(bool allow) { AllowLinking = allow; }

    // The element's entries, then "Id", "QentarType" and "AllowLinking".
    int MapMembersOfClassToXML() override;

private:
    unsigned long Id = 0;
    elementDbTypes QentarType = -1;
    bool AllowLinking = false;
};

// A block of an electromechanical solution's channel.
class ESafetyChannelBlock : public CObject, public PerformanceLevelCalculation::PLBlockTemplateList<ESafetyChannelElement>
{
    QENTAR_DECLARE_SERIAL(ESafetyChannelBlock)
};

} // namespace ESDCatalogData
