#pragma once

#include "services/IAppInterface.h"
#include "controls/CDialogExPos.h"
#include "platform/CRuntimeClass.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CColorStaticST;
class CMFCButtonEx;
class CWndStackedCtrl;
} // namespace CustomUICtrls

namespace PerformanceLevelCalculation {
class CommonSFData;
class FuncData;
class FuncDataPLGfx;
} // namespace PerformanceLevelCalculation

namespace RisksAssessmentSpace {
class userDefHRN;
}

namespace RiskAssessmentUI {

class CCategoriasStatic;

// Gives a corrective measure or a safety function its required level from the risk graph of the
// project's norm set: PLr a-e (ISO 13849-1), PLr c-e with a category (ANSI/RIA) or SIL 1-4 (IEC
// 62061). A measure of a hazard may instead take a level chosen directly, or need none ("Not
// applicable"). OK closes only on a final path of the graph, on "Not applicable" or on a chosen
// direct level. Nothing is stored: the caller reads the results after IDOK.
class CCategoriasDlg : public CDialogExPos, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CCategoriasDlg)
public:
    static constexpr unsigned IDD = 149;
    enum ControlId : int {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MCLIST = 1067,
        IDC_GRAPH = 1119,
        IDC_CBGRAVEDAD = 1121,
        IDC_CBFREQ = 1122,
        IDC_CBPOS = 1123,
        IDC_STATICGRAVEDAD = 1124,
        IDC_STATICFREQ = 1125,
        IDC_STATICPOS = 1126,
        IDC_NOAPPLY = 1127,
        IDC_STATICPSIL = 1128,
        IDC_STATICAPPLIEDMC = 1341,
        IDC_RECOMMENDEDPLR = 1680,
        IDC_MINIMUMPLR = 1681,
        IDC_COMBOPSIL = 1817,
        IDC_STACKED = 1924,
        IDC_CHECKPLDIRECT = 2113,
        IDC_DIRECTPL = 2114,
    };

    // The HRN template (not owned) names the hazard's factors; null shows none.
    explicit CCategoriasDlg(const RisksAssessmentSpace::userDefHRN* hrnTemplate, QWidget* parent = nullptr);
    ~CCategoriasDlg() override;

    // ---- set before DoModal
    // The hazard whose measure at the position gets the level; its answers become the presets.
    // Without hazard and position the dialog serves a safety function.
    void SetRiskData(const RisksAssessmentSpace::RiskData* hazard, RisksAssessmentSpace::RiskData::POSITION measurePos);
    void SetDefaultPLrOptions(int freqId, int probId, int lesionId, int probWId);
    void SetSF(const PerformanceLevelCalculation::FuncData* sf);
    void SetSF(const PerformanceLevelCalculation::FuncDataPLGfx* sf);
    // 1-5 shows the recommended PLr; any other value hides it.
    void SetRecommendedPLr(int level);
    // Overwritten from the project when the dialog opens.
    void SetNormative(int norm) { m_norm = norm; }
    int GetNormative() const { return m_norm; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // ---- read after IDOK
    // 1-5 for PLr a-e, 1-4 for a SIL; 0 for none.
    int GetPerfLevel() const { return m_level; }
    // 'a' + level - 1; '-' outside 1-5.
    char GetPLr() const;
    int GetCategory() const { return m_category; }
    int GetFreqID() const { return m_freqId; }
    int GetLesionID() const { return m_lesionId; }
    int GetProbID() const { return m_probId; }
    int GetProbSILW() const { return m_probWId; }
    int IsPLrDirect() const { return m_direct; }
    // The level of the chosen direct item; 0 for none.
    int GetSelectedDirectPLr() const;

    CCategoriasStatic* Graph() const { return m_graph; }

private:
    void buildControls();

    // ---- start-up, in its order
    void OnInitDialog();
    void TranslateStaticCtrls();
    void PopulateDirectPLs();
    void ShowProjectLevels();
    // A level of the graph (1 for PL a or SIL 1) as its norm names it.
    QString levelText(int level) const;
    void InitStackedCtrl();
    void PopulateAnswerLists();
    void SelectPreviousValues();
    void PopulateMCList();

    // ---- answers
    void OnSeverityChanged();
    // The path the answers reach; lists the branch no longer asks are cleared and disabled.
    void followAnswers();
    void OnNotApplicableClicked();
    void OnDirectClicked();
    void OnOk();
    // Shows and enables the controls by the direct and not-applicable flags and the path.
    void UpdateControlsBasedOnPLPicking();
    bool canClose() const;

    const RisksAssessmentSpace::userDefHRN* m_hrnTemplate;
    const RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    std::map<int, pathCategoryItem> m_paths;
    int m_norm = 0;
    int m_recommendedLevel = 0;
    int m_measureGiven = 0;
    int m_direct = 0;
    int m_level = 0; // before OK the index of the direct level
    int m_freqId = 0;
    int m_lesionId = 0;
    int m_probId = 0;
    int m_category = 0;
    int m_probWId = 0;
    // The answers as the lists give them; the results take them over on OK.
    std::array<int, RisksAssessmentSpace::RiskGraph::QuestionCount> m_answers{};
    bool m_normValid = false;
    bool m_asked[RisksAssessmentSpace::RiskGraph::QuestionCount] = {true, true, true, true};

    QLabel* m_appliedLabel;
    QPlainTextEdit* m_measures;
    CustomUICtrls::CWndStackedCtrl* m_factors;
    CustomUICtrls::CColorStaticST* m_minimum;
    CustomUICtrls::CColorStaticST* m_recommended;
    QCheckBox* m_directCheck;
    QComboBox* m_directList;
    QLabel* m_labels[RisksAssessmentSpace::RiskGraph::QuestionCount];
    QComboBox* m_lists[RisksAssessmentSpace::RiskGraph::QuestionCount];
    CCategoriasStatic* m_graph;
    QCheckBox* m_notApplicable;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
