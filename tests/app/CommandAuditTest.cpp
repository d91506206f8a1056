// The audit of the main window's commands: every item of the main menu as the start-up
// translates it, every button of the main tool bar, the frame's own command table and the
// document's commands. Each is enabled exactly when its rule says and, enabled and clicked,
// does something the user can see.
#include "CsvFormulaCells.h"
#include "DesktopLinkRecorder.h"
#include "MainFrameFixture.h"
#include "RiskAssessmentBuilder.h"
#include "RtfReader.h"
#include "SaveDialogScript.h"
#include "TraceRecorder.h"
#include "app/CMenuResources.h"
#include "app/CMovrekApp.h"
#include "app/CQentarModulesPane.h"
#include "app/CStartup.h"
#include "app/CViewPrinter.h"
#include "app/MenuTranslator.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/CMovrekView.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/measures/CMCTreePane.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The project's dialogs: each call noted by its name; the save dialog names a file of the
// test's folder, the report options are confirmed, every other dialog is cancelled.
struct AuditDialogs : SaveDialogScript
{
    QStringList calls;
    QString AskSaveFileName(const QString& proposed, const QString& extension, const QString& filter) override
    {
        calls << QStringLiteral("save");
        return SaveDialogScript::AskSaveFileName(proposed, extension, filter);
    }
    bool ChoosePrinter(QWidget*, QPrinter&) override
    {
        calls << QStringLiteral("printer");
        return false;
    }
    bool ShowPrintPreview(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override
    {
        calls << QStringLiteral("preview");
        return false;
    }
    bool OpenCatalogEditor() override
    {
        calls << QStringLiteral("catalog editor");
        return false;
    }
    bool ChooseFont(CLogFont&, quint32&) override
    {
        calls << QStringLiteral("font");
        return false;
    }
    bool AskGlobalHRNChange(CMovrekDoc&) override
    {
        calls << QStringLiteral("global HRN change");
        return changeHazards;
    }
    bool changeHazards = false;
    // Confirmed as offered, so the report command goes on to its file.
    bool EditReportOptions(QWidget*, CMovrekDoc&, std::set<long>&) override
    {
        calls << QStringLiteral("report options");
        return true;
    }
};

// While it runs, every modal dialog that opens is noted by its class and cancelled, as a
// user who looks and closes it would.
class ModalCanceller
{
public:
    explicit ModalCanceller(QStringList& shown)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown << QString::fromLatin1(modal->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

struct AuditCase
{
    int command;
    // Brings the project and the window into the state that enables the command; null for a
    // command the fixture cannot enable, which must then be disabled.
    std::function<void()> enable;
    // A state in which the rule disables it; null for a command that is always enabled.
    std::function<void()> disable;
    // What the click must show: the prefix of one of the effects noted.
    QString effect;
};

} // namespace

class CommandAudit : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        makeWindow();
    }
    void TearDown() override
    {
        dropWindow();
        MainFrameFixture::TearDown();
    }

    // A new project shown in the main window's first view, over the translated main menu.
    void makeWindow()
    {
        // The menu as the start-up gives it to the frame.
        mainMenu = CMenuResources::BuildMainMenu();
        MenuTranslator(host->GetLanguageDb(), host.get()).TranslateMenu(mainMenu.get(), CMenuResources::MainMenuId);
        CStartup::OfferCorvaneExchange(mainMenu.get(), *host);
        host->SetMenus(mainMenu.get(), nullptr);
        project = std::make_unique<CMovrekDoc>();
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, project.get());
        project->SetDialogs(&dialogs);
        project->SetFrame(frame.get());
        frame->SetActiveDocument(project.get());
        // The views take the project as the start-up gives it to them.
        frame->GetAnalisysView()->SetDocument(project.get());
        qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetInfoFrm())->SetDocument(project.get());
        qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView())->SetDocument(project.get());
        qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm())->SetDocument(project.get());
        frame->GetMCTreePane()->SetDocument(project.get());
        // No printer of the machine is ever used.
        frame->GetAnalisysView()->GetPrinter().SetDefaultPrinter([](QPrinter&) { return false; });
        host->document = project.get();
        host->window = frame.get();
        host->modal = [this](QDialog& dialog) {
            effects << QStringLiteral("dialog:") + QString::fromLatin1(dialog.metaObject()->className());
            return int(MsgBox::IDCANCEL);
        };
        frame->SetTabDialogRunner([this](CustomUICtrls::CMultiTabDlg& dialog) {
            effects << QStringLiteral("tab dialog:%1 pages").arg(dialog.GetTabCount());
            return int(MsgBox::IDCANCEL);
        });
        QObject::connect(frame.get(), &CMainFrame::commandTriggered, [this](int command) {
            effects << (CMovrekApp::HandlesCommand(command) ? QStringLiteral("application") : QStringLiteral("unhandled"));
        });
        exported = QDir(folder.path()).filePath(QStringLiteral("exported"));
        dialogs.answer = exported;
        frame->show();
        host->boxes.clear();
    }
    void dropWindow()
    {
        delete editor;
        frame.reset();
        host->SetMenus(nullptr, nullptr);
        project->SetDialogs(nullptr);
        project->SetFrame(nullptr);
        host->document = nullptr;
        host->window = nullptr;
        project.reset();
    }
    // Each case starts from a new project, the user an editor, no libraries loaded.
    void restart()
    {
        dropWindow();
        setUserCanEdit(true);
        host->UnLoadUDMLibraries();
        host->UnLoadVDMALibraries();
        makeWindow();
    }

    // ---- the states that enable commands
    void withAccessPoint()
    {
        RiskAssessmentBuilder::AddAccessPoint(*project, 1, QStringLiteral("Press infeed"),
                                              QStringLiteral("{6a1b0c4e-0000-4000-8000-000000000001}"), 0);
        RiskAssessmentBuilder::AddTask(*project->GetAccessPointsArray().GetAt(0), 1, QStringLiteral("Loading"), {1, 2});
    }
    void withLayoutElement()
    {
        project->GetLayoutElementLst().push_back(new LayoutMatrixSpace::CLayoutElement);
        // The PL diagram module's framework holds a layout view of the project.
        if (!frame->GetPLDiagramLayoutView())
            (new LayoutMatrixUI::CLayoutViewBasic(frame->GetMainView(PLDiagramCommand - 10)))->SetDocument(project.get());
    }
    void showView(int command)
    {
        frame->OnSelectView(command);
        frame->SetActiveView(frame->GetMainView(command - 10));
    }
    void activateDrawing()
    {
        frame->OnSelectView(11);
        frame->SetActiveView(frame->GetZoneDrawView());
    }
    // A text box with the focus and its text selected.
    void focusText(bool selected)
    {
        if (!editor) {
            editor = new QLineEdit;
            editor->setText(QStringLiteral("guard interlock"));
            editor->show();
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        }
        editor->setFocus();
        if (selected)
            editor->selectAll();
        else
            editor->deselect();
    }

    // ---- what a command does
    struct Snapshot
    {
        std::map<QString, bool> bars;
        std::set<QWidget*> windows;
        int shownView = 0;
        QImage activeView;
        bool modified = false;
        bool checked = false;
        QString text, clipboard;
    };
    Snapshot snapshot(int command) const
    {
        Snapshot shot;
        for (QDockWidget* pane : frame->findChildren<QDockWidget*>())
            shot.bars[QStringLiteral("pane ") + pane->objectName()] = pane->isVisible();
        for (QToolBar* bar : frame->findChildren<QToolBar*>())
            shot.bars[QStringLiteral("bar ") + bar->objectName()] = bar->isVisible();
        shot.bars[QStringLiteral("status bar")] = frame->statusBar()->isVisible();
        shot.bars[QStringLiteral("main window")] = frame->isVisible();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shot.windows.insert(window);
        shot.shownView = frame->GetShownViewIndex();
        if (QWidget* view = frame->GetActiveView())
            shot.activeView = view->grab().toImage();
        shot.modified = project->IsModified();
        shot.checked = frame->GetCommandState(command).checked;
        shot.text = editor ? editor->text() : QString();
        shot.clipboard = QGuiApplication::clipboard()->text();
        return shot;
    }

    // Clicks the command's first item and gives every effect seen.
    QStringList click(int command)
    {
        effects.clear();
        dialogs.calls.clear();
        QFile::remove(exported);
        // What the last step left to lay out and paint is done before the picture is taken.
        QCoreApplication::processEvents();
        const size_t boxes = host->boxes.size();
        const size_t programs = host->startedPrograms.size();
        const Snapshot before = snapshot(command);
        DesktopLinkRecorder links({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
        const TraceRecorder traces;
        const ViewMessageRecorder messages;
        {
            QStringList modals;
            const ModalCanceller canceller(modals);
            // Only what a user can touch: a command without a menu item or a button is a gap.
            const QList<QAction*> items = frame->GetCommandActions(command);
            // The main views are chosen with the modules pane's buttons.
            if (QToolButton* button = frame->GetModulesPane()->GetButtonByCommand(command))
                button->click();
            else if (items.isEmpty())
                ADD_FAILURE() << "command " << command << " has no menu item or button";
            else
                items.front()->trigger();
            QCoreApplication::processEvents();
            for (const QString& modal : modals)
                effects << QStringLiteral("dialog:") + modal;
        }
        const Snapshot after = snapshot(command);
        for (const auto& [bar, visible] : after.bars)
            if (before.bars.count(bar) && before.bars.at(bar) != visible)
                effects << QStringLiteral("toggled:") + bar;
        for (QWidget* window : after.windows)
            if (!before.windows.count(window))
                effects << QStringLiteral("window:") + QString::fromLatin1(window->metaObject()->className());
        if (after.shownView != before.shownView)
            effects << QStringLiteral("view:%1").arg(after.shownView);
        if (after.checked != before.checked || (!before.activeView.isNull() && after.activeView != before.activeView))
            effects << QStringLiteral("view changed");
        if (after.modified != before.modified)
            effects << QStringLiteral("document");
        if (after.text != before.text)
            effects << QStringLiteral("text:") + after.text;
        if (after.clipboard != before.clipboard)
            effects << QStringLiteral("clipboard:") + after.clipboard;
        for (size_t i = boxes; i < host->boxes.size(); ++i)
            effects << QStringLiteral("box:") + host->boxes[i].prompt;
        for (size_t i = programs; i < host->startedPrograms.size(); ++i)
            effects << QStringLiteral("program:") + host->startedPrograms[i].join(QLatin1Char(' '));
        for (const QUrl& link : links.opened)
            effects << QStringLiteral("link:") + link.toString();
        for (const ViewMessageRecorder::Message& message : messages.messages)
            effects << QStringLiteral("sent to ") + QString::fromLatin1(message.receiver->metaObject()->className());
        for (const QString& call : dialogs.calls)
            effects << QStringLiteral("document dialog:") + call;
        if (QFile::exists(exported))
            effects << QStringLiteral("file");
        for (const QString& line : TraceRecorder::lines())
            if (line.contains(QLatin1String("skipped")) || line.contains(QLatin1String("not available yet")))
                effects << QStringLiteral("skipped:") + line.trimmed();
        return effects;
    }

    bool enabled(int command)
    {
        frame->UpdateCommandUI();
        const bool state = frame->GetCommandState(command).enabled;
        for (const QAction* item : frame->GetCommandActions(command))
            EXPECT_EQ(item->isEnabled(), state) << "an item of " << command << " does not follow its rule";
        return state;
    }

    std::vector<AuditCase> cases();
    // Commands whose work the program does not have yet: each still fails its case.
    void audit(const std::vector<AuditCase>& table);

    QTemporaryDir folder;
    QString exported;
    AuditDialogs dialogs;
    std::unique_ptr<CMovrekDoc> project;
    QPointer<QLineEdit> editor;
    QStringList effects;
};

std::vector<AuditCase> CommandAudit::cases()
{
    const auto viewer = [this] { setUserCanEdit(false); };
    const auto noDocument = [this] { frame->SetActiveDocument(nullptr); };
    const auto accessPoint = [this] { withAccessPoint(); };
    const auto plDiagram = [this] { project->SetPLCalculationModule(1); };
    const auto plTree = [this] { project->SetPLCalculationModule(0); };
    const auto analysis = [this] { showView(12); };
    const auto drawing = [this] { activateDrawing(); };
    const auto layoutElement = [this] { withLayoutElement(); };
    const auto nothing = [] {};
    const auto selectedText = [this] { focusText(true); };
    const auto infoView = [this] { showView(10); };
    const auto accessPointInDrawing = [this] {
        withAccessPoint();
        activateDrawing();
        qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView())
            ->ChangeSelAccessPoint(project->GetAccessPointsArray().GetAt(0));
    };
    const auto layoutView = [this] {
        project->SetPLCalculationModule(1);
        withLayoutElement();
        showView(PLDiagramCommand);
        frame->SetActiveView(frame->GetPLDiagramLayoutView());
    };
    return {
        // command, enabling state, disabling state, effect
        // ---- File
        {57600, nothing, nullptr, QStringLiteral("application")},
        {57601, nothing, nullptr, QStringLiteral("application")},
        {57603, nothing, viewer, QStringLiteral("application")},
        {57604, nothing, viewer, QStringLiteral("application")},
        {32938, accessPoint, noDocument, QStringLiteral("file")},
        // Without safety functions or layout elements the exchange files say why they are not written.
        {32897, nothing, noDocument, QStringLiteral("box:Cannot export to SISTEMA if there are no safety functions.")},
        {32898, nullptr, nullptr, QString()}, // the Corvane tool is not installed here
        {32922, plDiagram, noDocument, QStringLiteral("box:The current project could not be exported to JEX")},
        {32936, nothing, noDocument, QStringLiteral("file")},
        {57606, nothing, noDocument, QStringLiteral("document dialog:printer")},
        {57607, analysis, infoView, QStringLiteral("document dialog:printer")},
        {57608, analysis, infoView, QStringLiteral("box:No default printer")},
        {57609, analysis, infoView, QStringLiteral("document dialog:preview")},
        {57665, nothing, nullptr, QStringLiteral("toggled:main window")},
        // ---- Edit
        {57635, selectedText, [this] { focusText(false); }, QStringLiteral("text:")},
        {57634,
         [this] {
             QGuiApplication::clipboard()->setText(QStringLiteral("before"));
             focusText(true);
         },
         [this] { focusText(false); }, QStringLiteral("clipboard:guard interlock")},
        {57637,
         [this] {
             QGuiApplication::clipboard()->setText(QStringLiteral(" two-hand"));
             focusText(false);
         },
         nullptr, QStringLiteral("text:")},
        {57643,
         [this] {
             focusText(false);
             editor->insert(QStringLiteral("!"));
         },
         nullptr, QStringLiteral("text:")},
        // What the layout view does with them is the layout view's.
        {57642, layoutView, infoView, QStringLiteral("sent to LayoutMatrixUI::CLayoutViewBasic")},
        {32871, accessPointInDrawing, infoView, QStringLiteral("file")},
        // The access point has a task: the import says it must be empty first.
        {32872, accessPointInDrawing, infoView, QStringLiteral("box:To be able to import data")},
        {32787, nullptr, nullptr, QString()}, // the plain layout view here exports no elements
        {32789, nullptr, nullptr, QString()}, // nor imports them
        {32944, nothing, viewer, QStringLiteral("tab dialog:5 pages")},
        // ---- View
        {59392, nothing, nullptr, QStringLiteral("toggled:bar 57600")},
        {59393, nothing, nullptr, QStringLiteral("toggled:status bar")},
        {9, nothing, nullptr, QStringLiteral("toggled:")},
        {32771, nothing, nullptr, QStringLiteral("toggled:pane 32771")},
        {21, nothing, nullptr, QStringLiteral("toggled:pane 21")},
        {20, nothing, nullptr, QStringLiteral("toggled:pane 20")},
        {32888, nothing, nullptr, QStringLiteral("toggled:pane 32888")},
        {22, nothing, nullptr, QStringLiteral("toggled:pane 22")},
        {32998, nothing, nullptr, QStringLiteral("toggled:pane 22")},
        {32971, nothing, nullptr, QStringLiteral("toggled:bar")},
        {32972, nullptr, nullptr, QString()}, // the requirements matrix test module has no tool bar
        {32973, nullptr, nullptr, QString()}, // no validation module is loaded here
        {32862, layoutView, infoView, QStringLiteral("sent to LayoutMatrixUI::CLayoutViewBasic")},
        {10, [this] { showView(11); }, nullptr, QStringLiteral("view:0")},
        {11, nothing, nullptr, QStringLiteral("view:1")},
        {12, nothing, nullptr, QStringLiteral("view:2")},
        {PLTreeCommand, plTree, plDiagram, QStringLiteral("view:3")},
        {PLDiagramCommand, plDiagram, plTree, QStringLiteral("view:4")},
        {ReqMatrixCommand, nothing, nullptr, QStringLiteral("view:5")},
        // ---- Users
        {32870, nothing, nullptr, QStringLiteral("application")},
        {32896, nothing, nullptr, QStringLiteral("application")},
        // ---- Tools
        // The manager opens with no product database at all: a first one is made there.
        {32795, nothing, nullptr, QStringLiteral("window:UniversalDbUI::CUDMDlg")},
        {32932, [this] { setLibrariesLoaded(false, true); }, nullptr, QStringLiteral("dialog:vdml::CVDMABrowserDlg")},
        {32954, nullptr, nullptr, QString()}, // no validation module is loaded here
        {32961, layoutElement, nullptr, QStringLiteral("tab dialog:1 pages")},
        // What the PL diagram's layout view does with it is the module's.
        {32979, layoutElement, nullptr, QStringLiteral("sent to LayoutMatrixUI::CLayoutViewBasic")},
        {32945,
         [this] {
             project->SetPLCalculationModule(0);
             withAccessPoint();
             PerformanceLevelCalculation::FuncData function;
             function.SetName(QStringLiteral("Guard door stop"));
             project->GetAccessPointsArray().GetAt(0)->AddSF(4, function);
         },
         plDiagram, QStringLiteral("box:Successfully migrated")},
        {32946, nothing, nullptr, QStringLiteral("box:")},
        {33067, nothing, nullptr, QStringLiteral("dialog:RiskAssessmentUI::CCalculadoraAngularDlg")},
        {33072, nothing, nullptr, QStringLiteral("dialog:LayoutMatrixUI::CPLCsDbManager")},
        {33011, nullptr, nullptr, QString()}, // spell checking is off here
        {32934, nothing, nullptr, QStringLiteral("box:The robot monitoring tool was not found")},
        // ---- Help
        {32894, nothing, nullptr, QStringLiteral("box:The PDF manual")},
        {33012, nothing, nullptr, QStringLiteral("box:Quick start guide file not found!")},
        {32930, nothing, nullptr, QStringLiteral("link:https://www.qentar.com")},
        {32867, nothing, nullptr, QStringLiteral("application")},
        // No library update server is set here: the message says where to set it first.
        {33071, nothing, nullptr, QStringLiteral("box:The online update server is not configured.")},
        {57664, nothing, nullptr, QStringLiteral("application")},
        // ---- the main tool bar's own buttons
        {32895, nothing, noDocument, QStringLiteral("window:CProjectNotesDlg")},
        {33008, accessPoint, viewer, QStringLiteral("dialog:RiskAssessmentUI::CMCReviewDlg")},
        {32916, nothing, noDocument, QStringLiteral("document dialog:catalog editor")},
        {32892, nothing, nullptr, QStringLiteral("toggled:")},
        {32889, [this] { frame->ShowImagePanes(true); }, nullptr, QStringLiteral("toggled:pane")},
        {32891, analysis, infoView, QStringLiteral("toggled:pane")},
        {32772, drawing, infoView, QStringLiteral("view changed")},
        {32774, drawing, infoView, QStringLiteral("view changed")},
        {32781, drawing, infoView, QStringLiteral("view changed")},
        {32776, drawing, infoView, QStringLiteral("view changed")},
        {32838, drawing, infoView, QStringLiteral("document dialog:font")},
        {32915, nullptr, nullptr, QString()},
        {32927, nullptr, nullptr, QString()},
        {32928, nullptr, nullptr, QString()},
        {32929, nullptr, nullptr, QString()},
        {32931, nullptr, nullptr, QString()},
        {33062, nullptr, nullptr, QString()}, // no image search service is set up here
        // ---- the bars' context menu
        {126, nothing, nullptr, QStringLiteral("window:CToolBarsCustomizeDialog")},
        // ---- commands of the frame's table without a menu item or a button
        {32785, nullptr, nullptr, QString()}, // the PL tree test module has no form view
        // ---- File and Tools
        {32921, accessPoint, viewer, QStringLiteral("document dialog:global HRN change")},
        {32855, accessPoint, noDocument, QStringLiteral("file")},
    };
}

void CommandAudit::audit(const std::vector<AuditCase>& table)
{
    for (const AuditCase& c : table) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        restart();
        if (!c.enable) {
            EXPECT_FALSE(enabled(c.command)) << "a command the fixture cannot enable must be disabled";
            continue;
        }
        if (c.disable) {
            c.disable();
            EXPECT_FALSE(enabled(c.command)) << "enabled where its rule disables it";
            restart();
        }
        c.enable();
        if (!enabled(c.command)) {
            ADD_FAILURE() << "disabled where its rule enables it";
            continue;
        }
        const QStringList seen = click(c.command);
        const bool shown = std::any_of(seen.begin(), seen.end(), [&](const QString& e) { return e.startsWith(c.effect); });
        EXPECT_TRUE(shown) << "expected " << c.effect.toStdString() << ", seen: " << seen.join(QStringLiteral(" | ")).toStdString();
        for (const QString& effect : seen)
            EXPECT_FALSE(effect.startsWith(QLatin1String("unhandled")) || effect.startsWith(QLatin1String("skipped")))
                << effect.toStdString();
    }
}

TEST_F(CommandAudit, EveryCommandOfTheMainWindowHasACase)
{
    std::set<int> commands;
    const std::function<void(const QWidget*)> walk = [&](const QWidget* menu) {
        for (const QAction* item : menu->actions()) {
            if (item->menu())
                walk(item->menu());
            else if (const int command = MenuTranslator::CommandId(item); command > 0)
                commands.insert(command);
        }
    };
    walk(frame->menuBar());
    for (const QAction* button : frame->GetMainToolBar()->actions())
        if (const int command = MenuTranslator::CommandId(button); command > 0)
            commands.insert(command);
    for (int command : CMainFrame::FrameCommands())
        commands.insert(command);
    CMovrekDoc::CommandContext everything;
    everything.accessPointCount = 1;
    everything.mayEdit = true;
    everything.canChangeLanguage = true;
    everything.corvaneInstalled = true;
    everything.imageSearchConfigured = true;
    everything.internetConnection = true;
    for (int command = 1; command <= 0xFFFF; ++command)
        if (CMovrekDoc::CommandEnabled(command, everything) >= 0)
            commands.insert(command);
    ASSERT_GT(commands.size(), 60u);

    std::set<int> audited;
    for (const AuditCase& c : cases())
        audited.insert(c.command);
    for (int command : commands)
        EXPECT_TRUE(audited.count(command)) << "command " << command << " has no case in the audit";
}

TEST_F(CommandAudit, EachCommandFollowsItsRuleAndDoesWhatItSays)
{
    audit(cases());
}

TEST_F(CommandAudit, AGlobalHRNChangeMarksTheProjectOnlyWhenHazardsChanged)
{
    withAccessPoint();
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        project->SetModifiedFlag(false);
        dialogs.changeHazards = changed;
        const QStringList seen = click(CMovrekDoc::GlobalHRNChangeCommand);
        EXPECT_TRUE(seen.contains(QStringLiteral("document dialog:global HRN change")));
        EXPECT_EQ(seen.contains(QStringLiteral("document")), changed) << seen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(project->IsModified(), changed);
    }
}

TEST_F(CommandAudit, TheCSVExportWritesEveryHazardOrSaysItCouldNot)
{
    insert("MOVREK_UI", {{"MSG_RPTEXPORTOK", "Exportiert."}, {"MSG_ERR_FILESAVE", "Nicht geschrieben."}});
    withAccessPoint();
    dialogs.answer = QDir(folder.path()).filePath(QStringLiteral("press.csv"));
    insert("MOVREK_UI", {{"MSG_FILEWRITTEN", "Geschrieben nach %s."}});
    EXPECT_TRUE(click(32938).contains(QStringLiteral("box:Geschrieben nach ") + QDir::toNativeSeparators(dialogs.answer) + u'.'))
        << "the message names the file written";
    QFile written(dialogs.answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "spreadsheet programs read the accents";
    const QString text = QString::fromUtf8(bytes);
    const QStringList rows = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << "the titles and the task's two hazards: " << text.toStdString();
    for (int row = 1; row < rows.size(); ++row) {
        EXPECT_TRUE(rows[row].startsWith(QStringLiteral("\"01 - Press infeed\";"))) << rows[row].toStdString();
        EXPECT_TRUE(rows[row].contains(QStringLiteral("\"01.%1 - ").arg(row))) << rows[row].toStdString();
    }
    EXPECT_EQ(rows[0].count(QLatin1Char(';')), rows[1].count(QLatin1Char(';'))) << "a title for every column";

    // A folder that is not there: the message says so, nothing is written.
    dialogs.answer = QDir(folder.path()).filePath(QStringLiteral("missing/press.csv"));
    EXPECT_TRUE(click(32938).contains(QStringLiteral("box:Nicht geschrieben.")));
    EXPECT_FALSE(QFile::exists(dialogs.answer));

    // Cancel in the file dialog ends the command without a word.
    dialogs.answer.clear();
    EXPECT_TRUE(click(32938).filter(QStringLiteral("box:")).isEmpty());
}

TEST_F(CommandAudit, ACSVExportThatCannotWriteSaysSoInEnglishWithoutATranslation)
{
    withAccessPoint();
    dialogs.answer = QDir(folder.path()).filePath(QStringLiteral("missing/press.csv"));
    EXPECT_TRUE(click(32938).contains(
        QStringLiteral("box:ERROR: Could not open file for writing. Verify you've permissions to open the file.")));
    EXPECT_FALSE(QFile::exists(dialogs.answer));
}

TEST_F(CommandAudit, TheCSVExportWritesHazardTextsThatLookLikeFormulasAsText)
{
    RiskAssessmentBuilder::AddAccessPoint(*project, 1, QStringLiteral("Press infeed"),
                                          QStringLiteral("{6a1b0c4e-0000-4000-8000-000000000001}"), 0);
    RisksAssessmentSpace::ModeData& task = RiskAssessmentBuilder::AddTask(
        *project->GetAccessPointsArray().GetAt(0), 1, QStringLiteral("Loading"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const QStringList texts = CsvFormulaCells::Texts();
    ASSERT_EQ(task.GetCount(), int(texts.size()));
    for (int hazard = 0; hazard < task.GetCount(); ++hazard)
        task.GetAt(hazard)->SetDescription(texts[hazard]);
    dialogs.answer = QDir(folder.path()).filePath(QStringLiteral("hazards.csv"));
    click(32938);
    QFile written(dialogs.answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    CsvFormulaCells::ExpectWrittenInert(QString::fromUtf8(written.readAll()));
}

TEST_F(CommandAudit, ACommandNoOneAnswersIsDisabled)
{
    // The drawing's zoom is the active view's: with the project information shown it has no taker.
    showView(10);
    EXPECT_FALSE(enabled(32772));
    const QStringList seen = click(32772);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(CommandAudit, TheReportFromTheMenuCoversEveryAccessPointUnlessSeveralAreSelectedInTheList)
{
    const QStringList names{QStringLiteral("Press infeed"), QStringLiteral("Robot cell"), QStringLiteral("Palletiser")};
    // Each with hazards named after it, so the report's risk analysis shows which it covers.
    for (int i = 0; i < names.size(); ++i) {
        RiskAssessmentBuilder::AddAccessPoint(*project, i + 1, names[i],
                                              QStringLiteral("{6a1b0c4e-0000-4000-8000-00000000000%1}").arg(i + 1), i);
        RisksAssessmentSpace::CRiskZone& zone = *project->GetAccessPointsArray().GetAt(i);
        RiskAssessmentBuilder::AddTask(zone, 1, QStringLiteral("Loading"), {1, 2});
        for (const auto& mode : zone.GetModesLst())
            for (int h = 0; h < mode->GetCount(); ++h) {
                mode->GetAt(h)->SetDescription(QStringLiteral("Hazard of ") + zone.GetDescription());
                mode->GetAt(h)->SetApplied(1);
            }
    }
    project->SetMainReportOptions({QentarPrint::ProjectInfo, QentarPrint::MainAnalisys});
    auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm());
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(drawing, nullptr);
    showView(11);
    list->UpdateRpt();
    auto* rows = list->findChild<QAbstractItemView*>(QStringLiteral("1554"));
    ASSERT_NE(rows, nullptr);
    QAction* item = nullptr;
    for (QAction* action : frame->GetCommandActions(CMovrekDoc::GenerateReportCommand))
        if (qobject_cast<QMenu*>(action->associatedObjects().value(0)))
            item = action;
    ASSERT_NE(item, nullptr) << "File > Generate report...";
    EXPECT_EQ(item->statusTip(), QStringLiteral("Generate the Word report of the project"));
    // The options, confirmed as offered, propose the rows selected when they are several; one
    // row selected is the list's usual state and proposes every access point.
    struct Click
    {
        int row;
        Qt::KeyboardModifiers keys;
    };
    struct Case
    {
        const char* name;
        std::vector<Click> clicks;
        std::vector<int> reported; // rows
    };
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Case table[] = {
        {"none", {}, {0, 1, 2}},
        {"one", {{1, plain}}, {0, 1, 2}},
        {"one with ctrl", {{0, Qt::ControlModifier}}, {0, 1, 2}},
        {"two with ctrl", {{0, Qt::ControlModifier}, {2, Qt::ControlModifier}}, {0, 2}},
        {"ctrl takes one off", {{0, plain}, {1, Qt::ControlModifier}, {0, Qt::ControlModifier}}, {0, 1, 2}},
        {"ctrl takes one of three off", {{0, plain}, {2, Qt::ShiftModifier}, {1, Qt::ControlModifier}}, {0, 2}},
        {"a range with shift", {{0, plain}, {2, Qt::ShiftModifier}}, {0, 1, 2}},
        {"a range upwards", {{2, plain}, {1, Qt::ShiftModifier}}, {1, 2}},
        {"a plain click after a range", {{0, plain}, {2, Qt::ShiftModifier}, {1, plain}}, {0, 1, 2}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        rows->clearSelection();
        for (const Click& click : c.clicks) {
            const QRect place = rows->visualRect(rows->model()->index(click.row, 1));
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, click.keys, place.center());
        }
        // The drawing follows the row clicked last.
        if (!c.clicks.empty()) {
            EXPECT_EQ(drawing->GetSelectedAccessPoint(), project->GetAccessPointsArray().GetAt(c.clicks.back().row));
        }
        project->GetListAPsToPrintWord() = {7};
        EXPECT_TRUE(enabled(CMovrekDoc::GenerateReportCommand));
        const QStringList seen = click(CMovrekDoc::GenerateReportCommand);
        ASSERT_TRUE(seen.contains(QStringLiteral("file"))) << seen.join(QStringLiteral(" | ")).toStdString();
        const QString report = RtfReader::fromFile(exported).text();
        for (int row = 0; row < names.size(); ++row)
            EXPECT_EQ(report.contains(QStringLiteral("Hazard of ") + names[row]),
                      std::count(c.reported.begin(), c.reported.end(), row) == 1)
                << names[row].toStdString();
        EXPECT_EQ(report.contains(QStringLiteral("Access points in this report: ")), c.reported.size() < 3);
        EXPECT_EQ(project->GetListAPsToPrintWord(), std::set<quint32>{7}) << "the project keeps its own";
    }
}

TEST_F(CommandAudit, TooltipsFromTheViewMenuReachTheTasksFormOfTheAnalysisView)
{
    // A project assessed by tasks: the type is chosen before its first access point.
    project->SetAssessmentType(1);
    ASSERT_EQ(project->GetAssessmentType(), 1);
    withAccessPoint();
    frame->GetAnalisysView()->SetDocument(project.get());
    // The user opens the analysis with its button in the modules pane.
    QToolButton* analysisButton = frame->GetModulesPane()->GetButtonByCommand(12);
    ASSERT_NE(analysisButton, nullptr);
    analysisButton->click();
    RiskAssessmentUI::CAnalisysView* analysis = frame->GetAnalisysView();
    ASSERT_EQ(analysis->GetTabs()->currentWidget(), analysis->GetTasksTabView());
    auto* tasks = qobject_cast<RiskAssessmentUI::CAssessmentFormView*>(analysis->GetTasksTabView());
    ASSERT_NE(tasks, nullptr);
    QAction* item = nullptr;
    for (QAction* action : frame->GetCommandActions(32862))
        if (qobject_cast<QMenu*>(action->associatedObjects().value(0)))
            item = action;
    ASSERT_NE(item, nullptr) << "View > Tooltips";
    const bool before = project->IsToolTipsEnabled() != 0;
    for (const bool on : {!before, before}) {
        SCOPED_TRACE(on);
        frame->UpdateCommandUI();
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->isChecked(), !on) << "ticked while the tooltips are on";
        item->trigger();
        EXPECT_EQ(project->IsToolTipsEnabled() != 0, on);
        EXPECT_EQ(tasks->GetGrid().IsTrackingToolTip(), on) << "the tasks form's table follows";
    }
}
