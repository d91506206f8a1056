#include "complib/CVDMABrowserDlgPrivate.h"
#include "complib/ICompLibHost.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"

#include <QFileDialog>

namespace vdml {

namespace {

// The colour the libraries' pictures are made transparent with, as the program loads them.
constexpr std::uint32_t LibraryMaskColour = 0xFF00;

QString LanguageCode()
{
    ICompLibHost* host = ICompLibHost::Current();
    return host ? host->GetLanguageCode() : QString();
}

} // namespace

void CVDMABrowserDlg::Private::AskToLoadLibraryIfEmpty()
{
    if (!manager || manager->GetCount() > 0)
        return;
    const QString question = Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_VDMANOLIBSLOADED"),
                                  QStringLiteral("There are no libraries loaded yet.\nDo you want to load one?"));
    if (MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES)
        OnAddLibraryToManager();
}

void CVDMABrowserDlg::Private::OnAddLibraryToManager()
{
    if (!manager)
        return;
    ICompLibHost* host = ICompLibHost::Current();
    QString filter;
    QString path;
    if (host) {
        host->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
        path = host->AskOpenFile(&q, filter, QStringLiteral("*.xml"));
    } else {
        path = QFileDialog::getOpenFileName(&q, QString(), QString(), QStringLiteral("XML Files (*.xml)"));
    }
    if (path.isEmpty())
        return;
    const CWaitCursor wait;
    if (!manager->LoadFile(QSize(0, 0), LibraryMaskColour, path, LanguageCode())) {
        QString message = Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_VDMALIBLOADFAILED"),
                               QStringLiteral("Failed to load VDMA library %s"));
        MessageBox(message.replace(QStringLiteral("%s"), path), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    PopulateLibManufacturers();
    if (const CVDMALib* added = manager->GetLastLibrary())
        Shared().libraries.insert(IdOf(*added));
    PopulateLibraries(GetSelectedManufacturer());
    if (!libraryEntries.empty())
        PopulateDevices();
}

void CVDMABrowserDlg::Private::OnAddFolder()
{
    if (!manager)
        return;
    const QString prompt = Text(QStringLiteral("PL_UI"), QStringLiteral("MSG_ASKVDMAFOLDERBROWSE"),
                                QStringLiteral("Select the folder to load VDMA libraries from:"));
    ICompLibHost* host = ICompLibHost::Current();
    const QString folder = host ? host->AskFolder(&q, prompt) : QFileDialog::getExistingDirectory(&q, prompt);
    if (folder.isEmpty())
        return;
    const CWaitCursor wait;
    // Every row of the dialog points into a library that the load frees.
    ResetSelectedData();
    ForgetDevices();
    libraryEntries.clear();
    libraryList->DeleteAllItems();
    const unsigned loaded = manager->OpenLibrariesOnFolder(QSize(0, 0), LibraryMaskColour, folder, LanguageCode(),
                                                           nullptr, 0);
    if (loaded > 0) {
        if (const CVDMALib* last = manager->GetLastLibrary())
            Shared().libraries.insert(IdOf(*last));
    }
    PopulateLibManufacturers();
    PopulateDevices();
}

} // namespace vdml
