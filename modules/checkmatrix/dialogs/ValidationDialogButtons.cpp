#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "riskui/DialogControls.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace CheckMatrixModule;

QHBoxLayout* ValidationDialogButtons(QPushButton* ok, QPushButton* cancel)
{
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setIcon(Icon(OkBitmap));
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setIcon(Icon(CancelBitmap));
    return RiskAssessmentUI::OkCancelRow(ok, cancel);
}

void TranslateValidationDialogButtons(QPushButton* ok, QPushButton* cancel)
{
    SetTextByKey(ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}
