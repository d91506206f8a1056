#pragma once

#include "norms/ReachingOverTable.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The additional distance C_RO for reaching over the detection zone of a protective device,
// from the height a of the hazard zone and the height b of the zone's upper edge. The
// approach-speed calculators open it with the distance they computed so far and read C_RO.
class CEN13855Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 250, IdHazardHeight = 1071, IdStructureHeight = 1072, IdCro = 1073, IdLabelA = 1074,
                 IdLabelB = 1075, IdLabelCro = 1079, IdPreviousDistance = 2090 };
    // The lowest hazard height the table is read for, mm.
    static constexpr int MinHazardHeight = 200;

    CEN13855Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values,
                double previousDistance);

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // Only a height within the table with both lists chosen is taken.
    void OnOK() override;

    int GetCro() const { return m_cro; }
    QString GetResultText() const { return m_resultText; }

    void OnChangeHazardHeight();
    void OnSelChangeStructureHeight();
    void OnSelChangeCro();
    void UpdateResult();

signals:
    // After every result update: the C_RO shown and the result line.
    void resultChanged(int cro, const QString& text);

private:
    void build();
    int enteredHeight() const;
    void showResult(const QString& text);
    void showFigure();

    QString m_tableName;
    ReachingOverTable m_table;
    double m_previousDistance;
    int m_cro = 0;
    QString m_resultText;
    QString m_previousDistanceFormat = QStringLiteral("Previous safety distance: %.0f mm");
    CustomUICtrls::CNumEditCtrl* m_editHazardHeight = nullptr;
    QComboBox* m_comboStructureHeight = nullptr;
    QComboBox* m_comboCro = nullptr;
    QLabel* m_labelPreviousDistance = nullptr;
    CustomUICtrls::CStaticPicture* m_figureView = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
