#include "ValidationProject.h"

#include "DocumentLayoutBuilder.h"
#include "PictureSamples.h"
#include "RiskAssessmentBuilder.h"
#include "TestData.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "serialization/CPicture.h"

using namespace LayoutMatrixSpace;

namespace {

constexpr auto Abnormal = ValidationParam::Abnormal;
constexpr auto Normal = ValidationParam::Normal;
constexpr auto IOCheck = ValidationParam::IOCheck;

template <class Element>
Element& named(Element& element, const char* description, int accessPoint)
{
    element.SetDescription(QString::fromUtf8(description));
    element.SetAccessPointId(accessPoint, 0);
    return element;
}

void addMode(RisksAssessmentSpace::CRiskZone& point, int modeId, const char* name)
{
    point.AddMode(modeId, -1, QString::fromUtf8(name), nullptr, 0, 0, 0, 0, nullptr);
}

using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

enum Implementation { NotImplemented = 0, Implemented = 1 };
enum Validation { NotTested = 0, Pass = 1, Fail = 2 };

MCData& addMeasure(RiskData& hazard, std::initializer_list<int> options, int implemented, int validation)
{
    MCData& measure = RiskAssessmentBuilder::AddMeasure(hazard, 0, options, 3);
    measure.GetMCImplData()->setStatus(implemented);
    measure.GetMCValData()->setStatus(validation);
    measure.SetValidated(validation == Pass);
    return measure;
}

// The corrective measures of the robot cell's mode (see the header).
void addCellMeasures(RisksAssessmentSpace::CRiskZone& cell)
{
    RisksAssessmentSpace::ModeData& automatic = *cell.GetModesLst().front();
    for (int index = 0; index < automatic.GetCount(); ++index) {
        automatic.GetAt(index)->SetApplied(index != ValidationProject::UnappliedHazard);
        automatic.GetAt(index)->AllocateMCArray(0);
    }
    cell.GetGenericRiskData()[ValidationProject::KeyHazard]->SetInitialDetailPicture(testBitmap(40, 30), 400, 400);

    RiskData& key = *automatic.GetAt(ValidationProject::KeyHazard);
    key.SetKeyGroup(ValidationProject::CloneGroup);
    key.SetDescription(QStringLiteral("Ram closes on the hands"));
    addMeasure(key, {4101}, Implemented, Pass);
    RisksAssessmentSpace::HRNGapData& gap = key.GetGapData();
    gap.SetApplicable(1);
    gap.AddStatus(QStringLiteral("Fixed guard at the rear"));
    RisksAssessmentSpace::GapInitialStatus sign(QStringLiteral("Warning sign at the infeed"));
    const CPicture signPicture(testBitmap(36, 28));
    sign.SetStatusPic(&signPicture);
    gap.AddStatus(sign);

    automatic.GetAt(ValidationProject::CloneHazard)->CloneMC(key, ValidationProject::CloneGroup);
    addMeasure(*automatic.GetAt(ValidationProject::UnappliedHazard), {4101}, Implemented, Pass);

    RiskData& failed = *automatic.GetAt(ValidationProject::FailedHazard);
    addMeasure(failed, {4102}, Implemented, Fail);
    failed.GetGapData().SetApplicable(1);

    RiskData& open = *automatic.GetAt(ValidationProject::MeasuresHazard);
    open.SetDescription(QStringLiteral("Gripper drops the part"));
    MCData& passed = addMeasure(open, {4101, 4102}, Implemented, Pass);
    const CPicture measurePicture(testBitmap(30, 20));
    passed.CopyToPicture1(&measurePicture);
    RisksAssessmentSpace::MCValidationData& validation = *passed.GetMCValData();
    validation.setDesc(QStringLiteral("Light curtain stops the robot"));
    validation.setDate(QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC));
    validation.setMCPic1(testBitmap(24, 36));
    validation.getResponsible()->setName(QStringLiteral("Ana Checker"));
    validation.getResponsible()->setCompany(QStringLiteral("Qentar Machines"));
    validation.getResponsible()->setSignature(testBitmap(48, 16));
    addMeasure(open, {4103}, NotImplemented, NotTested);
    addMeasure(open, {4104}, Implemented, NotTested);
}

} // namespace

ValidationProject::ValidationProject()
{
    using namespace MatrixTypes;
    DocumentLayoutBuilder layout(document);

    addMode(*press, 1, "Automatic");
    addMode(*press, 2, "Setup");
    for (int code : CellHazardCodes)
        cell->AddRiskCode(code, 1);
    addMode(*cell, 1, "Automatic");
    addCellMeasures(*cell);
    document.setImplSameVal(0);

    addTests(*emergencyStop, {{"Contact check", "Read both contacts at the PLC", IOCheck}});
    lightCurtain->GetOSSDs().Add("OSSD2");

    pullCord = &named(layout.place<CLayoutInputElement>(PullCordId, EmergencyStop), "Conveyor pull cord", 1);
    addTests(*pullCord, {{"Cord slack", "Cut the cord", Abnormal},
                         {"Pull cord", "Pull the cord while the conveyor runs", Normal},
                         {"Cord signal", "Read the cord's signal at the PLC", IOCheck}});
    bridge = &named(layout.place<CLayoutBridge>(BridgeId, SeriesBridgeType), "Conveyor bridge", 1);
    conveyor = &named(layout.place<CLayoutOutputElement>(ConveyorId, Drive), "Conveyor drive", 1);
    cordToBridge = &layout.link(*pullCord, *bridge);
    bridgeToConveyor = &layout.link(*bridge, *conveyor);
    recordResults(*cordToBridge, *pullCord, *conveyor, {{1, "Stops at once"}, {1, ""}, {0, "No signal"}});

    addTests(*valve, {{"Clamp closes", "Switch the valve off", Normal}});
    ventValve = &named(layout.place<CLayoutOutputElement>(VentValveId, Valve, valveIsland), "Vent valve", 1);
    addTests(*ventValve, {{"Vent opens", "Switch the valve off", Normal},
                          {"Coil check", "Measure the coil current", IOCheck}});
    spareValve = &named(layout.place<CLayoutOutputElement>(SpareValveId, Valve, valveIsland), "Spare valve", 1);

    kit = &named(layout.place<CLayoutESSElement>(KitId, EmbeddedSolutionType), "Door interlock kit", 2);
    addTests(*kit, {{"Kit stop", "Open the door while the cell runs", Normal},
                    {"Kit diagnostics", "Read the kit's diagnostic output", IOCheck}});
    kitSwitch = &named(layout.place<CLayoutInputElement>(KitSwitchId, GuardSwitch, kit), "Kit guard switch", 2);
    addTests(*kitSwitch, {{"Kit door open", "Open the door", Normal}});
    kitContactor = &named(layout.place<CLayoutOutputElement>(KitContactorId, Contactor, kit), "Kit contactor", 2);
    addTests(*kitContactor, {{"Kit contactor drops", "Weld a contact", Abnormal}});

    layout.subsystem(KitSubsystemB, true, {kit});
    layout.subsystem(KitSubsystemA, true, {kit});
    auto& subsystems = document.GetPLGfxData().GetMapOfSubsystems();
    subsystems[KitSubsystemA].SetName(QStringLiteral("Kit logic A"));
    subsystems[KitSubsystemB].SetName(QStringLiteral("Kit logic B"));
    addTests(subsystems[KitSubsystemA], {{"Logic A reacts", "Open the door", Normal}});

    arrangeOnPage();
}

std::vector<qint16> ValidationProject::ElementTypes()
{
    using namespace MatrixTypes;
    return {GuardSwitch, LightCurtain,   EmergencyStop, Contactor,        Drive,    Valve,
            AndBlock,    ResetButton,    ResetLogic,    SafetyRelay,      SeriesBridgeType, SafetyPLC,
            AuxRelay,    IOModule,       Container,     WarningLamp,      EmbeddedSolutionType};
}

QString ValidationProject::FixturePath()
{
    return testDataPath(QStringLiteral("zub/validation.zub"));
}

std::unique_ptr<CMovrekDoc> ValidationProject::Open(const IClock* clock)
{
    return OpenTestData(QStringLiteral("zub/validation.zub"), clock);
}

CLayoutLink* ValidationProject::LinkBetween(CMovrekDoc& document, long from, long to)
{
    for (CLayoutObject* object : document.GetLayoutLinkLst()) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (link->GetInputElement() && link->GetInputElement()->GetId() == from && link->GetOutputElement()
            && link->GetOutputElement()->GetId() == to)
            return link;
    }
    return nullptr;
}
