#include "document/IDocumentDialogs.h"

#include "services/IAppInterface.h"

QString IDocumentDialogs::AskOpenPictureFile()
{
    QString filter;
    IAppInterface* app = IAppInterface::instance();
    if (app)
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    return AskOpenFile(filter, app ? app->GetUserImageFolder() : QString());
}
