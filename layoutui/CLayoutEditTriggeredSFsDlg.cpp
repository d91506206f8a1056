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

#include <algorithm>
#include <set>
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
    if (m_preselected)
        selectRows([this](const Trigger& trigger) { return trigger.link == m_preselected; });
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
    m_triggers.clear();
    if (!m_document || !m_element)
        return 0;
    std::vector<CLayoutLink*> links;
    m_element->GetLinksSuitabletoHoldSFRefs(links, &m_document->GetLayoutLinkLst());
    for (CLayoutLink* link : links) {
        const CLayoutElement* source = link->GetInputElement();
        // A safety relay's table holds the functions its link realises, one row each.
        if (link->GetSFRef() <= 0 && source && source->IsSafetyRelay()) {
            const std::set<long> recorded =
                static_cast<const CLayoutSafetyRelay*>(source)->GetSFTable().GetSFsForOutput(m_element->GetId());
            for (const long function : recorded)
                addRow({link, function, true});
            if (!recorded.empty())
                continue;
        }
        addRow({link, link->GetSFRef(), false});
    }
    return m_list->GetItemCount();
}

void CLayoutEditTriggeredSFsDlg::addRow(const Trigger& trigger)
{
    const CLayoutElement* source = trigger.link->GetInputElement();
    const QString tag = source ? source->ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(), source->GetContainer())
                               : QString();
    const int row = m_list->InsertItem(m_list->GetItemCount(), tag);
    m_list->SetItemData(row, m_triggers.size());
    m_triggers.push_back(trigger);
    m_list->SetCellColors(row, ColumnSource, source ? source->GetLabelColor() : paletteColor(QPalette::Base),
                          paletteColor(QPalette::Text));
    ShowReference(row, trigger.functionId);
}

const CLayoutEditTriggeredSFsDlg::Trigger* CLayoutEditTriggeredSFsDlg::TriggerOfRow(int row) const
{
    if (row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    const quintptr index = m_list->GetItemData(row);
    return index < m_triggers.size() ? &m_triggers[index] : nullptr;
}

void CLayoutEditTriggeredSFsDlg::selectRows(const std::function<bool(const Trigger&)>& wanted)
{
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (const Trigger* trigger = TriggerOfRow(row); trigger && wanted(*trigger)) {
            m_list->SelectItem(row, true);
            m_list->EnsureSubItemVisible(row, ColumnSource);
        }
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
    const Trigger* shown = TriggerOfRow(row);
    if (!shown || !MayEdit())
        return;
    const Trigger edited = *shown;
    CLayoutViewBasic* view = layoutView();
    if (view)
        view->SelectElement(edited.link, 1, 0);
    const CLayoutElement* target = edited.link->GetOutputElement();
    CSelectSafetyDlg::SetDefaultSelectedSF(edited.functionId);
    CSelectSafetyDlg choose(m_document, target ? target->GetAccessPointId() : -1,
                            view ? static_cast<QWidget*>(view) : static_cast<QWidget*>(this));
    if (choose.DoModal() != QDialog::Accepted || !replaceFunction(edited, CSelectSafetyDlg::GetSFId()))
        return;
    m_document->SetModifiedFlag(true);
    PopulateSafeFunctions();
    const long chosen = CSelectSafetyDlg::GetSFId();
    selectRows([&edited, chosen](const Trigger& trigger) {
        return trigger.link == edited.link && (trigger.functionId == chosen || !trigger.inRelayTable);
    });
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
    std::vector<Trigger> cleared;
    for (int row : rows)
        if (const Trigger* trigger = TriggerOfRow(row))
            cleared.push_back(*trigger);
    bool changed = false;
    for (const Trigger& trigger : cleared)
        changed = replaceFunction(trigger, 0) || changed;
    if (changed)
        m_document->SetModifiedFlag(true);
    PopulateSafeFunctions();
}

// The relay's table keeps the function under every pair that ends on this element: each of
// them changes, while the pairs of the relay's other outputs keep it.
bool CLayoutEditTriggeredSFsDlg::replaceFunction(const Trigger& trigger, long functionId)
{
    bool changed = false;
    if (trigger.inRelayTable) {
        auto* relay = static_cast<CLayoutSafetyRelay*>(trigger.link->GetInputElement());
        changed = relay->GetSFTable().ReplaceSFForOutput(trigger.functionId, functionId, m_element->GetId()) > 0;
    } else {
        changed = trigger.link->GetSFRef() != std::max(functionId, 0L);
        trigger.link->SetSFRef(functionId);
    }
    if (CLayoutViewBasic* view = layoutView(); changed && view)
        view->InvalidateElementRect(trigger.link);
    return changed;
}

void CLayoutEditTriggeredSFsDlg::OnRowChanged(int row)
{
    const Trigger* trigger = TriggerOfRow(row);
    if (CLayoutViewBasic* view = layoutView(); view && trigger)
        view->SelectElement(trigger->link, 1, 0);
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
