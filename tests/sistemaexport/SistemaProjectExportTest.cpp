#include "GoldenFile.h"
#include "ScopedUserLocale.h"
#include "SistemaExportFixture.h"

#include "plcalc/diagram/CPLDiagramData.h"

#include <QXmlStreamReader>

using namespace SistemaExportProject;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

const QString Shared = QString::fromLatin1(SharedUuid);

QString componentOid(long subsystem, long function)
{
    return QString::asprintf("00000000-0000-0000-%04ld-%012ld", subsystem, function);
}

class SistemaProjectExport : public SistemaExportFixture
{
protected:
    void SetUp() override
    {
        file = exported();
        ASSERT_TRUE(file->parsed());
        ASSERT_EQ(file->tables.size(), 8u);
    }
    const SistemaProjectFile::Table& table(const char* name) const { return *file->table(QString::fromLatin1(name)); }

    std::unique_ptr<SistemaProjectFile> file;
};

} // namespace

TEST_F(SistemaExportFixture, SampleProjectIsWrittenAsItsGoldenFile)
{
    const QByteArray bytes = exportOnce(path());
    EXPECT_TRUE(GoldenFile::Matches(bytes, QStringLiteral("exchange/sistema-3sf.ssm")));
    // A text file of CR LF lines in UTF-8, declared first.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xmldocdata>\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(SistemaProjectExport, FrameHoldsAnEmptyTiopfBeforeTheEightTables)
{
    EXPECT_EQ(file->topLevel, (QStringList{QStringLiteral("?"), QStringLiteral("xmldocdata")}));
    EXPECT_EQ(file->rootChildren, (QStringList{QStringLiteral("tiopf"), QStringLiteral("tables")}));
    ASSERT_EQ(file->tiopfAttributes.size(), 1u);
    EXPECT_EQ(file->tiopfAttributes[0], std::make_pair(QStringLiteral("version"), QStringLiteral("2.1")));
    EXPECT_FALSE(file->tiopfChildren);
    EXPECT_EQ(file->tableNames(), (QStringList{"projectops", "sfops", "componentops", "ccfmeasureops", "channelops",
                                               "blocops", "elementops", "dcmeasureops"}));
    for (const auto& t : file->tables)
        EXPECT_EQ(t.childNames, (QStringList{QStringLiteral("fields"), QStringLiteral("rows")})) << qPrintable(t.name);
}

TEST_F(SistemaProjectExport, EveryTableDeclaresItsFieldsAndEveryRowCarriesThemInOrder)
{
    const std::vector<size_t> counts{18, 30, 75, 12, 7, 68, 68, 14};
    for (size_t i = 0; i < counts.size(); ++i) {
        const SistemaProjectFile::Table& t = file->tables[i];
        EXPECT_EQ(t.fields.size(), counts[i]) << qPrintable(t.name);
        EXPECT_EQ(t.fieldNames().mid(0, 4), (QStringList{"oid", "ssmversion", "normversion", "isprotected"}));
        for (const SistemaProjectFile::FieldDecl& field : t.fields)
            EXPECT_TRUE((field.kind == QLatin1String("string") && field.size.toInt() > 0)
                        || ((field.kind == QLatin1String("integer") || field.kind == QLatin1String("float"))
                            && field.size == QLatin1String("0")))
                << qPrintable(t.name + QLatin1Char(' ') + field.name);
        for (size_t row = 0; row < t.rows.size(); ++row) {
            QStringList names;
            for (const auto& attribute : t.rows[row])
                names << attribute.first;
            EXPECT_EQ(names, t.fieldNames()) << qPrintable(t.name) << " row " << row;
            EXPECT_EQ(t.value(row, "ssmversion"), QStringLiteral("2.0.8"));
            EXPECT_EQ(t.value(row, "normversion"), QStringLiteral("ISO 13849-1:2015, ISO 13849-2:2012"));
            EXPECT_EQ(t.value(row, "isprotected"), QStringLiteral("0"));
        }
    }
    EXPECT_EQ(table("blocops").fieldNames(), table("elementops").fieldNames());
    EXPECT_EQ(table("componentops").fieldNames().mid(31, 38), table("blocops").fieldNames().mid(30, 38));
    EXPECT_EQ(table("projectops").fields[14].name, QStringLiteral("createdate"));
    EXPECT_EQ(table("projectops").fields[14].kind, QStringLiteral("float"));
}

TEST_F(SistemaProjectExport, ProjectRowTakesTheProjectDataAndTheExportTime)
{
    const auto& p = table("projectops");
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.value(0, "oid"), guid(1)) << "a new identifier for a project without one";
    EXPECT_EQ(p.value(0, "name"), QStringLiteral("Press line 4"));
    EXPECT_EQ(p.value(0, "author"), QStringLiteral("A. Engineer"));
    EXPECT_EQ(p.value(0, "documentation"), QStringLiteral("Hydraulic press with a guard door"));
    EXPECT_EQ(p.value(0, "machinename"), QStringLiteral("HP-400"));
    EXPECT_EQ(p.value(0, "createdate"), QStringLiteral("04/07/2024 09:05:03:000"));
    EXPECT_EQ(p.value(0, "standardsfolder"), QStringLiteral("Standards"));
    EXPECT_EQ(p.value(0, "documentsfolder"), QStringLiteral("Documents"));
    EXPECT_EQ(p.value(0, "tester"), QString(""));
}

TEST_F(SistemaProjectExport, SafetyFunctionRowsInIdOrderWithUniqueIdentifiers)
{
    const auto& sf = table("sfops");
    ASSERT_EQ(sf.rows.size(), 3u);
    EXPECT_EQ(sf.column("name"),
              (QStringList{"1 - Emergency \"stop\"", "2 - Software", "3 - Guard & <door>"}));
    EXPECT_EQ(sf.value(0, "oid"), Shared) << "the lower id keeps the shared identifier";
    EXPECT_EQ(sf.value(1, "oid"), guid(2));
    EXPECT_EQ(sf.value(2, "oid"), guid(3));
    EXPECT_EQ(sf.column("projectopoid"), QStringList(3, guid(1)));
    EXPECT_EQ(sf.column("plr"), (QStringList{"plD", "plC", "plN"}));
    EXPECT_EQ(sf.column("plcal"), sf.column("plr")) << "the required level, as SISTEMA is given it";
    EXPECT_EQ(sf.column("plrdet"), (QStringList{"detMeasures", "detDirect", "detDirect"}));
    EXPECT_EQ(sf.column("requestfrequency"), (QStringList{"8760", "100", "1.5e+06"}));
    // S2 F1 P2, then S1 F2 P1, then no choice.
    EXPECT_EQ(sf.column("riskparamf"), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(sf.column("riskparamp"), (QStringList{"0", "1", "0"}));
    EXPECT_EQ(sf.column("riskparams"), (QStringList{"0", "1", "0"}));
    EXPECT_EQ(sf.value(1, "pfhcal"), QStringLiteral("2.500000E-07"));
    EXPECT_EQ(sf.column("wparameter"), QStringList(3, QStringLiteral("wParUnknown")));
}

TEST_F(SistemaProjectExport, ComponentRowsPerFunctionInputsLogicOutputsThenNone)
{
    const auto& c = table("componentops");
    EXPECT_EQ(c.column("oid"), (QStringList{componentOid(StopSB, 1), componentOid(PlcSB, 1), componentOid(ValveSB, 1),
                                            componentOid(SoftwareSB, 2), componentOid(DoorSwitchesSB, 3),
                                            componentOid(PlcSB, 3), componentOid(ContactorsSB, 3)}));
    EXPECT_EQ(c.value(4, "oid"), QStringLiteral("00000000-0000-0000-12345-000000000003")) << "the group widens";
    EXPECT_EQ(c.column("sfopoid"), (QStringList{Shared, Shared, Shared, guid(2), guid(3), guid(3), guid(3)}));
    EXPECT_EQ(c.value(4, "name"), QStringLiteral("12345 - Door switches"));
    EXPECT_EQ(c.column("functiontypes"),
              (QStringList{"fncInput", "fncLogic", "fncOutput", "", "fncInput", "fncLogic", "fncOutput"}));
    EXPECT_EQ(c.value(4, "catconditions"), QStringLiteral("CATReq10,CATReq01,CATReq03,CATReq04"));
    EXPECT_EQ(c.value(2, "catconditions"), QStringLiteral("CATReq10"));
    EXPECT_EQ(c.value(0, "plconditions"), QStringLiteral("PLReq01, PLReq02, PLReq03, PLReq04, PLReq05, PLReq06, PLReq07"));
    EXPECT_EQ(c.column("cat"), (QStringList{"cat1", "cat4", "catB", "cat4", "cat3", "cat4", "cat2"}));
    // A PL given directly.
    EXPECT_EQ(c.value(1, "mttfd"), QStringLiteral("10"));
    EXPECT_EQ(c.value(1, "pldet"), QStringLiteral("detDirect"));
    EXPECT_EQ(c.value(1, "catconditionsrelevant"), QStringLiteral("0"));
    EXPECT_EQ(c.value(1, "pldirectnobind"), QStringLiteral("plE"));
    EXPECT_EQ(c.value(3, "pfh"), QStringLiteral("2.500000E-07"));
    EXPECT_EQ(c.value(4, "pldet"), QStringLiteral("detSubItems"));
    EXPECT_EQ(c.value(4, "catconditionsrelevant"), QStringLiteral("1"));
    EXPECT_EQ(c.value(4, "ccfscoredet"), QStringLiteral("detMeasures"));
    EXPECT_EQ(c.value(4, "ccfscore"), QStringLiteral("35"));
    EXPECT_EQ(c.value(6, "ccfscoredet"), QStringLiteral("detDirect"));
    EXPECT_EQ(c.value(6, "ccfscore"), QStringLiteral("80"));
    EXPECT_EQ(c.value(0, "missiontime"), QStringLiteral("20"));
    EXPECT_EQ(c.value(4, "partno"), QStringLiteral("REF-Doo"));
    EXPECT_EQ(c.value(4, "manufacturer"), QStringLiteral("Maker of Door switches"));
    // The computed MTTFd, never below 3 years.
    const double switches = document.GetPLGfxData().GetSBById(DoorSwitchesSB)->GetChannelsMTTFd();
    ASSERT_GE(switches, 3);
    EXPECT_EQ(c.value(4, "mttfd"), QString::number(switches, 'g', 6));
}

TEST_F(SistemaProjectExport, CcfMeasuresGetNewIdentifiersUnderTheirComponent)
{
    const auto& ccf = table("ccfmeasureops");
    ASSERT_EQ(ccf.rows.size(), 2u);
    EXPECT_EQ(ccf.column("componentopoid"), QStringList(2, componentOid(DoorSwitchesSB, 3)));
    EXPECT_EQ(ccf.column("oid"), (QStringList{guid(4), guid(5)}));
    EXPECT_EQ(ccf.column("score"), (QStringList{"15.000000", "20.000000"}));
    EXPECT_EQ(ccf.column("heading"), (QStringList{"Separation", "Diversity"}));
    EXPECT_EQ(ccf.value(0, "description"), QStringLiteral("Separation of signal paths"));
}

TEST_F(SistemaProjectExport, ThreeChannelRowsForEveryComponent)
{
    const auto& ch = table("channelops");
    ASSERT_EQ(ch.rows.size(), 21u);
    EXPECT_EQ(ch.column("channeltype").mid(0, 6), (QStringList{"ch1", "ch2", "chTest", "ch1", "ch2", "chTest"}));
    EXPECT_EQ(ch.column("oid").mid(18, 3),
              (QStringList{"00000000-0000-0001-0003-000000000003", "00000000-0000-0002-0003-000000000003",
                           "00000000-0000-0003-0003-000000000003"}));
    EXPECT_EQ(ch.column("componentopoid").mid(18, 3), QStringList(3, componentOid(ContactorsSB, 3)));
    EXPECT_EQ(ch.column("name"), QStringList(21, QStringLiteral("-")));
}

TEST_F(SistemaProjectExport, BlocksOfTheChannelsTheCategoryUses)
{
    const auto& b = table("blocops");
    const QStringList oids = b.column("oid");
    // Category 2: the first and the test channel, not the second.
    EXPECT_TRUE(oids.contains(QStringLiteral("00000000-0001-0001-0003-000000000003")));
    EXPECT_TRUE(oids.contains(QStringLiteral("00000000-0001-0003-0003-000000000003")));
    EXPECT_FALSE(oids.contains(QStringLiteral("00000000-0001-0002-0003-000000000003")));
    EXPECT_EQ(b.find("name", "Unused"), -1);
    // Category 3: both channels; category B and 1 the first only.
    EXPECT_TRUE(oids.contains(QStringLiteral("00000000-0001-0002-12345-000000000003")));
    EXPECT_EQ(b.value(size_t(b.find("oid", "00000000-0001-0001-0001-000000000001")), "name"), QStringLiteral("V"));
    EXPECT_EQ(b.rows.size(), 6u) << "S1, S2, K1 & K3, K2, Button, V";
    const int contactors = b.find("name", "K1 & K3");
    ASSERT_GE(contactors, 0);
    EXPECT_EQ(b.value(size_t(contactors), "parentopoid"), QStringLiteral("00000000-0000-0001-0003-000000000003"));
    EXPECT_EQ(b.column("dcmeasureopoid"), QStringList(6, QStringLiteral("FFFFFFFF-0000-0000-0000-000000000001")));
    EXPECT_EQ(b.column("nop"), QStringList(6, QStringLiteral("-2")));
    EXPECT_EQ(b.column("mttfddet"), QStringList(6, QStringLiteral("detSubItems")));
    EXPECT_EQ(b.column("technology"), QStringList(6, QStringLiteral("tecUnknown")));
    // A block whose element is excluded from faults keeps the lowest rate.
    const int button = b.find("name", "Button");
    ASSERT_GE(button, 0);
    const double mttfd = document.GetPLGfxData().GetSBById(StopSB)->GetFirstChannelGfx()->GetBlockLst().front().GetMTTFd();
    EXPECT_EQ(b.value(size_t(button), "lambda"), mttfd >= 3 ? QString::asprintf("%G", 114155.25 / mttfd / 1e10)
                                                            : QStringLiteral("3.80517E-06"));
}

TEST_F(SistemaProjectExport, ElementRowsCarryTheirValuesInSISTEMAsForms)
{
    const auto& e = table("elementops");
    // The PLC's PL is given directly on an element that no block holds.
    ASSERT_EQ(e.rows.size(), 7u) << "E6, E8 (SF 1), E1, E2, E3, E4, E5 (SF 3)";
    const auto row = [&](const char* name) {
        const int found = e.find("name", QString::fromLatin1(name));
        EXPECT_GE(found, 0) << name;
        return size_t(std::max(found, 0));
    };
    const size_t s1 = row("Door switch S1");
    EXPECT_EQ(e.value(s1, "oid"), QStringLiteral("00000001-0001-0001-12345-000000000003"));
    EXPECT_EQ(e.value(s1, "parentopoid"), QStringLiteral("00000000-0001-0001-12345-000000000003"));
    EXPECT_EQ(e.value(s1, "b10d"), QStringLiteral("2E+06"));
    EXPECT_EQ(e.value(s1, "nop"), QStringLiteral("1500.000000"));
    EXPECT_EQ(e.value(s1, "mttfddet"), QStringLiteral("detB10D"));
    EXPECT_EQ(e.value(s1, "dc"), QStringLiteral("0.990000"));
    EXPECT_EQ(e.value(s1, "dcdet"), QStringLiteral("detDirect"));
    EXPECT_EQ(e.value(row("Door switch S2"), "mttfd"), QStringLiteral("62.5"));
    const size_t k3 = row("Contactor K3");
    EXPECT_EQ(e.value(k3, "mttfd"), QStringLiteral("3"));
    EXPECT_EQ(e.value(k3, "lambda"), QStringLiteral("3.80517E-06"));
    EXPECT_EQ(e.value(k3, "oid"), QStringLiteral("00000001-0001-0001-0003-000000000003")) << "ascending element id";
    const size_t k1 = row("Contactor K1");
    EXPECT_EQ(e.value(k1, "oid"), QStringLiteral("00000002-0001-0001-0003-000000000003"));
    EXPECT_EQ(e.value(k1, "lambda"), QStringLiteral("1.14155E-07"));
    EXPECT_EQ(e.value(k1, "technology"), QStringLiteral("tecUnknown"));
    EXPECT_EQ(e.value(row("Contactor K2"), "mttfd"), QStringLiteral("1.23457E+06"));
    EXPECT_EQ(e.value(row("Contactor K2"), "oid"), QStringLiteral("00000001-0001-0003-0003-000000000003"));
    const size_t stop = row("Stop button");
    EXPECT_EQ(e.value(stop, "mttfd"), QStringLiteral("INF"));
    EXPECT_EQ(e.value(stop, "lambda"), QStringLiteral("0"));
    EXPECT_EQ(e.value(row("Valve"), "technology"), QStringLiteral("tecHydraulic"));
    EXPECT_EQ(e.value(s1, "technology"), QStringLiteral("tecElectronic"));
    // Direct DC names record 1; DC from a measure names its own record.
    const QString direct = QStringLiteral("FFFFFFFF-0000-0000-0000-000000000001");
    EXPECT_EQ(e.column("dcmeasureopoid"), (QStringList{direct, direct, direct, direct,
                                                       QStringLiteral("FFFFFFFF-0000-0000-0000-000000000002"), direct, direct}));
    EXPECT_EQ(e.column("dcdet").count(QStringLiteral("detMeasures")), 2);
}

TEST_F(SistemaProjectExport, DcMeasuresAreTheRecordsOfTheElementsInRowOrder)
{
    const auto& dc = table("dcmeasureops");
    ASSERT_EQ(dc.rows.size(), 2u);
    EXPECT_EQ(dc.column("oid"), (QStringList{"FFFFFFFF-0000-0000-0000-000000000001", "FFFFFFFF-0000-0000-0000-000000000002"}));
    EXPECT_EQ(dc.column("dc"), (QStringList{"0.90", "0.60"}));
    EXPECT_EQ(dc.column("dcmin"), (QStringList{"0.60", "0.60"}));
    EXPECT_EQ(dc.column("dcmax"), (QStringList{"0.90", "0.90"}));
    EXPECT_EQ(dc.column("insufficientpls"), (QStringList{"plE", "pl"}));
    EXPECT_EQ(dc.column("heading"), QStringList(2, QStringLiteral("Input device")));
    EXPECT_EQ(dc.column("description"), QStringList(2, QStringLiteral("Cross monitoring of inputs")));
    EXPECT_EQ(dc.column("dependency"), QStringList(2, QStringLiteral("Test rate")));
    EXPECT_EQ(dc.column("dcmid"), QStringList(2, QString("")));
}

TEST_F(SistemaExportFixture, TextsAreEscapedAndAQuoteSwitchesToSingleQuotes)
{
    const QByteArray bytes = exportOnce(path());
    EXPECT_TRUE(bytes.contains("name=\"3 - Guard &amp; &lt;door&gt;\""));
    EXPECT_TRUE(bytes.contains("name='1 - Emergency \"stop\"'"));
    EXPECT_FALSE(bytes.contains("Guard & <door>"));
}

// The operations per year reach SISTEMA whole, not cut to six digits.
TEST_F(SistemaExportFixture, RequestFrequencyKeepsEveryDigitOfTheOperationsPerYear)
{
    document.GetPLGfxData().GetSafetyFunctionById(SoftwareSF)->SetNop(1234567.5);
    const SistemaProjectFile file(exportOnce(path()));
    ASSERT_TRUE(file.parsed());
    EXPECT_EQ(file.table(QStringLiteral("sfops"))->column("requestfrequency"),
              (QStringList{"8760", "1234567.5", "1.5e+06"}));
}

// An element's B10d reaches SISTEMA with every digit; one that six give whole keeps their form.
TEST_F(SistemaExportFixture, ElementB10dKeepsEveryDigit)
{
    const struct
    {
        double b10d;
        const char* written;
    } cases[] = {{1234567, "1234567"}, {2000000, "2E+06"}, {1234567.5, "1234567.5"}, {20000, "20000"}};
    for (const auto& c : cases) {
        document.GetPLGfxData().GetElById(1)->SetB10d(c.b10d);
        const SistemaProjectFile file(exportOnce(path()));
        ASSERT_TRUE(file.parsed());
        const SistemaProjectFile::Table& elements = *file.table(QStringLiteral("elementops"));
        const int s1 = elements.find("name", QStringLiteral("Door switch S1"));
        ASSERT_GE(s1, 0);
        EXPECT_EQ(elements.value(size_t(s1), "b10d"), QLatin1String(c.written)) << c.b10d;
    }
}

namespace {

// The documentation of each row as a conforming reader gives it; the reader must read the whole
// file.
QStringList documentationsOf(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    QStringList read;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("row")
            && reader.attributes().hasAttribute(QLatin1String("documentation")))
            read << reader.attributes().value(QLatin1String("documentation")).toString();
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return read;
}

} // namespace

// A conforming reader blanks line breaks and tabs written as they stand in an attribute.
TEST_F(SistemaExportFixture, LineBreaksAndTabsOfTextsReachAReaderOfTheFile)
{
    const QString text = QStringLiteral("Line one\r\nLine two\n\tindented");
    document.GetMachineData().SetDescription(text);
    document.GetPLGfxData().GetSafetyFunctionById(SoftwareSF)->SetDocumentation(QStringLiteral("a\nb"));
    const QStringList read = documentationsOf(exportOnce(path()));
    EXPECT_TRUE(read.contains(text));
    EXPECT_TRUE(read.contains(QStringLiteral("a\nb")));
}

// A pasted text may hold characters XML cannot hold at all; each becomes a blank, so that the
// file stays one SISTEMA can open.
TEST_F(SistemaExportFixture, ACharacterXMLCannotHoldReachesSISTEMAAsABlank)
{
    document.GetMachineData().SetDescription(QStringLiteral("Presse\vLinie") + QChar(0) + QStringLiteral("\x01\x02€")
                                             + QChar(char16_t(0xFFFF)));
    const QStringList read = documentationsOf(exportOnce(path()));
    EXPECT_TRUE(read.contains(QStringLiteral("Presse Linie   € "))) << qPrintable(read.join(QLatin1Char('|')));
}

TEST_F(SistemaExportFixture, IdentifiersMadeAreStoredSoASecondExportRepeatsThem)
{
    const auto first = std::make_unique<SistemaProjectFile>(exportOnce(path(QStringLiteral("first.ssm"))));
    EXPECT_EQ(document.GetProjectUUID(), guid(1));
    EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(EmergencyStopSF)->GetUUID(), QString::fromLatin1(SharedUuid));
    EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(SoftwareSF)->GetUUID(), guid(2));
    EXPECT_EQ(*document.GetPLGfxData().GetSafetyFunctionById(GuardSF)->GetUUID(), guid(3));
    EXPECT_TRUE(document.IsModified()) << "the new identifiers are saved with the project";

    const auto second = std::make_unique<SistemaProjectFile>(exportOnce(path(QStringLiteral("second.ssm"))));
    ASSERT_EQ(first->tables.size(), 8u);
    ASSERT_EQ(second->tables.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const auto& a = first->tables[i];
        const auto& b = second->tables[i];
        if (a.name == QLatin1String("ccfmeasureops")) {
            EXPECT_EQ(b.column("oid"), (QStringList{guid(6), guid(7)})) << "new on every export";
            EXPECT_EQ(a.column("componentopoid"), b.column("componentopoid"));
        } else {
            EXPECT_EQ(a.column("oid"), b.column("oid")) << qPrintable(a.name);
        }
    }
}

TEST(SistemaExportOids, GroupsFollowIdsAndPositions)
{
    using namespace PerformanceLevelCalculation;
    const ScopedClockAndGuids stamps;
    SistemaExportApp app;
    CMovrekDoc document;
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    CPLDiagramData& model = document.GetPLGfxData();
    for (long id : {1, 2, 3})
        model.GetMapOfElements()[id].SetName(QStringLiteral("E%1").arg(id));
    SubsistemaPLGfx subsystem;
    subsystem.SetCategory(Category3);
    for (std::initializer_list<long> elements : {std::initializer_list<long>{1}, {2}, {2, 3}}) {
        BloquePLGfx block;
        for (long id : elements)
            block.AddElementRefToBl(id);
        subsystem.GetRealSecondChannel()->AddBlock(block);
    }
    model.InsertSBPair(12, subsystem);
    model.InsertSBPair(7, SubsistemaPLGfx());
    for (const auto& [function, sb] : {std::pair<long, long>{7, 12}, {12, 7}}) {
        FuncDataPLGfx f;
        f.GetPLGfxSubsystems()->IdRefAdd(sb);
        model.InsertSFPair(function, f);
    }
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("oids.ssm"));
    CSistemaProjectExporter exporter(document, model, IClock::Current(), IGuidSource::Current());
    ASSERT_EQ(exporter.WriteProjectFile(file), 1);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto read = std::make_unique<SistemaProjectFile>(written.readAll());
    EXPECT_EQ(read->table("elementops")->column("oid"),
              (QStringList{"00000001-0001-0002-0012-000000000007", "00000001-0002-0002-0012-000000000007",
                           "00000001-0003-0002-0012-000000000007", "00000002-0003-0002-0012-000000000007"}));
    EXPECT_EQ(read->table("componentops")->column("oid"),
              (QStringList{"00000000-0000-0000-0012-000000000007", "00000000-0000-0000-0007-000000000012"}));
    EXPECT_EQ(exporter.WriteProjectFile(file), 0) << "one run per exporter";
}

TEST_F(SistemaExportFixture, NumbersIgnoreTheUsersLocale)
{
    const QByteArray plain = exportOnce(path(QStringLiteral("c.ssm")));
    QByteArray localised;
    {
        const ScopedUserLocale german("de_DE.UTF-8");
        if (!german.IsActive())
            GTEST_SKIP() << "the machine has no German locale";
        document.SetProjectUUID(QString());
        localised = exportOnce(path(QStringLiteral("de.ssm")));
    }
    // Only the identifiers made anew differ.
    EXPECT_EQ(QString::fromUtf8(localised).replace(guid(6), guid(1)).replace(guid(7), guid(4)).replace(guid(8), guid(5)),
              QString::fromUtf8(plain));
}
