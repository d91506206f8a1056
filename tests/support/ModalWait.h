#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

// What the helpers that answer the tests' dialogs and menus share: how long they wait for one,
// and how they end one left open, so that a dialog that never comes, or one nobody answers,
// fails its test in seconds instead of holding the test program until ctest ends it.
namespace ModalWait {

// Far longer than a loaded machine takes to open or close a dialog, far shorter than the test
// program's own time limit; a slower build scales both alike (QENTAR_TEST_TIMEOUT_SCALE).
inline std::chrono::milliseconds timeout()
{
    static const int scale = std::max(1, qEnvironmentVariableIntValue("QENTAR_TEST_TIMEOUT_SCALE"));
    return std::chrono::seconds(30) * scale;
}

inline long long timeoutSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(timeout()).count();
}

inline QDeadlineTimer deadline()
{
    return QDeadlineTimer(timeout());
}

// How often a helper looks for what it waits for: often enough to answer at once, seldom enough
// to leave the processor to the tests beside it.
constexpr int PollMilliseconds = 5;

inline std::string className(const QWidget* widget)
{
    return widget ? widget->metaObject()->className() : "no window";
}

// Ends the widget as the user's Cancel would, so that the event loop it runs returns; one that
// refuses to be cancelled is ended all the same.
inline void dismiss(QWidget& widget)
{
    if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
        if (dialog->isVisible())
            dialog->QDialog::done(QDialog::Rejected);
        return;
    }
    widget.close();
    if (widget.isVisible())
        widget.hide();
}

// Ends the popup menu and the modal dialog that hold the test; names what they were.
inline std::string dismissOpen()
{
    std::string closed;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        closed = className(popup);
        dismiss(*popup);
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        closed += (closed.empty() ? "" : " and ") + className(modal);
        dismiss(*modal);
    }
    return closed.empty() ? "no window" : closed;
}

// The failures the running test has recorded so far.
inline int failures()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return 0;
    const ::testing::TestResult& result = *test->result();
    int failed = 0;
    for (int i = 0; i < result.total_part_count(); ++i)
        failed += result.GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

} // namespace ModalWait
