// The safety-function editors of both PL models open the component list dialog on the
// function's lists and take back what it confirms.
#include "../document/DocumentTestHost.h"
#include "CorvaneListsFixture.h"
#include "NextModalDialog.h"

#include "app/CDocumentDialogs.h"
#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneTabDlg.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "riskui/measures/CSFEditDlg.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using DialogControl::control;
using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CSFEditDlg;
using RiskAssessmentUI::CSFEditDlgBase;
using RiskAssessmentUI::CSFEditDlgPLGfx;

namespace {

class SFEditorComponentLists : public CorvaneListsFixture
{
protected:
    void SetUp() override
    {
        CorvaneListsFixture::SetUp();
        logOnEditor();
        document = std::make_unique<CMovrekDoc>();
        // The graphic editor works on the active document's access points.
        document->SetFrame(&frame);
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(1);
        point->SetDescription(QStringLiteral("Press"));
        document->GetAccessPointsArray().Add(std::move(point));
    }
    void TearDown() override { document->SetFrame(nullptr); }

    static void fillLists(CommonSFData& function)
    {
        function.SetName(QStringLiteral("Guard"));
        function.AddXMLInputComponentToList(TypeOfKind(0), QStringLiteral("first-id"));
        function.AddXMLOutputComponentToList(TypeOfKind(1), QStringLiteral("second-id"));
        function.AddXMLLogicComponentToList(TypeOfKind(7), QStringLiteral("third-id"));
    }

    // Opens the component lists from the editor: they show the function's lists; the tab
    // dialog is then answered, and the editor confirmed.
    static void editLists(QWidget& editor, const std::function<void(CCorvaneTabDlg&)>& answer)
    {
        NextModalDialog<CCorvaneTabDlg> lists([&answer](CCorvaneTabDlg& shown) {
            EXPECT_EQ(RowTexts(Components(*shown.GetPage(CCorvaneTabDlg::InputPage))), QStringList{"Kind 0"});
            EXPECT_EQ(RowTexts(Components(*shown.GetPage(CCorvaneTabDlg::OutputPage))), QStringList{"Kind 1"});
            EXPECT_EQ(RowTexts(Components(*shown.GetPage(CCorvaneTabDlg::LogicPage))), QStringList{"Kind 7"});
            answer(shown);
        });
        QPushButton* button = control<QPushButton>(editor, CSFEditDlgBase::IDC_BTCOMPONENTLISTS);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->text(), QStringLiteral("Corvane Component List"));
        button->click();
    }
    // Adds a second input and drops the logic, then confirms.
    static void changeAndConfirm(CCorvaneTabDlg& shown)
    {
        DropBelow(*shown.GetPage(CCorvaneTabDlg::InputPage), SecondInputType);
        control<QPushButton>(*shown.GetPage(CCorvaneTabDlg::LogicPage), CXMLBuildComponentsLstDlg::IDC_BTCLEAR)->click();
        shown.OnOK();
    }
    static void expectChanged(const CommonSFData& edited)
    {
        EXPECT_EQ(TypesOf(*edited.GetCorvaneInputDevices()), (std::vector<int>{TypeOfKind(0), SecondInputType}));
        EXPECT_EQ(TypesOf(*edited.GetCorvaneOutputDevices()), std::vector<int>{TypeOfKind(1)});
        EXPECT_TRUE(edited.GetCorvaneLogicDevices()->empty());
        EXPECT_TRUE(edited.GetCorvaneInputDevices()->front().secondText.isEmpty());
    }
    static void expectUnchanged(const CommonSFData& edited)
    {
        EXPECT_EQ(TypesOf(*edited.GetCorvaneInputDevices()), std::vector<int>{TypeOfKind(0)});
        EXPECT_EQ(TypesOf(*edited.GetCorvaneLogicDevices()), std::vector<int>{TypeOfKind(7)});
        EXPECT_EQ(edited.GetCorvaneInputDevices()->front().secondText, QStringLiteral("first-id"));
    }

    // The editor's OK, which must close it.
    static void confirmEditor(QDialog& editor)
    {
        control<QPushButton>(editor, CSFEditDlgBase::IDC_OK)->click();
        if (editor.isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            editor.reject();
        }
    }

    DocumentTestHost::RecordingFrame frame;
    CDocumentDialogs factory{[] { return nullptr; }};
    std::unique_ptr<CMovrekDoc> document;
};

TEST_F(SFEditorComponentLists, TheStandardEditorTakesTheConfirmedListsAndKeepsThemOnCancel)
{
    FuncData function;
    fillLists(function);
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        FuncData edited;
        NextModalDialog<CSFEditDlg> editor([confirm](CSFEditDlg& shown) {
            editLists(shown, [confirm](CCorvaneTabDlg& lists) {
                if (confirm)
                    changeAndConfirm(lists);
                else
                    lists.reject();
            });
            confirmEditor(shown);
        });
        ASSERT_TRUE(factory.EditStandardSafetyFunction(nullptr, function, edited));
        if (confirm)
            expectChanged(edited);
        else
            expectUnchanged(edited);
    }
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();
}

TEST_F(SFEditorComponentLists, TheGraphicEditorTakesTheConfirmedLists)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    FuncDataPLGfx function;
    function.SetAccessPointId(1);
    fillLists(function);
    FuncDataPLGfx edited;
    NextModalDialog<CSFEditDlgPLGfx> editor([](CSFEditDlgPLGfx& shown) {
        editLists(shown, changeAndConfirm);
        confirmEditor(shown);
    });
    ASSERT_TRUE(factory.EditGraphicSafetyFunction(nullptr, function, edited));
    expectChanged(edited);
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();
}

TEST_F(SFEditorComponentLists, TheListsOfASharedFunctionAreNotEditedHere)
{
    RisksAssessmentSpace::CRiskZone& point = *document->GetAccessPointsArray().GetAt(0);
    FuncData shared;
    fillLists(shared);
    point.AddSF(4, shared);
    RisksAssessmentSpace::RiskData hazard(document->GetHRNFactorsObj());
    hazard.AllocateMCArray(1);
    CSFEditDlg editor;
    editor.SetAccessPoint(&point);
    editor.SetRiskData(&hazard, 0);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QPushButton* button = control<QPushButton>(editor, CSFEditDlgBase::IDC_BTCOMPONENTLISTS);
    EXPECT_TRUE(button->isEnabled());
    // The shared function is edited where it is kept, as its texts are.
    control<QRadioButton>(editor, CSFEditDlgBase::IDC_RADIO_SHARE)->click();
    EXPECT_FALSE(button->isEnabled());
    control<QRadioButton>(editor, CSFEditDlgBase::IDC_RADIO_COPY)->click();
    EXPECT_TRUE(button->isEnabled());
}

} // namespace
