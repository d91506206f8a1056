// Every item of the context menu of the program's access-point drawing: enabled exactly in the states its
// rule names and, chosen there as a user chooses it, doing something the user sees.
#include "AppServicesFixture.h"
#include "CommandAuditTable.h"
#include "ValidationProject.h"
#include "app/CDocumentDialogs.h"
#include "app/CMainFrame.h"
#include "services/IAppInterface.h"
#include "controls/CComboBoxImg.h"
#include "controls/grid/base_cell_table.h"
#include "layout/CLayoutElement.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/CMovrekView.h"
#include "riskui/CPasteHazardDlg.h"
#include "riskui/CRiskZoneForm.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/measures/CMCTreePane.h"
#include "serialization/CPicture.h"
#include "ArchiveBytes.h"
#include "MouseInput.h"
#include "NextModalDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ContextMenuAuditTest {

using RiskAssessmentUI::CMovrekView;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

constexpr int Dialog = CommandEffectProbe::Dialog;
constexpr int Document = CommandEffectProbe::Document;
constexpr int View = CommandEffectProbe::View;
constexpr int Clipboard = CommandEffectProbe::Clipboard;

// The program's main frame on the validation project, its views and dialogs wired as the
// application wires them, an editor logged on.
class ContextMenuAudit : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(config.isValid());
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        logOnEditor();
        // The menus the start-up translates and gives their pictures before the frame is made.
        host->SetInterfaceMenuBitmaps();
        settings = std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &document);
        dialogs = std::make_unique<CDocumentDialogs>([this] { return static_cast<QWidget*>(frame.get()); });
        // The views on the project, as the application hands it to them.
        document.SetDialogs(dialogs.get());
        document.SetFrame(frame.get());
        frame->SetActiveDocument(&document);
        if (RiskAssessmentUI::CAnalisysView* analysis = frame->GetAnalisysView())
            analysis->SetDocument(&document);
        auto* drawing = qobject_cast<CMovrekView*>(frame->GetZoneDrawView());
        ASSERT_NE(drawing, nullptr);
        drawing->SetDocument(&document);
        if (auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm()))
            list->SetDocument(&document);
        frame->GetMCTreePane()->SetDocument(&document);
        host->document = &document;
        host->window = frame.get();
        document.OnNewDocument();
        drawing->OnInitialUpdate();
        frame->show();
        ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
    }

    void TearDown() override
    {
        document.SetDialogs(nullptr);
        host->document = nullptr;
        host->window = nullptr;
        frame.reset();
        AppServicesFixture::TearDown();
    }

    CRiskZone* accessPoint(bool withHazards)
    {
        for (const auto& point : document.GetAccessPointsArray())
            if ((point->GetRiskCount() > 0) == withHazards)
                return point.get();
        ADD_FAILURE() << "no access point " << (withHazards ? "with" : "without") << " hazards";
        return nullptr;
    }

    // The main view that holds the window, shown.
    void showViewOf(QWidget* window)
    {
        for (int i = 0; i < frame->GetMainViewCount(); ++i)
            if (QWidget* view = frame->GetMainView(i); view && view->isAncestorOf(window))
                frame->OnSelectView(CMainFrame::FirstViewCommand + i);
        ASSERT_TRUE(window->isVisible());
    }

    // What the user sees change besides dialogs: the view's state as the test describes it, and
    // the windows shown.
    static QString shownWindows()
    {
        QString shown;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown += QLatin1Char(' ') + QString::fromLatin1(window->metaObject()->className());
        return shown;
    }

    QTemporaryDir config;
    CMovrekDoc document;
    std::unique_ptr<CSettingsStore> settings;
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CDocumentDialogs> dialogs;
};

// ---------------------------------------------------------------- the access-point drawing

// The selections the drawing's commands are tried in.
enum DrawingState : unsigned
{
    NoAccessPoint = 1,
    WithHazards = 2,    // an access point with hazards selected
    WithoutHazards = 4, // an access point without hazards selected
};
constexpr unsigned AnyState = NoAccessPoint | WithHazards | WithoutHazards;
constexpr unsigned AnyAccessPoint = WithHazards | WithoutHazards;

class DrawingMenuAudit : public ContextMenuAudit
{
protected:
    void SetUp() override
    {
        ContextMenuAudit::SetUp();
        view = qobject_cast<CMovrekView*>(frame->GetZoneDrawView());
        ASSERT_NE(view, nullptr);
        QImage plan(400, 300, QImage::Format_RGB32);
        plan.fill(Qt::darkGray);
        const CPicture picture(plan);
        ASSERT_EQ(document.SetBkImage(&picture), 1);
        document.SetBkgImageType(1);
        showViewOf(view);
    }

    // The state, from the zoom view's own tool (where the menu shows and every drawing tool
    // is a change).
    void enter(DrawingState state)
    {
        view->OnViewCommand(CMovrekView::PanToolCommand);
        // A factor between the presets, so that choosing any of them shows.
        view->ZoomTo(0.6f);
        view->ChangeSelAccessPoint(state == NoAccessPoint ? nullptr : accessPoint(state == WithHazards));
    }

    void rightClick(const QPoint& at = QPoint(20, 20))
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    }

    CMovrekView* view = nullptr;
};

// The zone data of the access point with hazards copied first, as its own item does.
constexpr int CopyZoneDataFirst = -1;

TEST_F(DrawingMenuAudit, EveryItemIsEnabledByItsRuleAndDoesItsWork)
{
    std::vector<CommandCase> cases = {
        {32786, AnyState, View},             // draw a rectangle
        {32790, AnyState, View},             // an ellipse
        {32792, AnyState, View},             // an irregular polygon
        {32796, AnyState, Dialog},           // a regular polygon: its number of sides first
        {32794, AnyState, View},             // select
        {32811, AnyState, View},             // graphic properties
        {32835, AnyAccessPoint, Dialog},     // edit data
        {32823, AnyAccessPoint, Dialog},     // delete
        {32783, AnyState, Dialog},           // load background
        {32865, AnyState, Dialog},           // save background
        {32924, AnyState, Document},         // rotate the background right
        {32926, AnyState, Document},         // and left
        {32873, AnyAccessPoint, Dialog},     // export template
        {32874, AnyAccessPoint, Dialog},     // import template
        {32916, WithHazards, Clipboard},     // copy zone data
        {32917, WithoutHazards, Document, CopyZoneDataFirst}, // paste zone data
    };
    for (int preset = CMovrekView::FirstPresetCommand; preset <= CMovrekView::LastPresetCommand; ++preset)
        cases.push_back({preset, AnyState, View}); // the Zoom submenu's factors
    // The clipboard holds zone data, so that pasting follows its rule.
    enter(WithHazards);
    view->OnViewCommand(CMovrekView::CopyZoneDataCommand);
    for (DrawingState state : {NoAccessPoint, WithHazards, WithoutHazards}) {
        enter(state);
        ExpectCommandStates(ShownMenuCommands([this] { rightClick(); }), cases, state, "drawing menu");
    }
    for (const CommandCase& item : cases) {
        if (item.before == CopyZoneDataFirst) {
            enter(WithHazards);
            ChooseMenuCommand(CMovrekView::CopyZoneDataCommand, [this] { rightClick(); });
        }
        enter(DrawingState(item.RunState()));
        CommandEffectProbe probe(*host, &document);
        probe.watchView([this] {
            return QStringLiteral("mode %1, selected %2, zoom mode %3, zoom %4, windows%5")
                .arg(view->GetMode())
                .arg(view->IsAccessPointSelected())
                .arg(int(view->GetZoomMode()))
                .arg(double(view->GetZoom()))
                .arg(shownWindows());
        });
        probe.arm(item.before != 0);
        ChooseMenuCommand(item.command, [this] { rightClick(); }, &probe);
        QStringList seen;
        ExpectCommandDidItsWork(item, probe.effects(seen), seen);
    }
}

// The numbers of the layout's devices that belong to the access point of the number.
std::set<long> devicesOf(const CMovrekDoc& document, int accessPoint)
{
    LayoutMatrixSpace::CLayoutObjectList elements;
    document.LayoutGetAllElementsOfClass(elements, LayoutMatrixSpace::CLayoutElement::staticClass(), 1, 0);
    std::set<long> devices;
    for (LayoutMatrixSpace::CLayoutObject* object : elements)
        if (static_cast<LayoutMatrixSpace::CLayoutElement*>(object)->GetAccessPointId() == accessPoint)
            devices.insert(static_cast<LayoutMatrixSpace::CLayoutElement*>(object)->GetId());
    return devices;
}

TEST_F(DrawingMenuAudit, AnAccessPointNumberedAnewKeepsItsSafetyFunctionsAndDevicesAfterSaveAndReopen)
{
    enter(WithoutHazards);
    const int old = view->GetSelectedAccessPoint()->GetID();
    const std::set<long> functions = document.GetPLGfxData().GetSafetyFunctionsbyAPId(old);
    const std::set<long> devices = devicesOf(document, old);
    ASSERT_FALSE(functions.empty());
    ASSERT_FALSE(devices.empty());
    const int number = document.GetLastAccessPointID() + 5;
    {
        // The form opens once the menu has closed.
        ModalDialogScript answer;
        answer.then<RiskAssessmentUI::CRiskZoneForm>([number](RiskAssessmentUI::CRiskZoneForm& form) {
            using Form = RiskAssessmentUI::CRiskZoneForm;
            auto* edit = form.findChild<QLineEdit*>(QString::number(Form::IDC_NUMBER));
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(number));
            QTest::mouseClick(form.findChild<QPushButton*>(QString::number(Form::IDC_OK)), Qt::LeftButton);
        });
        ChooseMenuCommand(32835, [this] { rightClick(); });
    }
    ASSERT_EQ(view->GetSelectedAccessPoint()->GetID(), number);
    const auto expectFollowed = [&](const char* when) {
        EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionsbyAPId(number), functions) << when;
        EXPECT_TRUE(document.GetPLGfxData().GetSafetyFunctionsbyAPId(old).empty()) << when;
        EXPECT_EQ(devicesOf(document, number), devices) << when;
        EXPECT_TRUE(devicesOf(document, old).empty()) << when;
    };
    expectFollowed("numbered");
    const QString path = config.filePath(QStringLiteral("renumbered.zub"));
    ASSERT_TRUE(document.OnSaveDocument(path));
    host->boxes.clear();
    ASSERT_TRUE(document.OnOpenDocument(path));
    // Opening tells of every reference to an access point that is not there.
    for (const auto& box : host->boxes)
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("access point"))) << box.prompt.toStdString();
    expectFollowed("reopened");
}

TEST_F(DrawingMenuAudit, TheDevicesOfADeletedAccessPointBelongToNoneAndNotToTheNextOfItsNumber)
{
    enter(WithHazards);
    const int deleted = view->GetSelectedAccessPoint()->GetID();
    // The next access point drawn takes the number after the last, which is this one's.
    ASSERT_EQ(deleted, document.GetLastAccessPointID());
    const std::set<long> devices = devicesOf(document, deleted);
    ASSERT_FALSE(devices.empty());
    std::set<long> none = devicesOf(document, -1);
    none.insert(devices.begin(), devices.end());
    // Yes to the deletion, and to that of its safety functions.
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    ChooseMenuCommand(32823, [this] { rightClick(); });
    ASSERT_LT(document.GetLastAccessPointID(), deleted);
    EXPECT_TRUE(devicesOf(document, deleted).empty());
    EXPECT_EQ(devicesOf(document, -1), none);
}

TEST_F(DrawingMenuAudit, ZoneDataPastedIntoAnAccessPointWithModesFillsThemAndDoublesNone)
{
    enter(WithHazards);
    CRiskZone* from = view->GetSelectedAccessPoint();
    ASSERT_EQ(from->GetModesLst().size(), 1u);
    const ModeData& source = *from->GetModesLst().front();
    ChooseMenuCommand(CMovrekView::CopyZoneDataCommand, [this] { rightClick(); });
    enter(WithoutHazards);
    CRiskZone* into = view->GetSelectedAccessPoint();
    QStringList modes;
    for (const auto& mode : into->GetModesLst())
        modes << mode->GetDescription();
    // The source's one mode is the first of these.
    ASSERT_EQ(modes.join(", ").toStdString(), (source.GetDescription() + ", Setup").toStdString());
    ChooseMenuCommand(CMovrekView::PasteZoneDataCommand, [this] { rightClick(); });
    ASSERT_EQ(into->GetRiskCount(), from->GetRiskCount());
    QStringList after;
    for (const auto& mode : into->GetModesLst())
        after << mode->GetDescription();
    EXPECT_EQ(after.join(", ").toStdString(), modes.join(", ").toStdString());
    const ModeData& filled = *into->GetModesLst().front();
    const ModeData& other = *into->GetModesLst().back();
    ASSERT_EQ(filled.GetCount(), source.GetCount());
    ASSERT_EQ(other.GetCount(), source.GetCount());
    for (int i = 0; i < source.GetCount(); ++i) {
        EXPECT_EQ(filled.GetAt(i)->GetDescription(), source.GetAt(i)->GetDescription()) << i;
        EXPECT_EQ(filled.GetAt(i)->IsApplied(), source.GetAt(i)->IsApplied()) << i;
        EXPECT_EQ(filled.GetAt(i)->GetMCCount(), source.GetAt(i)->GetMCCount()) << i;
        EXPECT_FALSE(other.GetAt(i)->IsApplied()) << i;
    }
}

// ---------------------------------------------------------------- the hazard table

// Where and how the hazard table's menu is opened.
enum HazardTableState : unsigned
{
    OnSelectedRow = 1, // a right click on the selected hazard row, initial scoring
    ByMenuKey = 2,     // the menu key, initial scoring
    GapScoring = 4,    // a right click on the selected hazard row, the gap analysis
    ReadOnly = 8,      // a right click on the selected hazard row, a viewer logged on
};
constexpr unsigned AnyTableState = OnSelectedRow | ByMenuKey | GapScoring | ReadOnly;
constexpr unsigned Editing = OnSelectedRow | ByMenuKey | GapScoring;
constexpr unsigned EditingInitial = OnSelectedRow | ByMenuKey;
constexpr unsigned EditingOnRow = OnSelectedRow | GapScoring;

// Before the command: a hazard copied, the rows and the columns given sizes of no content's, so
// that what the command pastes or fits shows.
constexpr int CopyHazardFirst = -1;
constexpr int StretchRowsFirst = -2;
constexpr int WidenColumnsFirst = -3;

// The hazard table of the view by hazards, in the program's analysis view, on the robot cell's
// hazards.
class HazardTableMenuAudit : public ContextMenuAudit
{
protected:
    void SetUp() override
    {
        ContextMenuAudit::SetUp();
        // Fitting the rows' heights is offered with the preference that sizes them.
        RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
        preferences.SetAutoSizeHazardRows(true);
        host->SetPreferences(preferences);
        // The robot cell's hazards, as the hazard list names them.
        insert("LISTADO_RIESGOS", {{1, 1, "Crushing"}, {2, 1, "Shearing"}, {3, 2, "Cutting"},
                                   {4, 2, "Entanglement"}, {5, 3, "Impact"}, {6, 3, "Burns"}});
        host->LoadReferenceCaches();
        view = qobject_cast<RiskAssessmentUI::CAssessmentByHazardsFrm*>(frame->GetAnalisysView()->GetHazardsTabView());
        ASSERT_NE(view, nullptr);
        view->OnUpdate(nullptr, 0, nullptr);
        showViewOf(view);
    }

    RiskAssessmentUI::CHazardsGrid& grid() const { return view->GetGrid(); }

    void enter(HazardTableState state)
    {
        if (state == ReadOnly)
            logOnViewer();
        else
            logOnEditor();
        // The stage selector lists the initial scoring, the final one and the gap analysis.
        view->GetStageSelector().setCurrentIndex(state == GapScoring ? 2 : 0);
        view->OnStageChanged();
        ASSERT_TRUE(view->ShowAccessPoint(accessPoint(true)));
        // The second row: the first holds the key hazard of a group, which is not deleted.
        ASSERT_GE(grid().GetNonFixedRowCount(), 2);
        grid().SelectRow(2, true);
        m_state = state;
    }

    void openMenu(int row = 2)
    {
        QWidget* table = grid().viewport();
        if (m_state == ByMenuKey) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), grid().mapToGlobal(QPoint()));
            QApplication::sendEvent(&grid(), &request);
            return;
        }
        const int description = grid().GetColumnIndexById(RiskAssessmentUI::CHazardsGrid::colDescription);
        const QPoint at = grid().GetCellRect(row, description).center();
        SendMouse(table, QEvent::MouseMove, Qt::RightButton, at);
        SendMouse(table, QEvent::MouseButtonPress, Qt::RightButton, at);
        SendMouse(table, QEvent::MouseButtonRelease, Qt::RightButton, at);
    }

    // The rows, their heights and the columns' widths: what the table's own commands change.
    QString tableShape() const
    {
        QString shape = QStringLiteral("rows");
        for (int row = 0; row < grid().GetRowCount(); ++row)
            shape += QStringLiteral(" %1").arg(grid().GetRowHeight(unsigned(row)));
        shape += QStringLiteral(", columns");
        for (int col = 0; col < grid().GetColCount(); ++col)
            shape += QStringLiteral(" %1").arg(grid().GetColWidth(unsigned(col)));
        return shape;
    }

    void prepare(int before)
    {
        switch (before) {
        case CopyHazardFirst:
            enter(OnSelectedRow);
            ChooseMenuCommand(32905, [this] { openMenu(); });
            break;
        case StretchRowsFirst:
            for (int row = 1; row < grid().GetRowCount(); ++row)
                grid().SetRowHeight(unsigned(row), 140, false);
            break;
        case WidenColumnsFirst:
            for (int col = 1; col < grid().GetColCount(); ++col)
                grid().SetColWidth(unsigned(col), 260, false);
            break;
        default: break;
        }
    }

    // Paste from the row's menu, the whole hazard as the paste dialog offers it first.
    void pasteWholeHazard(int row)
    {
        using Dialog = RiskAssessmentUI::CPasteHazardDlg;
        // The dialog opens once the menu has closed.
        ModalDialogScript answer;
        answer.then<Dialog>([](Dialog& shown) {
            auto* whole = shown.findChild<QRadioButton*>(QString::number(Dialog::IDC_COPYALL));
            QTest::mouseClick(whole, Qt::LeftButton, {}, QPoint(5, whole->height() / 2));
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(Dialog::IDC_OK)), Qt::LeftButton);
        });
        ChooseMenuCommand(32906, [&] { openMenu(row); });
    }

    RiskAssessmentUI::CAssessmentByHazardsFrm* view = nullptr;
    HazardTableState m_state = OnSelectedRow;
};

// ---------------------------------------------------------------- the hazard's picture cell

// The pictures of the selected row's hazard, its gap analysis' picture cell clicked.
enum PictureState : unsigned
{
    OwnPicture = 1,  // an initial picture and one of the gap analysis' own
    NoPicture = 2,   // none
    InitialOnly = 4, // the initial picture only
};
constexpr unsigned AnyPictureState = OwnPicture | NoPicture | InitialOnly;

// Whether a popup menu showed while it lived.
class MenuShownSpy : public QObject
{
public:
    MenuShownSpy() { qApp->installEventFilter(this); }
    ~MenuShownSpy() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
            shown = true;
        return false;
    }
};

class PictureCellMenuAudit : public HazardTableMenuAudit
{
protected:
    void enter(PictureState state)
    {
        HazardTableMenuAudit::enter(GapScoring);
        auto* record = static_cast<RisksAssessmentSpace::RiskGenData*>(
            grid().GetCell(2, unsigned(grid().GetColumnIndexById(RiskAssessmentUI::CHazardsGrid::colDescription)))
                ->GetItemDataPtr());
        ASSERT_NE(record, nullptr);
        QImage plan(40, 30, QImage::Format_RGB32);
        plan.fill(Qt::darkGray);
        record->DeleteInitialImg();
        record->DeleteGapImg();
        record->SetGapUseInitialImg(0);
        if (state != NoPicture)
            record->SetInitialDetailPicture(new CPicture(plan));
        if (state == OwnPicture)
            record->SetGapDetailPicture(new CPicture(plan));
        // The cells show the pictures the hazard now has.
        ASSERT_GE(view->ReloadHazards(), 2);
        grid().SelectRow(2, true);
    }

    // The cell's picture clicked once the row is selected, as a user opens its menu.
    void clickPicture()
    {
        const int col = grid().GetColumnIndexById(grid().GetImageColId());
        ASSERT_GE(col, 0);
        CustomUICtrls::base_cell_table* cell = grid().GetCell(2, unsigned(col));
        ASSERT_NE(cell, nullptr);
        const QPoint at = cell->GetIconRect(grid().GetCellRect(2, col)).center();
        // A press on the cell pressed last opens the menu: the first press when the cell was.
        // The release then belongs to the menu, as the pointer's does.
        MenuShownSpy spy;
        for (int press = 0; press < 2 && !spy.shown; ++press) {
            SendMouse(grid().viewport(), QEvent::MouseMove, Qt::NoButton, at);
            SendMouse(grid().viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
            if (!spy.shown)
                SendMouse(grid().viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        }
    }
};

TEST_F(PictureCellMenuAudit, EveryItemIsEnabledByItsRuleAndDoesItsWork)
{
    using RiskAssessmentUI::CHazardsGrid;
    const std::vector<CommandCase> cases = {
        {CHazardsGrid::picLoad, AnyPictureState, Dialog},
        {CHazardsGrid::picDelete, OwnPicture, Document},
        {CHazardsGrid::picWebSearch, AnyPictureState, Dialog},
        {CHazardsGrid::picVideo, AnyPictureState, Dialog},
        {CHazardsGrid::picWebcam, AnyPictureState, Dialog},
        {CHazardsGrid::picUseInitial, OwnPicture | InitialOnly, Document, 0, InitialOnly},
        {CHazardsGrid::picExport, OwnPicture, Dialog},
        {CHazardsGrid::picRotateRight, OwnPicture, Document},
        {CHazardsGrid::picRotateLeft, OwnPicture, Document},
    };
    for (PictureState state : {OwnPicture, NoPicture, InitialOnly}) {
        enter(state);
        ExpectCommandStates(ShownMenuCommands([this] { clickPicture(); }), cases, state, "picture menu");
    }
    for (const CommandCase& item : cases) {
        enter(PictureState(item.RunState()));
        CommandEffectProbe probe(*host, &document);
        probe.arm();
        ChooseMenuCommand(item.command, [this] { clickPicture(); }, &probe);
        QStringList seen;
        ExpectCommandDidItsWork(item, probe.effects(seen), seen);
    }
}

TEST_F(HazardTableMenuAudit, EveryItemIsEnabledByItsRuleAndDoesItsWork)
{
    const std::vector<CommandCase> cases = {
        {32941, EditingInitial, Dialog},               // add a hazard: which, asked first
        {32942, EditingOnRow, Dialog},                 // delete the hazard: asked first
        {32905, EditingOnRow, Clipboard},              // copy the hazard
        {32906, Editing, Dialog, CopyHazardFirst},     // paste it: how, asked first
        {32984, Editing, Dialog},                      // mark all applicable: asked first
        {32985, Editing, Dialog},                      // and not applicable
        {32908, EditingOnRow, Dialog},                 // save the hazard to a file
        {32909, Editing, Dialog},                      // load one from a file
        {32910, AnyTableState, Dialog},                // export the access point to CSV
        {32911, AnyTableState, Dialog},                // the assessment to a workbook
        {32912, Editing, Document | Dialog},           // sort by type
        {32913, Editing, Document | Dialog},           // by code
        {32915, Editing, Dialog},                      // by hand
        {32940, AnyTableState, View, StretchRowsFirst}, // fit the rows' heights
        {32943, AnyTableState, View, WidenColumnsFirst}, // fit the columns to the view
    };
    // The clipboard holds a hazard, so that pasting follows its rule.
    prepare(CopyHazardFirst);
    for (HazardTableState state : {OnSelectedRow, ByMenuKey, GapScoring, ReadOnly}) {
        enter(state);
        ExpectCommandStates(ShownMenuCommands([this] { openMenu(); }), cases, state, "hazard table menu");
    }
    for (const CommandCase& item : cases) {
        if (item.before == CopyHazardFirst)
            prepare(CopyHazardFirst);
        enter(HazardTableState(item.RunState()));
        prepare(item.before == CopyHazardFirst ? 0 : item.before);
        CommandEffectProbe probe(*host, &document);
        probe.watchView([this] { return tableShape() + shownWindows(); });
        probe.arm(item.before == CopyHazardFirst);
        ChooseMenuCommand(item.command, [this] { openMenu(); }, &probe);
        QStringList seen;
        ExpectCommandDidItsWork(item, probe.effects(seen), seen);
    }
}

// What the hazard table and its detail panes show of a hazard: its scores before and after the
// measures, its gap analysis and every field of its measures.
std::string hazardFacts(RisksAssessmentSpace::RiskData& hazard)
{
    using RisksAssessmentSpace::userDefHRN;
    QString facts = QStringLiteral("%1, applied %2, HRNi %3, HRNf %4, factors")
                        .arg(hazard.GetDescription())
                        .arg(hazard.IsApplied())
                        .arg(hazard.GetHRNi())
                        .arg(hazard.GetHRNf());
    for (const int kind : {int(userDefHRN::HRNInitial), int(userDefHRN::HRNFinal)})
        if (const std::map<int, int>* factors = hazard.GetFactorsIdMap(kind))
            for (const auto& [factor, value] : *factors)
                facts += QStringLiteral(" %1:%2=%3").arg(kind).arg(factor).arg(value);
    const quint32 version = IAppInterface::CurrentDocVersion;
    const QByteArray gap = storedBytes([&](CArchive& ar) { hazard.GetGapData().Serialize(ar, version); });
    facts += QStringLiteral(", gap ") + QString::fromLatin1(gap.toHex());
    facts += QStringLiteral(", %1 measures").arg(hazard.GetMCCount());
    for (int i = 0; i < hazard.GetMCCount(); ++i) {
        const QByteArray measure = storedBytes([&](CArchive& ar) { hazard.GetMCAt(i)->Serialize(ar, version); });
        facts += QLatin1Char(' ') + QString::fromLatin1(measure.toHex());
    }
    return facts.toStdString();
}

TEST_F(HazardTableMenuAudit, AHazardCopiedAndPastedFromTheMenuKeepsItsScoresGapAndMeasures)
{
    const struct
    {
        const char* name;
        unsigned index;
    } cases[] = {{"the key of a linked group", 0}, {"its linked copy", 1}, {"three measures, one validated", 4}};
    for (const auto& c : cases) {
        enter(OnSelectedRow);
        int row = 1;
        while (row < grid().GetRowCount() && grid().GetHazardIndexByRow(row) != c.index)
            ++row;
        ASSERT_LT(row, grid().GetRowCount()) << c.name;
        grid().SelectRow(unsigned(row), true);
        RisksAssessmentSpace::RiskData* copied = grid().GetHazardByRow(row);
        ASSERT_NE(copied, nullptr) << c.name;
        ASSERT_GT(copied->GetMCCount(), 0) << c.name;
        const std::string before = hazardFacts(*copied);
        ChooseMenuCommand(32905, [&] { openMenu(row); });
        pasteWholeHazard(row);
        const int last = grid().GetRowCount() - 1;
        RisksAssessmentSpace::RiskData* pasted = grid().GetHazardByRow(last);
        ASSERT_NE(pasted, nullptr) << c.name;
        ASSERT_NE(pasted, copied) << c.name;
        EXPECT_EQ(hazardFacts(*pasted), before) << c.name;
        EXPECT_EQ(hazardFacts(*copied), before) << c.name;
        // The pasted hazard's measures are its own: editing them leaves the copied one's alone.
        EXPECT_FALSE(pasted->IsClone()) << c.name;
        EXPECT_NE(pasted->GetMCData(), copied->GetMCData()) << c.name;
        // Each case starts from the project as the file holds it.
        ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
        view->OnUpdate(nullptr, 0, nullptr);
    }
}

TEST_F(HazardTableMenuAudit, APastedMeasureKeepsItsSafetyFunctionOnlyInTheProjectItWasCopiedIn)
{
    const struct
    {
        const char* name;
        bool intoAnotherProject;
    } cases[] = {{"pasted where it was copied", false}, {"pasted into another project", true}};
    for (const auto& c : cases) {
        enter(OnSelectedRow);
        grid().SelectRow(1, true);
        RisksAssessmentSpace::RiskData* copied = grid().GetHazardByRow(1);
        ASSERT_NE(copied, nullptr) << c.name;
        ASSERT_GT(copied->GetMCCount(), 0) << c.name;
        const auto& functions = document.GetPLGfxData().GetSafetyFunctionMap();
        ASSERT_FALSE(functions.empty()) << c.name;
        const long function = functions.begin()->first;
        copied->GetMCAt(0)->SetSFId(quint32(function));
        ChooseMenuCommand(32905, [this] { openMenu(1); });
        if (c.intoAnotherProject) {
            // The other project has a function of that number too, another one.
            ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
            document.GetPLGfxData().GetSafetyFunctionMap()[function].SetName(QStringLiteral("Another project's"));
            view->OnUpdate(nullptr, 0, nullptr);
            enter(OnSelectedRow);
        }
        pasteWholeHazard(1);
        RisksAssessmentSpace::RiskData* pasted = grid().GetHazardByRow(grid().GetRowCount() - 1);
        ASSERT_NE(pasted, nullptr) << c.name;
        ASSERT_GT(pasted->GetMCCount(), 0) << c.name;
        EXPECT_EQ(pasted->GetMCAt(0)->GetSFId(), c.intoAnotherProject ? 0u : quint32(function)) << c.name;
        ASSERT_TRUE(document.OnOpenDocument(ValidationProject::FixturePath()));
        view->OnUpdate(nullptr, 0, nullptr);
    }
}

} // namespace ContextMenuAuditTest
