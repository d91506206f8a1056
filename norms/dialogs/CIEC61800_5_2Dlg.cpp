#include "norms/dialogs/CIEC61800_5_2Dlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/GuardDialogParts.h"
#include "riskdata/MCData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

namespace {
const std::map<int, IEC_61800_5_2>* driveFunctions()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetIEC61800Map() : nullptr;
}
} // namespace

CIEC61800_5_2Dlg::CIEC61800_5_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        db->GetIEC61800Types(m_types);
}

CIEC61800_5_2Dlg::~CIEC61800_5_2Dlg()
{
    if (!m_handedOver && !m_strPictureFile.isEmpty())
        QFile::remove(m_strPictureFile);
}

void CIEC61800_5_2Dlg::build()
{
    setWindowTitle(QStringLiteral("IEC-61800-5-2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Applied correction measures"), this), IdAppliedMC));
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_cbType = WithId(new QComboBox(this), IdType);
    m_cbFunction = WithId(new CustomUICtrls::CComboBoxImg(this), IdFunction);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Safety function type:"), this), IdFunctionTypeLabel), 0, 0);
    grid->addWidget(m_cbType, 0, 1);
    grid->addWidget(m_cbFunction, 1, 0, 1, 2);
    m_btnUserPicture = GuardDialogParts::MakeImageButton(this, IdImageButton, IdUserPicture, false, &m_picUser);
    m_picUser->setMinimumSize(160, 120);
    grid->addWidget(m_picUser, 0, 2, 2, 1);
    grid->addWidget(m_btnUserPicture, 2, 2);
    layout->addLayout(grid);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeInfoEdit(), MakeAssignSFButton(), MakeOkCancelRow()})
        layout->addWidget(row);
    connect(m_cbType, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeType(); });
    connect(m_cbFunction, qOverload<int>(&QComboBox::activated), this, [this] { OnCbnSelchangeFunction(); });
}

int CIEC61800_5_2Dlg::GetIEC61800Type() const
{
    const int index = m_cbFunction->GetCurSel();
    return index < 0 ? -1 : int(m_cbFunction->GetItemData(index));
}

bool CIEC61800_5_2Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_cbFunction->SetImageList(&services->GetIEC61800Images());
    m_cbFunction->EnableBoldFontMainTxt(true);
    TranslateChildControls(true);
    if (auto* label = control<QLabel>(IdFunctionTypeLabel)) {
        QString text = label->text();
        if (IAppInterface* app = IAppInterface::instance(); app && app->GetUICtrlTxt(QStringLiteral("PL_UI"), QStringLiteral("IDC_STATICFUNCTYPE"), text))
            label->setText(text);
    }
    if (auto* applied = control<QLabel>(IdAppliedMC))
        applied->setText(Text(QStringLiteral("IDC_STATICAPPLIEDMC"), QStringLiteral("Applied correction measures"))
                             .remove(QLatin1Char(':')));
    m_btnUserPicture->setEnabled(!IsReadOnly());
    m_cbType->setEnabled(!IsReadOnly());
    m_cbFunction->setEnabled(!IsReadOnly());
    m_cbType->clear();
    for (const auto& [id, description] : m_types)
        m_cbType->addItem(description, id);
    if (m_cbType->count() > 0)
        m_cbType->setCurrentIndex(0);
    if (!RestoreUserInputValues()) {
        OnCbnSelchangeType();
    } else if (fillFunctions(GuardDialogParts::SelectedId(m_cbType)) > 0) {
        int chosen = 0;
        for (int i = 0; i < m_cbFunction->GetCount(); ++i)
            if (int(m_cbFunction->GetItemData(i)) == m_nSavedFunction) {
                chosen = i;
                break;
            }
        m_cbFunction->SetCurSel(chosen);
        OnCbnSelchangeFunction();
    }
    enableOk();
    return true;
}

int CIEC61800_5_2Dlg::fillFunctions(int typeMask)
{
    m_cbFunction->SetRedraw(false);
    m_cbFunction->ResetContent();
    if (const std::map<int, IEC_61800_5_2>* functions = driveFunctions()) {
        for (const auto& [id, function] : *functions) {
            if ((function.Flags & typeMask) == 0)
                continue;
            const int index = m_cbFunction->InsertItem(m_cbFunction->GetCount(), function.Nombre, function.imageIndex,
                                                       function.Descripcion);
            m_cbFunction->SetItemData(index, id);
        }
    }
    m_cbFunction->SetRedraw(true);
    return m_cbFunction->GetCount();
}

void CIEC61800_5_2Dlg::OnCbnSelchangeType()
{
    if (m_cbType->currentIndex() < 0)
        return;
    if (fillFunctions(GuardDialogParts::SelectedId(m_cbType)) > 0) {
        m_cbFunction->SetCurSel(0);
        OnCbnSelchangeFunction();
    }
}

void CIEC61800_5_2Dlg::OnCbnSelchangeFunction()
{
    if (!m_strPictureFile.isEmpty())
        QFile::remove(m_strPictureFile);
    m_strPictureFile.clear();
    m_strFunctionName.clear();
    const std::map<int, IEC_61800_5_2>* functions = driveFunctions();
    const int id = GetIEC61800Type();
    const auto function = functions ? functions->find(id) : std::map<int, IEC_61800_5_2>::const_iterator();
    if (id >= 0 && functions && function != functions->end()) {
        m_strFunctionName = function->second.Nombre;
        CMovrekAppServices* services = CMovrekAppServices::Instance();
        const int image = function->second.imageIndex;
        if (services && image >= 0 && image < services->GetIEC61800Images().GetImageCount())
            m_strPictureFile = CalculatorDialogSupport::WriteTemporaryPicture(
                [diagram = services->GetIEC61800ImageByIndex(image)](const QString& path) {
                    return !diagram.isNull() && diagram.save(path, "BMP");
                });
    }
    enableOk();
}

void CIEC61800_5_2Dlg::enableOk()
{
    if (QWidget* ok = control(IdOk))
        ok->setEnabled(!m_strPictureFile.isEmpty() && !m_strFunctionName.isEmpty());
}

void CIEC61800_5_2Dlg::OnOK()
{
    m_result.strResult = m_strFunctionName;
    m_result.strPicture1 = m_strPictureFile;
    if (m_btnUserPicture->IsPictureSelected())
        m_result.strPicture2 = m_btnUserPicture->GetImageFileName();
    if (m_result.nPLr == 0 && m_result.bSFAccepted) {
        MsgMustAssignPLr();
        return;
    }
    CTableOpDlg::OnOK();
    m_handedOver = result() == QDialog::Accepted;
}

bool CIEC61800_5_2Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() > 0 && m_pMC && m_pMC->GetPicture2())
        m_btnUserPicture->SetSelectedPicture(m_pMC->GetPicture2(), 1);
    const bool type = values.SyncLongValue(IdType, &m_nSavedType, 0, true);
    const bool function = values.SyncLongValue(IdFunction, &m_nSavedFunction, 0, false);
    return type && function && values.GetItemCount() > 0;
}

bool CIEC61800_5_2Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (values.GetItemCount() == 0)
        return false;
    return values.UpdateValue(IdType, QVariant::fromValue<qint32>(GuardDialogParts::SelectedId(m_cbType)))
        && values.UpdateValue(IdFunction, QVariant::fromValue<qint32>(std::max(0, GetIEC61800Type())));
}

} // namespace NormativeDialogs
