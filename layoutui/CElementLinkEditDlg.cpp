#include "layoutui/CElementLinkEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CDeviceEditDlgBase.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::LinkDialogSupport::Text;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

constexpr int AddBitmap = 225;
constexpr int DeleteBitmap = 226;
constexpr int DeleteAllBitmap = 401;
constexpr int CopyBitmap = 228;

enum Kind
{
    KindInput,
    KindOutput,
    KindLogic,
    KindBridge,
    KindIOModule
};

} // namespace

CElementLinkEditDlg::CElementLinkEditDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_LIST))
    , m_add(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD_LINKS))
    , m_delete(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE_LINKS))
    , m_deleteAll(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE_ALL))
    , m_copy(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_COPY_LINKS))
{
    setWindowTitle(QStringLiteral("Link viewer and editor"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_add->setText(QStringLiteral("Add Links"));
    m_delete->setText(QStringLiteral("Delete Links"));
    m_copy->setText(QStringLiteral("Copy from element..."));
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_delete),
                            static_cast<QWidget*>(m_deleteAll), static_cast<QWidget*>(m_copy)})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // 447 x 186 dialog units.
    resize(670, 302);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_add, &QPushButton::clicked, this, &CElementLinkEditDlg::OnAddLinks);
    connect(m_delete, &QPushButton::clicked, this, &CElementLinkEditDlg::OnDeleteLinks);
    connect(m_deleteAll, &QPushButton::clicked, this, &CElementLinkEditDlg::OnDeleteAllLinks);
    connect(m_copy, &QPushButton::clicked, this, &CElementLinkEditDlg::OnCopyLinks);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemClicked, this, [this](int row, int) { OnRowSelection(row); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnRowSelection(current.isValid() ? current.row() : -1); });
}

CElementLinkEditDlg::~CElementLinkEditDlg() = default;

CLayoutViewBasic* CElementLinkEditDlg::GetActiveLayoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_view);
}

int CElementLinkEditDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CElementLinkEditDlg::OnInitDialog()
{
    if (m_document)
        m_labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_add->SetImage(AddBitmap);
    m_delete->SetImage(DeleteBitmap);
    m_deleteAll->SetImage(DeleteAllBitmap);
    m_copy->SetImage(CopyBitmap);
    const bool mayEdit = MayEdit();
    m_add->setEnabled(mayEdit);
    m_copy->setEnabled(mayEdit);
    if (m_element && m_element->IsContainer()) {
        m_add->setEnabled(false);
        m_copy->setEnabled(false);
    } else if (m_element && m_element->IsBridge()) {
        m_add->setEnabled(false);
        m_add->hide();
    }
    TranslateStaticCtrl();
    PrepareListHeaders();
    ReadLinks();
    PopulateLinks();
    m_delete->setEnabled(false);
}

void CElementLinkEditDlg::TranslateStaticCtrl()
{
    setWindowTitle(Text("RODEDEZAV_UI", "DLG_CAPLINKEDITDLG", "Element link editor:"));
    m_ok->setText(Text("MOVREK_UI", "OK_BUTTON", "OK"));
    m_delete->setText(Text("RODEDEZAV_UI", "BT_DELETELINKS", "Delete Links"));
    m_add->setText(Text("RODEDEZAV_UI", "BT_ADDLINKS", "Add Links"));
    m_copy->setText(Text("RODEDEZAV_UI", "MNU_COPYLINKSFROMEL", "Copy from element..."));
    m_noAccessPointText = Text("RODEDEZAV_UI", "ZONE_NONE", "<Not assigned>");
    m_feedbackText = Text("RODEDEZAV_UI", "LABEL_FEEDBACK", "Feedback");
    m_logicText = Text("RODEDEZAV_UI", "PANE_LOGIC", "Logic");
    m_oneSignalText = Text("MOVREK_UI", "LABEL_1SIGNAL", "1 Signal");
    m_twoSignalsText = Text("MOVREK_UI", "LABEL_2SIGNAL", "2 Signals");
    m_notAssignedText = Text("MOVREK_UI", "IDC_NOTASSIGNED", "Not assigned");
    m_kinds = {Text("RODEDEZAV_UI", "ELEMENT_INPUT", "Input"), Text("RODEDEZAV_UI", "ELEMENT_OUTPUT", "Output"),
               Text("RODEDEZAV_UI", "PANE_LOGICBLOCKS", "Logic"), Text("RODEDEZAV_UI", "ELEMENT_CONNECTOR", "Connector"),
               QStringLiteral("I/O")};
    m_headers = {Text("RODEDEZAV_UI", "COL_MATRIX", "Matrix Code"),
                 Text("RODEDEZAV_UI", "COL_TYPE", "Type"),
                 Text("RODEDEZAV_UI", "COL_ELE", "Element"),
                 Text("RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description"),
                 Text("RODEDEZAV_UI", "COL_ZONE", "Access Point"),
                 Text("RODEDEZAV_UI", "COL_LINKTYPE", "Link Type"),
                 Text("PL_UI", "COL_SFNAME", "SF Name")};
}

void CElementLinkEditDlg::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const int columns = ShowsSafetyFunctions() ? ColumnSFName + 1 : ColumnSFName;
    const int sortable = CListCtrlEx::SortAscending | CListCtrlEx::SortToggle;
    for (int column = 0; column < columns; ++column) {
        m_list->InsertColumn(column, m_headers.value(column), CListCtrlEx::FormatLeft, column == ColumnType ? 50 : 100);
        m_list->SetColumnSorting(column, sortable,
                                 column == ColumnMatrix ? CListCtrlEx::ComparerNumberStringNoCase
                                                        : CListCtrlEx::ComparerStringNoCase);
    }
}

void CElementLinkEditDlg::ReadLinks()
{
    m_links.clear();
    if (m_document && m_element)
        m_document->LayoutGetLinksForElement(m_element, m_links, 1, 0);
}

void CElementLinkEditDlg::PopulateLinks()
{
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    for (size_t position = 0; position < m_links.size(); ++position) {
        const CLayoutLink& link = *m_links[position];
        CLayoutElement* other = link.GetInputElement() == m_element ? link.GetOutputElement() : link.GetInputElement();
        if (!other || other == m_element)
            continue;
        const int row = m_list->InsertItem(
            m_list->GetItemCount(),
            CDeviceEditDlgBase::TwoLineTag(other->ComposeTag(m_labelOption, other->GetContainer())),
            LinkDialogSupport::ElementImage(*other), quintptr(position));
        if (other->IsInput() || other->IsOutput() || other->IsBridge() || other->IsIOModule())
            m_list->SetCellColors(row, ColumnMatrix, other->GetLabelColor(),
                                  fromQColor(QApplication::palette().color(QPalette::Text)));
        QString typeName;
        if (IAppInterface* app = IAppInterface::instance())
            app->GetLayoutElementNameByType(other->GetType(), typeName);
        m_list->SetItemText(row, ColumnType, KindText(*other).isNull() ? typeName : KindText(*other));
        m_list->SetItemText(row, ColumnElement, typeName);
        m_list->SetItemText(row, ColumnDescription, other->GetDescription());
        m_list->SetItemText(row, ColumnAccessPoint, AccessPointText(*other));
        m_list->SetItemText(row, ColumnLinkType, LinkTypeText(link));
        if (ShowsSafetyFunctions())
            m_list->SetItemText(row, ColumnSFName, SafetyFunctionText(link));
    }
    m_list->SetColumnWidthAuto(-1, true);
    m_list->AdjustItemsHeight();
    m_list->setUpdatesEnabled(true);
    UpdateButtons();
}

QString CElementLinkEditDlg::KindText(const CLayoutElement& element) const
{
    if (element.IsInput())
        return m_kinds.value(KindInput);
    if (element.IsOutput())
        return m_kinds.value(KindOutput);
    if (element.IsLogicBlock())
        return m_kinds.value(KindLogic);
    if (element.IsBridge())
        return m_kinds.value(KindBridge);
    if (element.IsIOModule())
        return m_kinds.value(KindIOModule);
    return {};
}

QString CElementLinkEditDlg::AccessPointText(const CLayoutElement& element) const
{
    const int id = element.GetAccessPointId();
    const RisksAssessmentSpace::CRiskZone* point = m_document && id >= 0 ? m_document->GetAccesPointById(id) : nullptr;
    if (!point)
        return m_noAccessPointText;
    return SafeFormat(QStringLiteral("%02d - %s"), {qlonglong(id), point->GetDescription()});
}

QString CElementLinkEditDlg::LinkTypeText(const CLayoutLink& link) const
{
    switch (int(link.GetSWType())) {
    case 0:
        return m_logicText + QStringLiteral(" OFF");
    case 1:
        return m_logicText + QStringLiteral(" ON");
    case CLayoutLink::IOLink:
        switch (link.GetTotalSignals()) {
        case 1:
            return QStringLiteral("IO ") + m_oneSignalText;
        case 2:
            return QStringLiteral("IO ") + m_twoSignalsText;
        default:
            return QStringLiteral("IO Invalid núm of signals.");
        }
    case CLayoutLink::FeedbackLink:
        return m_feedbackText;
    default:
        return QStringLiteral("-");
    }
}

QString CElementLinkEditDlg::SafetyFunctionText(const CLayoutLink& link) const
{
    if (link.GetSFRef() < 1)
        return {};
    const PerformanceLevelCalculation::FuncDataPLGfx* function =
        std::as_const(*m_document).GetPLGfxData().GetSafetyFunctionById(link.GetSFRef());
    return function ? function->GetName() : QStringLiteral("<Invalid>");
}

bool CElementLinkEditDlg::ShowsSafetyFunctions() const
{
    return m_document && m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel;
}

bool CElementLinkEditDlg::MayEdit() const
{
    return m_document && m_element && m_document->IsEditAllowed();
}

void CElementLinkEditDlg::UpdateButtons()
{
    const bool mayEdit = MayEdit();
    m_delete->setEnabled(mayEdit && !m_list->GetSelectedRows().isEmpty());
    m_deleteAll->setEnabled(mayEdit && m_list->GetItemCount() > 0);
}

void CElementLinkEditDlg::OnRowSelection(int row)
{
    const size_t position = row >= 0 && row < m_list->GetItemCount() ? size_t(m_list->GetItemData(row)) : m_links.size();
    CLayoutViewBasic* view = GetActiveLayoutView();
    if (position < m_links.size() && view) {
        CLayoutLink* link = m_links[position];
        view->SelectElement(link->GetInputElement(), 1, 1);
        view->SelectElement(link->GetOutputElement(), 0, 1);
        view->SelectElement(link, 0, 1);
    }
    UpdateButtons();
}

void CElementLinkEditDlg::OnAddLinks()
{
    CLayoutViewBasic* view = GetActiveLayoutView();
    if (!view || !MayEdit())
        return;
    view->setFocus();
    if (view->OnSelectLink(m_element, this) <= 0)
        return;
    const CWaitCursor wait;
    ReadLinks();
    PopulateLinks();
}

void CElementLinkEditDlg::OnDeleteLinks()
{
    CLayoutViewBasic* view = GetActiveLayoutView();
    const QList<int> rows = m_list->GetSelectedRows();
    if (!view || !MayEdit() || rows.isEmpty())
        return;
    const CWaitCursor wait;
    std::vector<CLayoutLink*> deleted;
    for (int row : rows) {
        const size_t position = size_t(m_list->GetItemData(row));
        if (position < m_links.size() && view->DeleteLink(m_links[position]))
            deleted.push_back(m_links[position]);
    }
    std::erase_if(m_links, [&deleted](const CLayoutLink* link) {
        return std::find(deleted.begin(), deleted.end(), link) != deleted.end();
    });
    PopulateLinks();
}

void CElementLinkEditDlg::OnDeleteAllLinks()
{
    if (m_links.empty() || !MayEdit())
        return;
    // The language database may lack this question; an empty box would ask nothing.
    const QString question =
        Text("RODEDEZAV_UI", "MSG_ASKDELALLLINKS", "Do you want to delete all the links of this element?");
    if (RiskAssessmentUI::AppMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    CLayoutViewBasic* view = GetActiveLayoutView();
    if (!view)
        return;
    const CWaitCursor wait;
    // A link the view refuses to delete is still there, and so still listed.
    std::erase_if(m_links, [view](CLayoutLink* link) { return view->DeleteLink(link) != 0; });
    PopulateLinks();
}

void CElementLinkEditDlg::OnCopyLinks()
{
    if (!m_element || !MayEdit())
        return;
    if (!m_links.empty()) {
        const QString question = Text("RODEDEZAV_UI", "MSG_ASKCOPYLINKSFROMEL",
                                      "Current element's links will be removed, do you want to continue?");
        if (RiskAssessmentUI::AppMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
            return;
    }
    m_document->DoCopyElementLinks(this, m_element);
    const CWaitCursor wait;
    ReadLinks();
    PopulateLinks();
    if (CLayoutViewBasic* view = GetActiveLayoutView())
        view->viewport()->update();
}

} // namespace LayoutMatrixUI
