#pragma once

#include "norms/dialogs/CPreCalculos.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The noise pre-calculation of a hazard: the workplace's daily exposure and peak rated against
// the noise directive's action values, the measures of the band reached, and, for an engineer
// who does not know it, the measurement method found by a chain of questions.
class CEN11200Dlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 142,
        IdLaeq = 1087,
        IdLwa = 1090,
        IdPeak = 1091,
        IdMethod = 1242,
        IdAskMethod = 1207,
        IdFirstAnswer = 1208,
        IdFirstQuestion = 1213,
        IdMethodText = 1092,
        IdNotes = 1116,
        IdPreResult = 3103,
    };
    static constexpr int Questions = 5;

    CEN11200Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    bool OnInitDialog() override;

    bool SaveUserValues() override;
    bool RestoreUserValues() override;
    void OnOK() override;

    void CalculateNoise();
    void EvaluateMethodQuestions();
    // A tick of the "ask for the method" box (0) or of one of the five answers (1 to 5).
    void OnQuestionClicked(int box);

private:
    void buildControls();
    void setQuestionEnabled(int question, bool enabled);
    void setAnswer(int answer, bool value);
    QString measuresText(const QList<int>& ids) const;

    CustomUICtrls::CNumEditCtrl* m_editLaeq = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editPeak = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editLwa = nullptr;
    QComboBox* m_cbMethod = nullptr;
    QCheckBox* m_askMethod = nullptr;
    std::array<QLabel*, Questions> m_questions{};
    std::array<QCheckBox*, Questions> m_answers{};
    QPlainTextEdit* m_methodText = nullptr;
    QLabel* m_txtNotes = nullptr;
    QPlainTextEdit* m_preResult = nullptr;
    int m_nMethodId = 0;
    QString m_strEPIHint;
    bool m_initialized = false;
};

} // namespace NormativeDialogs
