#include "layoutui/CIOModuleAddLinkDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CColorStaticST.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/SystemColors.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "platform/ColorRef.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

unsigned ioRequiredSignals(const LinkDialogSupport::LinkDataList& list)
{
    unsigned sum = 0;
    for (const linkData& record : list)
        if (record.bLink)
            sum += unsigned(record.nSignals);
    return sum;
}

// An IO signal link of an output or an auxiliary relay.
bool ioHasSignalLink(const CLayoutElement& element, const CLayoutObjectList* links)
{
    if (element.IsOutput())
        return static_cast<const CLayoutOutputElement&>(element).IsOutputConnected(links);
    return element.IsAuxRelay() && static_cast<const CLayoutAuxRelay&>(element).IsOutputConnected(links);
}

bool ioHasModuleLink(const CLayoutElement& element, const CLayoutObjectList* links)
{
    return element.IsInput() && static_cast<const CLayoutInputElement&>(element).HasIOModuleLink(links);
}

// A signal choice as a request: code 0 none, 1 or 2 module signals, 3 a feedback.
void ioApplySignal(linkData& record, long code)
{
    switch (code) {
    case CIOModuleAddLinkDlg::SignalEmpty:
        record = {0, record.pElement, record.pSubElement, CLayoutLink::SwitchedOnLink, 0, record.lSFId};
        break;
    case CIOModuleAddLinkDlg::Signal1:
    case CIOModuleAddLinkDlg::Signal2:
        record = {1, record.pElement, record.pSubElement, CLayoutLink::IOLink, int(code), record.lSFId};
        break;
    case CIOModuleAddLinkDlg::SignalFeedback:
        record = {1, record.pElement, record.pSubElement, CLayoutLink::FeedbackLink, 1, record.lSFId};
        break;
    default:
        break;
    }
}

} // namespace

CIOModuleAddLinkDlg::CIOModuleAddLinkDlg(QWidget* parent)
    : CLinkRequestDlg(IDD, parent)
    , m_strEmpty(QStringLiteral("<Empty>"))
    , m_outputsLabel(WithControlId(new QLabel(QStringLiteral("Outputs:"), this), IDC_OUTPUTS_LABEL))
    , m_inputsLabel(WithControlId(new QLabel(QStringLiteral("Inputs:"), this), IDC_INPUTS_LABEL))
    , m_inputCounter(WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_INPUT_COUNTER))
    , m_inputSignals(WithControlId(new QComboBox(this), IDC_INPUT_SIGNAL_COMBO))
    , m_feedbackSignals(WithControlId(new QComboBox(this), IDC_FEEDBACK_COMBO))
    , m_outputSignals(WithControlId(new QComboBox(this), IDC_OUTPUT_SIGNAL_COMBO))
    , m_outputCounter(WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_OUTPUT_COUNTER))
    , m_inputList(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_INPUT_LIST))
    , m_outputList(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_OUTPUT_LIST))
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_inputCounter->setText(QStringLiteral("Number of free inputs on module %d of %d"));
    m_outputCounter->setText(QStringLiteral("Number of free outputs on module %d of %d"));
    for (QComboBox* editor : {m_inputSignals, m_feedbackSignals, m_outputSignals})
        editor->hide();
    for (CustomUICtrls::CListCtrlExMultiLine* list : {m_inputList, m_outputList})
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    QVBoxLayout* layout = StartLayout();
    layout->addWidget(m_inputsLabel);
    layout->addWidget(m_inputList, 75);
    layout->addWidget(m_inputCounter);
    layout->addWidget(CreateSeparator());
    layout->addWidget(m_outputsLabel);
    layout->addWidget(m_outputList, 25);
    layout->addWidget(m_outputCounter);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    resize(560, 520);

    connect(m_okButton, &QPushButton::clicked, this, &CIOModuleAddLinkDlg::OnBnClickedOk);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, &CIOModuleAddLinkDlg::OnCbnSelchangeCbselzone);
}

CIOModuleAddLinkDlg::~CIOModuleAddLinkDlg() = default;

CLayoutIOModule* CIOModuleAddLinkDlg::GetIOModule() const
{
    return m_pElement && m_pElement->IsIOModule() ? static_cast<CLayoutIOModule*>(m_pElement) : nullptr;
}

QComboBox* CIOModuleAddLinkDlg::GetSignalCombo(int id) const
{
    for (QComboBox* editor : {m_inputSignals, m_feedbackSignals, m_outputSignals})
        if (editor->objectName() == QString::number(id))
            return editor;
    return nullptr;
}

void CIOModuleAddLinkDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (m_pDoc)
        m_nLabelOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    PrepareListHeaders();
    PopulateAPCombo();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        for (CustomUICtrls::CListCtrlExMultiLine* list : {m_inputList, m_outputList})
            list->SetImageList(&services->GetLayoutElementsImageList(),
                               CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const CLayoutIOModule* module = GetIOModule();
    if (m_pDoc && module) {
        m_nUsedInputs = module->GetUsedInputs(&m_pDoc->GetLayoutLinkLst());
        m_nUsedOutputs = module->GetUsedOutputs(&m_pDoc->GetLayoutLinkLst());
    }
    PopulateInputList();
    PopulateOutputList();
    const unsigned maxInputs = module ? module->GetMaxInputs() : 0;
    const unsigned maxOutputs = module ? module->GetMaxOutputs() : 0;
    if (m_nUsedInputs >= maxInputs || maxInputs == 0) {
        m_inputList->setEnabled(false);
        m_outputList->SetColumnReadOnly(ColumnInSignal, true);
    }
    if (m_nUsedOutputs >= maxOutputs || maxOutputs == 0)
        m_outputList->SetColumnReadOnly(ColumnOutSignal, true);
}

void CIOModuleAddLinkDlg::TranslateStaticCtrls()
{
    using LinkDialogSupport::Text;
    using LinkDialogSupport::Translate;
    TranslateCommonCtrls();
    m_strEmpty = Text("RODEDEZAV_UI", "LABEL_EMPTY", "<Empty>");
    Translate(m_inputsLabel, "RODEDEZAV_UI", "PANE_INPUTE");
    Translate(m_outputsLabel, "RODEDEZAV_UI", "PANE_OUTPUTE");
    m_strUsedInputsFmt = Text("RODEDEZAV_UI", "LABEL_USEDINPUTS", "Number of used inputs %d of %d");
    m_strUsedOutputsFmt = Text("RODEDEZAV_UI", "LABEL_USEDOUTPUTS", "Number of used outputs %d of %d");
    m_arrSignalNames = LinkDialogSupport::SignalNames(m_strEmpty);
}

void CIOModuleAddLinkDlg::PrepareListHeaders()
{
    using LinkDialogSupport::Text;
    const QString matrix = Text("RODEDEZAV_UI", "COL_MATRIX", "Matrix Code");
    const QString element = Text("RODEDEZAV_UI", "COL_ELE", "Element");
    const QString inSignal = Text("RODEDEZAV_UI", "COL_ISIGNAL", "In. Signal");
    const QString outSignal = Text("RODEDEZAV_UI", "COL_OSIGNAL", "Out. Signal");
    for (CustomUICtrls::CListCtrlExMultiLine* list : {m_inputList, m_outputList}) {
        list->Reset();
        const bool outputs = list == m_outputList;
        list->InsertColumn(ColumnMatrix, matrix, CListCtrlEx::FormatLeft, outputs ? 225 : 250);
        list->InsertColumn(ColumnElement, element, CListCtrlEx::FormatLeft, 100);
        list->InsertColumn(ColumnInSignal, inSignal, CListCtrlEx::FormatCenter, outputs ? 75 : 100);
        if (outputs)
            list->InsertColumn(ColumnOutSignal, outSignal, CListCtrlEx::FormatCenter, 100);
        for (int column = 0; column < list->GetColumnCount(); ++column)
            list->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerString);
    }
    LinkDialogSupport::FillSignalCombo(m_inputSignals, m_arrSignalNames, {SignalEmpty, Signal1, Signal2});
    LinkDialogSupport::FillSignalCombo(m_outputSignals, m_arrSignalNames, {SignalEmpty, Signal1, Signal2});
    LinkDialogSupport::FillSignalCombo(m_feedbackSignals, m_arrSignalNames, {SignalEmpty, SignalFeedback});
}

void CIOModuleAddLinkDlg::PopulateInputList()
{
    m_inputList->DeleteAllItems();
    m_lstLinks.clear();
    if (CLayoutIOModule* module = GetIOModule())
        ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList* links) {
            const bool listed = (container ? candidate.IsLinkageAllowed() && !candidate.IsOutput()
                                           : candidate.IsInput())
                                && !ioHasModuleLink(candidate, links) && !m_pDoc->AlreadyLinked(*module, &candidate)
                                && LinkDialogSupport::Linkable(*module, candidate);
            if (!listed)
                return;
            linkData& record = m_lstLinks.emplace_back(LinkDialogSupport::RequestFor(candidate, container));
            QString text;
            if (container) {
                container->GetSubTagId(candidate.GetId(), text);
                if (!candidate.GetDescription().isEmpty())
                    text += QStringLiteral(" -") + candidate.GetDescription();
            } else {
                text = LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, nullptr, QStringLiteral("\n"));
            }
            AddElementToInputList(candidate, text, record);
        });
    m_inputList->AdjustItemsHeight();
    UpdateUsedInputs();
}

void CIOModuleAddLinkDlg::PopulateOutputList()
{
    m_outputList->DeleteAllItems();
    m_lstOutputLinks.clear();
    m_lstFeedbackLinks.clear();
    if (CLayoutIOModule* module = GetIOModule())
        ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList* links) {
            const bool listed = (!container || candidate.IsLinkageAllowed())
                                && (candidate.IsOutput() || candidate.IsAuxRelay())
                                && !ioHasSignalLink(candidate, links)
                                && !m_pDoc->AlreadyLinked(*module, &candidate)
                                && LinkDialogSupport::Linkable(*module, candidate);
            if (!listed)
                return;
            const linkData request = LinkDialogSupport::RequestFor(candidate, container);
            AddElementToOutputList(
                candidate, LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral("\n")),
                m_lstOutputLinks.emplace_back(request), m_lstFeedbackLinks.emplace_back(request));
        });
    m_outputList->AdjustItemsHeight();
    UpdateUsedOutputs();
}

int CIOModuleAddLinkDlg::InsertElementRow(CustomUICtrls::CListCtrlExMultiLine* list, const CLayoutElement& element,
                                          const QString& text, linkData& record, bool allInUse)
{
    const int row = list->InsertItem(list->GetItemCount(), text, LinkDialogSupport::ElementImage(element),
                                     quintptr(&record));
    list->SetCellColors(row, ColumnMatrix, element.GetLabelColor(), RGBValue(0, 0, 0));
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(element.GetType(), typeName);
    list->SetItemText(row, ColumnElement, typeName);
    list->SetItemText(row, ColumnInSignal, m_arrSignalNames.value(SignalEmpty));
    if (allInUse)
        list->SetRowColors(row, fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorBtnFace, palette())),
                           RGBValue(0, 0, 0));
    auto show = [this](QWidget**, int, int column, QString& text, quintptr, CListCtrlEx* owner, int) {
        return InitInputEditor(owner, column, text);
    };
    auto hide = [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx* owner, int) {
        return EndInputEditor(owner, row, column, text);
    };
    list->SetCellEditor(row, ColumnInSignal, show, hide, list == m_inputList ? m_inputSignals : m_feedbackSignals);
    if (list == m_outputList) {
        list->SetItemText(row, ColumnOutSignal, m_arrSignalNames.value(SignalEmpty));
        list->SetCellEditor(row, ColumnOutSignal, show, hide, m_outputSignals);
    }
    return row;
}

void CIOModuleAddLinkDlg::AddElementToInputList(const CLayoutElement& element, const QString& text, linkData& record)
{
    const CLayoutIOModule* module = GetIOModule();
    InsertElementRow(m_inputList, element, text, record, module && module->AllInputsInUse(&m_pDoc->GetLayoutLinkLst()));
}

void CIOModuleAddLinkDlg::AddElementToOutputList(const CLayoutElement& element, const QString& text, linkData& output,
                                                 linkData& feedback)
{
    const CLayoutIOModule* module = GetIOModule();
    const int row = InsertElementRow(m_outputList, element, text, output,
                                     module && module->AllOutputsInUse(&m_pDoc->GetLayoutLinkLst()));
    m_outputList->SetCellData(row, ColumnInSignal, qintptr(&feedback));
}

QComboBox* CIOModuleAddLinkDlg::EditorOf(CListCtrlEx* list, int column) const
{
    if (list == m_inputList && column == ColumnInSignal)
        return m_inputSignals;
    if (list == m_outputList)
        return column == ColumnInSignal ? m_feedbackSignals : column == ColumnOutSignal ? m_outputSignals : nullptr;
    return nullptr;
}

int CIOModuleAddLinkDlg::InitInputEditor(CListCtrlEx* list, int column, const QString& text)
{
    QComboBox* editor = EditorOf(list, column);
    if (editor && editor->count() > 0)
        editor->setCurrentIndex(std::max(0, editor->findText(text, Qt::MatchStartsWith)));
    return 1;
}

int CIOModuleAddLinkDlg::EndInputEditor(CListCtrlEx* list, int row, int column, QString& text)
{
    QComboBox* editor = EditorOf(list, column);
    if (!editor || editor->currentIndex() < 0)
        return 0;
    text = editor->currentText();
    AddSignal(list, editor->currentData().toLongLong(), column, row);
    return 1;
}

void CIOModuleAddLinkDlg::AddSignal(CListCtrlEx* list, long code, int column, int row)
{
    if (!list || row < 0 || row >= list->GetItemCount())
        return;
    const bool feedbackCell = list == m_outputList && column == ColumnInSignal;
    auto* record = reinterpret_cast<linkData*>(feedbackCell ? quintptr(list->GetCellData(row, column))
                                                            : list->GetItemData(row));
    // The feedback column offers only the empty choice and a feedback.
    if (record && (!feedbackCell || code == SignalEmpty || code == SignalFeedback))
        ioApplySignal(*record, code);
    if (list == m_outputList && column == ColumnOutSignal)
        UpdateUsedOutputs();
    else
        UpdateUsedInputs();
}

unsigned CIOModuleAddLinkDlg::GetUserRequiredInputCount() const
{
    return ioRequiredSignals(m_lstLinks) + ioRequiredSignals(m_lstFeedbackLinks);
}

unsigned CIOModuleAddLinkDlg::GetUserRequiredOutputCount() const
{
    return ioRequiredSignals(m_lstOutputLinks);
}

bool CIOModuleAddLinkDlg::ShowBudget(CustomUICtrls::CColorStaticST* counter, const QString& format, unsigned used,
                                     unsigned max)
{
    QString text = format;
    text.replace(text.indexOf(QStringLiteral("%d")), 2, QString::number(used));
    text.replace(text.indexOf(QStringLiteral("%d")), 2, QString::number(max));
    counter->setText(text);
    const bool within = used <= max;
    counter->SetBkColor(within ? RGBValue(0, 255, 0) : RGBValue(255, 0, 0));
    return within;
}

void CIOModuleAddLinkDlg::UpdateUsedInputs()
{
    const CLayoutIOModule* module = GetIOModule();
    m_bInputsInRange = ShowBudget(m_inputCounter, m_strUsedInputsFmt, m_nUsedInputs + GetUserRequiredInputCount(),
                                  module ? module->GetMaxInputs() : 0);
    m_okButton->setEnabled(m_bInputsInRange && m_bOutputsInRange);
    if (m_bInputsInRange && module && m_nUsedInputs < module->GetMaxInputs())
        m_outputList->SetColumnReadOnly(ColumnInSignal, false);
}

void CIOModuleAddLinkDlg::UpdateUsedOutputs()
{
    const CLayoutIOModule* module = GetIOModule();
    m_bOutputsInRange = ShowBudget(m_outputCounter, m_strUsedOutputsFmt, m_nUsedOutputs + GetUserRequiredOutputCount(),
                                   module ? module->GetMaxOutputs() : 0);
    m_okButton->setEnabled(m_bInputsInRange && m_bOutputsInRange);
}

void CIOModuleAddLinkDlg::OnCbnSelchangeCbselzone()
{
    PopulateInputList();
    PopulateOutputList();
}

void CIOModuleAddLinkDlg::OnBnClickedOk()
{
    m_inputList->HideEditor(1);
    m_outputList->HideEditor(1);
    // Both budgets must hold: a module is never given more signals than it has.
    if (!m_bInputsInRange || !m_bOutputsInRange)
        return;
    for (const LinkDialogSupport::LinkDataList* requests : {&m_lstOutputLinks, &m_lstFeedbackLinks})
        for (const linkData& record : *requests)
            if (record.bLink)
                m_lstLinks.push_back(record);
    if (GetIOModule())
        m_pSourceContainer = m_pElement->GetContainer();
    accept();
}

} // namespace LayoutMatrixUI
