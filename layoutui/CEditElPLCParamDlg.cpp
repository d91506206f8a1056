#include "layoutui/CEditElPLCParamDlg.h"

#include "app/WindowUtils.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/COutputFeedbackInfo.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <initializer_list>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

using LinkDialogSupport::Text;

namespace {

COutputFeedbackInfo* feedbackOf(CLayoutElement* element)
{
    return dynamic_cast<COutputFeedbackInfo*>(element);
}

// Every id of the map the values lack, added empty; how many.
int addMissing(PLCCfgParams& values, const CParamData::ParamMap& ids)
{
    const int before = values.GetCount();
    for (const auto& entry : ids)
        values.Add(entry.first, QString());
    return values.GetCount() - before;
}

// Each "%s" of the format takes the next text, a "%s" inside a text taken as it stands.
QString fillPlaceholders(QString format, std::initializer_list<QString> texts)
{
    qsizetype at = 0;
    for (const QString& text : texts) {
        at = format.indexOf(QLatin1String("%s"), at);
        if (at < 0)
            break;
        format.replace(at, 2, text);
        at += text.size();
    }
    return format;
}

} // namespace

CEditElPLCParamDlg::CEditElPLCParamDlg(CLayoutTypedElement* element, PLCCfgParams* values, QWidget* parent)
    : QDialog(parent)
    , m_cellEditor(WithControlId(new QLineEdit(this), IDC_CELL_EDITOR))
    , m_pElement(element)
    , m_pParams(values)
    , m_plcLabel(WithControlId(new QLabel(QStringLiteral("Connect element to PLC:"), this), IDC_PLC_LABEL))
    , m_feedbackList(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_FEEDBACK_LIST))
    , m_feedbackLabel(WithControlId(new QLabel(QStringLiteral("Feedback parameters:"), this), IDC_FEEDBACK_LABEL))
    , m_copyTo(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_COPY_TO))
    , m_copyFrom(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_COPY_FROM))
    , m_plcCombo(WithControlId(new QComboBox(this), IDC_PLC_COMBO))
    , m_paramList(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_PARAM_LIST))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("PLC Parameters:"));
    setSizeGripEnabled(true);
    m_cellEditor->hide();
    m_copyTo->setText(QStringLiteral("Copy to..."));
    m_copyFrom->setText(QStringLiteral("Copy from..."));

    auto* top = new QHBoxLayout;
    top->addWidget(m_plcLabel);
    top->addWidget(m_plcCombo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copyFrom);
    buttons->addWidget(m_copyTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_paramList, 2);
    layout->addWidget(m_feedbackLabel);
    layout->addWidget(m_feedbackList, 1);
    layout->addLayout(buttons);
    // 499 x 269 dialog units.
    resize(749, 437);

    connect(m_plcCombo, &QComboBox::currentIndexChanged, this, &CEditElPLCParamDlg::OnCbnSelchangeCombo1);
    connect(m_copyTo, &QPushButton::clicked, this, &CEditElPLCParamDlg::OnBnClickedBtcopy);
    connect(m_copyFrom, &QPushButton::clicked, this, &CEditElPLCParamDlg::OnBnClickedBtcopyfrom);
}

CEditElPLCParamDlg::~CEditElPLCParamDlg() = default;

CMovrekDoc* CEditElPLCParamDlg::Document() const
{
    if (m_document)
        return m_document;
    const CLayoutViewBasic* view = LinkDialogSupport::ActiveLayoutView(nullptr);
    return view ? view->GetDocument() : nullptr;
}

bool CEditElPLCParamDlg::EditAllowed() const
{
    const CMovrekDoc* document = Document();
    return document && document->IsEditAllowed();
}

bool CEditElPLCParamDlg::SetPLC(long plcId)
{
    m_pPLC = nullptr;
    const CMovrekDoc* document = Document();
    if (!document)
        return false;
    CLayoutObjectList plcs;
    document->LayoutGetPLCLst(plcs);
    for (CLayoutObject* object : plcs) {
        auto* plc = static_cast<CLayoutPLC*>(object);
        if (plc && plc->GetId() == plcId) {
            m_pPLC = plc;
            return true;
        }
    }
    return false;
}

long CEditElPLCParamDlg::GetPLC() const
{
    return m_pPLC ? m_pPLC->GetId() : -1;
}

int CEditElPLCParamDlg::RequiredMapType() const
{
    return m_pElement && (m_pElement->IsInput() || m_pElement->IsReset()) ? CParamData::InputParams
                                                                          : CParamData::OutputParams;
}

PLCCfgParams* CEditElPLCParamDlg::FeedbackParams() const
{
    COutputFeedbackInfo* feedback = feedbackOf(m_pElement);
    return feedback ? feedback->GetPLCFeedbackParams() : nullptr;
}

int CEditElPLCParamDlg::DoModal()
{
    OnInitDialog();
    exec();
    return MsgBox::IDOK;
}

void CEditElPLCParamDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    PrepareHeaders(m_paramList);
    PrepareHeaders(m_feedbackList);
    PopulatePLCcb();
    // A read-only project is shown as it is: the values are neither made nor completed.
    if (m_pPLC && m_pParams && EditAllowed()) {
        if (m_pParams->GetCount() == 0)
            MatchParametersToPLC();
        else if (m_pParams->GetCount() < m_pPLC->GetNumOfParams(RequiredMapType()))
            CompleteMissingParameters();
        if (const PLCCfgParams* feedback = FeedbackParams()) {
            const int inputs = m_pPLC->GetNumOfParams(CParamData::InputParams);
            if (feedback->GetCount() < inputs)
                CompleteFBackMissingParameters();
            else if (feedback->GetCount() > inputs)
                MatchFBackParametersToPLC();
        }
    }
    PopulateParams();
}

void CEditElPLCParamDlg::TranslateStaticCtrls()
{
    using LinkDialogSupport::Translate;
    Translate(this, "RODEDEZAV_UI", "DLG_CAPELPLCPARAM");
    Translate(m_plcLabel, "RODEDEZAV_UI", "LABEL_CONELPLC");
    Translate(m_feedbackLabel, "RODEDEZAV_UI", "LABEL_FBACKPARAM");
    Translate(m_copyTo, "RODEDEZAV_UI", "IDC_BTCOPYTO");
    m_copyFrom->setText(Text("RODEDEZAV_UI", "LABEL_COPYFROM", "Copy from:"));
}

void CEditElPLCParamDlg::PrepareHeaders(CustomUICtrls::CListCtrlEx* list)
{
    using CustomUICtrls::CListCtrlEx;
    list->DeleteAllColumns();
    list->InsertColumn(ColumnParameter, Text("RODEDEZAV_UI", "COL_PARAM2", "Parameter"), CListCtrlEx::FormatLeft, 200);
    list->InsertColumn(ColumnValue, Text("RODEDEZAV_UI", "COL_VAL", "Value"), CListCtrlEx::FormatCenter, 100);
    list->SetColumnColors(ColumnParameter, RGBValue(200, 200, 200), RGBValue(0, 0, 0));
    list->SetColumnReadOnly(ColumnParameter);
    list->SetColumnEditor(
        ColumnValue,
        [this](QWidget**, int, int, QString& cell, quintptr, CListCtrlEx*, int) {
            m_cellEditor->setText(cell);
            return 1;
        },
        [this](QWidget**, int, int column, QString& cell, quintptr id, CListCtrlEx* edited, int update) {
            if (!update || column != ColumnValue || !EditAllowed())
                return 0;
            cell = m_cellEditor->text();
            SetVal(quint32(id), cell, edited);
            return 1;
        },
        m_cellEditor);
    list->SetColumnReadOnly(ColumnValue, !EditAllowed());
}

void CEditElPLCParamDlg::PopulatePLCcb()
{
    const QSignalBlocker quiet(m_plcCombo);
    m_plcCombo->clear();
    if (const CMovrekDoc* document = Document()) {
        CLayoutObjectList plcs;
        document->LayoutGetPLCLst(plcs);
        for (CLayoutObject* object : plcs)
            if (const auto* plc = static_cast<const CLayoutPLC*>(object))
                m_plcCombo->addItem(QStringLiteral("%1 - %2").arg(plc->GetId()).arg(plc->GetDescription()),
                                    QVariant::fromValue<qlonglong>(plc->GetId()));
    }
    AdjustComboDropWidth(m_plcCombo);
    const bool editable = EditAllowed();
    // Read-only, no PLC is chosen for an element that has none.
    if (!m_pPLC && m_plcCombo->count() > 0 && editable) {
        m_plcCombo->setCurrentIndex(0);
        SetPLC(long(m_plcCombo->itemData(0).toLongLong()));
    } else {
        SelectPLCFromCb(GetPLC());
    }
    const bool anyPLC = m_plcCombo->count() > 0;
    m_copyTo->setEnabled(anyPLC && editable);
    m_copyFrom->setEnabled(anyPLC && editable);
    m_plcCombo->setEnabled(editable);
}

void CEditElPLCParamDlg::SelectPLCFromCb(long plcId)
{
    const QSignalBlocker quiet(m_plcCombo);
    m_plcCombo->setCurrentIndex(-1);
    for (int item = 0; item < m_plcCombo->count(); ++item)
        if (m_plcCombo->itemData(item).toLongLong() == plcId)
            m_plcCombo->setCurrentIndex(item);
}

void CEditElPLCParamDlg::MatchParametersToPLC()
{
    if (!m_pPLC || !m_pParams)
        return;
    CParamData::ParamMap ids;
    m_pPLC->GetParamMap(RequiredMapType(), ids);
    m_pParams->Clear();
    addMissing(*m_pParams, ids);
    if (PLCCfgParams* feedback = FeedbackParams()) {
        m_pPLC->GetParamMap(CParamData::InputParams, ids);
        addMissing(*feedback, ids);
    }
}

void CEditElPLCParamDlg::MatchFBackParametersToPLC()
{
    PLCCfgParams* feedback = FeedbackParams();
    if (!m_pPLC || !m_pParams || !feedback)
        return;
    CParamData::ParamMap ids;
    m_pPLC->GetParamMap(CParamData::InputParams, ids);
    feedback->Clear();
    addMissing(*feedback, ids);
}

int CEditElPLCParamDlg::CompleteMissingParameters()
{
    if (!m_pPLC || !m_pParams)
        return 0;
    CParamData::ParamMap ids;
    m_pPLC->GetParamMap(RequiredMapType(), ids);
    return addMissing(*m_pParams, ids);
}

int CEditElPLCParamDlg::CompleteFBackMissingParameters()
{
    PLCCfgParams* feedback = FeedbackParams();
    if (!m_pPLC || !m_pParams || !feedback)
        return 0;
    CParamData::ParamMap ids;
    m_pPLC->GetParamMap(CParamData::InputParams, ids);
    return addMissing(*feedback, ids);
}

void CEditElPLCParamDlg::PopulateParams()
{
    m_paramList->DeleteAllItems();
    m_feedbackList->DeleteAllItems();
    if (!m_pPLC)
        return;
    FillList(m_paramList, RequiredMapType(), m_pParams);
    const PLCCfgParams* feedback = FeedbackParams();
    m_feedbackList->setEnabled(feedback != nullptr);
    if (feedback)
        FillList(m_feedbackList, CParamData::InputParams, feedback);
}

void CEditElPLCParamDlg::FillList(CustomUICtrls::CListCtrlEx* list, int mapType, const PLCCfgParams* values)
{
    CParamData::ParamMap parameters;
    m_pPLC->GetParamMap(mapType, parameters);
    for (const auto& [id, description] : parameters) {
        const int row = list->InsertItem(list->GetItemCount(), description, -1, quintptr(id));
        if (const QString* value = values ? values->Get(id) : nullptr)
            list->SetItemText(row, ColumnValue, *value);
    }
    if (list->GetItemCount() > 0)
        list->SetColumnWidthAuto(-1, true);
}

void CEditElPLCParamDlg::SetVal(quint32 id, const QString& value, const CustomUICtrls::CListCtrlEx* list)
{
    PLCCfgParams* values = list == m_paramList ? m_pParams : FeedbackParams();
    if (!values || !values->Set(id, value))
        return;
    if (CMovrekDoc* document = Document())
        document->SetModifiedFlag(true);
}

void CEditElPLCParamDlg::keyPressEvent(QKeyEvent* event)
{
    CustomUICtrls::CListCtrlEx* editing = m_feedbackList->GetEditRow() >= 0 ? m_feedbackList : m_paramList;
    if (!RiskAssessmentUI::EndCellEditByKey(event, editing))
        QDialog::keyPressEvent(event);
}

void CEditElPLCParamDlg::OnCbnSelchangeCombo1()
{
    if (m_plcCombo->currentIndex() < 0)
        return;
    const long chosen = long(m_plcCombo->currentData().toLongLong());
    if (!EditAllowed()) {
        SelectPLCFromCb(GetPLC());
        return;
    }
    if (chosen != GetPLC()) {
        const QString question = Text("RODEDEZAV_UI", "MSG_ASKPLCCH",
                                      "If you change the PLC the current PLC values will be lost. Do you want to "
                                      "change the PLC?");
        if (RiskAssessmentUI::AppMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
            != MsgBox::IDYES) {
            SelectPLCFromCb(GetPLC());
            return;
        }
        SetPLC(chosen);
    } else if (!m_pParams || m_pParams->GetCount() == m_pPLC->GetNumOfParams(RequiredMapType())) {
        return;
    }
    MatchParametersToPLC();
    PopulateParams();
    if (CMovrekDoc* document = Document())
        document->SetModifiedFlag(true);
}

std::vector<CLayoutElement*> CEditElPLCParamDlg::PickElementsOfClass(CMovrekDoc& document, bool oneOnly)
{
    std::set<long> excluded{m_pElement->GetId()};
    CDlgElementSelect select(this);
    select.SetDocument(&document);
    select.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    select.SetFilterClass(m_pElement->GetRuntimeClass());
    select.SetFilterOfIds(&excluded);
    select.AllowOneCheckOnly(oneOnly ? 1 : 0);
    if (select.DoModal() != MsgBox::IDOK)
        return {};
    return select.GetSelectedElements();
}

void CEditElPLCParamDlg::OnBnClickedBtcopy()
{
    CMovrekDoc* document = Document();
    if (!m_pPLC || !m_pElement || !m_pParams || !document || !EditAllowed())
        return;
    const std::vector<CLayoutElement*> targets = PickElementsOfClass(*document, false);
    const COutputFeedbackInfo* feedback = feedbackOf(m_pElement);
    bool copied = false;
    for (CLayoutElement* target : targets) {
        if (!target || target == m_pElement || !target->IsKindOf(m_pElement->GetRuntimeClass()))
            continue;
        auto* typed = static_cast<CLayoutTypedElement*>(target);
        // The PLC shown here, whose parameters the copied values belong to.
        typed->SetPLC(m_pPLC->GetId(), 1);
        typed->GetPLCParams()->Replace(*m_pParams);
        if (COutputFeedbackInfo* targetFeedback = feedbackOf(target); feedback && targetFeedback)
            targetFeedback->GetPLCFeedbackParams()->Replace(*feedback->GetPLCFeedbackParams());
        copied = true;
    }
    if (copied)
        document->SetModifiedFlag(true);
}

void CEditElPLCParamDlg::OnBnClickedBtcopyfrom()
{
    CMovrekDoc* document = Document();
    if (!m_pPLC || !m_pElement || !m_pParams || !document || !EditAllowed())
        return;
    const std::vector<CLayoutElement*> picked = PickElementsOfClass(*document, true);
    if (picked.size() != 1)
        return;
    CLayoutElement* chosen = picked.front();
    if (!chosen || !chosen->IsTypedElement())
        return;
    const auto* source = static_cast<const CLayoutTypedElement*>(chosen);
    const long plcId = source->GetPLC();
    if (plcId < 0 || !document->LayoutGetPLCById(plcId)) {
        QString tag;
        source->GetTagId(tag, 0);
        RiskAssessmentUI::AppMessageBox(
            fillPlaceholders(Text("RODEDEZAV_UI", "LOG_NOPLC", "The element %s (%s) is not linked to a PLC."),
                             {source->GetDescription(), tag}),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_pElement->SetPLC(plcId, 1);
    SetPLC(plcId);
    m_pParams->Replace(*source->GetPLCParams());
    const COutputFeedbackInfo* sourceFeedback = feedbackOf(const_cast<CLayoutTypedElement*>(source));
    if (COutputFeedbackInfo* feedback = feedbackOf(m_pElement); feedback && sourceFeedback)
        feedback->GetPLCFeedbackParams()->Replace(*sourceFeedback->GetPLCFeedbackParams());
    PopulateParams();
    SelectPLCFromCb(plcId);
    document->SetModifiedFlag(true);
}

} // namespace LayoutMatrixUI
