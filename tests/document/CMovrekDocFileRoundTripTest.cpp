#include "document/CMovrekDoc.h"

#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "GraphicModelTestSupport.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "ProjectTwin.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "../riskdata/ZoneFormsTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace DocumentTestHost;
using namespace LayoutFixtureTypes;
using namespace LayoutMatrixSpace;

namespace {

using namespace PerformanceLevelCalculation;

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// Each field of a layout element or PL record gets a value of its own from the seed, so that a
// field the reader leaves out, or reads into its neighbour, shows in the bytes saved again.
QString own(const char* field, int n)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(field)).arg(n);
}

void fillElement(CLayoutElement& element, int n)
{
    element.SetDescription(own("description", n));
    element.SetManufacturerDescription(own("maker text", n));
    element.SetLocation(own("location", n));
    element.SetReference(own("reference", n));
    element.SetManufacturer(own("maker", n));
    element.SetDocumentation(own("manual", n));
    element.SetCertificate(own("certificate", n));
    element.SetAccessPointId(1 + n % 2, 0);
    element.SetExcludeFromMatrix(n % 2);
    element.SetAllowLinkage(1 - n % 2);
    element.SetAngle(n % 4 * 90.0);
    element.SetRect(QRect(100 * n, 50 * n, 80 + n, 60 + n));
    element.SetLabelBkColor(0x00010203u * quint32(n));
    element.SetLabelOpt(1 + n % 2);
    element.SetUserCode(own("code", n));
    if (CIdRefList* subsystems = element.GetSBRefs())
        subsystems->IdRefAdd(700 + n);
}

void fillAccessories(CAccesoryList& accessories, int n)
{
    auto accessory = std::make_unique<CProductGenericData>();
    accessory->SetQuantity(quint32(2 + n));
    accessory->SetDescription(own("accessory", n));
    accessory->SetReference(own("accessory ref", n));
    accessory->SetManufacturer(own("accessory maker", n));
    accessory->SetDocumentationURL(QStringLiteral("https://example.org/%1").arg(n));
    accessory->SetImageURLorPath(QStringLiteral("https://example.org/%1.png").arg(n));
    accessories.Add(std::move(accessory));
}

ValidationParamList ownTests(int n)
{
    ValidationParamList tests;
    for (int t = 0; t < 2; ++t) {
        auto test = std::make_unique<ValidationParam>();
        test->SetTestNum(n * 10 + t);
        test->SetType(ValidationParam::testType((n + t) % 3));
        test->SetPassed((n + t) % 2);
        test->SetDescription(own("test", n * 10 + t));
        test->SetMethod(own("method", n * 10 + t));
        test->SetNote(own("note", n * 10 + t));
        tests.push_back(std::move(test));
    }
    return tests;
}

// The tests first: replacing them resets the flags and comments.
void fillValidation(CValidableElement& element, int n)
{
    const ValidationParamList tests = ownTests(n);
    element.Replace(&tests);
    element.SetFuncValidation(n % 2);
    element.SetDrawingValidation(1 - n % 2);
    element.SetSoftValidation(1);
    element.SetFuncValComment(own("function check", n));
    element.SetTestValComment(own("test check", n));
    element.SetTestOtherComment(own("other check", n));
}

void fillTyped(CLayoutTypedElement& element, int n, long plc)
{
    fillElement(element, n);
    fillValidation(element, n);
    element.SetPLCConfig(1);
    element.SetPLC(plc, 0);
    element.GetPLCParams()->Add(quint32(n), own("plc value", n));
    element.GetPLCParams()->Add(quint32(n + 100), own("plc value", n + 100));
}

elementAddInfo ownAddInfo(int n)
{
    elementAddInfo info;
    info.SetChNumber(n);
    info.SetChNumber2(n + 1);
    info.SetIOModule(own("I", n));
    info.SetIOModule2(own("I2", n));
    info.SetModule(own("M", n));
    info.SetSlot(own("S", n));
    info.SetCtrlStopTime(quint32(20 + n));
    info.SetCompRefFault(own("fault ref", n));
    info.SetElectricalPage(own("el page", n));
    info.SetAutomatismPage(own("auto page", n));
    info.SetFbckDiscRefs(own("feedback refs", n));
    info.SetFbckDiscTime(quint32(30 + n));
    return info;
}

void fillFeedback(COutputFeedbackInfo& output, int n)
{
    output.SetFeedbackVal(1 + n % 2);
    output.GetPLCFeedbackParams()->Add(quint32(n), own("feedback value", n));
    const elementAddInfo info = ownAddInfo(n);
    const elementAddInfo feedback = ownAddInfo(n + 50);
    output.SetAddInfo(&info);
    output.SetAddFbInfo(&feedback);
}

// The strings, DC and MTTFd data an element of the PL models and their blocks share.
template <class Reliability>
void fillReliability(Reliability& record, int n)
{
    record.SetName(own("name", n));
    record.SetReference(own("pl reference", n));
    record.SetManufacturer(own("pl maker", n));
    record.SetDocumentation(own("pl manual", n));
    record.SetDCOption(n % 2);
    record.SetDirectDC(0.60 + n * 0.001);
    record.SetDCFromMeasures(0.90 + n * 0.001);
    record.SetElementsDC(0.95 + n * 0.001);
    record.SetMinDC(0.61 + n * 0.001);
    record.SetMaxDC(0.98 + n * 0.001);
    record.SetDCDocumentation(own("dc manual", n));
    record.SetMeasureType(own("dc type", n));
    record.SetMeasureDesc(own("dc measure", n));
    record.SetMeasureDependsOn(own("dc depends", n));
    record.SetMTTFdOpt(n % 2);
    record.SetFaultExclusion(n % 2);
    record.SetMT(15.0 + n);
    record.SetDFT(0.25 + n);
    record.SetMTTFdDirect(30.0 + n + 0.125);
    record.SetMTTFdFromB10d(40.0 + n + 0.375);
}

BElement ownElement(int n, long layoutId)
{
    BElement element;
    fillReliability(element, n);
    // An element's DC is its own or its measure's: the DC of elements belongs to blocks.
    element.SetElementsDC(0.0);
    element.SetLayoutElementId(layoutId);
    element.SetTechnology(1 + n % 5);
    element.SetNop(3000.0 + n);
    element.SetProcCycles(8.0 + n);
    element.SetB10d(2.0e6 + n);
    element.SetNotEnoughPL(own("not enough", n));
    element.SetCorrect(n % 2);
    element.SetWarnings(1 - n % 2);
    return element;
}

// The PL subsystem data both models share: PL, category, MTTFd, PFH, DC, CCF answers, the
// confirmed category requirements and the fault exclusion.
void fillSubsystem(PLCommonSubsystemData& subsystem, int n)
{
    subsystem.SetName(own("subsystem", n));
    subsystem.SetReference(own("sb reference", n));
    subsystem.SetManufacturer(own("sb maker", n));
    subsystem.SetDocumentation(own("sb manual", n));
    subsystem.SetPL(char('a' + n % 5));
    for (int r = 0; r < RequerimentCount; ++r)
        subsystem.SetRequeriment(r, quint8((n + r) % 2));
    subsystem.SetPLFrom(n % 2);
    subsystem.SetCategory(n % 5);
    subsystem.SetMTTFdFrom(n % 2);
    subsystem.SetFaultExclusion(1);
    subsystem.SetMT(18.0 + n);
    subsystem.SetDirectMTTFd(50.0 + n + 0.5);
    subsystem.SetChannelsMTTFd(60.0 + n + 0.25);
    subsystem.SetShortestMT(19.0 + n);
    subsystem.SetChannelsPFh(1.5e-7 + n * 1e-9);
    subsystem.SetDirectPFh(2.5e-8 + n * 1e-10);
    subsystem.SetT10d(21.0 + n);
    subsystem.SetCorrect(n % 2);
    subsystem.SetWarnings(1 - n % 2);
    subsystem.SetNop(quint32(5000 + n));
    subsystem.SetPLrReaso(own("pl reason", n));
    subsystem.SetCatReasoning(own("category reason", n));
    subsystem.SetPLDirectNoBind(own("pl unbound", n));
    subsystem.SetDCFrom(n % 2);
    subsystem.SetDirectDCAvg(0.91 + n * 0.001);
    subsystem.SetChannelsDCAvg(0.92 + n * 0.001);
    subsystem.SetDCAvgReason(own("dc reason", n));
    subsystem.SetCCFFrom(n % 2);
    subsystem.SetDirectCCF(40.0 + n);
    for (int m = 0; m < 2; ++m) {
        CCFMeasure answer;
        answer.SetType(own("ccf type", n * 10 + m));
        answer.SetDescription(own("ccf answer", n * 10 + m));
        answer.SetPoints(5.0 + n + m);
        subsystem.AddMeasure(answer);
    }
    // The score of the answers, as their dialog keeps it.
    subsystem.SetMeasuresCCF(subsystem.ComputeMeasuresScore());
}

void fillSafetyFunction(CommonSFData& function, int n)
{
    function.SetName(own("function", n));
    function.SetAnalisysPLr(char('a' + n % 5));
    function.SetDirectPLr(char('a' + (n + 1) % 5));
    function.SetCategory(n % 5);
    function.SetAdditionalReco(own("advice", n));
    function.SetPLrOption(n % 2);
    function.SetFreq(n % 2);
    function.SetLesion(1 - n % 2);
    function.SetProb(n % 2);
    function.SetNop(900.0 + n);
    function.SetPFh(3.5e-8 + n * 1e-10);
    function.SetPLrReaso(own("plr reason", n));
    function.SetType(own("sf type", n));
    function.SetEvent(own("event", n));
    function.SetReaction(own("reaction", n));
    function.SetSState(own("safe state", n));
    function.SetDocumentation(own("sf manual", n));
    function.SetProcReq(own("process", n));
    function.SetRequeriments(own("requirements", n));
    function.SetConditions(own("conditions", n));
    function.SetPriority(own("priority", n));
    function.SetRunningOnTime(own("running", n));
    function.SetUUID(QStringLiteral("{0f2d3c4b-1111-4222-8333-44445555%1}").arg(n, 4, 10, QLatin1Char('0')));
    function.AddXMLInputComponentToList(n, own("input device", n));
    function.AddXMLLogicComponentToList(n + 1, own("logic device", n));
    function.AddXMLOutputComponentToList(n + 2, own("output device", n));
}

struct ProjectRoundTripTest : ::testing::Test
{
    ProjectRoundTripTest() { services.riskTypes = {{7, 2}, {3, 1}, {1, 3}}; }
    ~ProjectRoundTripTest() override
    {
        app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
        built.LayoutSetLabelDisplayOpt(0);
    }

    // Access points with tasks, modes, hazards and measures, both PL models, a layout with a
    // container and links, the logo and both backgrounds.
    void buildFullProject()
    {
        built.DeleteContents();
        built.SetPrjName(QStringLiteral("Full press"));
        built.SetPrjCompany(QStringLiteral("ACME"));
        built.SetProjectNotes(QStringLiteral("Notes"));
        built.GetDefaultRespImpl().setName(QStringLiteral("Imp"));
        built.GetDefaultRespVal().setName(QStringLiteral("Val"));
        built.GetDefaultRespVal().setSignature(testBitmap(3, 3));
        for (int id : {1, 2}) {
            auto zone = ZoneFormsTest::zoneWithEveryBlock();
            zone->SetID(id);
            // A measure with the persons who implemented and validated it.
            RisksAssessmentSpace::RiskData& hazard = *ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->GetAt(0);
            RisksAssessmentSpace::MCData& measure = *hazard.GetMCData()->front();
            measure.GetMCImplData()->getResponsible()->setName(QStringLiteral("Fitter %1").arg(id));
            measure.GetMCValData()->getResponsible()->setName(QStringLiteral("Inspector %1").arg(id));
            measure.GetMCValData()->getResponsible()->setCompany(QStringLiteral("Checks Inc"));
            built.GetAccessPointsArray().Add(std::move(zone));
        }
        auto& model = built.GetPLGfxData();
        model.AddSubsystem(1, GraphicModelTestSupport::directSubsystem(QStringLiteral("Interlock"), 'd', 1e-7));
        model.AddSafetyFunction(1, GraphicModelTestSupport::safetyFunction(QStringLiteral("Guard"), 'd', 1, {1}, 1));
        DocumentLayoutBuilder layout(built);
        auto& input = layout.place<CLayoutInputElement>(3000, InputType);
        auto& second = layout.place<CLayoutInputElement>(3001, InputType);
        auto& output = layout.place<CLayoutOutputElement>(4000, OutputType);
        layout.link(input, output);
        layout.link(second, output);
        layout.layOutWithDocumentFonts();
        const QString logo = folder.filePath(QStringLiteral("logo.png"));
        ASSERT_TRUE(testBitmap(5, 4).save(logo));
        ASSERT_EQ(built.SetLogoPicture(logo), 1);
        const CPicture background(testBitmap(7, 5));
        ASSERT_EQ(built.SetBkImage(&background), 1);
        built.SetBkgImageType(1);
        built.SetLayoutUsesExImg(1);
        built.GetLayoutBkgWMF().SetBits(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2000, 1000)));
        built.SetLayoutBkgImageType(2);
    }


    // One element of every kind with every field its own value, links with their ends, safety
    // functions and validations, and both PL models down to the element figures.
    void buildEveryLayoutKindAndBothPLModels()
    {
        buildFullProject();
        DocumentLayoutBuilder layout(built);
        auto& plc = layout.place<CLayoutPLC>(8000, PLCType);
        fillElement(plc, 1);
        fillValidation(plc, 1);
        plc.SetCallTime(17);
        plc.SetMSCT(43);
        plc.AddParam(own("plc input", 1), CParamData::InputParams);
        plc.AddParam(own("plc output", 1), CParamData::OutputParams);
        auto& module = layout.place<CLayoutIOModule>(9000, IOModuleType);
        fillElement(module, 2);
        fillAccessories(module, 2);
        module.SetPLC(8000);
        module.SetMaxInputs(12);
        module.SetMaxOutputs(6);
        module.SetModule(own("module", 2));
        module.SetSlot(own("slot", 2));
        auto& input = layout.place<CLayoutInputElement>(3100, InputType);
        fillTyped(input, 3, 8000);
        fillAccessories(input, 3);
        input.SetOutputId(4100);
        input.SetReset(1);
        const elementAddInfo inputInfo = ownAddInfo(3);
        input.SetAddInfo(&inputInfo);
        input.GetOSSDs().Add("OSSD-A3");
        input.GetOSSDs().Add("OSSD-B3");
        auto& container = layout.place<CLayoutContainer>(7000, ContainerType);
        fillElement(container, 4);
        fillAccessories(container, 4);
        container.SetBkColor(0x00445566);
        container.SetTopLabelHeight(24);
        auto& held = layout.place<CLayoutInputElement>(3101, InputType, &container);
        fillTyped(held, 5, 8000);
        const elementAddInfo heldInfo = ownAddInfo(5);
        held.SetAddInfo(&heldInfo);
        auto& output = layout.place<CLayoutOutputElement>(4100, OutputType);
        fillTyped(output, 6, 8000);
        fillFeedback(output, 6);
        output.SetInputId(3100);
        auto& logic = layout.place<CLayoutLogicBlock>(5000, LogicType);
        fillTyped(logic, 7, 8000);
        logic.SetCondition(own("condition", 7));
        logic.SetValidStatus(1);
        logic.GetLogicExp().AddParam({LogicParam::Operand, QStringLiteral("I3100")});
        logic.GetLogicExp().AddParam({LogicParam::Operator, QStringLiteral("AND")});
        logic.GetLogicExp().AddParam({LogicParam::Operand, QStringLiteral("I3101")});
        auto& resetLogic = layout.place<CLayoutResetLogicBlock>(5100, LogicType);
        fillTyped(resetLogic, 8, 8000);
        resetLogic.SetCondition(own("reset condition", 8));
        auto& relay = layout.place<CLayoutSafetyRelay>(6000, RelayType);
        fillElement(relay, 9);
        relay.GetSFTable().Add(11, 3100, 4100);
        relay.GetSFTable().Add(12, 1400, 6100);
        relay.GetRelayParamValuesInput().Add(9, own("relay in", 9));
        relay.GetRelayParamValuesOutput().Add(19, own("relay out", 9));
        auto& auxRelay = layout.place<CLayoutAuxRelay>(6100, AuxRelayType);
        fillTyped(auxRelay, 10, 8000);
        fillFeedback(auxRelay, 10);
        auto& bridge = layout.place<CLayoutBridge>(1300, BridgeType);
        fillTyped(bridge, 11, 8000);
        auto& reset = layout.place<CLayoutResetElement>(1400, ResetType);
        fillTyped(reset, 12, 8000);
        const elementAddInfo resetInfo = ownAddInfo(12);
        reset.SetAddInfo(&resetInfo);
        auto& pictogram = layout.place<CLayoutPictogram>(1600, 16);
        fillElement(pictogram, 13);
        pictogram.SetBorderColor(0x00131313);
        pictogram.SetFillColor(0x00313131);
        pictogram.SetPicture(std::make_unique<CPicture>(testBitmap(6, 4)));
        auto& solution = layout.place<CLayoutESSElement>(1100, ESSType);
        fillElement(solution, 14);
        fillValidation(solution, 14);
        solution.SetCatalogGUID(QUuid::fromString(QStringLiteral("{8a6e0c1d-2b3f-4c5d-9e7f-0a1b2c3d4e5f}")));
        solution.SetSourceCatalogName(own("catalog", 14));
        auto& machine = layout.place<CLayoutEMSElement>(1200, 17);
        fillElement(machine, 15);
        fillValidation(machine, 15);
        machine.SetSourceCatalogName(own("catalog", 15));
        layout.layOutWithDocumentFonts();

        int n = 20;
        const auto fillLink = [&n](CLayoutLink& link) {
            ++n;
            link.SetSWType(CLayoutLink::eSWType(n % 3));
            link.SetColor(0x00020202u * quint32(n));
            link.SetColorSWOff(0x00030303u * quint32(n));
            link.SetIOInConsume(quint32(n % 3));
            link.SetIOOutConsume(quint32(n % 4));
            link.SetSFRef(n);
            link.SetValidation(n % 2);
            link.SetVerified(1 - n % 2);
        };
        CLayoutLink& inputToRelay = layout.link(input, relay);
        fillLink(inputToRelay);
        inputToRelay.ConnectOSDD(3100, 1);
        inputToRelay.ReplaceStepByStepValParams(4100, ownTests(n));
        fillLink(layout.link(relay, output));
        fillLink(layout.link(reset, relay));
        fillLink(layout.link(relay, auxRelay));
        fillLink(layout.link(input, logic));
        fillLink(layout.link(logic, bridge));
        fillLink(layout.link(bridge, output));
        fillLink(layout.link(module, plc));

        CPLDiagramData& model = built.GetPLGfxData();
        model.AddElement(30, ownElement(30, 3100));
        model.AddElement(31, ownElement(31, 4100));
        SubsistemaPLGfx subsystem;
        fillSubsystem(subsystem, 32);
        subsystem.SetDirectElementRef(30);
        BloquePLGfx first = GraphicModelTestSupport::gfxBlock(own("block", 33), {30});
        fillReliability(first, 33);
        subsystem.GetFirstChannelGfx()->AddBlock(first);
        BloquePLGfx second = GraphicModelTestSupport::gfxBlock(own("block", 34), {31});
        fillReliability(second, 34);
        subsystem.GetSecondChannelGfx()->AddBlock(second);
        model.AddSubsystem(2, subsystem);
        FuncDataPLGfx function;
        fillSafetyFunction(function, 35);
        function.SetProbSILW(10);
        function.SetIEC61800Type(1);
        function.SetAccessPointId(1);
        function.GetPLGfxSubsystems()->IdRefAdd(1);
        function.GetPLGfxSubsystems()->IdRefAdd(2);
        model.AddSafetyFunction(2, function);

        FuncData tree;
        fillSafetyFunction(tree, 40);
        // The standard model's safety function has no priority or running-on time.
        tree.SetPriority(QString());
        tree.SetRunningOnTime(QString());
        auto treeSubsystem = std::make_unique<Subsistema>();
        fillSubsystem(*treeSubsystem, 41);
        for (auto [channel, seed] : {std::pair{&treeSubsystem->GetFirstCanal(), 42},
                                     std::pair{&treeSubsystem->GetRealSecondCanal(), 45}}) {
            Bloque block;
            fillReliability(block, seed);
            block.SetMTTFdFrom(seed % 2);
            block.SetDCFrom(seed % 3);
            block.SetShortestMT(22 + seed);
            block.SetNotEnoughPL(own("block not enough", seed));
            block.AddElement(ownElement(seed + 1, 3100));
            block.AddElement(ownElement(seed + 2, 4100));
            channel->AddBlock(block);
        }
        tree.AddSubsistema(treeSubsystem.release());
        ASSERT_NE(built.GetAccesPointById(1)->AddSF(77, tree), RisksAssessmentSpace::CRiskZone::NullPosition);
        // The figures the program derives after each edit, as the reader derives them again.
        model.ReCalculateAllSafetyFunctions();
        built.GetAccessPointsArray().RecalculateAllSafetyFunctions();
    }

    DocumentApp app;
    // The hazard types a reader takes from the language database, by code.
    HazardTest::ScriptedServices services;
    FixedClock clock;
    CMovrekDoc built{&clock};
    QTemporaryDir folder;
};

TEST_F(ProjectRoundTripTest, AFullProjectSavedAndReopenedHasTheSameTwinAndSavesToTheSameBytes)
{
    buildFullProject();
    const QString first = folder.filePath(QStringLiteral("first.zub"));
    ASSERT_TRUE(built.OnSaveDocument(first));
    const ProjectTwin expected = ProjectTwin::Of(built, folder.filePath(QStringLiteral("built")));

    CMovrekDoc reopened(&clock);
    ASSERT_TRUE(reopened.OnOpenDocument(first));
    EXPECT_TRUE(app.boxes.empty());
    for (int id : {1, 2}) {
        RisksAssessmentSpace::CRiskZone* point = reopened.GetAccesPointById(id);
        ASSERT_NE(point, nullptr);
        RisksAssessmentSpace::MCData& measure =
            *ZoneTest::modeNamed(*point, QStringLiteral("Normal"))->GetAt(0)->GetMCData()->front();
        EXPECT_EQ(measure.GetMCImplData()->getResponsible()->getName(), QStringLiteral("Fitter %1").arg(id));
        EXPECT_EQ(measure.GetMCValData()->getResponsible()->getName(), QStringLiteral("Inspector %1").arg(id));
    }
    const ProjectTwin actual = ProjectTwin::Of(reopened, folder.filePath(QStringLiteral("reopened")));
    EXPECT_EQ(actual.text, expected.text);
    ASSERT_EQ(actual.pictures.size(), expected.pictures.size());
    EXPECT_GE(expected.pictures.size(), 3u);
    EXPECT_TRUE(actual == expected);

    const QString second = folder.filePath(QStringLiteral("second.zub"));
    ASSERT_TRUE(reopened.OnSaveDocument(second));
    EXPECT_EQ(fileContents(second), fileContents(first));
}

// Every hazard, measure and project field a user fills in, each with a value of its own, so
// that a field the reader leaves out or puts into its neighbour shows in the bytes saved again.
TEST_F(ProjectRoundTripTest, EveryFieldFilledWithItsOwnValueSurvivesSavingAndReopening)
{
    using namespace RisksAssessmentSpace;
    buildFullProject();
    built.SetPrjResponsible(QStringLiteral("Safety lead"));
    built.SetProjectUUID(QStringLiteral("0f2d3c4b-1111-4222-8333-444455556666"));
    built.SetCorvanePrjName(QStringLiteral("Press line"));
    built.SetProjectDescription(QStringLiteral("Hydraulic press with robot loading"));
    built.SetPrjTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC));
    built.SetMinimumPLorSIL(3);
    built.SetMinimumCat(2);
    built.SetDocumentLCID(1031);
    MachineData& machine = built.GetMachineData();
    for (int field = 0; field < MachineData::TextFieldCount; ++field)
        machine.SetText(MachineData::TextField(field), QStringLiteral("limit %1").arg(field));
    machine.SetManufacturerDate(QDateTime(QDate(2019, 7, 1), QTime(8, 0), Qt::UTC));
    int n = 0;
    for (int i = 0; i < built.GetAccessPointCount(); ++i) {
        for (const auto& mode : built.GetAccessPointsArray().GetAt(i)->GetModesLst()) {
            for (int h = 0; h < mode->GetCount(); ++h) {
                RiskData& hazard = *mode->GetAt(h);
                const double v = ++n;
                hazard.SetApplied(n % 2);
                collabHazardParams& contact = hazard.GetCollabParams();
                contact.SetBodyPart(1 + n % collabHazardParams::BodyRegionCount);
                contact.SetForce(v + 0.1);
                contact.SetArea(v + 0.2);
                contact.SetSpeed(v + 0.3);
                contact.SetPayload(v + 0.4);
                contact.SetMass(v + 0.5);
                contact.SetFinalForce(v + 0.6);
                contact.SetFinalArea(v + 0.7);
                contact.SetFinalSpeed(v + 0.8);
                contact.SetFinalPayload(v + 0.9);
                contact.SetFinalMass(v + 0.05);
                hazard.GetCalculatorValues().SetDialogId(400 + n);
                const QVariant entry(n * 10);
                hazard.GetCalculatorValues().AddItem(1000 + n, &entry, 1);
                hazard.GetGapData().SetApplicable(n % 2);
                hazard.GetGapData().AddStatus(QStringLiteral("guard %1 in place").arg(n));
                SustanciaData substance;
                substance.SetId(n);
                substance.SetVLBId(n + 1);
                substance.SetVLBLinkId(n + 2);
                substance.SetVLB(1);
                substance.SetCancerigenOrMutagenic(1);
                substance.SetName(QStringLiteral("solvent %1").arg(n));
                substance.SetFrasesR(QStringLiteral("R%1").arg(n));
                substance.SetNotas(QStringLiteral("note %1").arg(n));
                substance.SetVLAEDppm(v + 0.11);
                substance.SetVLAEDmg(v + 0.12);
                substance.SetVLAECppm(v + 0.13);
                substance.SetVLAECmg(v + 0.14);
                substance.SetED(float(v + 0.15));
                substance.SetEC(float(v + 0.16));
                substance.SetES(float(v + 0.17));
                ExpData exposure;
                exposure.SetTime(float(v + 0.25));
                std::vector<SustanciaData*> substances{&substance};
                std::vector<ExpData*> exposures{&exposure};
                ASSERT_EQ(hazard.ReplaceSubstancesAndExposures(1, 1, float(v + 0.3), float(v + 0.4), &substances,
                                                               &exposures),
                          1);
                // The chemical data replaced empties the calculator's result text.
                hazard.SetPreResultStr(QStringLiteral("result %1").arg(n));
                for (int m = 0; m < hazard.GetMCCount(); ++m) {
                    MCData& measure = *hazard.GetMCAt(m);
                    measure.SetLesion(1);
                    measure.SetFreq(2);
                    measure.SetProbability(1);
                    measure.SetCategory(3);
                    // W1 to W3 by turns, so that no W is the 0 of a reader that leaves it out.
                    measure.SetProbSILW(9 + n % 3);
                    measure.SetRefElement(QStringLiteral("K%1").arg(n));
                    measure.SetResultStr(QStringLiteral("measure result %1").arg(n));
                    measure.SetInfoStr(QStringLiteral("info %1").arg(n));
                    measure.SetManualInfoStr(QStringLiteral("manual %1").arg(n));
                    measure.SetValidated(1);
                    measure.SetValidationComment(QStringLiteral("checked %1").arg(n));
                    const QVariant distance(n + 0.5);
                    measure.GetCalculatorValues().AddItem(2000 + n, &distance, 1);
                    measure.GetSecondCalculatorValues().AddItem(3000 + n, &distance, 1);
                    for (MCValidationData* record : {measure.GetMCImplData(), measure.GetMCValData()}) {
                        record->setDesc(QStringLiteral("done %1").arg(n));
                        record->setDescGap(QStringLiteral("gap %1").arg(n));
                        record->setDate(QDateTime(QDate(2026, 1, 1 + n % 28), QTime(10, n % 60), Qt::UTC));
                        record->setStatus(1);
                        record->setValInfoIsOwn(1);
                        record->setDateDefault(0);
                        record->getResponsible()->setDepartment(QStringLiteral("dept %1").arg(n));
                        record->getResponsible()->setMail(QStringLiteral("p%1@example.org").arg(n));
                    }
                }
            }
        }
    }
    ASSERT_GT(n, 6);
    const QString first = folder.filePath(QStringLiteral("first.zub"));
    ASSERT_TRUE(built.OnSaveDocument(first));

    CMovrekDoc reopened(&clock);
    ASSERT_TRUE(reopened.OnOpenDocument(first));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(reopened.GetMachineData().GetText(MachineData::ErgonomicPrinciples),
              QStringLiteral("limit %1").arg(int(MachineData::ErgonomicPrinciples)));
    EXPECT_EQ(reopened.GetMachineData().GetManufactureDate(), machine.GetManufactureDate());
    const RiskData& sample = *ZoneTest::modeNamed(*reopened.GetAccesPointById(2), QStringLiteral("Normal"))->GetAt(1);
    const RiskData& original = *ZoneTest::modeNamed(*built.GetAccesPointById(2), QStringLiteral("Normal"))->GetAt(1);
    EXPECT_EQ(sample.GetCollabParams().GetFinalMass(), original.GetCollabParams().GetFinalMass());
    EXPECT_EQ(sample.GetCollabParams().GetBodyPart(), original.GetCollabParams().GetBodyPart());
    EXPECT_EQ(sample.GetSubstancesECi(), original.GetSubstancesECi());
    ASSERT_EQ(sample.GetSubstances().size(), 1u);
    EXPECT_EQ(sample.GetSubstances()[0]->GetNotas(), original.GetSubstances()[0]->GetNotas());
    ASSERT_EQ(sample.GetMCCount(), 1);
    EXPECT_EQ(sample.GetMCAt(0)->GetMCValData()->getDescGap(), original.GetMCAt(0)->GetMCValData()->getDescGap());
    EXPECT_EQ(sample.GetMCAt(0)->GetProbSILW(), original.GetMCAt(0)->GetProbSILW());
    EXPECT_NE(sample.GetMCAt(0)->GetProbSILW(), 0);
    const QString second = folder.filePath(QStringLiteral("second.zub"));
    ASSERT_TRUE(reopened.OnSaveDocument(second));
    EXPECT_EQ(fileContents(second), fileContents(first));
}

// The layout and PL counterpart of the test above: a field of an element, a link, a PL element,
// block, subsystem or safety function that the reader leaves out shows in the project's twin
// or in the bytes saved again; a sample is checked by value as well.
TEST_F(ProjectRoundTripTest, EveryLayoutKindAndBothPLModelsFilledWithOwnValuesSurviveSavingAndReopening)
{
    buildEveryLayoutKindAndBothPLModels();
    const QString first = folder.filePath(QStringLiteral("first.zub"));
    ASSERT_TRUE(built.OnSaveDocument(first));
    const ProjectTwin expected = ProjectTwin::Of(built, folder.filePath(QStringLiteral("built")));

    CMovrekDoc reopened(&clock);
    ASSERT_TRUE(reopened.OnOpenDocument(first))
        << (app.boxes.empty() ? QString() : app.boxes.back().prompt).toStdString();
    EXPECT_TRUE(app.boxes.empty());
    const auto find = [&reopened](long id) -> CLayoutElement* {
        for (CLayoutObject* object : reopened.GetLayoutElementLst()) {
            auto* element = static_cast<CLayoutElement*>(object);
            if (element->GetId() == id)
                return element;
            if (!element->IsContainer())
                continue;
            auto* container = static_cast<CLayoutContainer*>(element);
            auto position = container->GetHeadPosition();
            for (int i = 0; i < container->GetCount(); ++i)
                if (CLayoutElement* child = container->GetNext(position); child->GetId() == id)
                    return child;
        }
        return nullptr;
    };
    auto* input = dynamic_cast<CLayoutInputElement*>(find(3100));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetCertificate(), own("certificate", 3));
    EXPECT_EQ(input->GetManufacturerDescription(), own("maker text", 3));
    EXPECT_EQ(input->GetTestOtherComment(), own("other check", 3));
    EXPECT_EQ(input->GetPLCParams()->GetMap().at(103), own("plc value", 103));
    EXPECT_EQ(input->GetValidationParams().at(1)->GetNote(), own("note", 31));
    EXPECT_EQ(input->GetAccesoryListPtr()->size(), 1u);
    auto* held = dynamic_cast<CLayoutInputElement*>(find(3101));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetContainer(), find(7000));
    auto* output = dynamic_cast<CLayoutOutputElement*>(find(4100));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetAddFbInfo()->GetFbckDiscTime(), 30u + 56u);
    auto* relay = dynamic_cast<CLayoutSafetyRelay*>(find(6000));
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->GetSFTable().GetSFForIOs(1400, 6100), 12);
    auto* plc = dynamic_cast<CLayoutPLC*>(find(8000));
    ASSERT_NE(plc, nullptr);
    EXPECT_EQ(plc->GetCallTime(), 17u);
    EXPECT_EQ(dynamic_cast<CLayoutIOModule*>(find(9000))->GetModule(), own("module", 2));
    EXPECT_EQ(dynamic_cast<CLayoutLogicBlock*>(find(5000))->GetCondition(), own("condition", 7));
    EXPECT_EQ(dynamic_cast<CLayoutPictogram*>(find(1600))->GetFillColor(), 0x00313131u);
    EXPECT_EQ(dynamic_cast<CLayoutESSElement*>(find(1100))->GetCatalogGUID(),
              QUuid::fromString(QStringLiteral("{8a6e0c1d-2b3f-4c5d-9e7f-0a1b2c3d4e5f}")));
    std::vector<long> references;
    for (CLayoutObject* object : reopened.GetLayoutLinkLst())
        references.push_back(static_cast<CLayoutLink*>(object)->GetSFRef());
    EXPECT_EQ(references, (std::vector<long>{0, 0, 21, 22, 23, 24, 25, 26, 27, 28}));
    const CPLDiagramData& model = reopened.GetPLGfxData();
    ASSERT_EQ(model.GetMapOfElements().count(31), 1u);
    EXPECT_EQ(model.GetMapOfElements().at(31).GetB10d(), 2.0e6 + 31);
    ASSERT_EQ(model.GetMapOfSubsystems().count(2), 1u);
    EXPECT_EQ(model.GetMapOfSubsystems().at(2).GetDirectPFh(), 2.5e-8 + 32 * 1e-10);
    ASSERT_EQ(model.GetSafetyFunctionMap().count(2), 1u);
    EXPECT_EQ(model.GetSafetyFunctionMap().at(2).GetProbSILW(), 10);
    // The standard model's tree is no part of the twin: its fields are checked here.
    FuncData* tree = reopened.GetAccesPointById(1)->GetSFByCode(77);
    ASSERT_NE(tree, nullptr);
    const FuncData& treeBuilt = *built.GetAccesPointById(1)->GetSFByCode(77);
    EXPECT_EQ(tree->GetPFh(), treeBuilt.GetPFh());
    EXPECT_EQ(tree->GetNop(), 900.0 + 40);
    EXPECT_EQ(tree->GetConditions(), own("conditions", 40));
    EXPECT_EQ(*tree->GetUUID(), *treeBuilt.GetUUID());
    ASSERT_EQ(tree->GetCorvaneOutputDevices()->size(), 1u);
    EXPECT_EQ(tree->GetCorvaneOutputDevices()->front().secondText, own("output device", 40));
    ASSERT_EQ(tree->GetSubsistemas()->size(), 1u);
    Subsistema& treeSubsystem = *tree->GetSubsistemas()->front();
    EXPECT_EQ(treeSubsystem.GetCatReasoning(), own("category reason", 41));
    EXPECT_EQ(treeSubsystem.GetDirectCCF(), 40.0 + 41);
    EXPECT_EQ(treeSubsystem.GetRequeriments()[SingleFault], quint8((41 + SingleFault) % 2));
    ASSERT_EQ(treeSubsystem.GetRealSecondCanal().GetBlockCount(), 1);
    const Bloque& treeBlock = treeSubsystem.GetRealSecondCanal().GetBlockLst().front();
    EXPECT_EQ(treeBlock.GetNotEnoughPL(), own("block not enough", 45));
    EXPECT_EQ(treeBlock.GetShortestMT(), 22 + 45);
    ASSERT_EQ(treeBlock.GetElementCount(), 2);

    const ProjectTwin actual = ProjectTwin::Of(reopened, folder.filePath(QStringLiteral("reopened")));
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_TRUE(actual == expected);
    const QString second = folder.filePath(QStringLiteral("second.zub"));
    ASSERT_TRUE(reopened.OnSaveDocument(second));
    EXPECT_EQ(fileContents(second), fileContents(first));
}

// A copy of each class holds every member of its source: an element of each kind duplicated
// with everything, a link, and each record of both PL models store the same bytes.
TEST_F(ProjectRoundTripTest, ACopyOfEachLayoutAndPLClassStoresWhatItsSourceStores)
{
    buildEveryLayoutKindAndBothPLModels();
    const auto bytesOf = [](auto& object) { return storedBytes([&object](CArchive& ar) { object.Serialize(ar); }); };
    // The children of a container, in their order.
    const auto heldBy = [](CLayoutElement& element) {
        std::vector<CLayoutElement*> held;
        if (!element.IsContainer())
            return held;
        auto& container = static_cast<CLayoutContainer&>(element);
        auto position = container.GetHeadPosition();
        for (int i = 0; i < container.GetCount(); ++i)
            held.push_back(container.GetNext(position));
        return held;
    };
    // A copy gets an id of its own where it is placed, and joins the subsystems of the PL
    // model there; an input's copy is another device, whose wiring and detection fields are
    // its own. Each is given the source's, so that the rest compares.
    const std::function<void(CLayoutElement&, CLayoutElement&)> placeLike =
        [&](CLayoutElement& copy, CLayoutElement& source) {
            EXPECT_EQ(copy.GetId(), -1);
            copy.SetId(source.GetId());
            if (CIdRefList* subsystems = copy.GetSBRefs())
                subsystems->IdRefGetSetNonConst() = source.GetSBRefs()->IdRefGetSet();
            if (auto* input = dynamic_cast<CLayoutInputElement*>(&source)) {
                auto& inputCopy = static_cast<CLayoutInputElement&>(copy);
                EXPECT_EQ(inputCopy.GetAddInfo()->GetCtrlStopTime(), 0u);
                IOSSDs::OSSDMap detections;
                inputCopy.GetOSSDs().GetMap(detections);
                EXPECT_TRUE(detections.empty());
                inputCopy.SetAddInfo(input->GetAddInfo());
                inputCopy.SetOSSDs(input->GetOSSDs());
            }
            const std::vector<CLayoutElement*> copies = heldBy(copy);
            const std::vector<CLayoutElement*> sources = heldBy(source);
            ASSERT_EQ(copies.size(), sources.size());
            for (size_t i = 0; i < copies.size(); ++i)
                placeLike(*copies[i], *sources[i]);
        };
    std::vector<CLayoutElement*> elements;
    for (CLayoutObject* object : built.GetLayoutElementLst()) {
        elements.push_back(static_cast<CLayoutElement*>(object));
        const std::vector<CLayoutElement*> held = heldBy(*elements.back());
        elements.insert(elements.end(), held.begin(), held.end());
    }
    ASSERT_GE(elements.size(), 15u);
    for (CLayoutElement* element : elements) {
        SCOPED_TRACE(element->GetId());
        const std::unique_ptr<CLayoutElement> copy(element->Duplicate(CLayoutElement::CopyAll));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetRuntimeClass(), element->GetRuntimeClass());
        placeLike(*copy, *element);
        EXPECT_EQ(bytesOf(*copy), bytesOf(*element));
    }
    for (CLayoutObject* object : built.GetLayoutLinkLst()) {
        auto& link = static_cast<CLayoutLink&>(*object);
        SCOPED_TRACE(link.GetSFRef());
        CLayoutLink copy(link);
        EXPECT_EQ(bytesOf(copy), bytesOf(link));
    }

    CPLDiagramData& model = built.GetPLGfxData();
    for (auto& [id, element] : model.GetMapOfElements()) {
        SCOPED_TRACE(id);
        BElement copy(element);
        const auto elementBytes = [](BElement& record) {
            return storedBytes([&record](CArchive& ar) { record.SerializeForPLGfx(ar); });
        };
        EXPECT_EQ(elementBytes(copy), elementBytes(element));
    }
    SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems().at(2);
    SubsistemaPLGfx subsystemCopy(subsystem);
    EXPECT_EQ(bytesOf(subsystemCopy), bytesOf(subsystem));
    FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(2);
    FuncDataPLGfx functionCopy(function);
    // The order among its access point's functions is the one the copy is given there.
    EXPECT_EQ(functionCopy.GetApOrder(), 0u);
    functionCopy.SetApOrder(function.GetApOrder());
    EXPECT_EQ(bytesOf(functionCopy), bytesOf(function));

    FuncData& tree = *built.GetAccesPointById(1)->GetSFByCode(77);
    const auto treeBytes = [](FuncData& record) {
        return storedBytes([&record](CArchive& ar) {
            record.Serialize(ar, IAppInterface::CurrentDocVersion, 0);
            record.SerializeSubsistemas(ar);
        });
    };
    FuncData treeCopy(tree);
    EXPECT_EQ(treeBytes(treeCopy), treeBytes(tree));
    Subsistema& treeSubsystem = *tree.GetSubsistemas()->front();
    Subsistema subsystemCopyOfTree(treeSubsystem);
    EXPECT_EQ(bytesOf(subsystemCopyOfTree), bytesOf(treeSubsystem));
    Bloque& block = treeSubsystem.GetRealSecondCanal().GetBlockLst().front();
    Bloque blockCopy(block);
    EXPECT_EQ(bytesOf(blockCopy), bytesOf(block));
}

// The open project becomes the one read: nothing of the project open before stays (its logo,
// backgrounds, second access point, graphic model, responsibles), nothing read is lost, and the
// layout refers to this document's fonts, not to those of the project it was read into.
TEST_F(ProjectRoundTripTest, AProjectOpenedOverAnotherIsTheProjectOpenedAloneAndUsesTheOpenDocumentsFonts)
{
    buildFullProject();
    const QString full = folder.filePath(QStringLiteral("full.zub"));
    ASSERT_TRUE(built.OnSaveDocument(full));
    CMovrekDoc smaller(&clock);
    smaller.DeleteContents();
    smaller.SetPrjName(QStringLiteral("Small press"));
    smaller.SetProjectNotes(QStringLiteral("Other notes"));
    auto zone = ZoneFormsTest::zoneWithEveryBlock();
    zone->SetID(5);
    smaller.GetAccessPointsArray().Add(std::move(zone));
    DocumentLayoutBuilder layout(smaller);
    layout.link(layout.place<CLayoutInputElement>(3100, InputType), layout.place<CLayoutOutputElement>(4100, OutputType));
    const QString small = folder.filePath(QStringLiteral("small.zub"));
    ASSERT_TRUE(smaller.OnSaveDocument(small));

    CMovrekDoc alone(&clock);
    ASSERT_TRUE(alone.OnOpenDocument(small));
    const ProjectTwin expected = ProjectTwin::Of(alone, folder.filePath(QStringLiteral("alone")));
    CMovrekDoc reused(&clock);
    ASSERT_TRUE(reused.OnOpenDocument(full));
    ASSERT_TRUE(reused.OnOpenDocument(small));
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(reused.GetProjectNotes(), QStringLiteral("Other notes"));
    ASSERT_EQ(reused.GetAccessPointCount(), 1);
    ASSERT_NE(reused.GetAccesPointById(5), nullptr);
    const auto hazardsAndMeasures = [](const RisksAssessmentSpace::CRiskZone& point) {
        std::pair<int, int> counts;
        for (const auto& mode : point.GetModesLst()) {
            for (int i = 0; i < mode->GetCount(); ++i) {
                ++counts.first;
                counts.second += mode->GetAt(i)->GetMCCount();
            }
        }
        return counts;
    };
    const std::pair<int, int> written = hazardsAndMeasures(*smaller.GetAccesPointById(5));
    EXPECT_GT(written.second, 0);
    EXPECT_EQ(hazardsAndMeasures(*reused.GetAccesPointById(5)), written);
    EXPECT_EQ(reused.GetLayoutElementCount(), 2);
    EXPECT_EQ(reused.GetLayoutLinkLst().size(), 1u);
    EXPECT_EQ(reused.GetLogoPicture(), nullptr);
    for (CLayoutObject* object : reused.GetLayoutElementLst())
        EXPECT_EQ(static_cast<CLayoutElement*>(object)->GetLabelFont(), &reused.GetLayoutElementsFont());
    const ProjectTwin actual = ProjectTwin::Of(reused, folder.filePath(QStringLiteral("reused")));
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_TRUE(actual == expected);
    const QString savedAlone = folder.filePath(QStringLiteral("alone.zub"));
    const QString savedReused = folder.filePath(QStringLiteral("reused.zub"));
    ASSERT_TRUE(alone.OnSaveDocument(savedAlone));
    ASSERT_TRUE(reused.OnSaveDocument(savedReused));
    EXPECT_EQ(fileContents(savedReused), fileContents(savedAlone));
}

} // namespace
