#pragma once

#include "norms/OpeningTable.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QLabel;

namespace CustomUICtrls {
class CNumEditCtrl;
class CStaticPicture;
}

namespace NormativeDialogs {

// The minimum distance of an interlocking guard with a hole: S = K * T + ds, ds the
// reach-through distance of the hole's size in the opening table.
class CEN13855_3Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 271, IdStopTime = 1589, IdHoleSize = 1054, IdImageDisplay = 1109, IdImageButton = 1110,
                 IdAppliedLabel = 1341 };

    CEN13855_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;

    void UpdateResult();
    // The result and the engineer's picture into the record, then the base's OK.
    void OnOK() override;
    QString GetResultText() const { return m_resultText; }

private:
    void build();

    QString m_tableName;
    OpeningTable m_table;
    QString m_resultText;
    CustomUICtrls::CNumEditCtrl* m_editStopTime = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    CustomUICtrls::CStaticPicture* m_figureView = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
