#include "LayoutTabsFixture.h"
#include "../support/PrintingTestSupport.h"
#include "app/CViewMessage.h"
#include "app/CViewPrinter.h"
#include "app/dbUserData.h"
#include "controls/CModelessWithMenu.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CCustomCtrlView.h"
#include "riskui/CLogView.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/CSFView.h"
#include "riskui/CTabbedViewView.h"

#include <QAction>
#include <QPainter>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTabWidget>

using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutOutputElement;
using RiskAssessmentUI::CLogView;
using RiskAssessmentUI::CSFView;
using RiskAssessmentUI::CTabbedViewView;

namespace {

using namespace FixtureTypes;

constexpr int ToolBarCommand = 32903;

// A module's tabbed view: a toolbar of one button over the tabs->
class ModuleTabbedView : public CTabbedViewView
{
public:
    ModuleTabbedView() { SetToolBarResourceId(9001); }
    bool CreateToolBar() override
    {
        QAction* button = CreateViewToolBar().addAction(QStringLiteral("editor"));
        button->setData(ToolBarCommand);
        return true;
    }
};

// Notes the view messages the windows it watches receive.
class MessageWatcher : public QObject
{
public:
    std::vector<QObject*> receivers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Type(CViewMessage::ContentsDeleted))
            receivers.push_back(watched);
        return false;
    }
};

class TabbedViewTest : public LayoutTabsFixture
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        insert("MOVREK_STRTABLE", {{ToolBarCommand, "Element symbol manager"}});
        host->LoadReferenceCaches();
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        auto& input = layout.place<CLayoutInputElement>(1001, Input);
        auto& output = layout.place<CLayoutOutputElement>(2001, Output);
        layout.link(input, output);
        layout.subsystem(1, true, {&input});
        layout.safetyFunction(3, {1});
        tabs = std::make_unique<CTabbedViewView>();
        tabs->SetDocument(&document);
    }

    // A row the safety-function list cannot have made, and a message of another module.
    void markTabs()
    {
        tabs->GetSFView()->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("marker")}));
        tabs->GetSRSLogView()->AddStopMsg(QStringLiteral("module's"));
    }
    bool sfListRefilled() const { return tabs->GetSFView()->topLevelItemCount() == 1; }
    bool logRebuilt() const { return tabs->GetSRSLogView()->GetErrorMsgCount() == 0; }

    // Made once the language database holds the fixture's texts.
    std::unique_ptr<CTabbedViewView> tabs;
};

} // namespace

TEST_F(TabbedViewTest, HasTheThreeTabsAndShowsTheSafetyFunctionsFirst)
{
    QTabWidget* control = tabs->GetTabControl();
    ASSERT_EQ(control->count(), 3);
    EXPECT_EQ(control->widget(0), tabs->GetComponentsGridView());
    EXPECT_EQ(control->widget(1), tabs->GetSFView());
    EXPECT_EQ(control->widget(2), tabs->GetSRSLogView());
    EXPECT_EQ(control->tabText(0), QStringLiteral("Components"));
    EXPECT_EQ(control->tabText(1), QStringLiteral("Safety Functions"));
    EXPECT_EQ(control->tabText(2), QStringLiteral("Error Log"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(control->tabIcon(i).isNull()) << i;
    EXPECT_EQ(control->currentWidget(), tabs->GetSFView());
    EXPECT_EQ(tabs->GetComponentsGrid()->objectName(), QStringLiteral("1001"));
    EXPECT_EQ(tabs->GetComponentsGrid()->GetColumnMask(), 0x7FFEu);
    EXPECT_EQ(tabs->GetComponentsGrid()->GetDocument(), &document);
}

TEST_F(TabbedViewTest, UpdateTabsRefreshesEveryTabButTheSender)
{
    struct Case
    {
        const char* sender;
        bool components, functions, log;
    };
    for (const Case& c : {Case{"none", true, true, true}, Case{"sf", true, false, true}, Case{"log", true, true, false},
                          Case{"components", false, true, true}}) {
        tabs->GetComponentsGrid()->DeleteAllRows(false);
        markTabs();
        const QString sender = QString::fromLatin1(c.sender);
        QWidget* view = sender == QLatin1String("sf") ? static_cast<QWidget*>(tabs->GetSFView())
                        : sender == QLatin1String("log")        ? static_cast<QWidget*>(tabs->GetSRSLogView())
                        : sender == QLatin1String("components") ? static_cast<QWidget*>(tabs->GetComponentsGridView())
                                                                : nullptr;
        tabs->UpdateTabs(view);
        EXPECT_EQ(tabs->GetComponentsGrid()->GetRowCount() == 3, c.components) << c.sender;
        EXPECT_EQ(sfListRefilled(), c.functions) << c.sender;
        EXPECT_EQ(logRebuilt(), c.log) << c.sender;
    }
}

TEST_F(TabbedViewTest, AnUpdateWithAnyHintRefreshesEveryTab)
{
    for (qintptr hint : {0, 1, 2, 42}) {
        markTabs();
        CViewMessage message(CViewMessage::UpdateView, nullptr, hint);
        QCoreApplication::sendEvent(tabs.get(), &message);
        EXPECT_TRUE(sfListRefilled()) << hint;
        EXPECT_TRUE(logRebuilt()) << hint;
    }
}

TEST_F(TabbedViewTest, WithoutTheComponentsTabTheOtherTwoStillRefresh)
{
    tabs->RemoveComponentsTab();
    EXPECT_EQ(tabs->GetComponentsGrid(), nullptr);
    EXPECT_EQ(tabs->GetComponentsGridView(), nullptr);
    EXPECT_EQ(tabs->GetTabControl()->count(), 2);
    tabs->RemoveComponentsTab();
    tabs->AutoFitComponentsGrid();
    markTabs();
    tabs->UpdateTabs(nullptr);
    EXPECT_TRUE(sfListRefilled());
    EXPECT_TRUE(logRebuilt());
}

TEST_F(TabbedViewTest, TheComponentsAreReadOnlyInACertifiedProjectOrForAViewer)
{
    tabs->UpdateTabs(nullptr);
    EXPECT_TRUE(tabs->GetComponentsGrid()->IsEditable());
    document.GetCertificate().fingerprint[0] = 9;
    tabs->UpdateTabs(nullptr);
    EXPECT_FALSE(tabs->GetComponentsGrid()->IsEditable());

    document.GetCertificate().fingerprint[0] = 0;
    dbUserData viewer;
    viewer.Perfil = 2;
    host->SetLoggedUser(viewer, true);
    tabs->UpdateTabs(nullptr);
    EXPECT_FALSE(tabs->GetComponentsGrid()->IsEditable());
}

TEST_F(TabbedViewTest, TheTabsCanBeHiddenAndShown)
{
    tabs->ShowSRSLogTabView(false, true, false);
    EXPECT_FALSE(tabs->GetTabControl()->isTabVisible(2));
    tabs->ShowSRSLogTabView(true, true, true);
    EXPECT_TRUE(tabs->GetTabControl()->isTabVisible(2));
    EXPECT_EQ(tabs->GetTabControl()->currentWidget(), tabs->GetSRSLogView());
    tabs->ShowSFTabView(true, true, true);
    EXPECT_EQ(tabs->GetTabControl()->currentWidget(), tabs->GetSFView());
}

TEST_F(TabbedViewTest, TheClosingMessageReachesEveryTabInOrder)
{
    MessageWatcher watcher;
    for (int i = 0; i < tabs->GetTabControl()->count(); ++i)
        tabs->GetTabControl()->widget(i)->installEventFilter(&watcher);
    CViewMessage closing(CViewMessage::ContentsDeleted, nullptr, 0);
    QCoreApplication::sendEvent(tabs.get(), &closing);
    EXPECT_EQ(watcher.receivers, (std::vector<QObject*>{tabs->GetComponentsGridView(), tabs->GetSFView(),
                                                        tabs->GetSRSLogView()}));
}

TEST_F(TabbedViewTest, OnlyADerivedViewWithAToolBarIdMakesItsToolBarAboveTheTabs)
{
    tabs->OnInitialUpdate();
    EXPECT_EQ(tabs->GetViewToolBar(), nullptr);
    EXPECT_EQ(tabs->GetToolBarResourceId(), 0);

    ModuleTabbedView module;
    module.SetDocument(&document);
    module.resize(400, 300);
    module.OnInitialUpdate();
    RiskAssessmentUI::CMyViewToolBar* bar = module.GetViewToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetOwner(), &module);
    module.show();
    EXPECT_EQ(bar->geometry().top(), 0);
    EXPECT_EQ(module.GetTabControl()->geometry().top(), bar->geometry().bottom() + 1);
    EXPECT_EQ(module.GetTabControl()->width(), module.width());
    EXPECT_EQ(module.GetSFView()->topLevelItemCount(), 0) << "the initial update leaves the list to the hints";
    EXPECT_GT(module.GetSRSLogView()->GetMessageCount(), 0) << "the log is verified at the initial update";
    EXPECT_FALSE(module.GetSRSLogView()->IsRefreshPending());
}

TEST_F(TabbedViewTest, TheToolBarsTipsAreTheApplicationsTextsOfTheCommands)
{
    ModuleTabbedView module;
    module.OnInitialUpdate();
    QString text;
    EXPECT_TRUE(module.OnToolTipText(module.GetViewToolBar(), 1, text));
    EXPECT_EQ(text, QStringLiteral("Element symbol manager"));
    // The button shows it when the mouse rests on it.
    RiskAssessmentUI::CMyViewToolBar* bar = module.GetViewToolBar();
    const QWidget* button = bar->widgetForAction(bar->actions().front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Element symbol manager"));
    QWidget stranger;
    QString other;
    EXPECT_FALSE(module.OnToolTipText(&stranger, 1, other));
    EXPECT_FALSE(module.OnToolTipText(module.GetViewToolBar(), 2, other));
    EXPECT_FALSE(tabs->OnToolTipText(module.GetViewToolBar(), 1, other)) << "another view's toolbar";
    module.GetViewToolBar()->actions().front()->setData(ToolBarCommand + 1);
    EXPECT_FALSE(module.OnToolTipText(module.GetViewToolBar(), 1, other)) << "a command without a text";
    EXPECT_TRUE(other.isEmpty());
}

TEST_F(TabbedViewTest, ThePrintCommandsPrintTheTabShownThroughTheirDialogs)
{
    QTemporaryDir folder;
    ScriptedPrintDialogs dialogs;
    dialogs.pdfPath = folder.filePath(QStringLiteral("tabs.pdf"));
    document.SetDialogs(&dialogs);
    tabs->resize(640, 300);
    tabs->show();
    for (int command : {CTabbedViewView::PrintCommand, CTabbedViewView::PrintPreviewCommand}) {
        QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        ASSERT_TRUE(tabs->OnUpdateCommandUI(state)) << command;
        EXPECT_TRUE(probe.isEnabled()) << command;
        QFile::remove(dialogs.pdfPath);
        CViewMessage::SendCommand(tabs.get(), command);
        EXPECT_EQ(PdfPageCount(dialogs.pdfPath), 1) << command;
    }
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(dialogs.previews, 1);
    // The page is the tab shown.
    QImage page(tabs->GetTabControl()->currentWidget()->size(), QImage::Format_RGB32);
    page.fill(Qt::magenta);
    QPainter painter(&page);
    EXPECT_TRUE(tabs->GetPrinter().PaintPage(painter, page.rect()));
    painter.end();
    EXPECT_EQ(page, tabs->GetTabControl()->currentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    document.SetDialogs(nullptr);
}
