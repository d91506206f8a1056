// The web image search of the application: for the picture menus and as the document's tool.
#include "app/CMovrekAppServices.h"

#include "document/CMovrekDoc.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"

bool CMovrekAppServices::SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) const
{
    return CImgGoogleSearchDlg::ChooseImage(parent ? parent : mainWindow(), query, chosen);
}

void CMovrekAppServices::RunDocumentCommand(int command)
{
    if (command != CMovrekDoc::ImageSearchCommand) {
        IAppInterface::RunDocumentCommand(command);
        return;
    }
    // A tool only: the picture found is for the user to copy, save or open.
    CImgGoogleSearchDlg dialog(nullptr, false, mainWindow());
    runModal(dialog);
}
