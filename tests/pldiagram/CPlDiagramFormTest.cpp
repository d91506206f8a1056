#include "PLDiagramFormFixture.h"

#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CPLPropertyGrid.h"
#include "modules/pldiagram/CSSplitter.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "platform/CSettingsStore.h"
#include "riskdata/CRiskZone.h"

#include <QPushButton>
#include <QTest>

using namespace PLDiagramProject;

namespace {

struct FilterItem
{
    QString text;
    qintptr data;
    int image;
    bool operator==(const FilterItem&) const = default;
};

std::vector<FilterItem> itemsOf(const CustomUICtrls::CComboBoxImg& combo)
{
    std::vector<FilterItem> items;
    for (int index = 0; index < combo.GetCount(); ++index)
        items.push_back({combo.itemText(index), combo.GetItemData(index), combo.GetItemImage(index)});
    return items;
}

void PrintTo(const FilterItem& item, std::ostream* out)
{
    *out << item.text.toStdString() << " / " << item.data << " / " << item.image;
}

} // namespace

// Press (7) is listed before Cell (3) in the project; the filter goes by id.
TEST_F(PLDiagramFormTest, TheFilterListsTheAccessPointsByAscendingIdAfterItsFirstItem)
{
    form->OnUpdate(nullptr, 0, nullptr);
    const std::vector<FilterItem> expected{{QStringLiteral("<View All>"), -1, -1},
                                           {QStringLiteral("A03 - Cell"), CellId, 0},
                                           {QStringLiteral("A07 - Press"), PressId, 1}};
    EXPECT_EQ(itemsOf(*form->GetFilterCombo()), expected);
    EXPECT_EQ(form->GetFilterCombo()->GetCurSel(), 0);

    // A point removed from the project leaves the list with the next fill.
    document.GetAccessPointsArray().RemoveAt(0);
    form->FillAccessPointFilter();
    EXPECT_EQ(itemsOf(*form->GetFilterCombo()), (std::vector<FilterItem>{expected[0], {QStringLiteral("A03 - Cell"), CellId, 0}}));
}

// An update the form sent itself refreshes only the filter; the program's update, delivered
// as its message, rebuilds the tree too.
TEST_F(PLDiagramFormTest, AnUpdateFromTheFormItselfRefreshesOnlyTheFilter)
{
    form->OnUpdate(form.get(), 0, nullptr);
    EXPECT_EQ(form->GetTree()->GetDocument(), nullptr) << "no rebuild";
    EXPECT_EQ(form->GetFilterCombo()->GetCount(), 3);

    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    EXPECT_EQ(form->GetTree()->GetDocument(), &document);
    EXPECT_EQ(form->GetTree()->GetModel(), &model());
}

TEST_F(PLDiagramFormTest, NothingIsFilledBeforeTheInitialUpdateOrRebuiltWithoutAccessPoints)
{
    CPlDiagramForm fresh;
    fresh.SetDocument(&document);
    fresh.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(fresh.GetFilterCombo()->GetCount(), 0);

    document.GetAccessPointsArray().RemoveAt(1);
    document.GetAccessPointsArray().RemoveAt(0);
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(form->GetTree()->GetDocument(), nullptr) << "the tree keeps what it showed";
    EXPECT_EQ(itemsOf(*form->GetFilterCombo()), (std::vector<FilterItem>{{QStringLiteral("<View All>"), -1, -1}}));
}

// The find button needs a safety function; the filter and the tree need an access point.
TEST_F(PLDiagramFormTest, ControlsAreEnabledByWhatTheProjectHolds)
{
    struct Case
    {
        const char* name;
        bool functions;
        bool points;
    };
    for (const Case& c : {Case{"both", true, true}, Case{"no function", false, true}, Case{"nothing", false, false}}) {
        PLDiagramProject::Fill(document);
        if (!c.functions)
            model().GetSafetyFunctionMap().clear();
        if (!c.points)
            while (document.GetAccessPointCount() > 0)
                document.GetAccessPointsArray().RemoveAt(0);
        form->UpdateControls();
        EXPECT_EQ(form->GetFindButton()->isEnabled(), c.functions) << c.name;
        EXPECT_EQ(form->GetFilterCombo()->isEnabled(), c.points) << c.name;
        EXPECT_EQ(form->GetTree()->isEnabled(), c.points) << c.name;
    }
}

// The find button opens one modeless find-only dialog for the tree, searching down from the
// last text; a second press brings up the same dialog.
TEST_F(PLDiagramFormTest, FindOpensOneModelessDialogForTheTree)
{
    g_strFindText = QStringLiteral("Guard");
    form->GetFindButton()->click();
    auto* dialog = qobject_cast<CustomUICtrls::CTableCtrlFindReplaceDialog*>(form->GetTree()->GetFindDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->GetFindString(), QStringLiteral("Guard"));
    EXPECT_TRUE(dialog->SearchDown());

    CViewMessage::SendCommand(form.get(), CPlDiagramForm::FindButtonId);
    EXPECT_EQ(form->GetTree()->GetFindDialog(), dialog);
    delete dialog;
    g_strFindText.clear();
}

namespace {

// Whether the row's whole line is in the grid's window, the grid in the form's.
bool rowIsShown(const CPlDiagramForm& form, CPlDiagramForm::GridGroup group, int row)
{
    const CPLPropertyGrid* grid = form.GetPropertyGrid();
    const QRect line = grid->visualItemRect(form.GetRow(group, row));
    return grid->isVisible() && !line.isEmpty() && line.top() >= 0 && line.bottom() < grid->viewport()->height();
}

} // namespace

TEST_F(PLDiagramFormTest, TheInitialUpdateRunsOnceAndTheGridStartsShowingAllItsRowsUnderTheTree)
{
    ASSERT_NE(form->GetSplitter(), nullptr);
    EXPECT_EQ(form->GetTree()->parentWidget(), form->GetSplitter());
    EXPECT_EQ(form->GetPropertyGrid()->parentWidget(), form->GetSplitter());
    form->show();
    EXPECT_TRUE(rowIsShown(*form, CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPLr));
    EXPECT_TRUE(rowIsShown(*form, CPlDiagramForm::ElementGroup, CPlDiagramForm::ELB10d));
    EXPECT_GT(form->GetTree()->height(), 100) << "the tree keeps the rest of the pane";
    EXPECT_LT(form->GetTree()->geometry().bottom(), form->GetPropertyGrid()->y());
    EXPECT_EQ(form->GetSplitter()->geometry().bottom(), form->height() - 1);
    EXPECT_GT(form->GetSplitter()->y(), form->GetFilterCombo()->geometry().bottom());

    CSSplitter* splitter = form->GetSplitter();
    form->OnInitialUpdate();
    EXPECT_EQ(form->GetSplitter(), splitter);
    EXPECT_EQ(form->GetPropertyGrid()->topLevelItemCount(), 3);
}

// A profile kept while the grid was pulled down to its last pixels: the safety function's
// PLr, PL, PFh and nop stay in sight, on a small form too.
TEST_F(PLDiagramFormTest, ABarStoredAtTheBottomStillShowsTheSafetyFunctionsRows)
{
    ASSERT_TRUE(CSettingsStore(QStringLiteral("Software\\Qentar\\Qentar"), profile.path())
                    .WriteInt(CSSplitter::ProfileSection(CPlDiagramForm::SplitterId), CSSplitter::ProfileEntry(), 2));
    for (const int height : {700, 300}) {
        CPlDiagramForm collapsed;
        collapsed.SetDocument(&document);
        collapsed.SetProfileFolder(profile.path());
        collapsed.resize(320, height);
        collapsed.OnInitialUpdate();
        collapsed.show();
        for (int row : {CPlDiagramForm::SFPLr, CPlDiagramForm::SFPL, CPlDiagramForm::SFPFh, CPlDiagramForm::SFNop})
            EXPECT_TRUE(rowIsShown(collapsed, CPlDiagramForm::SafetyFunctionGroup, row)) << height << " row " << row;
        EXPECT_GT(collapsed.GetTree()->height(), 50) << height;
    }
}

// Every edit ends in a rebuild of the tree: the node the engineer had selected is selected
// again and the grid shows its figures as the edit left them, or none once it is gone.
TEST_F(PLDiagramFormTest, ARebuildSelectsTheNodeAgainAndTheGridShowsItAsItIsNow)
{
    form->show();
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    CTreeCtrlPL* tree = form->GetTree();
    QTreeWidgetItem* node = tree->FindItemByData(EmergencyStopSF, CTreeCtrlPL::ImageSafetyFunction, nullptr);
    ASSERT_NE(node, nullptr);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    const auto pl = [this] { return form->GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL); };
    EXPECT_EQ(pl()->text(1), QStringLiteral("b"));
    EXPECT_FALSE(pl()->IsError());

    // The PLC's datasheet PL, changed elsewhere, and the update that follows the change.
    auto* plc = model().GetSBById(PlcSB);
    plc->SetPL('a');
    plc->SetPLDirectNoBind(QStringLiteral("a"));
    plc->SetDirectPFh(5e-5);
    model().ReCalculateSetOfSF({GuardDoorSF, EmergencyStopSF});
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    const CTreeCtrlPL::NodeRef selected{CTreeCtrlPL::ImageSafetyFunction, EmergencyStopSF, EmergencyStopSF};
    EXPECT_EQ(tree->RefOf(tree->currentItem()), selected);
    EXPECT_EQ(pl()->text(1), QStringLiteral("a"));
    EXPECT_TRUE(pl()->IsError()) << "PLr b is higher";

    ASSERT_TRUE(document.DeleteSafetyFunction(EmergencyStopSF, nullptr));
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    EXPECT_EQ(form->GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPLr)->text(1), QStringLiteral("-"));
    EXPECT_EQ(pl()->text(1), QStringLiteral("-"));
}

// The grid names only the branch chosen in the tree: a caption kept from an element or a
// subsystem shown before named it over emptied rows, as if it had no PL and no PFH.
TEST_F(PLDiagramFormTest, TheGridNamesOnlyTheBranchChosen)
{
    form->show();
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    CTreeCtrlPL* tree = form->GetTree();
    tree->expandAll();
    const auto choose = [tree](long id, int image) {
        QTreeWidgetItem* node = tree->FindItemByData(id, image, nullptr);
        ASSERT_NE(node, nullptr) << id;
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(tree->currentItem(), node) << id;
    };
    const auto caption = [this](CPlDiagramForm::GridGroup group) { return form->GetGroup(group)->GetName(); };

    choose(ElementK1, CTreeCtrlPL::ImageElement);
    ASSERT_TRUE(caption(CPlDiagramForm::ElementGroup).startsWith(QStringLiteral("04 - ")));
    ASSERT_TRUE(caption(CPlDiagramForm::SubsystemGroup).startsWith(QStringLiteral("03 - ")));

    choose(GuardSwitchesSB, CTreeCtrlPL::ImageSubsystem);
    EXPECT_TRUE(caption(CPlDiagramForm::SubsystemGroup).startsWith(QStringLiteral("01 - ")));
    EXPECT_EQ(caption(CPlDiagramForm::ElementGroup), QStringLiteral("Element"));

    choose(EmergencyStopSF, CTreeCtrlPL::ImageSafetyFunction);
    EXPECT_TRUE(caption(CPlDiagramForm::SafetyFunctionGroup).startsWith(QStringLiteral("02 - ")));
    EXPECT_EQ(caption(CPlDiagramForm::SubsystemGroup), QStringLiteral("Subsystem"));
    EXPECT_EQ(caption(CPlDiagramForm::ElementGroup), QStringLiteral("Element"));

    choose(PressId, CTreeCtrlPL::ImageAccessPoint);
    EXPECT_EQ(caption(CPlDiagramForm::SafetyFunctionGroup), QStringLiteral("Safety function"));
}
