#pragma once

#include "platform/CRuntimeClass.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"
#include "riskui/measures/CSFEditDlgBase.h"

namespace RiskAssessmentUI {

// Creates, picks or edits one safety function of an access point under the standard PL model:
// a new one, one shared with or copied from the access point's list, or one read from a
// template file; its texts, required level (through the risk graph), operations per year and
// schematic. Nothing is stored: OK only checks, and the caller applies the results by the
// creation option.
class CSFEditDlg : public CSFEditDlgBase, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CSFEditDlg)
public:
    explicit CSFEditDlg(QWidget* parent = nullptr);
    ~CSFEditDlg() override;

    // ---- set before DoModal
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    void SetDefaultPLrOptions(int freq, int prob, int lesion);
    // The access point's safety function of the code becomes the shared one; a code it lacks
    // warns and leaves a new function to be created. Nothing happens without an access point
    // or with code 0 but the code becoming 0.
    void SetSF(quint32 code);
    // Takes the function's level, texts, picture, nop, risk-graph answers and device lists; the
    // creation option stays.
    void SetSF(const PerformanceLevelCalculation::FuncData* function);

    // ---- read after IDOK
    RisksAssessmentSpace::CRiskZone::POSITION GetExistingSFPos() const { return m_existingPos; }
    quint32 GetZoneCode() const { return m_code; }
    const PerformanceLevelCalculation::FuncData* GetCopiedSF() const { return m_copied; }
    // The pick of the copy list; null without one.
    const PerformanceLevelCalculation::FuncData* GetCurCopySF() const;
    // The pick of the share list; null without one.
    const PerformanceLevelCalculation::FuncData* GetCurSelSF() const;
    // The dialog's values as a definition: texts, nop, device lists and picture, with the
    // shared function's code.
    void FillDefinition(PerformanceLevelCalculation::FuncData& definition) const;

    void UpdatePLChart(int P, int S, int F);

    void OnCbnSelchangeCombo1() override;
    void OnCbnSelchangeCombo3() override;
    void OnBnClickedBtload() override;

private:
    void OnInitDialog() override;
    void startSharing() override;
    void forgetChosenFunction() override;
    bool showSharePick() override;
    bool showCopyPick() override;
    void takeTemplate() override;
    QString levelMissingText() const override;
    void proposeAnswers(const HazardFactors& factors) override;
    void presetRiskGraph(CCategoriasDlg& dialog) override;
    void redrawChart() override;
    void TranslateStaticCtrls();
    void FillData();
    void PopulateSFCb();
    void PopulateSFCbCopy();
    // Fills the list with the access point's functions; true when it holds any.
    bool populateFunctionList(QComboBox* list);
    void showFunction(const PerformanceLevelCalculation::FuncData* function);
    const PerformanceLevelCalculation::FuncData* functionOfItem(const QComboBox* list) const;

    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::CRiskZone::POSITION m_existingPos = RisksAssessmentSpace::CRiskZone::NullPosition;
    quint32 m_code = 0;
    const PerformanceLevelCalculation::FuncData* m_copied = nullptr;
};

} // namespace RiskAssessmentUI
