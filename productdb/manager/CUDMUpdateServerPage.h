#pragma once

#include "productdb/OnlineUpdateServer.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace UniversalDbUI {

// The page of the preferences dialog with the FTP account of the online update of the
// libraries: the server's address, the user name and the password. Every keystroke goes into
// the account object at once; keeping it is the dialog's business. The password is never
// shown, not even while it is typed.
class CUDMUpdateServerPage : public QWidget
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 4006,
        IDC_LBL_HOST = 2090,
        IDC_HOST = 2091,
        IDC_LBL_USER = 2092,
        IDC_USER = 2093,
        IDC_LBL_PASSWORD = 2094,
        IDC_PASSWORD = 2095,
        IDC_NOTE = 2096
    };

    // The account object stays the caller's.
    CUDMUpdateServerPage(OnlineUpdateServer* server, QWidget* parent);

    // The page's tab title, in the user's language.
    static QString TabTitle();
    // That no update server is set, and where to set it.
    static QString NoServerText();

private:
    void buildControls();
    void TranslateStaticCtrls();

    OnlineUpdateServer* m_server;

    QLabel* m_hostLabel;
    QLineEdit* m_hostEdit;
    QLabel* m_userLabel;
    QLineEdit* m_userEdit;
    QLabel* m_passwordLabel;
    QLineEdit* m_passwordEdit;
    QLabel* m_note;
};

} // namespace UniversalDbUI
