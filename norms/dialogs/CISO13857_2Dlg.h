#pragma once

#include "norms/dialogs/CISO13857Tab.h"

namespace NormativeDialogs {

// The lower limbs: the distance a gap of height h under the structure needs for the posture
// of the case, and reaching through the structure's openings.
class CISO13857_2Dlg : public CISO13857Tab
{
    Q_OBJECT

public:
    enum : int { TemplateId = 428, IdHole = 1636, IdHoleSize = 3101, IdCase = 3102, IdHoleSizeLabel = 1426, IdCaseLabel = 1427 };
    static inline const QString HoleTable = QStringLiteral("EN-811-A1");
    static inline const QString CasesTable = QStringLiteral("EN-811-A1-MODOS");
    static inline const QString OpeningTableName = QStringLiteral("EN-811-1");

    CISO13857_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues);

    bool OnInitDialog() override;
    // A ticked hole needs a size the table covers for the case.
    bool ValidateTab(bool showMessages) override;

    void OnBnClickedHole();
    void OnSelChangeCase();

protected:
    void UpdateResult() override;
    bool OpeningsUsable() const override;

private:
    void build();
    int holeSize() const;
    bool saveValues();

    OpeningTable m_holes;
    QCheckBox* m_chkHole = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    QComboBox* m_cmbCase = nullptr;
    QLabel* m_stcHoleSize = nullptr;
    QLabel* m_stcCase = nullptr;
};

} // namespace NormativeDialogs
