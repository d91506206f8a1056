// The accessory grid of the manager: columns, rows from the database's accessories, edits
// written at once, dragged values, sorting, selection by ids, the clipboard archive, the header
// filter menus and the picture and documentation tools.
#include "DesktopLinkRecorder.h"
#include "GridEditNotices.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "SqlUpdateLog.h"
#include "HeaderClickHost.h"
#include "UdmManagerFixture.h"

#include "controls/CInputDlg.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_range.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CFamilyReg.h"
#include "productdb/manager/CUDMAccessoryGrid.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::cell_cimg_from_path;
using CustomUICtrls::CellPos;
using UniversalDb::CAccessoryReg;
using UniversalDbUI::CUDMAccessoryGrid;

namespace {

const QString AccessoryDragQuestion = QStringLiteral("Copy the value of the dragged cell to the selected cells?");
const QString UnreadableAccessories = QStringLiteral("The copied accessories could not be read: nothing was pasted.");

class UdmAccessoryGrid : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        logOnEditor();
        grid = new CUDMAccessoryGrid(&window);
        window.resize(1000, 700);
        grid->setGeometry(0, 0, 1000, 700);
        ASSERT_TRUE(grid->InitColumns());
        QObject::connect(grid, &CUDMAccessoryGrid::progressChanged, [this](int percent) { progress.push_back(percent); });
        addFamily(129, QStringLiteral("Zeta brackets"));
        addFamily(130, QStringLiteral("Alpha cables"));
    }

    qint64 addAccessory(const QString& reference, qint64 family = 129, const QString& manufacturer = {},
                        const QString& documentation = {}, const QString& picture = {},
                        UniversalDb::CProductDatabase* target = nullptr)
    {
        CAccessoryReg accessory(family, 1);
        accessory.SetReference(reference);
        accessory.SetManufacturer(manufacturer);
        EXPECT_TRUE(accessory.SetDocumentationURL(documentation));
        EXPECT_TRUE(accessory.SetImageURL(picture));
        return (target ? target : database)->AddAccessory(accessory, true);
    }

    // The database's accessories as the page keeps them, in id order, in the grid.
    int load(bool editable = true, const std::set<qint64>* ids = nullptr)
    {
        records.clear();
        CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("ACCESSORIES"), {}, QStringLiteral("IdOfAccessory"));
        for (CAccessoryReg accessory; UniversalDb::CProductDatabase::FillAccessoriesRecord(query, accessory);
             query.nextRow()) {
            records.push_back(accessory);
            accessory = CAccessoryReg();
        }
        return grid->FillGrid(records, editable, ids);
    }

    CAccessoryReg stored(qint64 id) const { return database->QueryAccessory(id); }
    int col(int key) const { return grid->GetColumnIndex(key); }
    base_cell_table* cell(int row, int key) const { return grid->GetCell(unsigned(row), unsigned(col(key))); }
    cell_cimg_from_path* picture(int row) const
    {
        return dynamic_cast<cell_cimg_from_path*>(cell(row, CUDMAccessoryGrid::colImageAndReference));
    }
    CAccessoryReg& record(int row) const { return *grid->GetRowRecord(row); }

    void editCell(int row, int key, const QString& text) { EndCellEditor(*grid, row, col(key), text); }
    long answerToEdit(int row, int key, quint32 value) { return AnswerToCellEdit(*grid, row, col(key), value); }
    long clickHeader(int key)
    {
        CustomUICtrls::NMHEADER header;
        header.iItem = col(key);
        header.iButton = 0;
        header.item.lParam = cell(0, key);
        return grid->NotifyParentHeaderClick(header);
    }
    long clickIcon(int row, int key)
    {
        return grid->OnIconClick(base_cell_table::hitIcon, unsigned(row), unsigned(col(key)), cell(row, key));
    }
    // As the table does when the dragger is released over the rows below the source.
    unsigned dragDown(int key, int lastRow)
    {
        CustomUICtrls::base_cell_range range;
        range.Set(CellPos{1, col(key)}, CellPos{lastRow, col(key)});
        return grid->OnEndCellDragger(CellPos{1, col(key)}, range) ? grid->CopyCellToCellRange(CellPos{1, col(key)}, range)
                                                                    : 0u;
    }
    QStringList references() const
    {
        QStringList shown;
        for (int row = 1; row < grid->GetRowCount(); ++row)
            shown << record(row).GetReference();
        return shown;
    }
    std::vector<quint32> selectedRows() const { return grid->GetSelectedRows(false); }
    void exec(const QString& sql) { database->GetDatabase().execDML(sql); }
    // Updates of the accessories table are refused while the condition holds.
    void refuseAccessoryUpdatesWhen(const char* condition)
    {
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON ACCESSORIES WHEN %1 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                 .arg(QLatin1String(condition)));
    }

    HeaderClickHost window;
    CUDMAccessoryGrid* grid = nullptr;
    CUDMAccessoryGrid::AccessoryList records;
    std::vector<int> progress;
};

auto chooseCommand(int command)
{
    return [command](const QAction& action) { return action.data().toInt() == command; };
}

TEST_F(UdmAccessoryGrid, HasSevenColumnsInKeyOrderWithTheirTitlesAndWeights)
{
    const struct
    {
        const char* title;
        float weight;
    } expected[] = {{"Id", 5.0f},
                    {"Family", 10.0f},
                    {"Applies To", 10.0f},
                    {"Image And Reference", 10.0f},
                    {"Manufacturer", 10.0f},
                    {"Manufacturer's Description", 30.0f},
                    {"Technical Data", 25.0f}};
    ASSERT_EQ(grid->GetColumns().size(), 7u);
    for (int key = 0; key < 7; ++key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(grid->GetColumnIndex(key), key);
        EXPECT_EQ(grid->GetColumns().at(key).title, expected[key].title);
        EXPECT_FLOAT_EQ(grid->GetColumns().at(key).widthShare, expected[key].weight);
        EXPECT_FALSE(grid->GetColumns().at(key).hidden);
    }
    EXPECT_EQ(grid->GetColumnIndex(7), -1);

    const qint64 id = addAccessory(QStringLiteral("A-1"), 130, QStringLiteral("Acme"));
    ASSERT_EQ(load(), 1);
    for (int key = 0; key < 7; ++key)
        EXPECT_EQ(cell(0, key)->GetItemData(), quint32(key));
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colId)->GetText(), QString::number(id));
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colFamily)->GetText(), "Alpha cables");
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colManufacturer)->GetText(), "Acme");
    EXPECT_EQ(grid->GetRowId(1), id);
    EXPECT_EQ(grid->GetRowRecord(1), &records.front());
    EXPECT_EQ(grid->GetRowRecord(0), nullptr);
    EXPECT_EQ(grid->GetRowId(0), 0);
    EXPECT_EQ(progress, (std::vector<int>{100, 0}));
    EXPECT_TRUE(grid->AutoFitColumns(0));
}

TEST_F(UdmAccessoryGrid, AnUnknownFamilyShowsAnEmptyCellWithTheWarningMark)
{
    addAccessory(QStringLiteral("A-1"), 777);
    ASSERT_EQ(load(), 1);
    EXPECT_TRUE(cell(1, CUDMAccessoryGrid::colFamily)->GetText().isEmpty());
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colFamily)->GetImgIndx(), CUDMAccessoryGrid::WarningImage);
}

TEST_F(UdmAccessoryGrid, AReferenceTypedIsStoredThenItsPictureAndTheNextRowIsSelected)
{
    const qint64 id = addAccessory(QStringLiteral("OLD"));
    addAccessory(QStringLiteral("NEXT"));
    ASSERT_EQ(load(), 2);
    picture(1)->SetBitmap(QStringLiteral("https://example.com/new.png"));
    window.show();
    grid->SelectCell(CellPos{1, col(CUDMAccessoryGrid::colImageAndReference)});

    UpdateLog log(database->GetDatabase());
    ASSERT_TRUE(TypeIntoCell(*grid, CellPos{1, col(CUDMAccessoryGrid::colImageAndReference)}, picture(1),
                             QStringLiteral("R-2")));

    ASSERT_EQ(log.updates.size(), 2) << log.updates.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.updates[0].startsWith(QLatin1String("UPDATE [ACCESSORIES] SET [Reference] = 'R-2'")));
    EXPECT_TRUE(log.updates[1].startsWith(
        QLatin1String("UPDATE [ACCESSORIES] SET [ImagePathOrURL] = 'https://example.com/new.png'")));
    EXPECT_EQ(stored(id).GetReference(), "R-2");
    EXPECT_EQ(stored(id).GetImageURL(), "https://example.com/new.png");
    EXPECT_EQ(record(1).GetReference(), "R-2");
    EXPECT_EQ(picture(1)->GetText(), "R-2");
    EXPECT_EQ(grid->GetSelectedRow(), 2);
}

TEST_F(UdmAccessoryGrid, AFamilyChosenIsStoredWithoutMovingAndANegativeOneIsRefused)
{
    const qint64 id = addAccessory(QStringLiteral("A-1"), 129);
    addAccessory(QStringLiteral("B-2"), 129);
    ASSERT_EQ(load(), 2);
    grid->SelectCell(CellPos{1, col(CUDMAccessoryGrid::colFamily)});

    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colFamily, quint32(-1)), -1);
    EXPECT_EQ(stored(id).GetFamilyId(), 129);
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colFamily)->GetText(), "Zeta brackets");

    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colFamily, 130), 0);
    EXPECT_EQ(stored(id).GetFamilyId(), 130);
    EXPECT_EQ(record(1).GetFamilyId(), 130);
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colFamily)->GetText(), "Alpha cables");
    EXPECT_EQ(cell(1, CUDMAccessoryGrid::colFamily)->GetItemData(), 130u);
    EXPECT_EQ(grid->GetSelectedRow(), 1) << "a drop-down choice does not move";

    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colAppliesTo, 2), 0);
    EXPECT_EQ(stored(id).GetApplyToElementType(), 2);
    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colId, 5), -1) << "the id is never edited";
}

TEST_F(UdmAccessoryGrid, TextColumnsStoreWhatIsTypedAndTheLinkOnlyAsAURL)
{
    const struct
    {
        int key;
        const char* typed;
        bool takes;
        QString (*storedText)(const CAccessoryReg&);
    } cases[] = {
        {CUDMAccessoryGrid::colManufacturer, "Maker", true, [](const CAccessoryReg& a) { return a.GetManufacturer(); }},
        {CUDMAccessoryGrid::colDescription, "A bracket", true, [](const CAccessoryReg& a) { return a.GetDescription(); }},
        {CUDMAccessoryGrid::colTechData, "https://example.com/data.pdf", true,
         [](const CAccessoryReg& a) { return a.GetDocumentationURL(); }},
        {CUDMAccessoryGrid::colTechData, "manual.pdf", false,
         [](const CAccessoryReg& a) { return a.GetDocumentationURL(); }},
    };
    const qint64 id = addAccessory(QStringLiteral("A"));
    addAccessory(QStringLiteral("B"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(load(), 2);
        grid->SelectCell(CellPos{1, col(c.key)});
        const QString before = c.storedText(stored(id));
        editCell(1, c.key, QString::fromLatin1(c.typed));
        const QString expected = c.takes ? QString::fromLatin1(c.typed) : before;
        EXPECT_EQ(c.storedText(stored(id)), expected);
        EXPECT_EQ(c.storedText(record(1)), expected);
        EXPECT_EQ(cell(1, c.key)->GetText(), expected);
        EXPECT_EQ(grid->GetSelectedRow(), c.takes ? 2 : 1);
    }
}

TEST_F(UdmAccessoryGrid, AManufacturerDraggedOverFiveCellsAsksOnceAndOnlyYesWritesEach)
{
    std::vector<qint64> targets;
    addAccessory(QStringLiteral("S"), 129, QStringLiteral("Source"));
    for (int i = 0; i < 5; ++i)
        targets.push_back(addAccessory(QStringLiteral("T%1").arg(i), 129, QStringLiteral("Own")));
    ASSERT_EQ(load(), 6);

    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        host->boxes.clear();
        host->boxAnswers = {answer};
        EXPECT_EQ(dragDown(CUDMAccessoryGrid::colManufacturer, 6), 0u);
        EXPECT_EQ(host->prompts(), std::vector<QString>{AccessoryDragQuestion});
        for (const qint64 id : targets)
            EXPECT_EQ(stored(id).GetManufacturer(), "Own");
    }
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(dragDown(CUDMAccessoryGrid::colManufacturer, 6), 5u);
    EXPECT_EQ(host->prompts(), std::vector<QString>{AccessoryDragQuestion});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    for (const qint64 id : targets)
        EXPECT_EQ(stored(id).GetManufacturer(), "Source");
    EXPECT_EQ(record(6).GetManufacturer(), "Source");
    EXPECT_EQ(cell(6, CUDMAccessoryGrid::colManufacturer)->GetText(), "Source");

    EXPECT_FALSE(grid->CanDragCellContents(CellPos{1, col(CUDMAccessoryGrid::colId)}));
    EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, col(CUDMAccessoryGrid::colId)}, CellPos{2, col(CUDMAccessoryGrid::colId)}));
    EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, col(CUDMAccessoryGrid::colManufacturer)},
                                      CellPos{2, col(CUDMAccessoryGrid::colDescription)}));
}

TEST_F(UdmAccessoryGrid, FamilySortsByIdAppliesToGoesToTheHostAndTechnicalDataSortsByText)
{
    addAccessory(QStringLiteral("A"), 130, {}, QStringLiteral("https://b.example"));
    addAccessory(QStringLiteral("B"), 129, {}, QStringLiteral("https://c.example"));
    addAccessory(QStringLiteral("C"), 131, {}, QStringLiteral("https://a.example"));
    ASSERT_EQ(load(), 3);

    // A header without its up mark sorts down; with it (image 0) up.
    EXPECT_EQ(clickHeader(CUDMAccessoryGrid::colFamily), 0);
    EXPECT_EQ(references(), (QStringList{"C", "A", "B"})) << "131, 130, 129: by id, not by name";
    cell(0, CUDMAccessoryGrid::colFamily)->SetImgIndx(0);
    EXPECT_EQ(clickHeader(CUDMAccessoryGrid::colFamily), 0);
    EXPECT_EQ(references(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(clickHeader(CUDMAccessoryGrid::colTechData), 0);
    EXPECT_EQ(references(), (QStringList{"B", "A", "C"})) << "c, b, a";
    cell(0, CUDMAccessoryGrid::colTechData)->SetImgIndx(0);
    EXPECT_EQ(clickHeader(CUDMAccessoryGrid::colTechData), 0);
    EXPECT_EQ(references(), (QStringList{"C", "A", "B"}));
    EXPECT_TRUE(window.headerClicks.empty());

    EXPECT_EQ(clickHeader(CUDMAccessoryGrid::colAppliesTo), 0);
    EXPECT_EQ(references(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(window.headerClicks, std::vector<int>{col(CUDMAccessoryGrid::colAppliesTo)});
}

TEST_F(UdmAccessoryGrid, SelectByIdsSelectsOnlyTheRowsThatExistAndNeverTheHeader)
{
    const qint64 a = addAccessory(QStringLiteral("A"));
    const qint64 b = addAccessory(QStringLiteral("B"));
    const qint64 c = addAccessory(QStringLiteral("C"));
    ASSERT_EQ(load(), 3);
    const qint64 filteredOut = c + 100;

    progress.clear();
    EXPECT_EQ(grid->SelectByIds({a, c, filteredOut}, 0, true), 3);
    EXPECT_EQ(selectedRows(), (std::vector<quint32>{1, 3}));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 0);

    EXPECT_EQ(grid->SelectByIds({b}, 1, true), 4);
    EXPECT_EQ(selectedRows(), (std::vector<quint32>{1, 2, 3}));

    EXPECT_EQ(grid->SelectByIds({a, filteredOut}, 2, true), 2);
    EXPECT_EQ(selectedRows(), (std::vector<quint32>{2, 3}));
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{b, c}));

    EXPECT_EQ(grid->SelectByIds({0}, 0, true), 1);
    EXPECT_TRUE(selectedRows().empty()) << "id 0 is the header's";

    const std::set<qint64> keep{b};
    ASSERT_EQ(load(true, &keep), 3);
    EXPECT_EQ(selectedRows(), std::vector<quint32>{2}) << "a refill selects the ids given back";
    grid->InvertSelection(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{a, c}));
    grid->UnSelectAll(false);
    EXPECT_TRUE(grid->GetSelectedIds().empty());
}

TEST_F(UdmAccessoryGrid, CopiedAccessoriesPasteIntoAnotherDatabaseUnderNewIds)
{
    const qint64 first = addAccessory(QStringLiteral("A-1"), 129, QStringLiteral("Acme"),
                                      QStringLiteral("https://docs.example/a1"), QStringLiteral("https://img.example/a1.png"));
    addAccessory(QStringLiteral("B-2"));
    const qint64 third = addAccessory(QStringLiteral("C-3"), 130, QStringLiteral("O'Neil"));
    ASSERT_EQ(load(), 3);
    grid->SelectByIds({first, third}, 0, false);

    QByteArray bytes;
    {
        CArchive out(bytes, CArchive::store);
        EXPECT_EQ(grid->WriteSelection(out), 2u);
    }
    {
        CArchive wrong(bytes, CArchive::load);
        EXPECT_EQ(grid->WriteSelection(wrong), 0u) << "a loading archive takes nothing";
    }

    UniversalDb::CProductDatabase* other = openDatabase(QStringLiteral("other.db"));
    ASSERT_NE(other, nullptr);
    for (int i = 0; i < 5; ++i)
        addAccessory(QStringLiteral("X%1").arg(i), 129, {}, {}, {}, other);
    CArchive in(bytes, CArchive::load);
    std::vector<CAccessoryReg> pasted = CUDMAccessoryGrid::ReadAccessories(in);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_TRUE(host->boxes.empty());
    std::vector<qint64> newIds;
    for (const CAccessoryReg& accessory : pasted)
        newIds.push_back(other->AddAccessory(accessory, true));
    EXPECT_NE(newIds[0], first);
    EXPECT_NE(newIds[1], third);
    const CAccessoryReg copy = other->QueryAccessory(newIds[1]);
    EXPECT_EQ(copy.GetReference(), "C-3");
    EXPECT_EQ(copy.GetManufacturer(), "O'Neil");
    EXPECT_EQ(other->QueryAccessory(newIds[0]).GetImageURL(), "https://img.example/a1.png");
    EXPECT_EQ(other->QueryAccessory(newIds[0]).GetDocumentationURL(), "https://docs.example/a1");
}

TEST_F(UdmAccessoryGrid, AnArchiveOfAnotherVersionDamagedOrCutShortPastesNothingAndSaysSo)
{
    const auto archiveOf = [](quint16 version, quint32 count, int records) {
        QByteArray bytes;
        CArchive out(bytes, CArchive::store);
        out << version << count;
        for (int i = 0; i < records; ++i) {
            CAccessoryReg accessory(129, 1);
            accessory.SetReference(QStringLiteral("R%1").arg(i));
            accessory.Serialize(out);
        }
        return bytes;
    };
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"version 2", archiveOf(2, 1, 1)},
        {"a count beyond the bytes", archiveOf(1, 100000, 1)},
        {"cut short", archiveOf(1, 2, 2).left(archiveOf(1, 2, 2).size() - 3)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->boxes.clear();
        QByteArray bytes = c.bytes;
        CArchive in(bytes, CArchive::load);
        EXPECT_TRUE(CUDMAccessoryGrid::ReadAccessories(in).empty());
        EXPECT_EQ(host->prompts(), std::vector<QString>{UnreadableAccessories});
    }
    QByteArray whole = archiveOf(1, 2, 2);
    CArchive in(whole, CArchive::load);
    EXPECT_EQ(CUDMAccessoryGrid::ReadAccessories(in).size(), 2u);
}

TEST_F(UdmAccessoryGrid, NoEditReachesTheDatabaseWithoutTheRights)
{
    const qint64 id = addAccessory(QStringLiteral("A"), 129, QStringLiteral("Own"));
    addAccessory(QStringLiteral("B"));
    const auto unchanged = [&] {
        EXPECT_EQ(stored(id).GetManufacturer(), "Own");
        EXPECT_EQ(stored(id).GetFamilyId(), 129);
        EXPECT_EQ(record(1).GetManufacturer(), "Own");
    };

    // A read-only grid.
    ASSERT_EQ(load(false), 2);
    editCell(1, CUDMAccessoryGrid::colManufacturer, QStringLiteral("Other"));
    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colFamily, 130), -1);
    unchanged();

    // A user who may only read.
    ASSERT_EQ(load(true), 2);
    logOnViewer();
    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colFamily, 130), -1);
    EXPECT_FALSE(grid->UpdateManufacturer(cell(1, CUDMAccessoryGrid::colManufacturer), &record(1), QStringLiteral("X")));
    {
        PopupMenuAnswer none([](const QAction&) { return false; });
        EXPECT_EQ(clickIcon(1, CUDMAccessoryGrid::colImageAndReference), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(none.shown, nullptr) << "the picture menu is not shown";
    }
    unchanged();

    // A database locked for accessory changes.
    logOnEditor();
    database->SetAllowAccesoryChanges(false);
    ASSERT_FALSE(database->AllowAccesoryChanges());
    host->boxes.clear();
    EXPECT_EQ(answerToEdit(1, CUDMAccessoryGrid::colFamily, 130), -1);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(dragDown(CUDMAccessoryGrid::colManufacturer, 2), 0u);
    ASSERT_EQ(host->boxes.size(), 2u) << "no drag question";
    for (const auto& box : host->boxes)
        EXPECT_TRUE(box.prompt.startsWith(QLatin1String("This UDM database is locked")));
    unchanged();
}

TEST_F(UdmAccessoryGrid, TheContextMenuGreysWhatTheGridMayNotDo)
{
    addAccessory(QStringLiteral("A"));
    const auto enabledOf = [this](bool editable, bool select) {
        load(editable);
        if (select)
            grid->SelectRow(1, false);
        QMenu menu;
        for (const int command : {57600, 57634, 57632, 57637})
            menu.addAction(QString::number(command))->setData(command);
        QPoint point;
        EXPECT_TRUE(grid->OnBeforeShowContextMnu(menu, point));
        std::vector<bool> enabled;
        for (const QAction* action : menu.actions())
            enabled.push_back(action->isEnabled());
        return enabled;
    };
    EXPECT_EQ(enabledOf(true, true), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(enabledOf(true, false), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(enabledOf(false, true), (std::vector<bool>{false, true, false, false}));
}

TEST_F(UdmAccessoryGrid, TheFamilyMenuAnswersTheChosenIdAllOrTheCurrentOne)
{
    ASSERT_EQ(grid->LoadFamilies(), 11);
    {
        QStringList checked;
        PopupMenuAnswer answer([&checked](const QAction& action) {
            if (action.isChecked())
                checked << action.text();
            return action.data().toInt() == 130 + 1;
        });
        EXPECT_EQ(grid->ShowFamilyMenu(-1), 130);
        EXPECT_EQ(answer.items.mid(0, 2), (QStringList{"-1", "|"}));
        EXPECT_EQ(answer.items.size(), 13);
        EXPECT_EQ(checked, QStringList{"All"});
    }
    {
        PopupMenuAnswer answer(chooseCommand(CUDMAccessoryGrid::AllCommand));
        EXPECT_EQ(grid->ShowFamilyMenu(129), -1);
    }
    {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        EXPECT_EQ(grid->ShowFamilyMenu(129), 129);
    }
}

TEST_F(UdmAccessoryGrid, TheTypeAndManufacturerMenusAnswerTheirChoiceAndTheirDismissal)
{
    {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        EXPECT_EQ(grid->ShowElementTypeMenu(7), 0);
    }
    {
        QStringList submenus;
        PopupMenuAnswer answer([&submenus](const QAction& action) {
            if (action.menu())
                submenus << action.text();
            return action.data().toInt() == -1 && !action.menu();
        });
        EXPECT_EQ(grid->ShowElementTypeMenu(0), -1);
        EXPECT_EQ(submenus, QStringList{}) << "All comes first and is chosen";
    }
    {
        QStringList submenus;
        PopupMenuAnswer dismiss([&submenus](const QAction& action) {
            if (action.menu())
                submenus << action.text();
            return false;
        });
        EXPECT_EQ(grid->ShowElementTypeMenu(-1), 0);
        EXPECT_EQ(submenus, (QStringList{"Inputs", "Logic", "Outputs"}));
    }

    QString result = QStringLiteral("stale");
    EXPECT_FALSE(grid->ShowManufacturerMenu(QStringLiteral("stale"), result)) << "no manufacturers";
    EXPECT_TRUE(result.isEmpty());

    addAccessory(QStringLiteral("A"), 129, QStringLiteral("Beta"));
    addAccessory(QStringLiteral("B"), 129, QStringLiteral("Alpha"));
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.text() == QLatin1String("Beta"); });
        EXPECT_TRUE(grid->ShowManufacturerMenu(QStringLiteral("Alpha"), result));
        EXPECT_EQ(result, "Beta");
    }
    {
        PopupMenuAnswer answer(chooseCommand(-1));
        EXPECT_TRUE(grid->ShowManufacturerMenu(QStringLiteral("Alpha"), result));
        EXPECT_TRUE(result.isEmpty());
    }
    {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        EXPECT_FALSE(grid->ShowManufacturerMenu(QStringLiteral("Alpha"), result));
        EXPECT_EQ(result, "Alpha");
    }
}

TEST_F(UdmAccessoryGrid, FromURLTakesAWebAddressOrNothingAndRefusesAnyOther)
{
    const qint64 id = addAccessory(QStringLiteral("A-1"), 129, {}, {}, QStringLiteral("https://img.example/old.png"));
    ASSERT_EQ(load(), 1);
    const struct
    {
        const char* typed;
        const char* stored;
        long answer;
    } cases[] = {
        {"https://img.example/new.png", "https://img.example/new.png", 1},
        {"ftp://img.example/a.png", "https://img.example/new.png", 0},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host->boxes.clear();
        PopupMenuAnswer answer(chooseCommand(CUDMAccessoryGrid::cmdFromURL));
        // The dialog opens once the menu has closed.
        ModalDialogScript typed;
        typed.then<CustomUICtrls::CInputDlg>([&c](CustomUICtrls::CInputDlg& dialog) {
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QString::fromLatin1(c.typed));
            dialog.accept();
        });
        EXPECT_EQ(clickIcon(1, CUDMAccessoryGrid::colImageAndReference), c.answer);
        EXPECT_EQ(stored(id).GetImageURL(), c.stored);
        EXPECT_EQ(record(1).GetImageURL(), c.stored);
        EXPECT_EQ(picture(1)->GetBitmapPath(), c.stored);
        EXPECT_EQ(host->boxes.size(), c.answer ? 0u : 1u);
    }
    EXPECT_FALSE(picture(1)->HasBitmap());
}

TEST_F(UdmAccessoryGrid, DeleteImageClearsRecordAndCellOnlyWhenTheDatabaseTookIt)
{
    const qint64 id = addAccessory(QStringLiteral("A-1"), 129, {}, {}, QStringLiteral("https://img.example/a.png"));
    addAccessory(QStringLiteral("B-2"));
    ASSERT_EQ(load(), 2);
    const auto deleteImage = [this](int row) {
        PopupMenuAnswer answer(chooseCommand(CUDMAccessoryGrid::cmdDeleteImage));
        const long changed = clickIcon(row, CUDMAccessoryGrid::colImageAndReference);
        EXPECT_EQ(answer.items, (QStringList{"2", "3", "4", "|", "5"}));
        return changed;
    };
    EXPECT_EQ(deleteImage(2), 0) << "nothing to delete";

    refuseAccessoryUpdatesWhen("NEW.ImagePathOrURL IS NULL");
    EXPECT_EQ(deleteImage(1), 0);
    EXPECT_EQ(stored(id).GetImageURL(), "https://img.example/a.png");
    EXPECT_EQ(record(1).GetImageURL(), "https://img.example/a.png");
    EXPECT_TRUE(picture(1)->HasBitmap());

    exec(QStringLiteral("DROP TRIGGER refuse"));
    host->boxes.clear();
    EXPECT_EQ(deleteImage(1), 1);
    EXPECT_TRUE(stored(id).GetImageURL().isEmpty());
    EXPECT_TRUE(record(1).GetImageURL().isEmpty());
    EXPECT_FALSE(picture(1)->HasBitmap());
    EXPECT_EQ(long(picture(1)->GetFixedHeight()), grid->GetRowHeight(0));
    EXPECT_TRUE(host->boxes.empty()) << "no question is asked";
}

TEST_F(UdmAccessoryGrid, AWebLinkOpensAndAnyOtherTextOpensTheLinkDialog)
{
    const qint64 linked = addAccessory(QStringLiteral("A"), 129, {}, QStringLiteral("https://docs.example/a"));
    const qint64 other = addAccessory(QStringLiteral("B"), 129, {}, QStringLiteral(""));
    ASSERT_EQ(load(), 2);
    exec(QStringLiteral("UPDATE ACCESSORIES SET DocumentationURL = 'manual.pdf' WHERE IdOfAccessory = %1").arg(other));
    ASSERT_EQ(load(), 2);
    {
        DesktopLinkRecorder links({QStringLiteral("https")});
        NoModalDialog none;
        EXPECT_EQ(clickIcon(1, CUDMAccessoryGrid::colTechData), 0);
        EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QStringLiteral("https://docs.example/a"))});
    }
    EXPECT_EQ(stored(linked).GetDocumentationURL(), "https://docs.example/a");
    {
        NextModalDialog<CustomUICtrls::CInputDlg> typed([](CustomUICtrls::CInputDlg& dialog) {
            auto* text = dialog.findChild<QPlainTextEdit*>();
            ASSERT_NE(text, nullptr);
            // A record never holds a link that is no URL.
            EXPECT_TRUE(text->toPlainText().isEmpty());
            text->setPlainText(QStringLiteral("https://docs.example/b"));
            dialog.accept();
        });
        EXPECT_EQ(clickIcon(2, CUDMAccessoryGrid::colTechData), 1);
    }
    EXPECT_EQ(stored(other).GetDocumentationURL(), "https://docs.example/b");
    EXPECT_EQ(cell(2, CUDMAccessoryGrid::colTechData)->GetText(), "https://docs.example/b");
}

} // namespace
