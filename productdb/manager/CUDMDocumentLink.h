#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace UniversalDbUI {

// Opens a product's documentation or certificate with the desktop, but only what is safe to
// hand over: a web address (http or https) or an existing local file that is not a program
// (IsRunnableFile).
// Anything else is refused with a message, so that a product database cannot start programs.
class CUDMDocumentLink
{
public:
    using Opener = std::function<bool(const QUrl&)>;

    CUDMDocumentLink();

    // The address the link opens as; empty for a link that is refused.
    static QUrl Resolve(const QString& link);
    // True when the link was handed to the desktop; a refused link is told to the user.
    bool Open(const QString& link) const;
    // Stands in for the desktop's opening (tests).
    void SetOpener(Opener opener) { m_opener = std::move(opener); }

private:
    Opener m_opener;
};

} // namespace UniversalDbUI
