#include "app/CLogUserDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CSessionLogOn.h"
#include "app/IHostResolver.h"
#include "app/LanguageSections.h"
#include "app/PreviousVersion.h"
#include "app/Trace.h"
#include "platform/CLdapConnection.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {
constexpr int UserNameLimit = 25;
constexpr int PasswordLimit = 64;

QLabel* label(QWidget* parent, const char* id, const QString& text)
{
    auto* made = new QLabel(text, parent);
    if (id)
        made->setObjectName(QLatin1String(id));
    return made;
}

QLineEdit* edit(QWidget* parent, const char* id)
{
    auto* made = new QLineEdit(parent);
    made->setObjectName(QLatin1String(id));
    return made;
}

QPushButton* button(QWidget* parent, const char* id, const QString& text)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(id));
    return made;
}
} // namespace

CLogUserDlg::CLogUserDlg(CMovrekAppServices& app, const CSettingsStore& vendorKey, const IHostResolver& resolver,
                         QWidget* parent, const QString& userName, const QString& password, const QString& domain)
    : QDialog(parent)
    , m_app(app)
    , m_vendorKey(vendorKey)
    , m_resolver(resolver)
    , m_userName(userName)
    , m_password(password)
    , m_domain(domain)
{
    setObjectName(QStringLiteral("106"));
    setWindowTitle(QStringLiteral("Qentar Login"));
    createControls();
    TranslateStaticCtrls();
    QString programFiles;
    GetProgramFilesFolder(programFiles);
    RecoverPreviousVersionUsers(programFiles);
    m_domainEdit->setText(m_domain);
    m_userEdit->setText(m_userName);
    m_userEdit->setMaxLength(UserNameLimit);
    m_passwordEdit->setMaxLength(PasswordLimit);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    setInitialFocus();
}

void CLogUserDlg::createControls()
{
    m_domainEdit = edit(this, "1943");
    m_userEdit = edit(this, "1012");
    m_passwordEdit = edit(this, "1013");
    auto* ok = button(this, "1", QStringLiteral("&Ok"));
    auto* cancel = button(this, "2", QStringLiteral("&Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CLogUserDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(label(this, "1241",
                            QStringLiteral("Enter your Active Directory username and password to enter the application:")),
                      0, 0, 1, 2);
    fields->addWidget(label(this, nullptr, QStringLiteral("Domain:")), 1, 0);
    fields->addWidget(m_domainEdit, 1, 1);
    fields->addWidget(label(this, "1344", QStringLiteral("User:")), 2, 0);
    fields->addWidget(m_userEdit, 2, 1);
    fields->addWidget(label(this, "1345", QStringLiteral("Password:")), 3, 0);
    fields->addWidget(m_passwordEdit, 3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(label(this, "1944", QString()));
    top->addLayout(fields, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QLabel* icon = label(this, "1946", QString());
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(icon);
    bottom->addWidget(label(this, "1945", QString()), 1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(bottom);
}

QString CLogUserDlg::uiText(const char* key, const QString& englishDefault) const
{
    return m_app.Text(MovrekUi, QLatin1String(key), englishDefault);
}

void CLogUserDlg::TranslateStaticCtrls()
{
    const struct
    {
        const char* id;
        const char* key;
    } controls[] = {{"1344", "IDC_STATICUSER"}, {"1345", "IDC_STATICPASSWORD"}, {"1", "OK_BUTTON"}, {"2", "CANCEL_BUTTON"}};
    for (const auto& control : controls) {
        QWidget* widget = findChild<QWidget*>(QLatin1String(control.id));
        if (auto* text = qobject_cast<QLabel*>(widget))
            text->setText(uiText(control.key, text->text()));
        else if (auto* push = qobject_cast<QPushButton*>(widget))
            push->setText(uiText(control.key, push->text()));
    }
}

void CLogUserDlg::setInitialFocus()
{
    if (m_domain.isEmpty())
        m_domainEdit->setFocus();
    else if (m_userName.isEmpty())
        m_userEdit->setFocus();
    else if (!m_password.isEmpty())
        m_passwordEdit->setText(m_password);
    else
        m_passwordEdit->setFocus();
}

void CLogUserDlg::RecoverPreviousVersionUsers(const QString& programFiles)
{
    trace(QStringLiteral("\nRecovering old version information..."));
    QString keyName;
    if (!FindPreviousVersion(m_vendorKey, CSessionLogOn::GetAppVersionText(), programFiles, keyName)) {
        trace(QStringLiteral("\nNo valid previous version of Qentar was found."));
        return;
    }
    const QString path = QDir(PreviousVersionFolder(programFiles, keyName)).filePath(QStringLiteral("qentar.sqlite"));
    std::vector<dbUserData> users;
    if (!CMovrekAppServices::LoadUserListFromDb(path, users))
        return;
    trace(QStringLiteral("\nPrevious version database folder:") + path);
    const int added = m_app.AddUsersFromRecordset(users);
    if (added > 0)
        trace(QStringLiteral("\n%1 users from previous Qentar added to current database").arg(added));
}

void CLogUserDlg::refuse(const QString& message) const
{
    m_app.DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

QString CLogUserDlg::directoryRefusal(const QString& password) const
{
    CLdapConnection connection;
    if (!connection.Init(m_domain))
        return QStringLiteral("LDAP initialization error: %1").arg(connection.GetLastErrorText());
    if (!connection.Bind(m_userName, password))
        return QStringLiteral("Connection Error: %1\n\nPlease verify that:\n\n-You're really connected to the specified "
                              "domain and your network connection is ok.\n\n-Your user account is valid and active.")
            .arg(connection.GetLastErrorText());
    // Without the group nobody is admitted: a directory that lacks it has not granted access.
    const QString group = QLatin1String(GroupName);
    if (!connection.GroupExists(group) || !connection.IsUserInGroup(group, m_userName))
        return QStringLiteral("The user '%1' does not belong to the '%2' group, you must be a member of this group to "
                              "have access to Qentar.\n\nPlease contact your IT administrator and ask for membership "
                              "of this group.")
            .arg(m_userName, group);
    if (connection.IsAccountExpired(m_userName))
        return QStringLiteral("The user account '%1' has expired.\n\nPlease contact your IT administrator.")
            .arg(m_userName);
    connection.Unbind();
    return {};
}

void CLogUserDlg::OnBnClickedOk()
{
    m_password.clear();
    m_domain = m_domainEdit->text().trimmed();
    m_userName = m_userEdit->text().trimmed();
    quint32 address = 0;
    if (!m_resolver.Resolve(CLdapConnection::HostName(m_domain), address)) {
        refuse(QStringLiteral("Error in domain name.\n\nThe entered domain is not accesible, please contact your IT "
                              "administrator and ask to configure your domain settings.\nYou may require to re-join "
                              "the domain."));
        return;
    }
    QString refusal;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        refusal = directoryRefusal(m_passwordEdit->text());
    }
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    m_password = m_passwordEdit->text();
    accept();
}

} // namespace RiskAssessmentUI
