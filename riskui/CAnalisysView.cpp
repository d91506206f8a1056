#include "riskui/CAnalisysView.h"

#include "app/CProgramResources.h"
#include "app/CViewMessage.h"
#include "app/CViewPrinter.h"
#include "services/IAppInterface.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/CImageList.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/CAssessmentByTasksFrm.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace RiskAssessmentUI {

namespace {
const QString AnalysisSection = QStringLiteral("MOVREK_UI");
// The main menu's commands that the assessment tabs rule and run: View > Tooltips.
constexpr int TabMenuCommands[] = {CAssessmentFormView::cmdToggleToolTips};
} // namespace

CAnalisysView::CAnalisysView(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_tabImages(std::make_unique<CImageList>())
    , m_printer(std::make_unique<CViewPrinter>([this] { return m_tabs->currentWidget(); }))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    CreateTabs();
}

CAnalisysView::~CAnalisysView() = default;

void CAnalisysView::CreateTabs()
{
    m_hazardsTab = m_tabs->insertTab(0, new CAssessmentByHazardsFrm, QString());
    m_tasksTab = m_tabs->insertTab(1, new CAssessmentByTasksFrm, QString());
    BuildTabImages();
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setTabsClosable(false);
    // The active tab's label stands out in bold.
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    TranslateTabs();
    m_tabs->setTabIcon(m_hazardsTab, m_tabImages->Icon(0));
    m_tabs->setTabIcon(m_tasksTab, m_tabImages->Icon(1));
    m_tabs->setIconSize(QSize(TabIconSize, TabIconSize));
}

void CAnalisysView::BuildTabImages()
{
    m_tabImages->Create(QSize(TabIconSize, TabIconSize));
    const QSize size(TabIconSize, TabIconSize);
    m_tabImages->Add(CProgramResources::LoadBitmap(HazardsTabBitmap, size), qRgb(192, 192, 192));
    m_tabImages->Add(CProgramResources::LoadBitmap(TasksTabBitmap, size), qRgb(255, 255, 255));
}

void CAnalisysView::TranslateTabs()
{
    m_tabs->setTabText(m_hazardsTab, IAppInterface::TextOf(AnalysisSection, QStringLiteral("LABEL_RISKTAB"),
                                                            QStringLiteral("Assessment by Hazard")));
    m_tabs->setTabText(m_tasksTab, IAppInterface::TextOf(AnalysisSection, QStringLiteral("LABEL_TASKTAB"),
                                                          QStringLiteral("Assessment by Task")));
}

void CAnalisysView::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    for (CAssessmentFormView* view : assessmentViews()) {
        view->SetDocument(document);
        view->OnInitialUpdate();
    }
    if (m_document)
        ShowTabsForAssessmentType(m_document->GetAssessmentType(), false);
}

std::vector<CAssessmentFormView*> CAnalisysView::assessmentViews() const
{
    std::vector<CAssessmentFormView*> views;
    for (QWidget* tab : {GetHazardsTabView(), GetTasksTabView()})
        if (auto* view = qobject_cast<CAssessmentFormView*>(tab))
            views.push_back(view);
    return views;
}

bool CAnalisysView::activateTab(int index)
{
    if (!m_tabs->widget(index))
        return false;
    m_tabs->setCurrentIndex(index);
    return true;
}

bool CAnalisysView::ActivateHazardsTab()
{
    return activateTab(m_hazardsTab);
}

bool CAnalisysView::ActivateTasksTab()
{
    return activateTab(m_tasksTab);
}

void CAnalisysView::ShowTabsForAssessmentType(int assessmentType, bool activate)
{
    m_tabs->setTabVisible(m_hazardsTab, assessmentType == 0);
    m_tabs->setTabVisible(m_tasksTab, assessmentType == 1);
    if (activate)
        activateTab(assessmentType == 0 ? m_hazardsTab : m_tasksTab);
}

QWidget* CAnalisysView::GetHazardsTabView() const
{
    return m_tabs->widget(m_hazardsTab);
}

QWidget* CAnalisysView::GetTasksTabView() const
{
    return m_tabs->widget(m_tasksTab);
}

void CAnalisysView::RefitHazardGrids()
{
    // The view's own commands: columns to the table's width, rows as the preferences say.
    for (CAssessmentFormView* view : assessmentViews()) {
        view->OnCommand(CAssessmentFormView::cmdFitColumns);
        view->OnCommand(CAssessmentFormView::cmdFitRowHeights);
    }
}

bool CAnalisysView::IsTabView(const QWidget* window) const
{
    return window && m_tabs->indexOf(const_cast<QWidget*>(window)) >= 0;
}

void CAnalisysView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    // Switching between the tabs is the tab control's own business.
    if (!activate || !m_document || IsTabView(activated) || IsTabView(deactivated))
        return;
    const bool byTasks = m_document->GetAssessmentType() == 1;
    if (!activateTab(byTasks ? m_tasksTab : m_hazardsTab))
        return;
    QWidget* view = m_tabs->currentWidget();
    view->setFocus();
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->ActivateView(view);
    if (auto* byHazards = qobject_cast<CAssessmentByHazardsFrm*>(view))
        byHazards->OnActivateView(true, byHazards, this);
    if (auto* byTasks = qobject_cast<CAssessmentByTasksFrm*>(view))
        byTasks->OnActivateView(true, byTasks, this);
}

void CAnalisysView::OnUpdate(QWidget*, qintptr, CObject*)
{
    for (int index = 0; index < m_tabs->count(); ++index)
        m_tabs->widget(index)->repaint();
}

IDocumentDialogs* CAnalisysView::printDialogs() const
{
    return m_document ? m_document->GetDialogs() : nullptr;
}

bool CAnalisysView::OnCommand(int command)
{
    switch (command) {
    case cmdFilePrint:
        m_printer->Print(this, printDialogs());
        return true;
    case cmdFilePrintDirect:
        m_printer->PrintDirect();
        return true;
    case cmdFilePrintPreview:
        OnFilePrintPreview();
        return true;
    default:
        return false;
    }
}

QWidget* CAnalisysView::tabRuling(int command) const
{
    if (std::find(std::begin(TabMenuCommands), std::end(TabMenuCommands), command) == std::end(TabMenuCommands))
        return nullptr;
    QWidget* tab = m_tabs->currentWidget();
    return dynamic_cast<IViewCommandUI*>(tab) ? tab : nullptr;
}

bool CAnalisysView::OnUpdateCommandUI(CCmdUI& state)
{
    QWidget* tab = tabRuling(int(state.m_nID));
    return tab && dynamic_cast<IViewCommandUI*>(tab)->OnUpdateCommandUI(state);
}

void CAnalisysView::OnFilePrintPreview()
{
    m_printer->PrintPreview(this, printDialogs());
}

void CAnalisysView::RelayToAssessmentTabs(int message, QWidget* sender, qintptr lParam)
{
    for (QWidget* view : {GetHazardsTabView(), GetTasksTabView()})
        CViewMessage::Send(view, message, sender, lParam);
}

bool CAnalisysView::event(QEvent* event)
{
    const auto* message = dynamic_cast<const CViewMessage*>(event);
    if (!message)
        return QWidget::event(event);
    switch (message->message()) {
    case CViewMessage::UpdateView:
        OnUpdate(nullptr, message->lParam(), nullptr);
        RelayToAssessmentTabs(message->message(), message->sender(), message->lParam());
        break;
    case CViewMessage::ContentsDeleted:
    case CViewMessage::DocumentNotification:
        RelayToAssessmentTabs(message->message(), message->sender(), message->lParam());
        break;
    case CViewMessage::Command:
        if (QWidget* tab = tabRuling(message->commandId()))
            CViewMessage::SendCommand(tab, message->commandId());
        else
            return QWidget::event(event);
        break;
    default:
        return QWidget::event(event);
    }
    event->accept();
    return true;
}

} // namespace RiskAssessmentUI
