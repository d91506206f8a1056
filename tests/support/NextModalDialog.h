#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
            QWidget* active = QApplication::activeModalWidget();
            auto* shown = qobject_cast<Dialog*>(active);
            if (!shown) {
                ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is open";
                // Left open, another dialog would keep the test waiting for ever.
                if (active)
                    active->close();
                return;
            }
            m_answered = true;
            const QPointer<QWidget> answered(shown);
            action(*shown);
            // An answer an assertion stopped may leave the dialog open, and the test waiting for
            // ever. (An answer may also close the dialog later on purpose.)
            if (answered && answered->isVisible() && ::testing::Test::HasFailure()) {
                ADD_FAILURE() << Dialog::staticMetaObject.className() << " is still open after a failed answer";
                answered->close();
            }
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

// While it lives, a modal dialog that opens fails the test and is closed at once, so that a
// dialog that should not have come cannot hang the test.
class NoModalDialog
{
public:
    NoModalDialog()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                ADD_FAILURE() << shown->metaObject()->className() << " was opened";
                shown->close();
            }
        });
        m_timer.start(0);
    }
    NoModalDialog(const NoModalDialog&) = delete;
    NoModalDialog& operator=(const NoModalDialog&) = delete;

private:
    QTimer m_timer;
};

// Answers modal dialogs one after another, each step the next dialog that opens, as the user
// would: a step for a dialog of another type, a dialog beyond the script or a step left over
// at the end fails the test.
class ModalDialogScript
{
public:
    ModalDialogScript()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answer(); });
        m_timer.start(0);
    }
    ~ModalDialogScript() { EXPECT_EQ(m_next, m_steps.size()) << "dialogs of the script were not opened"; }
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    template <class Dialog>
    ModalDialogScript& then(std::function<void(Dialog&)> action)
    {
        m_steps.push_back([action = std::move(action)](QWidget& shown) {
            auto* dialog = qobject_cast<Dialog*>(&shown);
            if (!dialog) {
                ADD_FAILURE() << Dialog::staticMetaObject.className() << " expected, "
                              << shown.metaObject()->className() << " opened";
                shown.close();
                return;
            }
            action(*dialog);
        });
        return *this;
    }

private:
    void answer()
    {
        QWidget* shown = QApplication::activeModalWidget();
        // The dialog of the last step may still be closing.
        if (!shown || shown == m_last) {
            m_timer.start(0);
            return;
        }
        m_last = shown;
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << shown->metaObject()->className() << " opened beyond the script";
            shown->close();
        } else {
            m_steps[m_next++](*shown);
        }
        m_timer.start(0);
    }

    QTimer m_timer;
    std::vector<std::function<void(QWidget&)>> m_steps;
    size_t m_next = 0;
    QPointer<QWidget> m_last;
};
