#include "document/CMovrekDoc.h"

#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"

namespace {

// The module views read the converted functions and elements anew.
constexpr qintptr CorvaneImportedHint = 2;

} // namespace

bool CMovrekDoc::ImportFromCorvane()
{
    if (IsCertified()) {
        ShowCertifiedMsg();
        return false;
    }
    if (!IsEditAllowed() || !m_dialogs || !m_dialogs->ImportFromCorvane(nullptr, *this))
        return false;
    if (m_frame)
        m_frame->UpdateModuleViews(nullptr, CorvaneImportedHint, true);
    return true;
}
