#include "SistemaLibraryFixture.h"
#include "exchange/sistema_library/PathIsNetworkPath.h"
#include "exchange/sistema_library/SistemaCodes.h"
#include "exchange/sistema_library/SistemaLibraryReader.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/CCFMeasure.h"
#include "plcalc/Subsistema.h"

#include <QStringList>

namespace {

using namespace PerformanceLevelCalculation;

const unsigned Warning = MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION;

QStringList elementNames(const Bloque& block)
{
    QStringList names;
    for (const BElement& element : block.GetElementList())
        names << element.GetName();
    return names;
}

QStringList blockNames(const SCanal& channel)
{
    QStringList names;
    for (const Bloque& block : channel.GetBlockLst())
        names << block.GetName();
    return names;
}

class SistemaLibraryReaderTest : public SistemaLibraryFixture
{
protected:
    void SetUp() override { attachFixture(); }

    // Gives every warning of the reads a text naming its key and values.
    void giveWarningTexts()
    {
        giveText("BLOCKFILL_NO_MEASURES", QStringLiteral("No measure for %s"));
        giveText("MTTFD_DETINVALID", QStringLiteral("MTTFd from measures"));
        giveText("BLOCKFILL_INVALID_EL", QStringLiteral("Element %s left out of %s"));
        giveText("ELEMENTFILL_NO_NOP", QStringLiteral("No operations for %s"));
        giveText("ELEMENTFILL_NO_MEASURES", QStringLiteral("No element measure for %s"));
        giveText("DCAVGDET_INVALID", QStringLiteral("DCavg source unknown"));
        giveText("CCFMEASURES_INVALID", QStringLiteral("CCF measures unreadable"));
        giveText("CAT_INVALID", QStringLiteral("Category unknown"));
    }

    // The warnings shown, without the client's messages.
    std::vector<QString> warnings() const
    {
        std::vector<QString> shown;
        for (const auto& box : host.boxes)
            if (box.style == Warning)
                shown.push_back(box.prompt);
        return shown;
    }

    SistemaLibraryReader::TechnologyMap techIds{{QStringLiteral("tecPneumatic"), 5},
                                                {QStringLiteral("tecElectronic"), 2}};
    SistemaLibraryReader reader{&library, &techIds};
};

TEST_F(SistemaLibraryReaderTest, BlockWithDirectDCTakesItsValuesAndElements)
{
    Bloque block;
    ASSERT_EQ(reader.FillBlockData("bl-direct", &block), 1);
    EXPECT_EQ(block.GetName(), QStringLiteral("Sensor block"));
    EXPECT_EQ(block.GetDocumentation(), QStringLiteral("Two sensors"));
    EXPECT_EQ(block.GetDCDocumentation(), QStringLiteral("DC of the maker"));
    EXPECT_DOUBLE_EQ(block.GetDirectDC(), 90.0);
    EXPECT_EQ(block.GetDCFrom(), BlockDCDirect);
    EXPECT_EQ(block.GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_DOUBLE_EQ(block.GetMTTFdDirect(), 30.0);
    EXPECT_DOUBLE_EQ(block.GetMT(), 20.0);
    EXPECT_EQ(elementNames(block), QStringList({QStringLiteral("Pneumatic valve"), QStringLiteral("Idle switch")}));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SistemaLibraryReaderTest, BlockMeasureGivesPercentRangeAndTheFirstInsufficientPL)
{
    giveWarningTexts();
    Bloque block;
    ASSERT_EQ(reader.FillBlockData("bl-measure", &block), 1);
    EXPECT_EQ(block.GetDCFrom(), BlockDCFromMeasures);
    EXPECT_DOUBLE_EQ(block.GetDCMin(), 60.0);
    EXPECT_DOUBLE_EQ(block.GetDCMax(), 90.0);
    EXPECT_DOUBLE_EQ(block.GetMeasurestDC(), 99.0);
    EXPECT_EQ(block.GetMeasureDesc(), QStringLiteral("Cross monitoring of inputs"));
    EXPECT_EQ(block.GetMeasureType(), QStringLiteral("Input device"));
    EXPECT_EQ(block.GetMeasureDependsOn(), QStringLiteral("Test frequency"));
    // "plD" and "plE" are listed: the first counts.
    EXPECT_EQ(block.GetNotEnoughPL(), QStringLiteral("d"));
    // An MTTFd "from measures" is no source a block has: told, and taken as direct.
    EXPECT_EQ(block.GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_EQ(warnings(), std::vector<QString>{QStringLiteral("MTTFd from measures")});
    EXPECT_EQ(elementNames(block), QStringList({QStringLiteral("Pneumatic valve"), QStringLiteral("Relay")}));
}

TEST_F(SistemaLibraryReaderTest, BlockReadReplacesElementsAndLeavesOutWhatCannotBeRead)
{
    giveWarningTexts();
    Bloque block;
    block.SetMT(7.0);
    block.SetMTTFdFrom(BlockMTTFdDirect);
    BElement old;
    old.SetName(QStringLiteral("Old element"));
    block.AddElement(old);
    ASSERT_EQ(reader.FillBlockData("bl-nomeasure", &block), 1);
    // The measure the block names is missing: the source stays "from measures", with nothing read.
    EXPECT_EQ(block.GetDCFrom(), BlockDCFromMeasures);
    EXPECT_TRUE(block.GetMeasureDesc().isEmpty());
    EXPECT_DOUBLE_EQ(block.GetMT(), 0.0);
    EXPECT_EQ(block.GetMTTFdFrom(), BlockMTTFdFromElements);
    // The placed element missing from the library is absent; the unreadable one is told.
    EXPECT_TRUE(block.GetElementList().empty());
    const auto shown = host.prompts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], QStringLiteral("No measure for Actuator block"));
    EXPECT_EQ(host.boxes[1].style, unsigned(MsgBox::MB_OK));
    EXPECT_FALSE(shown[1].isEmpty());
    EXPECT_EQ(shown[2], QStringLiteral("Element el-bad left out of Actuator block"));
}

TEST_F(SistemaLibraryReaderTest, WarningsWithoutATextAreNotShown)
{
    Bloque block;
    ASSERT_EQ(reader.FillBlockData("bl-nomeasure", &block), 1);
    // Only the client's message of the unreadable element remains.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].style, unsigned(MsgBox::MB_OK));
}

TEST_F(SistemaLibraryReaderTest, ElementsTakeOperationsTechnologyAndMeasures)
{
    giveWarningTexts();
    struct Case
    {
        QByteArray oid;
        double nop;
        int technology;
        int dcFrom;
    };
    const Case cases[] = {
        // The first of its two placements gives the operations.
        {"el-b10d", 1000.0, 5, ElementDCDirect},
        // Zero, negative and NULL operations all store 0; a code in other letter case is unknown.
        {"el-zero", 0.0, DefaultTechnology, ElementDCDirect},
        {"el-neg", 0.0, DefaultTechnology, ElementDCFromMeasure},
        {"el-null", 0.0, 2, ElementDCDirect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oid.constData());
        BElement element;
        element.SetNop(77.0);
        element.SetName(QStringLiteral("Old name"));
        ASSERT_EQ(reader.FillElementData(c.oid, &element), 1);
        EXPECT_DOUBLE_EQ(element.GetSFNop(), c.nop);
        EXPECT_EQ(element.GetTechnology(), c.technology);
        EXPECT_EQ(element.GetDCFrom(), c.dcFrom);
    }
    EXPECT_TRUE(host.boxes.empty());

    BElement valve;
    ASSERT_EQ(reader.FillElementData("el-b10d", &valve), 1);
    EXPECT_EQ(valve.GetName(), QStringLiteral("Pneumatic valve"));
    EXPECT_EQ(valve.GetReference(), QStringLiteral("PV-1"));
    EXPECT_EQ(valve.GetManufacturer(), QStringLiteral("Valves Ltd"));
    EXPECT_EQ(valve.GetDocumentation(), QStringLiteral("Spool valve"));
    EXPECT_DOUBLE_EQ(valve.GetB10d(), 2000000.0);
    EXPECT_EQ(valve.GetMTTFdFrom(), ElementMTTFdFromB10d);
    EXPECT_DOUBLE_EQ(valve.GetDirectDC(), 60.0);
    EXPECT_DOUBLE_EQ(valve.GetMTTFdDirect(), 100.0);
    // MTTFd = B10d / (0.1 nop).
    EXPECT_DOUBLE_EQ(valve.GetMTTFd(), 20000.0);

    BElement relay;
    ASSERT_EQ(reader.FillElementData("el-neg", &relay), 1);
    EXPECT_DOUBLE_EQ(relay.GetMeasurestDC(), 99.0);
    EXPECT_EQ(relay.GetNotEnoughPL(), QStringLiteral("d"));

    BElement unnamed;
    unnamed.SetName(QStringLiteral("Old name"));
    ASSERT_EQ(reader.FillElementData("el-null", &unnamed), 1);
    EXPECT_TRUE(unnamed.GetName().isEmpty());
}

TEST_F(SistemaLibraryReaderTest, ElementWithoutPlacementKeepsItsOperationsAndOldMeasureValues)
{
    giveWarningTexts();
    BElement element;
    element.SetNop(42.0);
    element.SetMinDC(11.0);
    element.SetDCFromMeasures(33.0);
    element.SetMeasureDependsOn(QStringLiteral("Own dependency"));
    element.SetMT(25.0);
    ASSERT_EQ(reader.FillElementData("el-lonely", &element), 1);
    EXPECT_DOUBLE_EQ(element.GetSFNop(), 42.0);
    EXPECT_EQ(warnings(), std::vector<QString>{QStringLiteral("No operations for Lonely sensor")});
    EXPECT_EQ(element.GetDCFrom(), ElementDCFromMeasure);
    EXPECT_DOUBLE_EQ(element.GetDCMin(), 11.0);
    EXPECT_DOUBLE_EQ(element.GetDCMax(), 80.0);
    EXPECT_DOUBLE_EQ(element.GetMeasurestDC(), 33.0);
    EXPECT_EQ(element.GetMeasureDependsOn(), QStringLiteral("Own dependency"));
    EXPECT_EQ(element.GetMeasureDesc(), QStringLiteral("Plausibility check"));
    EXPECT_EQ(element.GetNotEnoughPL(), QStringLiteral("n"));
    // A NULL mission time is stored as 0.
    EXPECT_DOUBLE_EQ(element.GetMT(), 0.0);
}

TEST_F(SistemaLibraryReaderTest, MissingOrUnreadableRowsAnswerZero)
{
    BElement element;
    element.SetName(QStringLiteral("Kept"));
    Bloque block;
    Subsistema subsystem;
    EXPECT_EQ(reader.FillElementData("el-ghost", &element), 0);
    EXPECT_EQ(reader.FillBlockData("no-such-block", &block), 0);
    EXPECT_EQ(reader.FillSubsystemData("bl-direct", &subsystem), 0);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(element.GetName(), QStringLiteral("Kept"));
    // A value that does not fit its read is the client's error, shown.
    EXPECT_EQ(reader.FillElementData("el-bad", &element), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].style, unsigned(MsgBox::MB_OK));
    // No target or no library: nothing is read and nothing said.
    EXPECT_EQ(reader.FillElementData("el-b10d", nullptr), 0);
    const SistemaLibraryReader detached(nullptr, &techIds);
    EXPECT_EQ(detached.FillElementData("el-b10d", &element), 0);
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(SistemaLibraryReaderTest, CategoryTwoSubsystemTakesItsValuesConditionsAndChannels)
{
    // Both return orders of the channel rows: the first channel and the test channel by position.
    for (const QByteArray& oid : {QByteArray("ss-cat2"), QByteArray("ss-cat2-rev")}) {
        SCOPED_TRACE(oid.constData());
        Subsistema subsystem;
        ASSERT_EQ(reader.FillSubsystemData(oid, &subsystem), 1);
        EXPECT_EQ(subsystem.GetCategory(), Category2);
        EXPECT_EQ(blockNames(subsystem.GetFirstCanal()), QStringList{QStringLiteral("Sensor block")});
        EXPECT_EQ(blockNames(subsystem.GetTestCanal()), QStringList{QStringLiteral("Logic block")});
        EXPECT_TRUE(subsystem.GetRealSecondCanal().GetBlockLst().empty());
    }

    Subsistema valve;
    for (int flag = 0; flag < RequerimentCount; ++flag)
        valve.SetRequeriment(flag, 1);
    ASSERT_EQ(reader.FillSubsystemData("ss-cat2", &valve), 1);
    EXPECT_EQ(valve.GetName(), QStringLiteral("Two-channel valve"));
    EXPECT_EQ(valve.GetManufacturer(), QStringLiteral("Valves Ltd"));
    EXPECT_EQ(valve.GetReference(), QStringLiteral("V-200"));
    EXPECT_EQ(valve.GetDocumentation(), QStringLiteral("Valve with test"));
    EXPECT_EQ(valve.GetPLrReaso(), QStringLiteral("PL from the maker"));
    EXPECT_EQ(valve.GetCatReasoning(), QStringLiteral("Category 2 circuit"));
    EXPECT_EQ(valve.GetDCAvgReason(), QStringLiteral("DC of the maker"));
    EXPECT_DOUBLE_EQ(valve.GetMT(), 20.0);
    EXPECT_DOUBLE_EQ(valve.GetDirectCCF(), 80.0);
    EXPECT_EQ(valve.GetCCFFrom(), CCFFromDirect);
    EXPECT_DOUBLE_EQ(valve.GetDirectDCAvg(), 95.0);
    EXPECT_DOUBLE_EQ(valve.GetDirectMTTFd(), 50.0);
    EXPECT_EQ(valve.GetMTTFdFrom(), MTTFdDirect);
    EXPECT_EQ(valve.GetDCFrom(), DCDirect);
    EXPECT_EQ(valve.IsPLPFhBinded(), 1);
    EXPECT_EQ(valve.GetPLDirectNoBind(), QStringLiteral("d"));
    EXPECT_EQ(valve.GetPLFrom(), PLDirect);
    EXPECT_DOUBLE_EQ(valve.GetDirectPFh(), 2.5e-7);
    // The two conditions set flags 0 and 4; the others are cleared.
    for (int flag = 0; flag < RequerimentCount; ++flag)
        EXPECT_EQ(valve.GetRequeriment(flag), flag == BasicPrinciplesUsed || flag == DemandRateLow ? 1 : 0) << flag;
    ASSERT_EQ(valve.GetFirstCanal().GetBlockLst().size(), 1u);
    EXPECT_EQ(valve.GetFirstCanal().GetBlockLst().front().GetElementCount(), 2);
    EXPECT_TRUE(host.boxes.empty());
}

// Relevant category conditions that cannot be read are told after the client's message; the
// subsystem is read all the same.
TEST_F(SistemaLibraryFixture, UnreadableCategoryConditionsAreToldAndTheSubsystemStillRead)
{
    attachFixture({"DROP TABLE CATCONDITIONOPS"});
    SistemaLibraryReader::TechnologyMap technologies;
    SistemaLibraryReader reader{&library, &technologies};
    Subsistema valve;
    ASSERT_EQ(reader.FillSubsystemData("ss-cat2", &valve), 1);
    EXPECT_EQ(valve.GetName(), QStringLiteral("Two-channel valve"));
    EXPECT_EQ(valve.GetCategory(), Category2);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_TRUE(host.boxes[0].prompt.contains(QStringLiteral("CATCONDITIONOPS"))) << host.boxes[0].prompt.toStdString();
    EXPECT_EQ(host.boxes[1].prompt, QStringLiteral("Category conditions where not found for indicated subsystem"));
    EXPECT_EQ(host.boxes[1].style, unsigned(MsgBox::MB_OK));
}

TEST_F(SistemaLibraryReaderTest, VersionDecidesBindingAndDirectPL)
{
    giveWarningTexts();
    // 11.0.2 is no 1.0 release: its binding and direct PL are read.
    Subsistema contactors;
    contactors.EnablePLPFhBind(1);
    ASSERT_EQ(reader.FillSubsystemData("ss-cat3", &contactors), 1);
    EXPECT_EQ(contactors.IsPLPFhBinded(), 0);
    EXPECT_EQ(contactors.GetPLDirectNoBind(), QStringLiteral("c"));
    EXPECT_EQ(contactors.GetPLFrom(), PLFromCategory);
    EXPECT_DOUBLE_EQ(contactors.GetChannelsPFh(), 3e-7);
    EXPECT_EQ(contactors.GetMTTFdFrom(), MTTFdFromChannels);
    EXPECT_EQ(contactors.GetDCFrom(), DCFromChannels);
    EXPECT_EQ(contactors.GetCCFFrom(), CCFFromMeasures);
    ASSERT_EQ(contactors.GetMeasuresCount(), 3);
    EXPECT_DOUBLE_EQ(contactors.GetMeasuresCCF(), 60.0);
    EXPECT_EQ(contactors.GetMeasureAt(1)->GetType(), QStringLiteral("Diversity"));
    EXPECT_EQ(contactors.GetMeasureAt(1)->GetDescription(), QStringLiteral("Diverse technologies"));
    EXPECT_EQ(blockNames(contactors.GetFirstCanal()), QStringList{QStringLiteral("Sensor block")});
    EXPECT_EQ(blockNames(contactors.GetSecondCanal()), QStringList{QStringLiteral("Actuator block")});

    // 1.0.3 keeps neither: binding 0 and no PL, whatever the row holds.
    host.boxes.clear();
    Subsistema single;
    single.SetMT(33.0);
    single.SetDirectDCAvg(50.0);
    single.SetMeasuresCCF(12.0);
    ASSERT_EQ(reader.FillSubsystemData("ss-catB", &single), 1);
    EXPECT_EQ(single.IsPLPFhBinded(), 0);
    EXPECT_EQ(single.GetPLDirectNoBind(), QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(single.GetMT(), 33.0);
    EXPECT_DOUBLE_EQ(single.GetDirectDCAvg(), 0.0);
    // Measures asked for and none listed: a score of 0, and no warning.
    EXPECT_EQ(single.GetCCFFrom(), CCFFromMeasures);
    EXPECT_DOUBLE_EQ(single.GetMeasuresCCF(), 0.0);
    EXPECT_EQ(single.GetMTTFdFrom(), MTTFdDirect);
    EXPECT_EQ(single.GetDCFrom(), DCDirect);
    EXPECT_EQ(warnings(), (std::vector<QString>{QStringLiteral("MTTFd from measures"),
                                                QStringLiteral("DCavg source unknown")}));
    // Category B: the first channel only.
    EXPECT_EQ(blockNames(single.GetFirstCanal()), QStringList{QStringLiteral("Sensor block")});
    EXPECT_TRUE(single.GetRealSecondCanal().GetBlockLst().empty());
}

TEST_F(SistemaLibraryReaderTest, UnknownCategoryFillsChannelsByRow)
{
    giveText("CAT_INVALID", QStringLiteral("Category unknown"));
    Subsistema odd;
    ASSERT_EQ(reader.FillSubsystemData("ss-cat5", &odd), 1);
    EXPECT_EQ(odd.GetCategory(), -1);
    // The third row's block is still read (its unreadable element told) and then dropped.
    const auto shown = host.prompts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], QStringLiteral("ERROR: An undefined component requirement for category was found,'Odd requirement'"));
    EXPECT_EQ(shown[1], QStringLiteral("Category unknown"));
    // Rows 1 and 2 (the flagged one) fill the first and the second channel; a third is dropped.
    EXPECT_EQ(blockNames(odd.GetFirstCanal()), QStringList{QStringLiteral("Sensor block")});
    EXPECT_EQ(blockNames(odd.GetRealSecondCanal()), QStringList{QStringLiteral("Logic block")});
    EXPECT_TRUE(odd.GetTestCanal().GetBlockLst().empty());
}

TEST_F(SistemaLibraryReaderTest, KeyWithAQuoteReadsItsOwnRow)
{
    Subsistema quoted;
    ASSERT_EQ(reader.FillSubsystemData("ss'q", &quoted), 1);
    EXPECT_EQ(quoted.GetName(), QStringLiteral("Quoted key"));
    EXPECT_EQ(quoted.GetCategory(), Category1);
    EXPECT_EQ(blockNames(quoted.GetFirstCanal()), QStringList{QStringLiteral("Sensor block")});
    EXPECT_TRUE(host.boxes.empty());
}

TEST(SistemaLibraryReaderColumns, AColumnTheLibraryLacksEndsTheReadWithItsMessage)
{
    // Made apart from the shared fixture: its library misses a column.
    struct Lacking : SistemaLibraryFixture
    {
        void TestBody() override {}
        void run()
        {
            attachFixture({"ALTER TABLE COMPONENTS DROP CATDOCUMENTATION"});
            SistemaLibraryReader::TechnologyMap none;
            const SistemaLibraryReader reader(&library, &none);
            Subsistema subsystem;
            EXPECT_EQ(reader.FillSubsystemData("ss-cat2", &subsystem), 0);
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_TRUE(host.boxes[0].prompt.contains(QStringLiteral("CATDOCUMENTATION")));
            // What was read before the failure stays.
            EXPECT_EQ(subsystem.GetName(), QStringLiteral("Two-channel valve"));
            EXPECT_TRUE(subsystem.GetFirstCanal().GetBlockLst().empty());
        }
    } lacking;
    lacking.run();
}

TEST(SistemaCodes, CategoriesPLCodesAndOldVersions)
{
    using namespace SistemaCodes;
    EXPECT_EQ(CatstrToCode("catB"), 0);
    EXPECT_EQ(CatstrToCode("cat4"), 4);
    EXPECT_EQ(CatstrToCode("CAT2"), -1);
    EXPECT_EQ(CatstrToCode("cat5"), -1);
    EXPECT_EQ(InsufficientPL("plN"), QStringLiteral("n"));
    EXPECT_EQ(DirectPL("plN"), QStringLiteral("-"));
    EXPECT_EQ(DirectPL("plE"), QStringLiteral("e"));
    EXPECT_FALSE(DirectPL("plF"));
    EXPECT_FALSE(InsufficientPL("pld"));
    for (const char* old : {"1.0.3", "1.0.0", "01.0.7"})
        EXPECT_TRUE(IsOldSubsystemVersion(old)) << old;
    for (const char* current : {"11.0.2", "1.1.9", "1.10.1", "1.0", "", "2.1.0.5", "x.0.1"})
        EXPECT_FALSE(IsOldSubsystemVersion(current)) << current;
}

TEST(PathIsNetworkPath, SharesAndNetworkFileSystemsAreNetworkPaths)
{
    const auto typed = [](const char* type) { return [type](const QString&) { return QByteArray(type); }; };
    EXPECT_TRUE(PathIsNetworkPath(QStringLiteral("\\\\server\\share\\lib.SLB"), typed("ext4")));
    EXPECT_TRUE(PathIsNetworkPath(QStringLiteral("//server/share/lib.SLB"), typed("ext4")));
    for (const char* network : {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"})
        EXPECT_TRUE(PathIsNetworkPath(QStringLiteral("/mnt/lib.SLB"), typed(network))) << network;
    for (const char* local : {"ext4", "btrfs", "tmpfs", "fuse.other", ""})
        EXPECT_FALSE(PathIsNetworkPath(QStringLiteral("/home/lib.SLB"), typed(local))) << local;
}

} // namespace

// A library is not trusted to keep within SISTEMA's lengths: a block's description of a hundred
// thousand characters comes in cut to the longest text SISTEMA keeps, ending in a mark.
TEST_F(SistemaLibraryFixture, AnOverlongTextOfAHostileLibraryIsCut)
{
    const QByteArrayList statements = statementsWithOverlongText(
        "BLOCS", "DESCRIPTION VARCHAR(1000),",
        "UPDATE BLOCS SET DESCRIPTION = LPAD(CAST('' AS BLOB SUB_TYPE TEXT), 100000, 'x') WHERE OID = 'bl-direct'");
    ASSERT_EQ(library.Open(createFile(QStringLiteral("hostile.SLB"), statements)), 1);
    const SistemaLibraryReader::TechnologyMap technologies;
    const SistemaLibraryReader reader(&library, &technologies);
    Bloque block;
    ASSERT_EQ(reader.FillBlockData("bl-direct", &block), 1);
    EXPECT_EQ(block.GetDocumentation(), QString(3996, u'x') + QStringLiteral(" [\u2026]"));
    EXPECT_EQ(block.GetDCDocumentation(), QStringLiteral("DC of the maker"));
    EXPECT_EQ(elementNames(block).size(), 2);
}
