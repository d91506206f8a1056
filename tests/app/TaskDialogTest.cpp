#include "app/CTaskDialog.h"
#include "platform/MessageBoxStyles.h"

#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
TaskDialogRequest threeOptions()
{
    TaskDialogRequest request;
    request.mainInstruction = QStringLiteral("Please indicate how the redundancy is accomplished:");
    request.options = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    request.iconKind = 32;
    request.commonButtons = MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON;
    return request;
}

// Runs the question and lets `drive` act on the dialog once it is shown.
int runWith(const TaskDialogRequest& request, int& selected, const std::function<void(QDialog*)>& drive)
{
    QTimer::singleShot(0, [drive] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<CTaskDialog*>(w); dialog && dialog->isVisible())
                drive(dialog);
    });
    return CTaskDialog::ask(nullptr, selected, request, QStringLiteral("Qentar"));
}
} // namespace

TEST(TaskDialog, NoOptionsShowsNothing)
{
    int selected = 77;
    TaskDialogRequest request;
    EXPECT_EQ(CTaskDialog::ask(nullptr, selected, request, QStringLiteral("Qentar")), -1);
    EXPECT_EQ(selected, 77);
}

TEST(TaskDialog, OptionsAreNumberedFrom1024AndOkReportsTheChoice)
{
    int selected = 0;
    const int button = runWith(threeOptions(), selected, [](QDialog* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("1026"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    EXPECT_EQ(button, 1);
    EXPECT_EQ(selected, 1026);
}

TEST(TaskDialog, ClosingOtherwiseThanOkIsNoAnswer)
{
    int selected = 0;
    EXPECT_EQ(runWith(threeOptions(), selected, [](QDialog* dialog) { dialog->reject(); }), 2);
    EXPECT_EQ(runWith(threeOptions(), selected,
                      [](QDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("2"))->click(); }),
              2);
}
