#include "modules/plcalcmodule/CSBCategoryDlg.h"

#include "services/IAppInterface.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/Subsistema.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using PerformanceLevelCalculation::Subsistema;

// The texts of the list come from the language database alone: a missing key leaves its
// line empty.
QString moduleText(const QString& key, const QString&)
{
    return PLTree::Text(PLTree::PlUi, key, QString());
}

// The tab control the page lives in, else the node view's.
CXPTabCtrl* tabControlOf(QWidget* page)
{
    for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* tabs = qobject_cast<CXPTabCtrl*>(parent))
            return tabs;
    CPerformanceLevel* view = PLTree::GetNodePLView();
    return view ? view->GetTabCtrl() : nullptr;
}

Subsistema* selectedSubsystem(CPSMRSTreeForm* tree)
{
    return tree ? tree->GetSelectedSubsystem() : nullptr;
}

} // namespace

CSBCategoryDlg::CSBCategoryDlg(QWidget* parent) : CPLTreePage(TemplateId, parent), m_requirementList(moduleText)
{
    buildControls();
    onInitDialog();
}

QWidget* CSBCategoryDlg::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CSBCategoryDlg::buildControls()
{
    QVBoxLayout* left = m_controls.Build(this, IDC_REQLIST, [](const QString& mark, QWidget* page) -> QAbstractButton* {
        return new CustomUICtrls::CRadioBtTransparent(mark, page);
    });
    auto* right = new QVBoxLayout;
    right->addWidget(m_controls.architecture);
    right->addWidget(m_controls.schema, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    connect(m_controls.categories, &QButtonGroup::idClicked, this, &CSBCategoryDlg::OnBnClickedCategoria);
    connect(m_controls.requirements, &QListWidget::itemChanged, this, &CSBCategoryDlg::OnChkChange);
    connect(m_controls.requirements, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, &CSBCategoryDlg::OnChkChange);
    connect(m_controls.reasoning, &QPlainTextEdit::textChanged, this, &CSBCategoryDlg::OnEnChangeReasotxt);
}

void CSBCategoryDlg::onInitDialog()
{
    SetToolTips();
    setLabels({{IDC_CHKCATMANU, "IDC_CHKCATMANU"},
               {IDC_STATICREQCAT, "IDC_STATICREQCAT"},
               {IDC_STATICREASO, "IDC_STATICREASO"}});
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_controls.requirements);
    if (const Subsistema* subsystem = selectedSubsystem(form())) {
        m_filling = true;
        if (QAbstractButton* radio = m_controls.categories->button(subsystem->GetCategory()))
            radio->setChecked(true);
        m_controls.reasoning->setPlainText(subsystem->GetCatReasoning());
        m_plDirect = subsystem->GetPLFrom() == PerformanceLevelCalculation::PLDirect;
        m_filling = false;
    }
    m_controls.ShowManufacturerState(m_plDirect);
    // The selection that made the page has just built the channel items and shown the values.
    updateCategory(false);
    lockIfReadOnly();
}

void CSBCategoryDlg::showEvent(QShowEvent* event)
{
    CPLTreePage::showEvent(event);
    // A window restored with its parent shows the same page: nothing to bring up to date.
    if (event->spontaneous())
        return;
    m_controls.ShowManufacturerState(m_plDirect);
    // While the selection makes the pages, it has just shown the channels and values.
    updateCategory(isVisible());
}

bool CSBCategoryDlg::showsOnly(const QWidget* control) const
{
    // The list stays scrollable; its lines are locked one by one.
    return control == m_controls.requirements;
}

void CSBCategoryDlg::SetCategoryManu(bool manual)
{
    m_plDirect = manual;
    m_controls.ShowManufacturerState(m_plDirect);
    // While the selection makes the pages, it has just shown the channels and values.
    updateCategory(isVisible());
}

void CSBCategoryDlg::EnableTabs(bool enable)
{
    CXPTabCtrl* tabs = tabControlOf(this);
    if (!tabs || tabs->count() != SubsystemTabCount)
        return;
    tabs->EnableItem(DCAvgTab, enable);
    tabs->EnableItem(CCFTab, enable);
}

void CSBCategoryDlg::OnBnClickedCategoria()
{
    updateCategory(true);
}

void CSBCategoryDlg::updateCategory(bool refreshTree)
{
    const int category = m_controls.categories->checkedId();
    if (category >= 0)
        PerformanceLevelCalculation::CategoryRequirementList::ShowSchema(m_controls.schema, category);
    CPSMRSTreeForm* tree = form();
    Subsistema* subsystem = selectedSubsystem(tree);
    if (!subsystem || category < 0)
        return;
    if (subsystem->GetPLFrom() == PerformanceLevelCalculation::PLFromCategory)
        EnableTabs(category >= PerformanceLevelCalculation::Category2);
    if (category != subsystem->GetCategory() && canWrite()) {
        subsystem->SetCategory(category);
        markModified();
    }
    m_controls.architecture->setPlainText(m_requirementList.ArchitectureText(*subsystem));
    updateReqList();
    if (!refreshTree)
        return;
    tree->RefreshSubsystemChannels(tree->SelectedItem());
    refreshSubsystem();
}

void CSBCategoryDlg::updateReqList()
{
    const bool filling = m_filling;
    m_filling = true;
    if (const Subsistema* subsystem = selectedSubsystem(form()))
        m_requirementList.Fill(m_controls.requirements, *subsystem, editAllowed());
    else
        m_controls.requirements->ResetContent();
    m_filling = filling;
}

void CSBCategoryDlg::refreshSubsystem()
{
    CPSMRSTreeForm* tree = form();
    if (Subsistema* subsystem = selectedSubsystem(tree)) {
        tree->ShowSubsystemValues(subsystem, true);
        tree->VerifySubsystem(subsystem);
    }
}

void CSBCategoryDlg::OnChkChange()
{
    Subsistema* subsystem = selectedSubsystem(form());
    if (!subsystem || !canWrite())
        return;
    PerformanceLevelCalculation::CategoryRequirementList::StoreTicks(*m_controls.requirements, *subsystem);
    markModified();
    refreshSubsystem();
}

void CSBCategoryDlg::OnEnChangeReasotxt()
{
    Subsistema* subsystem = selectedSubsystem(form());
    if (!subsystem || !canWrite())
        return;
    const QString reasoning = m_controls.reasoning->toPlainText();
    if (reasoning != subsystem->GetCatReasoning()) {
        subsystem->SetCatReasoning(reasoning);
        markModified();
    }
}
