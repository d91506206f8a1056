#pragma once

#include <functional>

class QObject;

// Dialogs are windows and windows live on the GUI thread only. These run a dialog on the
// thread of a context object that lives there, whichever thread asks for it. A queued dialog
// whose context is gone by then is dropped.
class GuiThreadDialog
{
public:
    // A message box of the given style. From another thread, a box that only informs (OK
    // alone) is queued and answered OK at once, because the GUI thread may itself be waiting
    // for the asking worker; a box that asks waits for its answer.
    static int ShowBox(QObject& context, unsigned style, const std::function<int()>& show);
    // A question: from another thread it waits for its answer.
    static int Ask(QObject& context, const std::function<int()>& show);
};
