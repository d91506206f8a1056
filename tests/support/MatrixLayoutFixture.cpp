#include "MatrixLayoutFixture.h"

#include "DocumentLayoutBuilder.h"
#include "TestData.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/ValidationParam.h"
#include "layout/elementAddInfo.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <initializer_list>
#include <memory>

using namespace LayoutMatrixSpace;

namespace {

RisksAssessmentSpace::CRiskZone* addAccessPoint(CMovrekDoc& document, int id, quint16 type, const QString& name)
{
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(id);
    point->SetAccessPointType(type);
    point->SetDescription(name);
    RisksAssessmentSpace::CRiskZone* added = point.get();
    document.GetAccessPointsArray().Add(std::move(point));
    return added;
}

struct Description
{
    const char* description;
    const char* userCode;
    int accessPoint;
};

template <class Element>
Element& described(Element& element, const Description& d)
{
    element.SetDescription(QString::fromUtf8(d.description));
    element.SetUserCode(QString::fromUtf8(d.userCode));
    element.SetAccessPointId(d.accessPoint, 0);
    return element;
}

// The element's values of the PLC's parameters, by parameter number from 1.
void assignToPLC(CLayoutTypedElement& element, long plcId, std::initializer_list<const char*> values)
{
    element.SetPLC(plcId, 0);
    quint32 parameter = 1;
    for (const char* value : values)
        element.GetPLCParams()->Add(parameter++, QString::fromUtf8(value));
}

elementAddInfo addresses(const char* io1, const char* io2, int channel, int channel2)
{
    elementAddInfo info;
    info.SetIOModule(QString::fromUtf8(io1));
    info.SetIOModule2(QString::fromUtf8(io2));
    info.SetChNumber(channel);
    info.SetChNumber2(channel2);
    return info;
}

void addSafetyFunction(CMovrekDoc& document, long id, int accessPoint, int driveType, char plr)
{
    PerformanceLevelCalculation::FuncDataPLGfx& function = document.GetPLGfxData().GetSafetyFunctionMap()[id];
    function.SetAccessPointId(accessPoint);
    function.SetIEC61800Type(driveType);
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr(plr);
}

} // namespace

void MatrixLayout::addTests(CValidableElement& element, std::initializer_list<Test> tests)
{
    long number = element.GetMaxValidationParamTestNum();
    for (const Test& t : tests) {
        auto test = std::make_unique<ValidationParam>();
        test->SetTestNum(++number);
        test->SetType(t.type);
        test->SetDescription(QString::fromUtf8(t.description));
        test->SetMethod(QString::fromUtf8(t.method));
        element.GetValidationParams().push_back(std::move(test));
    }
}

void MatrixLayout::recordResults(CLayoutLink& link, const CLayoutInputElement& input, const CLayoutElement& output,
                                 std::initializer_list<Result> results)
{
    link.ReplaceStepByStepValParams(output.GetId(), input.GetValidationParams());
    ValidationParamList& recorded = *link.GetStepbyStepValParams(output.GetId(), 0);
    auto test = recorded.begin();
    for (const Result& r : results) {
        (*test)->SetPassed(r.passed);
        (*test)->SetNote(QString::fromUtf8(r.note));
        ++test;
    }
}

std::unique_ptr<CMovrekDoc> MatrixLayout::OpenTestData(const QString& name, const IClock* clock)
{
    auto document = std::make_unique<CMovrekDoc>(clock);
    if (!document->OnOpenDocument(testDataPath(name)))
        return nullptr;
    return document;
}

std::map<int, IEC_61800_5_2> MatrixLayout::driveSubFunctions()
{
    std::map<int, IEC_61800_5_2> types;
    types[1].NombreCorto = QStringLiteral("STO");
    types[1].Nombre = QStringLiteral("Safe torque off");
    types[2].NombreCorto = QStringLiteral("SS1");
    types[2].Nombre = QStringLiteral("Safe stop 1");
    return types;
}

MatrixLayout::MatrixLayout()
{
    using namespace MatrixTypes;
    document.SetPrjName(QStringLiteral("Press line"));
    document.SetPrjCompany(QStringLiteral("Example Machines"));
    document.SetPrjResponsible(QStringLiteral("J. Smith"));
    document.SetProjectDescription(QStringLiteral("Press line with robot cell"));
    document.SetPrjTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
    document.SetValidationTime(QDateTime(QDate(2024, 4, 9), QTime(14, 30), Qt::UTC));
    document.SetValidationMethod(1);
    document.SetPLCalculationModule(1);

    press = addAccessPoint(document, 1, 2, QStringLiteral("Press"));
    cell = addAccessPoint(document, 2, 3, QStringLiteral("Robot cell"));

    DocumentLayoutBuilder layout(document);
    plc = &described(layout.place<CLayoutPLC>(30001, SafetyPLC), {"Safety PLC", "PLC1", -1});
    plc->AddParam(QStringLiteral("Input address"), CParamData::InputParams);
    plc->AddParam(QStringLiteral("Test pulse"), CParamData::InputParams);
    plc->AddParam(QStringLiteral("Output address"), CParamData::OutputParams);
    plc->SetMSCT(20);
    plc->SetCallTime(10);
    ioModule = &described(layout.place<CLayoutIOModule>(32001, IOModule), {"Safe IO card", "IO1", -1});
    ioModule->SetPLC(plc->GetId());
    ioModule->SetModule(QStringLiteral("M1"));
    ioModule->SetSlot(QStringLiteral("3"));

    resetButton = &described(layout.place<CLayoutResetElement>(21001, ResetButton), {"Press reset", "", 1});
    assignToPLC(*resetButton, plc->GetId(), {"I0.3"});
    const elementAddInfo resetAddresses = addresses("I0.3", "", 5, -1);
    resetButton->SetAddInfo(&resetAddresses);
    resetLogic = &described(layout.place<CLayoutResetLogicBlock>(24001, ResetLogic), {"Press reset logic", "", 1});
    relayReset = &described(layout.place<CLayoutResetElement>(21002, ResetButton), {"Cell reset", "", 2});

    doorSwitch = &described(layout.place<CLayoutInputElement>(1001, GuardSwitch), {"Front guard switch", "S1", 1});
    doorSwitch->SetManufacturerDescription(QStringLiteral("Guard switch 2NC"));
    doorSwitch->SetReference(QStringLiteral("GS-200"));
    assignToPLC(*doorSwitch, plc->GetId(), {"I0.0", "T1"});
    const elementAddInfo doorAddresses = addresses("I0.0", "I0.1", 3, 4);
    doorSwitch->SetAddInfo(&doorAddresses);
    addTests(*doorSwitch, {{"Open guard", "Open the guard while the press runs"},
                           {"Channel fault", "Short-circuit both channels"}});

    emergencyStop = &described(layout.place<CLayoutInputElement>(3001, EmergencyStop), {"Emergency stop", "", 1});
    assignToPLC(*emergencyStop, plc->GetId(), {"I0.2"});
    const elementAddInfo stopAddresses = addresses("I0.2", "", 3, -1);
    emergencyStop->SetAddInfo(&stopAddresses);
    emergencyStop->SetReset(1);
    emergencyStop->SetFuncValidation(1);
    emergencyStop->SetFuncValComment(QStringLiteral("Checked on site"));
    addTests(*emergencyStop, {{"Press button", "Press the button while the press runs"}});

    lightCurtain = &described(layout.place<CLayoutInputElement>(2001, LightCurtain), {"Cell light curtain", "B1", 2});
    lightCurtain->GetPLCParams()->Add(1, QStringLiteral("S12"));
    addTests(*lightCurtain, {{"Interrupt beams", "Walk through the protective field"}});

    logic = &described(layout.place<CLayoutLogicBlock>(15001, AndBlock), {"Guard and stop", "", 1});
    logic->SetPLC(plc->GetId(), 0);
    LogicParam offending;
    logic->GetLogicExp().ParseStringToExpr(QStringLiteral("1001 AND 3001"), offending);
    logic->SetValidStatus(1);
    logic->SetCondition(QStringLiteral("Guard closed and stop released"));

    relay = &described(layout.place<CLayoutSafetyRelay>(25001, SafetyRelay), {"Cell safety relay", "KSR1", 2});
    relay->SetManufacturerDescription(QStringLiteral("Relay unit SR-4"));
    relay->AddParam(QStringLiteral("Input S12"), CParamData::InputParams);
    relay->AddParam(QStringLiteral("Output 13-14"), CParamData::OutputParams);
    relay->GetRelayParamValuesOutput().Add(1, QStringLiteral("13-14"));

    contactor = &described(layout.place<CLayoutOutputElement>(9001, Contactor), {"Main contactor", "K1", 1});
    assignToPLC(*contactor, plc->GetId(), {"Q0.0"});
    const elementAddInfo contactorAddresses = addresses("Q0.0", "", 1, -1);
    contactor->SetAddInfo(&contactorAddresses);
    contactor->SetFeedbackVal(1);
    drive = &described(layout.place<CLayoutOutputElement>(10001, Drive), {"Press drive", "", 1});
    assignToPLC(*drive, plc->GetId(), {"Q0.1"});
    const elementAddInfo driveAddresses = addresses("Q0.1", "Q0.2", 1, 2);
    drive->SetAddInfo(&driveAddresses);
    valveIsland = &described(layout.place<CLayoutContainer>(34001, Container), {"Valve island", "", 1});
    valve = &described(layout.place<CLayoutOutputElement>(11001, Valve, valveIsland), {"Clamp valve", "Y1", 1});
    lamp = &described(layout.place<CLayoutOutputElement>(38001, WarningLamp), {"Warning lamp", "", -1});
    cellContactor = &described(layout.place<CLayoutOutputElement>(9002, Contactor), {"Robot contactor", "", 2});
    auxRelay = &described(layout.place<CLayoutAuxRelay>(31001, AuxRelay), {"Robot stop relay", "KA1", 2});

    layout.link(*resetButton, *resetLogic);
    layout.link(*resetLogic, *doorSwitch);
    layout.link(*relayReset, *lightCurtain);
    doorToLogic = &layout.link(*doorSwitch, *logic);
    stopToLogic = &layout.link(*emergencyStop, *logic);
    stopToContactor = &layout.link(*emergencyStop, *contactor);
    stopToLamp = &layout.link(*emergencyStop, *lamp);
    logicToContactor = &layout.link(*logic, *contactor);
    logicToContactor->SetSWType(CLayoutLink::LogicOnLink);
    logicToDrive = &layout.link(*logic, *drive);
    logicToDrive->SetSWType(CLayoutLink::SwitchedOffLink);
    logicToValve = &layout.link(*logic, *valve);
    logicToValve->SetSWType(CLayoutLink::SwitchedOffLink);
    curtainToRelay = &layout.link(*lightCurtain, *relay);
    relayToContactor = &layout.link(*relay, *cellContactor);
    relayToAuxRelay = &layout.link(*relay, *auxRelay);
    for (CLayoutInputElement* wired : {doorSwitch, emergencyStop}) {
        CLayoutLink& signal = layout.link(*wired, *ioModule);
        signal.SetSWType(CLayoutLink::IOLink);
        signal.SetIOInConsume(wired == doorSwitch ? 2 : 1);
    }
    CLayoutLink& driven = layout.link(*ioModule, *contactor);
    driven.SetSWType(CLayoutLink::IOLink);
    driven.SetIOOutConsume(1);

    addSafetyFunction(document, DriveFunction, 1, 1, 'd');
    addSafetyFunction(document, DirectFunction, 1, 0, 'e');
    addSafetyFunction(document, RelayFunction, 2, PerformanceLevelCalculation::FuncDataPLGfx::NoIEC61800Type, 'c');
    logicToDrive->SetSFRef(DriveFunction);
    stopToContactor->SetSFRef(DirectFunction);
    relayToContactor->SetSFRef(RelayFunction);
    const unsigned field = lightCurtain->GetOSSDs().Add("OSSD1");
    curtainToRelay->ConnectOSDD(lightCurtain->GetId(), field);
    relayToContactor->ConnectOSDD(lightCurtain->GetId(), field);

    recordResults(*doorToLogic, *doorSwitch, *contactor, {{1, ""}, {0, "Channel 2 stays closed"}});
    recordResults(*doorToLogic, *doorSwitch, *drive, {{1, "Checked at full speed"}, {0, ""}});
    recordResults(*stopToLogic, *emergencyStop, *drive, {{1, ""}});
    recordResults(*stopToLogic, *emergencyStop, *valve, {{0, "Valve sticks"}});
    stopToContactor->ValidateAllStepByStepValParams(contactor, emergencyStop);
    curtainToRelay->ValidateAllStepByStepValParams(cellContactor, lightCurtain);
}

void MatrixLayout::arrangeOnPage()
{
    // Six to a row, each cell 300 wide and high; a cabinet's elements inside it, side by side.
    constexpr int Cell = 300, Size = 120, PerRow = 6;
    int placed = 0;
    for (CLayoutObject* object : document.GetLayoutElementLst()) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (!element || dynamic_cast<CLayoutLink*>(object))
            continue;
        const QPoint corner(100 + placed % PerRow * Cell, 100 + placed / PerRow * Cell);
        ++placed;
        auto* container = dynamic_cast<CLayoutContainer*>(element);
        const std::vector<CLayoutElement*> inside = container ? container->GetContainedElements()
                                                              : std::vector<CLayoutElement*>{};
        element->SetRect(QRect(corner, QSize(Size + 20 + int(inside.size()) * (Size / 2), Size + 20)));
        for (size_t i = 0; i < inside.size(); ++i)
            inside[i]->SetRect(QRect(corner + QPoint(10 + int(i) * (Size / 2), 10), QSize(Size / 2, Size / 2)));
    }
}
