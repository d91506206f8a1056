#include "norms/dialogs/CEN13855_4Dlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;

CEN13855_4Dlg::CEN13855_4Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN13855_4Dlg::build()
{
    setWindowTitle(QStringLiteral("Mobile safeguard with interlock and aperture opening time"));
    constexpr float maxWhole = float(std::numeric_limits<int>::max());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editStopTime = GuardDialogParts::WholeNumberEdit(this, IdStopTime, maxWhole, WholeNumberField::Up);
    m_editSpeed = GuardDialogParts::WholeNumberEdit(this, IdSpeed, maxWhole, WholeNumberField::Up);
    // A wider aperture takes longer to open and leaves less distance to ask for.
    m_editSize = GuardDialogParts::WholeNumberEdit(this, IdApertureSize, maxWhole, WholeNumberField::Down);
    grid->addWidget(new QLabel(QStringLiteral("Machine stop time (ms):"), this), 0, 0);
    grid->addWidget(m_editStopTime, 0, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Aperture movement speed (v) in m/s:"), this), IdSpeedLabel), 1, 0);
    grid->addWidget(m_editSpeed, 1, 1);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Aperture size when opening (e) in mm:"), this), IdSizeLabel), 2, 0);
    grid->addWidget(m_editSize, 2, 1);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_imageButton, 3, 0);
    grid->addWidget(display, 3, 1);
    layout->addLayout(grid);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Result with applied measures:"), this), IdAppliedLabel));
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    for (CustomUICtrls::CNumEditCtrl* edit : inputs())
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
}

bool CEN13855_4Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    m_imageButton->setEnabled(!IsReadOnly());
    for (CustomUICtrls::CNumEditCtrl* edit : inputs())
        edit->setEnabled(!IsReadOnly());
    m_distanceLabel = Text(QStringLiteral("IDC_DLGEN394DISTANCE"), QStringLiteral("Safety distance"));
    TranslateChildControls(true);
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAP13855_4"), windowTitle()));
    const std::pair<int, const char*> labels[] = {
        {IdAppliedLabel, "IDC_STATICAPPLIEDMC"}, {IdSpeedLabel, "IDC_APMOVSPD"}, {IdSizeLabel, "IDC_STATICAPSIZE"}};
    for (const auto& [id, key] : labels)
        if (auto* label = control<QLabel>(id))
            label->setText(Text(QString::fromLatin1(key), label->text()));
    RestoreUserInputValues();
    UpdateResult();
    return true;
}

void CEN13855_4Dlg::UpdateResult()
{
    const int speed = GuardDialogParts::WholeValue(m_editSpeed);
    if (QWidget* ok = control(IdOk))
        ok->setEnabled(speed != 0);
    if (speed == 0)
        return;
    m_resultText = GuardSafetyDistance::LessOpeningTimeText(m_distanceLabel, GuardDialogParts::WholeValue(m_editStopTime),
                                                            GuardDialogParts::WholeValue(m_editSize), speed);
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
}

bool CEN13855_4Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    return GuardDialogParts::RestoreWholeNumbers(values, inputs());
}

bool CEN13855_4Dlg::SaveUserInputValues()
{
    return GuardDialogParts::SaveWholeNumbers(SavedValues(), inputs());
}

void CEN13855_4Dlg::OnOK()
{
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
