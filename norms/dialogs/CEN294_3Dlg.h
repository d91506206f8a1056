#pragma once

#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QComboBox;

namespace NormativeDialogs {

// The safety distance sr when the structure limits the movement of the upper limb: one list
// entry per row of the table, the row's distance as its item data, its figure beside it.
class CEN294_3Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 119, IdLimitation = 1078, IdImageButton = 1813, IdImageDisplay = 1814 };

    CEN294_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_tableName = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // Without a chosen limitation nothing happens.
    void OnOK() override;

    void OnSelChangeLimitation();
    QString GetResultText() const { return m_resultText; }

private:
    void build();
    void LoadTable();
    void ShowFigure(int index);

    QString m_tableName;
    QString m_resultText;
    QStringList m_figureFiles;
    int m_currentFigure = -1;
    QComboBox* m_comboLimitation = nullptr;
    CustomUICtrls::CStaticPicture* m_figureView = nullptr;
    CustomUICtrls::CMenuButtonImage* m_imageButton = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
