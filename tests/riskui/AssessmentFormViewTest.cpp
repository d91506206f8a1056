#include "../controls/grid/GridTestSupport.h"
#include "AppServicesFixture.h"
#include "../document/HazardDocument.h"
#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/CModelessWithMenu.h"
#include "controls/grid/cell_cimg.h"
#include "platform/CImageList.h"
#include "controls/grid/checkbox_cell_data.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "serialization/CPicture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CAssessmentFormView;
using RiskAssessmentUI::CHazardsGrid;

namespace {

// The part a derived view plays: its access point and mode are the test's, its reloads counted.
class FormViewUnderTest : public CAssessmentFormView
{
public:
    FormViewUnderTest() : CAssessmentFormView(111) {}

    RisksAssessmentSpace::CRiskZone* accessPoint = nullptr;
    RisksAssessmentSpace::ModeData* mode = nullptr;
    int reloadAnswer = 1;
    int reloads = 0;
    // What a reload does to the table.
    std::function<void()> onReload;
    std::vector<std::pair<QWidget*, qintptr>> updates;

    int ReloadHazards() override
    {
        ++reloads;
        if (onReload)
            onReload();
        return reloadAnswer;
    }
    RisksAssessmentSpace::CRiskZone* GetCurrentAccessPoint() const override { return accessPoint; }
    RisksAssessmentSpace::ModeData* GetCurrentMode() const override { return mode; }
    void OnUpdate(QWidget* sender, qintptr hint, CObject*) override { updates.emplace_back(sender, hint); }
    std::vector<RisksAssessmentSpace::CRiskZone*> pastedInto;
    qintptr OnHazardPasted(qintptr, RisksAssessmentSpace::CRiskZone* point) override
    {
        pastedInto.push_back(point);
        return 0;
    }
};

// Dialogs of the view answered as the test sets them.
struct FormViewDialogs : DocumentTestHost::ScriptedDialogs
{
    bool preferencesChanged = false;
    int preferencesShown = 0;
    bool EditHazardTablePreferences(QWidget*) override
    {
        ++preferencesShown;
        return preferencesChanged;
    }
};

// Counts the key presses that reach a widget.
class FormViewKeyCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

class AssessmentFormView : public ::testing::Test
{
protected:
    AssessmentFormView()
    {
        host.document.SetDialogs(&dialogs);
        view.SetDocument(&host.document);
        view.OnInitialUpdate();
    }

    // The view set up as the view by hazards sets itself up.
    void StartByHazards()
    {
        view.FillStageSelector(0);
        view.ChangeGridMode(CHazardsGrid::HRNi_Hazards);
    }
    // The table given a header row and the rows below it, without hazards behind them.
    void GiveTableRows(unsigned rows)
    {
        view.GetGrid().SetTableSizes(60, 20, rows + 1, view.GetGrid().GetVisibleColumnCount(), true, true, 0);
    }
    void AddHazards()
    {
        RisksAssessmentSpace::CRiskZone& zone = host.addZone(7);
        view.accessPoint = &zone;
        view.mode = ZoneTest::modeNamed(zone, QStringLiteral("Normal"));
    }

    const ScopedTableLook savedLook;
    DocumentTestHost::HazardDocument host;
    FormViewDialogs dialogs;
    FormViewUnderTest view;
};

// ---- the command matrix

using Context = CAssessmentFormView::CommandContext;

// Every condition of every rule met: a hazard row of the initial stage selected.
Context FormViewFullContext()
{
    Context c;
    c.userCanEdit = true;
    c.mainWindow = true;
    c.gridMode = CHazardsGrid::HRNi_Hazards;
    c.selectedRow = 2;
    c.selectedRowEditable = true;
    c.selectedImageCellHasImage = true;
    c.accessPoint = true;
    c.mode = true;
    c.columns = 5;
    c.rows = 4;
    c.nonFixedRows = 3;
    c.canScrollUp = true;
    c.toolTips = true;
    c.hazardOnClipboard = true;
    c.autoSizeRows = true;
    return c;
}

struct FormViewCommandCase
{
    const char* name;
    std::function<void(Context&)> change;
    // The commands the change disables; every other command of the view stays enabled.
    std::set<int> disabled;
};

TEST(AssessmentFormViewCommands, EachConditionDisablesExactlyTheCommandsThatNeedIt)
{
    using V = CAssessmentFormView;
    const std::set<int> imageA = {V::cmdLoadImage, V::cmdCaptureImage, V::cmdWebcamImage};
    const std::set<int> imageB = {V::cmdDeleteImage, V::cmdExportImage, V::cmdRotateRight, V::cmdRotateLeft};
    const auto with = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::set<int> editing = with(with({V::cmdDeleteHazard, V::cmdModifySpecialData, V::cmdLoadHazard,
                                             V::cmdEditPaste},
                                            imageA),
                                       imageB);
    const std::set<int> rowNeeded = with(with({V::cmdDeleteHazard, V::cmdSaveHazard, V::cmdImageMenu, V::cmdEditCopy},
                                              imageA),
                                         imageB);
    const std::vector<FormViewCommandCase> cases = {
        {"nothing missing", [](Context&) {}, {V::cmdCopyMeasures}},
        {"user may not edit", [](Context& c) { c.userCanEdit = false; }, with(editing, {V::cmdCopyMeasures})},
        {"certified", [](Context& c) { c.certified = true; }, with(editing, {V::cmdCopyMeasures})},
        {"header row selected", [](Context& c) { c.selectedRow = 0; }, with(rowNeeded, {V::cmdCopyMeasures})},
        {"no row selected", [](Context& c) { c.selectedRow = -1; }, with(rowNeeded, {V::cmdCopyMeasures})},
        {"final stage",
         [](Context& c) { c.gridMode = CHazardsGrid::HRNf_Tasks; },
         {V::cmdDeleteHazard, V::cmdModifySpecialData, V::cmdHideNotApplied, V::cmdSortManually}},
        {"gap stage",
         [](Context& c) { c.gridMode = CHazardsGrid::HRNGap_Hazards; },
         {V::cmdDeleteHazard, V::cmdModifySpecialData, V::cmdSortManually, V::cmdCopyMeasures}},
        {"hazard without special data", [](Context& c) { c.selectedRowEditable = false; },
         {V::cmdModifySpecialData, V::cmdCopyMeasures}},
        {"no picture", [](Context& c) { c.selectedImageCellHasImage = false; }, with(imageB, {V::cmdCopyMeasures})},
        {"no access point", [](Context& c) { c.accessPoint = false; },
         {V::cmdLoadHazard, V::cmdHideNotApplied, V::cmdSortManually, V::cmdEditCopy, V::cmdEditPaste,
          V::cmdCopyMeasures}},
        {"no mode", [](Context& c) { c.mode = false; },
         {V::cmdLoadHazard, V::cmdHideNotApplied, V::cmdSortManually, V::cmdEditCopy, V::cmdEditPaste,
          V::cmdCopyMeasures}},
        {"no columns", [](Context& c) { c.columns = 0; }, {V::cmdFitColumns, V::cmdCopyMeasures}},
        {"no rows", [](Context& c) { c.rows = 0; }, {V::cmdFitRowHeights, V::cmdSortManually, V::cmdCopyMeasures}},
        {"one row", [](Context& c) { c.rows = 1; }, {V::cmdSortManually, V::cmdCopyMeasures}},
        {"automatic row height off", [](Context& c) { c.autoSizeRows = false; },
         {V::cmdFitRowHeights, V::cmdCopyMeasures}},
        {"no hazard rows", [](Context& c) { c.nonFixedRows = 0; }, {V::cmdLastRow, V::cmdCopyMeasures}},
        {"at the top", [](Context& c) { c.canScrollUp = false; }, {V::cmdFirstRow, V::cmdCopyMeasures}},
        {"no main window", [](Context& c) { c.mainWindow = false; }, {V::cmdImageMenu, V::cmdCopyMeasures}},
        {"clipboard empty", [](Context& c) { c.hazardOnClipboard = false; }, {V::cmdEditPaste, V::cmdCopyMeasures}},
    };
    std::vector<int> commands;
    for (int command = 0; command < 65536; ++command)
        if (CAssessmentFormView::CommandStateOf(command, FormViewFullContext()))
            commands.push_back(command);
    EXPECT_EQ(commands.size(), 23u);
    for (const FormViewCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Context context = FormViewFullContext();
        c.change(context);
        for (int command : commands)
            EXPECT_EQ(CAssessmentFormView::CommandStateOf(command, context)->enabled, !c.disabled.count(command))
                << "command " << command;
    }
    Context final = FormViewFullContext();
    final.gridMode = CHazardsGrid::HRNf_Hazards;
    EXPECT_TRUE(CAssessmentFormView::CommandStateOf(V::cmdCopyMeasures, final)->enabled);
}

TEST(AssessmentFormViewCommands, AddingIsTheDerivedViewsAndTwoCommandsShowChecks)
{
    using V = CAssessmentFormView;
    Context context = FormViewFullContext();
    EXPECT_FALSE(CAssessmentFormView::CommandStateOf(V::cmdAddHazard, context));
    EXPECT_EQ(CAssessmentFormView::CommandStateOf(V::cmdHideNotApplied, context)->checked, false);
    EXPECT_EQ(CAssessmentFormView::CommandStateOf(V::cmdToggleToolTips, context)->checked, true);
    context.hideNotAppliedState = true;
    context.toolTips = false;
    EXPECT_EQ(CAssessmentFormView::CommandStateOf(V::cmdHideNotApplied, context)->checked, true);
    EXPECT_EQ(CAssessmentFormView::CommandStateOf(V::cmdToggleToolTips, context)->checked, false);
    EXPECT_FALSE(CAssessmentFormView::CommandStateOf(V::cmdFitColumns, context)->checked);
}

// ---- controls, toolbar and picture menu

TEST_F(AssessmentFormView, HoldsItsControlsUnderTheirIds)
{
    EXPECT_EQ(view.findChild<CHazardsGrid*>(QStringLiteral("1037")), &view.GetGrid());
    EXPECT_EQ(view.GetGrid().GetDlgCtrlID(), 1037);
    EXPECT_EQ(view.findChild<CustomUICtrls::CComboBoxImg*>(QStringLiteral("2115")), &view.GetStageSelector());
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("1057"))->text(), QStringLiteral("Assessment stage:"));
    EXPECT_EQ(view.GetStageImages().GetImageCount(), 3);
    EXPECT_EQ(view.GetStageSelector().height(), CAssessmentFormView::StageSelectorHeight);
}

TEST_F(AssessmentFormView, ToolBarHasItsButtonsInOrderWithThePictureDropDown)
{
    using V = CAssessmentFormView;
    const QList<QAction*> buttons = view.GetToolBar().actions();
    std::vector<int> ids;
    for (QAction* button : buttons)
        ids.push_back(button->isSeparator() ? 0 : button->data().toInt());
    const std::vector<int> expected = {V::cmdAddHazard,    V::cmdDeleteHazard, V::cmdModifySpecialData, -1,
                                       V::cmdSaveHazard,   V::cmdLoadHazard,   0,
                                       V::cmdSortManually, 0,
                                       V::cmdCopyMeasures, V::cmdHideNotApplied, 0,
                                       V::cmdFitColumns,   0,
                                       V::cmdFitRowHeights, 0,
                                       V::cmdLastRow,      V::cmdFirstRow,     0,
                                       V::cmdTableSettings};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(view.GetImageMenuButtonIndex(), 3);
    EXPECT_EQ(buttons[3]->menu(), view.GetImageMenu());
    EXPECT_EQ(view.GetToolBar().objectName(), QStringLiteral("621"));
    for (QAction* button : buttons) {
        if (!button->isSeparator()) {
            EXPECT_FALSE(button->icon().isNull()) << button->data().toInt();
        }
    }
}

TEST(AssessmentFormViewMenu, PictureMenuOffersTheWebcamOnlyWithACamera)
{
    RecordingApp app;
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera" : "no camera");
        const std::unique_ptr<QMenu> menu = CAssessmentFormView::CreateImageMenu(camera);
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("|")
                                            : QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text()));
        QStringList expected = {"101 Load Image...", "102 Delete Image...", "104 Capture..."};
        if (camera)
            expected << "105 From Webcam...";
        expected << "|" << "106 Export..." << "107 Rotate right..." << "108 Rotate left...";
        EXPECT_EQ(items, expected);
    }
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_DELETEIMG")}] = QStringLiteral("Bild löschen...");
    EXPECT_EQ(CAssessmentFormView::CreateImageMenu(false)->actions()[1]->text(), QStringLiteral("Bild löschen..."));
}

// ---- stages

TEST_F(AssessmentFormView, StageSelectorOffersTheStagesOfTheAssessmentType)
{
    struct Case
    {
        int type;
        std::vector<qintptr> modes;
    };
    const std::vector<Case> cases = {{0, {0, 1, 4}}, {1, {2, 3, 5}}, {2, {}}, {-1, {}}};
    CustomUICtrls::CComboBoxImg& selector = view.GetStageSelector();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(view.FillStageSelector(c.type), int(c.modes.size()));
        std::vector<qintptr> modes;
        for (int i = 0; i < selector.GetCount(); ++i) {
            modes.push_back(selector.GetItemData(i));
            EXPECT_EQ(selector.GetItemImage(i), i);
        }
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(selector.GetCurSel(), c.modes.empty() ? -1 : 0);
    }
    view.FillStageSelector(0);
    EXPECT_EQ(selector.itemText(0), QStringLiteral("Initial HRN"));
    EXPECT_EQ(selector.itemText(1), QStringLiteral("Final HRN"));
    EXPECT_EQ(selector.itemText(2), QStringLiteral("GAP Analysis"));
}

TEST_F(AssessmentFormView, ChangingTheGridModeInitialisesTheTableOnceAndHandsItTheDocument)
{
    EXPECT_EQ(view.GetGrid().GetGridMode(), -1);
    EXPECT_TRUE(view.ChangeGridMode(CHazardsGrid::HRNi_Tasks));
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNi_Tasks);
    EXPECT_EQ(view.GetGrid().GetDocument(), &host.document);
    view.GetGrid().SetDocument(nullptr);
    EXPECT_FALSE(view.ChangeGridMode(CHazardsGrid::HRNi_Tasks));
    EXPECT_EQ(view.GetGrid().GetDocument(), &host.document);
    EXPECT_TRUE(view.IsInitialStage());
    EXPECT_TRUE(view.IsInitialOrGapStage());
    EXPECT_FALSE(view.IsFinalStage());
}

TEST_F(AssessmentFormView, LaterStagesOfAProjectWithoutHazardsWarnAndReturnToTheFirst)
{
    StartByHazards();
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        host.app.boxes.clear();
        view.GetStageSelector().SetCurSel(item);
        view.OnStageChanged();
        ASSERT_EQ(host.app.boxes.size(), 1u);
        EXPECT_EQ(host.app.boxes[0].prompt,
                  QStringLiteral("There are no hazards defined yet, you must create at least a hazard an a mode on the "
                                 "Initial HRN stage first."));
        EXPECT_EQ(host.app.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        EXPECT_EQ(view.GetStageSelector().GetCurSel(), 0);
        EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNi_Hazards);
        EXPECT_EQ(view.reloads, 0);
    }
}

TEST_F(AssessmentFormView, ChoosingAStageSetsTheGridModeAndReloads)
{
    AddHazards();
    StartByHazards();
    view.GetStageSelector().SetCurSel(2);
    view.OnStageChanged();
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNGap_Hazards);
    EXPECT_EQ(view.reloads, 1);
    EXPECT_TRUE(host.app.boxes.empty());
    EXPECT_TRUE(view.IsInitialOrGapStage());
    EXPECT_FALSE(view.IsInitialStage());
}

TEST_F(AssessmentFormView, StageItemsBeyondTheGridModesEmptyTheTable)
{
    AddHazards();
    StartByHazards();
    GiveTableRows(3);
    view.GetStageSelector().SetItemData(1, 6);
    view.GetStageSelector().SetCurSel(1);
    view.OnStageChanged();
    EXPECT_EQ(view.GetGrid().GetRowCount(), 0);
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNi_Hazards);
    EXPECT_EQ(view.reloads, 0);
}

TEST_F(AssessmentFormView, FunctionKeysChooseStagesAndNeverReachTheTable)
{
    AddHazards();
    StartByHazards();
    FormViewKeyCounter keys;
    view.GetGrid().installEventFilter(&keys);

    QTest::keyClick(&view.GetGrid(), Qt::Key_F2);
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNf_Hazards);
    EXPECT_EQ(view.reloads, 1);
    QTest::keyClick(&view.GetGrid(), Qt::Key_F2);
    EXPECT_EQ(view.reloads, 1);
    EXPECT_EQ(view.GetStageSelector().GetCurSel(), 1);
    QTest::keyClick(&view.GetGrid(), Qt::Key_F3);
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNGap_Hazards);
    EXPECT_EQ(keys.presses, 0);

    // A disabled selector leaves every key to the focused control.
    view.GetStageSelector().setEnabled(false);
    QTest::keyClick(&view.GetGrid(), Qt::Key_F1);
    EXPECT_EQ(view.GetGrid().GetGridMode(), CHazardsGrid::HRNGap_Hazards);
    EXPECT_EQ(keys.presses, 1);
}

TEST_F(AssessmentFormView, StageSelectorIsEnabledOnlyForEditorsOfAnUncertifiedProject)
{
    struct Case
    {
        bool enable, canEdit, certified, document;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {true, true, false, true, true},   {false, true, false, true, false}, {true, false, false, true, false},
        {true, true, true, true, false},   {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enable << c.canEdit << c.certified << c.document);
        host.app.canEdit = c.canEdit;
        host.document.GetCertificate().fingerprint[0] = c.certified ? 1 : 0;
        view.SetDocument(c.document ? &host.document : nullptr);
        EXPECT_EQ(view.EnableStageSelector(c.enable), c.enable ? 1 : 0);
        EXPECT_EQ(view.GetStageSelector().isEnabled(), c.enabled);
    }
}

// ---- view messages

TEST_F(AssessmentFormView, UpdateMessagesFromOtherViewsReachOnUpdate)
{
    QWidget other;
    CViewMessage::Send(&view, CViewMessage::UpdateView, &view, 2);
    EXPECT_TRUE(view.updates.empty());
    CViewMessage::Send(&view, CViewMessage::UpdateView, &other, 2);
    CViewMessage::Send(&view, CViewMessage::UpdateView, nullptr, 1);
    const std::vector<std::pair<QWidget*, qintptr>> expected = {{&other, 2}, {nullptr, 1}};
    EXPECT_EQ(view.updates, expected);
}

TEST_F(AssessmentFormView, ReloadKeepingTheSelectionSelectsTheRowAgainOnlyAfterAFill)
{
    StartByHazards();
    GiveTableRows(4);
    view.onReload = [this] { view.GetGrid().SelectCell({1, 1}); };
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        view.GetGrid().SelectCell({3, 1});
        view.reloadAnswer = answer;
        CViewMessage::Send(&view, CViewMessage::MeasuresReviewed, nullptr, 0);
        EXPECT_EQ(view.GetGrid().GetSelectedRow(), answer ? 3 : 1);
    }
    EXPECT_EQ(view.reloads, 2);
}

TEST_F(AssessmentFormView, ScoringChangeEmptiesTheTableAndRebuildsItsColumns)
{
    StartByHazards();
    GiveTableRows(2);
    const size_t before = view.GetGrid().GetColumns().size();
    RisksAssessmentSpace::mapOfFactors factor;
    host.document.GetHRNFactorsObj().AddFactorMap(int(before) + 50, factor);
    CViewMessage::Send(&view, CViewMessage::DocumentNotification, nullptr, 0);
    EXPECT_EQ(view.GetGrid().GetRowCount(), 0);
    EXPECT_EQ(view.GetGrid().GetColumns().size(), before + 1);
}

TEST_F(AssessmentFormView, TableReloadsAskedByTheTableAnswerAsTheCommandsExpect)
{
    RiskAssessmentUI::IHazardsGridOwner& owner = view;
    view.reloadAnswer = 0;
    EXPECT_EQ(owner.OnReloadRequest(0, nullptr), 0);
    EXPECT_EQ(owner.OnReloadAndConfirm(0, nullptr), 1);
    view.reloadAnswer = 5;
    EXPECT_EQ(owner.OnReloadRequest(0, nullptr), 1);
    EXPECT_EQ(view.reloads, 3);
}

// ---- table notifications

TEST_F(AssessmentFormView, TableNotificationsAreAnsweredForTheTable)
{
    namespace Notify = CustomUICtrls::TableNotify;
    StartByHazards();
    CustomUICtrls::NMTABLECELL drag = view.GetGrid().MakeCellRecord(Notify::BeginRowDrag, 2, 1, {}, nullptr, 0);
    EXPECT_EQ(view.GetGrid().NotifyParent(drag), 0);

    CustomUICtrls::NMTABLECELL deletion = view.GetGrid().MakeCellRecord(Notify::DeleteRow, 2, -1, {}, nullptr, 0);
    EXPECT_EQ(view.GetGrid().NotifyParent(deletion), 1);
    EXPECT_FALSE(view.GetStageSelector().isEnabled());
    AddHazards();
    EXPECT_EQ(view.GetGrid().NotifyParent(deletion), 1);
    EXPECT_TRUE(view.GetStageSelector().isEnabled());
}

TEST_F(AssessmentFormView, GapStageClicksSelectTheRowOfTheTable)
{
    namespace Notify = CustomUICtrls::TableNotify;
    AddHazards();
    StartByHazards();
    struct Case
    {
        int stageItem;
        int row;
        bool selected;
    };
    // The table selects rows of its own in the other stages; in the gap stages the view does.
    for (const Case& c : std::vector<Case>{{2, 2, true}, {2, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.stageItem << " row " << c.row);
        view.GetStageSelector().SetCurSel(c.stageItem);
        view.OnStageChanged();
        GiveTableRows(3);
        view.GetGrid().SelectCell({1, 1});
        CustomUICtrls::NMTABLECELL click = view.GetGrid().MakeCellRecord(Notify::CellClick, c.row, 1, {}, nullptr, 0);
        click.hdr.hwndFrom = &view.GetGrid();
        click.hdr.idFrom = CAssessmentFormView::TableId;
        EXPECT_EQ(view.OnTableNotify(click), 0);
        EXPECT_EQ(view.GetGrid().GetSelectedRow(), c.selected ? 2 : 1);
    }
    // A record of another control is not the table's.
    CustomUICtrls::NMTABLECELL foreign = view.GetGrid().MakeCellRecord(Notify::CellClick, 2, 1, {}, nullptr, 0);
    foreign.hdr.idFrom = 99;
    foreign.hdr.hwndFrom = &view.GetGrid();
    view.GetGrid().SelectCell({1, 1});
    EXPECT_EQ(view.OnTableNotify(foreign), 0);
    EXPECT_EQ(view.GetGrid().GetSelectedRow(), 1);
}

// ---- commands

TEST_F(AssessmentFormView, HidingNotAppliedHazardsTogglesAndReloadsInTheInitialAndGapStages)
{
    AddHazards();
    StartByHazards();
    EXPECT_TRUE(view.OnCommand(CAssessmentFormView::cmdHideNotApplied));
    EXPECT_EQ(view.GetHideNotApplied(), 1);
    EXPECT_EQ(view.reloads, 1);
    view.OnCommand(CAssessmentFormView::cmdHideNotApplied);
    EXPECT_EQ(view.GetHideNotApplied(), 0);
    view.GetStageSelector().SetCurSel(1);
    view.OnStageChanged();
    const int reloads = view.reloads;
    view.OnCommand(CAssessmentFormView::cmdHideNotApplied);
    EXPECT_EQ(view.GetHideNotApplied(), 0);
    EXPECT_EQ(view.reloads, reloads);
}

TEST_F(AssessmentFormView, ToolTipCommandSwitchesTheDocumentAndTheTable)
{
    StartByHazards();
    host.document.EnableToolTips(1);
    host.app.toolTipSwitches.clear();
    view.OnCommand(CAssessmentFormView::cmdToggleToolTips);
    EXPECT_EQ(host.document.IsToolTipsEnabled(), 0);
    EXPECT_FALSE(view.GetGrid().IsTrackingToolTip());
    view.OnCommand(CAssessmentFormView::cmdToggleToolTips);
    EXPECT_EQ(host.document.IsToolTipsEnabled(), 1);
    EXPECT_TRUE(view.GetGrid().IsTrackingToolTip());
    EXPECT_EQ(host.app.toolTipSwitches, (std::vector<int32_t>{0, 1}));
}

TEST_F(AssessmentFormView, ManualSortReloadsOnlyWhenTheOrderChanged)
{
    AddHazards();
    StartByHazards();
    view.OnCommand(CAssessmentFormView::cmdSortManually);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(view.reloads, 0);
    dialogs.hazardOrder = std::map<unsigned, unsigned>{{0, 1}, {1, 0}, {2, 2}};
    view.OnCommand(CAssessmentFormView::cmdSortManually);
    EXPECT_EQ(view.reloads, 1);
}

TEST_F(AssessmentFormView, TableSettingsReloadWhenThePreferencesChanged)
{
    view.OnCommand(CAssessmentFormView::cmdTableSettings);
    EXPECT_EQ(dialogs.preferencesShown, 1);
    EXPECT_EQ(view.reloads, 0);
    dialogs.preferencesChanged = true;
    view.OnCommand(CAssessmentFormView::cmdTableSettings);
    EXPECT_EQ(view.reloads, 1);
}

TEST_F(AssessmentFormView, PastingAHazardTellsTheViewWhichAccessPointTookIt)
{
    QGuiApplication::clipboard()->clear();
    AddHazards();
    StartByHazards();
    ASSERT_EQ(host.document.OnCopyHazardToClipBoard(view.accessPoint, view.mode, 0), 1);
    view.OnCommand(CAssessmentFormView::cmdEditPaste);
    EXPECT_TRUE(view.pastedInto.empty());
    const unsigned hazards = view.accessPoint->GetRiskCount();
    dialogs.pasteChoice = HazardPasteChoice{};
    view.OnCommand(CAssessmentFormView::cmdEditPaste);
    EXPECT_EQ(view.pastedInto, std::vector<RisksAssessmentSpace::CRiskZone*>{view.accessPoint});
    EXPECT_EQ(view.accessPoint->GetRiskCount(), hazards + 1);
    QGuiApplication::clipboard()->clear();
}

TEST_F(AssessmentFormView, PictureCommandsSeeWhetherTheSelectedRowsPictureCellHoldsAPicture)
{
    StartByHazards();
    GiveTableRows(3);
    const int col = view.GetGrid().GetColumnIndexById(view.GetGrid().GetImageColId());
    ASSERT_GT(col, 0);
    auto* withPicture = new CustomUICtrls::cell_cimg(new QImage(BlankImage(8, 8, Qt::red)), 1, 1, 0);
    view.GetGrid().SetCell(2, unsigned(col), withPicture, 20, false);
    view.GetGrid().SetCell(3, unsigned(col), new CustomUICtrls::cell_cimg(nullptr, 1, 1, 0), 20, false);
    struct Case
    {
        int row;
        bool picture;
    };
    for (const Case& c : std::vector<Case>{{2, true}, {3, false}, {1, false}, {0, false}}) {
        SCOPED_TRACE(c.row);
        view.GetGrid().SelectCell({c.row, 1});
        EXPECT_EQ(view.GetCommandContext().selectedImageCellHasImage, c.picture);
    }
}

TEST_F(AssessmentFormView, ToolBarButtonsFollowTheViewsRules)
{
    AddHazards();
    StartByHazards();
    GiveTableRows(3);
    view.GetToolBar().OnUpdateCmdUI(nullptr, true);
    const auto button = [this](int command) {
        for (QAction* action : view.GetToolBar().actions())
            if (action->data().toInt() == command)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_FALSE(button(CAssessmentFormView::cmdDeleteHazard)->isEnabled());
    EXPECT_FALSE(view.GetToolBar().actions()[view.GetImageMenuButtonIndex()]->isEnabled());
    EXPECT_TRUE(button(CAssessmentFormView::cmdSortManually)->isEnabled());
    EXPECT_TRUE(button(CAssessmentFormView::cmdHideNotApplied)->isEnabled());
    EXPECT_FALSE(button(CAssessmentFormView::cmdHideNotApplied)->isChecked());

    view.GetGrid().SelectCell({2, 1});
    host.app.canEdit = true;
    view.GetToolBar().OnUpdateCmdUI(nullptr, true);
    EXPECT_TRUE(button(CAssessmentFormView::cmdDeleteHazard)->isEnabled());
    host.document.GetCertificate().fingerprint[3] = 7;
    view.GetToolBar().OnUpdateCmdUI(nullptr, true);
    EXPECT_FALSE(button(CAssessmentFormView::cmdDeleteHazard)->isEnabled());
    EXPECT_TRUE(button(CAssessmentFormView::cmdSaveHazard)->isEnabled());
}

} // namespace

// ---- with the application's services

class AssessmentFormViewServices : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("MOVREK_STRTABLE", {{32994, "Fit the columns"}});
        host->LoadReferenceCaches();
        document.SetDialogs(&dialogs);
        view = std::make_unique<FormViewUnderTest>();
        view->SetDocument(&document);
        view->OnInitialUpdate();
    }

    FormViewDialogs dialogs;
    CMovrekDoc document;
    std::unique_ptr<FormViewUnderTest> view;
};

TEST_F(AssessmentFormViewServices, ToolBarTipsAreTheCommandTextsAndThePictureDropDownShowsThatOf33001)
{
    const QList<QAction*> buttons = view->GetToolBar().actions();
    EXPECT_EQ(buttons[view->GetImageMenuButtonIndex()]->toolTip(), QStringLiteral("More buttons"));
    EXPECT_EQ(view->GetToolBarTipText(view->GetImageMenuButtonIndex()), QStringLiteral("More buttons"));
    EXPECT_EQ(buttons[12]->data().toInt(), CAssessmentFormView::cmdFitColumns);
    EXPECT_EQ(buttons[12]->toolTip(), QStringLiteral("Fit the columns"));
    EXPECT_EQ(view->GetToolBarTipText(0), QString());
}

TEST_F(AssessmentFormViewServices, RowHeightsAreFittedOnlyWithTheAutomaticPreference)
{
    struct Case
    {
        bool autoSize;
        bool force;
    };
    for (const Case& c : std::vector<Case>{{false, true}, {true, true}, {true, false}}) {
        SCOPED_TRACE(testing::Message() << c.autoSize << c.force);
        view->ChangeGridMode(CHazardsGrid::HRNi_Hazards);
        CHazardsGrid& grid = view->GetGrid();
        grid.SetTableSizes(60, 20, 3, 2, true, true, 0);
        auto* cell = new CustomUICtrls::cell_data;
        cell->SetText(QStringLiteral("one line"));
        grid.SetCell(1, 1, cell, 20, false);
        const long content = long(grid.GetMaxColHeight(1));
        const long forced = content + 25;
        const long before = content + 50;
        grid.SetRowHeight(0, unsigned(before), false);
        grid.SetRowHeight(1, unsigned(before), false);
        RisksAssessmentSpace::CPreferencesConfiguration preferences;
        preferences.SetAutoSizeHazardRows(c.autoSize);
        preferences.SetForceImageHeight(c.force);
        preferences.SetFixedImageHeight(int32_t(forced));
        host->SetPreferences(preferences);
        EXPECT_EQ(view->GetCommandContext().autoSizeRows, c.autoSize);
        view->OnCommand(CAssessmentFormView::cmdFitRowHeights);
        EXPECT_EQ(grid.GetRowHeight(1), !c.autoSize ? before : c.force ? forced : content);
        EXPECT_EQ(grid.GetRowHeight(0), before);
    }
}

// A project of one access point with the hazards 20 and 21 in the mode "Normal", shown in the
// initial stage by a user who may edit.
class AssessmentFormViewPictures : public AssessmentFormViewServices
{
protected:
    void SetUp() override
    {
        AssessmentFormViewServices::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}, {21, 1, "Shearing"}});
        insert("MOVREK_UI", {{"MSG_ASKDELIMG", "Delete the picture?"}});
        host->LoadReferenceCaches();
        logOnEditor();
        zone = DocumentTestHost::addWorkingZone(document, ZoneTest::makeZone({{20, 1}, {21, 1}}));
        zone->GetGenericRiskData()[0]->SetInitialDetailPicture(new CPicture(BlankImage(4, 3, Qt::blue)));
        view->accessPoint = zone;
        view->mode = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
        view->resize(1000, 400);
        view->ChangeGridMode(CHazardsGrid::HRNi_Hazards);
        ASSERT_EQ(view->GetGrid().Populate(0, -1, -1), 2u);
        document.SetModifiedFlag(false);
    }
    void TearDown() override
    {
        view.reset();
    }

    const ScopedTableLook savedLook;
    RisksAssessmentSpace::CRiskZone* zone = nullptr;
};

TEST_F(AssessmentFormViewPictures, DeletingThePictureAsksFirstAndMarksTheProjectModified)
{
    view->GetGrid().SelectCell({1, 1});
    ASSERT_TRUE(view->GetCommandContext().selectedImageCellHasImage);
    host->boxAnswers = {MsgBox::IDNO};
    view->OnCommand(CAssessmentFormView::cmdDeleteImage);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Delete the picture?"));
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    EXPECT_NE(zone->GetGenericRiskData()[0]->GetInitialImg(), nullptr);
    EXPECT_FALSE(document.IsModified());

    host->boxAnswers = {MsgBox::IDYES};
    view->OnCommand(CAssessmentFormView::cmdDeleteImage);
    EXPECT_EQ(zone->GetGenericRiskData()[0]->GetInitialImg(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(view->GetCommandContext().selectedImageCellHasImage);
}

TEST_F(AssessmentFormViewPictures, RotatingMarksTheProjectModifiedAndTheHeaderRowRunsNothing)
{
    view->GetGrid().SelectCell({0, 1});
    view->OnCommand(CAssessmentFormView::cmdRotateRight);
    EXPECT_FALSE(document.IsModified());
    view->GetGrid().SelectCell({1, 1});
    view->OnCommand(CAssessmentFormView::cmdRotateRight);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(zone->GetGenericRiskData()[0]->GetInitialImg()->GetBitmap().size(), QSize(3, 4));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(AssessmentFormViewPictures, SpecialDataOfVibrationAndRadiationHazardsOpenTheirCalculators)
{
    struct Case
    {
        int row;
        HazardCalculator calculator;
    };
    for (const Case& c : std::vector<Case>{{1, HazardCalculator::Vibration}, {2, HazardCalculator::Radiation}}) {
        SCOPED_TRACE(c.row);
        dialogs.calculatorsRun.clear();
        view->GetGrid().SelectCell({c.row, 1});
        EXPECT_TRUE(view->GetCommandContext().selectedRowEditable);
        view->OnCommand(CAssessmentFormView::cmdModifySpecialData);
        EXPECT_EQ(dialogs.calculatorsRun, std::vector<HazardCalculator>{c.calculator});
    }
}

namespace {

// The toolbar's modify-special-data button, clicked on the row's hazard; false when it is not
// offered there.
bool modifySpecialDataOf(CAssessmentFormView& view, int row)
{
    view.GetGrid().SelectCell({row, 1});
    view.GetToolBar().OnUpdateCmdUI(nullptr, true);
    for (QAction* action : view.GetToolBar().actions())
        if (action->data().toInt() == CAssessmentFormView::cmdModifySpecialData && action->isEnabled()) {
            action->trigger();
            return true;
        }
    return false;
}

int appliesTickOf(const CHazardsGrid& grid, unsigned row)
{
    const auto* applies = dynamic_cast<const CustomUICtrls::checkbox_cell_data*>(
        grid.GetCell(row, unsigned(grid.GetColumnIndexById(CHazardsGrid::colApplicable))));
    return applies ? applies->GetCheck() : -1;
}

} // namespace

// The contact type chosen in the robot-contact calculator shows in the row at once, with the
// calculator's verdict on whether the hazard applies.
TEST_F(AssessmentFormViewPictures, TheRobotContactChosenRenamesItsRow)
{
    insert("LISTADO_RIESGOS", {{118, 25, "Quasi-static contact"}, {119, 25, "Transient contact"}});
    host->LoadReferenceCaches();
    zone->GetGenericRiskData()[0]->SetCode(118);
    CHazardsGrid& grid = view->GetGrid();
    ASSERT_EQ(grid.Populate(0, -1, -1), 2u);
    ASSERT_TRUE(grid.GetCell(1, 0)->GetText().endsWith(QStringLiteral(" - Quasi-static contact")));
    dialogs.contact = CollaborativeCalculation{};
    dialogs.contact->contactType = 1;
    dialogs.contact->applies = 0;
    ASSERT_TRUE(modifySpecialDataOf(*view, 1));
    EXPECT_EQ(dialogs.contactTypeIn, 0);
    EXPECT_EQ(zone->GetGenericRiskData()[0]->GetCode(), 119);
    EXPECT_EQ(grid.GetCell(1, 0)->GetText(), QStringLiteral("07.1 - Transient contact"));
    EXPECT_EQ(appliesTickOf(grid, 1), 0);
}

// The vibration and radiation calculators' verdicts show in the rows' applies ticks at once,
// either way, and the rows keep their numbers and names.
TEST_F(AssessmentFormViewPictures, ACalculatorsVerdictShowsInItsRowsTick)
{
    CHazardsGrid& grid = view->GetGrid();
    for (const int applies : {0, 1})
        for (const int row : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("row %1, applies %2").arg(row).arg(applies).toStdString());
            const QString heading = grid.GetCell(unsigned(row), 0)->GetText();
            dialogs.calculation = HazardCalculation{{}, QStringLiteral("verdict"), applies};
            ASSERT_TRUE(modifySpecialDataOf(*view, row));
            EXPECT_EQ(zone->GetGenericRiskData()[std::size_t(row - 1)]->GetCode(), row == 1 ? 20 : 21);
            EXPECT_EQ(appliesTickOf(grid, unsigned(row)), applies);
            EXPECT_EQ(grid.GetCell(unsigned(row), 0)->GetText(), heading);
        }
}

// A noise or vibration hazard of any code had its calculator run when it was chosen, so the
// toolbar's special data button reopens it; the codes that projects carry for those kinds keep
// theirs whatever type the catalogue gives them, and a hazard of no such kind opens none.
class AssessmentFormViewSpecialData : public AssessmentFormViewServices
{
protected:
    void SetUp() override
    {
        AssessmentFormViewServices::SetUp();
        insert("LISTADO_RIESGOS", {{17, 4, "Noise at the workstation"},
                                   {51, 4, "Noise from the process"},
                                   {59, 5, "Vibration of hand-held machinery"},
                                   {20, 1, "Whole-body vibration"},
                                   {62, 1, "Crushing"}});
        host->LoadReferenceCaches();
        logOnEditor();
        zone = DocumentTestHost::addWorkingZone(document,
                                                ZoneTest::makeZone({{17, 4}, {51, 4}, {59, 5}, {20, 1}, {62, 1}}));
        view->accessPoint = zone;
        view->mode = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
        view->resize(1000, 400);
        view->ChangeGridMode(CHazardsGrid::HRNi_Hazards);
        ASSERT_EQ(view->GetGrid().Populate(0, -1, -1), 5u);
    }

    QAction* specialDataButton()
    {
        view->GetToolBar().OnUpdateCmdUI(nullptr, true);
        for (QAction* action : view->GetToolBar().actions())
            if (action->data().toInt() == CAssessmentFormView::cmdModifySpecialData)
                return action;
        return nullptr;
    }

    RisksAssessmentSpace::CRiskZone* zone = nullptr;
};

TEST_F(AssessmentFormViewSpecialData, NoiseAndVibrationHazardsOfEveryCodeReopenTheirCalculator)
{
    struct Case
    {
        int row;
        std::vector<HazardCalculator> run;
    };
    const std::vector<Case> cases = {{1, {HazardCalculator::Acoustic}},  {2, {HazardCalculator::Acoustic}},
                                     {3, {HazardCalculator::Vibration}}, {4, {HazardCalculator::Vibration}},
                                     {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        dialogs.calculatorsRun.clear();
        view->GetGrid().SelectCell({c.row, 1});
        QAction* button = specialDataButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), !c.run.empty());
        button->trigger();
        EXPECT_EQ(dialogs.calculatorsRun, c.run);
    }
}

TEST_F(AssessmentFormViewPictures, CertifiedProjectsRefuseAddingDeletingAndSpecialData)
{
    document.GetCertificate().fingerprint[0] = 1;
    view->GetGrid().SelectCell({1, 1});
    for (int command : {CAssessmentFormView::cmdAddHazard, CAssessmentFormView::cmdDeleteHazard,
                        CAssessmentFormView::cmdModifySpecialData}) {
        SCOPED_TRACE(command);
        host->boxes.clear();
        view->OnCommand(command);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("This project is certified and any modification is not allowed"));
    }
    EXPECT_EQ(zone->GetRiskCount(), 2u);
    EXPECT_EQ(view->GetGrid().GetRowCount(), 3);
    EXPECT_TRUE(dialogs.calculatorsRun.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AssessmentFormViewPictures, CopyingMeasuresOntoTheHeaderRowIsRefusedWithAMessage)
{
    view->FillStageSelector(0);
    view->GetStageSelector().SetCurSel(1);
    view->OnStageChanged();
    ASSERT_TRUE(view->IsFinalStage());
    view->GetGrid().SetTableSizes(60, 20, 3, view->GetGrid().GetVisibleColumnCount(), true, true, 0);
    view->GetGrid().SelectCell({0, 1});
    const size_t before = host->boxes.size();
    view->OnCommand(CAssessmentFormView::cmdCopyMeasures);
    ASSERT_EQ(host->boxes.size(), before + 1);
    EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("You must select one or various destination risks on wich you "
                                                        "want to copy correction measures."));
    EXPECT_EQ(host->boxes.back().style, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

TEST_F(AssessmentFormViewPictures, HazardMessagesRefreshTheRowsMarks)
{
    RisksAssessmentSpace::RiskData* hazard = view->GetGrid().GetHazardByRow(2);
    ASSERT_NE(hazard, nullptr);
    const int description = view->GetGrid().GetColumnIndexById(CHazardsGrid::colDescription);
    const auto mark = [&] { return view->GetGrid().GetCell(2, unsigned(description))->GetImgIndx(); };
    EXPECT_NE(mark(), view->GetGrid().GetKeyImgIndex());
    hazard->SetKeyGroup(5);
    CViewMessage::Send(view.get(), CViewMessage::OtherHazardChanged, nullptr, qintptr(hazard));
    EXPECT_EQ(mark(), view->GetGrid().GetKeyImgIndex());
    hazard->SetKeyGroup(0);
    CViewMessage::Send(view.get(), CViewMessage::HazardChanged, CViewMessage::Number{2}, qintptr(hazard));
    EXPECT_NE(mark(), view->GetGrid().GetKeyImgIndex());
}
