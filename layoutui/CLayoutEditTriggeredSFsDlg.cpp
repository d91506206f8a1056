#include "layoutui/CLayoutEditTriggeredSFsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <vector>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

constexpr int ClearBitmap = 401;

quint32 paletteColor(QPalette::ColorRole role)
{
    return fromQColor(QApplication::palette().color(role));
}

} // namespace

CLayoutEditTriggeredSFsDlg::CLayoutEditTriggeredSFsDlg(CMovrekDoc* document, CLayoutElement* element,
                                                       CLayoutLink* link, QWidget* parent)
    : QDialog(parent)
    , m_preselected(link)
    , m_document(document)
    , m_element(element)
    , m_otherText(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_OTHER"), QString()))
    , m_notAssignedText(IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL"), QString()))
    , m_info(WithControlId(new QLabel(QStringLiteral("Double click on entry to edit the triggered safety function"), this),
                           IDC_INFO))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_LIST))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_clear(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CLEAR))
{
    using LinkDialogSupport::Text;
    m_headers = {Text("RODEDEZAV_UI", "COL_SOURCE", "Source"), Text("RODEDEZAV_UI", "COL_TYPE", "Type"),
                 Text("PL_UI", "COL_SFNAME", "SF Name")};
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Triggered functions:"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_cancel->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_info);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(600, 300);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_clear, &QPushButton::clicked, this, &CLayoutEditTriggeredSFsDlg::OnClearReferences);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            [this](int row, int) { EditRow(row); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnRowChanged(current.isValid() ? current.row() : -1); });
}

CLayoutEditTriggeredSFsDlg::~CLayoutEditTriggeredSFsDlg() = default;

int CLayoutEditTriggeredSFsDlg::DoModal()
{
    OnInitDialog();
    exec();
    return QDialog::Accepted;
}

void CLayoutEditTriggeredSFsDlg::OnInitDialog()
{
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_clear->SetImage(ClearBitmap);
    m_clear->setEnabled(MayEdit());
    TranslateTexts();
    PrepareColumns();
    m_minimumSize = size();
    setMinimumSize(m_minimumSize);
    if (PopulateSafeFunctions() > 0)
        m_list->SetColumnWidthAuto(-1, true);
    if (!m_preselected)
        return;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (reinterpret_cast<CLayoutLink*>(m_list->GetItemData(row)) == m_preselected) {
            m_list->SelectItem(row, true);
            m_list->EnsureSubItemVisible(row, ColumnSource);
        }
}

void CLayoutEditTriggeredSFsDlg::TranslateTexts()
{
    QString caption;
    IAppInterface* app = IAppInterface::instance();
    if (app && m_element && m_document
        && app->GetUICtrlTxt(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("DLG_TRIGEREDSFFROM"), caption))
        setWindowTitle(SafeFormat(caption, {m_element->ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(),
                                                                  m_element->GetContainer())}));
    RiskAssessmentUI::TranslateControl(m_info, QStringLiteral("PL_UI"), QStringLiteral("LABEL_DBLCLICKEDITSF"));
    RiskAssessmentUI::TranslateControl(m_ok, QStringLiteral("PL_UI"), QStringLiteral("IDOK"));
    RiskAssessmentUI::TranslateControl(m_cancel, QStringLiteral("PL_UI"), QStringLiteral("IDCANCEL"));
}

void CLayoutEditTriggeredSFsDlg::PrepareColumns()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int widths[] = {50, 50, 300};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_list->InsertColumn(column, m_headers.value(column), CListCtrlEx::FormatLeft, widths[column]);
    const int sortable = CListCtrlEx::SortAscending | CListCtrlEx::SortToggle;
    m_list->SetColumnSorting(ColumnSource, sortable, CListCtrlEx::ComparerString);
    m_list->SetColumnSorting(ColumnType, sortable, CListCtrlEx::ComparerString);
    m_list->SetColumnSorting(ColumnSFName, sortable, CListCtrlEx::ComparerStringNoCase);
}

int CLayoutEditTriggeredSFsDlg::PopulateSafeFunctions()
{
    m_list->DeleteAllItems();
    if (!m_document || !m_element)
        return 0;
    std::vector<CLayoutLink*> links;
    m_element->GetLinksSuitabletoHoldSFRefs(links, &m_document->GetLayoutLinkLst());
    const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    for (CLayoutLink* link : links) {
        const CLayoutElement* source = link->GetInputElement();
        // A safety relay's table holds the functions its link realises, one row each.
        std::set<long> functions;
        if (link->GetSFRef() > 0)
            functions.insert(link->GetSFRef());
        else if (source && source->IsSafetyRelay())
            functions = static_cast<const LayoutMatrixSpace::CLayoutSafetyRelay*>(source)->GetSFTable().GetSFsForOutput(
                m_element->GetId());
        if (functions.empty())
            functions.insert(0);
        for (const long function : functions) {
            const int row = m_list->InsertItem(m_list->GetItemCount(),
                                               source ? source->ComposeTag(labelOption, source->GetContainer()) : QString());
            m_list->SetItemData(row, reinterpret_cast<quintptr>(link));
            m_list->SetCellColors(row, ColumnSource, source ? source->GetLabelColor() : paletteColor(QPalette::Base),
                                  paletteColor(QPalette::Text));
            ShowReference(row, function);
        }
    }
    return m_list->GetItemCount();
}

void CLayoutEditTriggeredSFsDlg::ShowReference(int row, long functionId)
{
    const PerformanceLevelCalculation::FuncDataPLGfx* function =
        m_document ? std::as_const(*m_document).GetPLGfxData().GetSafetyFunctionById(functionId) : nullptr;
    if (!function) {
        m_list->SetItemText(row, ColumnType, QStringLiteral("-"));
        m_list->SetItemText(row, ColumnSFName, m_notAssignedText);
        for (int column : {ColumnType, ColumnSFName})
            m_list->SetCellColors(row, column, paletteColor(QPalette::Base), paletteColor(QPalette::PlaceholderText));
        return;
    }
    QString type = m_otherText;
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance()) {
        const auto& types = services->GetIEC61800Map();
        if (const auto found = types.find(function->GetIEC61800Type()); found != types.end())
            type = found->second.Nombre;
    }
    m_list->SetItemText(row, ColumnType, type);
    m_list->SetItemText(row, ColumnSFName,
                        SafeFormat(QStringLiteral("%02d - %s"), {qlonglong(functionId), function->GetName()}));
    for (int column : {ColumnType, ColumnSFName})
        m_list->SetCellColors(row, column, paletteColor(QPalette::Base), paletteColor(QPalette::Text));
}

void CLayoutEditTriggeredSFsDlg::EditRow(int row)
{
    if (row < 0 || row >= m_list->GetItemCount() || !MayEdit())
        return;
    auto* link = reinterpret_cast<CLayoutLink*>(m_list->GetItemData(row));
    if (!link)
        return;
    CLayoutViewBasic* view = layoutView();
    if (view)
        view->SelectElement(link, 1, 0);
    const CLayoutElement* target = link->GetOutputElement();
    CSelectSafetyDlg::SetDefaultSelectedSF(link->GetSFRef());
    CSelectSafetyDlg choose(m_document, target ? target->GetAccessPointId() : -1,
                            view ? static_cast<QWidget*>(view) : static_cast<QWidget*>(this));
    if (choose.DoModal() != QDialog::Accepted)
        return;
    link->SetSFRef(CSelectSafetyDlg::GetSFId());
    m_document->SetModifiedFlag(true);
    ShowReference(row, link->GetSFRef());
    if (view)
        view->InvalidateElementRect(link);
}

void CLayoutEditTriggeredSFsDlg::OnClearReferences()
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty() || !MayEdit())
        return;
    const QString question = LinkDialogSupport::Text(
        "RODEDEZAV_UI", "MSG_ASKDELSFREFSFC",
        "Are you sure do you want to remove the selected Safety Function references to this component?");
    if (RiskAssessmentUI::AppMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    CLayoutViewBasic* view = layoutView();
    for (int row : rows) {
        auto* link = reinterpret_cast<CLayoutLink*>(m_list->GetItemData(row));
        if (!link)
            continue;
        link->SetSFRef(-1);
        if (view)
            view->InvalidateElementRect(link);
    }
    m_document->SetModifiedFlag(true);
    PopulateSafeFunctions();
}

void CLayoutEditTriggeredSFsDlg::OnRowChanged(int row)
{
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    auto* link = reinterpret_cast<CLayoutLink*>(m_list->GetItemData(row));
    if (CLayoutViewBasic* view = layoutView(); view && link)
        view->SelectElement(link, 1, 0);
}

bool CLayoutEditTriggeredSFsDlg::MayEdit() const
{
    return m_document && m_element && m_document->IsEditAllowed();
}

CLayoutViewBasic* CLayoutEditTriggeredSFsDlg::layoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_view);
}

} // namespace LayoutMatrixUI
