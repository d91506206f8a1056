#pragma once

#include "norms/dialogs/CSafetyDistanceDlg.h"

class QComboBox;

namespace NormativeDialogs {

// The minimum distance of a protective device of 2, 3 or 4 separate beams, S = 1600 T + 850,
// with the heights the beams are mounted at.
class CEN999Multi : public CSafetyDistanceDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 127, IdBeams = 1105, IdLabelBeams = 1436 };

    CEN999Multi(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                const RisksAssessmentSpace::collectionOfValueItemForDialog* values2 = nullptr);

    void SetOperation(const QString&) override {}
    bool OnInitDialog() override;
    void CalculateDistance() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // Without a result nothing happens; a safety function accepted without a level is refused.
    void OnOK() override;

private:
    void build();

    CustomUICtrls::CNumEditCtrl* m_editT1 = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editT2 = nullptr;
    QComboBox* m_comboBeams = nullptr;
    // The beam heights for two, three and four beams, in the language of the opening.
    QString m_beamNotes[3];
};

} // namespace NormativeDialogs
