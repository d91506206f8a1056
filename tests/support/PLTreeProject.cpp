#include "PLTreeProject.h"

#include "RiskAssessmentBuilder.h"
#include "ScopedClockAndGuids.h"
#include "TestData.h"
#include "document/CMovrekDoc.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"

#include <QDateTime>

namespace PLTreeProject {

namespace {

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

BElement element(const QString& name, double mttfd, double dc = 0.0)
{
    BElement e;
    e.SetName(name);
    e.SetMTTFdFrom(ElementMTTFdDirect);
    e.SetMTTFdDirect(mttfd);
    e.SetDCFrom(ElementDCDirect);
    e.SetDirectDC(dc);
    e.SetMT(20);
    return e;
}

Bloque block(const QString& name, const BElement& part)
{
    Bloque b;
    b.SetName(name);
    b.SetMT(20);
    b.AddElement(part);
    return b;
}

Subsistema* subsystem(const QString& name, sbCategories category)
{
    auto* s = new Subsistema();
    s->SetName(name);
    s->SetCategory(category);
    s->FillCategoryRequeriments(category);
    s->SetMT(20);
    return s;
}

void setCCF(Subsistema& s, double points)
{
    s.SetCCFFrom(CCFFromDirect);
    s.SetDirectCCF(points);
}

FuncData doorInterlock()
{
    FuncData sf(1);
    sf.SetName(QStringLiteral("Door interlock"));
    sf.SetPLrOption(PLrDirect);
    sf.SetDirectPLr('d');

    Subsistema* switches = subsystem(QStringLiteral("Door switches"), Category3);
    setCCF(*switches, 70);
    BElement s1;
    s1.SetName(QStringLiteral("S1 contact"));
    s1.SetMTTFdFrom(ElementMTTFdFromB10d);
    s1.SetB10d(2e6);
    s1.SetNop(52800);
    s1.SetMT(20);
    switches->GetFirstCanal().AddBlock(block(QStringLiteral("S1"), s1));
    switches->GetSecondCanal().AddBlock(block(QStringLiteral("S2"), element(QStringLiteral("S2 contact"), 100, 99)));
    sf.AddSubsistema(switches);

    Subsistema* plc = subsystem(QStringLiteral("Safety PLC"), Category4);
    plc->SetPLFrom(PLDirect);
    plc->EnablePLPFhBind(1);
    plc->SetDirectPFh(5e-9);
    sf.AddSubsistema(plc);

    Subsistema* contactors = subsystem(QStringLiteral("Contactors"), Category2);
    setCCF(*contactors, 65);
    contactors->GetFirstCanal().AddBlock(block(QStringLiteral("K1"), element(QStringLiteral("K1 coil"), 100, 90)));
    contactors->GetTestCanal().AddBlock(block(QStringLiteral("K3"), element(QStringLiteral("K3 coil"), 50)));
    sf.AddSubsistema(contactors);
    return sf;
}

FuncData lightCurtain()
{
    FuncData sf(1);
    sf.SetName(QStringLiteral("Light curtain"));
    sf.SetPLrOption(PLrDirect);
    sf.SetDirectPLr('e');

    Subsistema* curtain = subsystem(QStringLiteral("Curtain"), Category4);
    setCCF(*curtain, 80);
    for (SCanal* channel : {&curtain->GetFirstCanal(), &curtain->GetSecondCanal()}) {
        Bloque ossd = block(QStringLiteral("OSSD"), element(QStringLiteral("OSSD output"), 40, 60));
        ossd.SetMTTFdFrom(BlockMTTFdDirect);
        ossd.SetMTTFdDirect(150);
        ossd.SetDCFrom(BlockDCDirect);
        ossd.SetDirectDC(99);
        channel->AddBlock(ossd);
    }
    sf.AddSubsistema(curtain);

    Subsistema* motor = subsystem(QStringLiteral("Motor"), CategoryB);
    motor->GetFirstCanal().AddBlock(block(QStringLiteral("M1"), element(QStringLiteral("M1 drive"), 20)));
    sf.AddSubsistema(motor);
    return sf;
}

FuncData emergencyStop()
{
    FuncData sf(1);
    sf.SetName(QStringLiteral("Emergency stop"));
    sf.SetPLrOption(PLrFromAnalysis);
    sf.SetCategory(Category1);

    Subsistema* button = subsystem(QStringLiteral("E-stop button"), Category1);
    button->GetFirstCanal().AddBlock(block(QStringLiteral("E1"), element(QStringLiteral("E1 contact"), 100)));
    sf.AddSubsistema(button);

    Subsistema* cable = subsystem(QStringLiteral("Cable"), Category1);
    cable->SetFaultExclusion(1);
    sf.AddSubsistema(cable);
    return sf;
}

void addMeasures(ModeData& task, unsigned sf, const QString& reference)
{
    for (int hazard = 0; hazard < task.GetCount(); ++hazard)
        RiskAssessmentBuilder::AddMeasure(*task.GetAt(hazard), long(sf), {MeasureOption}, 4).SetRefElement(reference);
}

} // namespace

QString FixturePath()
{
    return testDataPath(QStringLiteral("zub/pl-tree.zub"));
}

void Fill(CMovrekDoc& document, int assessmentType)
{
    // What stamps a time or an identifier on its own stamps the same one at every run.
    const ScopedClockAndGuids stamps;
    document.DeleteContents();
    document.SetPrjName(QStringLiteral("PL tree"));
    document.SetAssessmentType(assessmentType);
    document.GetMachineData().SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1700000000));
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    RiskAssessmentBuilder::AddAccessPoint(document, RobotCellId, QStringLiteral("Robot cell"),
                                          QStringLiteral("{5b1d2c3e-4f60-4a7b-8c9d-0e1f2a3b4c5d}"), 0);
    RiskAssessmentBuilder::AddAccessPoint(document, ConveyorId, QStringLiteral("Conveyor"),
                                          QStringLiteral("{6c2e3d4f-5a71-4b8c-9dae-1f2a3b4c5d6e}"), 1);

    CRiskZone& cell = *document.GetAccesPointById(RobotCellId);
    cell.AddSF(DoorInterlockSF, doorInterlock());
    cell.AddSF(LightCurtainSF, lightCurtain());
    addMeasures(RiskAssessmentBuilder::AddTask(cell, 1, QStringLiteral("Automatic operation"), {HazardCode, SecondHazardCode}),
                DoorInterlockSF, QString::fromLatin1(DoorInterlockReference));
    addMeasures(RiskAssessmentBuilder::AddTask(cell, 2, QStringLiteral("Maintenance"), {}), DoorInterlockSF,
                QString::fromLatin1(DoorInterlockReference));

    CRiskZone& conveyor = *document.GetAccesPointById(ConveyorId);
    conveyor.AddSF(EmergencyStopSF, emergencyStop());
    addMeasures(RiskAssessmentBuilder::AddTask(conveyor, 3, QStringLiteral("Cleaning"), {HazardCode}), EmergencyStopSF,
                QString::fromLatin1(EmergencyStopReference));
    // Computed, as opening the file leaves it.
    document.GetAccessPointsArray().RecalculateAllSafetyFunctions();
}

bool Open(CMovrekDoc& document)
{
    return document.OnOpenDocument(FixturePath());
}

} // namespace PLTreeProject
