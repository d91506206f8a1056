// The document's exchange with the Corvane tool: it sits with the exchange writer, in the
// document's layer.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "exchange/corvane/CorvaneExchangeWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

const QString CorvaneUi = QStringLiteral("MOVREK_UI");
// The first option of the task dialog, numbered as the application's task dialog numbers them.
constexpr int CorvaneExportChoice = 1024;

int askCorvane(IAppInterface& app, const QString& key, const QString& englishDefault, unsigned style)
{
    return app.DoMessageBox(IAppInterface::TextOf(CorvaneUi, key, englishDefault), style);
}

void tellCorvane(const QString& text, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

// A bitmap of the project written as a Windows bitmap file.
bool saveCorvaneBitmap(const CPicture& picture, const QString& path)
{
    const QImage image = picture.IsBitmap() ? picture.GetBitmap() : QImage::fromData(picture.ToPng(), "PNG");
    return !image.isNull() && image.save(path, "BMP");
}

} // namespace

bool CMovrekDoc::SaveCorvaneProjectCopy(const QString& path)
{
    if (IsCertified() || path.isEmpty())
        return false;
    return writeProjectFile(path, true);
}

namespace {

// The first of the layout's and the drawing's pictures that the project has, beside the
// exchange file under the project's title; empty when none was written.
QString writeCorvaneBackground(CMovrekDoc& document, const QString& exportPath)
{
    const QString base = QDir(QFileInfo(exportPath).absolutePath())
                             .filePath(CorvaneExchangeWriter::TitleWithoutExtension(document.GetTitle()));
    const struct
    {
        const CPicture* picture;
        CMetaFile* metafile;
        const char* failure;
    } sources[] = {
        {document.GetLayoutBkgImage(false), nullptr,
         "Could not save layout matrix file to destination folder, no background will be exported"},
        {document.GetBkgImage(), nullptr,
         "Could not save zone layout file to destination folder, no background will be exported"},
        {nullptr, document.GetLayoutBkgImageType() == 2 ? &document.GetLayoutBkgWMF() : nullptr,
         "Could not save vector layout file to destination folder, no background will be exported"},
        {nullptr, document.GetBkgImageType() == 2 ? &document.GetBkgWMF() : nullptr,
         "Could not save vector zone background file to destination folder, no background will be exported"},
    };
    for (const auto& source : sources) {
        if (source.picture && source.picture->GetHandle()) {
            const QString path = base + QStringLiteral(".bmp");
            if (saveCorvaneBitmap(*source.picture, path))
                return path;
        } else if (source.metafile && !source.metafile->IsEmpty()) {
            const QString path = base + QStringLiteral(".emf");
            if (source.metafile->Save(path))
                return path;
        } else {
            continue;
        }
        tellCorvane(QString::fromLatin1(source.failure), MsgBox::MB_OK);
        return {};
    }
    // Without a stored picture the tool still gets the layout as the program draws it.
    const QImage drawn = document.GetFrame() ? document.GetFrame()->DrawLayoutPage() : QImage();
    if (!drawn.isNull()) {
        const QString path = base + QStringLiteral(".png");
        if (drawn.save(path, "PNG"))
            return path;
        tellCorvane(QString::fromLatin1(sources[0].failure), MsgBox::MB_OK);
        return {};
    }
    tellCorvane(QStringLiteral("WARNING! No available layout image for export or current layout is a vector metafile."),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return {};
}

} // namespace

int CMovrekDoc::DoCorvaneExport(const QString& path)
{
    if (path.isEmpty())
        return 0;
    CorvaneExchangeWriter writer(*this);
    QString installation;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetCorvaneProjectInstallPath(installation);
    writer.SetInstallationPath(installation);
    if (m_frame) {
        const QSize drawing = m_frame->AccessPointDrawingSize();
        if (drawing.isValid())
            writer.SetDrawingHeight(drawing.height());
    }
    writer.SetBackgroundFile(writeCorvaneBackground(*this, path));
    return writer.Write(path);
}

void CMovrekDoc::OnCorvaneExport()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const TaskDialogRequest request{
        IAppInterface::TextOf(CorvaneUi, QStringLiteral("MSG_SELECT_WTD"), QStringLiteral("Select what to do:")),
        IAppInterface::TextOf(CorvaneUi, QStringLiteral("MSG_CorvaneT_INFO"), QString()),
        {IAppInterface::TextOf(CorvaneUi, QStringLiteral("MSG_EXPORT_Corvane"), QStringLiteral("Export")),
         IAppInterface::TextOf(CorvaneUi, QStringLiteral("MSG_IMPORT_Corvane"), QStringLiteral("Import"))},
        64,
        MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON};
    int chosen = 0;
    if (app->ShowTaskDialog(nullptr, chosen, request) != MsgBox::IDOK)
        return;
    if (chosen != CorvaneExportChoice) {
        ImportFromCorvane();
        return;
    }
    if (!m_projectUUID.isEmpty()
        && askCorvane(*app, QStringLiteral("MSG_CorvaneIPENDING"),
                      QStringLiteral("There is and import pending. If you continue you won't be able to import "
                                     "previous Corvane XML files.\nDo you want to continue?"),
                      MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
               != MsgBox::IDYES)
        return;
    QString exportFile;
    if (!m_dialogs || !m_dialogs->RunCorvaneExport(*this, exportFile))
        return;
    if (!DoCorvaneExport(exportFile)) {
        tellCorvane(QStringLiteral("ERROR: Could not export project to Corvane."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    QString installation;
    if (!app->GetCorvaneProjectInstallPath(installation)
        || !SaveCorvaneProjectCopy(CorvaneExchangeWriter::ProjectCopyPath(installation)) || !app->IsCorvaneInstalled())
        return;
    if (askCorvane(*app, QStringLiteral("MSG_OPENCorvaneFILE"),
                   QStringLiteral("Corvane xml file created successfully.\n?Do you want to open it with Corvane?"),
                   MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    app->OpenCorvaneXML(exportFile);
    if (m_frame)
        m_frame->CloseMainWindow();
}
