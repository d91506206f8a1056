#include "ReqMatrixProject.h"

#include "DocumentLayoutBuilder.h"
#include "TestData.h"
#include "ValidationProject.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/elementAddInfo.h"

using namespace LayoutMatrixSpace;

namespace {

CLayoutInputElement& placeDoorSwitch(DocumentLayoutBuilder& layout, long id, const char* description,
                                     const char* userCode, long plcId, const char* address)
{
    auto& input = layout.place<CLayoutInputElement>(id, MatrixTypes::GuardSwitch);
    input.SetDescription(QString::fromUtf8(description));
    input.SetUserCode(QString::fromUtf8(userCode));
    input.SetAccessPointId(1, 0);
    input.SetPLC(plcId, 0);
    input.GetPLCParams()->Add(1, QString::fromUtf8(address));
    input.GetPLCParams()->Add(2, QStringLiteral("T2"));
    return input;
}

CLayoutIOModule& placeIOModule(DocumentLayoutBuilder& layout, long id, qint16 type, const char* userCode, const char* slot,
                          long plcId)
{
    auto& module = layout.place<CLayoutIOModule>(id, type);
    module.SetUserCode(QString::fromUtf8(userCode));
    module.SetModule(QString::fromUtf8(userCode));
    module.SetSlot(QString::fromUtf8(slot));
    module.SetPLC(plcId);
    return module;
}

} // namespace

ReqMatrixProject::ReqMatrixProject()
{
    DocumentLayoutBuilder layout(document);
    lightCurtain->GetOSSDs().Add("OSSD2");

    leftDoor = &placeDoorSwitch(layout, LeftDoorId, "Left door switch", "S12", plc->GetId(), "I1.2");
    rightDoor = &placeDoorSwitch(layout, RightDoorId, "Right door switch", "S13", plc->GetId(), "I1.3");
    doorLogic = &layout.place<CLayoutLogicBlock>(DoorLogicId, MatrixTypes::AndBlock);
    doorLogic->SetDescription(QStringLiteral("Either door open"));
    doorLogic->SetAccessPointId(1, 0);
    doorLogic->SetPLC(plc->GetId(), 0);
    LogicParam offending;
    doorLogic->GetLogicExp().ParseStringToExpr(QStringLiteral("12 OR 13"), offending);
    doorLogic->SetValidStatus(1);
    layout.link(*leftDoor, *doorLogic);
    layout.link(*rightDoor, *doorLogic);
    layout.link(*doorLogic, *contactor).SetSWType(CLayoutLink::LogicOnLink);

    elementAddInfo feedback;
    feedback.SetIOModule(QStringLiteral("I1.0"));
    feedback.SetChNumber(7);
    contactor->SetAddFbInfo(&feedback);
    contactor->GetPLCFeedbackParams()->Add(1, QStringLiteral("I1.0"));

    inputModule = &placeIOModule(layout, 49001, InputModuleType, "IN1", "4", plc->GetId());
    outputModule = &placeIOModule(layout, 50001, OutputModuleType, "OUT1", "5", plc->GetId());

    relay->GetSFTable().Add(RelayFunction, lightCurtain->GetId(), cellContactor->GetId());
    relay->GetSFTable().Add(RelayFunction, lightCurtain->GetId(), auxRelay->GetId());
    relay->GetRelayParamValuesInput().Add(1, QStringLiteral("S12"));
    arrangeOnPage();
}

std::vector<qint16> ReqMatrixProject::ElementTypes()
{
    std::vector<qint16> types = ValidationProject::ElementTypes();
    types.push_back(InputModuleType);
    types.push_back(OutputModuleType);
    return types;
}

QString ReqMatrixProject::FixturePath()
{
    return testDataPath(QStringLiteral("zub/req-matrix.zub"));
}

std::unique_ptr<CMovrekDoc> ReqMatrixProject::Open(const IClock* clock)
{
    return OpenTestData(QStringLiteral("zub/req-matrix.zub"), clock);
}
