#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// While it lives, answers the next modal dialog of the type as soon as the dialog's own event
// loop runs, as the user would; a different dialog, or none by the end of its life, fails the
// test, and nothing is left to answer a later test's dialog.
template <class Dialog>
class NextModalDialog
{
public:
    explicit NextModalDialog(std::function<void(Dialog&)> action)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, action = std::move(action)] {
            auto* shown = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr) << "no " << Dialog::staticMetaObject.className() << " is open";
            m_answered = true;
            action(*shown);
        });
        m_timer.start(0);
    }
    ~NextModalDialog() { EXPECT_TRUE(m_answered) << Dialog::staticMetaObject.className() << " was not opened"; }
    NextModalDialog(const NextModalDialog&) = delete;
    NextModalDialog& operator=(const NextModalDialog&) = delete;

private:
    QTimer m_timer;
    bool m_answered = false;
};
