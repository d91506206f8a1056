#pragma once

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"

#include <QString>

class IDocumentDialogs;

namespace RiskAssessmentUI {

// A message of the safety-function editors by key, with its English default.
inline int ShowSFEditorBox(const QString& section, const QString& key, const QString& englishDefault, unsigned icon)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(IAppInterface::TextOf(section, key, englishDefault), MsgBox::MB_OK | icon)
               : int(MsgBox::IDOK);
}

// The file dialogs of the active document's factory; null without a document.
inline IDocumentDialogs* SFEditorDialogs()
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document ? document->GetDialogs() : nullptr;
}

inline QString SFEditorFileFilter(const QString& key)
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, key);
    return filter;
}

} // namespace RiskAssessmentUI
