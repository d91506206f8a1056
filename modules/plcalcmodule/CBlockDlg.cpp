#include "modules/plcalcmodule/CBlockDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPLChildList.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/Bloque.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidgetItem>

using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::Bloque;
using PerformanceLevelCalculation::PLCommonStringData;
using RiskAssessmentUI::WithControlId;
namespace Page = PerformanceLevelCalculation::PLPageControls;

CBlockDlg::CBlockDlg(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    m_name = WithControlId(new QLineEdit(this), PLPageFields::BlockName);
    m_documentation = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), DocumentationId);
    m_reference = WithControlId(new QLineEdit(this), ReferenceId);
    m_manufacturer = WithControlId(new QLineEdit(this), ManufacturerId);
    m_elements = new CPLChildList(ElementsGroupId, this);
    m_elements->setTitle(QStringLiteral("Elements"));
    m_mttfd = WithControlId(new QLineEdit(this), MTTFdId);
    m_mttfd->setReadOnly(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Page::MakeLabel(this, NameLabelId, QStringLiteral("Name:")), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, DocumentationLabelId, QStringLiteral("Documentation:")), 1, 0, Qt::AlignTop);
    grid->addWidget(m_documentation, 1, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, ReferenceLabelId, QStringLiteral("Reference:")), 2, 0);
    grid->addWidget(m_reference, 2, 1);
    grid->addWidget(Page::MakeLabel(this, ManufacturerLabelId, QStringLiteral("Manufacturer:")), 2, 2);
    grid->addWidget(m_manufacturer, 2, 3);
    grid->addWidget(m_elements, 3, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, MTTFdLabelId, QStringLiteral("MTTFd:")), 4, 0);
    grid->addWidget(m_mttfd, 4, 1);
    grid->setRowStretch(3, 1);

    setLabels({{NameLabelId, "IDC_STATICNAME"},
               {DocumentationLabelId, "IDC_STATICDOCUMENTATION"},
               {ElementsGroupId, "IDC_FRAMELEMENTS"},
               {CPLChildList::AddId, "IDC_BTADD"},
               {CPLChildList::DeleteId, "IDC_BTDEL"},
               {CPLChildList::EditId, "IDC_BTEDIT"},
               {ReferenceLabelId, "IDC_STATICREF"},
               {ManufacturerLabelId, "IDC_STATICFAB"}});
    SetToolTips();

    if (const Bloque* block = form() ? form()->GetSelectedBlock() : nullptr) {
        m_filling = true;
        m_reference->setText(block->GetReference());
        m_manufacturer->setText(block->GetManufacturer());
        m_name->setText(block->GetName());
        m_documentation->setPlainText(block->GetDocumentation());
        m_filling = false;
    }
    fillElements();
    m_elements->AddButton()->setEnabled(editAllowed());

    connect(m_name, &QLineEdit::textChanged, this, &CBlockDlg::onNameChanged);
    connect(m_reference, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonStringData::GetReference, &PLCommonStringData::SetReference);
    });
    connect(m_manufacturer, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonStringData::GetManufacturer, &PLCommonStringData::SetManufacturer);
    });
    connect(m_documentation, &QPlainTextEdit::textChanged, this, [this] {
        storeText(m_documentation->toPlainText(), &PLCommonStringData::GetDocumentation,
                  &PLCommonStringData::SetDocumentation);
    });
    connect(m_elements, &CPLChildList::AddClicked, this, &CBlockDlg::onAdd);
    connect(m_elements, &CPLChildList::DeleteClicked, this, &CBlockDlg::onDelete);
    lockIfReadOnly();
}

void CBlockDlg::showEvent(QShowEvent* event)
{
    CPLTreePage::showEvent(event);
    fillElements();
}

bool CBlockDlg::showsOnly(const QWidget* control) const
{
    // Opening an element changes nothing.
    return control == m_elements->EditButton() || control == m_elements->List();
}

Bloque* CBlockDlg::writableBlock() const
{
    return canWrite() && form() ? form()->GetSelectedBlock() : nullptr;
}

bool CBlockDlg::elementsEditable(const Bloque& block) const
{
    if (block.GetMTTFdFrom() != PerformanceLevelCalculation::BlockMTTFdFromElements) {
        PLTree::ShowPLMessage(QStringLiteral("IDC_BL_MTTFEL"));
        return false;
    }
    return true;
}

void CBlockDlg::fillElements()
{
    CPSMRSTreeForm* tree = form();
    QTreeWidgetItem* blockItem = tree ? tree->SelectedItem() : nullptr;
    const PLTreeNodeData* record = tree ? tree->FindNodeData(blockItem) : nullptr;
    Bloque* block = tree ? tree->GetSelectedBlock() : nullptr;
    if (!record || record->kind != PLTreeNodeData::NODE_BLOCK || !block)
        return;
    const bool direct = block->GetMTTFdFrom() != PerformanceLevelCalculation::BlockMTTFdFromElements;
    m_elements->ClearRows();
    for (int i = 0; i < blockItem->childCount(); ++i) {
        QTreeWidgetItem* elementItem = blockItem->child(i);
        const PLTreeNodeData* elementRecord = tree->FindNodeData(elementItem);
        const BElement* element = tree->NodeObjects(elementItem).element;
        if (!elementRecord || elementRecord->kind != PLTreeNodeData::NODE_ELEMENT || !element)
            continue;
        m_elements->AddRow(element->GetName(), QString::asprintf("%.2f", element->GetdDC()),
                           direct ? QStringLiteral("-") : QString::asprintf("%.2f", element->GetMTTFd()), elementItem);
    }
    m_mttfd->setText(QString::asprintf("%.2f", block->GetMTTFd()));
    m_elements->FinishFill(editAllowed());
}

void CBlockDlg::onAdd()
{
    Bloque* block = writableBlock();
    if (!block || !elementsEditable(*block))
        return;
    form()->AddElement(block);
    fillElements();
}

void CBlockDlg::onDelete()
{
    Bloque* block = writableBlock();
    if (!block || !elementsEditable(*block))
        return;
    CPSMRSTreeForm* tree = form();
    if (m_elements->DeleteSelected([tree, block](QTreeWidgetItem* item) { return tree->DeleteElement(block, item); },
                                   QStringLiteral("ERROR_NOELEMENT_ERASED")))
        fillElements();
}

void CBlockDlg::onNameChanged()
{
    Bloque* block = writableBlock();
    const QString name = m_name->text();
    if (!block || name == block->GetName())
        return;
    block->SetName(name);
    if (QTreeWidgetItem* item = form()->SelectedItem())
        item->setText(0, name);
    form()->VerifyBlock(block);
    markModified();
}

void CBlockDlg::storeText(const QString& text, TextGetter get, TextSetter set)
{
    Bloque* block = writableBlock();
    if (!block || text == (block->*get)())
        return;
    (block->*set)(text);
    markModified();
}
