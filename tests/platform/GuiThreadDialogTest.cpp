#include "platform/GuiThreadDialog.h"
#include "ModalWait.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// A dialog that notes the thread it ran on and answers as told.
struct NotedDialog
{
    int answer = MsgBox::IDYES;
    std::atomic<int> runs = 0;
    std::atomic<QThread*> ranOn = nullptr;

    std::function<int()> show()
    {
        return [this] {
            ranOn = QThread::currentThread();
            ++runs;
            return answer;
        };
    }
};

// Runs work on a worker thread while the GUI thread keeps serving its events. A worker whose
// call never returns can be neither joined nor left behind: the program ends, naming it.
int onWorker(const std::function<int()>& work)
{
    std::atomic<bool> done = false;
    int result = 0;
    std::thread worker([&] {
        result = work();
        done = true;
    });
    const QDeadlineTimer deadline = ModalWait::deadline();
    while (!done) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "%s: the worker's call to the GUI thread did not return within %lld s\n",
                         ::testing::UnitTest::GetInstance()->current_test_info()->name(), ModalWait::timeoutSeconds());
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    worker.join();
    return result;
}

} // namespace

TEST(GuiThreadDialogTest, OnTheGuiThreadTheDialogRunsAtOnce)
{
    QObject context;
    NotedDialog dialog;
    EXPECT_EQ(GuiThreadDialog::ShowBox(context, MsgBox::MB_OK, dialog.show()), MsgBox::IDYES);
    EXPECT_EQ(GuiThreadDialog::Ask(context, dialog.show()), MsgBox::IDYES);
    EXPECT_EQ(dialog.runs, 2);
    EXPECT_EQ(dialog.ranOn, QThread::currentThread());
}

TEST(GuiThreadDialogTest, AWorkerWaitsOnTheGuiThreadForAnAnswer)
{
    QObject context;
    NotedDialog dialog;
    dialog.answer = MsgBox::IDNO;
    EXPECT_EQ(onWorker([&] { return GuiThreadDialog::ShowBox(context, MsgBox::MB_YESNO, dialog.show()); }),
              MsgBox::IDNO);
    EXPECT_EQ(onWorker([&] { return GuiThreadDialog::Ask(context, dialog.show()); }), MsgBox::IDNO);
    EXPECT_EQ(dialog.runs, 2);
    EXPECT_EQ(dialog.ranOn, QThread::currentThread());
}

TEST(GuiThreadDialogTest, AnInformingBoxFromAWorkerIsQueuedAndAnsweredOkAtOnce)
{
    QObject context;
    NotedDialog dialog;
    // The GUI thread does not serve events while the worker asks: it must not wait for them.
    int answer = 0;
    std::thread worker([&] { answer = GuiThreadDialog::ShowBox(context, MsgBox::MB_OK, dialog.show()); });
    worker.join();
    EXPECT_EQ(answer, MsgBox::IDOK);
    EXPECT_EQ(dialog.runs, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(dialog.ranOn, QThread::currentThread());
}

TEST(GuiThreadDialogTest, AQueuedBoxWhoseContextIsGoneIsDropped)
{
    auto context = std::make_unique<QObject>();
    NotedDialog dialog;
    std::thread worker([&] { GuiThreadDialog::ShowBox(*context, MsgBox::MB_OK, dialog.show()); });
    worker.join();
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.runs, 0);
}
