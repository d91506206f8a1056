#pragma once

#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The minimum distance of an interlocking guard less the time its aperture takes to open:
// S = max(0, K * (T - e / v)), the speed v in m/s.
class CEN13855_4Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 272, IdStopTime = 1589, IdSpeed = 1590, IdApertureSize = 1592, IdImageDisplay = 1109,
                 IdImageButton = 1110, IdAppliedLabel = 1341, IdSpeedLabel = 1591, IdSizeLabel = 1593 };

    CEN13855_4Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // The table is not read: the distance needs none.
    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // The result and the engineer's picture into the record, then the base's OK.
    void OnOK() override;

    void UpdateResult();
    QString GetResultText() const { return m_resultText; }

private:
    void build();
    std::vector<CustomUICtrls::CNumEditCtrl*> inputs() const { return {m_editStopTime, m_editSpeed, m_editSize}; }

    QString m_tableName;
    QString m_resultText;
    QString m_distanceLabel;
    CustomUICtrls::CNumEditCtrl* m_editStopTime = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editSpeed = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editSize = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
};

} // namespace NormativeDialogs
