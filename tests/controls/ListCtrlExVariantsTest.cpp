#include "controls/CListCtrlExGroup.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLineHeader.h"
#include "controls/CMyCustomHeader.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTest>

using CustomUICtrls::CListCtrlEx;
using CustomUICtrls::CListCtrlExGroup;
using CustomUICtrls::CListCtrlExModel;
using CustomUICtrls::CListCtrlExMultiLine;
using CustomUICtrls::CListCtrlExMultiLineHeader;
using CustomUICtrls::CMyCustomHeader;

namespace {

void fillVariantList(CListCtrlEx& list, const QStringList& names)
{
    list.InsertColumn(0, "Name", CListCtrlEx::FormatLeft, 120);
    list.InsertColumn(1, "Note", CListCtrlEx::FormatRight, 120);
    for (int row = 0; row < names.size(); ++row) {
        list.InsertItem(row, names[row], -1, quintptr(row + 1));
        list.SetItemText(row, 1, QStringLiteral("note %1").arg(row));
    }
    list.resize(300, 300);
    list.show();
}

QAction* actionNamed(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList actionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

} // namespace

TEST(ListCtrlExMultiLine, RowsAreAsTallAsTheirPicturesPlusTwoEdges)
{
    CListCtrlExMultiLine list;
    fillVariantList(list, {"a", "b"});
    const int icon = list.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &list);
    EXPECT_EQ(list.GetSubItemRect(0, 0).height(), icon + 4);
    EXPECT_EQ(list.IconSize(), QSize(icon, icon));

    CImageList images;
    images.Create(QSize(48, 48));
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    images.Add(picture);
    EXPECT_EQ(list.SetImageList(&images, CListCtrlExMultiLine::ImagesSmall), nullptr);
    list.AdjustItemsHeight();
    EXPECT_EQ(list.GetSubItemRect(1, 1).height(), 52);
    EXPECT_EQ(list.IconSize(), QSize(48, 48));
    EXPECT_EQ(list.SetImageList(nullptr, CListCtrlExMultiLine::ImagesSmall), &images);
}

TEST(ListCtrlExMultiLine, AHighlightedRowIsFilledFromItsLabelToItsEnd)
{
    CListCtrlExMultiLine list;
    CImageList images;
    images.Create(QSize(16, 16));
    fillVariantList(list, {"first row with a long text that wraps", "second"});
    list.SetImageList(&images, CListCtrlExMultiLine::ImagesSmall);
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    // No focus frame over the fill.
    list.setCurrentIndex(QModelIndex());
    list.SelectItem(0, true);
    const QImage shot = list.viewport()->grab().toImage();
    const QRect label = list.LabelRect(0);
    const QRect last = list.GetSubItemRect(0, 1);
    const int y = label.center().y();
    const QColor highlight = list.palette().color(QPalette::Highlight);
    EXPECT_EQ(label.left(), list.GetSubItemRect(0, 0).left() + 16);
    EXPECT_EQ(shot.pixelColor(label.left() + 1, y), highlight);
    EXPECT_EQ(shot.pixelColor(last.right() - 1, label.top() + 1), highlight);
    EXPECT_NE(shot.pixelColor(label.left() - 2, y), highlight);
    // The other row is filled with its first cell's own background.
    list.SetCellColors(1, 0, RGBValue(10, 200, 30), RGBValue(0, 0, 0));
    const QImage again = list.viewport()->grab().toImage();
    const QRect second = list.GetSubItemRect(1, 0);
    EXPECT_EQ(again.pixelColor(second.left() + 1, second.bottom() - 1), QColor(10, 200, 30));
}

// A row as tall as its picture keeps the tick box of the style's own size, in the middle of
// the row beside the picture: stretched to the row's height, its tick lay under the picture.
TEST(ListCtrlExMultiLine, TheTickBoxKeepsItsSizeInATallRow)
{
    CListCtrlExMultiLine list;
    CImageList images;
    images.Create(QSize(32, 32));
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    images.Add(picture);
    list.SetImageList(&images, CListCtrlExMultiLine::ImagesSmall);
    list.SetCheckBoxes(true);
    fillVariantList(list, {"ticked", "not"});
    list.AdjustItemsHeight();
    list.SetCheck(0, true);
    const QImage shot = list.viewport()->grab().toImage();
    const QRect row = list.GetSubItemRect(0, 0);
    const int width = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
    const int height = list.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &list);
    ASSERT_GT(row.height(), height + 8);
    QRect box(0, 0, width, height);
    box.moveCenter(QRect(row.left(), row.top(), width, row.height()).center());
    const QColor background = shot.pixelColor(row.left() + width / 2, row.top() + 1);
    int inside = 0;
    int outside = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x < list.IconRect(0).left(); ++x)
            if (shot.pixelColor(x, y) != background)
                ++(box.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0) << "the box is drawn";
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(list.IconRect(0).intersects(box));
}

TEST(ListCtrlExMultiLineHeader, HeaderItemsHaveTheirColourFramedLightAndDark)
{
    CListCtrlExMultiLineHeader list;
    CListCtrlEx plain;
    fillVariantList(list, {"a"});
    fillVariantList(plain, {"a"});
    EXPECT_EQ(list.header()->height(), 2 * plain.header()->height());
    EXPECT_EQ(list.Model()->HeaderParam(0), CListCtrlExModel::SystemColour(QPalette::Button));
    EXPECT_TRUE(list.Model()->HeaderFormat(1) & CMyCustomHeader::OwnerDraw);
    EXPECT_EQ(list.Model()->HeaderFormat(1) & 3, CListCtrlEx::FormatRight);
    EXPECT_FALSE(list.SetHeaderColor(-1, 0));
    EXPECT_FALSE(list.SetHeaderColor(2, 0));

    struct Case
    {
        QColor colour;
        QColor light;
        QColor dark;
    };
    const std::vector<Case> cases = {
        {QColor(100, 150, 200), QColor(146, 181, 216), QColor(70, 105, 140)},
        {QColor(0, 255, 9), QColor(76, 255, 82), QColor(0, 178, 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMyCustomHeader::LightColour(c.colour), c.light);
        EXPECT_EQ(CMyCustomHeader::DarkColour(c.colour), c.dark);
        ASSERT_TRUE(list.SetHeaderColor(1, fromQColor(c.colour)));
        const QImage shot = list.header()->viewport()->grab().toImage();
        const int left = list.header()->sectionViewportPosition(1);
        const int right = left + list.header()->sectionSize(1) - 1;
        const int bottom = shot.height() - 1;
        EXPECT_EQ(shot.pixelColor(left, 0), c.light);
        EXPECT_EQ(shot.pixelColor(left, bottom / 2), c.light);
        EXPECT_EQ(shot.pixelColor(right, bottom / 2), c.dark);
        EXPECT_EQ(shot.pixelColor(left + 4, bottom), c.dark);
        EXPECT_EQ(shot.pixelColor(left + 3, 3), c.colour);
    }
}

class ListCtrlExGroupTest : public ::testing::Test
{
protected:
    ListCtrlExGroupTest()
    {
        fillVariantList(list, {"A", "B", "A"});
        list.SetCheckBoxes(true);
    }

    int rowsShownUnder(int groupId) const
    {
        return list.Model()->rowCount(list.Model()->IndexOfGroup(groupId));
    }

    CListCtrlExGroup list;
};

TEST_F(ListCtrlExGroupTest, GroupingByAColumnMakesOneGroupPerValue)
{
    ASSERT_TRUE(list.GroupByColumn(0));
    ASSERT_EQ(list.Model()->GroupCount(), 2);
    EXPECT_EQ(list.GetGroupHeader(0), "A");
    EXPECT_EQ(list.GetGroupHeader(1), "B");
    EXPECT_EQ(rowsShownUnder(0), 2);
    EXPECT_EQ(rowsShownUnder(1), 1);
    EXPECT_EQ(list.GetRowGroupId(2), 0);
    EXPECT_EQ(list.Model()->FindGroup(0)->subtitle, "Subtitle: 2 rows");
    EXPECT_EQ(list.Model()->FindGroup(0)->task, "Task: Check Group");
    EXPECT_EQ(list.Model()->FindGroup(1)->footer, "Group Footer");
    EXPECT_TRUE(list.HasGroupState(0, CListCtrlExModel::GroupCollapsible));
    EXPECT_TRUE(list.SetGroupTask(1, "Check B"));
    EXPECT_TRUE(list.SetGroupTitleImage(1, 3, "top", QString()));
    EXPECT_FALSE(list.SetGroupFooter(7, "none"));
    EXPECT_EQ(list.Model()->FindGroup(1)->task, "Check B");
    EXPECT_EQ(list.Model()->FindGroup(1)->topDescription, "top");
    // Rows keep their indexes under their groups.
    EXPECT_EQ(list.Model()->IndexOfRow(2, 1).data().toString(), "note 2");
    EXPECT_EQ(list.GroupHitTest(list.visualRect(list.Model()->IndexOfGroup(1)).center()), 1);
    EXPECT_EQ(list.GroupHitTest(list.GetSubItemRect(1, 0).center()), -1);

    CListCtrlExGroup empty;
    empty.InsertColumn(0, "Name");
    EXPECT_FALSE(empty.GroupByColumn(0));
    EXPECT_FALSE(empty.IsGroupStateEnabled());
    EXPECT_FALSE(empty.SetGroupState(0, CListCtrlExModel::GroupCollapsed));
}

TEST_F(ListCtrlExGroupTest, TheTaskLinkChecksItsGroupOnly)
{
    ASSERT_TRUE(list.GroupByColumn(0));
    const QRect task = list.GroupTaskRect(0);
    ASSERT_FALSE(task.isEmpty());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, task.center());
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_FALSE(list.GetCheck(1));
    EXPECT_TRUE(list.GetCheck(2));
}

TEST_F(ListCtrlExGroupTest, MenusCheckDeleteCollapseExpandAndUngroup)
{
    const std::unique_ptr<QMenu> byColumn = list.CreateGroupHeaderMenu(0);
    EXPECT_EQ(actionTexts(*byColumn), QStringList({"Group by: Name"}));
    byColumn->actions().at(0)->trigger();
    ASSERT_TRUE(list.IsGroupStateEnabled());

    const std::unique_ptr<QMenu> onGroup = list.CreateGroupMenu(list.visualRect(list.Model()->IndexOfGroup(1)).center());
    EXPECT_EQ(actionTexts(*onGroup), QStringList({"Check group: B", "Uncheck group: B", "Delete group: B",
                                                  "Expand all groups", "Collapse all groups", "Disable grouping"}));
    EXPECT_TRUE(actionTexts(*list.CreateGroupMenu(list.GetSubItemRect(0, 0).center())).isEmpty());
    actionNamed(*onGroup, "Check group: B")->trigger();
    EXPECT_EQ(list.GetCheckedCount(), 1);
    actionNamed(*onGroup, "Collapse all groups")->trigger();
    EXPECT_TRUE(list.HasGroupState(0, CListCtrlExModel::GroupCollapsed));
    EXPECT_FALSE(list.isExpanded(list.Model()->IndexOfGroup(1)));
    actionNamed(*onGroup, "Expand all groups")->trigger();
    EXPECT_FALSE(list.HasGroupState(1, CListCtrlExModel::GroupCollapsed));
    EXPECT_TRUE(list.isExpanded(list.Model()->IndexOfGroup(0)));
    actionNamed(*onGroup, "Delete group: B")->trigger();
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.Model()->GroupCount(), 1);

    EXPECT_EQ(actionTexts(*list.CreateGroupHeaderMenu(1)), QStringList({"Group by: Note", "Disable grouping"}));
    list.CreateGroupHeaderMenu(1)->actions().at(1)->trigger();
    EXPECT_FALSE(list.IsGroupStateEnabled());
    EXPECT_EQ(list.Model()->IndexOfRow(1, 0).data().toString(), "A");
}
