#pragma once

#include "norms/dialogs/CPreCalculos.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The pre-calculation of a radiation hazard: the emission category of the chosen type of
// radiation from its irradiance, radiance or frequency range, with the category's restrictions;
// the hazard applies from category 1 on.
class CRadiacionesDlg : public RiskAssessmentUI::CPreCalculos
{
    Q_OBJECT

public:
    static constexpr int IDD = 184;
    enum : int {
        IdType = 1194,
        IdNotes = 1087,
        IdAngle = 1095,
        IdIrradiance = 1195,
        IdRadiance = 1197,
        IdFrequency = 1122,
        IdElectric = 1198,
        IdMagnetic = 1199,
        IdInduction = 1200,
        IdPowerDensity = 1201,
        IdCategory = 1196,
        IdRestrictions = 1108,
        IdNotesLabel = 1359,
        IdFrequencyLabel = 1374,
        IdRestrictionsGroup = 1380,
    };

    CRadiacionesDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // The lists from the tables, the saved inputs and their category; false, the inputs left
    // disabled, when a table is missing.
    bool OnInitDialog() override;
    void OnSelchangeType();
    void OnChangeAngle();
    void CalcFromIrradiance();
    void CalcFromRadiance();
    void OnSelchangeFrequency();
    // The result text, then the base's OK; says what is missing and stays open otherwise.
    void OnBnClickedOk();
    int GetCategory() const { return m_nCategory; }

    bool SaveUserValues() override;
    bool RestoreUserValues() override;

private:
    void fillTypes();
    void showCategory();
    int selectedType() const;
    QString valueLine(int type) const;

    QLabel* m_stRestrictions;
    CustomUICtrls::CNumEditCtrl* m_editAngle;
    CustomUICtrls::CNumEditCtrl* m_editIrradiance;
    CustomUICtrls::CNumEditCtrl* m_editRadiance;
    QLabel* m_fields[4];
    QStringList m_aNotes;
    QLabel* m_stCategory;
    QComboBox* m_cbType;
    QPlainTextEdit* m_editNotes;
    QString m_strCategoryLabel;
    QString m_strNotComputed;
    QLabel* m_notesLabel;
    QLabel* m_restrictionsGroup;
    QComboBox* m_cbFrequency;
    int m_nCategory = -1;
    int m_nTypeId = 0;
    int m_nFrequencyId = 0;
    QLabel* m_frequencyLabel;
    bool m_initialized = false;
};

} // namespace NormativeDialogs
