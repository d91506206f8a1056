#include "controls/CMultiLineCheckListBox.h"
#include "platform/CImageList.h"

#include <gtest/gtest.h>

#include <vector>

using CustomUICtrls::CheckListItemRecord;
using CustomUICtrls::CMultiLineCheckListBox;

namespace {

CheckListItemRecord recordOf(const CMultiLineCheckListBox& list, int index)
{
    CheckListItemRecord record;
    EXPECT_TRUE(list.GetItemRecord(index, record)) << index;
    return record;
}

} // namespace

TEST(CheckListItemRecords, AddItemStartsAZeroedUncheckedRecordHoldingTheValue)
{
    CMultiLineCheckListBox list;
    EXPECT_EQ(list.AddItem(QStringLiteral("first"), 7), 0);
    EXPECT_EQ(list.AddItem(QStringLiteral("second"), -3), 1);
    const struct
    {
        int index;
        int value;
    } cases[] = {{0, 7}, {1, -3}};
    for (const auto& c : cases) {
        const CheckListItemRecord record = recordOf(list, c.index);
        EXPECT_EQ(record.id, 0);
        EXPECT_EQ(record.reserved, 0);
        EXPECT_EQ(record.image, c.value);
        EXPECT_EQ(record.flags, 0u);
        EXPECT_EQ(list.GetCheck(c.index), 0);
    }
}

TEST(CheckListItemRecords, SetItemInfoGivesTheIdAndMakesAMissingRecord)
{
    CMultiLineCheckListBox list;
    list.AddItem(QStringLiteral("with record"), 4);
    list.AddCheckItem(QStringLiteral("without record"));
    const struct
    {
        int index;
        int id;
        int result;
    } cases[] = {{0, 42, 0}, {1, 9, 0}, {2, 1, -1}, {-1, 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list.SetItemInfo(c.index, c.id), c.result) << c.index;
    EXPECT_EQ(recordOf(list, 0).id, 42);
    EXPECT_EQ(recordOf(list, 0).image, 4); // the value stays
    EXPECT_EQ(recordOf(list, 1).id, 9);
    EXPECT_EQ(recordOf(list, 1).image, 0);
}

TEST(CheckListItemRecords, CheckedIdsFollowTheItemsAndFreedRecordsReadAsMinusOne)
{
    CMultiLineCheckListBox list;
    for (int id : {10, 20, 30, 40}) {
        const int index = list.AddItem(QStringLiteral("item %1").arg(id), 0);
        list.SetItemInfo(index, id);
    }
    std::vector<int> ids = {99};
    EXPECT_EQ(list.GetCheckedItemIds(ids), 0); // none checked: emptied
    EXPECT_TRUE(ids.empty());

    const struct
    {
        std::vector<int> checked;
        std::vector<int> expected;
    } cases[] = {{{3, 1}, {20, 40}}, {{0, 1, 2, 3}, {10, 20, 30, 40}}, {{2}, {30}}};
    for (const auto& c : cases) {
        for (int i = 0; i < list.count(); ++i)
            list.SetCheck(i, false);
        for (int index : c.checked)
            list.SetCheck(index, true);
        EXPECT_EQ(list.GetCheckedItemIds(ids), int(c.expected.size()));
        EXPECT_EQ(ids, c.expected);
        EXPECT_EQ(list.GetCheckedCount(), int(c.expected.size()));
    }

    EXPECT_EQ(list.FreeItemRecords(), 0);
    CheckListItemRecord record;
    EXPECT_FALSE(list.GetItemRecord(2, record));
    EXPECT_EQ(list.GetCheckedItemIds(ids), 1);
    EXPECT_EQ(ids, std::vector<int>{-1});
    EXPECT_EQ(list.count(), 4); // the items stay
}

TEST(CheckListItemRecords, AnEmptyListFreesNothingAndResetEmptiesIt)
{
    CMultiLineCheckListBox list;
    EXPECT_EQ(list.FreeItemRecords(), 0);
    list.ResetContent();
    EXPECT_EQ(list.count(), 0);
    list.AddItem(QStringLiteral("a"), 1);
    list.SetCheck(0, true);
    list.ResetContent();
    EXPECT_EQ(list.count(), 0);
    std::vector<int> ids;
    EXPECT_EQ(list.GetCheckedItemIds(ids), 0);
}

TEST(CheckListItemRecords, CheckModeAndImageListAreKept)
{
    CMultiLineCheckListBox list;
    EXPECT_EQ(list.GetCheckMode(), 0);
    list.SetCheckMode(1);
    EXPECT_EQ(list.GetCheckMode(), 1);

    CImageList images;
    images.Create({24, 18});
    list.SetImageList(&images);
    EXPECT_EQ(list.GetImageList(), &images);
    EXPECT_EQ(list.GetImageSize(), QSize(24, 18));
    list.SetImageList(nullptr);
    EXPECT_EQ(list.GetImageList(), nullptr);
    EXPECT_EQ(list.GetImageSize(), QSize(0, 0));
}
