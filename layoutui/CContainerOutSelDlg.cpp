#include "layoutui/CContainerOutSelDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const char* const OutSelRodeSection = "RODEDEZAV_UI";
const char* const OutSelMovrekSection = "MOVREK_UI";
const char* const OutSelPLSection = "PL_UI";
// The template's 431 by 199 dialog units.
constexpr QSize OutSelTemplateSize(862, 398);

QString outSelText(const char* section, const char* key, const char* english)
{
    return LinkDialogSupport::Text(section, key, english);
}
} // namespace

CContainerOutSelDlg::CContainerOutSelDlg(QWidget* parent, int noSource)
    : CDialogExPos(IDD, parent)
    , m_noZone(outSelText(OutSelRodeSection, "ZONE_NONE", "<Not assigned>"))
    , m_viewAll(outSelText(OutSelMovrekSection, "IDC_FILTERVIEWALL", "<View All>"))
    , m_selectAll(outSelText(OutSelMovrekSection, "SELECT_ALL", "Select All"))
    , m_unselectAll(outSelText(OutSelMovrekSection, "UNSELECT_ALL", "Unselect All"))
    , m_noSource(noSource)
    , m_showByLabel(WithControlId(new QLabel(QStringLiteral("Show by:"), this), IDC_SHOWBY_LABEL))
    , m_elementsLabel(WithControlId(new QLabel(QStringLiteral("Contained elements:"), this), IDC_ELEMENTS_LABEL))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_ELEMENT_LIST))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancelButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_subsystems(WithControlId(new QComboBox(this), IDC_SUBSYSTEM_COMBO))
{
    setObjectName(QString::number(IDD));
    resize(OutSelTemplateSize);
    m_okButton->setText(QStringLiteral("Ok"));
    m_okButton->setDefault(true);
    m_cancelButton->setText(QStringLiteral("Cancel"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_showByLabel, 0, 0);
    grid->addWidget(m_subsystems, 0, 1);
    grid->addWidget(m_elementsLabel, 1, 0, 1, 2);
    grid->addWidget(m_list, 2, 0, 1, 2);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton), 3, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_okButton, &QPushButton::clicked, this, &CContainerOutSelDlg::OnBnClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &CContainerOutSelDlg::reject);
    connect(m_subsystems, &QComboBox::currentIndexChanged, this, &CContainerOutSelDlg::OnCbnSelchangeSubsystem);
    connect(m_list, &QAbstractItemView::clicked, this, &CContainerOutSelDlg::OnNMClickOutellist);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { OnContextMenu(m_list->viewport()->mapToGlobal(point)); });
    connect(m_list->Model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                if (!m_populating && roles.contains(Qt::CheckStateRole))
                    OnNMDblclkOutellist(first.row());
            });
}

CContainerOutSelDlg::~CContainerOutSelDlg()
{
    // The list's model outlives this part of the dialog while the base destroys the children.
    m_list->Model()->blockSignals(true);
}

int CContainerOutSelDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CContainerOutSelDlg::OnInitDialog()
{
    m_selected.clear();
    TranslateStaticCtrls();
    if (m_document)
        m_labelDisplayOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    PrepareListHeaders();
    if (PopulateSubsystems() > 0)
        PopulateElements();
    m_okButton->setEnabled(false);
}

void CContainerOutSelDlg::TranslateStaticCtrls()
{
    QString tag;
    if (m_container)
        m_container->GetTagId(tag);
    const QString caption = outSelText(OutSelRodeSection, "CAPTION_CONTAINERDLG", "Cabinet elements editor:")
                            + QStringLiteral("( ") + tag + QStringLiteral(" )");
    setWindowTitle(QStringLiteral("%1 (ID: %2)").arg(caption).arg(m_container ? m_container->GetId() : -1));
    m_showByLabel->setText(outSelText(OutSelPLSection, "LABEL_SHOWBY", "Show by:"));
    m_elementsLabel->setText(outSelText(OutSelRodeSection, "LABEL_CONTAINERHDR", "Contained elements:"));
    m_okButton->setText(outSelText(OutSelMovrekSection, "OK_BUTTON", "Ok"));
    m_cancelButton->setText(outSelText(OutSelMovrekSection, "CANCEL_BUTTON", "Cancel"));
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancelButton->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_headers = QStringList{outSelText(OutSelRodeSection, "COL_MATRIX", "Matrix Code"), outSelText(OutSelRodeSection, "COL_ELE", "Type"),
                            outSelText(OutSelRodeSection, "LABEL_FUNCDESC", "Functional Description"),
                            outSelText(OutSelRodeSection, "COL_DESC", "Description"),
                            outSelText(OutSelRodeSection, "COL_ZONE", "Access Point")};
}

void CContainerOutSelDlg::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    m_list->SetCheckBoxes(true);
    const int widths[] = {130, 125, 125, 150, 220};
    for (int column = ColumnMatrix; column <= ColumnAccessPoint; ++column) {
        m_list->InsertColumn(column, m_headers.value(column), CListCtrlEx::FormatLeft, widths[column]);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle,
                                 column == ColumnMatrix ? CListCtrlEx::ComparerNumberString
                                                        : CListCtrlEx::ComparerStringNoCase);
    }
}

int CContainerOutSelDlg::PopulateSubsystems()
{
    const QSignalBlocker blocker(m_subsystems);
    m_subsystems->clear();
    if (m_document && m_container && m_container->CouldBeSubsystem()) {
        if (const auto* ess = dynamic_cast<const LayoutMatrixSpace::CLayoutESSElement*>(m_container)) {
            const PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
            for (long id : ess->IdRefGetSet()) {
                const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = diagram.GetSBById(id);
                if (subsystem && !subsystem->IsEmptyArchitecture())
                    m_subsystems->addItem(QString::asprintf("%02ld - ", id) + subsystem->GetName(),
                                          QVariant::fromValue<qlonglong>(id));
            }
        }
    }
    m_subsystems->insertItem(0, m_viewAll, QVariant::fromValue<qlonglong>(-1));
    m_subsystems->setCurrentIndex(0);
    return m_subsystems->count();
}

void CContainerOutSelDlg::PopulateElements()
{
    m_populating = true;
    m_list->DeleteAllItems();
    m_selected.clear();
    if (m_container) {
        for (CLayoutContainer::Position position : m_container->GetElementsWithSbIdRef(GetSelectedSubsystem())) {
            CLayoutElement* element = m_container->GetAt(position);
            if (!element)
                continue;
            if (element->IsLinkageAllowed() && CanBeLinkedWithSource(element)) {
                AddElement(element, m_container);
                continue;
            }
            // Containers never take links themselves: what they hold is offered instead.
            auto* nested = dynamic_cast<CLayoutContainer*>(element);
            if (!nested)
                continue;
            for (CLayoutElement* inner : nested->GetContainedElements())
                if (inner && CanBeLinkedWithSource(inner) && inner->IsLinkageAllowed())
                    AddElement(inner, nested);
        }
    }
    m_list->AdjustItemsHeight();
    m_populating = false;
}

bool CContainerOutSelDlg::AddElement(CLayoutElement* element, CLayoutContainer* container)
{
    if (!element || (m_document && element->IsIOModule() && element->IsFullyConnected(&m_document->GetLayoutLinkLst())))
        return false;
    const int row = m_list->InsertItem(m_list->GetItemCount(), element->ComposeTag(m_labelDisplayOpt, container),
                                       LinkDialogSupport::ElementImage(*element), quintptr(element));
    m_list->SetCellColors(row, ColumnMatrix, element->GetLabelColor(), RGBValue(0, 0, 0));
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(element->GetType(), typeName);
    m_list->SetItemText(row, ColumnType, typeName);
    m_list->SetCellData(row, ColumnType, qintptr(container));
    m_list->SetItemText(row, ColumnDescription, element->GetDescription());
    m_list->SetItemText(row, ColumnManufacturerDescription, element->GetManufacturerDescription());
    QString zoneName;
    const int zone = element->GetAccessPointId();
    const bool found = zone != -1 && m_document && m_document->GetAccessPointName(zone, zoneName);
    m_list->SetItemText(row, ColumnAccessPoint,
                        found ? QString::asprintf("%02d - ", zone) + zoneName : m_noZone);
    return true;
}

int CContainerOutSelDlg::CanBeLinkedWithSource(const CLayoutElement* element) const
{
    if (m_noSource)
        return 1;
    return m_source && element && LinkDialogSupport::Linkable(*m_source, *element) ? 1 : 0;
}

CLayoutElement* CContainerOutSelDlg::GetFirstSelectedItem() const
{
    return m_selected.empty() ? nullptr : m_selected.front();
}

long CContainerOutSelDlg::GetSelectedSubsystem() const
{
    return m_subsystems->currentIndex() < 0 ? -1 : long(m_subsystems->currentData().toLongLong());
}

void CContainerOutSelDlg::UpdateCheckedItems()
{
    std::vector<quintptr> checked;
    m_list->GetCheckedItemsData(checked);
    m_selected.clear();
    for (quintptr data : checked)
        m_selected.push_back(reinterpret_cast<CLayoutElement*>(data));
}

void CContainerOutSelDlg::OnNMDblclkOutellist(int row)
{
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    UpdateCheckedItems();
    m_okButton->setEnabled(!m_selected.empty());
}

void CContainerOutSelDlg::OnNMClickOutellist()
{
    if (m_list->GetCheckedCount() > 0)
        m_okButton->setEnabled(true);
}

void CContainerOutSelDlg::OnCbnSelchangeSubsystem()
{
    PopulateElements();
    m_okButton->setEnabled(false);
}

void CContainerOutSelDlg::OnContextMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    QAction* selectAll = menu.addAction(m_selectAll);
    selectAll->setData(QStringLiteral("SELECT_ALL"));
    QAction* unselectAll = menu.addAction(m_unselectAll);
    unselectAll->setData(QStringLiteral("UNSELECT_ALL"));
    const QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    CheckAll(chosen == selectAll);
}

void CContainerOutSelDlg::CheckAll(bool checked)
{
    m_populating = true;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        m_list->SetCheck(row, checked);
    m_populating = false;
    UpdateCheckedItems();
    m_okButton->setEnabled(!m_selected.empty());
}

bool CContainerOutSelDlg::VerifySelectionClassIsUnique() const
{
    if (m_selected.empty())
        return false;
    const CRuntimeClass* first = m_selected.front()->GetRuntimeClass();
    return std::all_of(m_selected.begin(), m_selected.end(),
                       [first](const CLayoutElement* element) { return element->GetRuntimeClass() == first; });
}

void CContainerOutSelDlg::OnBnClickedOk()
{
    if (m_selected.size() == 1 || VerifySelectionClassIsUnique()) {
        accept();
        return;
    }
    RiskAssessmentUI::AppMessageBox(
        outSelText(OutSelPLSection, "MSG_ERRMULTILINK", "The selected elements must all be of the same class."),
        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CContainerOutSelDlg::reject()
{
    m_selected.clear();
    CDialogExPos::reject();
}

} // namespace LayoutMatrixUI
