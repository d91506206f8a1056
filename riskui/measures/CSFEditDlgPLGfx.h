#pragma once

#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/safeLimitCollection.h"
#include "riskui/measures/CSFEditDlgBase.h"

namespace PerformanceLevelCalculation {
class CPLDiagramData;
} // namespace PerformanceLevelCalculation

namespace RiskAssessmentUI {

// Creates, picks or edits one safety function of the PL diagram model, where functions live
// in the project's diagram data by id, each on an access point chosen here. Besides what the
// standard editor offers: a drive-function type (IEC 61800-5-2) with its physical limits,
// priority and running-on time, the fourth risk-graph answer W of the IEC 62061 graph, and
// saving the edited function as a template. Nothing is stored in the project: the caller
// applies the results by the creation option and CopyFromDialogDef.
class CSFEditDlgPLGfx : public CSFEditDlgBase, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CSFEditDlgPLGfx)
public:
    static constexpr int AccessPointImageSize = 96;

    // iecType: the drive-function type to start with, -1 for none.
    explicit CSFEditDlgPLGfx(QWidget* parent = nullptr, int iecType = PerformanceLevelCalculation::FuncDataPLGfx::NoIEC61800Type);
    // The diagram is always the active document's; typeLocked keeps the type box from taking
    // typed or pasted text, while its entries can still be chosen.
    CSFEditDlgPLGfx(PerformanceLevelCalculation::CPLDiagramData* diagram, int typeLocked, QWidget* parent = nullptr);
    ~CSFEditDlgPLGfx() override;

    // ---- set before DoModal
    // The function of the id becomes the shared one, with its access point, texts, drive type
    // and limits (not its level); an id the diagram lacks warns and leaves a new function.
    void SetSF(long id);
    // Takes everything of the function, its level and answers too; the creation option stays.
    void SetSF(const PerformanceLevelCalculation::FuncDataPLGfx* function);
    void SetDefaultPLrOptions(int freq, int prob, int lesion, int probW);
    void SetDefaultZone(int accessPointId) { m_accessPointId = accessPointId; }

    // ---- read after IDOK
    // 'a' to 'e', '-' without a level.
    char GetPLrAsChar() const;
    int GetProbSILW() const { return m_probW; }
    long GetExistingSFId() const { return m_existingId; }
    long GetZoneCode() const { return m_requestedId; }
    const PerformanceLevelCalculation::FuncDataPLGfx* GetCopiedSF() const { return m_copied; }
    // The pick of the copy list; null without one.
    const PerformanceLevelCalculation::FuncDataPLGfx* GetCurCopySF() const;
    int GetIEC61800Type() const { return m_iecType; }
    const PerformanceLevelCalculation::safeLimitCollection& GetLimits() const { return m_limits; }
    long GetSelectedAccessPoint() const { return m_accessPointId; }
    // The item data of the access-point list's selection, -1 without one.
    long GetCbAccessPoint() const;
    // The dialog's definition into the target: texts, nop, drive type and limits (cleared
    // without a type), device lists and picture, and the access point when asked. The level
    // and answers stay the caller's.
    void CopyFromDialogDef(PerformanceLevelCalculation::FuncDataPLGfx& target, int setAccessPoint) const;
    // The function as a template file the user chooses: 1 written, 0 cancelled or not written
    // (told; a file that was there is kept).
    int SaveFuncDataToFile(PerformanceLevelCalculation::FuncDataPLGfx& function);

    void UpdatePLChart(int P, int S, int F, int W);
    // Whether the share list offers the id.
    bool SelectExistingSF(long id) const;
    // Selects the access point of the id in its list: 1, or 0 leaving the selection.
    int SelectZoneInCombo(long id);

    void OnCbnSelchangeCombo1() override;
    void OnCbnSelchangeCombo3() override;
    void OnCbnSelchangeCbftype() override;
    void OnBnClickedBtload() override;
    void OnBnClickedBtlimitsf();
    void OnBnClickedBtsavesf();
    void OnCbnSelchangeComboAP();

private:
    void OnInitDialog() override;
    void startSharing() override;
    void forgetChosenFunction() override;
    bool showSharePick() override;
    bool showCopyPick() override;
    void optionChanged() override;
    void takeTemplate() override;
    QString levelMissingText() const override;
    bool mayClose() override;
    void proposeAnswers(const HazardFactors& factors) override;
    void presetRiskGraph(CCategoriasDlg& dialog) override;
    void redrawChart() override;
    // A loaded standard template: texts, picture, nop, answers and devices; no drive type.
    void SetSF(const PerformanceLevelCalculation::FuncData* function);
    void TranslateStaticCtrls();
    void FillData();
    void PopulateSFCb();
    void PopulateSFCbCopy();
    void fillAccessPoints();
    void showFunction(const PerformanceLevelCalculation::FuncDataPLGfx& function);
    // The drive type and limits of the function.
    void takeDrive(const PerformanceLevelCalculation::FuncDataPLGfx& function);
    void enableLimits();
    const PerformanceLevelCalculation::FuncDataPLGfx* functionOfItem(const QComboBox* list) const;

    PerformanceLevelCalculation::CPLDiagramData* m_diagram = nullptr;
    long m_accessPointId = 0;
    long m_existingId = -1;
    long m_requestedId = 0;
    const PerformanceLevelCalculation::FuncDataPLGfx* m_copied = nullptr;
    int m_iecType = PerformanceLevelCalculation::FuncDataPLGfx::NoIEC61800Type;
    PerformanceLevelCalculation::safeLimitCollection m_limits;
    int m_typeLocked = 0;
    CImageList m_accessPointImages;
};

} // namespace RiskAssessmentUI
