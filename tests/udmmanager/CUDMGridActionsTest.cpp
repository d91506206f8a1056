#include "CancellingManagerDialogs.h"
#include "DesktopLinkRecorder.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "UdmGridFixture.h"
#include "controls/CInputDlg.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <map>
#include <optional>

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::button_cell_data;
using UniversalDb::CAccessoryEntry;
using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMGrid;
using UniversalDbUI::IUDMManagerDialogs;

namespace {

constexpr elementDbTypes CatalogType = CProductDataReg::ESDDeviceType;

// The list editor and the validation templates as the test scripts them; every call is noted.
class ScriptedCellDialogs : public CancellingManagerDialogs
{
public:
    struct ValidationsCall
    {
        QString templateFile;
        elementDbTypes type;
        int mode;
    };
    std::vector<ValidationsCall> validationsCalls;
    std::optional<ValidationsChoice> validationsAnswer;
    std::vector<qint64> editedLists;
    std::optional<AccessoryListChoice> listAnswer;

    int RunValidations(QWidget*, const QString& templateFile, elementDbTypes type, int mode,
                       ValidationsChoice& chosen) override
    {
        validationsCalls.push_back({templateFile, type, mode});
        if (!validationsAnswer)
            return MsgBox::IDCANCEL;
        chosen = *validationsAnswer;
        return MsgBox::IDOK;
    }
    int EditAccessoryList(QWidget*, UniversalDb::CProductDatabase&, qint64 listId, AccessoryListChoice& chosen) override
    {
        editedLists.push_back(listId);
        if (!listAnswer)
            return MsgBox::IDCANCEL;
        chosen = *listAnswer;
        return MsgBox::IDOK;
    }
};

class UdmGridActions : public UdmGridFixture
{
protected:
    void SetUp() override
    {
        UdmGridFixture::SetUp();
        // A catalog device, two kinds that are no products (8 and 4), an IO module and a closet.
        insert(QStringLiteral("MATRIX_ELEMENTS"), {{47, 147, 0, 12, 0, 0, "Safety device", "E"},
                                                   {60, 160, 0, 8, 0, 0, "Cable", "C"},
                                                   {61, 161, 0, 4, 0, 0, "Wire", "W"},
                                                   {62, 162, 0, 11, 0, 0, "IO block", "I"},
                                                   {63, 163, 0, 2, 0, 0, "Cabinet", "B"}});
        host->LoadReferenceCaches();
        IUDMManagerDialogs::Install(&dialogs);
    }
    void TearDown() override
    {
        IUDMManagerDialogs::Install(nullptr);
        UdmGridFixture::TearDown();
    }

    // The product's cell as the grid's icon handler hears a click on its icon.
    long clickIcon(int row, int columnId)
    {
        return grid->GetIconClickHandlerFunc()(base_cell_table::hitIcon, unsigned(row), unsigned(col(columnId)),
                                               cell(row, columnId));
    }
    // A click released on a button cell.
    void pressButton(int row, int columnId)
    {
        auto* button = dynamic_cast<button_cell_data*>(cell(row, columnId));
        ASSERT_NE(button, nullptr);
        const CellPos place{row, col(columnId)};
        button->OnClick(0, grid->GetCellRect(place.row, place.col), place, QPoint(4, 4), grid);
    }
    // The enabled state of each command of the next popup menu, which is then dismissed.
    static PopupMenuAnswer::Chooser noteCommands(std::map<int, bool>& commands)
    {
        return [&commands](const QAction& action) {
            commands[action.data().toInt()] = action.isEnabled();
            return false;
        };
    }
    static PopupMenuAnswer::Chooser command(int chosen)
    {
        return [chosen](const QAction& action) { return action.data().toInt() == chosen; };
    }
    CustomUICtrls::cell_cimg_from_path* picture(int row) const
    {
        return dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(cell(row, CUDMGrid::colImageAndReference));
    }
    qint64 withPicture(const QString& reference, const QString& path)
    {
        CProductDataReg product(1, QStringLiteral("Acme"));
        product.SetReference(reference);
        EXPECT_TRUE(product.SetImage(path));
        return addRecord(product);
    }
    QString storedPicture(qint64 id) const { return stored(id).GetStoredImagePath(); }
    // A stored list holding one accessory; its id, and the accessory's through accessoryId.
    qint64 addList(const QString& name, qint64& accessoryId, qint32 quantity)
    {
        const qint64 listId = database->AddAccessoryList(name, -1, true);
        UniversalDb::CAccessoryReg accessory;
        accessory.SetReference(name + QStringLiteral("-part"));
        accessoryId = database->AddAccessory(accessory, true);
        EXPECT_TRUE(database->AddAccessoryListEntry(listId, accessoryId, quantity, true));
        return listId;
    }
    qint64 quantityOn(qint64 listId, qint64 accessoryId) const
    {
        return database->GetDatabase().execScalar(
            QStringLiteral("SELECT Quantity FROM ACCLISTS_CONTENTS WHERE IdOfAccList = %1 AND IdOfAccessory = %2")
                .arg(listId)
                .arg(accessoryId));
    }

    ScriptedCellDialogs dialogs;
};

// ---------------------------------------------------------------- the picture menu

TEST_F(UdmGridActions, ThePictureMenuShowsOnlyToAUserWhoMayEdit)
{
    addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    {
        logOnViewer();
        PopupMenuAnswer answer(nullptr);
        EXPECT_EQ(clickIcon(1, CUDMGrid::colImageAndReference), 0);
        EXPECT_EQ(answer.shown, nullptr);
    }
    logOnEditor();
    std::map<int, bool> commands;
    PopupMenuAnswer answer(noteCommands(commands));
    EXPECT_EQ(clickIcon(1, CUDMGrid::colImageAndReference), 0);
    EXPECT_EQ(answer.items, (QStringList{"1", "2", "3", "4", "|", "5"}));
    // Without a picture there is nothing to view.
    EXPECT_EQ(commands, (std::map<int, bool>{{1, true}, {2, true}, {3, true}, {4, true}, {5, false}}));
}

TEST_F(UdmGridActions, DeletingAPictureAsksTheDatabaseFirstAndNothingAtAllWithoutOne)
{
    const QString link = QStringLiteral("https://example.com/a.png");
    const qint64 bare = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("BARE"));
    const qint64 shown = withPicture(QStringLiteral("SHOWN"), link);
    ASSERT_EQ(load(), 2);
    {
        PopupMenuAnswer answer(command(4));
        EXPECT_EQ(clickIcon(1, CUDMGrid::colImageAndReference), 0);
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_EQ(storedPicture(bare), "");
    }
    // A write the database refuses leaves the record and the cell with their picture.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PRODUCTS BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    {
        PopupMenuAnswer answer(command(4));
        EXPECT_EQ(clickIcon(2, CUDMGrid::colImageAndReference), 0);
        EXPECT_EQ(record(2).GetImagePath(), link);
        EXPECT_EQ(picture(2)->GetBitmapPath(), link);
        EXPECT_EQ(storedPicture(shown), link);
    }
    exec(QStringLiteral("DROP TRIGGER refuse"));
    host->boxes.clear();
    PopupMenuAnswer answer(command(4));
    EXPECT_EQ(clickIcon(2, CUDMGrid::colImageAndReference), 1);
    EXPECT_TRUE(host->boxes.empty()) << "no question is asked";
    EXPECT_EQ(storedPicture(shown), "");
    EXPECT_EQ(record(2).GetImagePath(), "");
    EXPECT_FALSE(picture(2)->HasBitmap());
}

TEST_F(UdmGridActions, APictureFileOrAWebAddressIsStoredAndShown)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    const QString file = dir.filePath(QStringLiteral("pictures/a.png"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pictures"))));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    {
        ScriptedFileChooser chooser;
        chooser.answers.push_back(file);
        PopupMenuAnswer answer(command(1));
        EXPECT_EQ(clickIcon(1, CUDMGrid::colImageAndReference), 1);
        EXPECT_EQ(chooser.asked, 1);
        EXPECT_EQ(record(1).GetImagePath(), file);
        EXPECT_EQ(picture(1)->GetBitmapPath(), file);
        EXPECT_EQ(stored(id).GetImagePath(), file);
    }
    // Only an http or https address is taken; an empty text takes the picture away.
    const struct
    {
        const char* typed;
        const char* kept;
        bool told;
    } cases[] = {{"https://example.com/b.png", "https://example.com/b.png", false},
                 {"ftp://example.com/c.png", "https://example.com/b.png", true},
                 {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host->boxes.clear();
        PopupMenuAnswer answer(command(2));
        // The dialog comes once the menu is gone.
        ModalDialogScript typed;
        typed.then<CustomUICtrls::CInputDlg>([&c](CustomUICtrls::CInputDlg& dialog) {
            auto* text = dialog.findChild<QPlainTextEdit*>();
            ASSERT_NE(text, nullptr);
            text->setPlainText(QString::fromLatin1(c.typed));
            dialog.accept();
        });
        clickIcon(1, CUDMGrid::colImageAndReference);
        EXPECT_EQ(stored(id).GetImagePath(), c.kept);
        EXPECT_EQ(record(1).GetImagePath(), c.kept);
        EXPECT_EQ(picture(1)->GetBitmapPath(), c.kept);
        EXPECT_EQ(host->prompts(), c.told ? std::vector<QString>{"You must enter a valid URL here!"}
                                          : std::vector<QString>{});
    }
}

// ---------------------------------------------------------------- links

TEST_F(UdmGridActions, AWebLinkOpensAndAnEmptyOneIsTypedIn)
{
    CProductDataReg linked(1, QStringLiteral("Acme"));
    linked.SetReference(QStringLiteral("LINKED"));
    ASSERT_TRUE(linked.SetDocumentation(QStringLiteral("https://docs.example/a")));
    addRecord(linked);
    const qint64 bare = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("BARE"));
    ASSERT_EQ(load(), 2);
    {
        DesktopLinkRecorder links({QStringLiteral("https")});
        EXPECT_EQ(clickIcon(1, CUDMGrid::colTechData), 1);
        EXPECT_EQ(links.opened, QList<QUrl>{QUrl("https://docs.example/a")});
    }
    NextModalDialog<CustomUICtrls::CInputDlg> typed([](CustomUICtrls::CInputDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Certificate Information:");
        dialog.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("https://certs.example/b"));
        dialog.accept();
    });
    EXPECT_EQ(clickIcon(2, CUDMGrid::colCertificate), 1);
    EXPECT_EQ(stored(bare).GetCertificate(), "https://certs.example/b");
    EXPECT_EQ(cell(2, CUDMGrid::colCertificate)->GetText(), "https://certs.example/b");
}

// ---------------------------------------------------------------- the PL source button

TEST_F(UdmGridActions, ThePLSourceMenuOffersWhatTheProductsTypeAndDataAllow)
{
    const struct
    {
        const char* name;
        elementDbTypes type;
        UniversalDb::PLSourceFrom origin;
        std::map<int, bool> commands;
    } cases[] = {
        {"a catalog device with catalog data", CatalogType, UniversalDb::PLSourceESD,
         {{1, false}, {2, true}, {100, true}}},
        // No component library is loaded.
        {"a switch without PL data", 1, UniversalDb::PLSourceNone, {{1, false}, {2, false}, {100, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM PRODUCTS"));
        addWithPL(c.type, c.origin, QStringLiteral("A"));
        ASSERT_EQ(load(), 1);
        std::map<int, bool> commands;
        PopupMenuAnswer answer(noteCommands(commands));
        pressButton(1, CUDMGrid::colPLSource);
        EXPECT_EQ(commands, c.commands);
    }
}

TEST_F(UdmGridActions, RemovingPLDataAsksAndAFailedLoadChangesNothing)
{
    const qint64 id = addWithPL(CatalogType, UniversalDb::PLSourceESD, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    {
        // No catalog folder is set: the load fails with the reason and the product keeps its data.
        PopupMenuAnswer answer(command(2));
        pressButton(1, CUDMGrid::colPLSource);
        ASSERT_EQ(host->prompts().size(), 1u);
        EXPECT_TRUE(host->prompts().front().startsWith("The Qentar ESD Catalog folder is empty."));
        host->boxes.clear();
        EXPECT_EQ(stored(id).GetPLDataSource(), UniversalDb::PLSourceESD);
    }
    for (const int reply : {MsgBox::IDNO, MsgBox::IDYES}) {
        host->boxAnswers.push_back(reply);
        PopupMenuAnswer answer(command(100));
        pressButton(1, CUDMGrid::colPLSource);
        EXPECT_EQ(host->prompts().back(), "Delete current element PL Data?");
        const auto expected = reply == MsgBox::IDYES ? UniversalDb::PLSourceNone : UniversalDb::PLSourceESD;
        EXPECT_EQ(stored(id).GetPLDataSource(), expected);
        EXPECT_EQ(record(1).GetPLDataSource(), expected);
    }
    EXPECT_EQ(cell(1, CUDMGrid::colPLSource)->GetText(), grid->NotDefinedText());
}

// ---------------------------------------------------------------- the validations button

TEST_F(UdmGridActions, TheValidationsPickIsStoredAndACatalogDeviceOpensNothing)
{
    addWithPL(CatalogType, UniversalDb::PLSourceNone, QStringLiteral("CATALOG"));
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("SWITCH"));
    ASSERT_EQ(load(), 2);
    pressButton(1, CUDMGrid::colValidations);
    EXPECT_TRUE(dialogs.validationsCalls.empty());

    dialogs.validationsAnswer = IUDMManagerDialogs::ValidationsChoice{QStringLiteral("tests.xml"), 5};
    pressButton(2, CUDMGrid::colValidations);
    ASSERT_EQ(dialogs.validationsCalls.size(), 1u);
    // Without a validation id the product's own type is offered, in the pick mode.
    EXPECT_EQ(dialogs.validationsCalls[0].type, 1);
    EXPECT_EQ(dialogs.validationsCalls[0].mode, 0);
    EXPECT_EQ(stored(id).GetValidationFile(), "tests.xml");
    EXPECT_EQ(stored(id).GetValidationId(), 5);

    dialogs.validationsAnswer.reset();
    pressButton(2, CUDMGrid::colValidations);
    ASSERT_EQ(dialogs.validationsCalls.size(), 2u);
    EXPECT_EQ(dialogs.validationsCalls[1].templateFile, "tests.xml");
    EXPECT_EQ(dialogs.validationsCalls[1].type, 5);
    EXPECT_EQ(stored(id).GetValidationId(), 5) << "a cancelled pick changes nothing";
}

// ---------------------------------------------------------------- the accessories button

TEST_F(UdmGridActions, AnExistingListIsGivenWithItsChangedQuantities)
{
    qint64 firstPart = 0;
    qint64 secondPart = 0;
    const qint64 first = addList(QStringLiteral("First"), firstPart, 1);
    const qint64 second = addList(QStringLiteral("Second"), secondPart, 1);
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_TRUE(database->UpdateProductAccesoryList(id, first, true));
    ASSERT_EQ(load(), 1);

    IUDMManagerDialogs::AccessoryListChoice choice;
    choice.existingListId = second;
    choice.entries = database->QueryAccessoryEntries(second);
    ASSERT_EQ(choice.entries.size(), 1u);
    choice.entries.front().SetQuantity(4);
    choice.entries.front().SetWorkDone(CAccessoryEntry::QuantityChanged);
    dialogs.listAnswer = choice;
    pressButton(1, CUDMGrid::colAccessories);

    EXPECT_EQ(dialogs.editedLists, std::vector<qint64>{first});
    EXPECT_EQ(stored(id).GetAccListId(), second);
    EXPECT_EQ(record(1).GetAccListId(), second);
    EXPECT_EQ(quantityOn(second, secondPart), 4);
    EXPECT_EQ(quantityOn(first, firstPart), 1);
    EXPECT_EQ(cell(1, CUDMGrid::colAccessories)->GetText(), "( 4 )");
}

TEST_F(UdmGridActions, ANewListIsStoredWithItsEntriesAndOfferedToTheSelection)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    const qint64 other = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("B"));
    ASSERT_EQ(load(), 2);
    select({1, 2}, 1);

    UniversalDb::CAccessoryReg bolt;
    bolt.SetReference(QStringLiteral("Bolt"));
    IUDMManagerDialogs::AccessoryListChoice choice;
    choice.isNewList = true;
    choice.listName = QStringLiteral("Fixings");
    choice.entries.emplace_back(bolt);
    choice.entries.front().SetQuantity(3);
    dialogs.listAnswer = choice;
    host->boxAnswers.push_back(MsgBox::IDYES);
    pressButton(1, CUDMGrid::colAccessories);

    const qint64 list = database->GetDatabase().execScalar(
        QStringLiteral("SELECT IdOfAccList FROM ACCESSORIES_LISTS WHERE NameOfList = 'Fixings'"));
    ASSERT_GT(list, 0);
    EXPECT_EQ(stored(id).GetAccListId(), list);
    EXPECT_EQ(database->GetCountOfAccesories(list), 3);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{"Apply the accesory list named: 'Fixings' to the selected elements?"});
    EXPECT_EQ(stored(other).GetAccListId(), list) << "the other selected product takes the list on Yes";
}

TEST_F(UdmGridActions, AListIsWrittenOnlyWhereTheDatabaseAllowsListsAndNewAccessories)
{
    qint64 part = 0;
    const qint64 kept = addList(QStringLiteral("Kept"), part, 1);
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    const auto newList = [&](bool withNewAccessory) {
        IUDMManagerDialogs::AccessoryListChoice choice;
        choice.isNewList = true;
        choice.listName = QStringLiteral("Fresh");
        choice.entries = database->QueryAccessoryEntries(kept);
        choice.entries.front().SetWorkDone(CAccessoryEntry::Added);
        if (withNewAccessory) {
            UniversalDb::CAccessoryReg bolt;
            bolt.SetReference(QStringLiteral("Bolt"));
            choice.entries.emplace_back(bolt);
        }
        return choice;
    };
    const auto existing = [&](bool changed) {
        IUDMManagerDialogs::AccessoryListChoice choice;
        choice.existingListId = kept;
        choice.entries = database->QueryAccessoryEntries(kept);
        if (changed) {
            choice.entries.front().SetQuantity(8);
            choice.entries.front().SetWorkDone(CAccessoryEntry::QuantityChanged);
        }
        return choice;
    };
    const struct
    {
        const char* name;
        bool listsAllowed;
        bool accessoriesAllowed;
        IUDMManagerDialogs::AccessoryListChoice answer;
        bool written;
    } cases[] = {
        {"a new list of a stored accessory, lists locked", false, true, newList(false), false},
        {"a new list with a new accessory, accessories locked", true, false, newList(true), false},
        {"a changed quantity, lists locked", false, true, existing(true), false},
        {"a new list of a stored accessory, accessories locked", true, false, newList(false), true},
        {"a list taken as it is, lists and accessories locked", false, false, existing(false), true},
    };
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.name);
        ASSERT_TRUE(database->UpdateProductAccesoryList(id, 0, true));
        database->GetDatabase().execDML(QStringLiteral("DELETE FROM ACCESSORIES_LISTS WHERE NameOfList = 'Fresh'"));
        ASSERT_EQ(load(), 1);
        ASSERT_EQ(database->SetAllowAccesoryListChanges(attempt.listsAllowed), attempt.listsAllowed);
        ASSERT_EQ(database->SetAllowAccesoryChanges(attempt.accessoriesAllowed), attempt.accessoriesAllowed);
        host->boxes.clear();
        dialogs.listAnswer = attempt.answer;
        pressButton(1, CUDMGrid::colAccessories);
        ASSERT_TRUE(database->SetAllowAccesoryListChanges(true));
        ASSERT_TRUE(database->SetAllowAccesoryChanges(true));

        const qint64 given = stored(id).GetAccListId();
        EXPECT_EQ(record(1).GetAccListId(), given);
        EXPECT_EQ(quantityOn(kept, part), 1);
        EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES")), 1);
        if (attempt.written) {
            EXPECT_TRUE(host->boxes.empty());
            EXPECT_GT(given, 0);
        } else {
            EXPECT_EQ(host->prompts(), std::vector<QString>{LockedText});
            EXPECT_EQ(given, 0);
            EXPECT_EQ(database->QueryAllAccessoryLists().size(), 1u);
        }
    }
}

// ---------------------------------------------------------------- a locked database

TEST_F(UdmGridActions, OnALockedDatabaseEachWriteIsToldAndChangesNothing)
{
    const QString link = QStringLiteral("https://example.com/a.png");
    CProductDataReg product(1, QStringLiteral("Acme"));
    product.SetReference(QStringLiteral("A"));
    ASSERT_TRUE(product.SetImage(link));
    product.SetPLSourceData(UniversalDb::PLSourceVDMA, libraryLink());
    const qint64 id = addRecord(product);
    ASSERT_EQ(load(), 1);
    database->SetAllowProductChanges(false);
    ASSERT_FALSE(database->AllowProductChanges());
    const CProductDataReg before = stored(id);
    const struct
    {
        const char* name;
        std::function<void()> attempt;
    } writes[] = {
        {"Load Image...",
         [&] {
             PopupMenuAnswer answer(command(1));
             clickIcon(1, CUDMGrid::colImageAndReference);
         }},
        {"From URL...",
         [&] {
             PopupMenuAnswer answer(command(2));
             clickIcon(1, CUDMGrid::colImageAndReference);
         }},
        {"Delete Image...",
         [&] {
             PopupMenuAnswer answer(command(4));
             clickIcon(1, CUDMGrid::colImageAndReference);
         }},
        {"the technical data", [&] { clickIcon(1, CUDMGrid::colTechData); }},
        {"the certificate", [&] { clickIcon(1, CUDMGrid::colCertificate); }},
        {"the accessories button", [&] { pressButton(1, CUDMGrid::colAccessories); }},
        {"the PL source button", [&] { pressButton(1, CUDMGrid::colPLSource); }},
        {"the validations button", [&] { pressButton(1, CUDMGrid::colValidations); }},
    };
    dialogs.validationsAnswer = IUDMManagerDialogs::ValidationsChoice{QStringLiteral("tests.xml"), 5};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        host->boxes.clear();
        NoModalDialog noDialog;
        write.attempt();
        EXPECT_EQ(host->prompts(), std::vector<QString>{LockedText});
        const CProductDataReg after = stored(id);
        EXPECT_EQ(after.GetStoredImagePath(), before.GetStoredImagePath());
        EXPECT_EQ(after.GetPLDataSource(), before.GetPLDataSource());
        EXPECT_EQ(after.GetValidationId(), before.GetValidationId());
        EXPECT_EQ(record(1).GetImagePath(), link);
    }
    EXPECT_TRUE(dialogs.validationsCalls.empty());
    EXPECT_TRUE(dialogs.editedLists.empty());
}

// ---------------------------------------------------------------- the in-place lists

TEST_F(UdmGridActions, TheTypeTreeHoldsTheProductKindsUnderTheirRoots)
{
    QTreeWidget tree;
    const QSize size = grid->FillElementTypeTree(&tree, 1, 0, 62);
    QStringList roots;
    std::map<QString, quint32> data;
    std::map<QString, QString> parents;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* root = tree.topLevelItem(i);
        roots << root->text(0);
        data[root->text(0)] = root->data(0, Qt::UserRole).toUInt();
        for (int j = 0; j < root->childCount(); ++j) {
            parents[root->child(j)->text(0)] = root->text(0);
            data[root->child(j)->text(0)] = root->child(j)->data(0, Qt::UserRole).toUInt();
        }
    }
    EXPECT_EQ(roots, (QStringList{"<Not Assigned>", "Inputs", "Outputs", "Logic", "Reset", "Safety Relay",
                                  "Auxiliary Relay", "IO Module", "Electronic Safety Solutions",
                                  "Electromechanical Safety Solutions", "Closets"}));
    EXPECT_EQ(data["Closets"], 2u);
    EXPECT_EQ(data["Inputs"], quint32(-1));
    EXPECT_EQ(parents["Switch"], "Inputs");
    EXPECT_EQ(parents["Safety device"], "Electronic Safety Solutions");
    EXPECT_EQ(parents["Cabinet"], "Closets");
    EXPECT_EQ(parents.count("Cable"), 0u);
    EXPECT_EQ(parents.count("Wire"), 0u);
    // The current type is chosen and its root open.
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), "IO block");
    EXPECT_TRUE(tree.currentItem()->parent()->isExpanded());
    int items = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++items;
    EXPECT_EQ(size, QSize(2 * int(grid->GetColWidth(unsigned(col(CUDMGrid::colType)))), items));
    EXPECT_EQ(grid->FillElementTypeTree(&tree, 1, 0, 9999).width(), 0) << "no current type in the tree";
    EXPECT_EQ(grid->FillElementTypeTree(nullptr, 1, 0, 1), QSize());
}

TEST_F(UdmGridActions, TheManufacturerListIsSortedWithTheCurrentOneChosen)
{
    addProduct(1, QStringLiteral("A"), QStringLiteral("Beta"));
    addProduct(1, QStringLiteral("B"), QStringLiteral("Alpha"));
    QComboBox combo;
    EXPECT_EQ(grid->FillManufacturerList(&combo, 1, 2, 1), 2);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Alpha");
    EXPECT_EQ(combo.itemText(1), "Beta");
    EXPECT_EQ(combo.itemData(1).toUInt(), 1u);
    EXPECT_EQ(combo.currentText(), "Beta");
    EXPECT_EQ(grid->FillManufacturerList(nullptr, 1, 2, 0), 0);
}

TEST_F(UdmGridActions, ADismissedChooserAnswersNothing)
{
    addProduct(1, QStringLiteral("A"), QStringLiteral("Alpha"));
    {
        PopupMenuAnswer answer(nullptr);
        EXPECT_EQ(grid->ChooseElementTypeFilter(1), 0);
        EXPECT_NE(answer.shown, nullptr);
    }
    {
        PopupMenuAnswer answer(nullptr);
        QString chosen;
        EXPECT_FALSE(grid->ChooseManufacturerFilter(QStringLiteral("Alpha"), chosen));
        EXPECT_EQ(chosen, "Alpha");
    }
    {
        PopupMenuAnswer answer(nullptr);
        int value = 1;
        EXPECT_FALSE(grid->ChoosePLSourceFilter(value));
        EXPECT_EQ(value, 1);
    }
    PopupMenuAnswer answer([](const QAction& action) { return action.text() == "Alpha"; });
    QString chosen;
    EXPECT_TRUE(grid->ChooseManufacturerFilter(QString(), chosen));
    EXPECT_EQ(chosen, "Alpha");
}

} // namespace
