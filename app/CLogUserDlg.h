#pragma once

#include <QDialog>
#include <QString>

class CMovrekAppServices;
class CSettingsStore;
class IHostResolver;
class QLineEdit;

namespace RiskAssessmentUI {

// The directory log-on dialog: domain, user name and password, proven by a bind to the
// domain's directory and by membership of the program's group. Opening it also copies the
// users of an older installed version into the users database.
class CLogUserDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* GroupName = "QentarUsers";

    // `vendorKey` is the settings store rooted at the vendor's key, where installed
    // versions leave their keys; `resolver` checks that the domain's host is known.
    CLogUserDlg(CMovrekAppServices& app, const CSettingsStore& vendorKey, const IHostResolver& resolver,
                QWidget* parent, const QString& userName, const QString& password, const QString& domain);

    QString GetUserName() const { return m_userName; }
    QString GetPassword() const { return m_password; }
    QString GetDomain() const { return m_domain; }

    void TranslateStaticCtrls();
    void RecoverPreviousVersionUsers(const QString& programFiles);
    // Accepts the dialog when the directory admits the user; else says why and stays open.
    void OnBnClickedOk();

private:
    void createControls();
    void setInitialFocus();
    QString uiText(const char* key, const QString& englishDefault) const;
    // The reason the directory refuses the user, or empty when it admits the user.
    QString directoryRefusal(const QString& password) const;
    void refuse(const QString& message) const;

    CMovrekAppServices& m_app;
    const CSettingsStore& m_vendorKey;
    const IHostResolver& m_resolver;
    QString m_userName;
    QString m_password;
    QString m_domain;
    QLineEdit* m_domainEdit = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
};

} // namespace RiskAssessmentUI
