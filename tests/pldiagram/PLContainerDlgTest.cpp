#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "PopupMenuAnswer.h"
#include "SmallScreenFit.h"
#include "app/dbUserData.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLContainerDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QBrush>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace LayoutMatrixSpace;

namespace {

// The layout view's element operations, recorded and answered as the test says.
class ContainerDlgLayoutView : public CPLDiagramLayout
{
public:
    int editAnswer = 0;
    int linkAnswer = 0;
    int extractAnswer = 1;
    std::function<void(CLayoutElement&)> onEdit;
    std::vector<long> edited, linked, extracted, selected;
    QWidget* editParent = nullptr;

    int EditElement(CLayoutElement* element, QWidget* parent, int, QWidget*) override
    {
        edited.push_back(element->GetId());
        editParent = parent;
        if (onEdit)
            onEdit(*element);
        return editAnswer;
    }
    int OnSelectLink(CLayoutElement* element, QWidget*) override
    {
        linked.push_back(element->GetId());
        return linkAnswer;
    }
    int ExtractElementFromContainer(CLayoutContainer* container, CLayoutElement* element, const QPoint&) override
    {
        extracted.push_back(element->GetId());
        if (extractAnswer && container->RemoveElementPos(element))
            taken.emplace_back(element);
        return extractAnswer;
    }
    // What the container let go of, as the layout would take it.
    std::vector<std::unique_ptr<CLayoutElement>> taken;
    std::vector<long> grouped;
    void SelectElements(const CLayoutObjectList* list, int) override { grouped = idsOf(*list); }
    int SelectElement(CLayoutObject* object, int clear, int) override
    {
        if (clear)
            selected.clear();
        selected.push_back(static_cast<CLayoutElement*>(object)->GetId());
        return 1;
    }
};

// A cabinet that keeps what it holds.
class ContainerDlgSealedCabinet : public CLayoutContainer
{
public:
    int AllowExtractAndInsert() const override { return 0; }
};

// Cabinet 701 holds output 711 at access point 3 "Press" carrying subsystem 5, output 712
// carrying subsystems 5 and 6, and IO module 714 without a free signal.
class PLContainerEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(3);
        point->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(point));
        output.SetAccessPointId(3, 0);
        output.SetDescription(QStringLiteral("Main contactor"));
        output.GetSBRefs()->IdRefAdd(5);
        valve.GetSBRefs()->IdRefAdd(5);
        valve.GetSBRefs()->IdRefAdd(6);
        module.SetMaxInputs(0);
        module.SetMaxOutputs(0);
        view.SetDocument(&document);
        g_pLayoutObj = &view;
        dialog.SetDocument(&document);
        dialog.SetContainer(&cabinet);
        dialog.SetLayoutView(&view);
    }
    void TearDown() override { g_pLayoutObj = nullptr; }

    // The dialog on screen, filled as it opens.
    void show()
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
            texts << dialog.GetList()->GetItemText(row, index);
        return texts;
    }
    QColor background(int row, int column) const
    {
        return dialog.GetList()->Model()->IndexOfRow(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    void selectRows(std::initializer_list<int> rows)
    {
        dialog.GetList()->clearSelection();
        for (int row : rows)
            dialog.GetList()->SelectItem(row, true);
    }
    void readOnly() const { host->SetLoggedUser(dbUserData{}, false); }
    QPoint rowPoint(int row) const
    {
        const auto* list = dialog.GetList();
        return list->viewport()->mapToGlobal(list->visualRect(list->Model()->IndexOfRow(row, 1)).center());
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutContainer& cabinet = layout.place<CLayoutContainer>(701, FixtureTypes::Container);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(711, FixtureTypes::Output, &cabinet);
    CLayoutOutputElement& valve = layout.place<CLayoutOutputElement>(712, FixtureTypes::Output, &cabinet);
    CLayoutIOModule& module = layout.place<CLayoutIOModule>(714, FixtureTypes::IOModule, &cabinet);
    ContainerDlgLayoutView view;
    CPLContainerDlg dialog;
};

TEST_F(PLContainerEditor, ListsTheContainedElementsWithTheDefaultCaptionAndAFullIOModuleInRed)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cabinet elements editor: ( 0701 )"));
    EXPECT_EQ(column(CPLContainerDlg::ColumnMatrix), (QStringList{"0701.711", "0701.712", "0701.714"}));
    EXPECT_EQ(column(CPLContainerDlg::ColumnDescription).front(), QStringLiteral("Main contactor"));
    EXPECT_EQ(column(CPLContainerDlg::ColumnAccessPoint),
              (QStringList{"03 - Press", "<Not assigned>", "<Not assigned>"}));
    for (int columnIndex = CPLContainerDlg::ColumnType; columnIndex <= CPLContainerDlg::ColumnAccessPoint; ++columnIndex) {
        EXPECT_EQ(background(2, columnIndex), QColor(255, 0, 0)) << "column " << columnIndex;
        EXPECT_NE(background(0, columnIndex), QColor(255, 0, 0)) << "column " << columnIndex;
    }
    EXPECT_EQ(dialog.GetList()->GetColumnHeading(CPLContainerDlg::ColumnAccessPoint), QStringLiteral("Access Point"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("2"))->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled()) << "nothing is selected yet";
    selectRows({1});
    EXPECT_TRUE(dialog.GetDeleteButton()->isEnabled());
    EXPECT_TRUE(dialog.GetEditLinksButton()->isEnabled());
}

// Filled with the cabinet's elements, the editor fits a 1366 x 768 screen with its buttons in
// view.
TEST_F(PLContainerEditor, FitsASmallScreen)
{
    show();
    ASSERT_EQ(dialog.GetList()->GetItemCount(), 3);
    EXPECT_EQ(smallScreenMisfit(dialog), "");
}

TEST_F(PLContainerEditor, AnIOModuleThatBecomesFullyConnectedShowsRedAfterItsRowIsRefreshed)
{
    module.SetMaxInputs(1);
    dialog.OnInitDialog();
    EXPECT_NE(background(2, CPLContainerDlg::ColumnType), QColor(255, 0, 0));
    view.editAnswer = 1;
    view.onEdit = [&](CLayoutElement& element) {
        element.SetDescription(QStringLiteral("Remote IO"));
        module.SetMaxInputs(0);
    };
    dialog.RefreshElementRow(2);
    EXPECT_EQ(view.edited, std::vector<long>{714});
    EXPECT_EQ(view.editParent, &dialog);
    EXPECT_EQ(dialog.GetList()->GetItemText(2, CPLContainerDlg::ColumnDescription), QStringLiteral("Remote IO"));
    EXPECT_EQ(background(2, CPLContainerDlg::ColumnAccessPoint), QColor(255, 0, 0));
}

TEST_F(PLContainerEditor, AnEditThatChangesNothingOrAReadOnlyUserLeavesTheRow)
{
    dialog.OnInitDialog();
    view.onEdit = [](CLayoutElement& element) { element.SetDescription(QStringLiteral("changed")); };
    dialog.RefreshElementRow(0);
    EXPECT_EQ(dialog.GetList()->GetItemText(0, CPLContainerDlg::ColumnDescription), QStringLiteral("Main contactor"));
    readOnly();
    view.editAnswer = 1;
    dialog.RefreshElementRow(1);
    EXPECT_EQ(view.edited, std::vector<long>{711}) << "a read-only user edits nothing";
}

TEST_F(PLContainerEditor, AClickSelectsTheRowsElementOnTheLayoutView)
{
    dialog.OnInitDialog();
    selectRows({1});
    dialog.OnListClick(1);
    EXPECT_EQ(view.selected, std::vector<long>{712});
    readOnly();
    selectRows({0});
    EXPECT_EQ(view.selected, std::vector<long>{711}) << "selecting is no change";
}

struct ContainerMenuCase
{
    const char* name;
    std::vector<int> rows;
    bool editor;
    std::vector<bool> enabled; // items 1 to 5
};

TEST_F(PLContainerEditor, TheRowMenuIsEnabledBySelectionSubsystemsAndRights)
{
    const ContainerMenuCase cases[] = {
        {"one row, one subsystem", {0}, true, {true, true, false, true, true}},
        {"one row, two subsystems", {1}, true, {true, true, false, true, false}},
        {"one row, no subsystem", {2}, true, {true, true, false, true, false}},
        {"two rows", {0, 1}, true, {false, false, true, false, false}},
        {"three rows", {0, 1, 2}, true, {false, false, false, false, false}},
        {"read-only user", {0}, false, {false, false, false, false, false}},
    };
    dialog.OnInitDialog();
    for (const ContainerMenuCase& menuCase : cases) {
        if (menuCase.editor)
            logOnEditor();
        else
            readOnly();
        selectRows({});
        for (int row : menuCase.rows)
            dialog.GetList()->SelectItem(row, true);
        std::vector<bool> enabled;
        for (int item = CPLContainerDlg::MenuEditLinks; item <= CPLContainerDlg::MenuGenerateSFs; ++item)
            enabled.push_back(dialog.IsMenuItemEnabled(item));
        EXPECT_EQ(enabled, menuCase.enabled) << menuCase.name;
    }
}

TEST_F(PLContainerEditor, TheRowMenuOpensOnlyOverARowAndAddLinksRefillsTheRows)
{
    show();
    selectRows({0});
    {
        PopupMenuAnswer none([](const QAction&) { return false; });
        const QPoint below = dialog.GetList()->viewport()->mapToGlobal(
            QPoint(5, dialog.GetList()->viewport()->height() - 2));
        EXPECT_EQ(dialog.OnContextMenu(below), 0);
        EXPECT_EQ(none.shown, nullptr) << "no menu beside the rows";
    }
    view.linkAnswer = 1;
    output.SetDescription(QStringLiteral("Linked"));
    PopupMenuAnswer addLinks([](const QAction& action) { return action.data().toInt() == CPLContainerDlg::MenuAddLinks; });
    EXPECT_EQ(dialog.OnContextMenu(rowPoint(0)), CPLContainerDlg::MenuAddLinks);
    EXPECT_EQ(addLinks.items, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(view.linked, std::vector<long>{711});
    EXPECT_EQ(dialog.GetList()->GetItemText(0, CPLContainerDlg::ColumnDescription), QStringLiteral("Linked"));
}

TEST_F(PLContainerEditor, PairingSelectsTheElementsOfBothRowsAndEditLinksTakesTheHitRow)
{
    show();
    selectRows({0, 2});
    PopupMenuAnswer pair([](const QAction& action) { return action.data().toInt() == CPLContainerDlg::MenuPairWithTemplate; });
    EXPECT_EQ(dialog.OnContextMenu(rowPoint(2)), CPLContainerDlg::MenuPairWithTemplate);
    EXPECT_EQ(view.grouped, (std::vector<long>{711, 714}));

    auto& input = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    layout.link(input, valve);
    int shownLinks = -1;
    host->modal = [&](QDialog& opened) {
        if (auto* links = qobject_cast<LayoutMatrixUI::CElementLinkEditDlg*>(&opened))
            shownLinks = int(links->GetLinks().size());
        return int(MsgBox::IDCANCEL);
    };
    selectRows({1});
    PopupMenuAnswer editLinks([](const QAction& action) { return action.data().toInt() == CPLContainerDlg::MenuEditLinks; });
    EXPECT_EQ(dialog.OnContextMenu(rowPoint(1)), CPLContainerDlg::MenuEditLinks);
    EXPECT_EQ(shownLinks, 1);
}

// Deleting the only device of a subsystem deletes the subsystem and its figures in every
// safety function: neither the key nor the button may do it unasked.
TEST_F(PLContainerEditor, TheDeleteKeyAndTheButtonAskFirst)
{
    show();
    selectRows({});
    QTest::keyClick(dialog.GetList(), Qt::Key_Delete);
    dialog.GetDeleteButton()->click();
    EXPECT_TRUE(host->boxes.empty()) << "without a selection there is nothing to ask about";

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"key", [this] { QTest::keyClick(dialog.GetList(), Qt::Key_Delete); }},
        {"button", [this] { dialog.GetDeleteButton()->click(); }},
    };
    for (const auto& [way, press] : ways) {
        const int held = cabinet.GetCount();
        selectRows({0});
        host->boxes.clear();
        host->boxAnswers = {MsgBox::IDNO};
        press();
        ASSERT_EQ(host->prompts(), std::vector<QString>{QStringLiteral(
                                       "Are you sure you want to delete the selected elements?")})
            << way;
        EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_YESNO)) << way;
        EXPECT_EQ(cabinet.GetCount(), held) << way;
        EXPECT_EQ(dialog.GetList()->GetSelectedRows().size(), 1) << way << ": No keeps the row and its selection";

        host->boxAnswers = {MsgBox::IDYES};
        press();
        EXPECT_EQ(host->boxes.size(), 2u) << way;
        EXPECT_EQ(cabinet.GetCount(), held - 1) << way;
        EXPECT_EQ(dialog.GetList()->GetItemCount(), held - 1) << way;
    }
    EXPECT_EQ(column(CPLContainerDlg::ColumnMatrix), QStringList{"0701.714"});
}

TEST_F(PLContainerEditor, AReadOnlyUserDeletesNothing)
{
    show();
    readOnly();
    selectRows({0});
    QTest::keyClick(dialog.GetList(), Qt::Key_Delete);
    EXPECT_TRUE(host->boxes.empty()) << "nothing to ask a user who may not delete";
    dialog.GetDeleteButton()->click();
    EXPECT_EQ(cabinet.GetCount(), 3);
}

TEST_F(PLContainerEditor, EditLinksOpensTheLinkEditorOnTheMarkedElement)
{
    auto& input = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    layout.link(input, valve);
    dialog.OnInitDialog();
    selectRows({1});
    int shownLinks = -1;
    host->modal = [&](QDialog& opened) {
        auto* links = qobject_cast<LayoutMatrixUI::CElementLinkEditDlg*>(&opened);
        EXPECT_NE(links, nullptr);
        if (links) {
            EXPECT_EQ(links->GetActiveLayoutView(), &view);
            shownLinks = int(links->GetLinks().size());
        }
        return int(MsgBox::IDCANCEL);
    };
    dialog.GetEditLinksButton()->click();
    EXPECT_EQ(shownLinks, 1) << "the valve block's one link";
}

TEST_F(PLContainerEditor, DraggingStartsOnlyFromAContainerThatAllowsExtraction)
{
    auto& sealed = layout.place<ContainerDlgSealedCabinet>(702, FixtureTypes::Container);
    layout.place<CLayoutOutputElement>(721, FixtureTypes::Output, &sealed);
    CPLContainerDlg sealedDialog;
    sealedDialog.SetDocument(&document);
    sealedDialog.SetContainer(&sealed);
    sealedDialog.SetLayoutView(&view);
    sealedDialog.OnInitDialog();
    EXPECT_FALSE(sealedDialog.BeginDrag(0));
    EXPECT_FALSE(sealedDialog.IsDragging());

    dialog.OnInitDialog();
    ASSERT_TRUE(dialog.BeginDrag(0));
    EXPECT_TRUE(dialog.IsDragging());
    dialog.EndDrag(QPoint(-5000, -5000));
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_TRUE(view.extracted.empty()) << "a drop outside the layout view changes nothing";
    EXPECT_EQ(cabinet.GetCount(), 3);
}

TEST_F(PLContainerEditor, TheMouseDragsARowAndReleasingItBesideTheLayoutViewChangesNothing)
{
    show();
    QWidget* rows = dialog.GetList()->viewport();
    const QPoint start = rows->mapFromGlobal(rowPoint(0));
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(rows, start + QPoint(0, 3 * QApplication::startDragDistance()));
    EXPECT_TRUE(dialog.IsDragging());
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 3 * QApplication::startDragDistance()));
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_TRUE(view.extracted.empty()) << "the layout view is not on screen";
    EXPECT_EQ(cabinet.GetCount(), 3);
}

TEST_F(PLContainerEditor, ADropOnTheLayoutViewExtractsTheDraggedElement)
{
    dialog.OnInitDialog();
    ASSERT_TRUE(dialog.BeginDrag(1));
    EXPECT_EQ(dialog.OnDropListItem(dialog.GetList(), &dialog, QPoint(10, 10)), 0) << "only the layout view takes it";
    EXPECT_EQ(dialog.OnDropListItem(dialog.GetList(), &view, QPoint(10, 10)), 1);
    EXPECT_EQ(view.extracted, std::vector<long>{712});
    EXPECT_EQ(column(CPLContainerDlg::ColumnMatrix), (QStringList{"0701.711", "0701.714"}));
    dialog.EndDrag(QPoint(-5000, -5000));
}

} // namespace
