#pragma once

#include "services/IAppInterface.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

// Texts of the device dialogs: a control keeps its template text unless the language database
// has one for the key.
namespace DeviceDialogTexts {

inline const QString RodeSection = QStringLiteral("RODEDEZAV_UI");
inline const QString MovrekSection = QStringLiteral("MOVREK_UI");
inline const QString PLSection = QStringLiteral("PL_UI");
inline const QString ReportSection = QStringLiteral("REPORT_MSG");

// The text of the key; empty when it is not found.
inline QString Found(const QString& section, const char* key)
{
    QString text;
    IAppInterface* app = IAppInterface::instance();
    return app && app->GetUICtrlTxt(section, QLatin1String(key), text) ? text : QString();
}

// The text of the key, else the English default.
inline QString Text(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QString::fromUtf8(english));
}

// Sets the widget's text only when the key is found, with the suffix appended.
template <typename Widget>
void SetIfFound(Widget* widget, const QString& section, const char* key, const QString& suffix = {})
{
    if (const QString text = Found(section, key); !text.isEmpty())
        widget->setText(text + suffix);
}

// Asks through the application; IDOK (or a "no" for Yes/No questions) without one.
inline int Ask(const QString& prompt, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(prompt, style) : MsgBox::IDCANCEL;
}

// A message with only an OK button.
inline void Tell(const QString& prompt, unsigned icon)
{
    Ask(prompt, MsgBox::MB_OK | icon);
}

// A Yes/No question of the key (the English text without one); true for Yes.
inline bool AskYes(const QString& section, const char* key, const char* english, unsigned icon = 0)
{
    return Ask(Text(section, key, english), MsgBox::MB_YESNO | icon) == MsgBox::IDYES;
}

// Each control is named after its template id, as the tests and the placement store find it.
inline void NameControls(std::initializer_list<std::pair<QWidget*, int>> controls)
{
    for (const auto& [widget, id] : controls)
        widget->setObjectName(QString::number(id));
}

inline void ShowError(const char* key, const QString& section, unsigned style, const char* english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QLatin1String(key), section, style, QString::fromUtf8(english));
}

} // namespace DeviceDialogTexts
