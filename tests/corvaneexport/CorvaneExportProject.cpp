#include "CorvaneExportProject.h"

#include "RiskAssessmentBuilder.h"

#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QPoint>

#include <memory>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::CRiskZone;

namespace CorvaneExportProject {

namespace {

void describe(PerformanceLevelCalculation::CommonSFData& function, const QString& name)
{
    function.SetName(name);
    function.SetType(QStringLiteral("Stop"));
    function.SetEvent(QStringLiteral("Door opened"));
    function.SetSState(QStringLiteral("Motor off"));
    function.SetReaction(QStringLiteral("< 100 ms"));
    function.SetDocumentation(QStringLiteral("EN ISO 13849-1"));
    function.SetProcReq(QStringLiteral("Keine"));
    function.SetConditions(QStringLiteral("Stopped"));
}

void addPoint(CMovrekDoc& document, std::unique_ptr<CRiskZone> point, int id, const QString& name, int modeId)
{
    point->SetID(id);
    point->SetDescription(name);
    RiskAssessmentBuilder::AddTask(*point, modeId, QStringLiteral("Operation"), {10});
    document.AddAccessPoint(std::move(point));
}

} // namespace

void Fill(CMovrekDoc& document)
{
    document.GetAccessPointsArray().RemoveAll();
    document.GetPLGfxData().GetSafetyFunctionMap().clear();
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    document.SetPrjName(QStringLiteral("Line4"));
    document.SetTitle(QStringLiteral("Line4.zub"));
    document.SetPrjResponsible(QStringLiteral("Jörg & <QA>"));
    document.SetProjectDescription(QStringLiteral("Cold forming line"));
    document.SetProjectNotes(QStringLiteral("Notes"));
    document.SetMinimumCat(0);
    document.SetMinimumPLorSIL(3);

    RisksAssessmentSpace::MachineData& machine = document.GetMachineData();
    machine.SetDescription(QStringLiteral("Presse & <Linie> à froid"));
    machine.SetManufacturer(QStringLiteral("Müller GmbH"));
    machine.SetModel(QStringLiteral("P-500"));
    machine.SetSerialNum(QStringLiteral("SN-42"));
    machine.SetManufacturerDate(QDateTime(QDate(2019, 3, 7), QTime(12, 0)));

    addPoint(document, std::make_unique<CRiskZone>(CRiskZone::Rectangle, 300, 400, 100, 200), PressId,
             QStringLiteral("Presse Tür & <Schutz>"), 1);
    const QPoint triangle[] = {{10, 20}, {50, 5}, {40, 60}};
    addPoint(document, std::make_unique<CRiskZone>(triangle, 3), CellId, QStringLiteral("Zelle"), 2);

    auto standard = std::make_unique<FuncData>();
    describe(*standard, QStringLiteral("Tür verriegeln"));
    standard->SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    standard->SetDirectPLr('e');
    standard->SetAnalisysPLr('b');
    standard->SetCategory(PerformanceLevelCalculation::Category3);
    standard->SetNop(8760);
    standard->AddXMLInputComponentToList(1, QStringLiteral("S1"));
    standard->AddXMLInputComponentToList(3, QStringLiteral("E-Stop"));
    standard->AddXMLLogicComponentToList(30, QStringLiteral("PLC"));
    standard->AddXMLOutputComponentToList(9, QStringLiteral("K1"));
    document.GetAccessPointsArray().GetAt(0)->GetSFList().push_back(std::move(standard));

    FuncDataPLGfx stop;
    describe(stop, QStringLiteral("Not-Halt & <Stopp>"));
    stop.SetAnalisysPLr('d');
    stop.SetCategory(PerformanceLevelCalculation::CategoryB);
    stop.SetNop(0.4);
    stop.AddXMLInputComponentToList(3, QStringLiteral("E-Stop"));
    stop.AddXMLOutputComponentToList(9, QStringLiteral("K1"));
    stop.AddXMLOutputComponentToList(11, QStringLiteral("Valve"));
    stop.SetAccessPointId(PressId);
    stop.SetApOrder(1);
    document.AddSafetyFunction(stop);

    FuncDataPLGfx watch;
    describe(watch, QStringLiteral("Überwachung"));
    watch.SetCategory(PerformanceLevelCalculation::Category4);
    watch.SetNop(1e5);
    watch.AddXMLInputComponentToList(1, QStringLiteral("S1"));
    watch.AddXMLLogicComponentToList(30, QStringLiteral("PLC"));
    watch.AddXMLOutputComponentToList(11, QStringLiteral("Valve"));
    watch.SetAccessPointId(PressId);
    watch.SetApOrder(2);
    document.AddSafetyFunction(watch);
    document.SetModifiedFlag(false);
}

} // namespace CorvaneExportProject
