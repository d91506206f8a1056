#include "SistemaExportProject.h"

#include "DocumentLayoutBuilder.h"
#include "RiskAssessmentBuilder.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "plcalc/CCFMeasure.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <initializer_list>

namespace SistemaExportProject {

namespace {

using namespace PerformanceLevelCalculation;
using namespace LayoutMatrixSpace;

constexpr long S1 = 3001, S2 = 3002, StopButton = 3003, Plc = 8001, K1 = 4001, K2 = 4002, K3 = 4003, Valve = 4004;

void buildLayout(CMovrekDoc& document)
{
    DocumentLayoutBuilder layout(document);
    for (long id : {S1, S2, StopButton})
        layout.place<CLayoutInputElement>(id, FixtureTypes::Input);
    layout.place<CLayoutPLC>(Plc, FixtureTypes::PLC);
    for (long id : {K1, K2, K3, Valve})
        layout.place<CLayoutOutputElement>(id, FixtureTypes::Output);
}

BElement& element(CMovrekDoc& document, long id, const QString& name, long layoutId, long subsystem)
{
    BElement& added = document.GetPLGfxData().GetMapOfElements()[id];
    added.SetName(name);
    added.SetManufacturer(QStringLiteral("Maker %1").arg(id));
    added.SetDocumentation(QStringLiteral("Data sheet %1").arg(id));
    added.SetTechnology(elTechnology(id % 6 + 1));
    added.SetLayoutElementId(layoutId);
    if (CLayoutElement* onLayout = document.GetPLGfxData().FindLayoutElementByLayoutId(layoutId))
        onLayout->GetSBRefs()->IdRefAdd(subsystem);
    return added;
}

void measuredDC(BElement& element, double dc, const QString& notEnough)
{
    element.SetDCFrom(ElementDCFromMeasure);
    element.SetMeasureType(QStringLiteral("Input device"));
    element.SetMeasureDesc(QStringLiteral("Cross monitoring of inputs"));
    element.SetMeasureDependsOn(QStringLiteral("Test rate"));
    element.SetMinDC(60);
    element.SetMaxDC(90);
    element.SetDCFromMeasures(dc);
    element.SetNotEnoughPL(notEnough);
}

BloquePLGfx block(const QString& name, std::initializer_list<long> elements)
{
    BloquePLGfx made;
    made.SetName(name);
    made.SetManufacturer(QStringLiteral("Block maker"));
    for (long id : elements)
        made.AddElementRefToBl(id);
    return made;
}

SubsistemaPLGfx computed(const QString& name, sbCategories category)
{
    SubsistemaPLGfx subsystem;
    subsystem.SetName(name);
    subsystem.SetReference(QStringLiteral("REF-") + name.left(3));
    subsystem.SetManufacturer(QStringLiteral("Maker of ") + name);
    subsystem.SetCategory(category);
    subsystem.SetPLFrom(PLFromCategory);
    subsystem.SetMTTFdFrom(MTTFdFromChannels);
    subsystem.SetCCFFrom(CCFFromDirect);
    subsystem.SetDirectCCF(80);
    return subsystem;
}

SubsistemaPLGfx direct(const QString& name, char pl, double pfh)
{
    SubsistemaPLGfx subsystem;
    subsystem.SetName(name);
    subsystem.SetPLFrom(PLDirect);
    subsystem.SetPL(pl);
    subsystem.SetPLDirectNoBind(QString(QChar::fromLatin1(pl)));
    subsystem.SetDirectPFh(pfh);
    subsystem.SetCategory(Category4);
    return subsystem;
}

void buildElements(CMovrekDoc& document)
{
    BElement& e1 = element(document, 1, QStringLiteral("Door switch S1"), S1, DoorSwitchesSB);
    e1.SetB10d(2000000);
    e1.SetMTTFdFrom(ElementMTTFdFromB10d);
    e1.SetProcCycles(500);
    e1.SetNop(1000);
    e1.SetDirectDC(99);
    BElement& e2 = element(document, 2, QStringLiteral("Door switch S2"), S2, DoorSwitchesSB);
    e2.SetMTTFdDirect(62.5);
    measuredDC(e2, 90, QStringLiteral("e"));
    BElement& e3 = element(document, 3, QStringLiteral("Contactor K3"), K3, ContactorsSB);
    e3.SetMTTFdDirect(2.5);
    measuredDC(e3, 60, QString());
    BElement& e4 = element(document, 4, QStringLiteral("Contactor K1"), K1, ContactorsSB);
    e4.SetMTTFdDirect(100);
    e4.SetTechnology(0);
    element(document, 5, QStringLiteral("Contactor K2"), K2, ContactorsSB).SetMTTFdDirect(1234567);
    element(document, 6, QStringLiteral("Stop button"), StopButton, StopSB).SetFaultExclusion(1);
    element(document, 7, QStringLiteral("Safety PLC"), Plc, PlcSB);
    element(document, 8, QStringLiteral("Valve"), Valve, ValveSB).SetMTTFdDirect(30);
}

void buildSubsystems(CPLDiagramData& model)
{
    SubsistemaPLGfx switches = computed(QStringLiteral("Door switches"), Category3);
    switches.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("S1"), {1}));
    switches.GetRealSecondChannel()->AddBlock(block(QStringLiteral("S2"), {2}));
    switches.SetCCFFrom(CCFFromMeasures);
    switches.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("Separation of signal paths"), 15));
    switches.AddMeasure(CCFMeasure(QStringLiteral("Diversity"), QStringLiteral("Different technologies"), 20));
    switches.SetMeasuresCCF(35);
    for (sbRequeriments flag : {BasicPrinciplesUsed, WellTriedPrinciples, SingleFault})
        switches.SetRequeriment(flag, 1);
    model.InsertSBPair(DoorSwitchesSB, switches);

    SubsistemaPLGfx plc = direct(QStringLiteral("Safety PLC"), 'e', 2.5e-9);
    plc.SetDirectElementRef(7);
    model.InsertSBPair(PlcSB, plc);

    SubsistemaPLGfx contactors = computed(QStringLiteral("Contactors"), Category2);
    contactors.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("K1 & K3"), {4, 3}));
    contactors.GetTestChannelGfx()->AddBlock(block(QStringLiteral("K2"), {5}));
    contactors.GetTestChannelGfx()->SetTest(1);
    contactors.GetRealSecondChannel()->AddBlock(block(QStringLiteral("Unused"), {8}));
    model.InsertSBPair(ContactorsSB, contactors);

    SubsistemaPLGfx stop = computed(QStringLiteral("Stop"), Category1);
    stop.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("Button"), {6}));
    stop.SetRequeriment(BasicPrinciplesUsed, 1);
    model.InsertSBPair(StopSB, stop);

    SubsistemaPLGfx valve = computed(QStringLiteral("Valve"), CategoryB);
    valve.GetFirstChannelGfx()->AddBlock(block(QStringLiteral("V"), {8}));
    model.InsertSBPair(ValveSB, valve);

    model.InsertSBPair(SoftwareSB, direct(QStringLiteral("Software"), 'd', 2.5e-7));
}

void addFunction(CPLDiagramData& model, long id, const QString& name, double nop, std::initializer_list<long> subsystems,
                 const QString& uuid)
{
    FuncDataPLGfx function;
    function.SetName(name);
    function.SetNop(nop);
    function.SetUUID(uuid);
    function.SetAccessPointId(1);
    for (long subsystem : subsystems)
        function.GetPLGfxSubsystems()->IdRefAdd(subsystem);
    model.InsertSFPair(id, function);
}

void buildFunctions(CPLDiagramData& model)
{
    addFunction(model, GuardSF, QStringLiteral("Guard & <door>"), 1.5e6, {ContactorsSB, PlcSB, DoorSwitchesSB},
                QString::fromLatin1(SharedUuid));
    addFunction(model, EmergencyStopSF, QStringLiteral("Emergency \"stop\""), 8760, {ValveSB, StopSB, PlcSB},
                QString::fromLatin1(SharedUuid));
    addFunction(model, SoftwareSF, QStringLiteral("Software"), 100, {SoftwareSB}, QString());
    FuncDataPLGfx& emergency = *model.GetSafetyFunctionById(EmergencyStopSF);
    emergency.SetPLrOption(PLrDirect);
    emergency.SetDirectPLr('d');
    emergency.SetLesion(2);
    emergency.SetFreq(3);
    emergency.SetProb(6);
    FuncDataPLGfx& software = *model.GetSafetyFunctionById(SoftwareSF);
    software.SetPLrOption(PLrFromAnalysis);
    software.SetAnalisysPLr('c');
    software.SetLesion(1);
    software.SetFreq(4);
    software.SetProb(5);
}

} // namespace

void Fill(CMovrekDoc& document)
{
    document.DeleteContents();
    document.SetPrjName(QStringLiteral("Press line 4"));
    document.SetPrjResponsible(QStringLiteral("A. Engineer"));
    document.GetMachineData().SetDescription(QStringLiteral("Hydraulic press with a guard door"));
    document.GetMachineData().SetModel(QStringLiteral("HP-400"));
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    RiskAssessmentBuilder::AddAccessPoint(document, 1, QStringLiteral("Press"), QStringLiteral("{0d7f3a52-6c1e-4b8a-9f3d-2e5a7c9b1d40}"), 0);
    buildLayout(document);
    buildElements(document);
    CPLDiagramData& model = document.GetPLGfxData();
    buildSubsystems(model);
    buildFunctions(model);
    model.ReCalculateAllSubsystems();
    model.ReCalculateAllSafetyFunctions();
    // As the last computation of the PL diagram left it.
    model.GetSafetyFunctionById(SoftwareSF)->SetPFh(2.5e-7);
}

} // namespace SistemaExportProject
