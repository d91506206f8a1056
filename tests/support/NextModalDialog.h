#pragma once

#include "ModalWait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Answers modal dialogs one after another, each step the next dialog that opens, as soon as the
// dialog's own event loop runs, as the user would. A dialog of another type than its step's,
// a dialog beyond the script, a step whose dialog does not open within ModalWait's time and a
// dialog still open that long after its answer fail the test and are closed, so that the test
// goes on; a step left over at the end fails it too. An answer that opens a dialog in its turn
// answers that one itself (with a helper of its own).
class ModalDialogScript
{
public:
    ModalDialogScript() : ModalDialogScript(Beyond::Fails) {}
    ~ModalDialogScript()
    {
        if (!m_gaveUp)
            for (size_t step = m_next; step < m_steps.size(); ++step)
                ADD_FAILURE() << m_steps[step].dialog << " was not opened";
    }
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    template <class Dialog>
    ModalDialogScript& then(std::function<void(Dialog&)> action)
    {
        m_steps.push_back({Dialog::staticMetaObject.className(), [action = std::move(action)](QWidget& shown) {
                               auto* dialog = qobject_cast<Dialog*>(&shown);
                               if (dialog)
                                   action(*dialog);
                               return dialog != nullptr;
                           }});
        return *this;
    }

protected:
    // What becomes of a dialog that opens after the last step's: a failure, or one for another
    // helper to answer.
    enum class Beyond { Fails, LeftToOthers };
    explicit ModalDialogScript(Beyond beyond) : m_beyond(beyond), m_deadline(ModalWait::deadline())
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(0);
    }

private:
    struct Step
    {
        const char* dialog;
        std::function<bool(QWidget&)> answer;
    };

    // Not looked for while an answer runs: a dialog the answer opens is the answer's to answer.
    void poll()
    {
        QWidget* shown = QApplication::activeModalWidget();
        const bool fresh = shown && shown != m_last;
        if (fresh && !m_gaveUp && m_next < m_steps.size()) {
            answer(*shown);
        } else if (fresh && (m_gaveUp || m_beyond == Beyond::Fails)) {
            ADD_FAILURE() << ModalWait::className(shown)
                          << (m_gaveUp           ? " opened after the dialogs went wrong"
                              : m_steps.empty() ? " opened where no dialog was expected"
                                                : " opened after the last dialog expected");
            m_last = shown;
            ModalWait::dismiss(*shown);
        } else if (m_deadline.hasExpired() && !m_gaveUp) {
            giveUp();
        }
        const bool waiting = m_next < m_steps.size() || (m_last && m_last->isVisible());
        if (waiting || m_gaveUp || m_beyond == Beyond::Fails)
            m_timer.start(ModalWait::PollMilliseconds);
    }

    void answer(QWidget& shown)
    {
        const Step step = m_steps[m_next++];
        m_last = &shown;
        const int failuresBefore = ModalWait::failures();
        if (!step.answer(shown)) {
            ADD_FAILURE() << step.dialog << " expected, " << ModalWait::className(&shown) << " opened";
            ModalWait::dismiss(shown);
            // The steps after it would answer the wrong dialogs.
            m_gaveUp = true;
        } else if (m_last && m_last->isVisible() && ModalWait::failures() > failuresBefore) {
            // An answer an assertion stopped would leave its dialog open and the test waiting.
            ADD_FAILURE() << step.dialog << " is still open after a failed answer";
            ModalWait::dismiss(*m_last);
        }
        m_deadline = ModalWait::deadline();
    }

    void giveUp()
    {
        if (m_next < m_steps.size()) {
            ADD_FAILURE() << "waited " << ModalWait::timeoutSeconds() << " s for " << m_steps[m_next].dialog
                          << ", which did not open; closed " << ModalWait::dismissOpen();
            m_gaveUp = true;
        } else if (m_last && m_last->isVisible()) {
            ADD_FAILURE() << ModalWait::className(m_last) << " is still open " << ModalWait::timeoutSeconds()
                          << " s after its answer";
            ModalWait::dismiss(*m_last);
            m_gaveUp = true;
        }
    }

    Beyond m_beyond;
    QTimer m_timer;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    // The dialog answered last.
    QPointer<QWidget> m_last;
    // Until when the next step's dialog may take to open, or the last one answered to close.
    QDeadlineTimer m_deadline;
    bool m_gaveUp = false;
};

// While it lives, answers the next modal dialog of the type as a one-step ModalDialogScript
// does; a dialog that opens after it was answered is left to another helper.
template <class Dialog>
class [[nodiscard]] NextModalDialog : private ModalDialogScript
{
public:
    explicit NextModalDialog(std::function<void(Dialog&)> action) : ModalDialogScript(Beyond::LeftToOthers)
    {
        then<Dialog>(std::move(action));
    }
};

// While it lives, a modal dialog that opens fails the test and is closed at once, so that a
// dialog that should not have come cannot hang the test.
class NoModalDialog : private ModalDialogScript
{
public:
    NoModalDialog() = default;
};
