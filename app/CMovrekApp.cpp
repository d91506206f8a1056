#include "app/CMovrekApp.h"

#include "app/CMainFrame.h"
#include "app/CTaskDialog.h"
#include "platform/CSecretStore.h"

#include <QMainWindow>
#include <QMessageBox>

namespace {
QMessageBox::StandardButtons buttonsFor(unsigned type)
{
    switch (type & MsgBox::MB_TYPEMASK) {
    case MsgBox::MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgBox::MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgBox::MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgBox::MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MsgBox::MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

// A box that names no icon gets the one its buttons call for.
QMessageBox::Icon iconFor(unsigned type)
{
    switch (type & MsgBox::MB_ICONMASK) {
    case MsgBox::MB_ICONERROR: return QMessageBox::Critical;
    case MsgBox::MB_ICONQUESTION: return QMessageBox::Question;
    case MsgBox::MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MsgBox::MB_ICONINFORMATION: return QMessageBox::Information;
    default: break;
    }
    switch (type & MsgBox::MB_TYPEMASK) {
    case MsgBox::MB_OK:
    case MsgBox::MB_OKCANCEL: return QMessageBox::Warning;
    case MsgBox::MB_YESNO:
    case MsgBox::MB_YESNOCANCEL: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

int answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgBox::IDOK;
    case QMessageBox::Abort: return MsgBox::IDABORT;
    case QMessageBox::Retry: return MsgBox::IDRETRY;
    case QMessageBox::Ignore: return MsgBox::IDIGNORE;
    case QMessageBox::Yes: return MsgBox::IDYES;
    case QMessageBox::No: return MsgBox::IDNO;
    default: return MsgBox::IDCANCEL;
    }
}
} // namespace

CMovrekApp::CMovrekApp(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_startup(*this, m_settings, CSecretStore::instance(), [this] {
        m_frame = std::make_unique<CMainFrame>();
        return m_frame.get();
    })
{
    setApplicationName(appName());
    setOrganizationName(appName());
}

CMovrekApp::~CMovrekApp() = default;

bool CMovrekApp::InitInstance()
{
    return m_startup.InitInstance(arguments());
}

void CMovrekApp::ExitInstance()
{
    m_frame.reset();
    m_startup.ExitInstance();
}

int CMovrekApp::DoMessageBox(const QString& prompt, unsigned style)
{
    QMessageBox box(iconFor(style), appName(), prompt, buttonsFor(style), activeWindow());
    return answerFor(static_cast<QMessageBox::StandardButton>(box.exec()));
}

int CMovrekApp::ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request)
{
    return CTaskDialog::ask(parent, selectedOption, request, appName());
}

QWidget* CMovrekApp::mainWindow() const
{
    for (QWidget* window : topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}
