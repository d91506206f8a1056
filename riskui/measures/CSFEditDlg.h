#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CRuntimeClass.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace CustomUICtrls {
class CMFCButtonEx;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

class CCategoriasStatic;

// Creates, picks or edits one safety function of an access point under the standard PL model:
// a new one, one shared with or copied from the access point's list, or one read from a
// template file; its texts, required level (through the risk graph), operations per year and
// schematic. Nothing is stored: OK only checks, and the caller applies the results by the
// creation option.
class CSFEditDlg : public CDialogExPos, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CSFEditDlg)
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
        IDC_DOCUMENTATION = 1026,
        IDC_PROCREQ = 1027,
        IDC_STATICDOCUMENTATION = 1028,
        IDC_STATICPROCREQ = 1029,
        IDC_FUNCREQ = 1030,
        IDC_STATICFUNCREQ = 1031,
        IDC_CONDITIONS = 1032,
        IDC_STATICCONDITIONS = 1033,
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
    };
    // The largest number of operations per year the nop box takes.
    static constexpr double MaximumNop = 2147483647.0;

    explicit CSFEditDlg(QWidget* parent = nullptr);
    ~CSFEditDlg() override;

    // ---- set before DoModal
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    // The flag is kept only with a hazard.
    void SetRiskData(RisksAssessmentSpace::RiskData* hazard, int withoutMeasure);
    void SetDefaultMC(RisksAssessmentSpace::RiskData::POSITION measure) { m_defaultMC = measure; }
    void SetSFCreationOption(creationOpt option) { m_option = option; }
    void EnableIsEditingMC(int flag) { m_editingMC = flag; }
    void SetAutoPopulatePLrFromRiskData(int flag) { m_autoPopulate = flag; }
    void SetDefaultPLrOptions(int freq, int prob, int lesion);
    // The access point's safety function of the code becomes the shared one; a code it lacks
    // warns and leaves a new function to be created. Nothing happens without an access point
    // or with code 0 but the code becoming 0.
    void SetSF(quint32 code);
    // Takes the function's level, texts, picture, nop, risk-graph answers and device lists; the
    // creation option stays.
    void SetSF(const PerformanceLevelCalculation::FuncData* function);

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
    RisksAssessmentSpace::CRiskZone::POSITION GetExistingSFPos() const { return m_existingPos; }
    quint32 GetZoneCode() const { return m_code; }
    const PerformanceLevelCalculation::FuncData* GetCopiedSF() const { return m_copied; }
    // The pick of the copy list; null without one.
    const PerformanceLevelCalculation::FuncData* GetCurCopySF() const;
    // The pick of the share list; null without one.
    const PerformanceLevelCalculation::FuncData* GetCurSelSF() const;
    PerformanceLevelCalculation::FuncData* GetLoadedSF() { return &m_loaded; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetInputDevices() { return &m_inputDevices; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetOutputDevices() { return &m_outputDevices; }
    PerformanceLevelCalculation::CommonSFData::ComponentList* GetLogicDevices() { return &m_logicDevices; }
    // The dialog's values as a definition: texts, nop, device lists and picture, with the
    // shared function's code.
    void FillDefinition(PerformanceLevelCalculation::FuncData& definition) const;

    void UpdatePLChart(int P, int S, int F);
    void ResetReditPLr();

    // The nine texts, read by the callers after OK.
    QString m_name;
    QString m_type;
    QString m_event;
    QString m_reaction;
    QString m_safeState;
    QString m_documentation;
    QString m_procReq;
    QString m_funcReq;
    QString m_conditions;
    // The schematic as shown.
    CPicture m_picture;

    // ---- handlers, as the controls run them
    void OnBnClickedRadio1();
    void OnCbnSelchangeCombo1();
    void OnCbnSelchangeCombo3();
    void OnCbnSelchangeCbftype();
    void OnEnChangeFuncname();
    void OnBnClickedAssignplbutton();
    void OnBnClickedBtload();
    void OnBnClickedBtloadpic();
    void OnBnClickedUnloadpic();
    void OnBnClickedBtngoogleimg();
    void OnBnClickedBtmcdetail();
    void OnCalculateNop();
    void OnBnClickedOk();

private:
    void buildControls();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void FillData();
    void PopulateSFCb();
    void PopulateSFCbCopy();
    // Fills the list with the access point's functions; true when it holds any.
    bool populateFunctionList(QComboBox* list);
    // The auto proposal of S, F and the category from the hazard's factors after measures.
    bool proposeLevelFromHazard();
    void UpdateSFPic(const PerformanceLevelCalculation::FuncData* function);
    void showPicture(const CPicture* picture);
    void removePicture();
    // A picture loaded from a file or the web replaces the shown one.
    void takePicture(std::unique_ptr<CPicture> picture);
    bool mayEditPicture() const;
    // Controls to values (false when the nop is refused), or values to controls.
    bool readControls();
    void fillControls();
    void enableEditing(bool enable);
    void enableAssignPLr();
    void copyTexts(const PerformanceLevelCalculation::CommonSFData& function);
    void clearTexts();
    creationOpt checkedOption() const;
    const PerformanceLevelCalculation::FuncData* functionOfItem(const QComboBox* list) const;

    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    int m_withoutMeasure = 0;
    RisksAssessmentSpace::RiskData::POSITION m_defaultMC = RisksAssessmentSpace::RiskData::NullPosition;
    int m_editingMC = 0;
    int m_autoPopulate = 0;
    int m_plrOptionsSet = 0;
    creationOpt m_option = CreateNew;
    RisksAssessmentSpace::CRiskZone::POSITION m_existingPos = RisksAssessmentSpace::CRiskZone::NullPosition;
    quint32 m_code = 0;
    const PerformanceLevelCalculation::FuncData* m_copied = nullptr;
    PerformanceLevelCalculation::FuncData m_loaded;
    int m_PLr = 0;
    int m_direct = 0;
    int m_freq = 0;
    int m_lesion = 0;
    int m_prob = 0;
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
    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_typeLabel;
    QComboBox* m_typeList;
    QLabel* m_textLabels[7];
    QPlainTextEdit* m_textEdits[7];
    QLabel* m_nopLabel;
    QLineEdit* m_nopEdit;
    CustomUICtrls::CMFCButtonEx* m_nopCalculator;
    CCategoriasStatic* m_graph;
    CustomUICtrls::CStaticPicture* m_pictureCtrl;
    CustomUICtrls::CMFCButtonEx* m_removePicture;
    CustomUICtrls::CMFCButtonEx* m_webPicture;
    CustomUICtrls::CMFCButtonEx* m_loadPicture;
    CustomUICtrls::CMFCButtonEx* m_measureButton;
    CustomUICtrls::CMFCButtonEx* m_assignPLr;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
