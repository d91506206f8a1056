#include "layoutui/CInputAddLink.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CSFComboBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidgetItem>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

CInputAddLink::CInputAddLink(QWidget* parent)
    : CLinkRequestDlg(IDD, parent)
    , m_arrHeaders{LinkDialogSupport::Text("RODEDEZAV_UI", "COL_MATRIX", "Matrix Code"),
                   LinkDialogSupport::Text("PL_UI", "TXT_SF", "Safety Function")}
    , m_ioList(WithControlId(new CustomUICtrls::CRadioListBox(this), IDC_IO_LIST))
    , m_outputsLabel(WithControlId(new QLabel(QStringLiteral("Outputs:"), this), IDC_OUTPUTS_LABEL))
    , m_ioLabel(WithControlId(new QLabel(QStringLiteral("IO modules:"), this), IDC_IO_LABEL))
    , m_ioExistsLabel(WithControlId(
          new QLabel(QStringLiteral("The selected element is already linked to and IO module."), this),
          IDC_IO_EXISTS_LABEL))
    , m_sfCombo(WithControlId(new CSFComboBox(this), IDC_SF_COMBO))
    , m_elementList(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_ELEMENT_LIST))
{
    setWindowTitle(QStringLiteral("Add Input Links"));
    m_ioExistsLabel->hide();
    m_sfCombo->hide();
    m_sfCombo->SetSorted(true);
    QVBoxLayout* layout = StartLayout();
    layout->addWidget(m_outputsLabel);
    layout->addWidget(m_elementList, 60);
    layout->addWidget(CreateSeparator());
    layout->addWidget(m_ioLabel);
    layout->addWidget(m_ioExistsLabel);
    layout->addWidget(m_ioList, 40);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    resize(560, 480);

    connect(m_okButton, &QPushButton::clicked, this, &CInputAddLink::OnBnClickedOk);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, &CInputAddLink::OnCbnSelchangeCbselzone);
    connect(m_ioList, &QListWidget::currentRowChanged, this, &CInputAddLink::OnLbnSelchangeOptionlist);
    connect(m_elementList->Model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                if (roles.contains(Qt::CheckStateRole))
                    for (int row = first.row(); row <= last.row(); ++row)
                        OnLvnItemchangedLstlinkto2(row);
            });
}

CInputAddLink::~CInputAddLink() = default;

void CInputAddLink::OnInitDialog()
{
    m_sfCombo->SetDocument(m_pDoc);
    PopulateSafetyComboEditor();
    PrepareInputListHeaders();
    TranslateStaticCtrls();
    if (m_pDoc)
        m_nLabelOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    PopulateAPCombo();
    PopulateOutputList();
    PopulateIOList();
    if (HasIOModuleLink()) {
        m_ioList->setEnabled(false);
        m_ioList->hide();
        m_ioExistsLabel->show();
    }
}

bool CInputAddLink::HasIOModuleLink() const
{
    return m_pDoc && m_pElement && m_pElement->IsInput()
           && static_cast<const CLayoutInputElement*>(m_pElement)->HasIOModuleLink(&m_pDoc->GetLayoutLinkLst());
}

void CInputAddLink::PopulateSafetyComboEditor()
{
    m_sfCombo->Populate(nullptr);
}

void CInputAddLink::PrepareInputListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_elementList->Reset();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_elementList->SetImageList(&services->GetLayoutElementsImageList(),
                                    CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    m_elementList->SetCheckBoxes(true);
    m_elementList->InsertColumn(ColumnMatrix, m_arrHeaders.value(0), CListCtrlEx::FormatLeft, 250);
    m_elementList->InsertColumn(ColumnSafetyFunction, m_arrHeaders.value(1), CListCtrlEx::FormatLeft, 300);
    for (int column : {ColumnMatrix, ColumnSafetyFunction})
        m_elementList->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_elementList->SetColumnEditor(
        ColumnSafetyFunction,
        [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int) {
            return InitEditor(row, column, text);
        },
        [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int) {
            return EndEditor(row, column, text);
        },
        m_sfCombo);
    // Column 0's header carries a check box that ticks or clears every row.
    if (!m_headerCheck) {
        m_headerCheck = new QCheckBox(m_elementList->header());
        m_headerCheck->setObjectName(QStringLiteral("HeaderCheck"));
        m_headerCheck->move(4, 2);
        connect(m_headerCheck, &QCheckBox::clicked, this, &CInputAddLink::OnHdnItemStateIconClickLstlinkto2);
    }
    SetHeaderChecked(m_headerChecked);
}

void CInputAddLink::SetHeaderChecked(bool checked)
{
    m_headerChecked = checked;
    if (m_headerCheck)
        m_headerCheck->setChecked(checked);
}

void CInputAddLink::TranslateStaticCtrls()
{
    using LinkDialogSupport::Translate;
    TranslateCommonCtrls();
    Translate(m_outputsLabel, "RODEDEZAV_UI", "PANE_OUTPUTE");
    Translate(m_ioLabel, "RODEDEZAV_UI", "PANE_IOMODULES");
    Translate(m_ioExistsLabel, "RODEDEZAV_UI", "LABEL_IOLINKEXISTS");
}

void CInputAddLink::PopulateOutputList()
{
    m_populating = true;
    m_elementList->DeleteAllItems();
    m_lstLinks.clear();
    m_populating = false;
    SetHeaderChecked(false);
    if (m_pDoc && m_pElement && !GetActiveLayoutView())
        RiskAssessmentUI::AppMessageBox(QStringLiteral("ERROR:No layout view"), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    CLayoutElement* source = m_pElement;
    ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList*) {
        const bool listed =
            (container ? candidate.IsLinkageAllowed()
                             && (candidate.IsOutput() || candidate.IsLogicBlock() || candidate.IsReset())
                       : !candidate.IsIOModule())
            && !m_pDoc->AlreadyLinked(*source, &candidate) && LinkDialogSupport::Linkable(*source, candidate);
        if (!listed)
            return;
        linkData& record = m_lstLinks.emplace_back(LinkDialogSupport::RequestFor(candidate, container));
        const QString text = LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral(" -"));
        const int row = m_elementList->InsertItem(m_elementList->GetItemCount(), text,
                                                  LinkDialogSupport::ElementImage(candidate), quintptr(&record));
        m_elementList->SetItemText(row, ColumnSafetyFunction, m_sfCombo->GetNoAssignString());
    });
    m_elementList->AdjustItemsHeight();
}

void CInputAddLink::PopulateIOList()
{
    m_ioList->clear();
    m_lstIOModuleLinks.clear();
    CLayoutElement* source = m_pElement;
    ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList*) {
        if (!candidate.IsIOModule() || IONoAvailableInputs(static_cast<const CLayoutIOModule*>(&candidate))
            || !source->CanBeLinkedTo(&candidate)
            || (container ? !candidate.IsLinkageAllowed() : m_pDoc->AlreadyLinked(*source, &candidate) != 0))
            return;
        linkData& record = m_lstIOModuleLinks.emplace_back(LinkDialogSupport::RequestFor(candidate, container));
        auto* item = new QListWidgetItem(
            LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral(" -")), m_ioList);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(qlonglong(reinterpret_cast<qintptr>(&record))));
    });
}

int CInputAddLink::IONoAvailableInputs(const CLayoutIOModule* module) const
{
    return module && m_pDoc && module->AllInputsInUse(&m_pDoc->GetLayoutLinkLst());
}

linkData* CInputAddLink::RecordOfRow(int row) const
{
    if (row < 0 || row >= m_elementList->GetItemCount())
        return nullptr;
    return reinterpret_cast<linkData*>(m_elementList->GetItemData(row));
}

linkData* CInputAddLink::SelectedIORecord() const
{
    const QListWidgetItem* item = m_ioList->currentItem();
    return item ? reinterpret_cast<linkData*>(qintptr(item->data(Qt::UserRole).toLongLong())) : nullptr;
}

int CInputAddLink::InitEditor(int, int column, const QString& text)
{
    if (column == ColumnSafetyFunction)
        m_sfCombo->SelectStartingWith(text);
    return 1;
}

int CInputAddLink::EndEditor(int row, int column, QString& text)
{
    int index = m_sfCombo->currentIndex();
    if (column != ColumnSafetyFunction || index < 0
        || !SetOutputSafety(RecordOfRow(row), long(m_sfCombo->itemData(index).toLongLong()), index) || index < 0)
        return 0;
    text = m_sfCombo->itemText(index);
    if (m_sfCombo->itemData(index).toLongLong() != CSFComboBox::NoAssignEntry)
        m_elementList->SetCheck(row, true);
    return 1;
}

int CInputAddLink::SetOutputSafety(linkData* record, long itemData, int& index)
{
    if (!record)
        return 0;
    m_sfCombo->AssignChoice(*record, itemData, index);
    return 1;
}

void CInputAddLink::OnCbnSelchangeCbselzone()
{
    PopulateOutputList();
    PopulateIOList();
}

void CInputAddLink::OnLbnSelchangeOptionlist()
{
    if (!m_ioList->currentItem() || !m_pDoc) {
        m_okButton->setEnabled(false);
        return;
    }
    const linkData* record = SelectedIORecord();
    CLayoutElement* chosen = record ? (record->pSubElement && record->pSubElement->IsIOModule() ? record->pSubElement
                                                                                                : record->pElement)
                                    : nullptr;
    if (!chosen || !chosen->IsIOModule())
        return;
    const auto* module = static_cast<const CLayoutIOModule*>(chosen);
    const int freeInputs = int(module->GetMaxInputs()) - int(module->GetUsedInputs(&m_pDoc->GetLayoutLinkLst()));
    m_nIOSignals = unsigned(std::max(0, AskInputSignals(freeInputs == 1 ? 1 : 0)));
    m_okButton->setEnabled(m_nIOSignals > 0);
}

int CInputAddLink::AskInputSignals(int allowOnly1Signal)
{
    CLinkIOToInputOptDlg dialog(this);
    dialog.AllowOnly1Signal(allowOnly1Signal);
    return dialog.DoModal() == MsgBox::IDOK ? CLinkIOToInputOptDlg::GetSignals() : 0;
}

void CInputAddLink::OnLvnItemchangedLstlinkto2(int row)
{
    if (m_populating)
        return;
    if (linkData* record = RecordOfRow(row))
        record->bLink = m_elementList->GetCheck(row) ? 1 : 0;
}

void CInputAddLink::OnHdnItemStateIconClickLstlinkto2()
{
    SetHeaderChecked(!m_headerChecked);
    for (int row = 0; row < m_elementList->GetItemCount(); ++row)
        m_elementList->SetCheck(row, m_headerChecked);
}

void CInputAddLink::OnBnClickedOk()
{
    m_elementList->HideEditor(1);
    bool ticked = false;
    for (int row = 0; row < m_elementList->GetItemCount(); ++row)
        if (m_elementList->GetCheck(row))
            ticked = CheckLink(RecordOfRow(row)) || ticked;
    if (m_ioList->isEnabled() && m_ioList->currentItem()) {
        linkData* record = SelectedIORecord();
        if (!record || m_nIOSignals == 0)
            return;
        record->bLink = 1;
        record->swType = CLayoutLink::IOLink;
        record->nSignals = int(m_nIOSignals);
        m_lstLinks.push_back(*record);
    } else if (!ticked) {
        return;
    }
    TakeSourceContainer();
    accept();
}

} // namespace LayoutMatrixUI
