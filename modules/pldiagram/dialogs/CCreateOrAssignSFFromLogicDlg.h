#pragma once

#include "modules/pldiagram/dialogs/CSFComponentsDlgBase.h"

#include <QString>

#include <array>
#include <vector>

class CRuntimeClass;
class QLabel;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLogicBlock;
} // namespace LayoutMatrixSpace
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls

// "Generate safety function components from logic block expression": proposes a safety
// function's inputs (the elements the block's expression names), outputs (what the block
// drives) and logic (the IO modules between them and the block's PLC) with the PL subsystem
// each element carries. Elements without PL data are listed in red and keep OK disabled. It
// changes nothing in the model; on OK the working copy holds the listed subsystems.
class CCreateOrAssignSFFromLogicDlg : public PLDiagram::CSFComponentsDlgBase
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 3108,
        IDC_LOGIC_BLOCK = 3126,
        IDC_LOGIC_BLOCK_LABEL = 3128,
        IDC_COUNTS = 3127,
        IDC_REMOVE_INPUT = 3046,
        IDC_REMOVE_LOGIC = 3047,
        IDC_REMOVE_OUTPUT = 3050,
    };

    // A proposed component: a subsystem of the model (0 when the element carries no PL data)
    // and the element it was collected from (null for the function's own subsystems).
    using SFComponentEntry = ComponentEntry;

    CCreateOrAssignSFFromLogicDlg(QWidget* parent, CMovrekDoc* document);
    ~CCreateOrAssignSFFromLogicDlg() override;

    // The lists hold the working copy's subsystems by kind again; their total.
    int LoadListsFromSF();
    int GetMissingCount(int kind) const { return m_missing[size_t(kind)]; }

    // ---- the dialog's commands
    void OnSelchangeLogicBlock();
    void EditComponent(int kind);
    void RemoveComponent(int kind);

private slots:
    void OnInitDialog();

private:
    void FillLogicBlockCombo();
    // The block's inputs, outputs and logic appended to the lists; false for a block that is
    // not valid.
    bool CollectFromBlock(const LayoutMatrixSpace::CLayoutLogicBlock& block);
    // An entry per subsystem the element carries, or one without PL data.
    void AppendElementEntries(int kind, LayoutMatrixSpace::CLayoutElement* element);
    // The nearest elements of the class, each once, with its first subsystem.
    void AddTerminalElements(int kind, const LayoutMatrixSpace::CLayoutElement& from, const CRuntimeClass* elementClass,
                             int direction);
    void AddBlockPLC(const LayoutMatrixSpace::CLayoutLogicBlock& block);
    // Its count of entries without PL data.
    int FillComponentListBox(int kind);
    void FillComponentListBoxes();
    void UpdateState();
    QString ElementTag(const LayoutMatrixSpace::CLayoutElement& element) const;
    // The entry of the list box's selected row, or -1.
    int SelectedEntry(int kind) const;

    std::array<int, 3> m_missing{};
    int m_lastBlock = -1;
    QString m_nameAndType, m_countsFormat, m_missingMessage;
    CustomUICtrls::CComboBoxImg* m_blocks = nullptr;
    QLabel* m_blockLabel = nullptr;
    QLabel* m_counts = nullptr;
    std::array<CustomUICtrls::CMFCButtonEx*, 3> m_removeButtons{};
};
