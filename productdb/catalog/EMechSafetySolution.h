#pragma once

#include "plcalc/PLChannelListTemplate.h"
#include "productdb/catalog/ESafetyChannelElement.h"
#include "productdb/catalog/ESafetySolution.h"

#include <set>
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
    // Empties both channels, which then count as of the same architecture.
    void EmptyChannels();
    void EmptyFirstChannel() { Channel1.DeleteBlocks(); }
    void EmptySecondChannel() { Channel2.DeleteBlocks(); }
    // The requirement flags only with fillRequirements; channel 2 becomes the test channel
    // in category 2 and no test channel otherwise.
    void SetCategory(int category, int fillRequirements);
    using ESafetySolution::SetCategory;

    // The distinct parts, in channel, block and element order: the first element met of a
    // non-zero id stands for all of that id, every id-0 element counts. Channel 1 for
    // categories B and 1, both channels for 2 to 4, none otherwise.
    std::vector<ESafetyChannelElement*> GetUniqueElements();
    // The channel's step of the above with the ids met so far; how many it appended.
    static int GetChUniqueElements(std::set<unsigned long>& ids, std::vector<ESafetyChannelElement*>& unique,
                                   ESafetyChannel& channel);
    // The ids of the channels that GetUniqueElements walks.
    std::set<unsigned long> GetUsedIds() const;
    // Every id of the channel, 0 included.
    static std::set<unsigned long> GetChannelUsedIds(const ESafetyChannel& channel);

    // Every element of the id in both channels stands for the layout element; their number.
    int SetLayoutIdById(unsigned long id, long layoutId);
    static int SetLayoutIdById(unsigned long id, long layoutId, ESafetyChannel& channel);
    // Removes the elements of the id, channel 2 first, with their pictures; their number.
    int DeleteElementById(unsigned long id);
    static int DeleteElementByIdFromCh(unsigned long id, ESafetyChannel& channel);
    // Sets the linking flag of the elements of the id; their number.
    int EnableLinkageOfElementById(unsigned long id, bool allow);
    static int EnableLinkageOfElementById(unsigned long id, bool allow, ESafetyChannel& channel);
    static int GetCountOfIds(unsigned long id, const ESafetyChannelBlock& block);
    int GetCountOfLinkableElements() const;
    static int GetCountOfLinkableElements(const ESafetyChannel& channel);

    // Same block count and, block by block, the same element count and the same count of
    // each id; element data is not compared.
    int HaveChannelsIdenticalArchitecture() const;
    // Categories 3 and 4: the second channel becomes a copy of the first; 0 otherwise.
    int ReplicateFirstChannelOnSecondChannel();
    // Same architecture, and block by block and element by element the same data.
    int HaveChannelsIdenticalContent() const;

    // The subsystem data, the tests and the channels; type, element type and IEC type are
    // not in the file. Channel 2 is left out only where a reader rebuilds it whole: in
    // categories 3 and 4 when it equals channel 1.
    int MapMembersOfClassToXML() override;
    // A file without channel 2 gets it back from channel 1 when the flag says they are the same.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

private:
    bool secondChannelImpliedByFirst() const;

    ESafetyChannel Channel1;
    ESafetyChannel Channel2;
    int SameSecondChArchitecture = 1;
    // Whether the file being read held channel 2.
    bool SecondChannelRead = false;
};

} // namespace ESDCatalogData
