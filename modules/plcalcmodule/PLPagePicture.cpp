#include "modules/plcalcmodule/PLPagePicture.h"

#include "services/IAppInterface.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"

namespace PLPagePicture {

void ShowError(const QString& key, const QString& section, const QString& defaultText)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(key, section, MsgBox::MB_ICONEXCLAMATION, defaultText);
}

bool MayChange(const CMovrekDoc* document)
{
    if (PLTree::EditAllowed(document))
        return true;
    ShowError(QStringLiteral("MSG_NORIGHTS"), PLTree::MovrekUi,
              QStringLiteral("You don't have permission to edit this information."));
    return false;
}

std::unique_ptr<CPicture> Choose(CMovrekDoc* document, CustomUICtrls::CStaticPicture& control)
{
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    if (!dialogs || !form)
        return nullptr;
    const QString path = dialogs->AskOpenPictureFile();
    if (path.isEmpty())
        return nullptr;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path)) {
        // The program keeps the texts of both failures in the language database only.
        ShowError(QStringLiteral("ERROR_IMAGELOAD2"), PLTree::PlUi, QString());
        return nullptr;
    }
    if (picture->IsBitmap())
        form->AskForResizePicture(picture);
    // A picture the reduction gave up on was reported there.
    if (!picture)
        return nullptr;
    if (!control.SetPicture(picture.get())) {
        ShowError(QStringLiteral("ERROR_IMAGELOAD"), PLTree::PlUi, QString());
        return nullptr;
    }
    return picture;
}

} // namespace PLPagePicture
