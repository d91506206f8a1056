#include "HazardsGridPopulateFixture.h"
#include "../document/DocumentTestHost.h"
#include "MouseInput.h"
#include "controls/grid/checkbox_cell_data.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/GapInitialStatus.h"
#include "serialization/CPicture.h"
#include "riskdata/RiskGenData.h"
#include "riskui/hazards/IHazardsGridOwner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using RiskAssessmentUI::IHazardsGridOwner;
using namespace HazardsGridTest;

namespace {

// The view holding the table: it writes down what the table tells it.
class RowsOwnerView : public QWidget, public IHazardsGridOwner
{
public:
    QStringList calls;
    qintptr OnHazardPasted(qintptr wParam, CRiskZone* point) override
    {
        calls << QStringLiteral("pasted %1 %2").arg(wParam).arg(point ? point->GetID() : -1);
        return 1;
    }
    qintptr OnReloadRequest(int workMode, CRiskZone* point) override
    {
        calls << QStringLiteral("reload %1 %2").arg(workMode).arg(point ? point->GetID() : -1);
        return 1;
    }
    qintptr OnReloadAndConfirm(int workMode, CRiskZone* point) override
    {
        calls << QStringLiteral("swap %1 %2").arg(workMode).arg(point ? point->GetID() : -1);
        return 1;
    }
};

// The enabled state of every command of a menu, by command id.
std::map<int, bool> rowsMenuStates(const QMenu& menu)
{
    std::map<int, bool> states;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            states[action->data().toInt()] = action->isEnabled();
    return states;
}

// Once the next menu is open: records its states and chooses the command (0 closes it).
void rowsWithOpenMenu(std::map<int, bool>* states, int command, QStringList* texts = nullptr)
{
    QTimer::singleShot(0, [states, command, texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (states)
            *states = rowsMenuStates(*menu);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (texts && !action->isSeparator())
                *texts << action->text() + (action->isChecked() ? QStringLiteral(" [x]") : QString());
            if (command && action->data().toInt() == command)
                chosen = action;
        }
        // A disabled choice closes the menu, so that a test never waits on it.
        if (chosen && chosen->isEnabled())
            menu->setActiveAction(chosen);
        QTest::keyClick(menu, chosen && chosen->isEnabled() ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// The table of PopulatedHazardsGrid, in a view, with the application's hazard menu.
class HazardsGridRows : public PopulatedHazardsGrid
{
protected:
    void SetUp() override
    {
        PopulatedHazardsGrid::SetUp();
        ASSERT_EQ(host->SetInterfaceMenuBitmaps(), 1);
        view = std::make_unique<RowsOwnerView>();
        view->resize(1200, 400);
        table = new CHazardsGrid(view.get());
        table->setGeometry(0, 0, 1200, 400);
        view->show();
        QApplication::processEvents();
    }

    // The initial scoring is shown first: it stores the bands the final scoring shows hazards by.
    void Show(CHazardsGrid::gridMode mode)
    {
        ASSERT_TRUE(table->Init(CHazardsGrid::HRNi_Hazards));
        table->SetDocument(document.get());
        for (const auto shown : {CHazardsGrid::HRNi_Hazards, mode}) {
            table->SetGridMode(shown);
            table->Populate(0, document->GetWorkTask(), document->GetWorkStep());
        }
        document->SetModifiedFlag(false);
        host->boxes.clear();
    }

    QPoint Centre(int row, int columnId) const
    {
        const int col = columnId ? table->GetColumnIndexById(columnId) : 0;
        return table->GetCellRect(row, col).center();
    }

    void RightClick(const QPoint& point) const
    {
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, point);
        SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::RightButton, point);
        SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, point);
    }

    void LeftClick(const QPoint& point) const
    {
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, point);
        SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, point);
        SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, point);
    }

    // A row dragged by its header onto another; Ctrl swaps.
    void DragRow(int from, int to, bool ctrl) const
    {
        const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        LeftClick(Centre(from, 0));
        SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Centre(from, 0));
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, Centre(to, 0), modifiers);
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, Centre(to, 0) + QPoint(0, 2), modifiers);
        SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Centre(to, 0) + QPoint(0, 2),
                  modifiers);
    }

    QString Text(int row, int id) const
    {
        const int col = table->GetColumnIndexById(id);
        const auto* cell = col < 0 ? nullptr : table->GetCell(unsigned(row), unsigned(col));
        return cell ? cell->GetText() : QStringLiteral("<none>");
    }

    std::vector<int> Codes() const { return ZoneTest::entryCodes(*zone); }
    std::vector<QString> Descriptions() const
    {
        std::vector<QString> texts;
        for (int i = 0; i < normal().GetCount(); ++i)
            texts.push_back(normal().GetAt(i)->GetDescription());
        return texts;
    }

    void TearDown() override
    {
        view.reset();
        PopulatedHazardsGrid::TearDown();
    }

    std::unique_ptr<RowsOwnerView> view;
    CHazardsGrid* table = nullptr;
};

TEST(HazardsGridRowsMenu, EachCommandFollowsItsRule)
{
    CHazardsGrid::HazardMenuContext editing;
    editing.mayEdit = true;
    editing.byMouse = true;
    editing.gridMode = CHazardsGrid::HRNi_Hazards;
    editing.rowUnderMouse = 2;
    editing.selectedRow = 2;
    editing.hazardRows = 3;
    editing.nonFixedColumns = true;
    editing.accessPoint = true;
    editing.accessPointHazards = 3;
    editing.accessPointCount = 1;
    editing.hazardOnClipboard = true;
    editing.mode = true;
    editing.autoRowHeight = true;
    const std::map<int, bool> all = CHazardsGrid::HazardMenuEnabled(editing);
    ASSERT_EQ(all.size(), 15u);
    for (const auto& [command, enabled] : all)
        EXPECT_TRUE(enabled) << command;

    struct Case
    {
        const char* name;
        std::function<void(CHazardsGrid::HazardMenuContext&)> change;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases{
        {"by keyboard", [](auto& c) { c.byMouse = false; }, {32942, 32905, 32908}},
        {"final scoring", [](auto& c) { c.gridMode = CHazardsGrid::HRNf_Tasks; }, {32941, 32984, 32985}},
        {"gap scoring", [](auto& c) { c.gridMode = CHazardsGrid::HRNGap_Hazards; }, {32941}},
        {"read only",
         [](auto& c) { c.mayEdit = false; },
         {32941, 32942, 32905, 32906, 32984, 32985, 32908, 32909, 32912, 32913, 32915}},
        {"header row", [](auto& c) { c.rowUnderMouse = 0; c.selectedRow = 0; }, {32942, 32905, 32908}},
        {"nothing selected", [](auto& c) { c.selectedRow = -1; }, {32905, 32908}},
        {"one hazard", [](auto& c) { c.accessPointHazards = 1; }, {32912, 32913, 32915}},
        {"no access point",
         [](auto& c) { c.accessPoint = false; c.accessPointHazards = 0; },
         {32941, 32906, 32909, 32910, 32912, 32913, 32915}},
        {"no project access point", [](auto& c) { c.accessPointCount = 0; }, {32911}},
        {"clipboard empty", [](auto& c) { c.hazardOnClipboard = false; }, {32906}},
        {"no mode", [](auto& c) { c.mode = false; }, {32906}},
        {"no rows", [](auto& c) { c.hazardRows = 0; }, {32905, 32940}},
        {"no columns", [](auto& c) { c.nonFixedColumns = false; }, {32984, 32985, 32943}},
        {"heights not fitted", [](auto& c) { c.autoRowHeight = false; }, {32940}},
    };
    for (const Case& c : cases) {
        CHazardsGrid::HazardMenuContext context = editing;
        c.change(context);
        std::vector<int> disabled;
        for (const auto& [command, enabled] : CHazardsGrid::HazardMenuEnabled(context))
            if (!enabled)
                disabled.push_back(command);
        std::vector<int> expected = c.disabled;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(disabled, expected) << c.name;
    }
}

TEST_F(HazardsGridRows, ARightClickOnARowOpensTheHazardMenuAndItsSortReloadsTheView)
{
    zone->SwapHazards(0, 2);
    Show(CHazardsGrid::HRNi_Hazards);
    std::map<int, bool> states;
    rowsWithOpenMenu(&states, 32913);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    EXPECT_TRUE(states.at(32941));
    EXPECT_TRUE(states.at(32942));
    EXPECT_TRUE(states.at(32913));
    // No row is selected yet: nothing to copy or save.
    EXPECT_FALSE(states.at(32905));
    EXPECT_FALSE(states.at(32908));
    EXPECT_EQ(Codes(), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(view->calls, QStringList{"reload 0 7"});
    EXPECT_TRUE(document->IsModified());
}

TEST_F(HazardsGridRows, TheMenuKeyDisablesWhatNeedsTheRowUnderTheMouse)
{
    Show(CHazardsGrid::HRNi_Hazards);
    table->SelectRow(1, true);
    ASSERT_EQ(table->GetSelectedRow(), 1);
    std::map<int, bool> states;
    rowsWithOpenMenu(&states, 0);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), table->mapToGlobal(QPoint()));
    QApplication::sendEvent(table, &request);
    ASSERT_FALSE(states.empty());
    for (const int command : {32942, 32905, 32908})
        EXPECT_FALSE(states.at(command)) << command;
    EXPECT_TRUE(states.at(32941));
    EXPECT_TRUE(states.at(32984));
}

TEST_F(HazardsGridRows, MarkingAllNotApplicableInAGapModeChangesOnlyTheGapApplicability)
{
    Show(CHazardsGrid::HRNGap_Hazards);
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(table->SetAllHazardsApplyStatus(0), 0);
    EXPECT_EQ(normal().GetCountOfGapAppliedHazards(), 3);

    host->boxAnswers = {MsgBox::IDYES};
    rowsWithOpenMenu(nullptr, 32985);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(normal().GetCountOfGapAppliedHazards(), 0);
    EXPECT_EQ(normal().GetCountOfAppliedHazards(), 3);
    EXPECT_TRUE(document->IsModified());
    // Nothing left to change: no change reported.
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(table->SetAllHazardsApplyStatus(0), 0);

    // The initial scoring marks the hazards themselves; the final scoring nothing.
    Show(CHazardsGrid::HRNf_Hazards);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(table->SetAllHazardsApplyStatus(0), 0);
    EXPECT_EQ(normal().GetCountOfAppliedHazards(), 3);
}

TEST_F(HazardsGridRows, RowsFilledAgainKeepTheNumbersOfTheirTaskAndStep)
{
    Show(CHazardsGrid::HRNi_Tasks);
    // As the view by tasks fills the rows: tasks and steps counted from 1.
    table->Populate(0, 1, 1);
    QStringList numbered;
    for (int row = 1; row <= table->GetNonFixedRowCount(); ++row)
        numbered << table->GetCell(unsigned(row), 0)->GetText();
    ASSERT_TRUE(numbered.front().startsWith("07.1.1.1 - ")) << numbered.front().toStdString();
    host->boxAnswers = {MsgBox::IDYES};
    rowsWithOpenMenu(nullptr, 32985);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    ASSERT_EQ(stepMode().GetCountOfAppliedHazards(), 0);
    QStringList refilled;
    for (int row = 1; row <= table->GetNonFixedRowCount(); ++row)
        refilled << table->GetCell(unsigned(row), 0)->GetText();
    EXPECT_EQ(refilled.join(" | ").toStdString(), numbered.join(" | ").toStdString());
}

TEST_F(HazardsGridRows, AMarkedRowStaysSelectedEvenWhenItIsTheLast)
{
    Show(CHazardsGrid::HRNi_Hazards);
    table->SelectRow(3, true);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(table->SetAllHazardsApplyStatus(0), 1);
    EXPECT_EQ(normal().GetCountOfAppliedHazards(), 0);
    EXPECT_EQ(table->GetSelectedRow(), 3);
}

TEST_F(HazardsGridRows, ARowDraggedOntoAnotherMovesOrSwapsTheHazardsAfterYes)
{
    Show(CHazardsGrid::HRNi_Hazards);
    host->boxAnswers = {MsgBox::IDNO};
    DragRow(3, 1, false);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Move hazard from row 3 at row 1 ?"));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(Codes(), (std::vector<int>{20, 21, 22}));
    EXPECT_TRUE(view->calls.isEmpty());

    host->boxAnswers = {MsgBox::IDYES};
    DragRow(3, 1, false);
    EXPECT_EQ(Codes(), (std::vector<int>{22, 20, 21}));
    EXPECT_EQ(Descriptions(), (std::vector<QString>{"22@Normal", "20@Normal", "21@Normal"}));
    EXPECT_EQ(view->calls, QStringList{"reload 0 7"});
    EXPECT_TRUE(document->IsModified());

    // The view reloads; then Ctrl swaps rows 3 and 1, in the access point and in the table.
    table->Populate(0, -1, -1);
    view->calls.clear();
    host->boxAnswers = {MsgBox::IDYES};
    DragRow(3, 1, true);
    EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("Swap hazard at row 3 with hazard at row 1 ?"));
    EXPECT_EQ(Codes(), (std::vector<int>{21, 20, 22}));
    EXPECT_EQ(view->calls, QStringList{"swap 0 7"});
    EXPECT_EQ(table->GetHazardByRow(1), normal().GetAt(0));
    EXPECT_EQ(table->GetHazardByRow(3), normal().GetAt(2));
}

TEST_F(HazardsGridRows, RowsAreNotDraggedInOtherScoringsNorInAReadOnlyProject)
{
    for (const auto mode : {CHazardsGrid::HRNGap_Hazards, CHazardsGrid::HRNf_Hazards}) {
        SCOPED_TRACE(mode);
        Show(mode);
        host->boxAnswers = {MsgBox::IDYES};
        DragRow(2, 1, false);
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_EQ(Codes(), (std::vector<int>{20, 21, 22}));
    }
    Show(CHazardsGrid::HRNi_Hazards);
    logIn(2);
    DragRow(3, 1, true);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(Codes(), (std::vector<int>{20, 21, 22}));
    EXPECT_FALSE(table->MoveRowFromTo(3, 1, true, true));
    EXPECT_FALSE(table->SwapRows(3, 1, true));
    EXPECT_TRUE(view->calls.isEmpty());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(HazardsGridRows, TheHeaderMenuHidesAndShowsEveryColumnButHazardAndDescription)
{
    Show(CHazardsGrid::HRNi_Hazards);
    QStringList texts;
    rowsWithOpenMenu(nullptr, CHazardsGrid::colApplicable, &texts);
    RightClick(Centre(0, CHazardsGrid::colApplicable));
    EXPECT_EQ(texts, (QStringList{"Applicable [x]", "A1 - Name1 [x]", "A2 - Name2 [x]", "A3 - Name3 [x]",
                                  "HRNi [x]", "Initial Image [x]"}));
    EXPECT_FALSE(table->IsColumnIdVisible(CHazardsGrid::colApplicable));
    EXPECT_EQ(table->GetColumnIndexById(4), 2);
    // The rows were filled again without the column.
    EXPECT_EQ(Text(1, 4), QStringLiteral("1 - low"));

    texts.clear();
    rowsWithOpenMenu(nullptr, CHazardsGrid::colApplicable, &texts);
    RightClick(Centre(0, 4));
    EXPECT_EQ(texts.value(0), QStringLiteral("Applicable"));
    EXPECT_TRUE(table->IsColumnIdVisible(CHazardsGrid::colApplicable));
}

TEST_F(HazardsGridRows, OnlyDescriptionsFactorsAndOwnPicturesAreDragged)
{
    Show(CHazardsGrid::HRNf_Hazards);
    RiskGenData& second = *zone->GetGenericRiskData()[1];
    const int finalColumn = table->GetImageColId();
    second.SetUseInitialImg(1);
    ASSERT_TRUE(second.SetInitialDetailPicture(BlankImage(8, 8, Qt::red), 64, 64));
    table->Populate(0, -1, -1);
    const int row = table->GetHazardRow(normal().GetAt(1));
    ASSERT_GE(row, 1);
    auto canDrag = [this](int row, int id) {
        const CustomUICtrls::CellPos cell{row, table->GetColumnIndexById(id)};
        table->SelectCell(cell);
        return table->CanDragCellContents(cell);
    };
    EXPECT_TRUE(canDrag(row, CHazardsGrid::colDescription));
    EXPECT_TRUE(canDrag(row, 3));
    EXPECT_FALSE(canDrag(row, finalColumn)) << "the initial picture shown is not the final one";
    ASSERT_TRUE(second.SetFinalDetailPicture(new CPicture(BlankImage(8, 8, Qt::blue))));
    EXPECT_TRUE(canDrag(row, finalColumn));
    logIn(2);
    EXPECT_FALSE(canDrag(row, CHazardsGrid::colDescription));
}

TEST_F(HazardsGridRows, ADraggedValueGoesToEachTargetHazardAfterYes)
{
    Show(CHazardsGrid::HRNi_Hazards);
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_FALSE(table->OnEndCellDragger({1, 1}, {}));
    EXPECT_EQ(host->boxes.back().style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_TRUE(table->OnEndCellDragger({1, 1}, {}));

    auto copyDown = [this](int id) {
        const int col = table->GetColumnIndexById(id);
        CustomUICtrls::base_cell_range range;
        range.Set({1, col}, {3, col});
        return table->CopyCellToCellRange({1, col}, range);
    };
    EXPECT_EQ(copyDown(CHazardsGrid::colDescription), 2u);
    EXPECT_EQ(Descriptions(), (std::vector<QString>{"20@Normal", "20@Normal", "20@Normal"}));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(copyDown(4), 2u);
    EXPECT_EQ(normal().GetAt(2)->GetFactorValue(userDefHRN::HRNInitial, 1), 1);

    // The applicability follows the source's box.
    normal().GetAt(0)->SetApplied(0);
    table->Populate(0, -1, -1);
    EXPECT_EQ(copyDown(CHazardsGrid::colApplicable), 2u);
    EXPECT_EQ(normal().GetCountOfAppliedHazards(), 0);
}

TEST_F(HazardsGridRows, TheGapScoringCopiesSafeguardsButNeverTheApplicableBox)
{
    normal().GetAt(0)->GetGapData().AddStatus(QStringLiteral("Fence"));
    normal().GetAt(1)->GetGapData().SetApplicable(0);
    Show(CHazardsGrid::HRNGap_Hazards);
    const int applicable = table->GetColumnIndexById(CHazardsGrid::colApplicable);
    EXPECT_FALSE(table->CopyCellToCell({1, applicable}, {2, applicable}));
    EXPECT_EQ(normal().GetAt(1)->GetGapData().IsApplied(), 0);

    const int measures = table->GetColumnIndexById(table->GetCurrentSafeGuardsCol());
    EXPECT_TRUE(table->CopyCellToCell({1, measures}, {3, measures}));
    const HRNGapData& copied = normal().GetAt(2)->GetGapData();
    ASSERT_EQ(copied.GetStatusCount(), 1);
    EXPECT_EQ(copied.GetAt(0)->GetStatusString(), QStringLiteral("Fence"));
    EXPECT_EQ(Text(3, table->GetCurrentSafeGuardsCol()), QStringLiteral("1 - Fence\n"));
}

TEST_F(HazardsGridRows, AHazardCopiedAndPastedThroughTheMenuReachesTheViewWhereAModeTakesIt)
{
    QGuiApplication::clipboard()->clear();
    DocumentTestHost::ScriptedDialogs dialogs;
    dialogs.pasteChoice = HazardPasteChoice{};
    document->SetDialogs(&dialogs);
    Show(CHazardsGrid::HRNi_Hazards);
    std::map<int, bool> states;
    rowsWithOpenMenu(&states, 0);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    EXPECT_FALSE(states.at(32906)) << "nothing to paste yet";

    table->SelectRow(2, true);
    rowsWithOpenMenu(nullptr, 32905);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    ASSERT_TRUE(CMovrekDoc::IsHazardDataOnClipBoard());
    EXPECT_TRUE(view->calls.isEmpty());

    // An access point without modes: a paste would have nowhere to go.
    auto bare = std::make_unique<CRiskZone>();
    bare->SetID(8);
    CRiskZone* modeless = bare.get();
    document->GetAccessPointsArray().Add(std::move(bare));
    document->SetWorkingAccessPoint(modeless);
    rowsWithOpenMenu(&states, 32906);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    EXPECT_FALSE(states.at(32906));
    EXPECT_EQ(dialogs.shown, 0) << "no paste was tried";
    EXPECT_EQ(modeless->GetRiskCount(), 0u);

    document->SetWorkingAccessPoint(zone);
    rowsWithOpenMenu(&states, 32906);
    RightClick(Centre(2, CHazardsGrid::colDescription));
    EXPECT_TRUE(states.at(32906));
    EXPECT_EQ(zone->GetRiskCount(), 4u);
    EXPECT_EQ(normal().GetAt(3)->GetDescription(), normal().GetAt(1)->GetDescription());
    EXPECT_EQ(view->calls, QStringList{"pasted 0 7"});
    document->SetDialogs(nullptr);
    QGuiApplication::clipboard()->clear();
}

// The view that lets its table delete rows.
struct DeletingOwnerView : RowsOwnerView, CustomUICtrls::ITableNotifySink
{
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override
    {
        return record.hdr.code == CustomUICtrls::TableNotify::DeleteRow ? 1 : 0;
    }
    long OnTableHeaderClick(CustomUICtrls::NMHEADER&) override { return 0; }
    void OnTableMenuCommand(unsigned, QMenu*) override {}
};

TEST_F(HazardsGridRows, AfterADeletionEveryRowIsNumberedAsItsHazardIs)
{
    DeletingOwnerView owner;
    owner.resize(1200, 400);
    table->setParent(&owner);
    owner.show();
    for (const auto mode : {CHazardsGrid::HRNi_Hazards, CHazardsGrid::HRNi_Tasks}) {
        SCOPED_TRACE(mode);
        const ModeData& shown = mode == CHazardsGrid::HRNi_Hazards ? normal() : stepMode();
        Show(mode);
        const auto header = [this](int row) { return table->GetCell(unsigned(row), 0)->GetText(); };
        const QString prefix = header(1).left(header(1).lastIndexOf(QLatin1Char('.'), header(1).indexOf(" - ")) + 1);
        const int count = shown.GetCount();
        const QString second = header(2).mid(header(2).indexOf(" - "));
        host->boxAnswers = {MsgBox::IDYES};
        rowsWithOpenMenu(nullptr, 32942);
        RightClick(Centre(1, CHazardsGrid::colDescription));
        ASSERT_EQ(shown.GetCount(), count - 1);
        ASSERT_EQ(table->GetNonFixedRowCount(), count - 1);
        for (int row = 1; row < count; ++row)
            EXPECT_TRUE(header(row).startsWith(prefix + QString::number(row) + " - ")) << header(row).toStdString();
        EXPECT_TRUE(header(1).endsWith(second)) << header(1).toStdString();
    }
    table->setParent(view.get());
}

TEST_F(HazardsGridRows, DeletingTheHazardRowsForgetsTheActiveRow)
{
    Show(CHazardsGrid::HRNi_Hazards);
    table->SelectRow(2, true);
    ASSERT_EQ(table->GetSelectedRow(), 2);
    EXPECT_EQ(table->DeleteNonFixedRows(), 3u);
    EXPECT_EQ(table->GetNonFixedRowCount(), 0);
    // Rows filled again do not bring back a selection of rows that went.
    table->Populate(0, -1, -1);
    EXPECT_EQ(table->GetSelectedRow(), -1);
}

// The save-file dialog of the CSV export, choosing the given file.
struct CsvFileChoice : DocumentTestHost::ScriptedDialogs
{
    QString chosen;
    QString AskSaveFileName(const QString&, const QString&, const QString&) override { return chosen; }
};

TEST_F(HazardsGridRows, TheCsvExportOfTheMenuTellsWhichHazardsApply)
{
    const struct
    {
        CHazardsGrid::gridMode mode;
        void (*leaveOut)(RiskData&);
    } cases[] = {
        {CHazardsGrid::HRNi_Hazards, [](RiskData& hazard) { hazard.SetApplied(0); }},
        {CHazardsGrid::HRNGap_Hazards, [](RiskData& hazard) { hazard.GetGapData().SetApplicable(0); }},
    };
    CsvFileChoice dialogs;
    document->SetDialogs(&dialogs);
    QTemporaryDir folder;
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.mode));
        for (int i = 0; i < normal().GetCount(); ++i) {
            normal().GetAt(i)->SetApplied(1);
            normal().GetAt(i)->GetGapData().SetApplicable(1);
        }
        each.leaveOut(*normal().GetAt(1));
        Show(each.mode);
        dialogs.chosen = folder.filePath(QStringLiteral("table-%1.csv").arg(int(each.mode)));
        rowsWithOpenMenu(nullptr, 32910);
        RightClick(Centre(2, CHazardsGrid::colDescription));

        QFile written(dialogs.chosen);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(written.readAll()).remove(QChar(0xFEFF)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4);
        const auto fields = [&lines](int line) { return lines[line].trimmed().split(QStringLiteral("\";\"")); };
        const int column = int(fields(0).indexOf(QStringLiteral("Applicable")));
        ASSERT_GT(column, 0);
        EXPECT_EQ((QStringList{fields(1).value(column), fields(2).value(column), fields(3).value(column)}),
                  (QStringList{"Yes", "No", "Yes"}));
    }
    document->SetDialogs(nullptr);
}

} // namespace
