#pragma once

#include "norms/dialogs/CPreCalculos.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The pre-calculation of a thermal hazard: a surface's measured temperature against the burn
// threshold of its material for the contact time; the hazard applies from the threshold on.
class CEN563Dlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    static constexpr int IDD = 126;
    enum : int {
        IdCelsius = 1559,
        IdFahrenheit = 1560,
        IdTemperature = 1087,
        IdMaterial = 1104,
        IdContactTime = 1105,
        IdResult = 3103,
        IdUnitsLabel = 1885,
    };

    CEN563Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // The controls filled from the tables and the saved values, and the first result; false,
    // the lists left empty, when a table is missing.
    bool OnInitDialog() override;
    // Computes the result from the inputs; false, with the reason in the result, when there is
    // none. OK is enabled only while there is one.
    bool Calculate();
    void OnBnClickedOk();

    bool SaveUserValues() override;
    bool RestoreUserValues() override;

private:
    void fillCombos();
    void showResult(const QString& text);

    int m_nUnits = 0;
    int m_nMaterialId = 0;
    int m_nContactTimeId = 0;
    const QString m_strTimesTable;
    const QString m_strMaterialsTable;
    QRadioButton* m_celsius;
    QRadioButton* m_fahrenheit;
    QComboBox* m_cbMaterial;
    QComboBox* m_cbContactTime;
    QLabel* m_result;
    QLabel* m_unitsLabel;
    CustomUICtrls::CNumEditCtrl* m_editTemperature;
    bool m_initialized = false;
};

} // namespace NormativeDialogs
