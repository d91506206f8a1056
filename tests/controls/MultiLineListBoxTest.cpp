#include "controls/CMultiLineCheckListBoxImg.h"
#include "platform/CImageList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace CustomUICtrls;

namespace {

QImage paintedItem(const CMultiLineListBox& list, int index, bool selected, const QSize& size = {200, 40})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    list.DrawItem(painter, picture.rect(), index, selected, false);
    return picture;
}

// Opens the list's context menu and picks the entry with the text.
void pickFromContextMenu(CMultiLineCheckListBox& list, const QString& entry)
{
    QTimer::singleShot(0, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list.viewport(), &event);
}

} // namespace

TEST(MultiLineListBox, HeightsFollowTheWrappedText)
{
    CMultiLineListBox list;
    list.resize(400, 300);
    list.addItem(QStringLiteral("one line"));
    list.addItem(QStringLiteral("first\nsecond\nthird"));
    const int leading = 2 * CMultiLineListBox::FontLeading(list.font());
    const int one = list.MeasureItem(0).height() - leading;
    EXPECT_EQ(list.MeasureItem(1).height() - leading, 3 * one);

    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("word ");
    list.addItem(words);
    list.show();
    QCoreApplication::processEvents();
    const int wide = list.visualItemRect(list.item(2)).height();
    list.resize(150, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(list.visualItemRect(list.item(2)).height(), wide);
}

TEST(MultiLineListBox, RowsAlternateAndSortAscending)
{
    CMultiLineListBox list;
    list.addItems({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
    EXPECT_EQ(paintedItem(list, 0, false).pixelColor(190, 20), list.palette().color(QPalette::Base));
    EXPECT_EQ(paintedItem(list, 1, false).pixelColor(190, 20), list.palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(paintedItem(list, 1, true).pixelColor(190, 20), list.palette().color(QPalette::Highlight));
    list.sortItems();
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("c"));
}

TEST(MultiLineCheckListBox, FindItem)
{
    CMultiLineCheckListBox list;
    for (const char* text : {"Alpha", "", "beta", "Gamma beta"})
        list.AddCheckItem(QString::fromLatin1(text));
    const std::vector<std::tuple<int, QString, bool, int>> cases = {
        {-1, "beta", true, 2},  {3, "beta", true, 3},  {-1, "BETA", false, 2}, {-1, "BETA", true, -1},
        {-1, "", false, 0},     {1, "", false, 2},     {4, "a", false, -1},    {10, "a", false, -1},
        {0, "gamma", false, 3},
    };
    for (const auto& [start, text, caseSensitive, expected] : cases)
        EXPECT_EQ(list.FindItem(start, text, caseSensitive), expected) << start << " '" << text.toStdString() << "'";
}

TEST(MultiLineCheckListBox, SelectAllMenuSignalsAndSkipsDisabledItems)
{
    CMultiLineCheckListBox list;
    list.SetMenuTexts(QStringLiteral("All"), QStringLiteral("None"));
    list.AddCheckItem(QStringLiteral("one"), true);
    list.AddCheckItem(QStringLiteral("two"), true);
    list.AddCheckItem(QStringLiteral("off"), true);
    list.Enable(2, false);
    QSignalSpy selections(&list, &CMultiLineCheckListBox::selChange);
    QSignalSpy checks(&list, &CMultiLineCheckListBox::chkChange);

    pickFromContextMenu(list, QStringLiteral("All")); // all checked already: still both signals
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(checks.count(), 1);
    pickFromContextMenu(list, QStringLiteral("None"));
    EXPECT_EQ(list.GetCheckedCount(), 1);
    EXPECT_EQ(list.GetCheck(2), 1);

    list.Enable(0, false);
    list.Enable(1, false);
    list.OnMenuCommand(CMultiLineCheckListBox::SelectAllCommand);
    EXPECT_EQ(selections.count(), 3);
    EXPECT_EQ(checks.count(), 2); // no enabled item: no check change
    EXPECT_EQ(list.GetCheckedCount(), 1);

    list.EnableSelectAllMenu(false);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list.viewport(), &event); // no menu opens
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(MultiLineCheckListBox, CheckedIdsAndData)
{
    CMultiLineCheckListBoxImg list;
    list.AddCheckItem(QStringLiteral("no record"), true)->setData(Qt::UserRole, 77);
    EXPECT_EQ(list.AddItem(QStringLiteral("with record"), 0), 1);
    EXPECT_EQ(list.SetItemInfo(1, 42), 0);
    EXPECT_EQ(list.SetItemInfo(9, 1), -1);
    list.AddItem(QStringLiteral("unchecked"), 0);
    list.SetCheck(1, true);

    std::vector<int> ids = {5};
    EXPECT_EQ(list.GetCheckedItemIds(ids), 2);
    EXPECT_EQ(ids, (std::vector<int>{-1, 42}));
    std::vector<qintptr> data = {3};
    EXPECT_EQ(list.GetCheckedItemData(data), 2);
    EXPECT_EQ(data, (std::vector<qintptr>{3, 77, 0}));
    list.ResetContent();
    EXPECT_EQ(list.count(), 0);
}

TEST(MultiLineCheckListBoxImg, PicturesAndHighlightModes)
{
    CImageList images;
    images.Create({16, 40});
    QImage red(16, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    CMultiLineCheckListBoxImg list;
    list.resize(300, 200);
    list.SetImageList(&images);
    list.AddItem(QStringLiteral("Guard"), 0);
    EXPECT_EQ(list.MeasureItem(0).height(), 44);
    list.AddCheckItem(QStringLiteral("no record"));

    const QSize size(300, 44);
    const QImage plain = paintedItem(list, 0, false, size);
    const int imageLeft = list.TextAreaLeft(QRect(QPoint(), size));
    EXPECT_EQ(plain.pixelColor(imageLeft + 3 + 8, 2 + 20), QColor(Qt::red));
    EXPECT_EQ(plain.pixelColor(imageLeft + 1, 22), list.palette().color(QPalette::Base));

    const QColor highlight = list.palette().color(QPalette::Highlight);
    const QImage wholeRow = paintedItem(list, 0, true, size);
    EXPECT_EQ(wholeRow.pixelColor(imageLeft + 1, 22), highlight);
    EXPECT_NE(wholeRow.pixelColor(imageLeft + 3 + 8, 22), QColor(Qt::red)); // blended
    EXPECT_EQ(wholeRow.pixelColor(290, 22), highlight);

    list.SetHighlightMode(2);
    const QImage textOnly = paintedItem(list, 0, true, size);
    EXPECT_EQ(textOnly.pixelColor(imageLeft + 1, 22), list.palette().color(QPalette::Base));
    EXPECT_EQ(textOnly.pixelColor(290, 22), list.palette().color(QPalette::Base));

    EXPECT_EQ(paintedItem(list, 1, false, size).pixelColor(150, 22), QColor(Qt::magenta)); // no record: not drawn
}
