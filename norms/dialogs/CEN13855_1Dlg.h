#pragma once

#include "norms/OpeningTable.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace NormativeDialogs {

// The minimum distance of a movable guard whose opening leaves an aperture: the aperture's
// type and size give the body part reaching through and its distance ds, S = K * T + ds; a hole
// of the structure may be checked beside it.
class CEN13855_1Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 268, IdStopTime = 1589, IdApertureSize = 1055, IdApertureType = 1087,
                 IdHasApertures = 1841, IdHoleSize = 1054, IdHoleType = 1086, IdMemberPart = 1085, IdRange = 1553,
                 IdGeneralFigure = 3108, IdPartFigure = 1040, IdImageButton = 1813, IdImageDisplay = 1814 };

    CEN13855_1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // With the hole ticked, a hole type, a body part and a row for them are required.
    void OnOK() override;

    void UpdateResult();
    void OnSelChangeHoleType();
    void OnSelChangeMemberPart();
    void OnCheckApertures();
    void UpdateLimits();
    QString GetResultText() const { return m_resultText; }

private:
    void build();
    // The hole's line; false when the hole fits no row.
    bool holeLine();

    QString m_tableName;
    OpeningTable m_table;
    QString m_resultText;
    QString m_holeLine;
    QString m_aperturesLabel;
    CustomUICtrls::CNumEditCtrl* m_editStopTime = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editApertureSize = nullptr;
    QComboBox* m_comboApertureType = nullptr;
    QCheckBox* m_checkApertures = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    QComboBox* m_comboHoleType = nullptr;
    QComboBox* m_comboMemberPart = nullptr;
    QLabel* m_rangeLabel = nullptr;
    CustomUICtrls::CStaticPicture* m_generalView = nullptr;
    CustomUICtrls::CStaticPicture* m_holeView = nullptr;
    CustomUICtrls::CStaticPicture* m_partView = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
    GuardDialogParts::NormFigure m_generalFigure;
    GuardDialogParts::NormFigure m_holeFigure;
    GuardDialogParts::NormFigure m_partFigure;
};

} // namespace NormativeDialogs
