#pragma once

#include "modules/pldiagram/dialogs/CSFComponentsDlgBase.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

#include "layout/CLayoutObjectList.h"

namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace CustomUICtrls {
class CMFCButtonEx;
}

// "Generate Safety Function from Matrix Links": the engineer builds the architecture of a
// safety function without subsystems from the layout. Picking an input proposes its logic
// neighbours and lets him pick the output it drives; logic elements without PL data get a
// direct-PL subsystem at once. On OK the working copy holds the chosen subsystems; Cancel
// takes back every subsystem the dialog created and the references it gave the elements.
class CCreateOrAssignSFDlg : public PLDiagram::CSFComponentsDlgBase
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 3060,
        IDC_ADD_INPUT = 3045,
        IDC_REMOVE_INPUT = 3046,
        IDC_ADD_LOGIC = 3047,
        IDC_REMOVE_LOGIC = 3048,
        IDC_REMOVE_OUTPUT = 3050,
        IDC_LOAD_LIBRARY = 3058,
    };
    static constexpr int AddPicture = 225;
    static constexpr int LibraryPicture = 252;
    static constexpr int SharedSubsystemIcon = 21;
    static constexpr int SistemaLibrary = 1024;
    static constexpr int VdmaLibrary = 1025;

    // A proposed component: the subsystem and, when this dialog created it, the layout element
    // it was created for.
    using Entry = ComponentEntry;

    CCreateOrAssignSFDlg(QWidget* parent, CMovrekDoc* document);
    ~CCreateOrAssignSFDlg() override;

    // Copies the function and lists its subsystems by kind; nothing without function or model.
    void LoadFromSafetyFunction(const PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction);
    int GetIncorrectCount(int kind) const { return m_incorrect[size_t(kind)]; }

    // ---- the dialog's commands
    void OnAddInput();
    void OnAddLogic();
    void OnRemove(int kind);
    void OnEditComponent(int kind);
    void OnLoadFromLibrary();
    // The layout elements of the selected component selected on the layout.
    void OnSelectionChange(int kind);

    // The subsystems this dialog created and the references it gave go again; idempotent.
    void DiscardCreatedComponents();
    void accept() override;
    void reject() override;

private slots:
    void OnInitDialog();

private:
    // The subsystem the element stands for, asked when it stands for several; 0 for none.
    long ChooseElementSubsystem(LayoutMatrixSpace::CLayoutElement* element);
    // One element chosen from the candidates (the layout's elements of the filter classes
    // when the list is null); null when cancelled.
    LayoutMatrixSpace::CLayoutElement* ChooseElement(const LayoutMatrixSpace::CLayoutObjectList* candidates,
                                                     const std::vector<const CRuntimeClass*>& classes);
    int AddLogicComponents(const std::vector<LayoutMatrixSpace::CLayoutElement*>& elements);
    // A direct-PL subsystem on a logic element without PL data; 0 when the model or the
    // element refuses it, nothing left behind then.
    long CreateDirectSubsystem(LayoutMatrixSpace::CLayoutElement& element);
    // The output's subsystem, once, with the logic between the input and it and the auxiliary
    // relays on the way.
    // True when it was added.
    bool AddOutput(LayoutMatrixSpace::CLayoutElement* output, const LayoutMatrixSpace::CLayoutElement* input);
    // The auxiliary relays on the way to the output, each an output too with its own logic.
    void AddAuxiliaryRelays(LayoutMatrixSpace::CLayoutElement* output, const LayoutMatrixSpace::CLayoutElement* input,
                            std::vector<LayoutMatrixSpace::CLayoutElement*> relays);
    void ApplyTestedOutputRule(const LayoutMatrixSpace::CLayoutElement& output);
    bool AppendOnce(int kind, const Entry& entry);
    void RefreshComponentList(int kind);
    void UpdateControlStates();
    long SelectedSubsystem(int kind) const;
    void ContextMenu(int kind, const QPoint& point);

    std::array<int, 3> m_incorrect{};
    // A subsystem created here for a logic element, with its PL element.
    struct Created
    {
        long subsystemId = 0;
        long elementId = 0;
        LayoutMatrixSpace::CLayoutElement* element = nullptr;
    };
    // Detaches a subsystem created here from its element and gives its ids back to the model's
    // sequences, so that the model is as before; false when the model refused.
    bool DropCreated(long subsystemId);

    // Every subsystem created here, until OK keeps them.
    std::vector<Created> m_created;
    QString m_multiSelect, m_configureLogic, m_logicNotDirect, m_nameAndType, m_editText,
        m_loadLibraryText, m_noElementWithPLData;
    std::array<CustomUICtrls::CMFCButtonEx*, 3> m_removeButtons{};
    CustomUICtrls::CMFCButtonEx* m_loadLibrary = nullptr;
};
