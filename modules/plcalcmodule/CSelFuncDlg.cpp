#include "modules/plcalcmodule/CSelFuncDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidgetItem>

using CustomUICtrls::CMFCButtonEx;
using RiskAssessmentUI::WithControlId;

namespace {

CMFCButtonEx* button(QWidget* parent, int id, const QString& text, int image)
{
    auto* made = WithControlId(new CMFCButtonEx(parent), id);
    made->setText(text);
    made->setIcon(PLTree::Icon(image));
    made->setEnabled(false);
    return made;
}

// The n-th safety-function child of the access point's item; null when it has fewer.
QTreeWidgetItem* functionItem(const CPSMRSTreeForm& form, QTreeWidgetItem* accessPointItem, int n)
{
    for (int child = 0; child < accessPointItem->childCount(); ++child) {
        const PLTreeNodeData* record = form.FindNodeData(accessPointItem->child(child));
        if (record && record->kind == PLTreeNodeData::NODE_ZONEFUNC && n-- == 0)
            return accessPointItem->child(child);
    }
    return nullptr;
}

} // namespace

CSelFuncDlg::CSelFuncDlg(QWidget* parent)
    : CPLTreePage(TemplateId, parent)
    , m_description(WithControlId(new QLabel(this), IDC_ZONEDESC))
    , m_functions(WithControlId(new QListWidget(this), IDC_ASSIGNEDFUNCS))
    , m_name(WithControlId(new QLineEdit(this), IDC_NEWFUNCNAME))
    , m_types(WithControlId(new QListWidget(this), IDC_FUNCTYPES))
    , m_add(button(this, IDC_BTADD, QStringLiteral("Add"), AddImage))
    , m_delete(button(this, IDC_BTDEL, QStringLiteral("Delete"), DeleteImage))
{
    m_description->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_description, 0, 0, 1, 2);
    grid->addWidget(WithControlId(new QLabel(QStringLiteral("New Function:"), this), IDC_TXTFUNCSELDLG), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(m_types, 2, 1);
    grid->addWidget(WithControlId(new QLabel(QStringLiteral("Assigned functions:"), this), IDC_PLACTFUNC), 3, 0,
                    Qt::AlignTop);
    grid->addWidget(m_functions, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    grid->addLayout(buttons, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    setLabels({{IDC_TXTFUNCSELDLG, "IDC_TXTFUNCSELDLG"},
               {IDC_PLACTFUNC, "IDC_PLACTFUNC"},
               {IDC_BTADD, "IDC_BTADD"},
               {IDC_BTDEL, "IDC_BTDEL"}});
    SetToolTips();
    if (CMovrekAppServices* services = PLTree::Services())
        services->PopulateListBoxWithFunctionTypes(m_types);
    Fill();

    connect(m_name, &QLineEdit::textChanged, this, &CSelFuncDlg::OnNameChanged);
    connect(m_functions, &QListWidget::itemSelectionChanged, this, &CSelFuncDlg::OnFunctionSelected);
    connect(m_add, &QPushButton::clicked, this, &CSelFuncDlg::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CSelFuncDlg::OnDelete);
    lockIfReadOnly();
}

QTreeWidgetItem* CSelFuncDlg::accessPointItem()
{
    CPSMRSTreeForm* tree = form();
    QTreeWidgetItem* item = tree ? tree->SelectedItem() : nullptr;
    const PLTreeNodeData* record = tree ? tree->FindNodeData(item) : nullptr;
    return record && record->kind == PLTreeNodeData::NODE_ZONE ? item : nullptr;
}

void CSelFuncDlg::Fill()
{
    CPSMRSTreeForm* tree = form();
    const PLTreeNodeObjects objects = tree ? tree->NodeObjects(accessPointItem()) : PLTreeNodeObjects{};
    m_functions->clear();
    m_delete->setEnabled(false);
    RisksAssessmentSpace::CRiskZone* point = objects.accessPoint;
    m_description->setText(point ? point->GetDescription() : QString());
    if (!point)
        return;
    int position = 0;
    for (const auto& sf : point->GetZoneFuncLst()) {
        auto* entry = new QListWidgetItem(sf->GetName(), m_functions);
        entry->setData(Qt::UserRole, position++);
    }
}

void CSelFuncDlg::OnNameChanged()
{
    // A name of blanks alone names nothing.
    m_add->setEnabled(editAllowed() && accessPointItem() && !m_name->text().trimmed().isEmpty());
}

void CSelFuncDlg::OnFunctionSelected()
{
    m_delete->setEnabled(editAllowed() && !m_functions->selectedItems().isEmpty());
}

void CSelFuncDlg::OnAdd()
{
    CPSMRSTreeForm* tree = form();
    QTreeWidgetItem* point = accessPointItem();
    const QString name = m_name->text().trimmed();
    if (!tree || !point || name.isEmpty() || !canWrite())
        return;
    // The tree expands the access point, selects the new function's item, which replaces this
    // page, and marks the project modified.
    tree->AddSafetyFunction(0, name, point);
}

void CSelFuncDlg::OnDelete()
{
    CPSMRSTreeForm* tree = form();
    QTreeWidgetItem* point = accessPointItem();
    const QList<QListWidgetItem*> selected = m_functions->selectedItems();
    if (!tree || !point || selected.isEmpty() || !canWrite())
        return;
    // The tree's deletion asks, offers the measures that name the function and keeps the
    // tree, the measures and the other views in step with the model.
    QTreeWidgetItem* sfItem = functionItem(*tree, point, selected.front()->data(Qt::UserRole).toInt());
    if (sfItem && tree->DeleteFunc(sfItem))
        Fill();
}

bool CSelFuncDlg::showsOnly(const QWidget* control) const
{
    // Browsing the lists changes nothing.
    return control == m_functions || control == m_types;
}
