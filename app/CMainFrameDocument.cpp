// The frame's share of the document's refresh steps.
#include "app/CMainFrame.h"

#include "app/CMovrekApp.h"
#include "app/CMovrekAppServices.h"
#include "app/CViewMessage.h"
#include "app/MenuTranslator.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CDetailImgPane.h"
#include "layoutui/CElementPropPane.h"
#include "layoutui/CGenericViewPane.h"
#include "layoutui/CVisualizationPane.h"
#include "layoutui/CZoneImgPane.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/CLogView.h"
#include "riskui/CMovrekView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/measures/CMCTreePane.h"

#include <QByteArray>
#include <QMenu>
#include <QPainter>

void CMainFrame::RefreshElementPropertyPane()
{
    UpdateElementPropPane();
}

void CMainFrame::UpdateElementPropPane()
{
    if (PropertyPanels::CElementPropPane* pane = GetElementPropPane())
        pane->UpdatePropierties();
}

// A measure tree not made yet misses the changes of the project: it takes the project whole when
// it is made.
void CMainFrame::ClearMCTree()
{
    if (m_mcTreePane)
        m_mcTreePane->ClearTree();
}

void CMainFrame::PopulateMCTree()
{
    if (m_mcTreePane)
        m_mcTreePane->PopulateTree();
}

bool CMainFrame::IsMCTreeEmpty() const
{
    return !m_mcTreePane || m_mcTreePane->IsEmpty();
}

void CMainFrame::DeleteSFFromMCTree(long id)
{
    if (m_mcTreePane)
        m_mcTreePane->DeleteSFById(id);
}

void CMainFrame::UpdateZoneViewReport()
{
    if (auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(m_zoneViewFrm))
        list->UpdateRpt();
}

void CMainFrame::AddAccessPointToMCTree(RisksAssessmentSpace::CRiskZone& point)
{
    if (m_mcTreePane)
        m_mcTreePane->AddAccessPoint(&point);
}

void CMainFrame::AddModeToMCTree(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode)
{
    if (m_mcTreePane)
        m_mcTreePane->AddMode(m_mcTreePane->FindAccessPoint(&point), &mode);
}

void CMainFrame::DeleteModeFromMCTree(RisksAssessmentSpace::ModeData& mode)
{
    if (m_mcTreePane)
        m_mcTreePane->DeleteMode(&mode);
}

void CMainFrame::UpdateMCTreeModeList()
{
    if (m_mcTreePane)
        m_mcTreePane->UpdateModeList();
}

void CMainFrame::ClearHazardDetailPanes()
{
    ShowHazardDetailPanes(nullptr);
}

void CMainFrame::ShowHazardDetailPanes(const RisksAssessmentSpace::RiskGenData* hazard)
{
    // The hazard belongs to the open document; the panes change it through their buttons.
    auto* shown = const_cast<RisksAssessmentSpace::RiskGenData*>(hazard);
    // Panes not made yet have nothing to clear; a hazard to show makes them, as they hold it
    // for when they show.
    if (shown || m_detailPane)
        GetDetailImagePane()->SelectImgDetailZone(shown);
    if (shown || m_finalDetailPane)
        GetFinalDetailImagePane()->SelectImgDetailZone(shown);
}

void CMainFrame::UpdateGenericZoneImg()
{
    // A picture of the whole drawing costs every change of the project, and the start: a hidden
    // general view takes it when it shows again.
    m_generalViewOutOfDate = m_panes[GeneralViewPaneId]->isHidden();
    if (!m_generalViewOutOfDate)
        GetGeneralViewPane()->UpdateGenericZoneImg();
}

void CMainFrame::UpdateZoneReportViewSize()
{
    auto* list = qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(m_zoneViewFrm);
    auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(m_zoneDrawView);
    if (!list || !drawing)
        return;
    const QSize page = drawing->GetPageSize();
    list->SetViewSize(page.width(), page.height());
}

bool CMainFrame::IsMCTreeVisible() const
{
    return m_panes.at(MCTreePaneId)->isVisible();
}

void CMainFrame::SelectMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                                    const RisksAssessmentSpace::RiskData* hazard)
{
    RiskAssessmentUI::CMCTreePane* pane = GetMCTreePane();
    pane->SelectNode(pane->FindRisk(mode, hazard));
}

void CMainFrame::UpdateMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                                    const RisksAssessmentSpace::RiskData* hazard)
{
    GetMCTreePane()->UpdateRisk(mode, hazard);
}

void CMainFrame::RefreshPLModuleView(qintptr hint)
{
    if (!m_document)
        return;
    QWidget* view = m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel ? GetPLDiagramFormView()
                                                                                         : GetPLTreeFormView();
    if (view)
        CViewMessage::Post(view, CViewMessage::UpdateView, nullptr, hint);
}

void CMainFrame::RebuildMCTree()
{
    if (!m_mcTreePane)
        return;
    // The lists first: a filter of the project read before must not hide this one's nodes.
    m_mcTreePane->UpdateZoneList();
    m_mcTreePane->UpdateModeList();
    m_mcTreePane->PopulateTree();
}

void CMainFrame::DestroyZoneDrawPropertyDlg()
{
    if (auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(m_zoneDrawView))
        drawing->DestroyPropertyDlg();
}

QImage CMainFrame::CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone& point)
{
    auto* view = qobject_cast<RiskAssessmentUI::CMovrekView*>(GetZoneDrawView());
    return view ? view->CreateImageFromZoneRect(&point) : QImage();
}

QSize CMainFrame::AccessPointDrawingSize() const
{
    // The page is in tenths of a millimetre; the screen's resolution is taken as 96 dpi so
    // that a report is the same on every machine.
    auto* view = qobject_cast<RiskAssessmentUI::CMovrekView*>(GetZoneDrawView());
    if (!view)
        return {};
    const QSize page = view->GetPageSize();
    return {qRound(page.width() * 96 / 254.0), qRound(page.height() * 96 / 254.0)};
}

QImage CMainFrame::DrawAccessPoint(const QSize& pixels)
{
    auto* view = qobject_cast<RiskAssessmentUI::CMovrekView*>(GetZoneDrawView());
    if (!view || pixels.isEmpty())
        return {};
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.fill(Qt::white);
    QPainter painter(&picture);
    view->PrintPage(painter, picture.rect());
    return picture;
}

QImage CMainFrame::DrawLayoutPage()
{
    auto* view = qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(GetReqMatrixView());
    return view ? view->RenderPageAtDocumentScale() : QImage();
}

void CMainFrame::ShowAccessPointPreview(const RisksAssessmentSpace::CRiskZone* point)
{
    // The pane may give the document's access point the drawing's cut as its picture, shown or
    // not: an access point to show makes it. One not made yet has nothing to clear.
    if (point || m_zonePane)
        GetZoneImagePane()->SelectRiskZone(const_cast<RisksAssessmentSpace::CRiskZone*>(point));
}

QWidget* CMainFrame::GetVisualizationPane() const
{
    return m_visualizationPane;
}

void CMainFrame::UpdateVisualizationPaneChecks()
{
    if (m_visualizationPane)
        m_visualizationPane->UpdateCheckButtons();
}

void CMainFrame::ShowAnalysisTabs(int assessmentType)
{
    if (RiskAssessmentUI::CAnalisysView* view = builtAnalisysView())
        view->ShowTabsForAssessmentType(assessmentType, true);
}

void CMainFrame::ShowProjectNotes(const QString& text, bool show)
{
    // The window is made the first time it shows, with the notes of that time.
    if (!m_notes && !show)
        return;
    if (!m_notes) {
        m_notes = new CProjectNotesDlg(this);
        connect(m_notes, &CProjectNotesDlg::notesEdited, this, &CMainFrame::StoreProjectNotes);
        // Left open, the window outlives the project it was shown for: a project opened or
        // made since, without notes to show, does not show it again.
        connect(m_notes, &CProjectNotesDlg::activated, this, [this] { m_notes->SetEditable(notesEditAllowed()); });
    }
    m_notes->SetNotes(text);
    m_notes->SetEditable(notesEditAllowed());
    m_notes->setVisible(show);
}

bool CMainFrame::notesEditAllowed() const
{
    const auto* document = dynamic_cast<const CMovrekDoc*>(m_document);
    return document && document->IsEditAllowed();
}

void CMainFrame::StoreProjectNotes(const QString& notes)
{
    auto* document = dynamic_cast<CMovrekDoc*>(m_document);
    if (!document)
        return;
    // The window outlives the project and the log-on it was opened with: typing into a project
    // the user may not change gets the project's notes back, and the window turns read-only.
    if (!notesEditAllowed()) {
        m_notes->SetNotes(document->GetProjectNotes());
        m_notes->SetEditable(false);
        return;
    }
    // The pane sends its text again when it closes: the same text is no change.
    if (document->GetProjectNotes() != notes)
        document->SetProjectNotes(notes);
}

void CMainFrame::ShowDocumentTitle(const QString& title, const QString& path, bool modified)
{
    setWindowFilePath(path);
    // The title is written as it is shown, not left to the "[*]" placeholder, so that whatever
    // reads the window's title gets the text the user sees. Qt would still take a "[*]" in the
    // project's own name for the placeholder and drop it: doubled, it is shown as it is.
    QString name = title;
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(QStringLiteral("%1%2 - %3").arg(name, modified ? QStringLiteral("*") : QString(),
                                                  CMovrekApp::appName()));
}

void CMainFrame::FocusProjectNotesPane()
{
    if (m_notes && m_notes->isVisible())
        m_notes->setFocus();
}

void CMainFrame::UpdateDocumentViews(QWidget* sender, qintptr hint)
{
    UpdateModuleViews(sender, hint, true);
}

std::vector<LayoutMatrixUI::CLayoutBase*> CMainFrame::layoutViews() const
{
    std::vector<LayoutMatrixUI::CLayoutBase*> views;
    for (QWidget* view : GetModuleLayoutViews())
        if (auto* layoutView = qobject_cast<LayoutMatrixUI::CLayoutBase*>(view))
            views.push_back(layoutView);
    return views;
}

void CMainFrame::RedrawLayoutViews()
{
    for (LayoutMatrixUI::CLayoutBase* view : layoutViews())
        if (view->isVisible())
            view->repaint();
}

void CMainFrame::EnableDrawAccessPointsOnLayoutViews(int enable)
{
    for (LayoutMatrixUI::CLayoutBase* view : layoutViews())
        view->EnableDisplayAccessPoints(enable);
    RedrawLayoutViews();
}

QWidget* CMainFrame::GetInfoFrm() const
{
    for (const MainView& entry : m_mainViews)
        if (auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(entry.window.data()))
            return form;
    return nullptr;
}

void CMainFrame::FocusInfoFormControl(int controlId)
{
    QWidget* form = GetInfoFrm();
    if (QWidget* control = form ? form->findChild<QWidget*>(QString::number(controlId)) : nullptr)
        control->setFocus();
}

int CMainFrame::ShowHazardGridMenu(const std::map<int, bool>& enabled, QWidget* window, const QPoint& point)
{
    QMenu* menu = m_app.GetHazardMenu();
    if (!menu)
        return 0;
    for (QAction* action : menu->actions())
        if (const auto rule = enabled.find(MenuTranslator::CommandId(action)); rule != enabled.end())
            action->setEnabled(rule->second);
    const QAction* chosen = menu->exec(window ? window->mapToGlobal(point) : point);
    return chosen ? MenuTranslator::CommandId(chosen) : 0;
}

namespace {

LayoutMatrixUI::CLayoutViewBasic* asLayoutView(QWidget* view)
{
    return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(view);
}

RiskAssessmentUI::CTabbedViewView* tabsOfLayoutView(QWidget* view)
{
    LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view);
    return layoutView ? layoutView->GetTabsView() : nullptr;
}

} // namespace

void CMainFrame::MarkSRSLogOutOfDate(QWidget* view)
{
    RiskAssessmentUI::CTabbedViewView* tabs = tabsOfLayoutView(view);
    if (RiskAssessmentUI::CLogView* log = tabs ? tabs->GetSRSLogView() : nullptr)
        log->SetRefreshPending();
}

void CMainFrame::UpdatePendingSRSLog()
{
    RiskAssessmentUI::CTabbedViewView* tabs =
        tabsOfLayoutView(GetActiveViewOfClass(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject));
    RiskAssessmentUI::CLogView* log = tabs ? tabs->GetSRSLogView() : nullptr;
    if (log && log->IsRefreshPending())
        log->UpdateLog();
}

void CMainFrame::UpdateLayoutViewTabs(QWidget* view)
{
    if (RiskAssessmentUI::CTabbedViewView* tabs = tabsOfLayoutView(view))
        tabs->UpdateTabs();
}

void CMainFrame::InvalidateLayoutRect(QWidget* view, const QRect& rect)
{
    if (LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view))
        layoutView->InvalidateElementRect(rect);
    else if (view)
        view->update();
}

void CMainFrame::InvalidateView(QWidget* view)
{
    if (view)
        view->update();
}

// ---- layout elements placed and removed

bool CMainFrame::IsLayoutView(QWidget* view) const
{
    return asLayoutView(view) != nullptr;
}

QPoint CMainFrame::LayoutClientToDoc(QWidget* view, const QPoint& point) const
{
    const LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view);
    return layoutView ? layoutView->ClientToDoc(point) : point;
}

QSize CMainFrame::LayoutPageSize(QWidget* view) const
{
    const LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view);
    return layoutView ? layoutView->GetTotalSize() : QSize();
}

QPoint CMainFrame::ScreenToClient(QWidget* view, const QPoint& point) const
{
    return view ? view->mapFromGlobal(point) : point;
}

QPoint CMainFrame::LayoutViewCentreOnScreen(QWidget* view) const
{
    return view ? view->mapToGlobal(view->rect().center()) : QPoint();
}

void CMainFrame::SelectLayoutObject(QWidget* view, LayoutMatrixSpace::CLayoutObject* object, int add, int notify)
{
    if (LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view))
        layoutView->SelectElement(object, add, notify);
}

void CMainFrame::ReturnToSelectTool(QWidget* view)
{
    if (LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view))
        layoutView->OnViewSelect();
}

void CMainFrame::EditLayoutElement(QWidget* view, LayoutMatrixSpace::CLayoutElement* element)
{
    LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view);
    if (!layoutView)
        return;
    // An embedded safety device has the document's own editor, whichever view placed it.
    if (auto* document = dynamic_cast<CMovrekDoc*>(m_document); document && element && element->IsESSElement())
        document->EditESSElement(element, view);
    else
        layoutView->EditElement(element, nullptr, 1, nullptr);
}

void CMainFrame::AnnounceLayoutObjectDeletion(QWidget* view, const LayoutMatrixSpace::CLayoutObject* object)
{
    NotifyElementDeleted(object);
    for (QWidget* other : GetModuleLayoutViews())
        if (LayoutMatrixUI::CLayoutViewBasic* layoutView = other != view ? asLayoutView(other) : nullptr)
            layoutView->UnSelectObject(object);
}

void CMainFrame::UpdateLayoutLinks(QWidget* view, const std::list<LayoutMatrixSpace::CLayoutObject*>& links)
{
    if (LayoutMatrixUI::CLayoutViewBasic* layoutView = asLayoutView(view))
        layoutView->UpdateLinkList(links);
}
