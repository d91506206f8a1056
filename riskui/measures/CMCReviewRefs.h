#pragma once

#include "platform/CRuntimeClass.h"

#include <QWidget>

class CMovrekDoc;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CListBoxST;
class CListCtrlEx;
} // namespace CustomUICtrls
namespace PerformanceLevelCalculation {
class FuncDataPLGfx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The "References" page of the measure review: where the measure sits (access point, task,
// mode, hazard), the hazards of its key group that share it, and the safety function it leads
// to with its levels, the measures that share the function and, under the PL diagram model,
// the layout elements the function is made of. It only shows.
class CMCReviewRefs : public QWidget, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCReviewRefs)
public:
    enum ControlId {
        IDD = 439,
        IDC_ACCESSPOINT = 1087,
        IDC_TASK = 1089,
        IDC_MODE = 1088,
        IDC_HAZARD = 1090,
        IDC_ACCESSPOINT_LABEL = 1021,
        IDC_TASK_LABEL = 1334,
        IDC_MODE_LABEL = 1333,
        IDC_HAZARD_LABEL = 1335,
        IDC_SHARED_HAZARDS = 1227,
        IDC_SHARED_HAZARDS_LABEL = 1336,
        IDC_SF_NAME_LABEL = 1246,
        IDC_SF_NAME = 1889,
        IDC_PLR = 1581,
        IDC_PL = 1884,
        IDC_PFH = 1582,
        IDC_NOP = 1584,
        IDC_PLR_LABEL = 1941,
        IDC_PL_LABEL = 1942,
        IDC_PFH_LABEL = 1940,
        IDC_NOP_LABEL = 1939,
        IDC_SF_SHARED = 1228,
        IDC_SF_SHARED_LABEL = 1337,
        IDC_INPUTS = 1895,
        IDC_LOGIC = 1897,
        IDC_OUTPUTS = 1896,
        IDC_INPUTS_HEADING = 1898,
        IDC_LOGIC_HEADING = 1900,
        IDC_OUTPUTS_HEADING = 1899,
        IDC_COMPONENTS_LABEL = 1338
    };
    enum Column { ColumnAccessPoint = 0, ColumnMode = 1, ColumnHazard = 2 };
    // The safety-function id of a measure without one.
    static constexpr unsigned NoSafetyFunction = 0;

    // The grid picture of a hazard in the review's lists: 5 for a key hazard, 0 for a clone,
    // none (-1) for another.
    static int HazardImage(const RisksAssessmentSpace::RiskData& hazard);

    explicit CMCReviewRefs(QWidget* parent = nullptr);
    ~CMCReviewRefs() override;

    // The project the references are looked up in; without one nothing is shown.
    void SetDocument(CMovrekDoc* document) { m_document = document; }

    virtual void SetReferenceData(int accessPointId, RisksAssessmentSpace::ModeData* mode, int hazardIndex,
                                  RisksAssessmentSpace::RiskData* hazard, unsigned sfId);
    virtual void TranslateStaticCtrls();

    // Fills the safety-function part; true when some measure shares the function.
    bool PopulateRefs(RisksAssessmentSpace::CRiskZone* accessPoint, unsigned sfId);
    void FillComponentLists(const PerformanceLevelCalculation::FuncDataPLGfx& safetyFunction);

    QLineEdit* AccessPointText() const { return m_accessPoint; }
    QLineEdit* TaskText() const { return m_task; }
    QLineEdit* ModeText() const { return m_mode; }
    QPlainTextEdit* HazardText() const { return m_hazard; }
    CustomUICtrls::CListCtrlEx* SharedHazardList() const { return m_sharedHazards; }
    CustomUICtrls::CListCtrlEx* SharedSFList() const { return m_sfShared; }
    QLabel* SFName() const { return m_sfName; }
    // PLr, PL, PFh and nop, in this order.
    QLabel* SFValue(int index) const { return m_values[index]; }
    CustomUICtrls::CListBoxST* InputsList() const { return m_inputs; }
    CustomUICtrls::CListBoxST* LogicList() const { return m_logic; }
    CustomUICtrls::CListBoxST* OutputsList() const { return m_outputs; }

private:
    void OnInitDialog();
    void prepareList(CustomUICtrls::CListCtrlEx& list);
    void fillSharedHazards(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::RiskData& hazard);
    // One row: access point, mode and hazard texts, the hazard as item data; odd rows coloured.
    int addReferenceRow(CustomUICtrls::CListCtrlEx& list, const QString& accessPoint, const QString& mode,
                        int hazardIndex, const RisksAssessmentSpace::RiskData& hazard, int image);
    void showValues(const QString& plr, const QString& pl, double pfh, double nop);
    void clearValues();
    void showSafetyFunctionPart(bool shown);

    CMovrekDoc* m_document = nullptr;

    QLabel* m_accessPointLabel;
    QLineEdit* m_accessPoint;
    QLabel* m_taskLabel;
    QLineEdit* m_task;
    QLabel* m_modeLabel;
    QLineEdit* m_mode;
    QLabel* m_hazardLabel;
    QPlainTextEdit* m_hazard;
    QLabel* m_sharedHazardsLabel;
    CustomUICtrls::CListCtrlEx* m_sharedHazards;
    QLabel* m_sfNameLabel;
    QLabel* m_sfName;
    QLabel* m_valueLabels[4];
    QLabel* m_values[4];
    QLabel* m_sfSharedLabel;
    CustomUICtrls::CListCtrlEx* m_sfShared;
    QLabel* m_componentsLabel;
    QLabel* m_inputsHeading;
    QLabel* m_logicHeading;
    QLabel* m_outputsHeading;
    CustomUICtrls::CListBoxST* m_inputs;
    CustomUICtrls::CListBoxST* m_logic;
    CustomUICtrls::CListBoxST* m_outputs;
};

} // namespace RiskAssessmentUI
