#pragma once

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/ValidationParam.h"

#include <QtGlobal>

#include <initializer_list>
#include <map>
#include <memory>

class IClock;

namespace LayoutMatrixSpace {
class CLayoutAuxRelay;
class CLayoutElement;
class CValidableElement;
class CLayoutContainer;
class CLayoutIOModule;
class CLayoutInputElement;
class CLayoutLink;
class CLayoutLogicBlock;
class CLayoutOutputElement;
class CLayoutPLC;
class CLayoutResetElement;
class CLayoutResetLogicBlock;
class CLayoutSafetyRelay;
} // namespace LayoutMatrixSpace

namespace RisksAssessmentSpace {
class CRiskZone;
}

// The element types of the language database that the matrix layout places.
namespace MatrixTypes {
constexpr qint16 GuardSwitch = 1;
constexpr qint16 LightCurtain = 2;
constexpr qint16 EmergencyStop = 3;
constexpr qint16 Contactor = 9;
constexpr qint16 Drive = 10;
constexpr qint16 Valve = 11;
constexpr qint16 AndBlock = 15;
constexpr qint16 ResetButton = 21;
constexpr qint16 ResetLogic = 24;
constexpr qint16 SafetyRelay = 25;
constexpr qint16 SafetyPLC = 30;
constexpr qint16 AuxRelay = 31;
constexpr qint16 IOModule = 32;
constexpr qint16 Container = 34;
constexpr qint16 WarningLamp = 38;
} // namespace MatrixTypes

// A project whose small layout holds a piece of everything the matrix workbook shows:
//
//   access points 1 "Press" (tag A01) and 2 "Robot cell" (tag Z02);
//   PLC 30001 "PLC1" (two input and one output parameter) with IO module 32001 "IO1";
//   resetButton 21001 -> resetLogic 24001 -> doorSwitch 1001 "S1"          (A01, PLC)
//   doorSwitch, emergencyStop 3001                 -> IO module -> contactor 9001 "K1"
//   doorSwitch, emergencyStop -> logic 15001 "1001 AND 3001"                (A01, PLC)
//       logic -ON-> contactor, -OFF-> drive 10001 (function 1: STO, PLr d),
//       -OFF-> valve 11001 inside container 34001                          (A01)
//   emergencyStop -> contactor directly (function 2: other type, PLr e)
//   emergencyStop -> lamp 38001 (no access point)
//   relayReset 21002 -> lightCurtain 2001 "B1" -> safety relay 25001 "KSR1"        (Z02)
//       relay -> cellContactor 9002 (function 3: no type, PLr c), relay -> auxRelay 31001;
//       the curtain's detection field DF01 reaches the cell contactor through the relay
//
// The project is validated step by step: the emergency stop's direct link and the light
// curtain's link are validated; the door switch's link and the emergency stop's logic link
// hold passed and failed tests, with and without notes. The document owns every element.
struct MatrixLayout
{
    MatrixLayout();

    // Ids of the graphic PL model's safety functions on the links.
    static constexpr long DriveFunction = 1;
    static constexpr long DirectFunction = 2;
    static constexpr long RelayFunction = 3;

    // The drive safety sub-function types the functions name, for the test's application.
    static std::map<int, IEC_61800_5_2> driveSubFunctions();

    // A project file of the test data read; null when it could not be read.
    static std::unique_ptr<CMovrekDoc> OpenTestData(const QString& name, const IClock* clock = nullptr);

    CMovrekDoc document;

    RisksAssessmentSpace::CRiskZone* press;
    RisksAssessmentSpace::CRiskZone* cell;

    LayoutMatrixSpace::CLayoutPLC* plc;
    LayoutMatrixSpace::CLayoutIOModule* ioModule;
    LayoutMatrixSpace::CLayoutSafetyRelay* relay;

    LayoutMatrixSpace::CLayoutInputElement* doorSwitch;
    LayoutMatrixSpace::CLayoutInputElement* emergencyStop;
    LayoutMatrixSpace::CLayoutInputElement* lightCurtain;
    LayoutMatrixSpace::CLayoutResetElement* resetButton;
    LayoutMatrixSpace::CLayoutResetElement* relayReset;

    LayoutMatrixSpace::CLayoutLogicBlock* logic;
    LayoutMatrixSpace::CLayoutResetLogicBlock* resetLogic;

    LayoutMatrixSpace::CLayoutOutputElement* contactor;
    LayoutMatrixSpace::CLayoutOutputElement* drive;
    LayoutMatrixSpace::CLayoutContainer* valveIsland;
    LayoutMatrixSpace::CLayoutOutputElement* valve;
    LayoutMatrixSpace::CLayoutOutputElement* lamp;
    LayoutMatrixSpace::CLayoutOutputElement* cellContactor;
    LayoutMatrixSpace::CLayoutAuxRelay* auxRelay;

    // The links, named by their ends.
    LayoutMatrixSpace::CLayoutLink* doorToLogic;
    LayoutMatrixSpace::CLayoutLink* stopToLogic;
    LayoutMatrixSpace::CLayoutLink* stopToContactor;
    LayoutMatrixSpace::CLayoutLink* stopToLamp;
    LayoutMatrixSpace::CLayoutLink* logicToContactor;
    LayoutMatrixSpace::CLayoutLink* logicToDrive;
    LayoutMatrixSpace::CLayoutLink* logicToValve;
    LayoutMatrixSpace::CLayoutLink* curtainToRelay;
    LayoutMatrixSpace::CLayoutLink* relayToContactor;
    LayoutMatrixSpace::CLayoutLink* relayToAuxRelay;

protected:
    struct Test
    {
        const char* description;
        const char* method;
        LayoutMatrixSpace::ValidationParam::testType type = LayoutMatrixSpace::ValidationParam::Abnormal;
    };
    // The tests numbered on from the element's last.
    static void addTests(LayoutMatrixSpace::CValidableElement& element, std::initializer_list<Test> tests);

    struct Result
    {
        int passed;
        const char* note;
    };
    // The input's tests as run through the link for the output, one result per test in order.
    static void recordResults(LayoutMatrixSpace::CLayoutLink& link, const LayoutMatrixSpace::CLayoutInputElement& input,
                              const LayoutMatrixSpace::CLayoutElement& output, std::initializer_list<Result> results);

    // Every element gets a place of its own on the page, as a drawn layout has: six to a row,
    // a container's elements inside it.
    void arrangeOnPage();
};
