#pragma once

#include "norms/dialogs/CTableOpDlg.h"

#include <utility>
#include <vector>

class QComboBox;

namespace CustomUICtrls {
class CComboBoxImg;
class CStaticPicture;
}

namespace NormativeDialogs {

// A safety function of a power drive system chosen as the measure: a type of drive function,
// then one function of it with its diagram. The function's name is the result, its diagram the
// measure's first picture, and its id the drive-function type the PL-diagram editor starts at.
class CIEC61800_5_2Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 505, IdType = 1820, IdFunction = 1821, IdFunctionTypeLabel = 1679, IdAppliedMC = 1341,
                 IdUserPicture = 1109, IdImageButton = 1110 };

    CIEC61800_5_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);
    // The diagram file of a function never handed to the wizard goes with the dialog.
    ~CIEC61800_5_2Dlg() override;

    void SetOperation(const QString& operation) override { m_strOperation = operation; }
    int GetIEC61800Type() const override;
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    void OnCbnSelchangeType();
    void OnCbnSelchangeFunction();
    void OnOK() override;
    const QString& GetPictureFile() const { return m_strPictureFile; }

private:
    void build();
    int fillFunctions(int typeMask);
    void enableOk();

    int m_nSavedType = 0;
    int m_nSavedFunction = 0;
    QString m_strPictureFile;
    QString m_strFunctionName;
    QString m_strOperation;
    bool m_handedOver = false;
    std::vector<std::pair<int, QString>> m_types;
    QComboBox* m_cbType = nullptr;
    CustomUICtrls::CComboBoxImg* m_cbFunction = nullptr;
    CustomUICtrls::CStaticPicture* m_picUser = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnUserPicture = nullptr;
};

} // namespace NormativeDialogs
