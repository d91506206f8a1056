#pragma once

#include "norms/dialogs/CSafetyDistanceDlg.h"

#include <array>
#include <map>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace NormativeDialogs {

// The protective field of a safety laser scanner: its length and width on a vehicle, or its
// distance from the hazard zone when it stands still, for an approach across a horizontal
// field, through a vertical field with the body or with the hands.
class CEN999ScannerDlg : public CSafetyDistanceDlg
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 234,
        IdMobile = 1446, IdStationary = 1447,
        IdHorizontal = 1468, IdVerticalBody = 1469, IdVerticalHands = 1481,
        IdLengthGroup = 1453, IdWidthGroup = 1454,
        IdStoppingDistance = 1459, IdLengthZg = 1460, IdLengthZr = 1461, IdLengthZf = 1462, IdBrakeWear = 1463,
        IdWidthZr = 1464, IdWidthZf = 1465, IdWidthZg = 1466, IdVehicleWidth = 1467,
        IdMachineTime = 1475, IdScannerTime = 1476, IdZg = 1477, IdZr = 1478, IdSupplementC = 1479,
        IdFieldHeight = 1480, IdResolution = 1482,
        IdFigureNote = 1484,
    };
    enum System : int { Mobile = 0, Stationary = 1 };
    enum Approach : int { Horizontal = 0, VerticalBody = 1, VerticalHands = 2 };

    CEN999ScannerDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                     const RisksAssessmentSpace::collectionOfValueItemForDialog* values2);

    void SetOperation(const QString&) override {}
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // The field of the system and approach chosen, then the result text.
    void CalculateDistance() override;
    // Only a calculation that ended valid is taken.
    void OnOK() override;

    void OnBnClickedSystem();
    // The approach's fixed supplements and figure; with resetInputs the supplements the
    // engineer may change start again from the approach's values too.
    void ApplyApproach(bool resetInputs = true);
    void OnBnClickedPreventStart();
    bool IsValid() const { return m_bValid; }

private:
    void build();
    QWidget* buildMobile();
    QWidget* buildStationary();
    CustomUICtrls::CNumEditCtrl* addField(QWidget* parent, class QGridLayout* grid, int row, int id);
    void translateTexts();
    void onFieldChanged(int id);
    void updateEnabling();
    void setField(int id, int value);
    int whole(int id) const;
    float value(int id) const;
    void calcMobile();
    void calcStationary();
    void calcHorizontal(int machineMs, int scannerMs);
    void calcStartPrevented();
    void calcVerticalBody(int machineMs, int scannerMs);
    void calcVerticalHands(int machineMs, int scannerMs);
    // A stationary field the formulas do not cover: the refusal instead of a distance.
    void refuseField(int approach, const QString& refusal);
    void composeResult();
    int system() const;
    int approach() const;

    std::map<int, CustomUICtrls::CNumEditCtrl*> m_fields;
    std::map<int, QLabel*> m_labels;
    QButtonGroup* m_systemGroup = nullptr;
    QButtonGroup* m_approachGroup = nullptr;
    QGroupBox* m_lengthGroup = nullptr;
    QGroupBox* m_widthGroup = nullptr;
    QLabel* m_figureNote = nullptr;
    QString m_strCalcText;
    std::array<QString, 3> m_strCroText;
    bool m_bValid = false;
    // While the dialog sets its own fields, their changes calculate nothing.
    bool m_bApplying = false;
    QString m_strSlowResponseNote = QStringLiteral("Note: Response time: Tm + Ts should be < 90 ms");
    QString m_strToleranceFormat = QStringLiteral("Tolerance: %d mm");
    QString m_strResolutionError = QStringLiteral("Scanner resolution must be <= 200 mm.");
    QString m_strHandsResolutionError =
        QStringLiteral("For the approach of the hands the scanner resolution must be from 1 to 40 mm.");
    QString m_strHeightLimit = QStringLiteral("Height must be ≤ %d");
    QString m_strHeightTooHigh = QStringLiteral("Height could not be > 1000 mm");
    QString m_strHeightNote = QStringLiteral(
        "For industrial applications, a height (H) less than 300 mm above the reference plane is recommended.");
    QString m_strMobileNote;
};

} // namespace NormativeDialogs
