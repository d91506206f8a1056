#pragma once

#include "ModalWait.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>

#include <gtest/gtest.h>

// The last resort of every test program: a modal dialog or a popup menu that stays on top while
// the event loop runs twice ModalWait's time, answered by no helper, fails the running test and
// is closed, so that the test ends in a minute naming the window instead of at the program's
// time limit. Time spent outside the event loop does not count: a dialog whose answer works
// long is not taken for one left alone.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog() { startTimer(TickMilliseconds); }

protected:
    void timerEvent(QTimerEvent*) override
    {
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top || top != m_top) {
            m_top = top;
            m_ticks = 0;
            return;
        }
        // Ticks are not made up for when the loop was held: they count the time it ran.
        if (++m_ticks * std::chrono::milliseconds(TickMilliseconds) < 2 * ModalWait::timeout())
            return;
        ADD_FAILURE() << ModalWait::className(top) << " stayed open " << 2 * ModalWait::timeoutSeconds()
                      << " s with nobody answering it; closed";
        ModalWait::dismiss(*top);
        m_top = nullptr;
        m_ticks = 0;
    }

private:
    static constexpr int TickMilliseconds = 500;
    QPointer<QWidget> m_top;
    int m_ticks = 0;
};
