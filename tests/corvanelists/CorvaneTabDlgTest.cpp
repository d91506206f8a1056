// The dialog of a safety function's three component lists.
#include "CorvaneListsFixture.h"

#include "exchange/dialogs/CCorvaneTabDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using DialogControl::control;
using PerformanceLevelCalculation::CommonSFData;

namespace {

class CorvaneTabDialog : public CorvaneListsFixture
{
protected:
    // The dialog over the lists, opened on screen.
    CCorvaneTabDlg& open(const CommonSFData::ComponentList& inputs, const CommonSFData::ComponentList& outputs,
                         const CommonSFData::ComponentList& logic)
    {
        dialog = std::make_unique<CCorvaneTabDlg>();
        dialog->Inputs() = inputs;
        dialog->Outputs() = outputs;
        dialog->Logic() = logic;
        dialog->OnInitDialog();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    QWidget& page(CCorvaneTabDlg::Page which) { return *dialog->GetPage(which); }
    void pressOk() { control<QPushButton>(*dialog, CCorvaneTabDlg::IDC_OK)->click(); }

    std::unique_ptr<CCorvaneTabDlg> dialog;
};

TEST_F(CorvaneTabDialog, ShowsTheFunctionsListsOnInputLogicAndOutputTabs)
{
    open(ListOf({TypeOfKind(0), SecondInputType}), ListOf({TypeOfKind(10)}), ListOf({TypeOfKind(7), TypeOfKind(9)}));
    QTabWidget& tabs = *dialog->GetTabs();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Input"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Logic"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Output"));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.widget(0), &page(CCorvaneTabDlg::InputPage));
    EXPECT_EQ(tabs.widget(2), &page(CCorvaneTabDlg::OutputPage));
    EXPECT_FALSE(page(CCorvaneTabDlg::InputPage).isWindow());

    EXPECT_EQ(RowTexts(Components(page(CCorvaneTabDlg::InputPage))), (QStringList{"Kind 0", "Door switch"}));
    EXPECT_EQ(RowTexts(Components(page(CCorvaneTabDlg::LogicPage))), (QStringList{"Kind 7", "Kind 9"}));
    EXPECT_EQ(RowTexts(Components(page(CCorvaneTabDlg::OutputPage))), QStringList{"Kind 10"});
    // Each page offers what its list may hold.
    EXPECT_GE(RowOfType(Available(page(CCorvaneTabDlg::LogicPage)), TypeOfKind(9)), 0);
    EXPECT_EQ(RowOfType(Available(page(CCorvaneTabDlg::LogicPage)), TypeOfKind(0)), -1);
    EXPECT_GE(RowOfType(Available(page(CCorvaneTabDlg::OutputPage)), TypeOfKind(10)), 0);
    EXPECT_EQ(RowOfType(Available(page(CCorvaneTabDlg::OutputPage)), TypeOfKind(9)), -1);
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();
}

TEST_F(CorvaneTabDialog, ConfirmingUnchangedListsDropsTheirIdentifiersAndTexts)
{
    open(ListOf({TypeOfKind(0), SecondInputType}), ListOf({TypeOfKind(1)}), ListOf({TypeOfKind(7)}));
    pressOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(TypesOf(dialog->Inputs()), (std::vector<int>{TypeOfKind(0), SecondInputType}));
    EXPECT_EQ(TypesOf(dialog->Outputs()), std::vector<int>{TypeOfKind(1)});
    EXPECT_EQ(TypesOf(dialog->Logic()), std::vector<int>{TypeOfKind(7)});
    for (const CommonSFData::ComponentList* list : {&dialog->Inputs(), &dialog->Outputs(), &dialog->Logic()})
        for (const auto& entry : *list) {
            EXPECT_TRUE(entry.firstText.isEmpty());
            EXPECT_TRUE(entry.secondText.isEmpty());
        }
}

struct ConfirmCase
{
    const char* lists;
    std::vector<int> inputs, outputs, logic;
    bool accepted;
};

TEST_F(CorvaneTabDialog, OkNeedsInputsAndOutputsButNotLogic)
{
    const ConfirmCase cases[] = {
        {"inputs and outputs without logic", {20}, {21}, {}, true},
        {"logic without outputs", {20}, {}, {27}, false},
        {"logic without inputs", {}, {21}, {27}, false},
        {"nothing", {}, {}, {}, false},
    };
    for (const ConfirmCase& each : cases) {
        SCOPED_TRACE(each.lists);
        host->boxes.clear();
        open(ListOf(each.inputs), ListOf(each.outputs), ListOf(each.logic));
        pressOk();
        EXPECT_EQ(dialog->result() == QDialog::Accepted, each.accepted);
        EXPECT_EQ(dialog->isVisible(), !each.accepted);
        if (each.accepted) {
            EXPECT_TRUE(host->boxes.empty());
            EXPECT_TRUE(dialog->Logic().empty());
            continue;
        }
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You must fill the input and output list."));
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
        // Refused: the lists are as they came, identifiers and all.
        EXPECT_EQ(TypesOf(dialog->Logic()), each.logic);
        for (const auto& entry : dialog->Logic())
            EXPECT_FALSE(entry.secondText.isEmpty());
    }
}

TEST_F(CorvaneTabDialog, TheListsBecomeThePagesRowsInTheirOrder)
{
    open(ListOf({TypeOfKind(0)}), ListOf({}), ListOf({TypeOfKind(7)}));
    DropBelow(page(CCorvaneTabDlg::InputPage), SecondInputType);
    dialog->GetTabs()->setCurrentIndex(CCorvaneTabDlg::OutputPage);
    DropBelow(page(CCorvaneTabDlg::OutputPage), TypeOfKind(10));
    DropBelow(page(CCorvaneTabDlg::OutputPage), TypeOfKind(1));
    dialog->GetTabs()->setCurrentIndex(CCorvaneTabDlg::LogicPage);
    control<QPushButton>(page(CCorvaneTabDlg::LogicPage), CXMLBuildComponentsLstDlg::IDC_BTCLEAR)->click();
    pressOk();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(TypesOf(dialog->Inputs()), (std::vector<int>{TypeOfKind(0), SecondInputType}));
    EXPECT_EQ(TypesOf(dialog->Outputs()), (std::vector<int>{TypeOfKind(10), TypeOfKind(1)}));
    EXPECT_TRUE(dialog->Logic().empty());
}

TEST_F(CorvaneTabDialog, EnterOnAPageNeitherConfirmsNorCloses)
{
    open(ListOf({TypeOfKind(0)}), ListOf({TypeOfKind(1)}), ListOf({}));
    CustomUICtrls::CListBoxST& list = Components(page(CCorvaneTabDlg::InputPage));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(list.count(), 1);
    // Escape still cancels the dialog, lists unchanged.
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->Inputs().front().secondText, QStringLiteral("c0ffee-20"));
}

} // namespace
