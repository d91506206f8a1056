#include "LinkDialogScene.h"

#include "controls/CMultiLineCheckListBoxImg.h"
#include "layoutui/CAddLinksDlg.h"

#include <QComboBox>
#include <QRadioButton>

using namespace LinkDialogTesting;
using LayoutMatrixUI::CAddLinksDlg;

namespace {

class AddLinks : public LinkDialogScene
{
protected:
    AddLinks() { setMode(0, 0); }
    ~AddLinks() override { setMode(0, 0); }

    static void setMode(int mode, int kind)
    {
        CAddLinksDlg::m_selOpt = mode;
        CAddLinksDlg::m_nFilter = kind;
    }
    void open(LayoutMatrixSpace::CLayoutElement& source)
    {
        dialog.SetDocument(&document);
        dialog.SetElement(&source);
        dialog.SetLayoutView(&view);
        dialog.OnInitDialog();
    }
    std::vector<RequestRow> requests() { return rowsOf(*dialog.GetLinkLst()); }

    CAddLinksDlg dialog;
};

TEST_F(AddLinks, TheListModeFiltersByKind)
{
    // A logic block is no target of another.
    layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(401, FixtureTypes::Logic);
    const struct
    {
        const char* name;
        int kind;
        std::vector<RequestRow> listed;
    } cases[] = {
        {"inputs", CAddLinksDlg::KindInputs, {{0, 100, 0, 0, 0, -1}, {0, 101, 0, 0, 0, -1}}},
        {"outputs, contained ones too",
         CAddLinksDlg::KindOutputs,
         {{0, 200, 0, 0, 0, -1}, {0, 300, 201, 0, 0, -1}, {0, 300, 202, 0, 0, -1}}},
        {"IO modules", CAddLinksDlg::KindIOModules, {}},
        {"others: no top-level output, but contained outputs",
         CAddLinksDlg::KindOthers,
         {{0, 300, 201, 0, 0, -1}, {0, 300, 202, 0, 0, -1}}},
    };
    open(logic);
    for (const auto& c : cases) {
        dialog.GetKindRadio(c.kind)->setChecked(true);
        dialog.GetModeRadio(1)->setChecked(true);
        dialog.OnBnClickedRlinkopt();
        EXPECT_EQ(requests(), c.listed) << c.name;
        EXPECT_EQ(dialog.GetSelectionList()->count(), int(c.listed.size())) << c.name;
        EXPECT_EQ(CAddLinksDlg::m_nFilter, c.kind);
    }
    EXPECT_EQ(CAddLinksDlg::m_selOpt, 1);
}

TEST_F(AddLinks, LinkedTopLevelElementsAreLeftOutButContainedOnesStay)
{
    layout.link(logic, output);
    layout.link(logic, contained1);
    setMode(1, CAddLinksDlg::KindOutputs);
    open(logic);
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 300, 201, 0, 0, -1}, {0, 300, 202, 0, 0, -1}}));
    dialog.GetZoneCombo()->setCurrentIndex(2);
    EXPECT_TRUE(requests().empty()) << "A02";
}

TEST_F(AddLinks, AFullyConnectedElementIsNeverListed)
{
    module.SetMaxInputs(1);
    module.SetMaxOutputs(0);
    layout.link(input2, module).SetIOInConsume(1);
    setMode(1, CAddLinksDlg::KindIOModules);
    open(input);
    EXPECT_TRUE(requests().empty());
}

TEST_F(AddLinks, TheIOModuleKindIsHiddenForModulesAndInputsOnAModule)
{
    setMode(1, CAddLinksDlg::KindInputs);
    open(module);
    EXPECT_TRUE(dialog.GetKindRadio(CAddLinksDlg::KindIOModules)->isHidden());
    CAddLinksDlg forInput;
    layout.link(input, module).SetSWType(CLayoutLink::IOLink);
    forInput.SetDocument(&document);
    forInput.SetElement(&input);
    forInput.SetLayoutView(&view);
    forInput.OnInitDialog();
    EXPECT_TRUE(forInput.GetKindRadio(CAddLinksDlg::KindIOModules)->isHidden());
    CAddLinksDlg forLogic;
    forLogic.SetDocument(&document);
    forLogic.SetElement(&logic);
    forLogic.OnInitDialog();
    EXPECT_FALSE(forLogic.GetKindRadio(CAddLinksDlg::KindIOModules)->isHidden());
}

TEST_F(AddLinks, ReopeningShowsTheLastModeAndKind)
{
    setMode(1, CAddLinksDlg::KindOthers);
    open(logic);
    EXPECT_TRUE(dialog.GetModeRadio(1)->isChecked());
    EXPECT_TRUE(dialog.GetKindRadio(CAddLinksDlg::KindOthers)->isChecked());
    EXPECT_FALSE(dialog.GetExistingCombo()->isEnabled());
    EXPECT_TRUE(dialog.GetSelectionList()->isEnabled());
}

TEST_F(AddLinks, TheExistingModeTakesOverAnotherElementsConnections)
{
    auto& other = layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(401, FixtureTypes::Logic);
    layout.link(other, output);
    layout.link(input, other);
    layout.link(logic, contained2);
    layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(402, FixtureTypes::Logic, &container);
    open(logic);
    ASSERT_EQ(dialog.GetExistingCombo()->count(), 2) << "both other logic blocks, in layout order";
    EXPECT_TRUE(requests().empty()) << "the contained block has no links";
    EXPECT_FALSE(dialog.GetSelectionList()->isEnabled());

    dialog.GetExistingCombo()->setCurrentIndex(1);
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 200, 0, 0, 0, -1}, {0, 100, 0, 0, 0, -1}}))
        << "the other ends of its links";
}

TEST_F(AddLinks, OKMarksTheCheckedRequestsOnly)
{
    setMode(1, CAddLinksDlg::KindOutputs);
    open(logic);
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "nothing checked";
    dialog.GetSelectionList()->SetCheck(2, true);
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(requests(), (std::vector<RequestRow>{{0, 200, 0, 0, 0, -1},
                                                   {0, 300, 201, 0, 0, -1},
                                                   {1, 300, 202, 2, 0, -1}}));
    EXPECT_EQ(dialog.GetSourceContainer(), nullptr);
    dialog.GetSelectionList()->setCurrentRow(1);
    ASSERT_NE(dialog.GetSelectedLinkData(), nullptr);
    EXPECT_EQ(dialog.GetSelectedLinkData()->pSubElement, &contained1);
}

TEST_F(AddLinks, AnOutputInAContainerHandsBackItsContainer)
{
    setMode(1, CAddLinksDlg::KindInputs);
    open(contained1);
    ASSERT_GT(dialog.GetSelectionList()->count(), 0);
    dialog.GetSelectionList()->SetCheck(0, true);
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.GetSourceContainer(), &container);
}

} // namespace
