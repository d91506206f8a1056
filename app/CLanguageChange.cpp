#include "app/CLanguageChange.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "document/IFrameDocument.h"
#include "app/LanguageSections.h"
#include "platform/CSettingsStore.h"

CLanguageChange::CLanguageChange(CMovrekAppServices& services, CSettingsStore& settings, LanguagePicker pickLanguage,
                                 IFrameDocument* document, std::function<void()> closeMainWindow)
    : m_services(services)
    , m_settings(settings)
    , m_pickLanguage(std::move(pickLanguage))
    , m_document(document)
    , m_closeMainWindow(std::move(closeMainWindow))
{
}

bool CLanguageChange::Run()
{
    ZubLanguage chosen;
    if (!m_pickLanguage || !m_pickLanguage(m_services.GetLanguage(), chosen))
        return false;
    m_services.DoMessageBox(m_services.Text(MovrekUi, QStringLiteral("MSG_APPRESTART"), {}),
                            MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    if (!settleDocument())
        return false;
    storeLanguage(chosen);
    // The saved workspace belongs to the old language's menus and bars.
    m_settings.DeleteKey(QStringLiteral("Workspace"));
    m_services.GetLanguageDb().Close();
    if (m_closeMainWindow)
        m_closeMainWindow();
    return true;
}

bool CLanguageChange::settleDocument()
{
    if (!m_document || !m_document->IsModified())
        return true;
    const int answer = m_services.DoMessageBox(m_services.Text(MovrekUi, QStringLiteral("MSG_SAVEONQUIT"), {}),
                                               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION);
    switch (answer) {
    case MsgBox::IDYES:
        // The program closes next: a project that was not saved would be lost.
        return m_document->DoFileSave();
    case MsgBox::IDNO:
        m_document->SetModifiedFlag(false);
        return true;
    default:
        return false;
    }
}

void CLanguageChange::storeLanguage(const ZubLanguage& language)
{
    m_services.SetLanguage(language);
    dbUserData user = m_services.GetLoggedUser();
    user.Idioma = language.id;
    CQentarUsersDb& users = m_services.GetUsersDb();
    if (!users.WriteZubCfgInfo(language))
        m_services.DoMessageBox(QStringLiteral("ERROR: Error writing configuration to database, maybe database is open."),
                                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    users.UpdateUserLanguage(user);
}
