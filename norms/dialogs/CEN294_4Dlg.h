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

// The safety distance of an opening in a protective structure: the hole's type and size give
// the body part that reaches through and the distance it needs. Serves the upper-limb and the
// lower-limb tables, and the reaching-over calculator as its openings step, its own picture
// hidden.
class CEN294_4Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 120, IdHasApertures = 1840, IdHoleSize = 1054, IdHoleType = 1086, IdMemberPart = 1085,
                 IdPartFigure = 1040, IdRange = 1553, IdImageButton = 1813, IdImageDisplay = 1814 };

    CEN294_4Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values, bool hideImage);

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // With apertures, a hole type, a body part and a table row for them are required.
    void OnOK() override;

    void OnCheckApertures();
    void UpdateResult();
    void OnSelChangeHoleType();
    void OnSelChangeMemberPart();
    void UpdateLimits();
    QString GetResultText() const { return m_resultText; }

private:
    void build();
    void showResult(const QString& text);
    void sizeError();

    QString m_tableName;
    OpeningTable m_table;
    bool m_hideImage;
    QString m_resultText;
    QCheckBox* m_checkApertures = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    QComboBox* m_comboHoleType = nullptr;
    QComboBox* m_comboMemberPart = nullptr;
    CustomUICtrls::CStaticPicture* m_holeView = nullptr;
    CustomUICtrls::CStaticPicture* m_partView = nullptr;
    QLabel* m_rangeLabel = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
    CustomUICtrls::CStaticPicture* m_imageDisplay = nullptr;
    GuardDialogParts::NormFigure m_holeFigure;
    GuardDialogParts::NormFigure m_partFigure;
};

} // namespace NormativeDialogs
