#pragma once

#include "norms/OpeningTable.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QComboBox;

namespace NormativeDialogs {

// The distance that keeps the lower limbs from a danger zone under a structure: the case of
// access and the height h of the opening give the least distance ds.
class CEN811_A1Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 121, IdHoleSize = 3101, IdCase = 3102, IdImageButton = 1813, IdImageDisplay = 1814 };
    static inline const QString CasesTable = QStringLiteral("EN-811-A1-MODOS");

    CEN811_A1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTable = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    void OnCbnSelchangeCase();
    void Calculate();
    // A case and a height the table covers are required.
    void OnOK() override;
    QString GetResultText() const { return m_strResultText; }

private:
    void build();

    QString m_strTable;
    OpeningTable m_table;
    QString m_strResultText;
    QComboBox* m_cbCase = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editHoleSize = nullptr;
    CustomUICtrls::CStaticPicture* m_picFigure = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnUserPicture = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
