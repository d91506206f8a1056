#include "productdb/manager/CUDMDocumentLink.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "platform/CWaitCursor.h"
#include "platform/RunnableFile.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace UniversalDbUI {

CUDMDocumentLink::CUDMDocumentLink() : m_opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

QUrl CUDMDocumentLink::Resolve(const QString& link)
{
    const QString text = link.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty() ? url : QUrl();
    QString path = text;
    if (scheme == QLatin1String("file"))
        path = url.toLocalFile();
    else if (!scheme.isEmpty() && scheme.size() > 1)
        return {};
    const QFileInfo file(path);
    // A relative path would depend on the program's working folder; a document that is a
    // program is refused as the component-library browser refuses it.
    if (!file.isAbsolute() || !file.isFile() || IsRunnableFile(file))
        return {};
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

bool CUDMDocumentLink::Open(const QString& link) const
{
    const QUrl url = Resolve(link);
    if (url.isEmpty()) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_UDMLINKREFUSED"),
                                                    QStringLiteral("Only web addresses (http, https) and existing "
                                                                   "document files are opened:"))
                                  + QStringLiteral("\n") + link,
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    const CWaitCursor wait;
    return m_opener && m_opener(url);
}

} // namespace UniversalDbUI
