#include "riskui/CTabbedViewView.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/CViewMessage.h"
#include "app/CViewPrinter.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CCustomCtrlView.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "riskui/CLogView.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/CSFView.h"
#include "controls/CModelessWithMenu.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

// Every row of the grid, whatever its number.
constexpr unsigned AllGridRows = 0xFFFFFFFF;

} // namespace

CTabbedViewView::CTabbedViewView(QWidget* parent)
    : TUpdatableView<QWidget>(parent)
    , m_tabImageList(std::make_unique<CImageList>())
    , m_layout(new QVBoxLayout(this))
    , m_tabs(new QTabWidget(this))
    , m_printer(std::make_unique<CViewPrinter>([this] { return m_tabs->currentWidget(); }))
{
    m_tabImageList->Create(QSize(16, 16));
    for (int bitmap : TabBitmaps)
        m_tabImages.push_back(m_tabImageList->Add(CProgramResources::LoadBitmap(bitmap, QSize(16, 16)), 0xFFC0C0C0));

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_tabs);
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(false);
    m_tabs->setTabPosition(QTabWidget::North);

    auto* components = new ComponentsView;
    components->GetCtrl()->Init(nullptr, CustomUICtrls::CComponentsGrid::AllColumnsMask);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance()) {
        components->GetCtrl()->SetSpellCheckingFactory(services->GetSpellCheckingFactory());
        components->GetCtrl()->SetDefaultSpellChecker(services->GetDefaultSpellChecker());
    }
    m_tabs->addTab(components, QStringLiteral("Components"));
    m_tabs->addTab(new CSFView, QStringLiteral("SF"));
    m_tabs->addTab(new CLogView, QStringLiteral("Error Log"));

    const struct
    {
        QWidget* view;
        const QString& section;
        const char* key;
        const char* english;
        int image;
    } labels[] = {{GetSFView(), MovrekUi, "IDC_DLGSFEDIT", "Safety Functions", ImageSafetyFunctions},
                  {components, MovrekUi, "LABEL_COMPONENTS", "Components", ImageComponents},
                  {GetSRSLogView(), QStringLiteral("RODEDEZAV_UI"), "TAB_LOGERROR", "Error Log", ImageLog}};
    for (const auto& label : labels) {
        const int index = m_tabs->indexOf(label.view);
        m_tabs->setTabText(index, IAppInterface::TextOf(label.section, QString::fromLatin1(label.key),
                                                        QString::fromLatin1(label.english)));
        // A picture that could not be loaded leaves its tab without one.
        m_tabs->setTabIcon(index, m_tabImageList->Icon(m_tabImages[std::size_t(label.image)]));
    }
    m_tabs->setCurrentWidget(GetSFView());
}

CTabbedViewView::~CTabbedViewView() = default;

void CTabbedViewView::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    if (CustomUICtrls::CComponentsGrid* grid = GetComponentsGrid())
        grid->Init(document, grid->GetColumnMask());
    if (CSFView* functions = GetSFView())
        functions->SetDocument(document);
    if (CLogView* log = GetSRSLogView())
        log->SetDocument(document);
}

void CTabbedViewView::OnInitialUpdate()
{
    if (m_toolBarResourceId != 0 && CreateToolBar())
        ApplyToolBarTips();
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* view = dynamic_cast<TUpdatableView<QTreeWidget>*>(m_tabs->widget(i)))
            view->OnUpdate(nullptr, 0, nullptr);
}

void CTabbedViewView::OnUpdate(QWidget* sender, qintptr, CObject*)
{
    UpdateTabs(sender);
}

CTabbedViewView::ComponentsView* CTabbedViewView::GetComponentsGridView() const
{
    return GetTabViewOfClass<ComponentsView>();
}

CustomUICtrls::CComponentsGrid* CTabbedViewView::GetComponentsGrid() const
{
    ComponentsView* view = GetComponentsGridView();
    return view ? view->GetCtrl() : nullptr;
}

CSFView* CTabbedViewView::GetSFView() const
{
    return GetTabViewOfClass<CSFView>();
}

CLogView* CTabbedViewView::GetSRSLogView() const
{
    return GetTabViewOfClass<CLogView>();
}

void CTabbedViewView::UpdateTabs(QWidget* sender)
{
    CWaitCursor wait;
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* tab = m_tabs->widget(i);
        if (tab == sender)
            continue;
        if (auto* log = dynamic_cast<CLogView*>(tab)) {
            log->UpdateLog();
        } else if (auto* functions = dynamic_cast<CSFView*>(tab)) {
            functions->UpdateSFView();
        } else if (auto* components = dynamic_cast<ComponentsView*>(tab)) {
            IAppInterface* app = IAppInterface::instance();
            const bool editable = app && app->UserCanEdit() && m_document && !m_document->IsPrjCertified();
            components->GetCtrl()->Populate(editable, nullptr);
        }
    }
}

void CTabbedViewView::ShowTabOf(QWidget* view, bool show, bool activate)
{
    const int index = view ? m_tabs->indexOf(view) : -1;
    if (index < 0)
        return;
    m_tabs->setTabVisible(index, show);
    if (show && activate)
        m_tabs->setCurrentIndex(index);
}

void CTabbedViewView::ShowSFTabView(bool show, bool, bool activate)
{
    ShowTabOf(GetSFView(), show, activate);
}

void CTabbedViewView::ShowSRSLogTabView(bool show, bool, bool activate)
{
    ShowTabOf(GetSRSLogView(), show, activate);
}

void CTabbedViewView::RemoveComponentsTab()
{
    if (ComponentsView* view = GetComponentsGridView()) {
        m_tabs->removeTab(m_tabs->indexOf(view));
        delete view;
    }
}

void CTabbedViewView::AutoFitComponentsGrid()
{
    if (CustomUICtrls::CComponentsGrid* grid = GetComponentsGrid()) {
        grid->AutoFitColumnsToClientWidth(false);
        grid->AutoSizeAllRowsHeight(true, AllGridRows, false);
    }
}

CMyViewToolBar& CTabbedViewView::CreateViewToolBar()
{
    if (!m_toolBar) {
        m_toolBar = new CMyViewToolBar(this);
        m_toolBar->SetOwner(this);
        m_layout->insertWidget(0, m_toolBar);
    }
    return *m_toolBar;
}

bool CTabbedViewView::OnToolTipText(const QWidget* toolBar, int controlId, QString& text) const
{
    if (!m_toolBar || toolBar != m_toolBar)
        return false;
    const QList<QAction*> buttons = m_toolBar->actions();
    if (controlId < 1 || controlId > buttons.size())
        return false;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->GetUIStrById(buttons[controlId - 1]->data().toInt(), text);
}

void CTabbedViewView::ApplyToolBarTips()
{
    const QList<QAction*> buttons = m_toolBar ? m_toolBar->actions() : QList<QAction*>();
    for (int i = 0; i < buttons.size(); ++i) {
        QString text;
        if (buttons[i]->isSeparator() || !OnToolTipText(m_toolBar, i + 1, text))
            continue;
        // The text holds the status bar prompt, a line break and the short tip; the tip shows
        // both, as the main tool bar's do.
        buttons[i]->setToolTip(text.left(CMovrekAppServices::ToolTipCapacity - 1));
        buttons[i]->setStatusTip(text.section(QLatin1Char('\n'), 0, 0));
    }
}

bool CTabbedViewView::OnUpdateCommandUI(CCmdUI& state)
{
    switch (state.m_nID) {
    case PrintCommand:
    case PrintDirectCommand:
    case PrintPreviewCommand:
        state.Enable(m_tabs->currentWidget() != nullptr);
        return true;
    default:
        return false;
    }
}

bool CTabbedViewView::OnViewCommand(int command)
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    switch (command) {
    case PrintCommand:
        m_printer->Print(this, dialogs);
        return true;
    case PrintDirectCommand:
        m_printer->PrintDirect();
        return true;
    case PrintPreviewCommand:
        m_printer->PrintPreview(this, dialogs);
        return true;
    default:
        return false;
    }
}

bool CTabbedViewView::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CViewMessage::Command)) {
        if (auto* message = dynamic_cast<CViewMessage*>(event); message && OnViewCommand(message->commandId())) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Type(CViewMessage::ContentsDeleted)) {
        if (auto* message = dynamic_cast<CViewMessage*>(event)) {
            for (int i = 0; i < m_tabs->count(); ++i) {
                CViewMessage forwarded(CViewMessage::ContentsDeleted, message->sender(), message->lParam());
                QCoreApplication::sendEvent(m_tabs->widget(i), &forwarded);
            }
            event->accept();
            return true;
        }
    }
    return TUpdatableView<QWidget>::event(event);
}

} // namespace RiskAssessmentUI
