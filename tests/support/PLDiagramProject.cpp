#include "PLDiagramProject.h"

#include "DocumentLayoutBuilder.h"
#include "RiskAssessmentBuilder.h"
#include "ScopedClockAndGuids.h"
#include "TestData.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QDateTime>

#include <initializer_list>
#include <memory>

namespace PLDiagramProject {

namespace {

using namespace PerformanceLevelCalculation;
using namespace LayoutMatrixSpace;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

// Element boxes on a grid, so that the layout shows each one apart.
QRect cell(int column, int row)
{
    return QRect(60 + column * 160, 60 + row * 140, 80, 80);
}

template <class Element>
Element& placeAt(DocumentLayoutBuilder& layout, long id, qint16 type, QRect box, CLayoutContainer* container = nullptr)
{
    Element& element = layout.place<Element>(id, type, container);
    element.SetRect(box);
    return element;
}

void buildLayout(CMovrekDoc& document)
{
    DocumentLayoutBuilder layout(document);
    auto& s1 = placeAt<CLayoutInputElement>(layout, GuardSwitch1, GuardSwitchType, cell(0, 0));
    auto& s2 = placeAt<CLayoutInputElement>(layout, GuardSwitch2, GuardSwitchType, cell(0, 1));
    auto& stop = placeAt<CLayoutInputElement>(layout, EmergencyStop, EmergencyStopType, cell(0, 2));
    auto& block = placeAt<CLayoutLogicBlock>(layout, AndBlock, AndBlockType, cell(1, 0));
    auto& plc = placeAt<CLayoutPLC>(layout, SafetyPlc, PlcType, cell(2, 1));
    auto& module = placeAt<CLayoutIOModule>(layout, IoModule, IoModuleType, cell(2, 0));
    module.SetPLC(SafetyPlc);
    auto& k1 = placeAt<CLayoutOutputElement>(layout, Contactor1, ContactorType, cell(3, 0));
    auto& k2 = placeAt<CLayoutOutputElement>(layout, Contactor2, ContactorType, cell(3, 1));
    auto& relay = placeAt<CLayoutAuxRelay>(layout, AuxRelay, AuxRelayType, cell(3, 2));
    auto& box = placeAt<CLayoutContainer>(layout, Container, ContainerType, QRect(60 + 4 * 160, 300, 140, 160));
    placeAt<CLayoutOutputElement>(layout, Valve, ValveType, QRect(60 + 4 * 160 + 30, 340, 80, 80), &box);
    auto& solution = placeAt<CLayoutESSElement>(layout, SafetySolution, SafetySolutionType, cell(1, 3));

    const auto link = [&](CLayoutElement& from, CLayoutElement& to, long safetyFunction) {
        layout.link(from, to).SetSFRef(safetyFunction);
    };
    link(s1, block, GuardDoorSF);
    link(s2, block, GuardDoorSF);
    link(block, module, GuardDoorSF);
    link(module, plc, GuardDoorSF);
    link(plc, k1, GuardDoorSF);
    link(plc, k2, GuardDoorSF);
    link(stop, plc, EmergencyStopSF);
    link(plc, relay, EmergencyStopSF);
    link(relay, box, EmergencyStopSF);
    link(solution, k1, UnassignedSF);
    layout.layOutWithDocumentFonts();
}

// The model element on the layout element, which records that it carries the subsystem.
BElement& element(CMovrekDoc& document, long id, const QString& name, long layoutId, long subsystem)
{
    BElement& added = document.GetPLGfxData().GetMapOfElements()[id];
    added.SetName(name);
    added.SetLayoutElementId(layoutId);
    if (CLayoutElement* onLayout = document.GetPLGfxData().FindLayoutElementByLayoutId(layoutId))
        onLayout->GetSBRefs()->IdRefAdd(subsystem);
    return added;
}

BloquePLGfx block(const QString& name, long elementId)
{
    BloquePLGfx made;
    made.SetName(name);
    made.AddElementRefToBl(elementId);
    return made;
}

SubsistemaPLGfx computed(const QString& name, sbCategories category)
{
    SubsistemaPLGfx subsystem;
    subsystem.SetName(name);
    subsystem.SetCategory(category);
    subsystem.SetPLFrom(PLFromCategory);
    subsystem.SetMTTFdFrom(MTTFdFromChannels);
    subsystem.SetRequeriment(BasicPrinciplesUsed, 1);
    subsystem.SetRequeriment(WellTriedPrinciples, 1);
    subsystem.SetRequeriment(WellTriedComponents, 1);
    subsystem.SetRequeriment(SingleFault, 1);
    return subsystem;
}

SubsistemaPLGfx direct(const QString& name, char pl, double pfh, long elementId)
{
    SubsistemaPLGfx subsystem;
    subsystem.SetName(name);
    subsystem.SetPLFrom(PLDirect);
    subsystem.SetPL(pl);
    subsystem.SetPLDirectNoBind(QString(QChar::fromLatin1(pl)));
    subsystem.SetDirectPFh(pfh);
    subsystem.SetCategory(Category4);
    subsystem.SetDirectElementRef(elementId);
    return subsystem;
}

void addFunction(CPLDiagramData& model, long id, const QString& name, char plr, int accessPoint,
                 std::initializer_list<long> subsystems)
{
    FuncDataPLGfx function;
    function.SetName(name);
    function.SetPLrOption(PLrDirect);
    function.SetDirectPLr(plr);
    function.SetNop(8760);
    function.SetAccessPointId(accessPoint);
    for (long subsystem : subsystems)
        function.GetPLGfxSubsystems()->IdRefAdd(subsystem);
    model.InsertSFPair(id, function);
}

void buildModel(CMovrekDoc& document)
{
    CPLDiagramData& model = document.GetPLGfxData();

    BElement& s1 = element(document, ElementS1, QStringLiteral("Guard switch S1"), GuardSwitch1, GuardSwitchesSB);
    s1.SetMTTFdFrom(ElementMTTFdFromB10d);
    s1.SetB10d(2000000);
    s1.SetDCFrom(ElementDCDirect);
    s1.SetDirectDC(99);
    BElement& s2 = element(document, ElementS2, QStringLiteral("Guard switch S2"), GuardSwitch2, GuardSwitchesSB);
    s2.SetMTTFdDirect(100);
    s2.SetDCFrom(ElementDCDirect);
    s2.SetDirectDC(90);
    element(document, ElementPlc, QStringLiteral("Safety PLC"), SafetyPlc, PlcSB);
    BElement& k1 = element(document, ElementK1, QStringLiteral("Contactor K1"), Contactor1, ContactorsSB);
    k1.SetMTTFdDirect(25);
    k1.SetDCFrom(ElementDCDirect);
    k1.SetDirectDC(60);
    BElement& k2 = element(document, ElementK2, QStringLiteral("Contactor K2"), Contactor2, ContactorsSB);
    k2.SetMTTFdDirect(50);
    BElement& stop = element(document, ElementEmergencyStop, QStringLiteral("Emergency stop"), EmergencyStop,
                             EmergencyStopSB);
    stop.SetFaultExclusion(1);
    // Worn by the function's operations: replaced before its T10d, a warning.
    BElement& relay = element(document, ElementAuxRelay, QStringLiteral("Auxiliary relay"), AuxRelay, AuxRelaySB);
    relay.SetMTTFdFrom(ElementMTTFdFromB10d);
    relay.SetB10d(100000);
    element(document, ElementValve, QStringLiteral("Valve"), Valve, ValveSB).SetMTTFdDirect(50);
    element(document, ElementIoModule, QStringLiteral("Safe I/O module"), IoModule, IoModuleSB).SetMTTFdDirect(150);
    element(document, ElementSolution, QStringLiteral("Safety solution"), SafetySolution, SolutionSB);

    SubsistemaPLGfx switches = computed(QStringLiteral("Guard switches"), Category3);
    switches.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("S1"), ElementS1));
    switches.GetRealSecondChannel()->AddBlock(block(QStringLiteral("S2"), ElementS2));
    switches.SetCCFFrom(CCFFromDirect);
    switches.SetDirectCCF(65);
    model.InsertSBPair(GuardSwitchesSB, switches);

    model.InsertSBPair(PlcSB, direct(QStringLiteral("Safety PLC"), 'e', 2.5e-9, ElementPlc));

    SubsistemaPLGfx contactors = computed(QStringLiteral("Contactors"), Category2);
    contactors.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("K1"), ElementK1));
    contactors.GetTestChannelGfx()->AddBlock(block(QStringLiteral("K2"), ElementK2));
    contactors.GetTestChannelGfx()->SetTest(1);
    contactors.SetCCFFrom(CCFFromDirect);
    contactors.SetDirectCCF(64.9);
    model.InsertSBPair(ContactorsSB, contactors);

    SubsistemaPLGfx emergencyStop = computed(QStringLiteral("Emergency stop"), Category1);
    emergencyStop.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("ES"), ElementEmergencyStop));
    emergencyStop.SetFaultExclusion(1);
    model.InsertSBPair(EmergencyStopSB, emergencyStop);

    SubsistemaPLGfx auxRelay = computed(QStringLiteral("Auxiliary relay"), Category1);
    auxRelay.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("KA"), ElementAuxRelay));
    model.InsertSBPair(AuxRelaySB, auxRelay);

    SubsistemaPLGfx valve = computed(QStringLiteral("Valve"), Category1);
    valve.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("V"), ElementValve));
    model.InsertSBPair(ValveSB, valve);

    SubsistemaPLGfx module = computed(QStringLiteral("Safe I/O module"), Category1);
    module.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("IO"), ElementIoModule));
    model.InsertSBPair(IoModuleSB, module);

    model.InsertSBPair(SolutionSB, direct(QStringLiteral("Safety solution"), 'd', 1e-7, ElementSolution));

    addFunction(model, GuardDoorSF, QStringLiteral("Guard door"), 'd', PressId,
                {GuardSwitchesSB, IoModuleSB, PlcSB, ContactorsSB});
    addFunction(model, EmergencyStopSF, QStringLiteral("Emergency stop"), 'b', CellId,
                {EmergencyStopSB, PlcSB, AuxRelaySB, ValveSB});
    addFunction(model, UnassignedSF, QStringLiteral("Solution"), 'd', 0, {SolutionSB});

    for (const auto& entry : model.GetMapOfElements())
        model.GetElementIdGen().MarkID(quint32(entry.first));
    model.UpdateSetSFNop({GuardDoorSF, EmergencyStopSF, UnassignedSF});
    model.ReCalculateAllSubsystems();
    model.ReCalculateAllSafetyFunctions();
}

void buildAssessment(CMovrekDoc& document)
{
    CRiskZone& press = *document.GetAccesPointById(PressId);
    RisksAssessmentSpace::ModeData& pressTask =
        RiskAssessmentBuilder::AddTask(press, 1, QString::fromLatin1(PressTask), {DescribedHazardCode, UndescribedHazardCode});
    RiskAssessmentBuilder::AddMeasure(*pressTask.GetAt(0), GuardDoorSF, {DescribedOption}, 4).SetRefElement(QStringLiteral("Guard"));
    RiskAssessmentBuilder::AddMeasure(*pressTask.GetAt(0), GuardDoorSF, {UndescribedOption}, 4);
    RiskAssessmentBuilder::AddMeasure(*pressTask.GetAt(1), GuardDoorSF, {DescribedOption, UndescribedOption}, 3);

    CRiskZone& cell = *document.GetAccesPointById(CellId);
    RisksAssessmentSpace::ModeData& cellTask = RiskAssessmentBuilder::AddTask(cell, 2, QString::fromLatin1(CellTask), {DescribedHazardCode});
    RiskAssessmentBuilder::AddMeasure(*cellTask.GetAt(0), EmergencyStopSF, {DescribedOption}, 3);
}

} // namespace

QString FixturePath()
{
    return testDataPath(QStringLiteral("zub/pl-diagram.zub"));
}

void Fill(CMovrekDoc& document)
{
    // What stamps a time or an identifier on its own stamps the same one at every run.
    const ScopedClockAndGuids stamps;
    document.DeleteContents();
    document.SetPrjName(QStringLiteral("PL diagram"));
    document.SetAssessmentType(1);
    // A new machine is dated today; the fixture keeps one date.
    document.GetMachineData().SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1700000000));
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    RiskAssessmentBuilder::AddAccessPoint(document, PressId, QStringLiteral("Press"), QStringLiteral("{0d7f3a52-6c1e-4b8a-9f3d-2e5a7c9b1d40}"), 0);
    RiskAssessmentBuilder::AddAccessPoint(document, CellId, QStringLiteral("Cell"), QStringLiteral("{8e2b4c61-3a9d-4f7e-b5c2-1d6e8f0a2b73}"), 1);
    buildLayout(document);
    buildModel(document);
    buildAssessment(document);
}

bool Open(CMovrekDoc& document)
{
    return document.OnOpenDocument(FixturePath());
}

void AddNegativeCodeHazard(CMovrekDoc& document)
{
    CRiskZone& press = *document.GetAccesPointById(PressId);
    RiskData hazard;
    hazard.AllocateMCArray(0);
    RiskAssessmentBuilder::AddMeasure(hazard, GuardDoorSF, {DescribedOption}, 4);
    press.AddHazard(NegativeHazardCode, 1, hazard, press.GetModesLst().front().get());
}

} // namespace PLDiagramProject
