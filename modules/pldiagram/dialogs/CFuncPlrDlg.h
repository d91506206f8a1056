#pragma once

#include "controls/CDialogToolTips.h"

#include <memory>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QButtonGroup;
class CSelPlByMC;
namespace CustomUICtrls {
class CMFCButtonEx;
class CRadioBtTransparent;
class CSpellCheckEdit;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class CommonSFData;
}

// The PLr page of the safety-function editor: the required PL of a working copy of one
// graphic safety function, taken from a corrective measure of the risk analysis or entered
// directly (with the risk graph if wished), and its reasoning. Every change goes into the
// working copy; the caller commits or drops it.
class CFuncPlrDlg : public RiskAssessmentUI::CDialogToolTips
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 1009;
    static constexpr int PictureBitmap = 1049;
    enum ControlId
    {
        IDC_PLRLIST = 1023,
        IDC_STATICREQPLR = 1024,
        IDC_STATICREASO = 1025,
        IDC_REASONING = 1026,
        IDC_RISKGRAPH = 1119,
        IDC_PICTURE = 1151,
        IDC_STATICPLINFO = 1152,
        IDC_PLINFOLINE = 1172,
        IDC_FROMANALYSIS = 1307,
        IDC_DIRECT = 1308
    };
    // The radio values.
    enum Option { FromAnalysis = 0, Direct = 1 };

    explicit CFuncPlrDlg(QWidget* parent = nullptr);
    ~CFuncPlrDlg() override;

    // Set before the page opens: the safety function's id and its working copy.
    void SetSafetyFunction(long safetyFunctionId, PerformanceLevelCalculation::CommonSFData* workingCopy);
    // The project whose risk analysis and risk graph the page uses; none leaves the risk
    // graph button without effect.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    // Texts, list entries and values of the working copy; run once as the page opens.
    void OnInitDialog();

    // ---- handlers, as the controls run them
    void OnPLrOption();
    // The risk-graph button, the PLr list and the reasoning edit: the PL tree module puts
    // its own forms of them in place.
    virtual void OnRiskGraph();
    virtual void OnPLrListChanged();
    virtual void OnReasoningChanged();
    // "PLr : %c" by the document's risk graph kind, with the category under ANSI/RIA.
    void UpdateInfoLine();

    // The letter of a PL number: 1 'a' to 5 'e', '-' for anything else.
    static char LetterOfPL(int pl);
    // The risk graph's lesion, frequency and probability that a directly entered letter implies.
    struct RiskGraphPath
    {
        int lesion;
        int frequency;
        int probability;
    };
    static RiskGraphPath DefaultPathOf(char letter);

    int GetOption() const { return m_option; }
    QComboBox* PLrList() const { return m_plrList; }
    QLabel* InfoLine() const { return m_infoLine; }
    CustomUICtrls::CRadioBtTransparent* OptionButton(int option) const { return m_options[option]; }
    CustomUICtrls::CMFCButtonEx* RiskGraphButton() const { return m_riskGraph; }
    CustomUICtrls::CSpellCheckEdit* ReasoningEdit() const { return m_reasoning; }

protected:
    void showEvent(QShowEvent* event) override;
    // The chooser of a corrective measure's PLr, over the model the function belongs to.
    virtual std::unique_ptr<CSelPlByMC> MakeMeasureChooser();
    // The option, the risk graph or the PLr list changed the function's PLr.
    virtual void OnSafetyFunctionChanged() {}
    // The page's function is one its model keeps: a graphic function gets its id when stored.
    virtual bool HasModelFunction() const { return m_safetyFunction && m_safetyFunctionId > 0; }

    long m_safetyFunctionId = -1;
    PerformanceLevelCalculation::CommonSFData* m_safetyFunction = nullptr;
    CMovrekDoc* m_document = nullptr;
    int m_option = FromAnalysis;

private:
    void setTexts();
    // The radio buttons show m_option.
    void showOption();
    // Entry 'a' + index selected, nothing for a letter outside 'a' to 'e'.
    void selectLetter(char letter);
    void takePLFromMeasure();

    bool m_opened = false;
    CustomUICtrls::CRadioBtTransparent* m_options[2];
    QButtonGroup* m_optionGroup;
    QComboBox* m_plrList;
    CustomUICtrls::CMFCButtonEx* m_riskGraph;
    CustomUICtrls::CSpellCheckEdit* m_reasoning;
    QLabel* m_plrLabel;
    QLabel* m_reasoningLabel;
    QLabel* m_information;
    QLabel* m_picture;
    QLabel* m_infoLine;
};
