#pragma once

#include "norms/EN349Data.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

#include <vector>

class QComboBox;

namespace NormativeDialogs {

// The least gap that keeps a part of the body from being crushed: the engineer picks the body
// part and the calculator shows its gap a with the figure.
class CEN349Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 115, IdBodyPart = 1069, IdImageButton = 1813, IdImageDisplay = 1814 };

    CEN349Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTable = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    void OnCbnSelchangeBodyPart();
    // Nothing without a body part; else the gap's text and the engineer's picture, then the
    // base's OK.
    void OnOK() override;
    QString GetResultText() const { return m_strResultText; }

private:
    void build();

    QString m_strResultText;
    QString m_strTable;
    QString m_strGapLabel;
    std::vector<EN349Data> m_rows;
    QComboBox* m_cbBodyPart = nullptr;
    CustomUICtrls::CStaticPicture* m_stFigure = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnUserPicture = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
