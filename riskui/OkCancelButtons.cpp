#include "riskui/OkCancelButtons.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "riskui/DialogControls.h"

#include <QDialog>
#include <QHBoxLayout>

namespace RiskAssessmentUI {

OkCancelButtons::OkCancelButtons(QDialog* dialog)
    : ok(WithControlId(new CustomUICtrls::CMFCButtonEx(dialog), 1))
    , cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(dialog), 2))
{
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void OkCancelButtons::Translate() const
{
    TranslateControl(ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    ok->SetImage(OkButtonBitmap);
    cancel->SetImage(CancelButtonBitmap);
}

QHBoxLayout* OkCancelButtons::Row() const
{
    return OkCancelRow(ok, cancel);
}

} // namespace RiskAssessmentUI
