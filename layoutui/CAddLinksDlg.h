#pragma once

#include "layoutui/CLinkRequestDlg.h"

class QRadioButton;

namespace CustomUICtrls {
class CMultiLineCheckListBoxImg;
}

namespace LayoutMatrixUI {

// The elements one element is to be linked to, taken over from the connections of another
// element of its class (mode 0) or picked from a list of linkable elements filtered by zone and
// kind (mode 1). The mode and the kind are remembered for the rest of the run.
class CAddLinksDlg : public CLinkRequestDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1096,
        IDC_MODE_EXISTING = 1100,
        IDC_MODE_LIST = 1101,
        IDC_EXISTING_COMBO = 1102,
        IDC_FROM_LABEL = 1104,
        IDC_LINKTO_LABEL = 1105,
        IDC_CONNECTIONS_LIST = 1106,
        IDC_SELECTION_LIST = 1107,
        IDC_LINKTO_LABEL2 = 1108,
        IDC_KIND_INPUTS = 1154,
        IDC_KIND_OUTPUTS = 1155,
        IDC_KIND_IOMODULES = 1156,
        IDC_KIND_OTHERS = 1157
    };
    enum Kind
    {
        KindInputs = 0,
        KindOutputs = 1,
        KindIOModules = 2,
        KindOthers = 3
    };

    enum Mode
    {
        ModeExisting = 0,
        ModeList = 1
    };

    explicit CAddLinksDlg(QWidget* parent = nullptr);

    // Neither an IO module nor an input wired to one already may take a link to an IO module.
    static bool CanLinkToIOModules(const LayoutMatrixSpace::CLayoutElement* element, CMovrekDoc* document);
    ~CAddLinksDlg() override;

    void OnInitDialog() override;

    // The record of the selection list's current row, or null.
    LayoutMatrixSpace::linkData* GetSelectedLinkData() const;
    // The candidate as an unticked row of the list, unless it is linked to the source already;
    // the label replaces its tag when not empty. The row's index, -1 when not added.
    int AddLinkToElementLst(LayoutMatrixSpace::CLayoutElement* candidate, const LayoutMatrixSpace::linkData& request,
                            CustomUICtrls::CMultiLineCheckListBoxImg* list, const QString& label);

    void OnBnClickedOk();
    void OnCbnSelchangeCbselAP();
    void OnCbnSelchangeCbexistingelement();
    void OnBnClickedRlinkopt();

    QComboBox* GetExistingCombo() const { return m_existingCombo; }
    CustomUICtrls::CMultiLineCheckListBoxImg* GetConnectionsList() const { return m_connectionsList; }
    CustomUICtrls::CMultiLineCheckListBoxImg* GetSelectionList() const { return m_selectionList; }
    QRadioButton* GetModeRadio(int mode) const { return m_modeRadios[mode]; }
    QRadioButton* GetKindRadio(int kind) const { return m_kindRadios[kind]; }

    // The mode and kind chosen last in this run: 0 and 0 at start.
    static int m_selOpt;
    static int m_nFilter;

private:
    void TranslateStaticCtrls();
    void PopulateExistingElements();
    void PopulateLinkToList(LayoutMatrixSpace::CLayoutElement* element, CustomUICtrls::CMultiLineCheckListBoxImg* list,
                            bool fromExisting);
    void PopulateFromExisting(LayoutMatrixSpace::CLayoutElement& existing,
                              CustomUICtrls::CMultiLineCheckListBoxImg* list);
    void PopulateFromLayout(CustomUICtrls::CMultiLineCheckListBoxImg* list);
    bool MatchesKind(const LayoutMatrixSpace::CLayoutElement& candidate, bool contained) const;
    void ReadRadios();
    void EmptyLists();

    QComboBox* m_existingCombo;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_connectionsList;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_selectionList;
    QRadioButton* m_modeRadios[2];
    QRadioButton* m_kindRadios[4];
    QLabel* m_fromLabel;
    QLabel* m_linkToLabel;
    QLabel* m_linkToLabel2;
};

} // namespace LayoutMatrixUI
