#pragma once

#include "norms/dialogs/CSafetyDistanceDlg.h"

class QLabel;

namespace NormativeDialogs {

// The distance of a protective device sized by one fixed formula, chosen by the wizard's
// option: a horizontal field at a height H, a two-hand control, or a pressure-sensitive mat.
class CEN999OtrosDlg : public CSafetyDistanceDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 123, IdHeight = 1094, IdLabelHeight = 1098 };
    // The wizard's operations, one per formula.
    static inline const QString HorizontalField = QStringLiteral("S=K(t1+t2)+(1200-0.4H)");
    static inline const QString TwoHandControl = QStringLiteral("S=K(t1+t2)+250");
    static inline const QString PressureMat = QStringLiteral("S=1600(t1+t2)+1200");

    CEN999OtrosDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                   const RisksAssessmentSpace::collectionOfValueItemForDialog* values2);

    void SetOperation(const QString& operation) override { m_strOperation = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    void CalculateDistance() override;
    // An empty result, from an operation of none of the formulas or a refused height, is not
    // taken.
    void OnOK() override;

private:
    void build();
    // The horizontal field's text; empty, with the refusal shown, for a height above the
    // highest a field may have.
    QString horizontalFieldText(double stopTime);

    QString m_strOperation;
    QString m_strHeightNote;
    CustomUICtrls::CNumEditCtrl* m_editT1 = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editT2 = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHeight = nullptr;
    QLabel* m_labelHeight = nullptr;
};

} // namespace NormativeDialogs
