#pragma once

#include "controls/CDialogExPos.h"
#include "plcalc/CommonSFData.h"
#include "plcalc/FuncData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

class CCategoriasDlg;
class CCategoriasStatic;

// What the safety-function editors of both PL models share: one window of controls, how a
// safety function comes into being (new, shared, copied, imported), its texts, required level
// through the risk graph, operations per year and schematic. Nothing is stored: OK only
// checks, and the caller applies the results by the creation option.
class CSFEditDlgBase : public CDialogExPos
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 240;
    enum creationOpt : int { CreateNew = 0, ShareExisting = 1, CopyExisting = 2, ImportTemplate = 3 };
    enum ControlId : int {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_STATICFUNCTYPE = 1006,
        IDC_STATICFUNCEVENT = 1007,
        IDC_STATICFUNCREACT = 1011,
        IDC_STATICSAFESTATE = 1012,
        IDC_STATICZONE = 1021,
        IDC_DOCUMENTATION = 1026,
        IDC_PROCREQ = 1027,
        IDC_STATICDOCUMENTATION = 1028,
        IDC_STATICPROCREQ = 1029,
        IDC_FUNCREQ = 1030,
        IDC_STATICFUNCREQ = 1031,
        IDC_CONDITIONS = 1032,
        IDC_STATICCONDITIONS = 1033,
        IDC_STATICRTIME = 1034,
        IDC_STATICPRIORITY = 1035,
        IDC_CBFTYPE = 1072,
        IDC_GRAPH = 1119,
        IDC_BTNGOOGLEIMG = 1202,
        IDC_STATICFUNCNAME = 1246,
        IDC_FUNCNAME = 1301,
        IDC_EVENT = 1303,
        IDC_REACTION = 1304,
        IDC_SAFESTATE = 1305,
        IDC_ASSIGNPLBUTTON = 1485,
        IDC_COMBO_SHARE = 1536,
        IDC_COMBO_COPY = 1537,
        IDC_RADIO_NEW = 1559,
        IDC_RADIO_SHARE = 1560,
        IDC_STATICCREATEOPT = 1561,
        IDC_RADIO_IMPORT = 1562,
        IDC_RADIO_COPY = 1563,
        IDC_BTMCDETAIL = 1579,
        IDC_BTLOAD = 1582,
        IDC_PICTURE = 1583,
        IDC_UNLOADPIC = 1584,
        IDC_BTLOADPIC = 1585,
        IDC_NOP = 1651,
        IDC_STATICNOP = 1652,
        IDC_CALCNOP = 1653,
        IDC_BTSAVESF = 1654,
        IDC_BTCOMPONENTLISTS = 1655,
        IDC_COMBOAP = 1689,
        IDC_BTLIMITSF = 1827,
        IDC_RTIME = 3142,
        IDC_PRIORITY = 3143,
    };
    // The largest number of operations per year the nop box takes.
    static constexpr double MaximumNop = 2147483647.0;

    ~CSFEditDlgBase() override;

    // ---- set before DoModal
    // The flag is kept only with a hazard.
    void SetRiskData(RisksAssessmentSpace::RiskData* hazard, int withoutMeasure);
    void SetDefaultMC(RisksAssessmentSpace::RiskData::POSITION measure) { m_defaultMC = measure; }
    void SetSFCreationOption(creationOpt option) { m_option = option; }
    void EnableIsEditingMC(int flag) { m_editingMC = flag; }
    void SetAutoPopulatePLrFromRiskData(int flag) { m_autoPopulate = flag; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // ---- read after IDOK
    int GetPLr() const { return m_PLr; }
    int IsDirectPLr() const { return m_direct; }
    int GetFreq() const { return m_freq; }
    int GetLesion() const { return m_lesion; }
    int GetProb() const { return m_prob; }
    int GetCategory() const { return m_category; }
    double GetNop() const { return m_nop; }
    creationOpt GetSFCreationOption() const { return m_option; }
    PerformanceLevelCalculation::FuncData* GetLoadedSF() { return &m_loaded; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetInputDevices() { return &m_inputDevices; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetOutputDevices() { return &m_outputDevices; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetLogicDevices() { return &m_logicDevices; }

    void ResetReditPLr();

    // The texts, read by the callers after OK; priority and running-on time belong to the PL
    // diagram model only.
    QString m_name;
    QString m_type;
    QString m_event;
    QString m_reaction;
    QString m_safeState;
    QString m_documentation;
    QString m_procReq;
    QString m_funcReq;
    QString m_conditions;
    QString m_priority;
    QString m_runningTime;
    // The schematic as shown.
    CPicture m_picture;

    // ---- handlers, as the controls run them
    void OnBnClickedRadio1();
    virtual void OnCbnSelchangeCombo1() = 0;
    virtual void OnCbnSelchangeCombo3() = 0;
    virtual void OnCbnSelchangeCbftype();
    void OnEnChangeFuncname();
    void OnBnClickedAssignplbutton();
    virtual void OnBnClickedBtload() = 0;
    void OnBnClickedBtloadpic();
    void OnBnClickedUnloadpic();
    void OnBnClickedBtngoogleimg();
    void OnBnClickedBtmcdetail();
    void OnCalculateNop();
    // The function's three component lists for the Corvane design tool, edited in their
    // dialog; Cancel there keeps them.
    void OnBnClickedComponentLists();
    void OnBnClickedOk();

protected:
    explicit CSFEditDlgBase(QWidget* parent);

    // Run once, as the dialog is first shown.
    virtual void OnInitDialog() = 0;
    // What OK says when a level is missing.
    virtual QString levelMissingText() const = 0;
    // What OK checks after the operations per year and the level; true closes.
    virtual bool mayClose() { return true; }
    // Norm set, risk graph, bitmaps and the disabled load-template button.
    void initCommonControls();
    // Without a hazard: no measure, level, creation option or picture changes.
    void applyNoHazardRules();
    // The lists, picture and name as the creation option starts, then the controls filled.
    void startAtOption();
    // Option 1 at start, on the function asked for.
    virtual void startSharing() = 0;
    // ---- the creation option's steps that differ by model
    // A new function: no chosen function and nothing of one behind the texts.
    virtual void forgetChosenFunction() = 0;
    // The pick of the share list or copy list shown with its chart; false without one.
    virtual bool showSharePick() = 0;
    virtual bool showCopyPick() = 0;
    // After any option change but before Assign PLr is enabled.
    virtual void optionChanged() {}
    // The function asked for is missing: warned, and a new one is to be created.
    void warnMissingFunction();
    // Reads a template file the user chooses into the template record; takeTemplate then takes
    // the record, and OK is enabled exactly when it was read.
    void importTemplate();
    virtual void takeTemplate() = 0;
    // The texts, picture and risk-graph answers of a function the editor starts from.
    void takeDefinition(const PerformanceLevelCalculation::CommonSFData& function);
    // The texts both editors share; newKey names radio 1559.
    void translateCommonTexts(const char* newKey);

    // ---- the required level
    // The four HRN factors of the hazard after its measures.
    struct HazardFactors
    {
        int exposure = 0;
        int possibility = 0;
        int harm = 0;
        int people = 0;
    };
    // Under the built-in scoring, with a hazard, auto-populate on and no measure being edited:
    // the answers proposed from the hazard's factors, the category of its measures, the chart
    // drawn and the risk graph opened over the editor once it shows. False otherwise.
    bool proposeLevelFromHazard();
    virtual void proposeAnswers(const HazardFactors& factors) = 0;
    // S and F by the ISO 13849-1 graph, and by the three-step graph the standard editor uses
    // for the other norm sets.
    void proposeByISOGraph(const HazardFactors& factors);
    void proposeByThreeStepGraph(const HazardFactors& factors);
    // Risk-graph presets of the editor's own function, when it has one.
    virtual void presetRiskGraph(CCategoriasDlg& dialog) = 0;
    // The chart of the answers the editor holds.
    virtual void redrawChart() = 0;
    void drawChart(int P, int S, int F, int W);
    void clearChart();

    // ---- texts and controls
    // The texts, operations per year and device lists of the function.
    void copyTexts(const PerformanceLevelCalculation::CommonSFData& function);
    void clearTexts();
    // The nine texts, nop, device lists and picture into the definition.
    void writeDescription(PerformanceLevelCalculation::CommonSFData& definition) const;
    // Controls to values (false when the nop is refused), or values to controls.
    bool readControls();
    void fillControls();
    void enableEditing(bool enable);
    void enableAssignPLr();
    creationOpt checkedOption() const;
    // Fills the function list by the callback, which adds the items; true when it holds any.
    bool populateFunctionList(QComboBox* list, bool available, const std::function<void(QComboBox*)>& fill);

    // ---- pictures
    void UpdateSFPic(const PerformanceLevelCalculation::CommonSFData* function);
    void showPicture(const CPicture* picture);
    void removePicture();
    // A picture loaded from a file or the web replaces the shown one; one not made (or empty)
    // is told and changes nothing.
    void takePicture(std::unique_ptr<CPicture> picture, bool made);
    // Tells a user without edit rights so; true when allowed.
    bool mayEditPicture() const;
    // A template file chosen by the user, after the rights check; empty otherwise.
    QString askTemplateFile() const;

    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    int m_withoutMeasure = 0;
    RisksAssessmentSpace::RiskData::POSITION m_defaultMC = RisksAssessmentSpace::RiskData::NullPosition;
    int m_editingMC = 0;
    int m_autoPopulate = 0;
    int m_plrOptionsSet = 0;
    creationOpt m_option = CreateNew;
    PerformanceLevelCalculation::FuncData m_loaded;
    int m_PLr = 0;
    int m_direct = 0;
    int m_freq = 0;
    int m_lesion = 0;
    int m_prob = 0;
    // The fourth answer of the IEC 62061 graph, taken only where withW is set.
    int m_probW = 0;
    bool m_withW = false;
    int m_category = 0;
    double m_nop = 0;
    int m_norm = 0;
    PerformanceLevelCalculation::CommonSFData::ComponentList m_inputDevices;
    PerformanceLevelCalculation::CommonSFData::ComponentList m_outputDevices;
    PerformanceLevelCalculation::CommonSFData::ComponentList m_logicDevices;
    const CPicture* m_sfPicture = nullptr;

    QLabel* m_optionLabel;
    QRadioButton* m_radios[4];
    QComboBox* m_shareList;
    QComboBox* m_copyList;
    CustomUICtrls::CMFCButtonEx* m_loadTemplate;
    QLabel* m_accessPointLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_typeLabel;
    QComboBox* m_typeList;
    CustomUICtrls::CMFCButtonEx* m_limitsButton;
    QLabel* m_textLabels[7];
    QPlainTextEdit* m_textEdits[7];
    QLabel* m_runningTimeLabel;
    QLineEdit* m_runningTimeEdit;
    QLabel* m_priorityLabel;
    QLineEdit* m_priorityEdit;
    QLabel* m_nopLabel;
    QLineEdit* m_nopEdit;
    CustomUICtrls::CMFCButtonEx* m_nopCalculator;
    CCategoriasStatic* m_graph;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    CustomUICtrls::CMFCButtonEx* m_removePicture;
    CustomUICtrls::CMFCButtonEx* m_webPicture;
    CustomUICtrls::CMFCButtonEx* m_loadPicture;
    CustomUICtrls::CMFCButtonEx* m_saveTemplate;
    CustomUICtrls::CMFCButtonEx* m_measureButton;
    CustomUICtrls::CMFCButtonEx* m_assignPLr;
    CustomUICtrls::CMFCButtonEx* m_componentLists;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;

private:
    void buildControls();
};

} // namespace RiskAssessmentUI
