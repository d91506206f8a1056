#pragma once

#include <QString>

class QWidget;

namespace CustomUICtrls {

// The one balloon hint the edits show below themselves: a title, a text and an icon kind.
// A control hides only the balloon it showed.
class CBalloonTip
{
public:
    static void Show(QWidget* owner, const QString& title, const QString& text, int icon);
    // Shows it once the focus change under way is over (a focus change hides every tip).
    static void ShowLater(QWidget* owner, const QString& title, const QString& text, int icon);
    static void Hide(QWidget* owner);
    // The control whose balloon is shown; null when none is.
    static QWidget* ShownFor();
    static QString ShownText();
};

} // namespace CustomUICtrls
