#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"

#include "controls/CMFCButtonEx.h"
#include "modules/checkmatrix/CheckMatrixModule.h"

#include <QHBoxLayout>

using namespace CheckMatrixModule;

QHBoxLayout* ValidationDialogButtons(CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel)
{
    ok->setText(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setIcon(Icon(OkBitmap));
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setIcon(Icon(CancelBitmap));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void TranslateValidationDialogButtons(CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel)
{
    SetTextByKey(ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}
