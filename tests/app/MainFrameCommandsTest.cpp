#include "GraphicModelTestSupport.h"
#include "MainFrameFixture.h"
#include "SmallScreenFit.h"
#include "app/CMenuResources.h"
#include "app/COutlookBar.h"
#include "app/CQentarModulesPane.h"
#include "app/CViewMessage.h"
#include "complib/CVDMABrowserDlg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiTabDlg.h"
#include "productdb/OnlineUpdateServer.h"
#include "riskui/measures/CGenericaDataMappingDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CTabbedViewView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QCheckBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {
struct EnablingCase
{
    int command;
    bool document;
    int accessPoints;
    int layoutElements;
    int plModule;
    bool canEdit;
    bool enabled;
};
} // namespace

class MainFrameCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
        // The PL diagram module's framework holds a layout view.
        layoutView = new LayoutMatrixUI::CLayoutViewBasic(frame->GetMainView(PLDiagramCommand - 10));
        frame->show();
    }
    void TearDown() override
    {
        frame.reset();
        host->SetMenus(nullptr, nullptr);
        MainFrameFixture::TearDown();
    }

    CMainFrame::CommandState stateWith(const EnablingCase& c)
    {
        document.accessPoints = c.accessPoints;
        document.layoutElements = c.layoutElements;
        document.plModule = c.plModule;
        setUserCanEdit(c.canEdit);
        frame->SetActiveDocument(c.document ? &document : nullptr);
        return frame->GetCommandState(c.command);
    }

    QWidget* layoutView = nullptr;
    std::unique_ptr<QMenuBar> menu; // for the tests that look at the menu's items
};

TEST_F(MainFrameCommandsTest, EnablingRules)
{
    const EnablingCase cases[] = {
        // command, document, access points, layout elements, PL module, can edit -> enabled
        {32938, true, 1, 0, 0, true, true},         {32938, true, 0, 0, 0, true, false},
        {32938, false, 0, 0, 0, true, false},       {32944, false, 0, 0, 0, true, true},
        {32944, true, 3, 3, 0, false, false},       {57603, true, 0, 0, 0, false, false},
        {32945, true, 0, 0, 0, true, true},         {32945, true, 0, 0, 1, true, false},
        {32945, false, 0, 0, 0, true, false},       {33008, true, 2, 0, 0, true, true},
        {33008, true, 2, 0, 0, false, false},       {33008, true, 0, 0, 0, true, false},
        {32979, true, 0, 1, 0, true, true},         {32979, true, 0, 0, 0, true, false},
        {32979, false, 0, 1, 0, true, false},       {32961, true, 0, 1, 0, true, true},
        {32954, true, 0, 1, 0, true, false},        {32795, true, 0, 0, 0, true, true},
        {32932, true, 0, 0, 0, true, false},        {33011, true, 0, 0, 0, true, false},
        {PLTreeCommand, true, 0, 0, 0, true, true}, {PLTreeCommand, true, 0, 0, 1, true, false},
        {PLDiagramCommand, true, 0, 0, 1, true, true}, {PLDiagramCommand, true, 0, 0, 0, true, false},
        {ReqMatrixCommand, true, 0, 0, 1, true, true}, {11, true, 0, 0, 0, true, true},
    };
    for (const EnablingCase& c : cases) {
        const CMainFrame::CommandState state = stateWith(c);
        EXPECT_TRUE(state.ruled) << c.command;
        EXPECT_EQ(state.enabled, c.enabled) << c.command << " document " << c.document << " access points "
                                            << c.accessPoints << " elements " << c.layoutElements << " PL module "
                                            << c.plModule << " can edit " << c.canEdit;
    }
}

TEST_F(MainFrameCommandsTest, TheLibraryBrowserNeedsItsLibrariesTheDatabaseManagerNone)
{
    struct Case
    {
        int command;
        bool productDatabases;
        bool vdmaLibraries;
        bool enabled;
    };
    const Case cases[] = {
        // command, product databases loaded, VDMA libraries loaded -> enabled
        // The product database manager opens without any database: it is where the first is made.
        {32795, false, false, true},  {32795, true, false, true},  {32795, false, true, true},
        {32795, true, true, true},    {32932, false, false, false}, {32932, true, false, false},
        {32932, false, true, true},   {32932, true, true, true},
    };
    // The Tools menu's items follow the rule.
    menu = CMenuResources::BuildMainMenu();
    host->SetMenus(menu.get(), nullptr);
    makeFrame();
    frame->SetActiveDocument(&document);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " product databases " << c.productDatabases << " VDMA "
                                        << c.vdmaLibraries);
        setLibrariesLoaded(c.productDatabases, c.vdmaLibraries);
        frame->UpdateCommandUI();
        const CMainFrame::CommandState state = frame->GetCommandState(c.command);
        EXPECT_TRUE(state.ruled);
        EXPECT_EQ(state.enabled, c.enabled);
        const QList<QAction*> items = frame->GetCommandActions(c.command);
        ASSERT_FALSE(items.isEmpty());
        for (const QAction* item : items)
            EXPECT_EQ(item->isEnabled(), c.enabled);
    }
}

TEST_F(MainFrameCommandsTest, TheVDMABrowserCommandOpensTheBrowserOrSaysTheLibrariesAreMissing)
{
    insert("MOVREK_UI", {{"MSG_NOVMDALIBSL", "Keine VDMA-Bibliotheken geladen."}});
    int browsers = 0;
    host->modal = [&browsers](QDialog& dialog) {
        if (qobject_cast<vdml::CVDMABrowserDlg*>(&dialog))
            ++browsers;
        return int(MsgBox::IDCANCEL);
    };
    std::vector<int> routed;
    QObject::connect(frame.get(), &CMainFrame::commandTriggered, [&routed](int command) { routed.push_back(command); });
    setLibrariesLoaded(false, true);
    host->boxes.clear();
    frame->OnCommand(32932);
    EXPECT_EQ(browsers, 1);
    EXPECT_TRUE(host->boxes.empty());

    setLibrariesLoaded(false, false);
    frame->OnCommand(32932);
    EXPECT_EQ(browsers, 1);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Keine VDMA-Bibliotheken geladen."));
    EXPECT_TRUE(routed.empty()) << "the frame answers the command itself";
}

TEST_F(MainFrameCommandsTest, MigrationToThePLDiagramShowsTheCountsAndSwitchesTheModule)
{
    const QString english = QStringLiteral(
        "Successfully migrated all PL standard safety functions to the PL Diagram Module.\n"
        "N\u00ba of Created SFs: 3\nN\u00ba of SF Linked to Risk Assessment: 2");
    const struct
    {
        const char* translation;
        QString shown;
    } cases[] = {{nullptr, english}, {"Migriert: %d, verkn\u00fcpft: %d", QStringLiteral("Migriert: 3, verkn\u00fcpft: 2")}};
    for (const auto& c : cases) {
        if (c.translation)
            insert("MOVREK_UI", {{"MSG_PLSTDTOPLGFXSF", QString::fromUtf8(c.translation)}});
        FakeDocument project;
        frame->SetActiveDocument(&project);
        // Measures of codes 4, 5 and 9: the first two have functions to follow.
        RisksAssessmentSpace::CRiskZone& point =
            *project.data->points.GetAt(project.data->points.Add(GraphicModelTestSupport::pointWithMeasures(1, {4, 5, 9})));
        for (quint32 code : {4u, 5u, 6u}) {
            PerformanceLevelCalculation::FuncData function;
            function.SetName(QStringLiteral("SF %1").arg(code));
            point.AddSF(code, function);
        }
        host->boxes.clear();
        frame->OnCommand(32945);

        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, c.shown);
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));
        EXPECT_EQ(project.plModule, 1);
        EXPECT_EQ(project.viewUpdates, (std::vector<std::pair<QWidget*, qintptr>>{{nullptr, 1}}));
        EXPECT_EQ(project.data->diagram.GetSFCount(), 3);
        EXPECT_EQ(point.GetSFCount(), 0);
        EXPECT_EQ(GraphicModelTestSupport::measureSFIds(point), (std::vector<quint32>{1, 2, 9}));
        EXPECT_FALSE(frame->GetCommandState(32945).enabled);
        frame->SetActiveDocument(nullptr);
    }
}

TEST_F(MainFrameCommandsTest, MigrationWithoutStandardSafetyFunctionsLeavesTheProjectAsItWas)
{
    frame->SetActiveDocument(&document);
    document.data->points.Add(GraphicModelTestSupport::pointWithMeasures(1, {4}));
    host->boxes.clear();
    frame->OnCommand(32945);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(document.plModule, 0);
    EXPECT_TRUE(document.viewUpdates.empty());
    EXPECT_EQ(document.data->diagram.GetSFCount(), 0);
    EXPECT_TRUE(frame->GetCommandState(32945).enabled);

    // Without a project the command does nothing.
    frame->SetActiveDocument(nullptr);
    frame->OnCommand(32945);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(MainFrameCommandsTest, SpellCheckerLanguagesPointToTheDistributionsDictionaries)
{
    host->boxes.clear();
    frame->OnCommand(33011);
    ASSERT_EQ(host->boxes.size(), 1u);
    const QString& text = host->boxes[0].prompt;
    EXPECT_TRUE(text.contains(QLatin1String("hunspell-*"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("will now open"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));
}

TEST_F(MainFrameCommandsTest, ViewCommandsWithoutDocumentAreLeftAlone)
{
    frame->SetActiveDocument(nullptr);
    for (int command = 10; command <= 18; ++command)
        EXPECT_FALSE(frame->GetCommandState(command).ruled) << command;
}

TEST_F(MainFrameCommandsTest, ShownViewIsCheckedAndDisabledModuleButtonsFollowThePLModule)
{
    frame->SetActiveDocument(&document);
    document.plModule = 1;
    frame->OnCommand(PLDiagramCommand);
    EXPECT_TRUE(frame->GetCommandState(PLDiagramCommand).checked);
    EXPECT_FALSE(frame->GetCommandState(10).checked);
    QToolButton* plTree = frame->GetModulesPane()->GetButtonByCommand(PLTreeCommand);
    EXPECT_FALSE(plTree->isEnabled());
    EXPECT_TRUE(frame->GetModulesPane()->GetButtonByCommand(PLDiagramCommand)->isChecked());
    document.plModule = 0;
    frame->UpdateCommandUI();
    EXPECT_TRUE(plTree->isEnabled());
}

TEST_F(MainFrameCommandsTest, TogglesShowAndHideTheirPanesAndAreChecked)
{
    const std::vector<std::pair<int, std::function<QWidget*()>>> toggles = {
        {9, [this] { return frame->GetOutlookBar(); }},
        {20, [this] { return frame->GetPane(CMainFrame::DetailPaneId); }},
        {21, [this] { return frame->GetPane(CMainFrame::GeneralViewPaneId); }},
        {22, [this] { return frame->GetPane(CMainFrame::MCTreePaneId); }},
        {32998, [this] { return frame->GetPane(CMainFrame::MCTreePaneId); }},
        {32771, [this] { return frame->GetPane(CMainFrame::ZoneSelectionPaneId); }},
        {32888, [this] { return frame->GetPane(CMainFrame::FinalDetailPaneId); }},
        {59392, [this] { return frame->GetMainToolBar(); }},
        {32971, [this] { return host->GetModuleManager().GetModuleToolBar(1); }},
    };
    for (const auto& [command, target] : toggles) {
        const bool before = target()->isVisible();
        EXPECT_EQ(frame->GetCommandState(command).checked, before) << command;
        frame->OnCommand(command);
        EXPECT_EQ(target()->isVisible(), !before) << command;
        EXPECT_EQ(frame->GetCommandState(command).checked, !before) << command;
    }
    // Toolbars of modules that are not loaded cannot be toggled.
    EXPECT_FALSE(frame->GetCommandState(32973).enabled);
}

TEST_F(MainFrameCommandsTest, PanePresets)
{
    frame->OnCommand(32892);
    EXPECT_FALSE(frame->GetOutlookBar()->isVisible());
    frame->OnCommand(32889);
    EXPECT_TRUE(frame->GetOutlookBar()->isVisible());

    // The image panes preset needs a form view.
    frame->OnSelectView(11);
    frame->SetActiveView(frame->GetZoneDrawView());
    EXPECT_FALSE(frame->GetCommandState(32891).enabled);
    frame->OnSelectView(12);
    EXPECT_TRUE(frame->GetCommandState(32891).enabled);
    frame->OnCommand(32891);
    for (int pane : {CMainFrame::ZoneSelectionPaneId, CMainFrame::GeneralViewPaneId, CMainFrame::DetailPaneId})
        EXPECT_TRUE(frame->GetPane(pane)->isVisible()) << pane;
    EXPECT_FALSE(frame->GetPane(CMainFrame::FinalDetailPaneId)->isVisible());
}

TEST_F(MainFrameCommandsTest, DataMappingOfThePLDiagramGoesToItsLayoutView)
{
    ViewMessageRecorder recorder;
    frame->OnCommand(32979);
    ASSERT_EQ(recorder.receiversOf(CViewMessage::Command), std::vector<QObject*>{layoutView});
}

TEST_F(MainFrameCommandsTest, AViewOfTheShownFrameworkBecomesActiveWhenItTakesTheFocus)
{
    QWidget* framework = frame->GetMainView(PLDiagramCommand - 10);
    auto* tabs = new RiskAssessmentUI::CTabbedViewView(framework);
    frame->OnSelectView(PLDiagramCommand);
    ASSERT_EQ(frame->GetActiveView(), layoutView);

    // The innermost view with command rules around the focused window, and only inside the
    // shown framework.
    const std::vector<std::pair<QWidget*, QWidget*>> cases = {
        {tabs->GetTabControl()->tabBar(), tabs},
        {static_cast<LayoutMatrixUI::CLayoutViewBasic*>(layoutView)->viewport(), layoutView},
        {tabs, tabs},
        {frame->GetOutlookBar(), tabs},
        {framework, tabs},
    };
    for (const auto& [focused, active] : cases) {
        emit qApp->focusChanged(nullptr, focused);
        EXPECT_EQ(frame->GetActiveView(), active) << focused->metaObject()->className();
    }
    // The frame's commands then go to it.
    ViewMessageRecorder recorder;
    frame->OnCommand(RiskAssessmentUI::CTabbedViewView::PrintPreviewCommand);
    EXPECT_EQ(recorder.receiversOf(CViewMessage::Command), std::vector<QObject*>{tabs});
}

namespace {
using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;

struct PreferencesCase
{
    const char* what;
    std::function<void(QWidget* dialog)> edit; // null: the dialog is cancelled
    bool modified;
    int answer; // to the save question
    int result;
    size_t boxes;
    bool closed;
    bool savedPreferences;
    int documentSaves;
    bool stillModified;
};

template <typename Control>
Control* control(QWidget* dialog, int page, const char* name)
{
    return static_cast<CustomUICtrls::CMultiTabDlg*>(dialog)->GetDialogTabByIDD(page)->findChild<Control*>(
        QLatin1String(name));
}
} // namespace

TEST_F(MainFrameCommandsTest, PreferencesAskForARestartOnlyWhenNeeded)
{
    const auto webcam = [](QWidget* d) { control<QCheckBox>(d, 434, "1859")->click(); };
    const auto colours = [](QWidget* d) { control<QRadioButton>(d, 432, "1848")->click(); };
    const auto icons = [](QWidget* d) { control<QRadioButton>(d, 432, "1562")->click(); };
    const auto spelling = [](QWidget* d) { control<QCheckBox>(d, 435, "1638")->click(); };
    // The webcam page's font size label, as the shipped language has it.
    exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    const PreferencesCase cases[] = {
        {"cancelled", nullptr, false, 0, 0, 0, false, false, 0, false},
        {"webcam only", webcam, true, 0, 1, 0, false, true, 0, true},
        {"colours, not modified", colours, false, 0, 0, 1, true, true, 0, false},
        {"icons, Cancel", icons, true, MsgBox::IDCANCEL, 1, 2, false, true, 0, true},
        {"spelling, Yes", spelling, true, MsgBox::IDYES, 0, 2, true, true, 1, false},
        {"colours, No", colours, true, MsgBox::IDNO, 0, 2, true, true, 0, false},
    };
    for (const PreferencesCase& c : cases) {
        SCOPED_TRACE(c.what);
        makeFrame();
        frame->show();
        frame->SetActiveDocument(&document);
        document = FakeDocument();
        document.modified = c.modified;
        host->boxes.clear();
        host->boxAnswers = {MsgBox::IDOK, c.answer};
        host->SetPreferences(Preferences());
        frame->SetTabDialogRunner([&c](CustomUICtrls::CMultiTabDlg& dialog) {
            EXPECT_EQ(dialog.GetTabCount(), 3);
            if (!c.edit)
                return int(MsgBox::IDCANCEL);
            c.edit(&dialog);
            return int(MsgBox::IDOK);
        });
        const Preferences before = host->GetPreferences();

        EXPECT_EQ(frame->ShowEditPredeferencesDlg(true, true, true, false), c.result);
        EXPECT_EQ(host->boxes.size(), c.boxes);
        EXPECT_EQ(frame->isVisible(), !c.closed);
        const bool changed = host->GetPreferences().GetFlags() != before.GetFlags()
                             || host->GetPreferences().GetColorSchema() != before.GetColorSchema()
                             || host->GetPreferences().GetIconType() != before.GetIconType();
        EXPECT_EQ(changed, c.savedPreferences);
        EXPECT_EQ(settings->ValueExists(QStringLiteral("HazardsGridCfg"), QStringLiteral("flags")), c.savedPreferences);
        EXPECT_EQ(document.saves, c.documentSaves);
        EXPECT_EQ(document.modified, c.stillModified);
        settings->DeleteKey(QStringLiteral("HazardsGridCfg"));
    }
}

TEST_F(MainFrameCommandsTest, PreferencesCommandShowsTheSearchSettingsPageAndOkKeepsTheKeySecret)
{
    const QString key = QStringLiteral("AIza-road-key");
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "OK" : "Cancel");
        makeFrame();
        host->SetPreferences(Preferences());
        frame->SetTabDialogRunner([&](CustomUICtrls::CMultiTabDlg& dialog) {
            EXPECT_EQ(dialog.GetTabCount(), 5);
            QTabWidget* tabs = dialog.GetMFCTabCtrl();
            EXPECT_EQ(tabs->tabText(3), QStringLiteral("Google Search"));
            EXPECT_FALSE(tabs->tabIcon(3).isNull());
            for (const auto& [id, text] : {std::pair{"2082", key}, std::pair{"2083", QStringLiteral("cx:7")}}) {
                auto* edit = control<QLineEdit>(&dialog, 4005, id);
                EXPECT_TRUE(edit);
                if (edit)
                    QTest::keyClicks(edit, text);
            }
            return int(confirmed ? MsgBox::IDOK : MsgBox::IDCANCEL);
        });
        frame->OnCommand(32944);

        const QString section = QStringLiteral("HazardsGridCfg");
        EXPECT_EQ(host->GetPreferences().GetGoogleAPIKey(), confirmed ? key : QString());
        EXPECT_EQ(host->GetPreferences().GetSearchEngineID(), confirmed ? QStringLiteral("cx:7") : QString());
        EXPECT_EQ(secrets.Lookup(section + QStringLiteral("/GoogleAPIKey")), confirmed ? key : QString());
        EXPECT_EQ(settings->GetString(section, QStringLiteral("SearchEngineID")), confirmed ? "cx:7" : "");
        EXPECT_TRUE(settings->GetString(section, QStringLiteral("GoogleAPIKey")).isEmpty());
        settings->DeleteKey(section);
    }
}

namespace {
// Every byte of every file below the folder.
QByteArray everyFileBelow(const QString& folder)
{
    QByteArray bytes;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}
} // namespace

TEST_F(MainFrameCommandsTest, PreferencesKeepTheUpdateServerAndItsPasswordOnlyInTheSecretStore)
{
    const QString password = QStringLiteral("Upd4te-S3cret!");
    const OnlineUpdateServer typed{QStringLiteral("ftp.libraries.test:2121"), QStringLiteral("Updater"), password};
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "OK" : "Cancel");
        makeFrameWithMainMenu();
        setUserCanEdit(true);
        host->SetPreferences(Preferences());
        bool shown = false;
        frame->SetTabDialogRunner([&](CustomUICtrls::CMultiTabDlg& dialog) {
            shown = true;
            EXPECT_EQ(dialog.GetTabCount(), 5);
            EXPECT_EQ(dialog.GetMFCTabCtrl()->tabText(4), QStringLiteral("Online update"));
            auto* secret = control<QLineEdit>(&dialog, 4006, "2095");
            EXPECT_TRUE(secret);
            if (secret) {
                EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
            }
            for (const auto& [id, text] : {std::pair{"2091", typed.host}, std::pair{"2093", typed.user},
                                           std::pair{"2095", typed.password}}) {
                auto* edit = control<QLineEdit>(&dialog, 4006, id);
                EXPECT_TRUE(edit) << id;
                if (edit)
                    QTest::keyClicks(edit, text);
            }
            if (secret) {
                EXPECT_EQ(secret->text(), password);
                EXPECT_FALSE(secret->displayText().contains(QLatin1String("S3cret")));
            }
            return int(confirmed ? MsgBox::IDOK : MsgBox::IDCANCEL);
        });
        const QList<QAction*> items = frame->GetCommandActions(32944);
        ASSERT_FALSE(items.isEmpty());
        frame->UpdateCommandUI();
        ASSERT_TRUE(items.front()->isEnabled());
        items.front()->trigger();
        ASSERT_TRUE(shown);

        const QString group = QStringLiteral("OnlineUpdate");
        EXPECT_EQ(settings->GetString(group, QStringLiteral("Host")), confirmed ? typed.host : QString());
        EXPECT_EQ(settings->GetString(group, QStringLiteral("User")), confirmed ? typed.user : QString());
        EXPECT_EQ(secrets.Lookup(QStringLiteral("OnlineUpdate/Password")), confirmed ? password : QString());
        EXPECT_EQ(OnlineUpdateServer::Load(*settings, secrets), confirmed ? typed : OnlineUpdateServer());
        EXPECT_FALSE(everyFileBelow(config.path()).contains(password.toUtf8()));
    }
}

TEST_F(MainFrameCommandsTest, SearchForUpdatesSaysWhereTheMissingUpdateServerIsSet)
{
    makeFrameWithMainMenu();
    const QList<QAction*> items = frame->GetCommandActions(33071);
    ASSERT_FALSE(items.isEmpty());
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "a server" : "no server");
        if (configured) {
            ASSERT_TRUE(settings->WriteString(QStringLiteral("OnlineUpdate"), QStringLiteral("Host"),
                                              QStringLiteral("ftp.libraries.test")));
        }
        host->boxes.clear();
        host->boxAnswers = {MsgBox::IDNO};
        items.front()->trigger();
        ASSERT_EQ(host->boxes.size(), 1u);
        const QString prompt = host->boxes[0].prompt;
        const QString where = QStringLiteral("The online update server is not configured.\nEnter its address, user "
                                             "name and password on the page \"Online update\" of Edit > Preferences.");
        EXPECT_EQ(prompt.startsWith(where), !configured) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QLatin1String("This is Qentar"))) << qPrintable(prompt);
    }
    settings->DeleteKey(QStringLiteral("OnlineUpdate"));
}

TEST_F(MainFrameCommandsTest, PreferencesFitASmallScreenWithEveryTabInSight)
{
    makeFrame();
    host->SetPreferences(Preferences());
    bool shown = false;
    frame->SetTabDialogRunner([&shown](CustomUICtrls::CMultiTabDlg& dialog) {
        shown = true;
        dialog.show();
        EXPECT_EQ(dialog.GetTabCount(), 5);
        ExpectFitsSmallScreen(dialog, {dialog.GetOkButton(), dialog.GetCancelButton()});
        const QTabBar* bar = dialog.GetMFCTabCtrl()->tabBar();
        for (int tab = 0; tab < bar->count(); ++tab)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(tab))) << qPrintable(bar->tabText(tab));
        return int(MsgBox::IDCANCEL);
    });
    frame->OnCommand(32944);
    EXPECT_TRUE(shown);
}

TEST_F(MainFrameCommandsTest, TheDocumentRulesAndRunsItsOwnCommands)
{
    frame->SetActiveDocument(&document);
    document.ownCommands = {{32898, false}, {32922, true}};
    std::vector<int> routed;
    QObject::connect(frame.get(), &CMainFrame::commandTriggered, [&routed](int command) { routed.push_back(command); });

    EXPECT_TRUE(frame->GetCommandState(32898).ruled);
    EXPECT_FALSE(frame->GetCommandState(32898).enabled);
    EXPECT_TRUE(frame->GetCommandState(32922).enabled);
    EXPECT_FALSE(frame->GetCommandState(57600).ruled);

    frame->OnCommand(32922);
    frame->OnCommand(57600);
    EXPECT_EQ(document.ranCommands, std::vector<int>{32922});
    EXPECT_EQ(routed, std::vector<int>{57600});
}

TEST_F(MainFrameCommandsTest, EachMappingCommandOpensItsPageAloneUnderTheGlobalTitle)
{
    using RiskAssessmentUI::CGenericaDataMappingDlg;
    using RiskAssessmentUI::CValMappingManagerDlg;
    const struct
    {
        int command;
        int page;
        const char* tab;
        bool elementData;
    } cases[] = {{32954, CValMappingManagerDlg::IDD, "Validation", false},
                 {32961, CGenericaDataMappingDlg::IDD, "Element Data", true}};
    frame->SetActiveDocument(&document);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        int runs = 0;
        frame->SetTabDialogRunner([&](CustomUICtrls::CMultiTabDlg& dialog) {
            ++runs;
            dialog.show();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Global Template and Data Assignation Manager"));
            EXPECT_EQ(dialog.GetTabCount(), 1);
            EXPECT_EQ(dialog.GetMFCTabCtrl()->tabText(0), QLatin1String(c.tab));
            EXPECT_FALSE(dialog.GetMFCTabCtrl()->tabIcon(0).isNull()) << "the page's own icon";
            auto* page = qobject_cast<CValMappingManagerDlg*>(dialog.GetDialogTabByIDD(c.page));
            EXPECT_NE(page, nullptr);
            if (!page)
                return int(MsgBox::IDCANCEL);
            EXPECT_EQ(qobject_cast<CGenericaDataMappingDlg*>(page) != nullptr, c.elementData);
            // The dialog's buttons close the page: its own are hidden.
            EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("1"))->isHidden());
            EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("2"))->isHidden());
            return int(MsgBox::IDCANCEL);
        });
        frame->OnCommand(c.command);
        EXPECT_EQ(runs, 1);
    }
}
