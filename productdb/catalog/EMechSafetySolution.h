#pragma once

#include "plcalc/PLChannelListTemplate.h"
#include "productdb/catalog/ESafetyChannelElement.h"
#include "productdb/catalog/ESafetySolution.h"

#include <vector>

namespace ESDCatalogData {

// A channel of an electromechanical solution.
class ESafetyChannel : public CObject, public PerformanceLevelCalculation::PLChannelListTemplate<ESafetyChannelBlock>
{
    QENTAR_DECLARE_SERIAL(ESafetyChannel)
};

// An electromechanical solution: its PL is computed from up to two channels of blocks of
// parts, as in the standard PL model.
class EMechSafetySolution : public ESafetySolution
{
    QENTAR_DECLARE_SERIAL(EMechSafetySolution)

public:
    // Computed PL, type 4, element type 55, IEC type -1.
    EMechSafetySolution();
    EMechSafetySolution(const EMechSafetySolution& source) = default;
    EMechSafetySolution& operator=(const EMechSafetySolution& source) = default;
    ~EMechSafetySolution() override = default;

    std::unique_ptr<ESafetySolution> Duplicate() const override;
    int IsMechanical() const override { return GetType() == Mechanical ? 1 : 0; }

    ESafetyChannel& FirstChannel() { return Channel1; }
    ESafetyChannel& SecondChannel() { return Channel2; }
    PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() override { return &Channel1; }
    const PerformanceLevelCalculation::PLChannelInterface* GetFirstChannel() const override { return &Channel1; }
    PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() override { return &Channel2; }
    const PerformanceLevelCalculation::PLChannelInterface* GetSecondChannel() const override { return &Channel2; }
    // The second channel tests the first in category 2.
    PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() override;
    const PerformanceLevelCalculation::PLChannelInterface* GetTestChannel() const override;
    void DeleteChannels() override;

    // The distinct parts, in channel, block and element order: the first element met of a
    // non-zero id stands for all of that id, every id-0 element counts. Channel 1 for
    // categories B and 1, both channels for 2 to 4, none otherwise.
    std::vector<ESafetyChannelElement*> GetUniqueElements();
    // Every element of the id in both channels stands for the layout element; their number.
    int SetLayoutIdById(unsigned long id, long layoutId);

    // Same block count and, block by block, the same element count and the same count of
    // each id; element data is not compared.
    int HaveChannelsIdenticalArchitecture() const;
    // Categories 3 and 4: the second channel becomes a copy of the first; 0 otherwise.
    int ReplicateFirstChannelOnSecondChannel();

    // The subsystem data, the tests and the channels; type, element type and IEC type are
    // not in the file.
    int MapMembersOfClassToXML() override;
    // A channel 2 of the same architecture is rebuilt from channel 1.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

private:
    ESafetyChannel Channel1;
    ESafetyChannel Channel2;
    int SameSecondChArchitecture = 1;
};

} // namespace ESDCatalogData
