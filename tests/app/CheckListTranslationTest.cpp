#include "AppServicesFixture.h"

#include "controls/CMultiLineCheckListBox.h"

using CustomUICtrls::CMultiLineCheckListBox;

TEST_F(AppServicesFixture, CheckListContextMenuTakesTheTranslatedTexts)
{
    insert(QStringLiteral("MOVREK_UI"), {{"SELECT_ALL", "Alle markieren"}});
    CMultiLineCheckListBox list;
    host->TranslateCheckListCxtMnu(&list);
    EXPECT_EQ(list.checkAllText(), QStringLiteral("Alle markieren"));
    EXPECT_EQ(list.uncheckAllText(), QString()) << "a missing key keeps its empty default";

    host->TranslateCheckListCxtMnu(nullptr); // no list: nothing to do
    host->GetLanguageDb().Close();
    list.SetMenuTexts(QStringLiteral("a"), QStringLiteral("b"));
    host->TranslateCheckListCxtMnu(&list);
    EXPECT_EQ(list.checkAllText(), QStringLiteral("a")) << "a closed database leaves the texts";
}

TEST(CMultiLineCheckListBox, CheckAllAndClearAllSkipDisabledItems)
{
    CMultiLineCheckListBox list;
    list.AddCheckItem(QStringLiteral("one"));
    QListWidgetItem* disabled = list.AddCheckItem(QStringLiteral("two"));
    disabled->setFlags(disabled->flags() & ~Qt::ItemIsEnabled);
    list.AddCheckItem(QStringLiteral("three"), true);

    list.SetAllChecked(true);
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);
    list.SetAllChecked(false);
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
}
