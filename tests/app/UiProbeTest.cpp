#include "app/CUiProbe.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The probe's lines of one kind for the object name given.
QStringList linesNamed(const QString& description, const QString& kind, const QString& name)
{
    QStringList found;
    for (const QString& line : description.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Widgets and windows are named after their class; cells, tabs and entries after their control.
        const bool named = kind == QLatin1String("widget") || kind == QLatin1String("window") || kind == QLatin1String("active");
        if (fields.value(0) == kind && fields.value(named ? 2 : 1) == name)
            found << line;
    }
    return found;
}

class UiProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setWindowTitle(QStringLiteral("Probe window"));
        window.setObjectName(QStringLiteral("probed"));
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(QStringLiteral("Line\twith tab\nand break"));
        edit->setObjectName(QStringLiteral("1000"));
        auto* hidden = new QLineEdit(QStringLiteral("not shown"));
        hidden->setObjectName(QStringLiteral("1001"));
        auto* check = new QCheckBox(QStringLiteral("Defines a machine"));
        check->setObjectName(QStringLiteral("1636"));
        check->setChecked(true);
        auto* partly = new QCheckBox(QStringLiteral("All access points"));
        partly->setObjectName(QStringLiteral("7439"));
        partly->setCheckState(Qt::PartiallyChecked);
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("100"));
        combo->addItems({QStringLiteral("1 - Monthly"), QStringLiteral("2.5 - Daily")});
        combo->setCurrentIndex(1);
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("1554"));
        list->addItems({QStringLiteral("A01"), QStringLiteral("A02")});
        for (QWidget* widget : std::initializer_list<QWidget*>{edit, hidden, check, partly, combo, list})
            layout->addWidget(widget);
        hidden->hide();
        window.move(40, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QLineEdit* edit = nullptr;
};
} // namespace

TEST_F(UiProbeTest, DescribesVisibleControlsWithTheirScreenPlaceAndText)
{
    const QString description = CUiProbe::DescribeWindows();
    const QStringList windows = linesNamed(description, QStringLiteral("window"), QStringLiteral("probed"))
                                + linesNamed(description, QStringLiteral("active"), QStringLiteral("probed"));
    ASSERT_EQ(windows.size(), 1) << description.toStdString();
    EXPECT_TRUE(windows.front().endsWith(QStringLiteral("\tProbe window"))) << "a window is known by its title";

    const QStringList edits = linesNamed(description, QStringLiteral("widget"), QStringLiteral("1000"));
    ASSERT_EQ(edits.size(), 1) << description.toStdString();
    const QStringList fields = edits.front().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 10);
    const QPoint corner = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(fields[3].toInt(), corner.x());
    EXPECT_EQ(fields[4].toInt(), corner.y());
    EXPECT_EQ(fields[5].toInt(), edit->width());
    EXPECT_EQ(fields[6].toInt(), edit->height());
    EXPECT_EQ(fields[9], QStringLiteral("Line with tab | and break")) << "one record per line, one field per tab";

    EXPECT_TRUE(linesNamed(description, QStringLiteral("widget"), QStringLiteral("1001")).isEmpty()) << "hidden";
    EXPECT_TRUE(description.contains(QStringLiteral("\t1636\t"))
                && description.contains(QStringLiteral("Defines a machine [x]\n")));
    EXPECT_TRUE(description.contains(QStringLiteral("\tenabled\tAll access points [-]\n"))) << "ticked in part";
    EXPECT_TRUE(description.contains(QStringLiteral("\tenabled\t2.5 - Daily\n")));
    const QStringList cells = linesNamed(description, QStringLiteral("cell"), QStringLiteral("1554"));
    ASSERT_EQ(cells.size(), 2);
    EXPECT_TRUE(cells[0].startsWith(QStringLiteral("cell\t1554\t0,0\t")) && cells[0].endsWith(QStringLiteral("\tA01")));
    EXPECT_TRUE(cells[1].startsWith(QStringLiteral("cell\t1554\t1,0\t")) && cells[1].endsWith(QStringLiteral("\tA02")));
}

TEST_F(UiProbeTest, ListsTheEntriesOfAnOpenMenu)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("context"));
    menu.addAction(QStringLiteral("Load background image..."));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Save background image..."))->setEnabled(false);
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QStringList entries = linesNamed(CUiProbe::DescribeWindows(), QStringLiteral("entry"), QStringLiteral("context"));
    ASSERT_EQ(entries.size(), 2) << "separators are not entries";
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("entry\tcontext\tenabled\t")));
    EXPECT_TRUE(entries[0].endsWith(QStringLiteral("\tLoad background image...")));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("entry\tcontext\tdisabled\t")));
    menu.close();
}

TEST_F(UiProbeTest, AnswersARequestFileAndRemovesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString answer = folder.filePath(QStringLiteral("probe"));
    CUiProbe probe(answer);
    QFile request(answer + QStringLiteral(".req"));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write("windows\n");
    request.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(request.fileName()); }, 10000));
    QFile written(answer);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(written.readAll()).contains(QStringLiteral("\t1000\t")));
    written.close();

    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write(("shot " + folder.filePath(QStringLiteral("screen.png"))).toUtf8());
    request.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(request.fileName()); }, 10000));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("saved\n"));
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("screen.png"))).isNull());
}

TEST_F(UiProbeTest, TheModalDialogIsTheWindowThatTakesInput)
{
    QDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("Risks zone data"));
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    window.activateWindow();
    const QString description = CUiProbe::DescribeWindows();
    EXPECT_TRUE(description.contains(QStringLiteral("active\tQDialog\t"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("window\tQWidget\tprobed\t"))) << "blocked by the dialog";
}
