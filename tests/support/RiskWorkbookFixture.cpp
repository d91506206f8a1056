#include "RiskWorkbookFixture.h"

#include "PictureSamples.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/MachineData.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"
#include "serialization/CPicture.h"


#include <iterator>

using namespace RisksAssessmentSpace;

namespace {

constexpr int OperationMode = 1;
constexpr int StepMode = 3;
constexpr int OwnMode = 4;
constexpr int StepTask = 1;
// The clone group of point 2.
constexpr quint32 CloneGroup = 200;

struct SampleFactor
{
    int id;
    const char* name;
    const char* abbreviation;
    double values[3];
};
constexpr SampleFactor Factors[] = {
    {userDefHRN::Frequency, "Frequency of exposure", "FE", {0.5, 1, 2.5}},
    {userDefHRN::Probability, "Probability of occurrence", "PR", {1, 2, 5}},
    {userDefHRN::Perdida, "Degree of possible harm", "DPH", {0.5, 4, 8}},
    {userDefHRN::Personas, "Number of persons", "NP", {1, 2, 4}},
};

// A picture of its own size for every use, so that pictures mixed up show.
CPicture picture(int width, int height)
{
    return CPicture(testBitmap(width, height));
}

QString hazardName(int code)
{
    return QStringLiteral("Hazard of code %1").arg(code);
}

} // namespace

RiskWorkbookFixture::RiskWorkbookFixture(CMovrekDoc& document, HazardTest::ScriptedServices& services,
                                         DocumentTestHost::DocumentApp& app, const Options& options)
    : m_document(document), m_options(options)
{
    document.SetPrjName(QStringLiteral("Sample press line"));
    document.SetPrjCompany(QStringLiteral("Sample Works Ltd"));
    document.SetPrjResponsible(QStringLiteral("J. Doe"));
    document.SetTitle(QStringLiteral("Press line 3.zub"));
    // Local times, so that the days shown are the same in every time zone.
    document.SetPrjTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    for (const int code : HazardCodes)
        services.riskDescriptions[code] = hazardName(code);
    for (int extra = int(std::size(HazardCodes)); extra < options.hazardsPerPoint; ++extra)
        services.riskDescriptions[100 + extra] = hazardName(100 + extra);
    services.modeNames[OperationMode] = QStringLiteral("Normal operation");
    services.modeNames[StepMode] = QStringLiteral("Task step");
    services.modeNames[OwnMode] = QStringLiteral("Other mode");
    services.scoring = &document.GetHRNFactorsObj();
    for (int option = 1; option <= 2; ++option)
        app.descriptions[{QStringLiteral("MC_RIESGOS"), 4100 + option}] =
            QStringLiteral("Sample measure option %1").arg(option);
    scoring(options.functionFactor);
    document.SetPLCalculationModule(options.plDiagram ? CMovrekDoc::PLDiagramModel : CMovrekDoc::StandardPLModel);
    for (int id = 1; id <= options.accessPoints; ++id)
        addAccessPoint(id);
    if (options.plDiagram)
        diagramFunctions();
}

void RiskWorkbookFixture::scoring(bool functionFactor)
{
    userDefHRN& scoring = m_document.GetHRNFactorsObj();
    scoring.DeleteFactors();
    for (const SampleFactor& sample : Factors) {
        mapOfFactors factor;
        factor.SetName(QString::fromLatin1(sample.name));
        factor.SetAbbreviation(QString::fromLatin1(sample.abbreviation));
        for (int value = 0; value < 3; ++value)
            factor.AddFactorValue(value + 1, descAndFactor(QStringLiteral("%1 level %2").arg(sample.abbreviation).arg(value + 1),
                                                           QString(), sample.values[value]));
        scoring.AddFactorMap(sample.id, factor);
    }
    scoring.ClearHRNMap();
    struct Band
    {
        const char* name;
        double min, max;
        quint32 colour;
    };
    const Band bands[] = {{"Low", 0, 5, LowColour}, {"Medium", 5, 50, MediumColour}, {"High", 50, 1000, HighColour}};
    for (const Band& band : bands) {
        int id = 0;
        scoring.AddHRNRange(QString::fromLatin1(band.name), id);
        scoring.SetHRNMinFactor(id, band.min);
        scoring.SetHRNMaxFactor(id, band.max);
        scoring.SetHRNColor(id, band.colour);
    }
    if (!functionFactor)
        return;
    scoring.SetFunctionFactor(userDefHRN::Personas, QStringLiteral("FE*PR"));
    scoring.SetSeverityFactor(userDefHRN::Perdida);
    userDefHRN::FuncRangeVector ranges;
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Rare"), 0, 2, 0));
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Often"), 2, 20, 0));
    scoring.ReplaceFuncRanges(ranges);
    int code = 0;
    scoring.AddHRNMatrixValue(QStringLiteral("Acceptable"), code, LowColour);
    scoring.AddHRNMatrixValue(QStringLiteral("Tolerable"), code, MediumColour);
    scoring.AddHRNMatrixValue(QStringLiteral("Intolerable"), code, HighColour);
    // Severity value s and range r give min(3, s + r - 1).
    std::vector<int> cells;
    for (int severity = 1; severity <= 3; ++severity)
        for (int range = 1; range <= 2; ++range)
            cells.push_back(std::min(3, severity + range - 1));
    scoring.SetHRNMatrixValues(cells.data(), 3, 2);
}

void RiskWorkbookFixture::addAccessPoint(int id)
{
    auto made = std::make_unique<CRiskZone>();
    CRiskZone& point = *made;
    point.SetID(id);
    point.SetDescription(id == 1 ? QStringLiteral("Infeed conveyor") : QStringLiteral("Press cell %1").arg(id));
    point.SetAccessPointType(AccessPointTypes[size_t(id - 1) % std::size(AccessPointTypes)]);
    for (int entry = 0; entry < m_options.hazardsPerPoint; ++entry) {
        const int code = entry < int(std::size(HazardCodes)) ? HazardCodes[entry] : 100 + entry;
        point.AddRiskCode(code, 1);
    }
    const bool withTask = id <= 2 && !m_options.operationModeOnly;
    if (withTask)
        point.GetHazardTasks().Add(StepTask, QStringLiteral("Die change"), QStringLiteral("Change the upper die"),
                                   QStringLiteral("hands"));
    point.AddMode(OperationMode, -1, QStringLiteral("Normal operation"), nullptr, 0, 0, 0, 0, nullptr);
    if (!m_options.operationModeOnly)
        point.AddMode(OwnMode, -1, QStringLiteral("Manual cleaning"), nullptr, 0, 0, 0, 0, nullptr);
    if (withTask)
        point.AddMode(StepMode, StepTask, QStringLiteral("Lower the ram"), nullptr, 0, 0, 0, 0, nullptr);
    if (id == 1 && m_options.pictures) {
        MachineData machine;
        machine.SetManufacturer(QStringLiteral("Qentar Machines"));
        machine.SetDescription(QStringLiteral("Roller conveyor"));
        machine.SetModel(QStringLiteral("RC-20"));
        machine.SetSerialNum(QStringLiteral("SN-0042"));
        machine.SetManufacturerDate(QDateTime(QDate(2019, 5, 14), QTime(12, 0)));
        point.SetMachineInfo(machine);
        point.SetPicture(new CPicture(testBitmap(64, 48)));
        point.GetGenericRiskData().front()->SetInitialDetailPicture(testBitmap(40, 30), 400, 400);
    } else if (id == 1) {
        MachineData machine;
        machine.SetModel(QStringLiteral("RC-20"));
        point.SetMachineInfo(machine);
    }
    m_document.GetAccessPointsArray().Add(std::move(made));
    if (!m_options.plDiagram) {
        for (quint32 code = 1; code <= 2; ++code) {
            PerformanceLevelCalculation::FuncData function;
            function.SetName(QStringLiteral("Guard interlock %1 of point %2").arg(code).arg(id));
            function.SetType(QStringLiteral("Interlock"));
            function.SetEvent(QStringLiteral("Guard opened"));
            function.SetReaction(QStringLiteral("Stop the rollers"));
            function.SetSState(QStringLiteral("Rollers at rest"));
            function.SetDocumentation(QStringLiteral("Drawing E-%1%2").arg(id).arg(code));
            function.SetProcReq(QStringLiteral("Stop within 200 ms"));
            function.SetRequeriments(QStringLiteral("Category 3"));
            function.SetAnalisysPLr(code == 1 ? 'd' : 'c');
            if (id == 1 && code == 1 && m_options.pictures) {
                const CPicture image = picture(50, 40);
                function.SetPicture(&image);
            }
            point.AddSF(code, function);
            functionNames << function.GetName();
        }
    }
    for (const auto& mode : point.GetModesLst())
        for (int index = 0; index < mode->GetCount(); ++index)
            fillHazard(point, *mode, index);
    if (id == 2) {
        ModeData& operation = *point.GetModesLst().front();
        RiskData& key = *operation.GetAt(0);
        RiskData& clone = *operation.GetAt(1);
        key.SetKeyGroup(CloneGroup);
        clone.CloneMC(key, CloneGroup);
    }
}

void RiskWorkbookFixture::fillHazard(CRiskZone& point, ModeData& mode, int index)
{
    RiskData& hazard = *mode.GetAt(index);
    const int id = point.GetID();
    const userDefHRN& scoring = m_document.GetHRNFactorsObj();
    hazard.SetDescription(QStringLiteral("Hazard %1 of %2 in %3").arg(index + 1).arg(point.GetDescription(),
                                                                                   mode.GetDescription()));
    hazardDescriptions << hazard.GetDescription();
    const bool applied = !(id == 1 && mode.GetMode() == OperationMode && index == 2);
    hazard.SetApplied(applied ? 1 : 0);
    for (const SampleFactor& factor : Factors) {
        hazard.SetFactorValue(userDefHRN::HRNInitial, factor.id, 3, &scoring, 1);
        hazard.SetFactorValue(userDefHRN::HRNFinal, factor.id, 1, &scoring, 1);
    }
    if (!applied)
        return;
    appliedHazardDescriptions << hazard.GetDescription();
    const int measures =
        m_options.measuresPerHazard > 0 ? m_options.measuresPerHazard : mode.GetMode() == OperationMode ? 2 : 1;
    hazard.AllocateMCArray(0);
    for (int m = 0; m < measures; ++m) {
        auto measure = std::make_unique<MCData>();
        measure->ReplaceOptions({4101 + m});
        measure->SetPlrOrSIL(4 - m, 0);
        measure->SetSFId(quint32(m_options.plDiagram ? (id == 1 ? m % 2 + 1 : 3) : m % 2 + 1));
        measure->SetLesion(2);
        measure->SetFreq(4);
        measure->SetProbability(5);
        measure->SetResultStr(QStringLiteral("Result %1.%2.%3").arg(id).arg(index + 1).arg(m + 1));
        if (m_options.pictures && id == 1 && mode.GetMode() == OperationMode && index == 0) {
            const CPicture first = picture(30 + 10 * m, 20);
            measure->CopyToPicture1(&first);
            if (m == 1) {
                const CPicture second = picture(24, 36);
                measure->CopyToPicture2(&second);
            }
        }
        hazard.GetMCData()->push_back(std::move(measure));
    }
    if (id > 2 && !m_options.gapEverywhere)
        return;
    for (const SampleFactor& factor : Factors)
        hazard.SetFactorValue(userDefHRN::HRNGap, factor.id, 2, &scoring, 1);
    HRNGapData& gap = hazard.GetGapData();
    gap.SetApplicable(1);
    gap.AddStatus(QStringLiteral("Fixed guard at %1.%2").arg(id).arg(index + 1));
    if (id == 1 && mode.GetMode() == OperationMode && index == 0) {
        GapInitialStatus status(QStringLiteral("Warning sign at the infeed"));
        if (m_options.pictures) {
            const CPicture image = picture(36, 28);
            status.SetStatusPic(&image);
        }
        gap.AddStatus(status);
    }
}

void RiskWorkbookFixture::diagramFunctions()
{
    const int points[] = {1, 1, 2};
    for (size_t i = 0; i < std::size(points); ++i) {
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("Diagram function %1 of point %2").arg(i + 1).arg(points[i]));
        function.SetType(QStringLiteral("Two-hand control"));
        function.SetAccessPointId(points[i]);
        function.SetAnalisysPLr(i == 0 ? 'e' : 'c');
        m_document.AddSafetyFunction(function);
        functionNames << function.GetName();
    }
}

CRiskZone& RiskWorkbookFixture::accessPoint(int position) const
{
    return *m_document.GetAccessPointsArray().GetAt(position);
}

RiskData& RiskWorkbookFixture::hazard(int position, int modeKind, int index) const
{
    for (const auto& mode : accessPoint(position).GetModesLst())
        if (mode->GetMode() == modeKind)
            return *mode->GetAt(index);
    throw std::out_of_range("no mode of that kind");
}
