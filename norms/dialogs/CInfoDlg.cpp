#include "norms/dialogs/CInfoDlg.h"

#include "controls/CSpellCheckEdit.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/GuardDialogParts.h"
#include "riskdata/MCData.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
// The wizard's roots whose options never call for a safety function.
bool isWithoutSafetyFunction(const std::vector<int>& path)
{
    return !path.empty() && (path.front() == 500 || path.front() == 502);
}
} // namespace

CInfoDlg::CInfoDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CInfoDlg::build()
{
    setWindowTitle(QStringLiteral("Information for the report:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Applied corrective actions:"), this), IdAppliedMC));
    layout->addWidget(MakeDescription());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Preliminary Results:"), this), IdPreResultLabel));
    layout->addWidget(MakePreResult());
    layout->addWidget(WithId(new QLabel(QStringLiteral("Additional information:"), this), IdAddInfoLabel));
    layout->addWidget(MakeInfoEdit());
    auto* pictures = new QGridLayout;
    m_btnGeneralImage = GuardDialogParts::MakeImageButton(this, IdGeneralImage, IdGeneralPicture, false, &m_picGeneral);
    m_btnGeneralImage->setText(QStringLiteral("Additional image"));
    m_btnDetailImage = GuardDialogParts::MakeImageButton(this, IdDetailImage, IdDetailPicture, false, &m_picDetail);
    for (CustomUICtrls::CStaticPicture* view : {m_picGeneral, m_picDetail})
        view->setMinimumSize(160, 120);
    pictures->addWidget(m_picGeneral, 0, 0);
    pictures->addWidget(m_picDetail, 0, 1);
    pictures->addWidget(m_btnGeneralImage, 1, 0);
    pictures->addWidget(m_btnDetailImage, 1, 1);
    layout->addLayout(pictures);
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
}

bool CInfoDlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_btnGeneralImage->setEnabled(!IsReadOnly());
    m_btnDetailImage->setEnabled(!IsReadOnly());
    if (QWidget* assign = control(IdAssignSF)) {
        const bool offered = !isWithoutSafetyFunction(m_optionPath) && !IsReadOnly();
        assign->setVisible(offered);
        assign->setEnabled(offered);
    }
    TranslateChildControls(true);
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONRPTINFO"), windowTitle()));
    if (auto* applied = control<QLabel>(IdAppliedMC))
        applied->setText(Text(QStringLiteral("IDC_STATICAPPLIEDMC"), applied->text()));
    m_picGeneral->SetEmptyImageStr(Text(QStringLiteral("IDC_STATICGENERICIMG"), QStringLiteral("General Image")));
    m_picDetail->SetEmptyImageStr(Text(QStringLiteral("IDC_DETAILIMAGE"), QStringLiteral("Detail Image")));
    if (m_pMC) {
        if (m_pMC->GetPicture1())
            m_btnGeneralImage->SetSelectedPicture(m_pMC->GetPicture1(), 1);
        if (m_pMC->GetPicture2())
            m_btnDetailImage->SetSelectedPicture(m_pMC->GetPicture2(), 1);
    }
    return true;
}

void CInfoDlg::OnOK()
{
    m_result.strResult.clear();
    m_result.strPicture1 = m_btnGeneralImage->IsPictureSelected() ? m_btnGeneralImage->GetImageFileName() : QString();
    m_result.strPicture2 = m_btnDetailImage->IsPictureSelected() ? m_btnDetailImage->GetImageFileName() : QString();
    if (m_result.bSFAccepted && m_result.nPLr == 0) {
        MsgMustAssignPLr();
        return;
    }
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
