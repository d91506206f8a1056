#include "NextModalDialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

// The helpers that answer the tests' dialogs must never leave a test waiting: a dialog other than
// the one awaited, or one no step expects, fails the test and is closed so that exec() returns.
namespace {

// What the dialogs under the helpers gave back; statics, as the failure checks cannot see locals.
int returned = -1;
bool stillVisible = true;

void runBox()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"));
    returned = box.exec();
    stillVisible = box.isVisible();
}

void awaitInputButGetABox()
{
    const NextModalDialog<QInputDialog> answer([](QInputDialog& input) { input.accept(); });
    runBox();
}

void expectNoDialogButGetABox()
{
    const NoModalDialog none;
    runBox();
}

void scriptOneDialogButGetTwo()
{
    ModalDialogScript script;
    script.then<QMessageBox>([](QMessageBox& box) { box.accept(); });
    runBox();
    returned = -1;
    runBox();
}

void awaitADialogThatNeverOpens()
{
    const NextModalDialog<QInputDialog> answer([](QInputDialog& input) { input.accept(); });
}

} // namespace

TEST(NextModalDialogTest, TheDialogAwaitedIsAnswered)
{
    returned = -1;
    {
        const NextModalDialog<QMessageBox> answer([](QMessageBox& box) { box.done(QDialog::Accepted); });
        runBox();
    }
    EXPECT_EQ(returned, int(QDialog::Accepted));
}

TEST(NextModalDialogTest, ADialogNobodyAwaitsFailsTheTestNamingItAndIsClosed)
{
    struct Case
    {
        const char* what;
        void (*run)();
        const char* failure;
    };
    const Case cases[] = {
        {"another dialog than the one awaited", awaitInputButGetABox, "QInputDialog expected, QMessageBox opened"},
        {"a dialog where none is expected", expectNoDialogButGetABox, "QMessageBox opened where no dialog was expected"},
        {"a dialog after the script's last", scriptOneDialogButGetTwo, "QMessageBox opened after the last dialog expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        returned = -1;
        stillVisible = true;
        EXPECT_NONFATAL_FAILURE(c.run(), c.failure);
        EXPECT_EQ(returned, int(QDialog::Rejected));
        EXPECT_FALSE(stillVisible);
    }
}

TEST(NextModalDialogTest, ADialogThatNeverOpensFailsTheTestNamingIt)
{
    EXPECT_NONFATAL_FAILURE(awaitADialogThatNeverOpens(), "QInputDialog was not opened");
}
