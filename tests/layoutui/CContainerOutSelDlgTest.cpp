#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CContainerOutSelDlg.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CContainerOutSelDlg;

namespace {

constexpr const char* MixedClasses = "The selected elements must all be of the same class.";

// Input 101 outside cabinet 701, which holds output 711 (access point 3), logic block 712, an
// output that may not be linked (713), IO module 714 with no free signal, IO module 715 and
// cabinet 716 holding output 721 and input 722.
struct ContainerOutSel : ::testing::Test
{
    ContainerOutSel()
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(3);
        point->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(point));
        output.SetAccessPointId(3, 0);
        output.SetDescription(QStringLiteral("Main contactor"));
        locked.SetAllowLinkage(0);
        busy.SetMaxInputs(0);
        busy.SetMaxOutputs(0);
        module.SetMaxInputs(2);
        module.SetMaxOutputs(2);
        app.elementTypes[FixtureTypes::Output].Descripcion = QStringLiteral("Contactor");
    }

    // Runs the dialog with the action once it is up; the dialog's answer.
    int run(CContainerOutSelDlg& dialog, CLayoutContainer& holder, CLayoutElement* source,
            const std::function<void(CContainerOutSelDlg&)>& action)
    {
        dialog.SetDocument(&document);
        dialog.SetContainer(&holder);
        dialog.SetSourceElement(source);
        const NextModalDialog<CContainerOutSelDlg> answer(action);
        return dialog.DoModal();
    }
    static QStringList column(const CContainerOutSelDlg& dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
            texts << dialog.GetList()->GetItemText(row, column);
        return texts;
    }

    struct NamingApp : DocumentTestHost::DocumentApp
    {
        int GetLayoutElementNameByType(elementDbTypes type, QString& text) const override
        {
            const auto found = elementTypes.find(uint16_t(type));
            if (found == elementTypes.end())
                return 0;
            text = found->second.Descripcion;
            return 1;
        }
    } app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& source = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    CLayoutContainer& cabinet = layout.place<CLayoutContainer>(701, FixtureTypes::Container);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(711, FixtureTypes::Output, &cabinet);
    CLayoutLogicBlock& logic = layout.place<CLayoutLogicBlock>(712, FixtureTypes::Logic, &cabinet);
    CLayoutOutputElement& locked = layout.place<CLayoutOutputElement>(713, FixtureTypes::Output, &cabinet);
    CLayoutIOModule& busy = layout.place<CLayoutIOModule>(714, FixtureTypes::IOModule, &cabinet);
    CLayoutIOModule& module = layout.place<CLayoutIOModule>(715, FixtureTypes::IOModule, &cabinet);
    CLayoutContainer& nested = layout.place<CLayoutContainer>(716, FixtureTypes::Container, &cabinet);
    CLayoutOutputElement& nestedOutput = layout.place<CLayoutOutputElement>(721, FixtureTypes::Output, &nested);
    CLayoutInputElement& nestedInput = layout.place<CLayoutInputElement>(722, FixtureTypes::Input, &nested);
};

TEST_F(ContainerOutSel, ASourceListsWhatItMayJoinAndANestedCabinetThroughItsElements)
{
    CContainerOutSelDlg dialog(nullptr, 0);
    run(dialog, cabinet, &source, [&](CContainerOutSelDlg& shown) {
        EXPECT_EQ(column(shown, CContainerOutSelDlg::ColumnMatrix),
                  (QStringList{"0701.711", "L712", "0701.715", "0716.721"}));
        EXPECT_EQ(shown.GetList()->GetItemText(0, CContainerOutSelDlg::ColumnType), QStringLiteral("Contactor"));
        EXPECT_EQ(shown.GetList()->GetItemText(0, CContainerOutSelDlg::ColumnDescription), QStringLiteral("Main contactor"));
        EXPECT_EQ(column(shown, CContainerOutSelDlg::ColumnAccessPoint),
                  (QStringList{"03 - Press", "<Not assigned>", "<Not assigned>", "<Not assigned>"}));
        EXPECT_EQ(shown.GetList()->GetCellData(3, CContainerOutSelDlg::ColumnType), qintptr(&nested));
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Cabinet elements editor:( 701 ) (ID: 701)"));
        EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("1034"))->text(), QStringLiteral("Show by:"));
        EXPECT_EQ(shown.GetSubsystemCombo()->count(), 1) << "a plain cabinet offers only <View All>";
        EXPECT_FALSE(shown.GetOkButton()->isEnabled());
        shown.reject();
    });
    EXPECT_EQ(dialog.GetFirstSelectedItem(), nullptr);
}

TEST_F(ContainerOutSel, WithoutASourceEveryLinkableElementIsAChoiceAndNoneWithoutTheFlag)
{
    CContainerOutSelDlg any(nullptr, 1);
    run(any, cabinet, nullptr, [&](CContainerOutSelDlg& shown) {
        EXPECT_EQ(column(shown, CContainerOutSelDlg::ColumnMatrix),
                  (QStringList{"0701.711", "L712", "0701.715", "0716.721", "0716.722"}));
        shown.reject();
    });
    CContainerOutSelDlg none(nullptr, 0);
    run(none, cabinet, nullptr, [&](CContainerOutSelDlg& shown) {
        EXPECT_EQ(shown.GetList()->GetItemCount(), 0);
        shown.reject();
    });
}

struct CheckCase
{
    const char* name;
    std::vector<int> rows;
    bool accepted;
    std::vector<long> chosen;
};

TEST_F(ContainerOutSel, OkTakesOneElementOrElementsOfOneClass)
{
    const CheckCase cases[] = {
        {"one element", {1}, true, {712}},
        {"two outputs, one of them nested", {0, 3}, true, {711, 721}},
        {"an output and a logic block", {0, 1}, false, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.clear();
        CContainerOutSelDlg dialog(nullptr, 0);
        const int answer = run(dialog, cabinet, &source, [&](CContainerOutSelDlg& shown) {
            for (int row : c.rows)
                shown.GetList()->SetCheck(row, true);
            EXPECT_TRUE(shown.GetOkButton()->isEnabled());
            shown.GetOkButton()->click();
            if (shown.isVisible())
                shown.reject();
        });
        EXPECT_EQ(answer == MsgBox::IDOK, c.accepted);
        EXPECT_EQ(app.prompts(), c.accepted ? std::vector<QString>{} : std::vector<QString>{MixedClasses});
        std::vector<long> chosen;
        for (const CLayoutElement* element : dialog.GetSelOutputs())
            chosen.push_back(element->GetId());
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST_F(ContainerOutSel, TheMenuChecksAndClearsEveryRowAndDismissingItChangesNothing)
{
    CContainerOutSelDlg dialog(nullptr, 0);
    run(dialog, cabinet, &source, [&](CContainerOutSelDlg& shown) {
        CustomUICtrls::CListCtrlExMultiLine* list = shown.GetList();
        list->SetCheck(2, true);
        {
            PopupMenuAnswer dismiss([](const QAction&) { return false; });
            shown.OnContextMenu(list->mapToGlobal(QPoint(5, 5)));
            EXPECT_EQ(dismiss.items, (QStringList{"SELECT_ALL", "UNSELECT_ALL"}));
        }
        EXPECT_EQ(list->GetCheckedCount(), 1);
        {
            PopupMenuAnswer all([](const QAction& action) { return action.data() == QStringLiteral("SELECT_ALL"); });
            shown.OnContextMenu(list->mapToGlobal(QPoint(5, 5)));
        }
        EXPECT_EQ(list->GetCheckedCount(), 4);
        EXPECT_EQ(shown.GetSelOutputs().size(), 4u);
        {
            PopupMenuAnswer clear([](const QAction& action) { return action.data() == QStringLiteral("UNSELECT_ALL"); });
            shown.OnContextMenu(list->mapToGlobal(QPoint(5, 5)));
        }
        EXPECT_EQ(list->GetCheckedCount(), 0);
        EXPECT_FALSE(shown.GetOkButton()->isEnabled());
        shown.reject();
    });
}

TEST_F(ContainerOutSel, ASubsystemOfAnEmbeddedSolutionListsOnlyItsElements)
{
    auto& solution = layout.place<CLayoutESSElement>(801, FixtureTypes::Embedded);
    auto& guard = layout.place<CLayoutOutputElement>(811, FixtureTypes::Output, &solution);
    auto& drive = layout.place<CLayoutOutputElement>(812, FixtureTypes::Output, &solution);
    layout.subsystem(5, true, {&guard});
    layout.subsystem(6, true, {&drive});
    document.GetPLGfxData().GetMapOfSubsystems()[5].SetName(QStringLiteral("Guard"));
    document.GetPLGfxData().GetMapOfSubsystems()[6].SetName(QStringLiteral("Drive"));
    // A subsystem without an architecture is not offered.
    document.GetPLGfxData().GetMapOfSubsystems()[9];
    for (long id : {6L, 5L, 9L})
        solution.IdRefAdd(id);

    CContainerOutSelDlg dialog(nullptr, 0);
    run(dialog, solution, &source, [&](CContainerOutSelDlg& shown) {
        QComboBox* combo = shown.GetSubsystemCombo();
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("<View All>"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("05 - Guard"));
        EXPECT_EQ(combo->itemText(2), QStringLiteral("06 - Drive"));
        EXPECT_EQ(column(shown, 0), (QStringList{"0801.811", "0801.812"}));
        combo->setCurrentIndex(2);
        EXPECT_EQ(shown.GetSelectedSubsystem(), 6);
        EXPECT_EQ(column(shown, 0), QStringList{"0801.812"});
        combo->setCurrentIndex(0);
        EXPECT_EQ(column(shown, 0).size(), 2);
        shown.reject();
    });
}

} // namespace
