#pragma once

#include "norms/dialogs/CTableOpDlg.h"

namespace CustomUICtrls {
class CStaticPicture;
}

namespace NormativeDialogs {

// The wizard's information option: no norm to apply, the engineer documents the measure for
// the report with a text, a general and a detail picture, and may assign a safety function.
class CInfoDlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 124, IdAppliedMC = 1341, IdPreResultLabel = 1342, IdAddInfoLabel = 1343,
                 IdGeneralPicture = 1109, IdDetailPicture = 1112, IdGeneralImage = 1110, IdDetailImage = 900 };

    CInfoDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    // The operation names no table.
    void SetOperation(const QString&) override {}
    bool OnInitDialog() override;
    // The pictures (a button without one removes the measure's), then the base's OK unless an
    // accepted safety function lacks its required level.
    void OnOK() override;

private:
    void build();

    CustomUICtrls::CMenuButtonImage* m_btnGeneralImage = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnDetailImage = nullptr;
    CustomUICtrls::CStaticPicture* m_picGeneral = nullptr;
    CustomUICtrls::CStaticPicture* m_picDetail = nullptr;
};

} // namespace NormativeDialogs
