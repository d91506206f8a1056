#include "app/WindowUtils.h"

#include "TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {
// Records the types of the events delivered to it.
class EventLog : public QObject
{
public:
    QList<int> types;
    bool event(QEvent* event) override
    {
        types.append(event->type());
        return true;
    }
};

void postTypes(QObject* receiver, const QList<int>& types)
{
    for (const int type : types) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::Type(type), Qt::Key_A, Qt::NoModifier));
        else
            QCoreApplication::postEvent(receiver, new QEvent(QEvent::Type(type)));
    }
}

// Runs `action` on the file dialog once it shows.
void onFileDialog(const std::function<void(QFileDialog*)>& action)
{
    QTimer::singleShot(0, [action] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                action(dialog);
    });
}
} // namespace

TEST(WindowUtils, FindProcessWindowKnowsOnlyThisProcess)
{
    QWidget window;
    window.show();
    QWidget* found = FindProcessWindow(QCoreApplication::applicationPid());
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isWindow());
    EXPECT_TRUE(found->isVisible());
    EXPECT_EQ(FindProcessWindow(1), nullptr);
}

TEST(WindowUtils, FlushDropsOnlyTheAskedPostedEvents)
{
    const int user = QEvent::User;
    struct Case
    {
        std::function<void()> flush;
        QList<int> posted;
        QList<int> delivered;
    };
    const Case cases[] = {
        {FlushKeyboardMessages, {QEvent::KeyPress, user, QEvent::KeyRelease}, {user}},
        {[user] { FlushMessagesInRange(user + 1, user + 5); }, {user, user + 1, user + 5, user + 6}, {user, user + 6}},
        {[] { FlushMessagesInRange(0, 0); }, {user, user + 1}, {user, user + 1}},
    };
    for (const Case& c : cases) {
        EventLog log;
        postTypes(&log, c.posted);
        c.flush();
        QCoreApplication::sendPostedEvents(&log);
        EXPECT_EQ(log.types, c.delivered);
    }
}

TEST(WindowUtils, RemoveWindowFrame)
{
    QDialog dialog;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    dialog.show();
    RemoveWindowFrame(&dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(dialog.isVisible()) << "a shown window stays shown";

    QFrame frame(&dialog);
    frame.setFrameStyle(QFrame::Box | QFrame::Sunken);
    RemoveWindowFrame(&frame);
    EXPECT_EQ(frame.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(frame.isWindow());
    RemoveWindowFrame(nullptr);
}

TEST(WindowUtils, ComboDropListFitsTheWidestItem)
{
    QComboBox combo;
    combo.resize(40, combo.sizeHint().height());
    const QString longest = QStringLiteral("A rather long safety function description");
    combo.addItems({QStringLiteral("short"), longest, QStringLiteral("mid length")});
    AdjustComboDropWidth(&combo);
    const int textWidth = combo.view()->fontMetrics().horizontalAdvance(longest);
    EXPECT_GT(combo.view()->minimumWidth(), textWidth);
    EXPECT_LT(combo.view()->minimumWidth(), textWidth + 100) << "sized by the widest item, not more";
}

TEST(WindowUtils, ListBoxLinesEndWithCrLf)
{
    QTemporaryDir dir;
    QListWidget list;
    list.addItems({QStringLiteral("Pump"), QStringLiteral("Motor ÄÖ"), QString()});
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    ASSERT_TRUE(WriteListBoxToTextFile(list, path));
    EXPECT_EQ(fileBytes(path), QStringLiteral("Pump\r\nMotor ÄÖ\r\n\r\n").toUtf8());
    EXPECT_FALSE(WriteListBoxToTextFile(list, dir.filePath(QStringLiteral("missing/lines.txt"))));
}

TEST(WindowUtils, SaveListBoxAsksForTheFile)
{
    QTemporaryDir dir;
    QListWidget list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});

    onFileDialog([&dir](QFileDialog* dialog) {
        dialog->selectFile(dir.filePath(QStringLiteral("chosen")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(SaveListBoxToTextFile(&list, QStringLiteral("default.txt")));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("chosen.txt"))), QByteArray("a\r\nb\r\n")) << "the .txt suffix is added";

    onFileDialog([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(SaveListBoxToTextFile(&list, QStringLiteral("default.txt")));

    QWidget notAList;
    EXPECT_FALSE(SaveListBoxToTextFile(&notAList, QStringLiteral("default.txt")));
}
