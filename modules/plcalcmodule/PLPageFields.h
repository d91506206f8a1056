#pragma once

// Where a log entry leads in the node view: the tab index of each page of a node kind and the
// control ids of the fields the checks point at. A page gives such a field the object name
// QString::number(id), which is how the log's double click finds it.
struct PLPageFields
{
    enum SFPage { SFInfoTab = 0, SFPLrTab = 1 };
    enum SubsystemPage {
        SBInfoTab = 0, SBPLTab = 1, SBCategoryTab = 2, SBMTTFdTab = 3, SBDCAvgTab = 4, SBCCFTab = 5
    };
    enum ChannelPage { ChannelTab = 0 };
    enum BlockPage { BlockInfoTab = 0, BlockMTTFdTab = 1, BlockDCTab = 2 };
    enum ElementPage { ElementInfoTab = 0, ElementMTTFdTab = 1, ElementDCTab = 2 };
    static constexpr int NoPage = -1;

    enum Field {
        NoField = 0,
        // element information and MTTFd pages
        ElementName = 1301,
        ElementT10d = 1302,
        ElementPeriod = 1303,
        // block information and MTTFd pages
        BlockName = 1311,
        BlockDirectMTTFd = 1312,
        BlockPeriod = 1313,
        // subsystem MTTFd, category and CCF pages
        SubsystemPeriod = 1321,
        SubsystemRequirements = 1322,
        SubsystemCCFPoints = 1323,
        SubsystemCCFTotal = 1324,
    };
};
