#include "DialogControl.h"
#include "UdmManagerFixture.h"
#include "controls/CListCtrlEx.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMFamiliesDlg.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using DialogControl::control;
using UniversalDb::CFamilyReg;
using UniversalDbUI::CUDMFamiliesDlg;

namespace {

CFamilyReg family(qint64 id, const QString& name = {})
{
    CFamilyReg made;
    made.SetId(id);
    made.SetName(name);
    return made;
}

// The predefined families 0 to 8, then user families of the given ids named "User <id>".
std::vector<CFamilyReg> families(std::initializer_list<qint64> userIds = {})
{
    std::vector<CFamilyReg> made;
    for (qint64 id = UniversalDb::FamilyNotAssigned; id <= UniversalDb::LastNamedFamily; ++id)
        made.push_back(family(id));
    for (const qint64 id : userIds)
        made.push_back(family(id, QStringLiteral("User %1").arg(id)));
    return made;
}

class UdmFamilies : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        // The Yes and No of the Internal column are looked up there; without rows the defaults show.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
    }

    std::unique_ptr<CUDMFamiliesDlg> open(const std::vector<CFamilyReg>& given)
    {
        auto dialog = std::make_unique<CUDMFamiliesDlg>(given);
        dialog->show();
        return dialog;
    }

    static CustomUICtrls::CListCtrlEx& list(CUDMFamiliesDlg& dialog)
    {
        return *control<CustomUICtrls::CListCtrlEx>(dialog, CUDMFamiliesDlg::IDC_LIST);
    }
    static void click(CUDMFamiliesDlg& dialog, int id) { control<QPushButton>(dialog, id)->click(); }

    static int rowOf(CUDMFamiliesDlg& dialog, qint64 id)
    {
        return list(dialog).FindItem(0, QString::number(id), 0);
    }
    // The listed ids with their names, as the rows show them.
    static std::map<qint64, QString> listed(CUDMFamiliesDlg& dialog)
    {
        std::map<qint64, QString> rows;
        for (int row = 0; row < list(dialog).GetItemCount(); ++row)
            rows[list(dialog).GetItemText(row, CUDMFamiliesDlg::ColumnId).toLongLong()] =
                list(dialog).GetItemText(row, CUDMFamiliesDlg::ColumnName);
        return rows;
    }
    // The rows of the ids selected and Delete clicked, the question answered.
    void deleteFamilies(CUDMFamiliesDlg& dialog, std::initializer_list<qint64> ids, int answer = MsgBox::IDYES)
    {
        list(dialog).clearSelection();
        for (const qint64 id : ids)
            list(dialog).SelectItem(rowOf(dialog, id), true);
        host->boxAnswers.push_back(answer);
        click(dialog, CUDMFamiliesDlg::IDC_DELETE);
    }
    // The name cell's editor opened, the text typed and the edit ended with the key.
    static void editName(CUDMFamiliesDlg& dialog, qint64 id, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        ASSERT_TRUE(list(dialog).DisplayEditor(rowOf(dialog, id), CUDMFamiliesDlg::ColumnName));
        auto* editor = control<QLineEdit>(dialog, CUDMFamiliesDlg::IDC_NAMEEDIT);
        ASSERT_EQ(list(dialog).GetEditor(), editor);
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key);
    }
    // The edit states of the entries by id (an id deleted and added again shows both).
    static std::multimap<qint64, int> states(const CUDMFamiliesDlg& dialog)
    {
        std::multimap<qint64, int> made;
        for (const auto& [state, each] : dialog.GetFamilyEntries())
            made.emplace(each.GetId(), state);
        return made;
    }

    std::map<qint64, QString> storedFamilies()
    {
        std::map<qint64, QString> stored;
        for (const CFamilyReg& each : CUDMFamiliesDlg::ReadFamilies(*database))
            stored[each.GetId()] = each.GetStoredName();
        return stored;
    }
};

TEST_F(UdmFamilies, ListsEveryFamilyWithTheReservedOnesMarkedAndNotEditable)
{
    ASSERT_TRUE(database->UpdateFamily(family(129, QStringLiteral("User 129")), true));
    UniversalDb::CProductDatabase closed;
    EXPECT_TRUE(CUDMFamiliesDlg::ReadFamilies(closed).empty());
    const auto dialog = open(CUDMFamiliesDlg::ReadFamilies(*database));
    EXPECT_EQ(dialog->windowTitle(), "Accessory Families Management");
    ASSERT_EQ(list(*dialog).GetItemCount(), 10);
    EXPECT_EQ(list(*dialog).GetColumnHeading(CUDMFamiliesDlg::ColumnInternal), "Internal");
    const int cables = rowOf(*dialog, UniversalDb::FamilyCables);
    EXPECT_EQ(list(*dialog).GetItemText(cables, CUDMFamiliesDlg::ColumnInternal), "Yes");
    EXPECT_EQ(list(*dialog).GetItemText(cables, CUDMFamiliesDlg::ColumnName), "Cables");
    EXPECT_FALSE(list(*dialog).DisplayEditor(cables, CUDMFamiliesDlg::ColumnName));
    const int user = rowOf(*dialog, 129);
    EXPECT_EQ(list(*dialog).GetItemText(user, CUDMFamiliesDlg::ColumnInternal), "No");
    EXPECT_EQ(list(*dialog).GetItemText(user, CUDMFamiliesDlg::ColumnName), "User 129");
    EXPECT_FALSE(list(*dialog).DisplayEditor(user, CUDMFamiliesDlg::ColumnId));
    EXPECT_FALSE(control<QPushButton>(*dialog, CUDMFamiliesDlg::IDC_DELETE)->isEnabled()) << "nothing selected";
    list(*dialog).SelectItem(user, true);
    EXPECT_TRUE(control<QPushButton>(*dialog, CUDMFamiliesDlg::IDC_DELETE)->isEnabled());
    EXPECT_EQ(dialog->HasChanges(), 0);
}

TEST_F(UdmFamilies, AddGivesTheIdAfterTheLargestFamilyNotDeleted)
{
    {
        SCOPED_TRACE("predefined families only");
        const auto dialog = open(families());
        click(*dialog, CUDMFamiliesDlg::IDC_ADD);
        EXPECT_EQ(listed(*dialog)[129], "Family 129");
        EXPECT_EQ(dialog->GetFamilyEntries().back().first, CUDMFamiliesDlg::Added);
        EXPECT_EQ(dialog->HasChanges(), 1);
    }
    {
        SCOPED_TRACE("an added family deleted leaves the list and its id is free again");
        const auto dialog = open(families());
        click(*dialog, CUDMFamiliesDlg::IDC_ADD);
        click(*dialog, CUDMFamiliesDlg::IDC_ADD);
        deleteFamilies(*dialog, {130});
        EXPECT_EQ(listed(*dialog).count(130), 0u);
        EXPECT_EQ(states(*dialog).count(130), 0u) << "never stored: nothing for the database";
        click(*dialog, CUDMFamiliesDlg::IDC_ADD);
        EXPECT_EQ(listed(*dialog)[130], "Family 130");
    }
    {
        SCOPED_TRACE("a stored family marked deleted does not count");
        const auto dialog = open(families({129, 130}));
        deleteFamilies(*dialog, {130});
        EXPECT_EQ(states(*dialog), (std::multimap<qint64, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                                {6, 0}, {7, 0}, {8, 0}, {129, 0}, {130, 2}}));
        click(*dialog, CUDMFamiliesDlg::IDC_ADD);
        EXPECT_EQ(listed(*dialog)[130], "Family 130");
        EXPECT_TRUE(dialog->IsFamilyDeleted(130));
        EXPECT_FALSE(dialog->IsFamilyDeleted(129));
    }
}

TEST_F(UdmFamilies, AnAddedFamilyShowsItsWholeIdAndName)
{
    const auto dialog = open(families());
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    CustomUICtrls::CListCtrlEx& shown = list(*dialog);
    // A cell narrower than its text shows "130" as "1...".
    QStyleOptionViewItem option;
    option.initFrom(&shown);
    const int row = rowOf(*dialog, 130);
    for (const int column : {int(CUDMFamiliesDlg::ColumnId), int(CUDMFamiliesDlg::ColumnName)}) {
        const QModelIndex cell = shown.model()->index(row, column);
        EXPECT_GE(shown.columnWidth(column), shown.itemDelegate()->sizeHint(option, cell).width()) << "column " << column;
    }
}

TEST_F(UdmFamilies, DeleteAsksAndKeepsTheReservedFamilies)
{
    const auto dialog = open(families({129, 140}));
    deleteFamilies(*dialog, {129}, MsgBox::IDNO);
    EXPECT_EQ(listed(*dialog).count(129), 1u) << "only Yes deletes";
    EXPECT_EQ(dialog->HasChanges(), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "Deleting a family will cause all accessories of that family to be reassigned to "
                                     "family None.\n\nDo you want to continue?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));

    host->boxes.clear();
    deleteFamilies(*dialog, {UniversalDb::FamilyTerminals, 129});
    EXPECT_EQ(listed(*dialog).count(129), 0u);
    EXPECT_EQ(listed(*dialog).count(UniversalDb::FamilyTerminals), 1u);
    EXPECT_EQ(listed(*dialog).count(140), 1u);
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt,
              "Several of the selected families are internal families, this families must not be deleted.");
    EXPECT_EQ(host->boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
    EXPECT_TRUE(dialog->IsFamilyDeleted(129));
    EXPECT_EQ(dialog->HasChanges(), 1);
}

TEST_F(UdmFamilies, ANameEditKeepsANonEmptyTextAndMarksTheFamily)
{
    const auto dialog = open(families({129, 130}));
    editName(*dialog, 129, QStringLiteral("Hoses"));
    EXPECT_EQ(listed(*dialog)[129], "Hoses");
    editName(*dialog, 130, QStringLiteral("Discarded"), Qt::Key_Escape);
    EXPECT_EQ(listed(*dialog)[130], "User 130");
    EXPECT_TRUE(host->boxes.empty());

    editName(*dialog, 130, QStringLiteral("  "));
    EXPECT_EQ(listed(*dialog)[130], "User 130") << "an empty name is refused";
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "A description for family is required");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    editName(*dialog, 131, QStringLiteral("Clamps"));
    EXPECT_EQ(states(*dialog).find(129)->second, CUDMFamiliesDlg::NameChanged);
    EXPECT_EQ(states(*dialog).find(130)->second, CUDMFamiliesDlg::Unchanged);
    EXPECT_EQ(states(*dialog).find(131)->second, CUDMFamiliesDlg::Added) << "written once, as a new family";
    EXPECT_EQ(dialog->GetFamilyEntries().back().second.GetStoredName(), "Clamps");
}

TEST_F(UdmFamilies, OkRefusesAFamilyWithoutNameAndNamesItsId)
{
    std::vector<CFamilyReg> given = families({129});
    given.push_back(family(140));
    const auto unnamed = open(given);
    click(*unnamed, CUDMFamiliesDlg::IDC_OK);
    EXPECT_TRUE(unnamed->isVisible());
    EXPECT_EQ(unnamed->result(), QDialog::Rejected);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "The family id 140 does not have a valid name.");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    editName(*unnamed, 140, QStringLiteral("Named"));
    click(*unnamed, CUDMFamiliesDlg::IDC_OK);
    EXPECT_FALSE(unnamed->isVisible());
    EXPECT_EQ(unnamed->result(), QDialog::Accepted);
}

TEST_F(UdmFamilies, ADeletedFamilyWithoutNameDoesNotHoldUpOk)
{
    std::vector<CFamilyReg> given = families();
    given.push_back(family(140));
    const auto dialog = open(given);
    deleteFamilies(*dialog, {140});
    click(*dialog, CUDMFamiliesDlg::IDC_OK);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(host->boxes.size(), 1u) << "the delete question only";
}

TEST_F(UdmFamilies, CancelWithChangesAsksBeforeDroppingThem)
{
    {
        SCOPED_TRACE("no changes: closes at once");
        const auto dialog = open(families({129}));
        click(*dialog, CUDMFamiliesDlg::IDC_CANCEL);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(host->boxes.empty());
    }
    const auto dialog = open(families({129}));
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    host->boxAnswers = {MsgBox::IDNO};
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "There are pending changes, exit and lose the changes?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    host->boxAnswers = {MsgBox::IDYES};
    click(*dialog, CUDMFamiliesDlg::IDC_CANCEL);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(UdmFamilies, DoModalAnswersOkOnlyAfterAnAcceptedOk)
{
    CUDMFamiliesDlg dialog(families());
    QTimer::singleShot(0, &dialog, [&] { click(dialog, CUDMFamiliesDlg::IDC_OK); });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDOK);
    QTimer::singleShot(0, &dialog, [&] { click(dialog, CUDMFamiliesDlg::IDC_CANCEL); });
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDCANCEL);
}

TEST_F(UdmFamilies, AnIdDeletedAndReusedEndsInTheDatabaseUnderItsNewName)
{
    ASSERT_TRUE(database->UpdateFamily(family(129, QStringLiteral("Hoses")), true));
    ASSERT_TRUE(database->UpdateFamily(family(130, QStringLiteral("Old clamps")), true));
    const qint64 accessory = database->AddAccessory(UniversalDb::CAccessoryReg(130, 1), true);
    ASSERT_GT(accessory, 0);

    const auto dialog = open(CUDMFamiliesDlg::ReadFamilies(*database));
    deleteFamilies(*dialog, {130});
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    editName(*dialog, 130, QStringLiteral("New clamps"));
    editName(*dialog, 129, QStringLiteral("Tubes"));
    click(*dialog, CUDMFamiliesDlg::IDC_OK);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    ASSERT_TRUE(dialog->WriteChanges(*database));
    const std::map<qint64, QString> stored = storedFamilies();
    EXPECT_EQ(stored.at(129), "Tubes");
    EXPECT_EQ(stored.at(130), "New clamps");
    EXPECT_EQ(stored.size(), 11u);
    EXPECT_EQ(database->QueryAccessory(accessory).GetFamilyId(), UniversalDb::FamilyNotAssigned)
        << "the accessories of the deleted family go to family None";
}

TEST_F(UdmFamilies, AFailedWriteLeavesTheStoredFamiliesAsTheyWere)
{
    ASSERT_TRUE(database->UpdateFamily(family(129, QStringLiteral("Hoses")), true));
    database->GetDatabase().execDML(QStringLiteral(
        "CREATE TRIGGER refuse_boom BEFORE INSERT ON [FAMILY_ACCESSORIES] WHEN NEW.Name = 'Boom' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const std::map<qint64, QString> before = storedFamilies();

    const auto dialog = open(CUDMFamiliesDlg::ReadFamilies(*database));
    deleteFamilies(*dialog, {129});
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    editName(*dialog, 129, QStringLiteral("Boom"));
    click(*dialog, CUDMFamiliesDlg::IDC_OK);
    host->boxes.clear();

    EXPECT_FALSE(dialog->WriteChanges(*database));
    EXPECT_EQ(storedFamilies(), before) << "the deletion is undone with the failed update";
    ASSERT_EQ(host->boxes.size(), 1u) << "the database shows its SQL error";
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("refused")));
    // The connection is left without a transaction: a later write stands on its own.
    EXPECT_TRUE(database->UpdateFamily(family(131, QStringLiteral("Later")), true));
    EXPECT_EQ(storedFamilies().at(131), "Later");
}

TEST_F(UdmFamilies, AWriteThatCannotBeginChangesNothingAndSaysSo)
{
    const auto dialog = open(CUDMFamiliesDlg::ReadFamilies(*database));
    click(*dialog, CUDMFamiliesDlg::IDC_ADD);
    database->BeginTransaction();
    EXPECT_FALSE(dialog->WriteChanges(*database));
    database->RollBackTransaction();
    EXPECT_EQ(storedFamilies().count(129), 0u);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(
        QStringLiteral("The accessory families could not be saved, nothing was changed:\n")));
}

} // namespace
