// A project file has no checksum: a damaged byte shows only as a value outside what its field
// can hold. Every value that names an entry of a table, or counts, is refused outside its domain
// with the reader's error, and the open project stays as it was.
#include "document/CMovrekDoc.h"

#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/ValidationParam.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"
#include "riskdata/userDefHRN.h"
#include "../riskdata/HRNTestSupport.h"
#include "../riskdata/ZoneFormsTestSupport.h"
#include "tests/support/ScopedClockAndGuids.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace DocumentTestHost;
using namespace RisksAssessmentSpace;

namespace {

using Damage = std::function<void(CMovrekDoc&)>;

CRiskZone& zoneOf(CMovrekDoc& project)
{
    return *project.GetAccessPointsArray().GetAt(0);
}

RiskData& hazardOf(CMovrekDoc& project)
{
    return *ZoneTest::modeNamed(zoneOf(project), QStringLiteral("Normal"))->GetAt(0);
}

MCData& measureOf(CMovrekDoc& project)
{
    return *hazardOf(project).GetMCAt(0);
}

collabHazardParams& contactOf(CMovrekDoc& project)
{
    return hazardOf(project).GetCollabParams();
}

CRiskZone::FuncData& functionOf(CMovrekDoc& project)
{
    return *zoneOf(project).GetSFList().front();
}

PerformanceLevelCalculation::Subsistema& subsystemOf(CMovrekDoc& project)
{
    return *functionOf(project).GetSubsistemas()->front();
}

PerformanceLevelCalculation::Bloque& blockOf(CMovrekDoc& project)
{
    return subsystemOf(project).GetFirstCanal().GetBlockLst().front();
}

PerformanceLevelCalculation::BElement& elementOf(CMovrekDoc& project)
{
    return blockOf(project).GetElementList().front();
}

// A drive's graphic safety function whose one limit is set by limit.
void addLimitedFunction(CMovrekDoc& project, double limit)
{
    PerformanceLevelCalculation::FuncDataPLGfx function;
    function.SetIEC61800Type(1);
    function.GetLimits().Add({0.0, limit, 5.0, "Speed", "mm/s"});
    project.GetPLGfxData().AddSafetyFunction(function);
}

// A hazard whose one substance has a value set by set.
void addSubstance(CMovrekDoc& project, const std::function<void(SustanciaData&)>& set)
{
    SustanciaData substance;
    substance.SetVLAEDmg(10.0);
    substance.SetVLAECmg(SustanciaData::NoLimit);
    substance.SetES(float(SustanciaData::NoLimit));
    set(substance);
    const std::vector<SustanciaData*> substances{&substance};
    const std::vector<ExpData*> noPeriods;
    hazardOf(project).ReplaceSubstancesAndExposures(0, 0, -1.0f, 0.5f, &substances, &noPeriods);
}

void setChemicalUnits(CMovrekDoc& project, int concentration, int time, float combinedDaily = 0.0f)
{
    const std::vector<SustanciaData*> none;
    const std::vector<ExpData*> noPeriods;
    hazardOf(project).ReplaceSubstancesAndExposures(concentration, time, combinedDaily, 0.0f, &none, &noPeriods);
}

void addExposure(CMovrekDoc& project, float time, float concentration)
{
    ExpData period;
    period.SetTime(time);
    period.AddCi(concentration);
    hazardOf(project).AddExposure(period);
}

void addElementTest(CMovrekDoc& project, int passed)
{
    auto test = std::make_unique<LayoutMatrixSpace::ValidationParam>();
    test->SetTestNum(1);
    test->SetPassed(passed);
    static_cast<LayoutMatrixSpace::CLayoutInputElement*>(project.GetLayoutElementLst().front())
        ->GetValidationParams()
        .push_back(std::move(test));
}

LayoutMatrixSpace::CLayoutInputElement& inputOf(CMovrekDoc& project)
{
    return *static_cast<LayoutMatrixSpace::CLayoutInputElement*>(project.GetLayoutElementLst().front());
}

// A connection of the one element to itself, set by set.
void addLink(CMovrekDoc& project, const std::function<void(LayoutMatrixSpace::CLayoutLink&)>& set)
{
    auto* link = new LayoutMatrixSpace::CLayoutLink;
    link->SetInputId(40000);
    link->SetOutputId(40000);
    set(*link);
    project.GetLayoutLinkLst().push_back(link);
}

void setFirstChannel(CMovrekDoc& project, int channel)
{
    LayoutMatrixSpace::elementAddInfo info;
    info.SetChNumber(channel);
    inputOf(project).SetAddInfo(&info);
}

void setLabelsFont(CMovrekDoc& project, quint8 quality, qint32 width)
{
    CLogFont font = project.GetLabelsLogFont();
    font.lfQuality = quality;
    font.lfWidth = width;
    project.SetLabelsLogFont(font);
}

void setFactorValue(CMovrekDoc& project, int kind, int factor, int value)
{
    hazardOf(project).SetFactorValue(kind, factor, value, nullptr, 0);
}

struct ProjectFileDomains : ::testing::Test
{
    // The project's scoring template takes its defaults from the shipped database.
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    ProjectFileDomains()
    {
        app.elementTypes[1] = {0, 1000, 0, 0, QStringLiteral("Interlocking device"), QStringLiteral("SG")};
        app.elementTypes[40] = {0, 40000, 0, 0, QStringLiteral("Light beam"), QStringLiteral("LB")};
    }
    ~ProjectFileDomains() override { app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion); }

    // Two projects that differ in one field must not also differ in a time stamp taken when
    // the second ticked between them.
    ScopedClockAndGuids stillTime;

    // A small project whose values all lie in their domains: an access point with a task
    // step, hazards scored by the default template, a measure and a safety function with a
    // subsystem; and a layout element of a listed type.
    QByteArray projectBytes(const Damage& damage = {})
    {
        CMovrekDoc project(&clock);
        project.SetPrjName(QStringLiteral("Press"));
        project.GetAccessPointsArray().Add(ZoneFormsTest::zoneWithEveryBlock());
        RiskData& hazard = hazardOf(project);
        hazard.SetHRNi(2);
        hazard.SetHRNf(1);
        hazard.GetGapData().SetHRN(1);
        setFactorValue(project, userDefHRN::HRNInitial, userDefHRN::Frequency, 2);
        MCData& measure = measureOf(project);
        measure.SetPlrOrSIL(4, 0);
        measure.SetCategory(3);
        measure.SetLesion(2);
        functionOf(project).SetDirectPLr('d');
        subsystemOf(project).SetPL('d');
        // A channel with a block of one element, and a CCF measure.
        PerformanceLevelCalculation::Bloque block;
        block.AddElement(PerformanceLevelCalculation::BElement());
        subsystemOf(project).GetFirstCanal().AddBlock(block);
        subsystemOf(project).AddMeasure({QStringLiteral("Separation"), QStringLiteral("Signal paths apart"), 15.0});
        subsystemOf(project).SetMeasuresCCF(15.0);
        // The sequences of the listed types, as reading makes them.
        CMovrekDoc::InitializeIdGenerator(project.GetLayoutIdGenerator(), app.elementTypes, 1);
        DocumentLayoutBuilder layout(project);
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(40000, 40);
        layout.layOutWithDocumentFonts();
        if (damage)
            damage(project);
        return storedBytes([&](CArchive& ar) { project.Serialize(ar); });
    }

    // The valid project with one byte at the field set to value: the field is the one byte
    // in which the projects of its two in-domain values differ.
    QByteArray withByte(const Damage& first, const Damage& second, char value)
    {
        const QByteArray a = projectBytes(first);
        const QByteArray b = projectBytes(second);
        EXPECT_EQ(a.size(), b.size());
        qsizetype at = -1;
        for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (a[i] == b[i])
                continue;
            EXPECT_EQ(at, -1) << "more than one byte differs";
            at = i;
        }
        QByteArray patched = a;
        if (at >= 0)
            patched[at] = value;
        return patched;
    }

    // The small project with the drawing's background type set to type: with no background,
    // its byte ends the file.
    QByteArray drawingBackgroundType(char type)
    {
        QByteArray bytes = projectBytes();
        EXPECT_EQ(bytes.back(), '\0');
        bytes.back() = type;
        return bytes;
    }

    QString write(const QByteArray& bytes, const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QByteArray serialized() { return storedBytes([&](CArchive& ar) { document.Serialize(ar); }); }

    DocumentApp app;
    LanguageDbServices services;
    FixedClock clock;
    CMovrekDoc document{&clock};
    QTemporaryDir folder;
};

TEST_F(ProjectFileDomains, TheSmallProjectOpensWithoutMessageAndKeepsItsValues)
{
    ASSERT_TRUE(document.OnOpenDocument(write(projectBytes(), QStringLiteral("valid.zub"))))
        << (app.boxes.empty() ? std::string() : app.boxes[0].prompt.toStdString());
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(serialized(), projectBytes());
}

TEST_F(ProjectFileDomains, AValueOutsideItsDomainRefusesTheFileNamingTheFieldAndLeavesTheOpenProject)
{
    struct Case
    {
        const char* field;
        QByteArray bytes;
        const char* detail;
    };
    const auto damaged = [this](const Damage& damage) { return projectBytes(damage); };
    const Case cases[] = {
        {"hazard code", damaged([](CMovrekDoc& p) { zoneOf(p).GetGenericRiskData()[1]->SetCode(13565955); }),
         "hazard code 13565955 outside 0 to 9999"},
        {"negative hazard code", damaged([](CMovrekDoc& p) { zoneOf(p).GetGenericRiskData()[0]->SetCode(-3); }),
         "hazard code -3 outside 0 to 9999"},
        {"mode id", damaged([](CMovrekDoc& p) { zoneOf(p).GetModesLst()[1]->SetMode(65538); }),
         "mode id 65538 outside 0 to 9999"},
        {"task id of a step",
         damaged([](CMovrekDoc& p) { ZoneTest::modeNamed(zoneOf(p), QStringLiteral("Step 1"))->SetTaskId(77); }),
         "task id 77 of a step names no task of the access point"},
        {"hazard count of a mode",
         damaged([](CMovrekDoc& p) { zoneOf(p).GetModesLst()[0]->Add(RiskData(), 0); }),
         "hazard count of a mode 4 outside 3 to 3"},
        {"initial HRN", damaged([](CMovrekDoc& p) { hazardOf(p).SetHRNi(20480); }), "initial HRN 20480 outside -1 to"},
        {"final HRN", damaged([](CMovrekDoc& p) { hazardOf(p).SetHRNf(-2); }), "final HRN -2 outside -1 to"},
        {"gap HRN", damaged([](CMovrekDoc& p) { hazardOf(p).GetGapData().SetHRN(1895825408); }),
         "gap HRN 1895825408 outside -1 to"},
        {"factor value id",
         damaged([](CMovrekDoc& p) { setFactorValue(p, userDefHRN::HRNInitial, userDefHRN::Frequency, 20480); }),
         "initial value id 20480 of factor 1 outside -1 to"},
        {"gap factor value id",
         damaged([](CMovrekDoc& p) { setFactorValue(p, userDefHRN::HRNGap, userDefHRN::Probability, 20480); }),
         "gap value id 20480 of factor 2 outside -1 to"},
        {"negative factor value id",
         damaged([](CMovrekDoc& p) { setFactorValue(p, userDefHRN::HRNFinal, userDefHRN::Probability, -7); }),
         "factor value id -7 outside -1 to 2147483647"},
        {"factor id", damaged([](CMovrekDoc& p) { setFactorValue(p, userDefHRN::HRNFinal, 9, 1); }),
         "factor id 9 outside 1 to 5"},
        {"measure level", damaged([](CMovrekDoc& p) { measureOf(p).SetPlrOrSIL(77, 0); }),
         "measure required level 77 outside -1 to 5"},
        {"measure direct flag", damaged([](CMovrekDoc& p) { measureOf(p).SetPlrOrSIL(3, 256); }),
         "measure direct level flag 256 outside 0 to 1"},
        {"measure category", damaged([](CMovrekDoc& p) { measureOf(p).SetCategory(9); }),
         "measure category 9 outside -1 to 4"},
        {"measure injury category", damaged([](CMovrekDoc& p) { measureOf(p).SetLesion(20480); }),
         "measure injury category 20480 is no answer of a risk graph"},
        {"measure frequency category", damaged([](CMovrekDoc& p) { measureOf(p).SetFreq(12); }),
         "measure frequency category 12 is no answer of a risk graph"},
        {"measure probability category", damaged([](CMovrekDoc& p) { measureOf(p).SetProbability(-2); }),
         "measure probability category -2 is no answer of a risk graph"},
        {"measure W category", damaged([](CMovrekDoc& p) { measureOf(p).SetProbSILW(20480); }),
         "measure W category 20480 is no answer of a risk graph"},
        {"graphic safety function W category",
         damaged([](CMovrekDoc& p) {
             PerformanceLevelCalculation::FuncDataPLGfx function;
             function.SetProbSILW(12);
             p.GetPLGfxData().AddSafetyFunction(function);
         }),
         "graphic safety function W category 12 is no answer of a risk graph"},
        {"safety function direct PLr",
         withByte([](CMovrekDoc& p) { functionOf(p).SetDirectPLr('a'); },
                  [](CMovrekDoc& p) { functionOf(p).SetDirectPLr('b'); }, 'q'),
         "safety function direct PLr byte 113 is no PL letter"},
        {"safety function PLr",
         withByte([](CMovrekDoc& p) { functionOf(p).SetAnalisysPLr('a'); },
                  [](CMovrekDoc& p) { functionOf(p).SetAnalisysPLr('e'); }, 'E'),
         "safety function PLr byte 69 is no PL letter"},
        {"safety function PLr option", damaged([](CMovrekDoc& p) { functionOf(p).SetPLrOption(2); }),
         "safety function PLr option 2 outside 0 to 1"},
        {"safety function category", damaged([](CMovrekDoc& p) { functionOf(p).SetCategory(5); }),
         "safety function category 5 outside -1 to 4"},
        {"safety function injury category", damaged([](CMovrekDoc& p) { functionOf(p).SetLesion(20480); }),
         "safety function injury category 20480 is no answer of a risk graph"},
        {"subsystem PL",
         withByte([](CMovrekDoc& p) { subsystemOf(p).SetPL('a'); }, [](CMovrekDoc& p) { subsystemOf(p).SetPL('c'); },
                  'z'),
         "subsystem PL byte 122 is no PL letter"},
        {"subsystem category", damaged([](CMovrekDoc& p) { subsystemOf(p).SetCategory(-2); }),
         "subsystem category -2 outside -1 to 4"},
        {"subsystem PL source", damaged([](CMovrekDoc& p) { subsystemOf(p).SetPLFrom(7); }),
         "subsystem source choice 7 outside 0 to 1"},
        {"risk graph", damaged([](CMovrekDoc& p) { p.SetNormativeGraph(3); }), "risk graph 3 outside 0 to 2"},
        {"least PL", damaged([](CMovrekDoc& p) { p.SetMinimumPLorSIL(5); }), "least PL or SIL 5 outside -1 to 4"},
        {"least category", damaged([](CMovrekDoc& p) { p.SetMinimumCat(20480); }),
         "least category 20480 outside -1 to 4"},
        {"element type",
         damaged([](CMovrekDoc& p) {
             static_cast<LayoutMatrixSpace::CLayoutElement*>(p.GetLayoutElementLst().front())->SetType(41, nullptr);
         }),
         "element type 41 outside 0 to 40"},
        {"contact force", damaged([](CMovrekDoc& p) { contactOf(p).SetForce(qQNaN()); }),
         "contact force nan outside 0 to 100000"},
        {"negative contact mass", damaged([](CMovrekDoc& p) { contactOf(p).SetFinalMass(-5.6e14); }),
         "contact mass -5.6e+14 outside 0 to 10000"},
        {"denormal contact speed", damaged([](CMovrekDoc& p) { contactOf(p).SetSpeed(2e-314); }),
         "contact speed 2e-314 is a denormal number no entry gives"},
        {"denormal final contact payload", damaged([](CMovrekDoc& p) { contactOf(p).SetFinalPayload(-4.9e-324); }),
         "contact payload -4.94066e-324 outside 0 to"},
        {"measure option", damaged([](CMovrekDoc& p) { measureOf(p).AddOption(-2147483647); }),
         "measure option -2147483647 outside 0 to 2147483647"},
        {"hazard final picture flag",
         damaged([](CMovrekDoc& p) { zoneOf(p).GetGenericRiskData()[0]->SetUseInitialImg(2); }),
         "hazard final picture as initial flag 2 outside 0 to 1"},
        {"hazard gap picture flag",
         damaged([](CMovrekDoc& p) { zoneOf(p).GetGenericRiskData()[0]->SetGapUseInitialImg(-1); }),
         "hazard gap picture as initial flag -1 outside 0 to 1"},
        {"access point picture scaling flag", damaged([](CMovrekDoc& p) { zoneOf(p).SetImgStrech(5); }),
         "access point picture scaling flag 5 outside 0 to 1"},
        {"access point own picture flag", damaged([](CMovrekDoc& p) { zoneOf(p).SetUsesImg(3); }),
         "access point own picture flag 3 outside 0 to 1"},
        {"access point id", damaged([](CMovrekDoc& p) { zoneOf(p).SetID(-805306367); }),
         "access point id -805306367 outside 1 to 2147483647"},
        {"access point id 0", damaged([](CMovrekDoc& p) { zoneOf(p).SetID(0); }), "access point id 0 outside 1 to"},
        {"element validated flag", damaged([](CMovrekDoc& p) { inputOf(p).SetFuncValidation(3); }),
         "element validated flag 3 outside 0 to 1"},
        {"element drawing validated flag", damaged([](CMovrekDoc& p) { inputOf(p).SetDrawingValidation(-1); }),
         "element drawing validated flag -1 outside 0 to 1"},
        {"element software validated flag", damaged([](CMovrekDoc& p) { inputOf(p).SetSoftValidation(256); }),
         "element software validated flag 256 outside 0 to 1"},
        {"input reset", damaged([](CMovrekDoc& p) { inputOf(p).SetReset(2); }),
         "input automatic reset flag 2 outside 0 to 1"},
        {"element state flags",
         withByte([](CMovrekDoc& p) { inputOf(p).SetExcludeFromMatrix(0); },
                  [](CMovrekDoc& p) { inputOf(p).SetExcludeFromMatrix(1); }, 0x05),
         "element state flags 5 hold bits of no state"},
        {"first channel", damaged([](CMovrekDoc& p) { setFirstChannel(p, -2147483647); }),
         "first channel number -2147483647 outside -1 to 2147483647"},
        {"connection validated flag", damaged([](CMovrekDoc& p) { addLink(p, [](auto& l) { l.SetValidation(2); }); }),
         "connection validated flag 2 outside 0 to 1"},
        {"connection verified flag", damaged([](CMovrekDoc& p) { addLink(p, [](auto& l) { l.SetVerified(-4); }); }),
         "connection verified flag -4 outside 0 to 1"},
        {"connection switch type",
         damaged([](CMovrekDoc& p) {
             addLink(p, [](auto& l) { l.SetSWType(LayoutMatrixSpace::CLayoutLink::eSWType(5)); });
         }),
         "connection switch type 5 outside 0 to 4"},
        {"labels font quality", damaged([](CMovrekDoc& p) { setLabelsFont(p, 7, 0); }),
         "labels font quality 7 is no value of a font"},
        {"labels font width", damaged([](CMovrekDoc& p) { setLabelsFont(p, 0, -2147483647); }),
         "labels font width -2147483647 is no value of a font"},
        {"layout font quality",
         damaged([](CMovrekDoc& p) {
             CLogFont font = p.GetLayoutElementsLogFont();
             font.lfQuality = 200;
             p.CreateLayoutFonts(&font);
         }),
         "layout font quality 200 is no value of a font"},
        {"drawing background type", drawingBackgroundType(7), "drawing background type 7 outside 0 to 2"},
        {"final contact area", damaged([](CMovrekDoc& p) { contactOf(p).SetFinalArea(5e303); }),
         "contact area 5e+303 outside"},
        {"contact speed", damaged([](CMovrekDoc& p) { contactOf(p).SetSpeed(-qInf()); }), "contact speed -inf outside"},
        {"contact payload", damaged([](CMovrekDoc& p) { contactOf(p).SetPayload(qInf()); }),
         "contact payload inf outside"},
        {"final contact mass", damaged([](CMovrekDoc& p) { contactOf(p).SetFinalMass(-1e39); }),
         "contact mass -1e+39 outside"},
        // Beyond what the calculators' entries take, far below single precision's largest.
        {"contact speed beyond 20 m/s", damaged([](CMovrekDoc& p) { contactOf(p).SetSpeed(8.6e9); }),
         "contact speed 8.6e+09 outside 0 to 20000"},
        {"contact force beyond its range", damaged([](CMovrekDoc& p) { contactOf(p).SetFinalForce(100001.0); }),
         "contact force 100001 outside 0 to 100000"},
        {"contact area beyond a square metre", damaged([](CMovrekDoc& p) { contactOf(p).SetArea(10001.0); }),
         "contact area 10001 outside 0 to 10000"},
        {"contact payload beyond its range", damaged([](CMovrekDoc& p) { contactOf(p).SetPayload(3.4e38); }),
         "contact payload 3.4e+38 outside 0 to 10000"},
        {"contact body part", damaged([](CMovrekDoc& p) { contactOf(p).SetBodyPart(30); }),
         "contact body part 30 outside 0 to 29"},
        {"validation status", damaged([](CMovrekDoc& p) { measureOf(p).GetMCValData()->setStatus(3); }),
         "validation status 3 outside 0 to 2"},
        {"implementation own information flag",
         damaged([](CMovrekDoc& p) { measureOf(p).GetMCImplData()->setValInfoIsOwn(2); }),
         "validation own information flag 2 outside 0 to 1"},
        {"validation default date flag", damaged([](CMovrekDoc& p) { measureOf(p).GetMCValData()->setDateDefault(-1); }),
         "validation default date flag -1 outside 0 to 1"},
        {"hazard key group", damaged([](CMovrekDoc& p) { hazardOf(p).SetKeyGroup(0x80000000u); }),
         "hazard key group 2147483648 outside 0 to 2147483647"},
        {"substance concentration unit", damaged([](CMovrekDoc& p) { setChemicalUnits(p, 3, 0); }),
         "substance concentration unit 3 outside 0 to 2"},
        {"substance time unit", damaged([](CMovrekDoc& p) { setChemicalUnits(p, 0, -1); }),
         "substance time unit -1 outside 0 to 1"},
        {"exposure time", damaged([](CMovrekDoc& p) { addExposure(p, qQNaN(), 1.0f); }),
         "exposure time nan outside 0 to 1e+09"},
        {"exposure concentration", damaged([](CMovrekDoc& p) { addExposure(p, 8.0f, 2.0e9f); }),
         "exposure concentration 2e+09 outside 0 to 1e+09"},
        {"negative exposure concentration", damaged([](CMovrekDoc& p) { addExposure(p, 8.0f, -0.5f); }),
         "exposure concentration -0.5 outside 0 to 1e+09"},
        {"validation test result", damaged([](CMovrekDoc& p) { addElementTest(p, 2); }),
         "validation test result 2 outside 0 to 1"},
        {"grid flag", damaged([](CMovrekDoc& p) { p.SetGridStatus(2); }), "grid flag 2 outside 0 to 1"},
        {"implementation as validation flag", damaged([](CMovrekDoc& p) { p.setImplSameVal(256); }),
         "implementation as validation flag 256 outside 0 to 1"},
        {"layout connections flag", damaged([](CMovrekDoc& p) { p.LayoutEnableDrawLinks(7); }),
         "layout connections flag 7 outside 0 to 1"},
        {"layout element scale", damaged([](CMovrekDoc& p) { p.LayoutSetDefElementScaleSize(11.0); }),
         "layout element scale 11 outside 0 to 10"},
        {"layout element scale NaN", damaged([](CMovrekDoc& p) { p.LayoutSetDefElementScaleSize(qQNaN()); }),
         "layout element scale nan outside 0 to 10"},
        {"element MTTFd", damaged([](CMovrekDoc& p) { elementOf(p).SetMTTFdDirect(5e303); }),
         "element MTTFd 5e+303 outside 0 to 3.40282e+38"},
        {"element B10d", damaged([](CMovrekDoc& p) { elementOf(p).SetB10d(qQNaN()); }), "element B10d nan outside"},
        {"element failure rate", damaged([](CMovrekDoc& p) { elementOf(p).SetDFT(-2.0); }),
         "element failure rate -2 outside"},
        {"element DC", damaged([](CMovrekDoc& p) { elementOf(p).SetDirectDC(100.5); }),
         "element DC 100.5 outside 0 to 100"},
        {"element MTTFd from B10d", damaged([](CMovrekDoc& p) { elementOf(p).SetMTTFdFromB10d(qInf()); }),
         "element MTTFd from B10d inf outside 0 to 1.79769e+308"},
        {"element MTTFd source", damaged([](CMovrekDoc& p) { elementOf(p).SetMTTFdFrom(2); }),
         "element MTTFd source 2 outside 0 to 1"},
        {"element fault exclusion", damaged([](CMovrekDoc& p) { elementOf(p).SetFaultExclusion(-1); }),
         "element fault exclusion flag -1 outside 0 to 1"},
        {"block DC source", damaged([](CMovrekDoc& p) { blockOf(p).SetDCOption(3); }),
         "block DC source 3 outside 0 to 2"},
        {"block mission time", damaged([](CMovrekDoc& p) { blockOf(p).SetMT(-qInf()); }),
         "block mission time -inf outside"},
        {"block shortest mission time", damaged([](CMovrekDoc& p) { blockOf(p).SetShortestMT(-5); }),
         "block shortest mission time -5 outside 0 to 2147483647"},
        {"block MTTFd of its elements", damaged([](CMovrekDoc& p) { blockOf(p).SetMTTFdFromElements(qQNaN()); }),
         "block MTTFd of its elements nan outside 0 to inf"},
        {"block measure DC", damaged([](CMovrekDoc& p) { blockOf(p).SetDCFromMeasures(-0.5); }),
         "block DC of its measure -0.5 outside 0 to 100"},
        {"channel MTTFd", damaged([](CMovrekDoc& p) { subsystemOf(p).GetFirstCanal().SetMTTFd(-1.0); }),
         "channel MTTFd -1 outside 0 to inf"},
        {"channel test flag", damaged([](CMovrekDoc& p) { subsystemOf(p).GetFirstCanal().SetTest(2); }),
         "channel test flag 2 outside 0 to 1"},
        {"subsystem MTTFd", damaged([](CMovrekDoc& p) { subsystemOf(p).SetDirectMTTFd(1e39); }),
         "subsystem MTTFd 1e+39 outside 0 to 3.40282e+38"},
        {"subsystem mission time", damaged([](CMovrekDoc& p) { subsystemOf(p).SetMT(qInf()); }),
         "subsystem mission time inf outside"},
        {"subsystem CCF points", damaged([](CMovrekDoc& p) { subsystemOf(p).SetDirectCCF(101.0); }),
         "subsystem CCF points 101 outside 0 to 100"},
        {"subsystem PFH", damaged([](CMovrekDoc& p) { subsystemOf(p).SetDirectPFh(qQNaN()); }),
         "subsystem PFH nan outside 0 to 1.79769e+308"},
        {"subsystem PL bound to PFH", damaged([](CMovrekDoc& p) { subsystemOf(p).EnablePLPFhBind(5); }),
         "subsystem PL bound to PFH flag 5 outside 0 to 1"},
        {"subsystem requirement flag",
         damaged([](CMovrekDoc& p) { subsystemOf(p).SetRequeriment(PerformanceLevelCalculation::SingleFault, 2); }),
         "subsystem category requirement flag 2 outside 0 to 1"},
        {"hazard applies flag", damaged([](CMovrekDoc& p) { hazardOf(p).SetApplied(-1); }),
         "hazard applies flag -1 outside 0 to 1"},
        {"gap applies flag", damaged([](CMovrekDoc& p) { hazardOf(p).GetGapData().SetApplicable(3); }),
         "gap applies flag 3 outside 0 to 1"},
        {"CCF measure points", damaged([](CMovrekDoc& p) { subsystemOf(p).GetMeasureAt(0)->SetPoints(5e303); }),
         "CCF measure points 5e+303 outside 0 to 100"},
        {"safety function PFH", damaged([](CMovrekDoc& p) { functionOf(p).SetPFh(-1e-7); }),
         "safety function PFH -1e-07 outside 0 to inf"},
        {"safety function operations", damaged([](CMovrekDoc& p) { functionOf(p).SetNop(qQNaN()); }),
         "safety function operations nan outside"},
        {"safety limit", damaged([](CMovrekDoc& p) { addLimitedFunction(p, qInf()); }),
         "limit maximum inf outside"},
        {"substance limit", damaged([](CMovrekDoc& p) { addSubstance(p, [](SustanciaData& s) { s.SetVLAEDppm(qQNaN()); }); }),
         "substance daily limit nan outside 0 to"},
        {"negative substance limit",
         damaged([](CMovrekDoc& p) { addSubstance(p, [](SustanciaData& s) { s.SetVLAECmg(-0.5); }); }),
         "substance short-term limit -0.5 outside 0 to"},
        {"substance exposure",
         damaged([](CMovrekDoc& p) { addSubstance(p, [](SustanciaData& s) { s.SetED(std::numeric_limits<float>::infinity()); }); }),
         "substance daily exposure inf outside 0 to 3.40282e+38"},
        {"substance flag", damaged([](CMovrekDoc& p) { addSubstance(p, [](SustanciaData& s) { s.SetVLB(2); }); }),
         "substance biological limit flag 2 outside 0 to 1"},
        {"combined exposure",
         damaged([](CMovrekDoc& p) { setChemicalUnits(p, 0, 0, -2.0f); }),
         "combined daily exposure -2 outside"},
    };
    ASSERT_TRUE(document.OnOpenDocument(write(projectBytes(), QStringLiteral("open.zub"))));
    document.SetModifiedFlag(true);
    const QByteArray before = serialized();
    const QString openPath = document.GetPathName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QString file = write(c.bytes, QStringLiteral("damaged.zub"));
        app.boxes.clear();
        EXPECT_FALSE(document.OnOpenDocument(file));
        ASSERT_EQ(app.boxes.size(), 1u);
        const QString& prompt = app.boxes[0].prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("Failed to load project file:\n") + file)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("Unexpected file format"))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QLatin1String(c.detail))) << prompt.toStdString();
        EXPECT_EQ(serialized(), before);
        EXPECT_EQ(document.GetPathName(), openPath);
        EXPECT_TRUE(document.IsModified());
    }
}

// The domains reach as far as the program's tables: a hazard the database does not list, a
// mode or element type it lists last, the answers of every risk graph and the ends of the
// scales keep a project readable.
TEST_F(ProjectFileDomains, ValuesAtTheEndsOfTheirDomainsOpen)
{
    const Damage edges[] = {
        [](CMovrekDoc& p) { zoneOf(p).GetGenericRiskData()[0]->SetCode(9999); },
        [](CMovrekDoc& p) { zoneOf(p).GetModesLst()[0]->SetMode(9999); },
        [](CMovrekDoc& p) {
            measureOf(p).SetPlrOrSIL(5, 1);
            measureOf(p).SetCategory(4);
            measureOf(p).SetLesion(11);
            measureOf(p).SetFreq(-1);
        },
        [](CMovrekDoc& p) {
            hazardOf(p).SetHRNi(-1);
            setFactorValue(p, userDefHRN::HRNInitial, userDefHRN::Frequency, -1);
        },
        [](CMovrekDoc& p) {
            functionOf(p).SetCategory(-1);
            functionOf(p).SetDirectPLr('e');
        },
        [](CMovrekDoc& p) {
            p.SetNormativeGraph(2);
            p.SetMinimumCat(-1);
        },
        [](CMovrekDoc& p) {
            contactOf(p).SetBodyPart(29);
            contactOf(p).SetForce(collabHazardParams::LargestForce);
            contactOf(p).SetFinalSpeed(collabHazardParams::LargestSpeed);
            contactOf(p).SetFinalArea(collabHazardParams::LargestArea);
            contactOf(p).SetPayload(collabHazardParams::LargestMass);
            contactOf(p).SetFinalMass(0.0);
            contactOf(p).SetArea(0.0);
            contactOf(p).SetSpeed(std::numeric_limits<double>::min());
        },
        [](CMovrekDoc& p) {
            setLabelsFont(p, CLogFont::LargestQuality, CLogFont::LargestWidth);
            setFirstChannel(p, -1);
            inputOf(p).SetReset(1);
            inputOf(p).SetAllowLinkage(0);
            inputOf(p).SetExcludeFromMatrix(1);
            addLink(p, [](auto& l) {
                l.SetSWType(LayoutMatrixSpace::CLayoutLink::FeedbackLink);
                l.SetValidation(1);
                l.SetVerified(1);
            });
        },
        [](CMovrekDoc& p) { addElementTest(p, 1); },
        [](CMovrekDoc& p) {
            setChemicalUnits(p, 2, 1);
            addExposure(p, 0.0f, ExpData::LargestEntry);
        },
        [](CMovrekDoc& p) {
            const double largest = std::numeric_limits<float>::max();
            elementOf(p).SetMTTFdDirect(largest);
            elementOf(p).SetDirectDC(100.0);
            blockOf(p).SetMTTFdFromElements(qInf());
            subsystemOf(p).GetFirstCanal().SetMTTFd(qInf());
        },
        [](CMovrekDoc& p) {
            subsystemOf(p).SetDirectPFh(5e303);
            functionOf(p).SetPFh(qInf());
            subsystemOf(p).GetMeasureAt(0)->SetPoints(100.0);
            subsystemOf(p).SetMeasuresCCF(100.0);
        },
        [](CMovrekDoc& p) { addSubstance(p, [](SustanciaData& s) { s.SetVLAEDppm(SustanciaData::NoLimit); }); },
        [](CMovrekDoc& p) {
            measureOf(p).GetMCValData()->setStatus(2);
            hazardOf(p).SetKeyGroup(0x7FFFFFFFu);
            p.LayoutSetDefElementScaleSize(10.0);
        },
    };
    for (const Damage& edge : edges) {
        const QByteArray bytes = projectBytes(edge);
        app.boxes.clear();
        ASSERT_TRUE(document.OnOpenDocument(write(bytes, QStringLiteral("edge.zub"))));
        EXPECT_TRUE(app.boxes.empty());
        EXPECT_EQ(serialized(), bytes);
    }
    // A drive function's limit is typed or taken from a catalog, of either sign. The graphic
    // model numbers its functions afresh when it is stored, so its value is compared.
    ASSERT_TRUE(document.OnOpenDocument(
        write(projectBytes([](CMovrekDoc& p) { addLimitedFunction(p, -5e303); }), QStringLiteral("limit.zub"))));
    EXPECT_TRUE(app.boxes.empty());
    ASSERT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().size(), 1u);
    const auto& limits = document.GetPLGfxData().GetSafetyFunctionMap().begin()->second.GetLimits();
    ASSERT_EQ(limits.GetCount(), 1);
    EXPECT_EQ(limits.GetAt(0)->GetMax(), -5e303);
}

// What one object of the file names of another must be in the file: a name of nothing is
// cleared and listed in one message, the rest of the project opens, and the file stays as it was.
TEST_F(ProjectFileDomains, ReferencesToNothingAreClearedAndListedInOneMessage)
{
    const QByteArray bytes = projectBytes([](CMovrekDoc& p) {
        measureOf(p).SetSFId(44);
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("Light curtain"));
        function.SetAccessPointId(99);
        p.GetPLGfxData().AddSafetyFunction(function);
        auto* link = new LayoutMatrixSpace::CLayoutLink;
        link->SetInputId(555);
        link->SetOutputId(40000);
        p.GetLayoutLinkLst().push_back(link);
    });
    const QString file = write(bytes, QStringLiteral("dangling.zub"));
    ASSERT_TRUE(document.OnOpenDocument(file));
    ASSERT_EQ(app.boxes.size(), 1u);
    const QString& prompt = app.boxes[0].prompt;
    for (const char* line : {"These references were cleared:",
                             "\nAccess point \"Infeed\", mode \"Normal\", hazard 1, measure 1: safety function 44",
                             "\nSafety function \"Light curtain\": access point 99",
                             "\nConnection from element 555 to element 40000: element 555"})
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(line))) << prompt.toStdString();
    EXPECT_EQ(measureOf(document).GetSFId(), 0u);
    ASSERT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().size(), 1u);
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().begin()->second.GetAccessPointId(), 0);
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_EQ(document.GetLayoutElementLst().size(), 1u);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), bytes);
}

// A measure may name a function of its access point or of the graphic model: a project whose
// model was changed keeps both.
TEST_F(ProjectFileDomains, ReferencesToFunctionsOfEitherModelOpenWithoutMessage)
{
    const QByteArray bytes = projectBytes([](CMovrekDoc& p) {
        measureOf(p).SetSFId(9);
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetAccessPointId(7);
        ASSERT_EQ(p.GetPLGfxData().AddSafetyFunction(function), 1);
        ZoneTest::modeNamed(zoneOf(p), QStringLiteral("Normal"))->GetAt(1)->GetMCAt(0)->SetSFId(1);
    });
    ASSERT_TRUE(document.OnOpenDocument(write(bytes, QStringLiteral("linked.zub"))));
    EXPECT_TRUE(app.boxes.empty());
    const ModeData& normal = *ZoneTest::modeNamed(zoneOf(document), QStringLiteral("Normal"));
    EXPECT_EQ(normal.GetAt(0)->GetMCAt(0)->GetSFId(), 9u);
    EXPECT_EQ(normal.GetAt(1)->GetMCAt(0)->GetSFId(), 1u);
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionMap().at(1).GetAccessPointId(), 7);
}

// The stored projects of the program's earlier versions hold no value outside its domain and
// no reference to nothing.
TEST_F(ProjectFileDomains, TheStoredProjectsOpenWithoutMessage)
{
    // The fixture's element types are the small project's; these files hold others.
    app.elementTypes.clear();
    const QDir stored(testDataPath(QStringLiteral("zub")));
    const QStringList files = stored.entryList({QStringLiteral("*.zub")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        app.boxes.clear();
        EXPECT_TRUE(document.OnOpenDocument(stored.filePath(name)));
        EXPECT_TRUE(app.boxes.empty()) << (app.boxes.empty() ? std::string() : app.boxes[0].prompt.toStdString());
    }
}

} // namespace
