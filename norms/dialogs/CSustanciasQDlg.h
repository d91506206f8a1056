#pragma once

#include "norms/ChemicalExposure.h"
#include "norms/dialogs/CPreCalculos.h"

#include <QList>
#include <QStringList>

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ChemicalCalculation;

namespace CustomUICtrls {
class CMultiLineListBox;
class CNumEditCtrl;
} // namespace CustomUICtrls

namespace NormativeDialogs {

// The pre-calculation of a chemical hazard: a mixture of agents from the table of exposure
// limits, the periods a worker is exposed with each agent's concentration in each, and for
// every agent its daily (ED), short-term (EC) and weekly (S) exposure against its limits,
// with the additive indices of the mixture. The dialog works on its own copies of the
// hazard's lists; only OK hands them back.
class CSustanciasQDlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    static constexpr int IDD = 161;
    enum : int {
        IdCiUnits = 1224,
        IdTimeUnits = 1226,
        IdSubstances = 1205,
        IdAdd = 1181,
        IdDelete = 1185,
        IdDeleteAll = 1206,
        IdTime = 3104,
        IdAddTime = 1173,
        IdRemoveTime = 1175,
        IdClearTimes = 1178,
        IdTimes = 1174,
        IdCi = 1087,
        IdConcentrations = 1184,
        IdED = 1186,
        IdEC = 1189,
        IdWeekly = 1190,
        IdMaxEC30 = 1191,
        IdMaxEC0 = 1192,
        IdEDi = 1193,
        IdECi = 1194,
        IdCarcinogen = 1195,
        IdMixPhrases = 1196,
        IdMixNotes = 1197,
        IdName = 1182,
        IdLimitEDppm = 1171,
        IdLimitEDmg = 1180,
        IdLimitECppm = 1187,
        IdLimitECmg = 1188,
        IdSubstancePhrases = 1176,
        IdSelectVLB = 1183,
        IdVLB = 1172,
        IdSampling = 1179,
        IdVLBNotes = 1177,
        IdTimeCaption = 1225,
    };
    // Backgrounds of the judged statics.
    static const QColor Green;
    static const QColor Red;

    explicit CSustanciasQDlg(QWidget* parent);
    ~CSustanciasQDlg() override;

    // Runs the dialog over the calculation's lists and units; on OK they, the indices and the
    // applies flag are handed back. False, the calculation unchanged, on Cancel.
    static bool Run(QWidget* parent, ChemicalCalculation& run);

    void SetSubstances(const ChemicalExposure::Substances& substances);
    void SetExposures(const ChemicalExposure::Exposures& exposures);
    void SetSubstancesCi(int units) { m_nCiUnits = units; }
    void SetSubstancesTi(int units) { m_nTimeUnits = units; }
    int GetSubstancesCi() const { return m_nCiUnits; }
    int GetSubstancesTi() const { return m_nTimeUnits; }
    // -1 while the index does not apply.
    float GetSubstancesEDi() const { return m_fEDi; }
    float GetSubstancesECi() const { return m_fECi; }
    const ChemicalExposure::Substances& GetSubstances() const { return m_vSubstances; }
    const ChemicalExposure::Exposures& GetExposures() const { return m_vExposures; }

    bool OnInitDialog() override;
    void OnSelchangeCiUnits();
    void OnSelchangeTimeUnits();
    void OnBnClickedOk();

    // Editing the mixture.
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedDeleteAll();
    void OnBnClickedAddTime();
    void OnBnClickedRemoveTime();
    void OnBnClickedClearTimes();
    void OnBnClickedSelectVLB();
    void OnChangeCi();
    void OnSelchangeSubstances();
    void OnSelchangeTimes();
    void OnSelchangeConcentrations();

    // Recomputes the stored exposures of every substance and shows the selected one's.
    void CalculateSubstance();
    void CalculateCombined();
    void ResetResults();

protected:
    // The substance picker's chosen id; false when it was not accepted.
    virtual bool ChooseSubstance(int& id);
    // The biological-indicator picker over the substance's family of indicators: false when
    // it was not accepted, else the chosen indicator, -1 for none.
    virtual bool ChooseIndicator(int family, int& id);

private:
    int RefreshSubstances(int selectId);
    int RefreshConcentrations();
    void FillSubstancePhrases(QListWidget* list, const QString& codes);
    void AddMixPhrases(const QString& codes);
    void RebuildMixPhrases();
    void AddMixNotes(const QString& keys);
    void RebuildMixNotes();
    void RefreshMixNotes();
    void FillVLBNotes(const QString& keys);
    void ShowSubstanceVLB();
    void ShowCarcinogenFlag();

    int selectedSubstanceId() const;
    int substanceIndex(int id) const;
    RisksAssessmentSpace::SustanciaData* substanceById(int id) const;
    void computeStoredExposures();
    void clearExposures();
    void clearSubstances();
    void discardPeriods();
    // Every period gets a concentration 0 for each substance it lacks one for.
    void padConcentrations();
    bool deriveLimitsForUnits(RisksAssessmentSpace::SustanciaData& substance);
    // The message of an R-phrase code without a text.
    static QString missingPhrase(int code);
    // False when the table has no row of the substance's indicator.
    bool showIndicator(const RisksAssessmentSpace::SustanciaData& substance);
    void setJudged(int id, const QString& text, std::optional<bool> red);
    void applyColours();
    QString amount(double value) const;
    void enableInputs(bool on);
    void setEditValue(CustomUICtrls::CNumEditCtrl* edit, float value);

    QComboBox* m_cbCiUnits;
    QComboBox* m_cbTimeUnits;
    QListWidget* m_lbSubstances;
    QPushButton* m_btnAdd;
    QPushButton* m_btnDelete;
    QPushButton* m_btnDeleteAll;
    CustomUICtrls::CNumEditCtrl* m_editTime;
    QPushButton* m_btnAddTime;
    QPushButton* m_btnRemoveTime;
    QPushButton* m_btnClearTimes;
    QListWidget* m_lbTimes;
    CustomUICtrls::CNumEditCtrl* m_editCi;
    QListWidget* m_lbConcentrations;
    QListWidget* m_lbMixPhrases;
    CustomUICtrls::CMultiLineListBox* m_lbMixNotes;
    QLineEdit* m_editName;
    QListWidget* m_lbSubstancePhrases;
    QPushButton* m_btnSelectVLB;
    QLabel* m_stVLB;
    QLabel* m_stSampling;
    CustomUICtrls::CMultiLineListBox* m_lbVLBNotes;

    int m_nTimeUnits = ChemicalExposure::Hours;
    int m_nCiUnits = ChemicalExposure::MgPerM3;
    float m_fEDi = -1.0f;
    float m_fECi = -1.0f;
    ChemicalExposure::Substances m_vSubstances;
    ChemicalExposure::Exposures m_vExposures;
    QList<int> m_aPhraseCodes;
    QStringList m_noteKeys;
    // Whether each judged static is on red (else green).
    std::map<int, bool> m_red;
    // Set while the dialog changes its own controls, so that their signals run no handler.
    bool m_quiet = true;
};

} // namespace NormativeDialogs
