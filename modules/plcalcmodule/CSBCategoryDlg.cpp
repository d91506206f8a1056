#include "modules/plcalcmodule/CSBCategoryDlg.h"

#include "app/IAppInterface.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/Subsistema.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using PerformanceLevelCalculation::Subsistema;

constexpr int CategoryRadioIds[CSBCategoryDlg::CategoryCount] = {
    CSBCategoryDlg::IDC_CATEGORIAB, CSBCategoryDlg::IDC_CATEGORIA1, CSBCategoryDlg::IDC_CATEGORIA2,
    CSBCategoryDlg::IDC_CATEGORIA3, CSBCategoryDlg::IDC_CATEGORIA4};
const char* const CategoryMarks[CSBCategoryDlg::CategoryCount] = {"B", "1", "2", "3", "4"};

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
    using RiskAssessmentUI::WithControlId;
    m_categories = new QButtonGroup(this);
    auto* radios = new QHBoxLayout;
    for (int category = 0; category < CategoryCount; ++category) {
        auto* radio = WithControlId(
            new CustomUICtrls::CRadioBtTransparent(QString::fromLatin1(CategoryMarks[category]), this),
            CategoryRadioIds[category]);
        m_categories->addButton(radio, category);
        radios->addWidget(radio);
    }
    radios->addStretch();
    m_manufacturer = WithControlId(new QCheckBox(QStringLiteral("Category stated by manufacturer"), this), IDC_CHKCATMANU);
    m_requirementsTitle =
        WithControlId(new QLabel(QStringLiteral("Requeriments for the category"), this), IDC_STATICREQCAT);
    m_requirements = WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_REQLIST);
    m_reasoning = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_REASOTXT);
    m_requirementText = WithControlId(new QPlainTextEdit(this), IDC_REQTXT);
    m_requirementText->setReadOnly(true);
    m_requirementText->setMaximumHeight(60);
    m_schema = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_SCHEMA);
    m_schema->setMinimumSize(200, 120);

    auto* left = new QVBoxLayout;
    left->addLayout(radios);
    left->addWidget(m_manufacturer);
    left->addWidget(m_requirementsTitle);
    left->addWidget(m_requirements, 2);
    left->addWidget(WithControlId(new QLabel(QStringLiteral("Reasoning:"), this), IDC_STATICREASO));
    left->addWidget(m_reasoning, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_requirementText);
    right->addWidget(m_schema, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    connect(m_categories, &QButtonGroup::idClicked, this, &CSBCategoryDlg::OnBnClickedCategoria);
    connect(m_requirements, &QListWidget::itemChanged, this, &CSBCategoryDlg::OnChkChange);
    connect(m_requirements, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, &CSBCategoryDlg::OnChkChange);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CSBCategoryDlg::OnEnChangeReasotxt);
}

void CSBCategoryDlg::onInitDialog()
{
    SetToolTips();
    setLabels({{IDC_CHKCATMANU, "IDC_CHKCATMANU"},
               {IDC_STATICREQCAT, "IDC_STATICREQCAT"},
               {IDC_STATICREASO, "IDC_STATICREASO"}});
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_requirements);
    if (const Subsistema* subsystem = selectedSubsystem(form())) {
        m_filling = true;
        if (QAbstractButton* radio = m_categories->button(subsystem->GetCategory()))
            radio->setChecked(true);
        m_reasoning->setPlainText(subsystem->GetCatReasoning());
        m_plDirect = subsystem->GetPLFrom() == PerformanceLevelCalculation::PLDirect;
        m_filling = false;
    }
    showManufacturerState();
    OnBnClickedCategoria();
    lockIfReadOnly();
}

void CSBCategoryDlg::showEvent(QShowEvent* event)
{
    CPLTreePage::showEvent(event);
    // A window restored with its parent shows the same page: nothing to bring up to date.
    if (event->spontaneous())
        return;
    showManufacturerState();
    OnBnClickedCategoria();
}

bool CSBCategoryDlg::showsOnly(const QWidget* control) const
{
    // The list stays scrollable; its lines are locked one by one.
    return control == m_requirements;
}

void CSBCategoryDlg::SetCategoryManu(bool manual)
{
    m_plDirect = manual;
    showManufacturerState();
    OnBnClickedCategoria();
}

void CSBCategoryDlg::showManufacturerState()
{
    m_manufacturer->setChecked(m_plDirect);
    m_manufacturer->setEnabled(false);
    m_manufacturer->setVisible(m_plDirect);
    m_requirements->setVisible(!m_plDirect);
    m_requirementsTitle->setVisible(!m_plDirect);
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
    const int category = m_categories->checkedId();
    if (category >= 0)
        PerformanceLevelCalculation::CategoryRequirementList::ShowSchema(m_schema, category);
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
    m_requirementText->setPlainText(m_requirementList.ArchitectureText(*subsystem));
    updateReqList();
    tree->RefreshSubsystemChannels(tree->SelectedItem());
    refreshSubsystem();
}

void CSBCategoryDlg::updateReqList()
{
    const bool filling = m_filling;
    m_filling = true;
    if (const Subsistema* subsystem = selectedSubsystem(form()))
        m_requirementList.Fill(m_requirements, *subsystem, editAllowed());
    else
        m_requirements->ResetContent();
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
    PerformanceLevelCalculation::CategoryRequirementList::StoreTicks(*m_requirements, *subsystem);
    markModified();
    refreshSubsystem();
}

void CSBCategoryDlg::OnEnChangeReasotxt()
{
    Subsistema* subsystem = selectedSubsystem(form());
    if (!subsystem || !canWrite())
        return;
    const QString reasoning = m_reasoning->toPlainText();
    if (reasoning != subsystem->GetCatReasoning()) {
        subsystem->SetCatReasoning(reasoning);
        markModified();
    }
}
