#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CImageList.h"
#include "productdb/catalog/EMechSafetySolution.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ESDCatalogData {

// Builds one electromechanical solution of a catalog device: its texts, its category and PL
// data, and up to two channels of parts, each part with its own PL data and whether the layout
// element made of it may be linked. Works on a copy that the caller takes back after OK; the
// solution is recalculated and verified after every change and the findings are logged.
class CESMEditorCatalogDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 5002,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_REFERENCE = 1009,
        IDC_DESCRIPTION_LABEL = 1018,
        IDC_REFERENCE_LABEL = 1019,
        IDC_MANUFACTURER_LABEL = 1023,
        IDC_LIST_CH1 = 1043,
        IDC_LIST_CH2 = 1044,
        IDC_ADD_CH1 = 1045,
        IDC_ADD_CH2 = 1046,
        IDC_EDIT_CH1 = 1047,
        IDC_LABEL_CH2 = 1048,
        IDC_LABEL_CH1 = 1049,
        IDC_EDIT_CH2 = 1050,
        IDC_EL_DC_CH1 = 1054,
        IDC_EL_DC_CH2 = 1055,
        IDC_DELETE_CH1 = 1057,
        IDC_DELETE_CH2 = 1058,
        IDC_CATEGORY = 1059,
        IDC_LOG = 1227,
        IDC_MANUFACTURER = 1709,
        IDC_DESCRIPTION = 1783,
        IDC_ARCHITECTURE = 2143,
        IDC_LINK_HINT = 2144,
        IDC_LOG_LABEL = 2145,
        IDC_EL_MTTFD_CH1 = 3019,
        IDC_EL_MTTFD_CH2 = 3020,
        IDC_CCF = 3027,
        IDC_DCAVG = 3028,
        IDC_MTTFD = 3029,
        IDC_LIBRARY_CH1 = 3058,
        IDC_LIBRARY_CH2 = 3059
    };
    // The two columns of channel controls.
    enum ChannelNumber { FirstChannel = 1, SecondChannel = 2 };
    // Where a list item's element stands: its block in the channel, the element in the block.
    struct BL_EL_POS
    {
        ESafetyChannel::Position block;
        ESafetyChannelBlock::Position element;
    };

    CESMEditorCatalogDlg(const EMechSafetySolution& solution, QWidget* parent = nullptr);
    ~CESMEditorCatalogDlg() override;

    // MsgBox::IDOK when the author confirmed a solution that passed the checks, else
    // MsgBox::IDCANCEL.
    int DoModal();
    // Fills the controls from the working copy, once; a solution without architecture opens
    // the category dialog at once.
    void OnInitDialog();

    // The working copy.
    EMechSafetySolution& GetSolution() { return m_solution; }
    const EMechSafetySolution& GetSolution() const { return m_solution; }

    // The lists laid out for the category; the item count of both.
    int RefreshArchitecture();
    int FillChannelList(ESafetyChannel& channel, CustomUICtrls::CMultiLineCheckListBoxImg* list,
                        std::vector<BL_EL_POS>& positions);
    void AddChannelElement(int channel);
    void UpdateUIButtons();
    void UpdateDCAvgButton();
    void UpdateCCFButton();
    void ShowElementValues(int channel, const ESafetyChannelElement* element);
    void VerifyAndLog();
    void RecalculateAndVerify();
    // The element of the same id in the other channel becomes a copy; 1 when there was one.
    int SyncTwinElement(const ESafetyChannelElement& element, int channel);

    void OnEditElement(int channel);
    void OnElementDC(int channel);
    void OnElementMTTFd(int channel);
    void OnElementFromLibrary(int channel);
    void OnDeleteElement(int channel);
    void OnSelectionChanged(int channel);
    void OnLinkageChanged(int channel, int row);
    void OnCategory();
    void OnSolutionMTTFd();
    void OnSolutionDCAvg();
    void OnSolutionCCF();
    // Accepts only an architecture that fits the category and has a linkable element.
    void OnOK();

private:
    void buildControls();
    QWidget* buildChannelColumn(int channel);
    void translateStaticCtrls();
    void setButtonImages();
    void buildLogImages();

    ESafetyChannel& channelOf(int channel);
    CustomUICtrls::CMultiLineCheckListBoxImg* listOf(int channel) const { return m_lists[index(channel)]; }
    std::vector<BL_EL_POS>& positionsOf(int channel) { return m_positions[index(channel)]; }
    static std::size_t index(int channel) { return channel == FirstChannel ? 0 : 1; }
    static int otherOf(int channel) { return channel == FirstChannel ? SecondChannel : FirstChannel; }
    int refillList(int channel);
    // The element of the list's selected item; null without one.
    ESafetyChannelElement* selectedElement(int channel);
    void reselect(int channel, int row);
    // Both channels' value buttons from their selected elements.
    void showSelectedValues();
    // After the element of the channel took new PL data.
    void elementValuesChanged(int channel, const ESafetyChannelElement& element);
    // The message of the architecture check; empty when the architecture fits the category.
    QString architectureFault() const;
    void tell(const QString& prompt) const;

    EMechSafetySolution m_solution;
    QString m_reference;
    QString m_manufacturer;
    QString m_description;
    std::array<std::vector<BL_EL_POS>, 2> m_positions;
    std::array<QString, 3> m_logTexts;
    CImageList m_logImages;
    // Only output element types make sense as parts of an electromechanical device.
    std::set<int> m_excludedFunctionTypes;
    bool m_initialised = false;

    QLabel* m_referenceLabel = nullptr;
    QLineEdit* m_referenceEdit = nullptr;
    QLabel* m_manufacturerLabel = nullptr;
    QLineEdit* m_manufacturerEdit = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QPlainTextEdit* m_descriptionEdit = nullptr;
    CustomUICtrls::CMFCButtonEx* m_solutionMTTFd = nullptr;
    CustomUICtrls::CMFCButtonEx* m_solutionCCF = nullptr;
    CustomUICtrls::CMFCButtonEx* m_solutionDCAvg = nullptr;
    QGroupBox* m_architecture = nullptr;
    CustomUICtrls::CMFCButtonEx* m_category = nullptr;
    std::array<QLabel*, 2> m_channelLabels{};
    std::array<CustomUICtrls::CMultiLineCheckListBoxImg*, 2> m_lists{};
    std::array<CustomUICtrls::CMFCButtonEx*, 2> m_add{}, m_edit{}, m_library{}, m_delete{}, m_elementDC{},
        m_elementMTTFd{};
    QLabel* m_linkHint = nullptr;
    QLabel* m_logLabel = nullptr;
    CustomUICtrls::CListCtrlEx* m_log = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;
};

} // namespace ESDCatalogData
