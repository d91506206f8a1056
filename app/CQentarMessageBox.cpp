#include "app/CQentarMessageBox.h"

#include "app/CMovrekApp.h"
#include "platform/MessageBoxStyles.h"

#include <QAbstractButton>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QMessageBox::StandardButtons buttonsFor(unsigned style)
{
    switch (style & MsgBox::MB_TYPEMASK) {
    case MsgBox::MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgBox::MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgBox::MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgBox::MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MsgBox::MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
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

// Qt's own translations of the standard button texts, read for this box only, so the
// rest of the program keeps its language whatever the box is shown in.
void translateButtons(QMessageBox& box, const QLocale& language)
{
    QTranslator translator;
    if (!translator.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    static const std::pair<QMessageBox::StandardButton, const char*> sources[] = {
        {QMessageBox::Ok, "OK"},       {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Yes, "&Yes"},
        {QMessageBox::No, "&No"},      {QMessageBox::Abort, "Abort"},   {QMessageBox::Retry, "Retry"},
        {QMessageBox::Ignore, "Ignore"}};
    for (const auto& [which, source] : sources) {
        QAbstractButton* button = box.button(which);
        const QString text = button ? translator.translate("QPlatformTheme", source) : QString();
        if (!text.isEmpty())
            button->setText(text);
    }
}
} // namespace

QMessageBox::Icon CQentarMessageBox::IconFor(unsigned style)
{
    switch (style & MsgBox::MB_ICONMASK) {
    case MsgBox::MB_ICONERROR: return QMessageBox::Critical;
    case MsgBox::MB_ICONQUESTION: return QMessageBox::Question;
    case MsgBox::MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MsgBox::MB_ICONINFORMATION: return QMessageBox::Information;
    default: break;
    }
    switch (style & MsgBox::MB_TYPEMASK) {
    case MsgBox::MB_OK:
    case MsgBox::MB_OKCANCEL: return QMessageBox::Warning;
    case MsgBox::MB_YESNO:
    case MsgBox::MB_YESNOCANCEL: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

std::unique_ptr<QMessageBox> CQentarMessageBox::Create(QWidget* owner, const QString& prompt, unsigned style,
                                                       const QLocale& language)
{
    auto box = std::make_unique<QMessageBox>(IconFor(style), CMovrekApp::appName(), prompt, buttonsFor(style), owner);
    box->setLocale(language);
    translateButtons(*box, language);
    return box;
}

int CQentarMessageBox::Show(QWidget* owner, const QString& prompt, unsigned style, const QLocale& language)
{
    const auto box = Create(owner, prompt, style, language);
    return answerFor(static_cast<QMessageBox::StandardButton>(box->exec()));
}
