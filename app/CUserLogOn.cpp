#include "app/CUserLogOn.h"

#include "app/CLogUserDlg.h"
#include "app/CMovrekAppServices.h"
#include "app/CSessionLogOn.h"
#include "platform/CSettingsStore.h"
#include "platform/MessageBoxStyles.h"

#include <QDir>

#include <algorithm>

namespace {
// A folder below the base; empty when the base is unknown, so nothing lands at the root.
QString below(const QString& base, const QString& path)
{
    return base.isEmpty() ? QString() : QDir(base).filePath(path);
}
} // namespace

CUserLogOn::CUserLogOn(CMovrekAppServices& app, CSettingsStore& settings, CSecretStore& secrets,
                       const IHostResolver& resolver)
    : m_app(app)
    , m_settings(settings)
    , m_secrets(secrets)
    , m_resolver(resolver)
{
}

bool CUserLogOn::Run()
{
    CSettingsStore vendorKey(QLatin1String(VendorKey), m_settings.GetConfigFolder());
    CSessionLogOn session(vendorKey, m_secrets, CSessionLogOn::SessionKeyName());
    const QString directory = m_settings.GetString(QLatin1String(SettingsKey), QLatin1String(DomainValue));
    if (directory.isEmpty()) {
        if (LogOnUser(session.GetWinUser(), 0))
            return true;
        session.Reset();
        m_app.DoMessageBox(QStringLiteral("FATAL ERROR: Failed to login current Window's user into Qentar."),
                           MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    session.SetNetLogon(1);
    RiskAssessmentUI::CLogUserDlg dialog(
        m_app, vendorKey, m_resolver, nullptr, session.GetNetUser().isEmpty() ? session.GetWinUser() : session.GetNetUser(),
        session.GetPassword(), session.GetLastDomain().isEmpty() ? directory : session.GetLastDomain());
    if (dialog.exec() != QDialog::Accepted) {
        session.Reset();
        return false;
    }
    session.SetDirectoryUser(dialog.GetUserName(), dialog.GetDomain(), dialog.GetPassword());
    if (LogOnUser(dialog.GetUserName(), 1))
        return true;
    session.Reset();
    m_app.DoMessageBox(QStringLiteral("FATAL ERROR: Failed to login active directory user into Qentar."),
                       MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return false;
}

QString CUserLogOn::StoredDirectoryName(const QString& userName)
{
    // A directory takes "ANA" for "ana": the name as typed would be a new user, with rights
    // the stored one may lack. Of rows that differ only in case, the one with the fewest rights.
    const auto restriction = [](int32_t level) { return level == Administrator ? 0 : level == Editor ? 1 : 2; };
    std::vector<dbUserData> users;
    m_app.GetUsersDb().GetUserList(users);
    const dbUserData* stored = nullptr;
    for (const dbUserData& user : users)
        if (user.Usuario.compare(userName, Qt::CaseInsensitive) == 0
            && (!stored || restriction(user.Perfil) > restriction(stored->Perfil)))
            stored = &user;
    return stored ? stored->Usuario : userName;
}

int32_t CUserLogOn::NewUserLevel()
{
    std::vector<dbUserData> users;
    m_app.GetUsersDb().GetUserList(users);
    const bool hasAdministrator =
        std::any_of(users.begin(), users.end(), [](const dbUserData& user) { return user.Perfil == Administrator; });
    return hasAdministrator ? Editor : Administrator;
}

int CUserLogOn::LogOnUser(const QString& userName, int32_t netLogon)
{
    CQentarUsersDb& users = m_app.GetUsersDb();
    const QString common = CMovrekAppServices::GetAllUsersCommonDocumentsFolder();
    dbUserData user;
    user.Usuario = netLogon ? StoredDirectoryName(userName) : userName;
    user.NetworkLogin = netLogon;
    if (users.UserLogin(user)) {
        bool changed = false;
        if (users.IsUDMFieldCreated() || user.PathUDMFolder.isEmpty()) {
            user.PathUDMFolder = below(common, QStringLiteral("UDM"));
            changed = true;
        }
        if (users.IsWordTemplatesFieldCreated() || user.PathWordTemplatesFolder.isEmpty()) {
            user.PathWordTemplatesFolder = below(common, QStringLiteral("WordTemplates"));
            changed = true;
        }
        if (changed)
            users.SaveUserPaths(1, user);
        m_app.SetLoggedUser(user, true);
        m_app.CreateUserFolders(user);
        return 1;
    }

    // The folders belong to whoever runs the program, whatever name the user logs on with.
    const QString qentar = CMovrekAppServices::GetUserQentarFolder();
    user.PathDocuments = qentar;
    user.PathBlocks = below(qentar, QStringLiteral("Blocks"));
    user.PathImageFolder = CMovrekAppServices::GetCurrentUserPictureFolder();
    user.PathZub = below(qentar, QStringLiteral("Projects"));
    user.PathTemplates = below(qentar, QStringLiteral("Templates"));
    user.PathVDMAFolder = below(common, QStringLiteral("VDMA"));
    user.PathUDMFolder = below(common, QStringLiteral("UDM"));
    user.PathWordTemplatesFolder = below(common, QStringLiteral("WordTemplates"));
    user.Perfil = NewUserLevel();
    if (!users.AddUserToDb(user))
        return 0;
    m_app.SetLoggedUser(user, true);
    if (!m_app.CreateUserFolders(user))
        m_app.DoMessageBox(
            QStringLiteral("WARNING: Could not create custom user's profile folder! Check you've access permissions."),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return 1;
}
