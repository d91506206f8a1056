#include "DialogControl.h"
#include "GridEditNotices.h"
#include "NextModalDialog.h"
#include "UdmGridFixture.h"
#include "controls/CListCtrlEx.h"
#include "controls/grid/button_cell_data.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"
#include "productdb/manager/CUDMAddAccessoryDlg.h"
#include "productdb/manager/CUDMEditAccessoryListDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

using DialogControl::control;
using DialogControl::retype;
using UniversalDb::CAccessoryEntry;
using UniversalDbUI::CUDMAccessoryListGrid;
using UniversalDbUI::CUDMAddAccessoryDlg;
using UniversalDbUI::CUDMEditAccessoryListDlg;

namespace {

using EditorDlg = CUDMEditAccessoryListDlg;

const QString AlreadyOnList = QStringLiteral("The accessory is already on the list.");
const QString NoAccessory =
    QStringLiteral("The new list does not contains any accessory, please add accesories to the list to continue.");
const QString IdenticalList =
    QStringLiteral("The new list is identical to the base list.\nYou must select 'Use an existing Accessory List' "
                   "option if you're not going to change the list.");
const QString ChangeListQuestion = QStringLiteral(
    "You've modified the accessory list if you change the source you'll lose the current accessory list.\nContinue?");
const QString LeaveQuestion = QStringLiteral("You've made changes to the list, do you want to exit without saving them?");

// The stored accessory of that reference; its id.
qint64 storeAccessory(UniversalDb::CProductDatabase& database, const QString& reference)
{
    UniversalDb::CAccessoryReg accessory(UniversalDb::FamilyCables, 1);
    accessory.SetReference(reference);
    accessory.SetManufacturer(QStringLiteral("Acme"));
    accessory.SetDescription(QStringLiteral("About ") + reference);
    return database.AddAccessory(accessory, true);
}

// The stored list of the accessories, each with the quantity; its id.
qint64 storeList(UniversalDb::CProductDatabase& database, const QString& name, std::initializer_list<qint64> accessories,
                 qint32 quantity = 1)
{
    const qint64 listId = database.AddAccessoryList(name, -1, true);
    for (const qint64 accessory : accessories)
        EXPECT_TRUE(database.AddAccessoryListEntry(listId, accessory, quantity, true));
    return listId;
}

// The add-accessory dialog as the user answers it: a new accessory of family Cables described,
// or the existing one the search for its reference finds.
void addNewAccessory(CUDMAddAccessoryDlg& dialog, const QString& reference)
{
    control<QRadioButton>(dialog, CUDMAddAccessoryDlg::IDC_NEWACCESSORY)->click();
    auto* family = control<QComboBox>(dialog, CUDMAddAccessoryDlg::IDC_FAMILY);
    family->setCurrentIndex(family->findData(qint64(UniversalDb::FamilyCables)));
    retype(dialog, CUDMAddAccessoryDlg::IDC_REFERENCE, reference);
    control<QPushButton>(dialog, CUDMAddAccessoryDlg::IDC_OK)->click();
}
void addExistingAccessory(CUDMAddAccessoryDlg& dialog, const QString& reference)
{
    control<QRadioButton>(dialog, CUDMAddAccessoryDlg::IDC_EXISTINGACCESSORY)->click();
    retype(dialog, CUDMAddAccessoryDlg::IDC_SEARCHTEXT, reference);
    control<QPushButton>(dialog, CUDMAddAccessoryDlg::IDC_OK)->click();
}

void clickControl(QWidget& dialog, int id)
{
    control<QAbstractButton>(dialog, id)->click();
}

// The item of that text chosen in the box by the user.
void chooseList(QWidget& dialog, int boxId, const QString& text)
{
    auto* box = control<QComboBox>(dialog, boxId);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << "no " << text.toStdString() << " in " << boxId;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList shownReferences(const EditorDlg& dialog)
{
    QStringList shown;
    const CUDMAccessoryListGrid& grid = *dialog.GetGrid();
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        shown << grid.GetRowEntry(row)->GetAccessory().GetReference();
    return shown;
}

// The entries' accessory ids and edit states, in list order.
std::vector<std::pair<qint64, qint32>> idsAndStates(const EditorDlg::EntryList& entries)
{
    std::vector<std::pair<qint64, qint32>> shown;
    for (const CAccessoryEntry& entry : entries)
        shown.emplace_back(entry.GetId(), entry.GetWorkDone());
    return shown;
}

// The add-accessory dialog remembers its mode for the run: each test starts where the program starts.
void restoreAddAccessoryMode(UniversalDb::CProductDatabase* database)
{
    CUDMAddAccessoryDlg reset(database);
    control<QRadioButton>(reset, CUDMAddAccessoryDlg::IDC_EXISTINGACCESSORY)->click();
}

class UdmListEditor : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        // The other sections the add-accessory dialog reads, without rows.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        clamp = storeAccessory(*database, QStringLiteral("CLAMP"));
        tube = storeAccessory(*database, QStringLiteral("TUBE"));
        fittings = storeList(*database, QStringLiteral("Fittings"), {clamp, tube}, 2);
    }
    void TearDown() override
    {
        restoreAddAccessoryMode(database);
        UdmManagerFixture::TearDown();
    }

    // The grid's row as the user selects it and presses Delete, answering the question.
    void deleteRow(EditorDlg& dialog, int row, int answer = MsgBox::IDYES)
    {
        dialog.GetGrid()->SelectRow(unsigned(row), false);
        host->boxAnswers.push_back(answer);
        clickControl(dialog, EditorDlg::IDC_DELETE);
    }
    static void setQuantity(EditorDlg& dialog, int row, const char* typed)
    {
        CUDMAccessoryListGrid& grid = *dialog.GetGrid();
        EndCellEditor(grid, row, grid.GetColumnIndex(CUDMAccessoryListGrid::colQuantity), QString::fromLatin1(typed));
    }

    qint64 clamp = 0;
    qint64 tube = 0;
    qint64 fittings = 0;
};

} // namespace

namespace {

TEST_F(UdmListEditor, AProductWithoutListOpensInTheNewListModeWithBasedOnEmpty)
{
    EditorDlg dialog(database, 0);
    EXPECT_EQ(dialog.windowTitle(), "Accessory Lists Editor");
    EXPECT_TRUE(control<QRadioButton>(dialog, EditorDlg::IDC_CREATENEW)->isChecked());
    EXPECT_TRUE(dialog.IsNewList());
    auto* basedOn = control<QComboBox>(dialog, EditorDlg::IDC_BASEDON);
    EXPECT_EQ(basedOn->currentText(), "<Empty>");
    EXPECT_EQ(basedOn->count(), 2);
    EXPECT_EQ(control<QComboBox>(dialog, EditorDlg::IDC_EXISTINGLISTS)->currentIndex(), -1);
    EXPECT_EQ(dialog.GetGrid()->GetNonFixedRowCount(), 0);
    EXPECT_TRUE(dialog.GetNewList().empty());
    for (int id : {EditorDlg::IDC_BASEDON, EditorDlg::IDC_NEWNAME, EditorDlg::IDC_ADD})
        EXPECT_TRUE(control<QWidget>(dialog, id)->isEnabled()) << id;
    for (int id : {EditorDlg::IDC_EXISTINGLISTS, EditorDlg::IDC_DELETE, EditorDlg::IDC_DELETEALL})
        EXPECT_FALSE(control<QWidget>(dialog, id)->isEnabled()) << id;
    const std::pair<int, const char*> captions[] = {{EditorDlg::IDC_ADD, "Add"}, {EditorDlg::IDC_DELETE, "Delete"},
                                                    {EditorDlg::IDC_DELETEALL, "Delete All"}, {EditorDlg::IDC_OK, "Ok"},
                                                    {EditorDlg::IDC_CANCEL, "Cancel"}};
    for (const auto& [id, caption] : captions)
        EXPECT_EQ(control<QPushButton>(dialog, id)->text(), caption);

    // Shown, the columns take the grid's width.
    dialog.show();
    const CUDMAccessoryListGrid& grid = *dialog.GetGrid();
    EXPECT_LE(grid.GetAllColumnsWidth(), grid.viewport()->width());
    EXPECT_GT(grid.GetAllColumnsWidth(), grid.viewport()->width() * 9 / 10);

    clickControl(dialog, EditorDlg::IDC_CANCEL);
    EXPECT_TRUE(host->boxes.empty()) << "nothing was changed";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(UdmListEditor, AProductsListOpensInTheExistingModeAndComesBackWithItsChangedQuantities)
{
    EditorDlg dialog(database, fittings);
    EXPECT_TRUE(control<QRadioButton>(dialog, EditorDlg::IDC_USEEXISTING)->isChecked());
    EXPECT_EQ(control<QComboBox>(dialog, EditorDlg::IDC_EXISTINGLISTS)->currentText(), "Fittings");
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP", "TUBE"}));
    EXPECT_TRUE(control<QWidget>(dialog, EditorDlg::IDC_EXISTINGLISTS)->isEnabled());
    for (int id : {EditorDlg::IDC_BASEDON, EditorDlg::IDC_NEWNAME, EditorDlg::IDC_ADD, EditorDlg::IDC_DELETE, EditorDlg::IDC_DELETEALL})
        EXPECT_FALSE(control<QWidget>(dialog, id)->isEnabled()) << id;
    setQuantity(dialog, 2, "7");
    clickControl(dialog, EditorDlg::IDC_OK);

    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.IsNewList());
    EXPECT_EQ(dialog.GetExistingListId(), fittings);
    EXPECT_EQ(idsAndStates(dialog.GetNewList()),
              (std::vector<std::pair<qint64, qint32>>{{clamp, CAccessoryEntry::Unchanged},
                                                      {tube, CAccessoryEntry::QuantityChanged}}));
    EXPECT_EQ(dialog.GetNewList().back().GetQuantity(), 7);
    EXPECT_EQ(database->QueryAccessoryEntries(fittings).back().GetQuantity(), 2) << "the dialog writes nothing";
}

TEST_F(UdmListEditor, AnUnchangedBaseListIsRefusedAsIdenticalAndAChangedCopyLinksTheSameAccessories)
{
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP", "TUBE"}));
    EXPECT_TRUE(control<QWidget>(dialog, EditorDlg::IDC_DELETE)->isEnabled());
    retype(dialog, EditorDlg::IDC_NEWNAME, QStringLiteral("Fittings 2"));
    clickControl(dialog, EditorDlg::IDC_OK);
    ASSERT_EQ(host->prompts(), std::vector<QString>{IdenticalList});
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_ICONEXCLAMATION);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    host->boxes.clear();
    setQuantity(dialog, 1, "3");
    clickControl(dialog, EditorDlg::IDC_OK);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.IsNewList());
    EXPECT_EQ(dialog.GetNewListName(), "Fittings 2");
    EXPECT_EQ(dialog.GetExistingListId(), 0);
    // The copy puts the stored accessories themselves on the new list.
    EXPECT_EQ(idsAndStates(dialog.GetNewList()),
              (std::vector<std::pair<qint64, qint32>>{{clamp, CAccessoryEntry::Added}, {tube, CAccessoryEntry::Added}}));
    EXPECT_EQ(dialog.GetNewList().front().GetQuantity(), 3);
    EXPECT_EQ(dialog.GetNewList().back().GetQuantity(), 2);
}

TEST_F(UdmListEditor, DeletingEveryRowOfANewListResetsBasedOnToEmpty)
{
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    deleteRow(dialog, 2);
    ASSERT_EQ(host->prompts(), std::vector<QString>{"Are you sure you want to delete the selected accessory?"});
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP"}));
    EXPECT_EQ(dialog.GetGrid()->GetSelectedRow(), 1) << "the row above";
    EXPECT_EQ(idsAndStates(dialog.GetNewList()),
              (std::vector<std::pair<qint64, qint32>>{{clamp, CAccessoryEntry::Added}, {tube, CAccessoryEntry::Removed}}));
    auto* basedOn = control<QComboBox>(dialog, EditorDlg::IDC_BASEDON);
    EXPECT_EQ(basedOn->currentText(), "Fittings");

    deleteRow(dialog, 1, MsgBox::IDNO);
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP"})) << "No keeps the row";
    deleteRow(dialog, 1);
    EXPECT_EQ(dialog.GetGrid()->GetNonFixedRowCount(), 0);
    EXPECT_EQ(basedOn->currentText(), "<Empty>");
    EXPECT_TRUE(dialog.GetNewList().empty());
    EXPECT_FALSE(control<QWidget>(dialog, EditorDlg::IDC_DELETE)->isEnabled());
    EXPECT_FALSE(control<QWidget>(dialog, EditorDlg::IDC_DELETEALL)->isEnabled());
    EXPECT_EQ(host->boxes.size(), 3u);
}

TEST_F(UdmListEditor, ReAddingADeletedAccessoryIsRefusedAndAShownOneIsSelected)
{
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    deleteRow(dialog, 1);
    host->boxes.clear();
    {
        NextModalDialog<CUDMAddAccessoryDlg> add(
            [](CUDMAddAccessoryDlg& picker) { addExistingAccessory(picker, QStringLiteral("CLAMP")); });
        clickControl(dialog, EditorDlg::IDC_ADD);
    }
    ASSERT_EQ(host->prompts(), std::vector<QString>{AlreadyOnList});
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_ICONEXCLAMATION);
    EXPECT_EQ(shownReferences(dialog), QStringList({"TUBE"}));
    EXPECT_EQ(dialog.GetNewList().size(), 2u);

    host->boxes.clear();
    {
        NextModalDialog<CUDMAddAccessoryDlg> add(
            [](CUDMAddAccessoryDlg& picker) { addNewAccessory(picker, QStringLiteral("HOSE")); });
        clickControl(dialog, EditorDlg::IDC_ADD);
    }
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(shownReferences(dialog), QStringList({"TUBE", "HOSE"}));
    EXPECT_EQ(dialog.GetGrid()->GetSelectedRow(), 2);
    EXPECT_EQ(idsAndStates(dialog.GetNewList()).back(), std::make_pair(qint64(0), qint32(CAccessoryEntry::Added)));
    {
        NextModalDialog<CUDMAddAccessoryDlg> add(
            [](CUDMAddAccessoryDlg& picker) { addExistingAccessory(picker, QStringLiteral("TUBE")); });
        clickControl(dialog, EditorDlg::IDC_ADD);
    }
    EXPECT_EQ(host->prompts(), std::vector<QString>{AlreadyOnList});
    EXPECT_EQ(dialog.GetGrid()->GetSelectedRow(), 1) << "the row of the accessory on the list";
    EXPECT_EQ(dialog.GetNewList().size(), 3u);
}

TEST_F(UdmListEditor, AnExistingListMustBeChosenAndHoldAccessories)
{
    const qint64 empty = storeList(*database, QStringLiteral("Empty"), {});
    {
        EditorDlg dialog(database, empty);
        EXPECT_EQ(control<QComboBox>(dialog, EditorDlg::IDC_EXISTINGLISTS)->currentText(), "Empty");
        EXPECT_EQ(dialog.GetGrid()->GetNonFixedRowCount(), 0);
        clickControl(dialog, EditorDlg::IDC_OK);
        EXPECT_EQ(host->prompts(), std::vector<QString>{NoAccessory});
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    host->boxes.clear();
    EditorDlg dialog(database, 0);
    clickControl(dialog, EditorDlg::IDC_USEEXISTING);
    EXPECT_FALSE(dialog.IsNewList());
    auto* lists = control<QComboBox>(dialog, EditorDlg::IDC_EXISTINGLISTS);
    EXPECT_EQ(lists->currentIndex(), -1);
    EXPECT_EQ(lists->itemText(0), "Empty") << "ordered by name";
    clickControl(dialog, EditorDlg::IDC_OK);
    lists->hidePopup();
    EXPECT_EQ(host->prompts(), std::vector<QString>{"You must pick an existing list of accesories from the combobox."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(UdmListEditor, ANewListNeedsAFreeNameAndEntriesWithReferencesAndQuantities)
{
    const auto referenceCleared = [](EditorDlg& dialog) {
        NextModalDialog<CUDMAddAccessoryDlg> add(
            [](CUDMAddAccessoryDlg& picker) { addNewAccessory(picker, QStringLiteral("HOSE")); });
        clickControl(dialog, EditorDlg::IDC_ADD);
        CUDMAccessoryListGrid& grid = *dialog.GetGrid();
        EndCellEditor(grid, 3, grid.GetColumnIndex(CUDMAccessoryListGrid::colReference), QString());
    };
    const struct
    {
        const char* name;
        std::function<void(EditorDlg&)> change;
        const char* refusal;
    } cases[] = {
        {"", nullptr, "The new accessory list name could not be empty!"},
        {"  ", nullptr, "The new accessory list name could not be empty!"},
        {"Fittings", nullptr, "A list with that name already exists."},
        {"New", [](EditorDlg& dialog) { setQuantity(dialog, 2, "0"); },
         "One or more accessory quantities are set to 0, please correct this."},
        {"New", referenceCleared, "One or more accessory references are empty, please correct this."},
    };
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.refusal);
        host->boxes.clear();
        EditorDlg dialog(database, 0);
        chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
        setQuantity(dialog, 1, "5");
        if (attempt.change)
            attempt.change(dialog);
        retype(dialog, EditorDlg::IDC_NEWNAME, QString::fromLatin1(attempt.name));
        clickControl(dialog, EditorDlg::IDC_OK);
        EXPECT_EQ(host->prompts(), std::vector<QString>{QString::fromLatin1(attempt.refusal)});
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(UdmListEditor, AnEntryTakenOffTheBaseListMakesADifferentList)
{
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    deleteRow(dialog, 2);
    retype(dialog, EditorDlg::IDC_NEWNAME, QStringLiteral("Clamps only"));
    host->boxes.clear();
    clickControl(dialog, EditorDlg::IDC_OK);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(idsAndStates(dialog.GetNewList()),
              (std::vector<std::pair<qint64, qint32>>{{clamp, CAccessoryEntry::Added}, {tube, CAccessoryEntry::Removed}}));
}

TEST_F(UdmListEditor, LeavingAChangedListAsksAndNoKeepsTheListWithItsMode)
{
    storeList(*database, QStringLiteral("Hoses"), {tube});
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Hoses"));
    EXPECT_TRUE(host->boxes.empty()) << "an unchanged list is left without a question";
    EXPECT_EQ(shownReferences(dialog), QStringList({"TUBE"}));

    setQuantity(dialog, 1, "4");
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDCANCEL};
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    EXPECT_EQ(control<QComboBox>(dialog, EditorDlg::IDC_BASEDON)->currentText(), "Hoses");
    clickControl(dialog, EditorDlg::IDC_USEEXISTING);
    EXPECT_TRUE(control<QRadioButton>(dialog, EditorDlg::IDC_CREATENEW)->isChecked()) << "the mode of the kept list";
    EXPECT_TRUE(dialog.IsNewList());
    EXPECT_FALSE(control<QWidget>(dialog, EditorDlg::IDC_EXISTINGLISTS)->isEnabled());
    EXPECT_TRUE(control<QWidget>(dialog, EditorDlg::IDC_ADD)->isEnabled());
    ASSERT_EQ(dialog.GetNewList().size(), 1u);
    EXPECT_EQ(dialog.GetNewList().front().GetQuantity(), 4);
    ASSERT_EQ(host->prompts(), (std::vector<QString>{ChangeListQuestion, ChangeListQuestion}));
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);

    host->boxAnswers = {MsgBox::IDYES};
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP", "TUBE"}));
    EXPECT_EQ(dialog.GetNewList().back().GetQuantity(), 2);
}

TEST_F(UdmListEditor, CancellingAChangedNewListAsksAndNoStaysOpen)
{
    {
        EditorDlg unchanged(database, 0);
        unchanged.show();
        chooseList(unchanged, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
        clickControl(unchanged, EditorDlg::IDC_CANCEL);
        EXPECT_FALSE(unchanged.isVisible());
        EXPECT_TRUE(host->boxes.empty());
    }
    EditorDlg dialog(database, 0);
    dialog.show();
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    deleteRow(dialog, 1);
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDNO};
    clickControl(dialog, EditorDlg::IDC_CANCEL);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(host->prompts(), std::vector<QString>{LeaveQuestion});
    EXPECT_EQ(host->boxes[0].style, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    host->boxAnswers = {MsgBox::IDYES};
    clickControl(dialog, EditorDlg::IDC_CANCEL);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(UdmListEditor, DeleteAllEmptiesTheListAndItsAccessoriesMayComeBack)
{
    EditorDlg dialog(database, 0);
    chooseList(dialog, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
    host->boxAnswers = {MsgBox::IDNO};
    clickControl(dialog, EditorDlg::IDC_DELETEALL);
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP", "TUBE"}));
    host->boxAnswers = {MsgBox::IDYES};
    clickControl(dialog, EditorDlg::IDC_DELETEALL);
    EXPECT_EQ(host->prompts(), (std::vector<QString>(2, "Delete all the accessories on the list?")));
    EXPECT_EQ(dialog.GetGrid()->GetNonFixedRowCount(), 0);
    EXPECT_TRUE(dialog.GetNewList().empty());
    EXPECT_EQ(control<QComboBox>(dialog, EditorDlg::IDC_BASEDON)->currentText(), "<Empty>");

    {
        NextModalDialog<CUDMAddAccessoryDlg> add(
            [](CUDMAddAccessoryDlg& picker) { addExistingAccessory(picker, QStringLiteral("CLAMP")); });
        clickControl(dialog, EditorDlg::IDC_ADD);
    }
    EXPECT_EQ(shownReferences(dialog), QStringList({"CLAMP"}));
    EXPECT_EQ(idsAndStates(dialog.GetNewList()),
              (std::vector<std::pair<qint64, qint32>>{{clamp, CAccessoryEntry::Added}}));
}

// ---------------------------------------------------------------- from the product grid

class UdmListEditorRoad : public UdmGridFixture
{
protected:
    void SetUp() override
    {
        UdmGridFixture::SetUp();
        LanguageDbFixture::exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        LanguageDbFixture::exec(QStringLiteral("CREATE TABLE [AUDIT_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    }
    void TearDown() override
    {
        restoreAddAccessoryMode(database);
        UdmGridFixture::TearDown();
    }

    void pressAccessories(int row)
    {
        auto* button = dynamic_cast<CustomUICtrls::button_cell_data*>(cell(row, CUDMGrid::colAccessories));
        ASSERT_NE(button, nullptr);
        const CellPos place{row, col(CUDMGrid::colAccessories)};
        button->OnClick(0, grid->GetCellRect(place.row, place.col), place, QPoint(4, 4), grid);
    }
    // The quantity of the editor's row typed in its cell.
    static void typeQuantity(EditorDlg& editor, int row, const QString& typed)
    {
        CUDMAccessoryListGrid& list = *editor.GetGrid();
        const int quantity = list.GetColumnIndex(CUDMAccessoryListGrid::colQuantity);
        list.SelectCell(CellPos{row, quantity});
        EXPECT_TRUE(TypeIntoCell(list, CellPos{row, quantity}, list.GetCell(unsigned(row), unsigned(quantity)), typed));
    }
};

TEST_F(UdmListEditorRoad, TheAccessoriesButtonGivesTheProductTheListMadeInTheEditor)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    {
        ModalDialogScript script;
        script.then<EditorDlg>([](EditorDlg& editor) {
            EXPECT_TRUE(editor.IsNewList());
            retype(editor, EditorDlg::IDC_NEWNAME, QStringLiteral("Clamps"));
            {
                NextModalDialog<CUDMAddAccessoryDlg> add(
                    [](CUDMAddAccessoryDlg& picker) { addNewAccessory(picker, QStringLiteral("CLAMP-1")); });
                clickControl(editor, EditorDlg::IDC_ADD);
            }
            typeQuantity(editor, 1, QStringLiteral("2"));
            clickControl(editor, EditorDlg::IDC_OK);
        });
        pressAccessories(1);
    }
    const qint64 list = stored(id).GetAccListId();
    ASSERT_GT(list, 0);
    EXPECT_EQ(database->GetAccessoryListName(list), "Clamps");
    std::list<CAccessoryEntry> entries = database->QueryAccessoryEntries(list);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().GetAccessory().GetReference(), "CLAMP-1");
    EXPECT_EQ(entries.front().GetAccessory().GetFamilyId(), UniversalDb::FamilyCables);
    EXPECT_EQ(entries.front().GetQuantity(), 2);
    EXPECT_EQ(record(1).GetAccListId(), list);
    EXPECT_EQ(cell(1, CUDMGrid::colAccessories)->GetText(), "( 2 )");

    // Opened again on the product's list, a changed quantity is stored on that list.
    {
        ModalDialogScript script;
        script.then<EditorDlg>([](EditorDlg& editor) {
            EXPECT_FALSE(editor.IsNewList());
            EXPECT_EQ(shownReferences(editor), QStringList({"CLAMP-1"}));
            typeQuantity(editor, 1, QStringLiteral("5"));
            clickControl(editor, EditorDlg::IDC_OK);
        });
        pressAccessories(1);
    }
    EXPECT_EQ(stored(id).GetAccListId(), list);
    entries = database->QueryAccessoryEntries(list);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().GetQuantity(), 5);
    EXPECT_EQ(cell(1, CUDMGrid::colAccessories)->GetText(), "( 5 )");
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmListEditorRoad, ACopiedListIsSavedWithTheSameAccessoriesAndNoNewRecords)
{
    const qint64 clamp = storeAccessory(*database, QStringLiteral("CLAMP"));
    const qint64 tube = storeAccessory(*database, QStringLiteral("TUBE"));
    const qint64 fittings = storeList(*database, QStringLiteral("Fittings"), {clamp, tube}, 2);
    const auto accessoryRecords = [this] { return database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES")); };
    const auto quantities = [this](qint64 list) {
        std::map<qint64, qint32> held;
        for (const CAccessoryEntry& entry : database->QueryAccessoryEntries(list))
            held[entry.GetId()] = entry.GetQuantity();
        return held;
    };
    ASSERT_EQ(accessoryRecords(), 2);
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    {
        ModalDialogScript script;
        script.then<EditorDlg>([](EditorDlg& editor) {
            ASSERT_TRUE(editor.IsNewList());
            chooseList(editor, EditorDlg::IDC_BASEDON, QStringLiteral("Fittings"));
            ASSERT_EQ(shownReferences(editor), QStringList({"CLAMP", "TUBE"}));
            typeQuantity(editor, 2, QStringLiteral("5"));
            retype(editor, EditorDlg::IDC_NEWNAME, QStringLiteral("Fittings copy"));
            clickControl(editor, EditorDlg::IDC_OK);
        });
        pressAccessories(1);
    }
    EXPECT_TRUE(host->boxes.empty());
    const qint64 copy = stored(id).GetAccListId();
    ASSERT_GT(copy, 0);
    EXPECT_NE(copy, fittings);
    EXPECT_EQ(database->GetAccessoryListName(copy), "Fittings copy");
    EXPECT_EQ(accessoryRecords(), 2) << "the copied entries are the stored accessories";
    EXPECT_EQ(quantities(copy), (std::map<qint64, qint32>{{clamp, 2}, {tube, 5}}));
    EXPECT_EQ(quantities(fittings), (std::map<qint64, qint32>{{clamp, 2}, {tube, 2}})) << "the base list stays";
    EXPECT_EQ(cell(1, CUDMGrid::colAccessories)->GetText(), "( 7 )");
}

} // namespace
