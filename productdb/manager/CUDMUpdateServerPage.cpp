#include "productdb/manager/CUDMUpdateServerPage.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using RiskAssessmentUI::TranslateControl;
using RiskAssessmentUI::WithControlId;

namespace UniversalDbUI {

CUDMUpdateServerPage::CUDMUpdateServerPage(OnlineUpdateServer* server, QWidget* parent)
    : QWidget(parent), m_server(server)
{
    setObjectName(QString::number(IDD));
    buildControls();
    TranslateStaticCtrls();
    m_hostEdit->setText(server->host);
    m_userEdit->setText(server->user);
    m_passwordEdit->setText(server->password);
    // Typed changes only: filling the edits above must not write back.
    connect(m_hostEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_server->host = text; });
    connect(m_userEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_server->user = text; });
    connect(m_passwordEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_server->password = text; });
}

QString CUDMUpdateServerPage::TabTitle()
{
    return IAppInterface::TextOf(MovrekUi, QStringLiteral("TAB_ONLINEUPDATE"), QStringLiteral("Online update"));
}

QString CUDMUpdateServerPage::NoServerText()
{
    return SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_UDMUPDATENOSERVER"),
                                            QStringLiteral("The online update server is not configured.\nEnter its "
                                                           "address, user name and password on the page \"%s\" of "
                                                           "Edit > Preferences.")),
                      {TabTitle()});
}

void CUDMUpdateServerPage::buildControls()
{
    m_hostLabel = WithControlId(new QLabel(QStringLiteral("Server (name or address, with \":port\" when not 21):"), this),
                                IDC_LBL_HOST);
    m_hostEdit = WithControlId(new QLineEdit(this), IDC_HOST);
    m_userLabel = WithControlId(new QLabel(QStringLiteral("User name:"), this), IDC_LBL_USER);
    m_userEdit = WithControlId(new QLineEdit(this), IDC_USER);
    m_passwordLabel = WithControlId(new QLabel(QStringLiteral("Password:"), this), IDC_LBL_PASSWORD);
    m_passwordEdit = WithControlId(new QLineEdit(this), IDC_PASSWORD);
    m_note = WithControlId(new QLabel(QStringLiteral("The product databases, component libraries and catalogs are "
                                                     "downloaded from this FTP server over an encrypted connection "
                                                     "(TLS) only."),
                                      this),
                           IDC_NOTE);
    m_note->setWordWrap(true);
    // Nobody looking over the user's shoulder sees the password, not even while it is typed.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_hostLabel->setBuddy(m_hostEdit);
    m_userLabel->setBuddy(m_userEdit);
    m_passwordLabel->setBuddy(m_passwordEdit);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{m_hostLabel, m_hostEdit, m_userLabel, m_userEdit,
                                                           m_passwordLabel, m_passwordEdit, m_note})
        layout->addWidget(control);
    layout->addStretch();
}

void CUDMUpdateServerPage::TranslateStaticCtrls()
{
    TranslateControl(m_hostLabel, MovrekUi, QStringLiteral("LABEL_UPDSERVERHOST"));
    TranslateControl(m_userLabel, MovrekUi, QStringLiteral("LABEL_UPDSERVERUSER"));
    TranslateControl(m_passwordLabel, MovrekUi, QStringLiteral("LABEL_UPDSERVERPASSWORD"));
    TranslateControl(m_note, MovrekUi, QStringLiteral("LABEL_UPDSERVERNOTE"));
}

} // namespace UniversalDbUI
