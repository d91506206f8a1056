#include "modules/pldiagram/dialogs/CCreateOrAssignSFFromLogicDlg.h"

#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutLogicBlock.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CBlinkingCaption.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

const quint32 MissingColour = RGBValue(255, 0, 0);

const LayoutMatrixSpace::CIdRefList* referencesOf(const CLayoutElement& element)
{
    const LayoutMatrixSpace::CIdRefList* references = element.GetSBRefs();
    return references && references->IdRefGetcount() > 0 ? references : nullptr;
}

} // namespace

CCreateOrAssignSFFromLogicDlg::CCreateOrAssignSFFromLogicDlg(QWidget* parent, CMovrekDoc* document)
    : CSFComponentsDlgBase(parent, document, IDD)
{
    setWindowTitle(QStringLiteral("Generate safety function components from logic block expression"));
    m_nameAndType = AppText(PlUi, QStringLiteral("ID_FMTSFANDTYPE"), QStringLiteral("SF Name: %s\nType: %s"));
    m_countsFormat = AppText(PlUi, QStringLiteral("LABEL_ILOCOUNT"),
                             QStringLiteral("Inputs: %d , Logic: %d , Outputs: %d"));
    m_missingMessage = AppText(PlUi, QStringLiteral("MSG_NOSBDATAERED"),
                               QStringLiteral("The elements marked in red do not have PL data. You must exit from "
                                              "this dialog and enter their PL data first."));

    auto* blockRow = new QHBoxLayout;
    m_blockLabel = new QLabel(QStringLiteral("Logic block:"), this);
    m_blockLabel->setObjectName(QString::number(IDC_LOGIC_BLOCK_LABEL));
    blockRow->addWidget(m_blockLabel);
    m_blocks = new CustomUICtrls::CComboBoxImg(this);
    m_blocks->setObjectName(QString::number(IDC_LOGIC_BLOCK));
    blockRow->addWidget(m_blocks, 1);
    TopRows()->addLayout(blockRow);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QString::number(IDC_COUNTS));
    BottomRows()->addWidget(m_counts);

    const std::array<int, 3> removeIds{IDC_REMOVE_INPUT, IDC_REMOVE_LOGIC, IDC_REMOVE_OUTPUT};
    for (int kind : {Inputs, Logic, Outputs}) {
        m_removeButtons[size_t(kind)] = AddListButton(kind, removeIds[size_t(kind)], RemovePicture);
        connect(m_removeButtons[size_t(kind)], &QPushButton::clicked, this, [this, kind] { RemoveComponent(kind); });
        connect(ListBox(kind), &CustomUICtrls::CListBoxST::itemDoubleClick, this, [this, kind] { EditComponent(kind); });
    }
    connect(m_blocks, &QComboBox::currentIndexChanged, this, &CCreateOrAssignSFFromLogicDlg::OnSelchangeLogicBlock);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCreateOrAssignSFFromLogicDlg::~CCreateOrAssignSFFromLogicDlg() = default;

int CCreateOrAssignSFFromLogicDlg::LoadListsFromSF()
{
    return LoadListsFromWorkingCopy();
}

void CCreateOrAssignSFFromLogicDlg::OnInitDialog()
{
    setWindowTitle(PLDiagram::Text(PlUi, QStringLiteral("DLG_GENSFFROMLOGICEXP"),
                                   QStringLiteral("Generate safety function from logical expression")));
    QString label;
    if (PLDiagram::LookupText(PlUi, QStringLiteral("LABEL_SELLOGICBLOCK"), label))
        m_blockLabel->setText(label);
    InitCommonControls(m_nameAndType);
    m_blocks->SetImageList(&m_images);
    FillLogicBlockCombo();
    FillComponentListBoxes();
    UpdateState();
}

void CCreateOrAssignSFFromLogicDlg::FillLogicBlockCombo()
{
    if (!m_document)
        return;
    const QSignalBlocker quiet(m_blocks);
    CLayoutObjectList blocks;
    m_document->LayoutGetRuntimeElements(blocks, CLayoutLogicBlock::staticClass(), 1);
    for (LayoutMatrixSpace::CLayoutObject* object : blocks) {
        auto* block = dynamic_cast<CLayoutLogicBlock*>(object);
        if (!block || !block->IsValid())
            continue;
        const int item = m_blocks->InsertItem(-1, ElementTag(*block), m_images.ImageOfElementType(block->GetType()),
                                              block->GetLogicExp().GetExpression());
        m_blocks->SetItemData(item, qintptr(block));
    }
    m_blocks->SetCurSel(-1);
}

QString CCreateOrAssignSFFromLogicDlg::ElementTag(const CLayoutElement& element) const
{
    return element.ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(), element.GetContainer());
}

// ---------------------------------------------------------------- collecting from a block

void CCreateOrAssignSFFromLogicDlg::OnSelchangeLogicBlock()
{
    const int chosen = m_blocks->GetCurSel();
    if (m_lastBlock != -1 && chosen != m_lastBlock) {
        const QString question = QStringLiteral("You've changed to a different logic block. If you change the block "
                                                "current data will be discarded.\nContinue?");
        if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES) {
            const QSignalBlocker quiet(m_blocks);
            m_blocks->SetCurSel(m_lastBlock);
            return;
        }
        ClearLayoutSelection();
    }
    LoadListsFromSF();
    const auto* block = chosen < 0 ? nullptr : reinterpret_cast<const CLayoutLogicBlock*>(m_blocks->GetItemData(chosen));
    if (block && !CollectFromBlock(*block))
        PLDiagram::MessageBox(QStringLiteral("ERROR: Logic block '%1' is not valid or does not evaluate to a valid "
                                             "logic expression, could not use this logic block.")
                                  .arg(ElementTag(*block)),
                              MsgBox::MB_ICONEXCLAMATION);
    m_lastBlock = chosen;
    FillComponentListBoxes();
    UpdateState();
}

bool CCreateOrAssignSFFromLogicDlg::CollectFromBlock(const CLayoutLogicBlock& block)
{
    if (!block.IsValid())
        return false;
    LayoutMatrixSpace::CLogicBlockExpression::InputMap operands;
    block.GetLogicExp().GetInputListAsNumbers(operands);
    for (const auto& operand : operands) {
        CLayoutElement* input = m_document->LayoutFindElementById(operand.first);
        if (!input)
            continue;
        AppendElementEntries(Inputs, input);
        AddTerminalElements(Logic, *input, LayoutMatrixSpace::CLayoutIOModule::staticClass(), 1);
    }
    CLayoutObjectList driven;
    m_document->LayoutGetOutputsAndAuxRelaysForLogicBlock(&block, driven);
    for (LayoutMatrixSpace::CLayoutObject* object : driven) {
        auto* output = dynamic_cast<CLayoutElement*>(object);
        if (!output)
            continue;
        AppendElementEntries(Outputs, output);
        if (output->IsOutput()) {
            AddTerminalElements(Outputs, *output, LayoutMatrixSpace::CLayoutAuxRelay::staticClass(), 2);
            AddTerminalElements(Logic, *output, LayoutMatrixSpace::CLayoutIOModule::staticClass(), 2);
        }
    }
    AddBlockPLC(block);
    return true;
}

void CCreateOrAssignSFFromLogicDlg::AppendElementEntries(int kind, CLayoutElement* element)
{
    std::vector<SFComponentEntry>& list = m_entries[size_t(kind)];
    if (const LayoutMatrixSpace::CIdRefList* references = referencesOf(*element)) {
        for (long id : references->IdRefGetSet())
            list.push_back({id, element});
    } else {
        list.push_back({0, element});
    }
}

void CCreateOrAssignSFFromLogicDlg::AddTerminalElements(int kind, const CLayoutElement& from,
                                                        const CRuntimeClass* elementClass, int direction)
{
    CLayoutObjectList found;
    from.GetTerminalElementsOfClass(&m_document->GetLayoutLinkLst(), elementClass, direction, found, 0, 0);
    std::vector<SFComponentEntry>& list = m_entries[size_t(kind)];
    for (LayoutMatrixSpace::CLayoutObject* object : found) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (!element || std::any_of(list.begin(), list.end(),
                                    [element](const SFComponentEntry& entry) { return entry.element == element; }))
            continue;
        const LayoutMatrixSpace::CIdRefList* references = referencesOf(*element);
        list.push_back({references ? references->IdRefGetFirst() : 0, element});
    }
}

void CCreateOrAssignSFFromLogicDlg::AddBlockPLC(const CLayoutLogicBlock& block)
{
    CLayoutElement* plc = m_document->LayoutFindElementById(block.GetPLC());
    if (!plc || !plc->IsPLC())
        return;
    std::vector<SFComponentEntry>& logic = m_entries[Logic];
    const LayoutMatrixSpace::CIdRefList* references = referencesOf(*plc);
    if (!references) {
        logic.push_back({0, plc});
        return;
    }
    // A PLC modelled by channels is taken through its IO modules, not as a device of its own.
    for (long id : references->IdRefGetSet())
        if (m_model->IsSBDirect(id))
            logic.push_back({id, plc});
}

// ---------------------------------------------------------------- showing

int CCreateOrAssignSFFromLogicDlg::FillComponentListBox(int kind)
{
    CustomUICtrls::CListBoxST* box = ListBox(kind);
    box->ResetContent();
    int missing = 0;
    const std::vector<SFComponentEntry>& list = m_entries[size_t(kind)];
    for (size_t index = 0; index < list.size(); ++index) {
        const SFComponentEntry& entry = list[index];
        int row = -1;
        if (const SubsistemaPLGfx* subsystem = m_model ? m_model->GetSBById(entry.subsystemId) : nullptr) {
            QString tag;
            if (entry.element)
                entry.element->GetTagId(tag);
            row = AddSubsystemRow(box, entry.subsystemId, *subsystem, tag, IncorrectColour);
        } else if (entry.element) {
            row = box->AddString(ElementTag(*entry.element), m_images.ImageOfElementType(entry.element->GetType()));
            box->SetItemBkColor(row, MissingColour, false);
            ++missing;
        }
        if (row >= 0)
            box->SetItemData(row, qintptr(index));
    }
    m_missing[size_t(kind)] = missing;
    return missing;
}

void CCreateOrAssignSFFromLogicDlg::FillComponentListBoxes()
{
    for (int kind : {Inputs, Logic, Outputs})
        FillComponentListBox(kind);
}

void CCreateOrAssignSFFromLogicDlg::UpdateState()
{
    for (int kind : {Inputs, Logic, Outputs})
        m_removeButtons[size_t(kind)]->setEnabled(ListBox(kind)->count() > 0);
    m_message->SetBkColor(ButtonFaceColour());
    const int inputRows = ListBox(Inputs)->count();
    const int outputRows = ListBox(Outputs)->count();
    Caption(Inputs)->SetBlinking(inputRows == 0 || m_missing[Inputs] > 0);
    Caption(Outputs)->SetBlinking((inputRows > 0 && outputRows == 0) || m_missing[Outputs] > 0);
    const bool missing = std::any_of(m_missing.begin(), m_missing.end(), [](int count) { return count > 0; });
    m_message->SetTextColor(MissingColour);
    m_message->setText(missing ? m_missingMessage : QString());
    OkButton()->setEnabled(!missing && !m_entries[Inputs].empty() && !m_entries[Outputs].empty());
    m_counts->setText(SafeFormat(m_countsFormat, {inputRows, ListBox(Logic)->count(), outputRows}));
}

int CCreateOrAssignSFFromLogicDlg::SelectedEntry(int kind) const
{
    const CustomUICtrls::CListBoxST* box = ListBox(kind);
    const int row = box->currentRow();
    return row < 0 || !box->item(row)->isSelected() ? -1 : int(box->GetItemData(row));
}

// ---------------------------------------------------------------- list commands

void CCreateOrAssignSFFromLogicDlg::EditComponent(int kind)
{
    const int index = SelectedEntry(kind);
    if (index < 0 || !EditComponentSubsystem(m_entries[size_t(kind)][size_t(index)].subsystemId))
        return;
    FillComponentListBox(kind);
    ListBox(kind)->clearSelection();
    UpdateState();
}

void CCreateOrAssignSFFromLogicDlg::RemoveComponent(int kind)
{
    const int index = SelectedEntry(kind);
    if (index < 0)
        return;
    std::vector<SFComponentEntry>& list = m_entries[size_t(kind)];
    list.erase(list.begin() + index);
    FillComponentListBox(kind);
    UpdateState();
}
