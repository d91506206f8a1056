// PL subsystems, channels, blocks and elements built from a device's SISTEMA data.
#include "QtPrinters.h"
#include "RecordingApp.h"

#include "exchange/corvane/CorvaneImportParser.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/CCFMeasure.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <utility>

using namespace PerformanceLevelCalculation;

namespace {

using BuildRowEntries = std::initializer_list<std::pair<const char*, const char*>>;

CorvanePropertyTable buildRow(BuildRowEntries entries)
{
    CorvanePropertyTable table;
    for (const auto& [name, value] : entries)
        table.SistemaProperties.emplace(QString::fromUtf8(name), QString::fromUtf8(value));
    return table;
}

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// The lines of the log that count as warnings or errors.
QStringList markedLines(const QStringList& log)
{
    QStringList marked;
    for (const QString& line : log)
        if (CorvaneImportParser::KindOfLogLine(line) != CorvaneImportParser::LogLineKind::Plain)
            marked << line;
    return marked;
}

const Bloque& onlyBlock(const SCanal& channel)
{
    EXPECT_EQ(channel.GetBlockCount(), 1);
    return channel.GetBlockLst().front();
}

const BElement& onlyElement(const Bloque& block)
{
    EXPECT_EQ(block.GetElementCount(), 1);
    return block.GetElementList().front();
}

// One channel with one block that takes its DC from its elements and one element whose DC
// comes from a measure, both naming the measure operator m1 (dc 0.9, dcmin 0.6, dcmax 0.99).
CorvaneSistemaData measuredChannel(const char* testFlag)
{
    CorvaneSistemaData data;
    data.Version = 1;
    data.Channels = {buildRow({{"oid", "ch"}, {"istestchannel", testFlag}})};
    data.Blocs = {buildRow({{"oid", "b1"}, {"parentoid", "ch"}, {"name", "Valve"}, {"dcdet", "detSubItems"},
                            {"dcmeasureop", "m1"}, {"mttfddet", "detSubItems"}})};
    data.Elements = {buildRow({{"oid", "e1"}, {"parentoid", "b1"}, {"name", "Coil"}, {"dcdet", "detMeasures"},
                               {"dcmeasureop", "m1"}, {"useb10d", "0"}, {"mttfd", "150"}})};
    data.DCMeasures = {buildRow({{"dcmeasureopoid", "m1"}, {"dc", "0.9"}, {"dcmin", "0.6"}, {"dcmax", "0.99"},
                                 {"dependency", "Plausibility"}, {"description", "Cross monitoring"}})};
    return data;
}

// Shrinks every picture to the sampling size it is given and remembers that size.
class ShrinkingApp : public RecordingApp
{
public:
    uint32_t GetMaxSamplingXRes() const override { return 400; }
    uint32_t GetMaxSamplingYRes() const override { return 300; }
    CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask) override
    {
        asked = QSize(maxWidth, maxHeight);
        askedUser = ask;
        if (!canShrink)
            return nullptr;
        picture->CreateFromTrueColorBitmap(picture->GetBitmap().scaled(maxWidth, maxHeight));
        return picture;
    }

    QSize asked;
    bool askedUser = true;
    bool canShrink = true;
};

CorvaneDeviceData configuredDevice(CorvaneSistemaData data)
{
    CorvaneDeviceData device;
    device.IsConfigured = true;
    device.HasSistemaData = true;
    device.SistemaData = std::move(data);
    return device;
}

std::unique_ptr<Subsistema> buildDevice(const CorvaneDeviceData& device, QStringList& log)
{
    return CorvaneImportParser::BuildSubsystem(device, device.SistemaData, q("dev-1"), log);
}

} // namespace

TEST(CorvaneBuildChannel, MeasuresReachBlocksAndElementsOnlyOutsideTheTestChannel)
{
    {
        QStringList log;
        const CorvaneSistemaData data = measuredChannel("0");
        const std::unique_ptr<SCanal> channel = CorvaneImportParser::BuildChannel(data, q("ch"), log);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->IsTestCh(), 0);
        const Bloque& block = onlyBlock(*channel);
        EXPECT_EQ(block.GetName(), q("Valve"));
        EXPECT_EQ(block.GetDCFrom(), BlockDCFromElements);
        EXPECT_DOUBLE_EQ(block.GetMeasurestDC(), 90.0);
        EXPECT_DOUBLE_EQ(block.GetDCMin(), 60.0);
        EXPECT_DOUBLE_EQ(block.GetDCMax(), 99.0);
        EXPECT_EQ(block.GetMeasureDependsOn(), q("Plausibility"));
        EXPECT_EQ(block.GetMeasureDesc(), q("Cross monitoring"));
        const BElement& element = onlyElement(block);
        EXPECT_EQ(element.GetName(), q("Coil"));
        EXPECT_EQ(element.GetDCFrom(), ElementDCFromMeasure);
        EXPECT_DOUBLE_EQ(element.GetMeasurestDC(), 90.0);
        EXPECT_DOUBLE_EQ(element.GetDCMin(), 60.0);
        EXPECT_DOUBLE_EQ(element.GetDCMax(), 99.0);
        EXPECT_DOUBLE_EQ(element.GetdDC(), 90.0);
        EXPECT_EQ(element.GetMeasureDesc(), q("Cross monitoring"));
        EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    }
    {
        // The first row of the channel that has a readable flag decides.
        QStringList log;
        CorvaneSistemaData data = measuredChannel("yes");
        data.Channels.push_back(buildRow({{"oid", "ch"}, {"istestchannel", "1"}}));
        data.DCMeasures.clear();
        const std::unique_ptr<SCanal> channel = CorvaneImportParser::BuildChannel(data, q("ch"), log);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->IsTestCh(), 1);
        const Bloque& block = onlyBlock(*channel);
        EXPECT_DOUBLE_EQ(block.GetMeasurestDC(), 0.0);
        EXPECT_TRUE(block.GetMeasureDesc().isEmpty());
        const BElement& element = onlyElement(block);
        EXPECT_EQ(element.GetDCFrom(), ElementDCFromMeasure);
        EXPECT_DOUBLE_EQ(element.GetMeasurestDC(), 0.0);
        // No measure is looked for, so its absence is not reported.
        EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(CorvaneBuildChannel, MissingRowsGiveNothingAndTheirErrors)
{
    const CorvaneSistemaData data = measuredChannel("0");
    QStringList log;
    EXPECT_EQ(CorvaneImportParser::BuildChannel(data, q("nope"), log), nullptr);
    EXPECT_EQ(CorvaneImportParser::BuildBlock(data, q("nope"), true, log), nullptr);
    EXPECT_EQ(CorvaneImportParser::BuildElement(data, q("nope"), true, log), nullptr);
    EXPECT_EQ(log, (QStringList{q("ERROR: Could not find channel 'nope'"), q("ERROR: Could not find bloc 'nope'"),
                                q("ERROR: Could not find element 'nope'")}));

    // A channel without blocks is still a channel.
    CorvaneSistemaData empty;
    empty.Channels = {buildRow({{"oid", "lonely"}})};
    log.clear();
    const std::unique_ptr<SCanal> channel = CorvaneImportParser::BuildChannel(empty, q("lonely"), log);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetBlockCount(), 0);
    EXPECT_EQ(channel->IsTestCh(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST(CorvaneBuildBlock, MeasureLookupsWithoutAnOperator)
{
    CorvaneSistemaData data = measuredChannel("0");
    data.Blocs[0].SistemaProperties.erase(q("dcmeasureop"));
    data.Elements[0].SistemaProperties.erase(q("dcmeasureop"));
    QStringList log;
    const std::unique_ptr<Bloque> block = CorvaneImportParser::BuildBlock(data, q("b1"), true, log);
    ASSERT_NE(block, nullptr);
    // The block looks for an empty operator, the element does not look at all.
    EXPECT_EQ(log, (QStringList{q("ERROR: Could not find DC measure ''"),
                                q("WARNING: Could not find measure or measure operator for bloc 'b1', "
                                  "measure op oid ''"),
                                q("WARNING: Could not find measure or measure operator for element 'e1'")}));
    EXPECT_DOUBLE_EQ(block->GetMeasurestDC(), 0.0);

    // A measure row with an empty operator is found by the block only.
    data.DCMeasures.push_back(buildRow({{"dcmeasureopoid", ""}, {"dc", "0.6"}}));
    log.clear();
    const std::unique_ptr<Bloque> found = CorvaneImportParser::BuildBlock(data, q("b1"), true, log);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->GetMeasurestDC(), 60.0);
    EXPECT_DOUBLE_EQ(onlyElement(*found).GetMeasurestDC(), 0.0);
    EXPECT_EQ(log, QStringList{q("WARNING: Could not find measure or measure operator for element 'e1'")});

    // An operator that names no measure row: the lookup's error, then the element's warning.
    data.Elements[0].SistemaProperties.emplace(q("dcmeasureop"), q("m9"));
    log.clear();
    const std::unique_ptr<BElement> element = CorvaneImportParser::BuildElement(data, q("e1"), true, log);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(log, (QStringList{q("ERROR: Could not find DC measure 'm9'"),
                                q("WARNING: Could not find measure or measure operator for element 'e1'")}));
}

TEST(CorvaneBuildBlock, DirectValuesTextsAndElementsFromTheirRows)
{
    CorvaneSistemaData data;
    data.Blocs = {
        buildRow({{"oid", "direct"}, {"name", "Contactor"}, {"description", "Described"}, {"document", "Doc 7"},
                  {"dcdocumentation", "DC note"}, {"manufacturer", "Tessmark"}, {"partno", "K-1"},
                  {"missiontime", "12.5"}, {"dcdet", "detDirect"}, {"dc", "0.6"}, {"mttfddet", "detDirect"},
                  {"mttfd", "75"}}),
        buildRow({{"oid", "described"}, {"description", "Only described"}, {"mttfddet", "detSubItems"}}),
    };
    // Rows of the first block that are not read because its MTTFd is given directly.
    data.Elements = {
        buildRow({{"oid", "x1"}, {"parentoid", "direct"}, {"name", "Ignored"}}),
        buildRow({{"oid", "s1"}, {"parentoid", "described"}, {"name", "Switch"}, {"useb10d", "1"},
                  {"b10d", "1000000"}, {"nop", "10000"}, {"dc", "0.99"}}),
        buildRow({{"oid", "s2"}, {"parentoid", "described"}, {"name", "Relay"}, {"mttfd", "120"}, {"nop", "bad"}}),
        buildRow({{"oid", "s3"}, {"parentoid", "other"}, {"name", "Elsewhere"}}),
    };
    QStringList log;
    const std::unique_ptr<Bloque> direct = CorvaneImportParser::BuildBlock(data, q("direct"), true, log);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->GetName(), q("Contactor"));
    EXPECT_EQ(direct->GetDocumentation(), q("Doc 7"));
    EXPECT_EQ(direct->GetDCDocumentation(), q("DC note"));
    EXPECT_EQ(direct->GetManufacturer(), q("Tessmark"));
    EXPECT_EQ(direct->GetReference(), q("K-1"));
    EXPECT_DOUBLE_EQ(direct->GetMT(), 12.5);
    EXPECT_EQ(direct->GetDCFrom(), BlockDCDirect);
    EXPECT_DOUBLE_EQ(direct->GetDirectDC(), 60.0);
    EXPECT_EQ(direct->GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_DOUBLE_EQ(direct->GetMTTFdDirect(), 75.0);
    EXPECT_EQ(direct->GetElementCount(), 0);

    const std::unique_ptr<Bloque> described = CorvaneImportParser::BuildBlock(data, q("described"), true, log);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->GetDocumentation(), q("Only described"));
    EXPECT_EQ(described->GetMTTFdFrom(), BlockMTTFdFromElements);
    ASSERT_EQ(described->GetElementCount(), 2);
    const BElement& fromB10d = described->GetElementList().front();
    const BElement& entered = described->GetElementList().back();
    EXPECT_EQ(fromB10d.GetName(), q("Switch"));
    EXPECT_EQ(fromB10d.GetMTTFdFrom(), ElementMTTFdFromB10d);
    EXPECT_DOUBLE_EQ(fromB10d.GetSFNop(), 10000.0);
    // MTTFd = B10d / (0.1 nop).
    EXPECT_DOUBLE_EQ(fromB10d.GetMTTFd(), 1000.0);
    EXPECT_EQ(fromB10d.GetDCFrom(), ElementDCDirect);
    EXPECT_DOUBLE_EQ(fromB10d.GetDirectDC(), 99.0);
    EXPECT_EQ(entered.GetName(), q("Relay"));
    EXPECT_DOUBLE_EQ(entered.GetSFNop(), 0.0);
    EXPECT_EQ(entered.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_DOUBLE_EQ(entered.GetMTTFd(), 120.0);
    EXPECT_EQ(log, QStringList{q("ERROR: The property 'nop' holds no number it can take: 'bad', it is left out.")});
}

TEST(CorvaneBuildElement, MissionTimeMTTFdSourceAndTechnology)
{
    const BElement fresh;
    struct TechnologyCase
    {
        const char* text;
        elTechnology technology;
    };
    const TechnologyCase technologies[] = {
        {"tecElectromechanic", 1}, {"tecElectronic", 2}, {"tecHydraulic", 3}, {"tecMechanic", 4},
        {"tecPneumatic", 5},       {"tecOther", 6},      {"tecpneumatic", 6}, {"", 6},
    };
    for (const TechnologyCase& technology : technologies) {
        CorvaneSistemaData data;
        data.Elements = {buildRow({{"oid", "e"}, {"technology", technology.text}})};
        QStringList log;
        const std::unique_ptr<BElement> element = CorvaneImportParser::BuildElement(data, q("e"), true, log);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetTechnology(), technology.technology) << technology.text;
    }

    CorvaneSistemaData data;
    data.Elements = {
        buildRow({{"oid", "fraction"}, {"missiontime", "20.5"}, {"mttfd", "42"}}),
        buildRow({{"oid", "whole"}, {"missiontime", "25"}, {"useb10d", "1"}, {"mttfd", "42"}, {"b10d", "5e5"},
                  {"name", "Limit switch"}, {"partno", "LS-2"}, {"manufacturer", "Tessmark"},
                  {"description", "Roller"}, {"dcdocumentation", "Checked"}}),
    };
    QStringList log;
    const std::unique_ptr<BElement> fraction = CorvaneImportParser::BuildElement(data, q("fraction"), true, log);
    ASSERT_NE(fraction, nullptr);
    EXPECT_DOUBLE_EQ(fraction->GetMT(), fresh.GetMT());
    EXPECT_EQ(fraction->GetMTTFdFrom(), fresh.GetMTTFdFrom());
    EXPECT_DOUBLE_EQ(fraction->GetMTTFdDirect(), 42.0);
    EXPECT_EQ(fraction->GetTechnology(), DefaultTechnology);

    const std::unique_ptr<BElement> whole = CorvaneImportParser::BuildElement(data, q("whole"), true, log);
    ASSERT_NE(whole, nullptr);
    EXPECT_DOUBLE_EQ(whole->GetMT(), 25.0);
    EXPECT_EQ(whole->GetMTTFdFrom(), ElementMTTFdFromB10d);
    // The direct MTTFd is read only for an element that uses it.
    EXPECT_DOUBLE_EQ(whole->GetMTTFdDirect(), fresh.GetMTTFdDirect());
    EXPECT_DOUBLE_EQ(whole->GetB10d(), 5e5);
    EXPECT_EQ(whole->GetName(), q("Limit switch"));
    EXPECT_EQ(whole->GetReference(), q("LS-2"));
    EXPECT_EQ(whole->GetManufacturer(), q("Tessmark"));
    EXPECT_EQ(whole->GetDocumentation(), q("Roller"));
    EXPECT_EQ(whole->GetDCDocumentation(), q("Checked"));
    // An element's mission time is whole years.
    EXPECT_EQ(log,
              QStringList{q("ERROR: The property 'missiontime' holds no number it can take: '20.5', it is left out.")});
}

TEST(CorvaneBuildSubsystem, NothingWithoutSistemaData)
{
    CorvaneDeviceData device = configuredDevice(measuredChannel("0"));
    device.HasSistemaData = false;
    QStringList log;
    EXPECT_EQ(buildDevice(device, log), nullptr);
    EXPECT_TRUE(log.isEmpty());
}

TEST(CorvaneBuildSubsystem, AnEmptyComponentRowIsNamedAfterTheDevice)
{
    struct NameCase
    {
        const char* identifier;
        const char* expected;
    };
    for (const NameCase& name : {NameCase{"Light curtain 4", "Light curtain 4"}, NameCase{"", "LC-400"}}) {
        CorvaneDeviceData device = configuredDevice({});
        device.CatalogNumber = q("LC-400");
        device.VDMA_Identifier = q(name.identifier);
        device.SistemaData.Component.VdmaProperties.emplace(q("name"), q("not a SISTEMA column"));
        QStringList log;
        const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
        ASSERT_NE(subsystem, nullptr);
        EXPECT_EQ(subsystem->GetName(), q(name.expected));
        EXPECT_EQ(subsystem->GetReference(), q("LC-400"));
        // Columns that are missing: the MTTFd is taken as given, which makes the DCavg given too.
        EXPECT_EQ(subsystem->GetMTTFdFrom(), MTTFdDirect);
        EXPECT_EQ(subsystem->GetDCFrom(), DCDirect);
        EXPECT_EQ(subsystem->GetCCFFrom(), CCFFromDirect);
        EXPECT_DOUBLE_EQ(subsystem->GetDirectCCF(), 0.0);
        EXPECT_EQ(log, (QStringList{q("WARNING: No valid PL determination specified for device 'dev-1'."),
                                    q("WARNING: No channels for CONFIGURED device 'dev-1'...")}));
    }
}

TEST(CorvaneBuildSubsystem, IdentificationCategoryAndConditions)
{
    struct ConditionCase
    {
        const char* relevant;
        bool met;
    };
    for (const ConditionCase& condition : {ConditionCase{"1", true}, ConditionCase{"0", false},
                                           ConditionCase{"x", false}}) {
        CorvaneDeviceData device = configuredDevice({});
        device.CatalogNumber = q("unused");
        device.SistemaData.Component = buildRow({{"name", "Door switch"}, {"partno", "DS-1"},
                                                 {"manufacturer", "Tessmark"}, {"catdocumentation", "Line&cr;&lf;two"},
                                                 {"missiontime", "15"}, {"pldocumentation", "Why d"},
                                                 {"catconditionsrelevant", condition.relevant},
                                                 {"catconditions", "CATReq02,CATReq03,CATReq07"},
                                                 {"cat", "cat3"}, {"pldet", "detSubItems"},
                                                 {"pfhsubitemscal", "2.5e-7"}});
        QStringList log;
        const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
        ASSERT_NE(subsystem, nullptr);
        EXPECT_EQ(subsystem->GetName(), q("Door switch"));
        EXPECT_EQ(subsystem->GetReference(), q("DS-1"));
        EXPECT_EQ(subsystem->GetManufacturer(), q("Tessmark"));
        EXPECT_EQ(subsystem->GetDocumentation(), q("Line\r\ntwo"));
        EXPECT_DOUBLE_EQ(subsystem->GetMT(), 15.0);
        EXPECT_EQ(subsystem->GetPLrReaso(), q("Why d"));
        EXPECT_EQ(subsystem->GetCategory(), Category3);
        EXPECT_EQ(subsystem->GetPLFrom(), PLFromCategory);
        EXPECT_DOUBLE_EQ(subsystem->GetChannelsPFh(), 2.5e-7);
        for (sbRequeriments index = 0; index < RequerimentCount; ++index) {
            const bool expected = condition.met && (index == WellTriedComponents || index == WellTriedPrinciples);
            EXPECT_EQ(subsystem->GetRequeriment(index), expected ? 1 : 0) << condition.relevant << " " << index;
        }
        QStringList expected{q("WARNING: No channels for CONFIGURED device 'dev-1'...")};
        if (QByteArray(condition.relevant) == "x")
            expected.prepend(
                q("ERROR: The property 'catconditionsrelevant' holds no number it can take: 'x', it is left out."));
        EXPECT_EQ(log, expected);
    }

    CorvaneDeviceData device = configuredDevice({});
    device.SistemaData.Component = buildRow({{"name", "Door switch"}, {"cat", "Cat2"}, {"pldet", "detSubItems"}});
    QStringList log;
    const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetCategory(), Subsistema().GetCategory());
    EXPECT_EQ(markedLines(log).value(0),
              q("WARNING: Invalid component category 'Cat2' for device 'dev-1' found 'Cat2'."));
}

TEST(CorvaneBuildSubsystem, MTTFdAndDCAvgSourcesStayAsTheFileGivesThem)
{
    struct SourceCase
    {
        BuildRowEntries component;
        sbMTTFdFrom mttfdFrom;
        sbDCFrom dcFrom;
        double directMTTFd;
        double directDCAvg;
    };
    const SourceCase cases[] = {
        {{{"mttfddet", "detSubItems"}, {"dcavgdet", "detDirect"}, {"dcavg", "0.62"}}, MTTFdFromChannels, DCDirect,
         Subsistema().GetDirectMTTFd(), 62.0},
        {{{"mttfddet", "detDirect"}, {"mttfd", "45"}, {"dcavgdet", "detSubItems"}}, MTTFdDirect, DCFromChannels, 45.0,
         0.0},
        {{{"mttfddet", "detSubItems"}}, MTTFdFromChannels, DCFromChannels, Subsistema().GetDirectMTTFd(), 0.0},
        {{{"dcavgdet", "detDirect"}, {"dcavg", "high"}}, MTTFdDirect, DCDirect, Subsistema().GetDirectMTTFd(), 0.0},
    };
    for (const SourceCase& source : cases) {
        CorvaneDeviceData device = configuredDevice({});
        device.SistemaData.Component = buildRow(source.component);
        device.SistemaData.Component.SistemaProperties.emplace(q("dcavgdocumentation"), q("Averaged"));
        QStringList log;
        const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
        ASSERT_NE(subsystem, nullptr);
        const QString label = device.SistemaData.Component.SistemaProperties.begin()->second;
        EXPECT_EQ(subsystem->GetMTTFdFrom(), source.mttfdFrom) << label.toStdString();
        EXPECT_EQ(subsystem->GetDCFrom(), source.dcFrom) << label.toStdString();
        EXPECT_DOUBLE_EQ(subsystem->GetDirectMTTFd(), source.directMTTFd) << label.toStdString();
        EXPECT_DOUBLE_EQ(subsystem->GetDirectDCAvg(), source.directDCAvg) << label.toStdString();
        const bool documented = device.SistemaData.Component.SistemaProperties.count(q("dcavgdet")) != 0;
        EXPECT_EQ(subsystem->GetDCAvgReason(), documented ? q("Averaged") : QString()) << label.toStdString();
    }
}

// A device's numbers that the project's own file would refuse leave its PL data out, with the
// value named in the log; the same device within its domains is built.
TEST(CorvaneBuildSubsystem, ValuesOutsideTheirDomainsLeaveThePLDataOut)
{
    struct DomainCase
    {
        const char* column;
        const char* value;
        const char* refusal;
    };
    const DomainCase cases[] = {
        {"mttfd", "5e303", "subsystem MTTFd 5e+303 outside 0 to 3.40282e+38"},
        {"mttfd", "-3", "subsystem MTTFd -3 outside"},
        {"dcavg", "2", "subsystem DCavg 200 outside 0 to 100"},
        {"missiontime", "-20", "subsystem mission time -20 outside"},
        {"ccfscore", "150", "subsystem CCF points 150 outside 0 to 100"},
    };
    for (const DomainCase& c : cases) {
        SCOPED_TRACE(c.value);
        const auto deviceWith = [&c](const char* value) {
            CorvaneDeviceData device = configuredDevice({});
            device.SistemaData.Component = buildRow(
                {{"mttfddet", "detDirect"}, {"dcavgdet", "detDirect"}, {c.column, value}});
            return device;
        };
        QStringList log;
        EXPECT_EQ(buildDevice(deviceWith(c.value), log), nullptr);
        ASSERT_FALSE(markedLines(log).isEmpty());
        EXPECT_TRUE(markedLines(log).last().startsWith(q("ERROR: The PL data of device 'dev-1' are left out: ") +
                                                       q(c.refusal)))
            << markedLines(log).last().toStdString();
        log.clear();
        EXPECT_NE(buildDevice(deviceWith("0.5"), log), nullptr);
    }
}

TEST(CorvaneBuildSubsystem, CCFScoresFromMeasuresOrGivenDirectly)
{
    CorvaneDeviceData device = configuredDevice({});
    device.SistemaData.Component = buildRow({{"oid", "comp"}, {"ccfscoredet", "detMeasures"}});
    device.SistemaData.CCFMeasures = {
        buildRow({{"oid", "c1"}, {"componentopoid", "comp"}, {"heading", "Separation"}, {"description", "Apart"},
                  {"score", "15"}}),
        buildRow({{"oid", "c2"}, {"componentopoid", "comp"}, {"description", "No heading"}, {"score", "25"}}),
        buildRow({{"oid", "c3"}, {"componentopoid", "comp"}, {"heading", "Diversity"}, {"description", "Other kinds"},
                  {"score", "20"}}),
        buildRow({{"oid", "c4"}, {"componentopoid", "other"}, {"heading", "Elsewhere"}, {"description", "Not ours"},
                  {"score", "5"}}),
    };
    QStringList log;
    std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetCCFFrom(), CCFFromMeasures);
    ASSERT_EQ(subsystem->GetMeasuresCount(), 2);
    EXPECT_EQ(subsystem->GetMeasureAt(0)->GetType(), q("Separation"));
    EXPECT_EQ(subsystem->GetMeasureAt(0)->GetDescription(), q("Apart"));
    EXPECT_DOUBLE_EQ(subsystem->GetMeasureAt(0)->GetPoints(), 15.0);
    EXPECT_EQ(subsystem->GetMeasureAt(1)->GetType(), q("Diversity"));
    EXPECT_DOUBLE_EQ(subsystem->GetMeasuresCCF(), 35.0);
    EXPECT_TRUE(markedLines(log).filter(q("CCF")).isEmpty());

    device.SistemaData.Component = buildRow({{"oid", "lonely"}, {"ccfscoredet", "detMeasures"}});
    log.clear();
    subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetCCFFrom(), CCFFromMeasures);
    EXPECT_EQ(subsystem->GetMeasuresCount(), 0);
    EXPECT_DOUBLE_EQ(subsystem->GetMeasuresCCF(), 0.0);
    EXPECT_EQ(markedLines(log).value(0), q("WARNING: No CCF measure operators for component 'lonely'."));

    // Measures without the component's oid change nothing of the CCF.
    device.SistemaData.Component = buildRow({{"ccfscoredet", "detMeasures"}, {"ccfscore", "80"}});
    subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetCCFFrom(), Subsistema().GetCCFFrom());
    EXPECT_DOUBLE_EQ(subsystem->GetDirectCCF(), Subsistema().GetDirectCCF());

    device.SistemaData.Component = buildRow({{"oid", "comp"}, {"ccfscoredet", "detDirect"}, {"ccfscore", "70"}});
    subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetCCFFrom(), CCFFromDirect);
    EXPECT_DOUBLE_EQ(subsystem->GetDirectCCF(), 70.0);
    EXPECT_EQ(subsystem->GetMeasuresCount(), 0);
}

TEST(CorvaneBuildSubsystem, DirectPerformanceLevels)
{
    struct PLCase
    {
        BuildRowEntries component;
        char pl;
        const char* noBind;
        int bound;
        double pfh;
        QStringList errors;
    };
    const Subsistema fresh;
    const PLCase cases[] = {
        {{{"pldet", "detDirect"}, {"isplpfhbind", "1"}, {"pldirectbindcal", "plD"}, {"pfh", "1e-7"}}, 'd', "d", 1,
         1e-7, {}},
        {{{"pldet", "detDirect"}, {"isplpfhbind", "0"}, {"pldirectnobind", "plN"}, {"pfh", "3E-6"}}, '-', "-", 0, 3e-6,
         {}},
        {{{"pldet", "detDirect"}, {"isplpfhbind", "2"}, {"pldirectbindcal", "pld"}}, fresh.GetPL(),
         "a", 1, 0.0, {q("ERROR: No property named 'pfh' for device 'dev-1'.")}},
        {{{"pldet", "detDirect"}, {"isplpfhbind", "0"}, {"pldirectbindcal", "plE"}, {"pfh", "1e-8"}}, fresh.GetPL(),
         "a", 0, 1e-8, {q("ERROR: No property named 'pldirectnobind' for device 'dev-1'.")}},
        {{{"pldet", "detDirect"}, {"pldirectnobind", "plE"}}, fresh.GetPL(), "a", 0, 0.0,
         {q("ERROR: No property named 'isplpfhbind' for device 'dev-1'."),
          q("ERROR: No property named 'pfh' for device 'dev-1'.")}},
    };
    for (const PLCase& expected : cases) {
        CorvaneDeviceData device = configuredDevice({});
        device.SistemaData.Component = buildRow(expected.component);
        QStringList log;
        const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
        ASSERT_NE(subsystem, nullptr);
        const std::string label = QStringList(markedLines(log)).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(subsystem->GetPLFrom(), PLDirect) << label;
        EXPECT_EQ(static_cast<const Subsistema&>(*subsystem).GetPL(), expected.pl) << label;
        EXPECT_EQ(subsystem->GetPLDirectNoBind(), q(expected.noBind)) << label;
        EXPECT_EQ(subsystem->IsPLPFhBinded(), expected.bound) << label;
        EXPECT_DOUBLE_EQ(subsystem->GetDirectPFh(), expected.pfh) << label;
        QStringList errors = expected.errors;
        errors << q("WARNING: No channels for CONFIGURED device 'dev-1'...");
        EXPECT_EQ(markedLines(log), errors);
    }
}

TEST(CorvaneBuildSubsystem, UpToThreeChannelsFillTheArchitectureAndAreComputed)
{
    CorvaneSistemaData data;
    data.Component = buildRow({{"name", "Two-hand control"}, {"cat", "cat2"}, {"mttfddet", "detSubItems"},
                               {"dcavgdet", "detSubItems"}, {"pldet", "detSubItems"}});
    const char* const channels[] = {"first", "test", "third", "fourth"};
    for (const char* channel : channels) {
        data.Channels.push_back(buildRow({{"oid", channel}, {"istestchannel", channel == channels[1] ? "1" : "0"}}));
        // The fourth channel's block names a missing measure, which is reported only if it is read.
        data.Blocs.push_back(buildRow({{"oid", channel}, {"parentoid", channel}, {"name", channel},
                                       {"dcdet", channel == channels[3] ? "detSubItems" : "detDirect"},
                                       {"dc", "0.9"}, {"dcmeasureop", "missing"}, {"mttfddet", "detDirect"},
                                       {"mttfd", channel == channels[0] ? "50" : "80"}}));
    }
    data.Channels.push_back(buildRow({{"istestchannel", "0"}}));
    CorvaneDeviceData device = configuredDevice(data);
    QStringList log;
    const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(log, (QStringList{q("Processing channels for device 'dev-1'..."),
                                q("ERROR: Invalid number of channels for device 'dev-1'..."), q("Adding channel 1..."),
                                q("Adding test channel...")}));
    EXPECT_EQ(onlyBlock(subsystem->GetFirstCanal()).GetName(), q("first"));
    EXPECT_EQ(onlyBlock(subsystem->GetTestCanal()).GetName(), q("test"));
    EXPECT_EQ(subsystem->GetTestCanal().IsTestCh(), 1);
    EXPECT_EQ(subsystem->GetRealSecondCanal().GetBlockCount(), 0);
    // The channels are computed before they are copied, then the subsystem from them.
    EXPECT_DOUBLE_EQ(subsystem->GetFirstCanal().GetMTTFd(), 50.0);
    EXPECT_DOUBLE_EQ(subsystem->GetChannelsMTTFd(), 50.0);
    EXPECT_NEAR(subsystem->GetChDCAvg(), 90.0, 1e-9);
    EXPECT_NE(subsystem->GetPL(), NoPL);

    // A channel that cannot be built is reported and leaves its place empty.
    device.SistemaData.Channels = {buildRow({{"oid", "first"}})};
    device.SistemaData.Blocs.clear();
    log.clear();
    const std::unique_ptr<Subsistema> empty = buildDevice(device, log);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(log, (QStringList{q("Processing channels for device 'dev-1'..."), q("Adding channel 1...")}));
    EXPECT_EQ(empty->GetFirstCanal().GetBlockCount(), 0);
}

TEST(CorvaneBuildSubsystem, ANonConfiguredDeviceWithoutDataLogsOnlyThat)
{
    CorvaneDeviceData device = configuredDevice({});
    device.IsConfigured = false;
    device.SistemaData.Component = buildRow({{"name", "Draft"}});
    QStringList log;
    const std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_EQ(subsystem->GetName(), q("Draft"));
    EXPECT_EQ(log, QStringList{q("Non configured device 'dev-1'.")});
}

TEST(CorvaneBuildSubsystem, OnlyALocalBitmapBecomesThePicture)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString bitmap = folder.filePath(q("device.png"));
    QImage large(800, 600, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    ASSERT_TRUE(large.save(bitmap, "PNG"));
    const QString text = folder.filePath(q("device.bmp"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    const QString unloadable =
        q("ERROR: Could not load image '%1' for device 'dev-1' invalid file type or file missing");
    ShrinkingApp app;
    CorvaneDeviceData device = configuredDevice({});
    device.SistemaData.Component = buildRow({{"pldet", "detSubItems"}});
    device.SistemaData.Channels = {buildRow({{"oid", "ch"}})};
    device.DeviceImageFile = bitmap;
    QStringList log;
    std::unique_ptr<Subsistema> subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    ASSERT_TRUE(subsystem->HasPicture());
    EXPECT_EQ(app.asked, QSize(400, 300));
    EXPECT_FALSE(app.askedUser);
    EXPECT_EQ(subsystem->GetPicture()->GetBitmap().size(), QSize(400, 300));
    EXPECT_TRUE(markedLines(log).isEmpty()) << log.join(QLatin1Char('\n')).toStdString();

    app.canShrink = false;
    log.clear();
    subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_FALSE(subsystem->HasPicture());
    EXPECT_EQ(markedLines(log), QStringList{unloadable.arg(bitmap)});

    device.DeviceImageFile = text;
    log.clear();
    subsystem = buildDevice(device, log);
    ASSERT_NE(subsystem, nullptr);
    EXPECT_FALSE(subsystem->HasPicture());
    EXPECT_EQ(markedLines(log), QStringList{unloadable.arg(text)});

    // A missing file, a link and a network share are never opened.
    for (const QString& elsewhere : {folder.filePath(q("gone.png")), q("http://127.0.0.1:9/device.png"),
                                     q("//server/share/device.png"), q("\\\\server\\share\\device.png")}) {
        device.DeviceImageFile = elsewhere;
        log.clear();
        subsystem = buildDevice(device, log);
        ASSERT_NE(subsystem, nullptr);
        EXPECT_FALSE(subsystem->HasPicture());
        EXPECT_EQ(markedLines(log),
                  QStringList{q("WARNING: Could not find device image file '%1' for device 'dev-1'").arg(elsewhere)});
    }
}
