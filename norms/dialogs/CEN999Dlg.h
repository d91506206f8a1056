#pragma once

#include "norms/dialogs/CSafetyDistanceDlg.h"

class QButtonGroup;
class QRadioButton;

namespace NormativeDialogs {

// The minimum distance of a light curtain or set of beams from the hazard zone, from the
// stopping and response times, the detection capability R and the direction of approach
// (a wall used for start-up, perpendicular, parallel with the detection zone's height H, or
// angular at alpha degrees); a device that prevents start-up needs none.
class CEN999Dlg : public CSafetyDistanceDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 122, IdBeamDistance = 1094, IdLabelBeamDistance = 1429, IdWall = 1101,
                 IdLabelApproach = 1432, IdPerpendicular = 1097, IdParallel = 1098, IdAngular = 1099, IdHeight = 1100,
                 IdLabelHeight = 1433, IdAngle = 1095, IdLabelAngle = 1434 };
    enum Approach : int { Wall = 0, Perpendicular = 1, Parallel = 2, Angular = 3 };

    CEN999Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
              const RisksAssessmentSpace::collectionOfValueItemForDialog* values2 = nullptr);

    void SetOperation(const QString& operation) override { m_strOperation = operation; }
    bool OnInitDialog() override;
    void CalculateDistance() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // Refuses R of 0 or above 70, an angular approach without H or angle; else the inputs in
    // front of the result.
    void OnOK() override;

    int GetApproach() const { return m_nApproach; }
    double GetApproachSpeed() const { return m_dK; }

    void OnBnClickedWall();
    void OnBnClickedPerpendicular();
    void OnBnClickedParallel();
    void OnBnClickedAngular();
    void OnBnClickedPreventStart();
    void OnEnChangeBeamDistance();
    void OnEnChangeAngle();

private:
    void build();
    void readFields();
    // Shows the value in the field without running its handler.
    static void setField(CustomUICtrls::CNumEditCtrl* field, int value);
    void selectApproach(int approach);
    // The figure and the height field of the angle: up to 30 degrees it is a parallel approach.
    void applyAngle();
    // The approach's distance into the result text; false when it could not be computed.
    bool calculateApproach(double stopTime);
    bool checkHeight();
    void wideBeams(double stopTime);
    void narrowBeams(double stopTime);
    void parallelApproach(double stopTime);
    bool startPrevented();
    QString inputSummary() const;
    QString labelText(int id) const;

    QString m_strOperation;
    int m_nBeamDistance = 0;
    int m_nT1 = 0;
    int m_nT2 = 0;
    int m_nAngle = 0;
    int m_nApproach = Perpendicular;
    int m_nHeight = 0;
    double m_dK = 2000.0;
    bool m_bInitialized = false;
    bool m_bValid = false;
    CustomUICtrls::CNumEditCtrl* m_editBeamDistance = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editT1 = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editT2 = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHeight = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editAngle = nullptr;
    QButtonGroup* m_approaches = nullptr;
};

} // namespace NormativeDialogs
