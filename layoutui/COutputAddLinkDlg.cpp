#include "layoutui/COutputAddLinkDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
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

COutputAddLinkDlg::COutputAddLinkDlg(QWidget* parent)
    : CLinkRequestDlg(IDD, parent)
    , m_strEmpty(QStringLiteral("<Empty>"))
    , m_elementList(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_ELEMENT_LIST))
    , m_inputsLabel(WithControlId(new QLabel(QStringLiteral("Inputs:"), this), IDC_INPUTS_LABEL))
    , m_ioLabel(WithControlId(new QLabel(QStringLiteral("IO modules:"), this), IDC_IO_LABEL))
    , m_ioGrid(WithControlId(new CListCtrlEx(this), IDC_IO_GRID))
    , m_feedbackCombo(WithControlId(new QComboBox(this), IDC_FEEDBACK_COMBO))
    , m_outputCombo(WithControlId(new QComboBox(this), IDC_OUTPUT_COMBO))
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_elementList->setSortingEnabled(true);
    m_ioGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_feedbackCombo->hide();
    m_outputCombo->hide();
    QVBoxLayout* layout = StartLayout();
    layout->addWidget(m_inputsLabel);
    layout->addWidget(m_elementList, 50);
    layout->addWidget(CreateSeparator());
    layout->addWidget(m_ioLabel);
    layout->addWidget(m_ioGrid, 50);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    resize(520, 480);

    connect(m_okButton, &QPushButton::clicked, this, &COutputAddLinkDlg::OnBnClickedOk);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, &COutputAddLinkDlg::OnCbnSelchangeCbselzone);
}

COutputAddLinkDlg::~COutputAddLinkDlg() = default;

void COutputAddLinkDlg::OnInitDialog()
{
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_elementList->SetImageList(&services->GetLayoutElementsImageList());
    TranslateStaticCtrls();
    if (m_pDoc)
        m_nLabelOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    PrepareListHeaders();
    PopulateAPCombo();
    PopulateInputList();
    PopulateIOList();
}

void COutputAddLinkDlg::TranslateStaticCtrls()
{
    using LinkDialogSupport::Translate;
    TranslateCommonCtrls();
    m_strEmpty = LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_EMPTY", "<Empty>");
    Translate(m_inputsLabel, "RODEDEZAV_UI", "PANE_INPUTE");
    Translate(m_ioLabel, "RODEDEZAV_UI", "PANE_IOMODULES");
    m_arrSignalNames = LinkDialogSupport::SignalNames(m_strEmpty);
}

void COutputAddLinkDlg::PrepareListHeaders()
{
    using LinkDialogSupport::Text;
    m_ioGrid->Reset();
    m_ioGrid->InsertColumn(ColumnMatrix, Text("RODEDEZAV_UI", "COL_MATRIX", "Matrix Code"), CListCtrlEx::FormatLeft,
                           200);
    m_ioGrid->InsertColumn(ColumnInputs, Text("RODEDEZAV_UI", "PANEL_INPUTE", "Inputs"), CListCtrlEx::FormatCenter, 50);
    m_ioGrid->InsertColumn(ColumnOutputs, Text("RODEDEZAV_UI", "PANEL_OUTPUTE", "Outputs"), CListCtrlEx::FormatCenter,
                           50);
    m_ioGrid->InsertColumn(ColumnInSignal, Text("RODEDEZAV_UI", "COL_ISIGNAL", "In. Signal"), CListCtrlEx::FormatCenter,
                           75);
    m_ioGrid->InsertColumn(ColumnOutSignal, Text("RODEDEZAV_UI", "COL_OSIGNAL", "Out. Signal"),
                           CListCtrlEx::FormatCenter, 75);
    LinkDialogSupport::FillSignalCombo(m_feedbackCombo, m_arrSignalNames, {SignalEmpty, SignalFeedback});
    LinkDialogSupport::FillSignalCombo(m_outputCombo, m_arrSignalNames, {SignalEmpty, Signal1, Signal2});
}

void COutputAddLinkDlg::PopulateInputList()
{
    m_elementList->ResetContent();
    m_lstLinks.clear();
    CLayoutElement* source = m_pElement;
    ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList*) {
        const bool listed = (container ? candidate.IsLinkageAllowed()
                                             && (candidate.IsInput() || candidate.IsLogicBlock() || candidate.IsReset())
                                       : candidate.IsInput())
                            && !m_pDoc->AlreadyLinked(*source, &candidate)
                            && LinkDialogSupport::Linkable(*source, candidate);
        if (!listed)
            return;
        linkData& record = m_lstLinks.emplace_back(LinkDialogSupport::RequestFor(candidate, container));
        LinkDialogSupport::AddRequestRow(
            m_elementList, LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral(" -")),
            candidate, record);
    });
}

void COutputAddLinkDlg::PopulateIOList()
{
    m_ioGrid->DeleteAllItems();
    m_lstFeedbackLinks.clear();
    m_lstOutputLinks.clear();
    // The records they named are gone.
    m_pFeedbackLink = m_pOutputLink = nullptr;
    CLayoutElement* source = m_pElement;
    ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList*) {
        const bool listed = candidate.IsIOModule()
                            && (container ? candidate.IsLinkageAllowed() : !m_pDoc->AlreadyLinked(*source, &candidate))
                            && LinkDialogSupport::Linkable(*source, candidate);
        if (!listed)
            return;
        const linkData request = LinkDialogSupport::RequestFor(candidate, container, CLayoutLink::IOLink);
        AddElementToList(candidate,
                         LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral(" -")),
                         m_lstFeedbackLinks.emplace_back(request), m_lstOutputLinks.emplace_back(request));
    });
}

void COutputAddLinkDlg::AddElementToList(const CLayoutElement& element, const QString& text, linkData& feedback,
                                         linkData& output)
{
    const auto& module = static_cast<const CLayoutIOModule&>(element);
    const CLayoutObjectList* links = &m_pDoc->GetLayoutLinkLst();
    const int row = m_ioGrid->InsertItem(m_ioGrid->GetItemCount(), text, -1, quintptr(&feedback));
    m_ioGrid->SetCellData(row, ColumnOutSignal, qintptr(&output));
    const quint32 red = RGBValue(255, 0, 0);
    const quint32 black = RGBValue(0, 0, 0);
    auto show = [this](QWidget**, int, int column, QString& cell, quintptr, CListCtrlEx*, int) {
        return InitEditor(column, cell);
    };
    auto hide = [this](QWidget**, int at, int column, QString& cell, quintptr, CListCtrlEx*, int) {
        return EndEditor(at, column, cell);
    };
    const struct
    {
        int countColumn;
        int signalColumn;
        int freeSignals;
        QComboBox* editor;
    } sides[] = {
        {ColumnInputs, ColumnInSignal, int(module.GetMaxInputs()) - int(module.GetUsedInputs(links)), m_feedbackCombo},
        {ColumnOutputs, ColumnOutSignal, int(module.GetMaxOutputs()) - int(module.GetUsedOutputs(links)),
         m_outputCombo},
    };
    for (const auto& side : sides) {
        m_ioGrid->SetItemText(row, side.countColumn, QString::number(side.freeSignals));
        m_ioGrid->SetItemText(row, side.signalColumn, m_strEmpty);
        if (side.freeSignals <= 0) {
            m_ioGrid->SetCellColors(row, side.countColumn, red, black);
            m_ioGrid->SetCellColors(row, side.signalColumn, red, black);
            m_ioGrid->SetCellReadOnly(row, side.signalColumn, true);
        } else {
            m_ioGrid->SetCellEditor(row, side.signalColumn, show, hide, side.editor);
        }
    }
}

QComboBox* COutputAddLinkDlg::EditorOf(int column) const
{
    return column == ColumnInSignal ? m_feedbackCombo : column == ColumnOutSignal ? m_outputCombo : nullptr;
}

bool COutputAddLinkDlg::GridShows(int column, std::initializer_list<int> codes) const
{
    for (int row = 0; row < m_ioGrid->GetItemCount(); ++row)
        for (int code : codes)
            if (m_ioGrid->GetItemText(row, column) == m_arrSignalNames.value(code))
                return true;
    return false;
}

int COutputAddLinkDlg::UserConnectedOutput() const
{
    return GridShows(ColumnOutSignal, {Signal1, Signal2}) ? 1 : 0;
}

int COutputAddLinkDlg::UserFeedBackConnected() const
{
    return GridShows(ColumnInSignal, {SignalFeedback}) ? 1 : 0;
}

int COutputAddLinkDlg::InitEditor(int column, const QString& text)
{
    QComboBox* editor = EditorOf(column);
    if (editor && editor->count() > 0)
        editor->setCurrentIndex(std::max(0, editor->findText(text, Qt::MatchStartsWith)));
    return 1;
}

int COutputAddLinkDlg::EndEditor(int row, int column, QString& text)
{
    QComboBox* editor = EditorOf(column);
    if (!editor || editor->currentIndex() < 0)
        return 0;
    // One module carries the feedback and one the output signal; another choice waits until
    // the one shown is set back to empty.
    const bool taken = column == ColumnInSignal ? UserFeedBackConnected() : UserConnectedOutput();
    if (editor->currentIndex() >= 1 && taken)
        return 0;
    text = editor->currentText();
    SelectSignal(editor->currentData().toLongLong(), column, row);
    return 1;
}

void COutputAddLinkDlg::SelectSignal(long code, int column, int row)
{
    if (row < 0 || row >= m_ioGrid->GetItemCount())
        return;
    if (column == ColumnInSignal) {
        m_pFeedbackLink = code != SignalEmpty ? reinterpret_cast<linkData*>(m_ioGrid->GetItemData(row)) : nullptr;
    } else if (column == ColumnOutSignal) {
        m_pOutputLink = nullptr;
        if (code == Signal1 || code == Signal2) {
            m_pOutputLink = reinterpret_cast<linkData*>(quintptr(m_ioGrid->GetCellData(row, column)));
            m_pOutputLink->bLink = 1;
            m_pOutputLink->nSignals = int(code);
            m_pOutputLink->swType = CLayoutLink::IOLink;
        }
    }
}

void COutputAddLinkDlg::OnCbnSelchangeCbselzone()
{
    PopulateInputList();
    PopulateIOList();
}

void COutputAddLinkDlg::OnBnClickedOk()
{
    m_ioGrid->HideEditor(1);
    for (linkData* record : LinkDialogSupport::CheckedRequests(m_elementList))
        CheckLink(record);
    if (m_pFeedbackLink) {
        m_pFeedbackLink->bLink = 1;
        m_pFeedbackLink->swType = CLayoutLink::FeedbackLink;
        m_pFeedbackLink->nSignals = 1;
        m_lstLinks.push_back(*m_pFeedbackLink);
    }
    if (m_pOutputLink) {
        m_pOutputLink->bLink = 1;
        m_pOutputLink->swType = CLayoutLink::IOLink;
        m_lstLinks.push_back(*m_pOutputLink);
    }
    TakeSourceContainer();
    accept();
}

} // namespace LayoutMatrixUI
