#include "MouseInput.h"
#include "HeaderClickHost.h"
#include "UdmManagerFixture.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_range.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/fixed_cell_data.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMAccessoryListGrid.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CellPos;
using UniversalDb::CAccessoryEntry;
using UniversalDbUI::CUDMAccessoryListGrid;

namespace {

const QString ListDragQuestion = QStringLiteral("Copy the value of the dragged cell to the selected cells?");
constexpr qint64 CablesFamily = 200;
constexpr qint64 BracketsFamily = 201;

// An entry of accessory id (0: not stored yet) in the edit state.
CAccessoryEntry listEntry(qint64 id, const char* reference, qint32 quantity, qint32 state = CAccessoryEntry::Unchanged)
{
    UniversalDb::CAccessoryReg accessory(CablesFamily, 1);
    accessory.SetId(id);
    accessory.SetReference(QString::fromLatin1(reference));
    accessory.SetManufacturer(QStringLiteral("Acme"));
    accessory.SetDescription(QStringLiteral("About ") + QString::fromLatin1(reference));
    CAccessoryEntry entry(accessory);
    entry.SetQuantity(quantity);
    entry.SetWorkDone(state);
    return entry;
}

class UdmAccessoryListGrid : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        grid = new CUDMAccessoryListGrid(&window);
        window.resize(1000, 600);
        grid->setGeometry(0, 0, 1000, 600);
        ASSERT_TRUE(grid->InitGrid(true));
        std::vector<UniversalDb::CFamilyReg> families(2);
        families[0].SetId(CablesFamily);
        families[0].SetName(QStringLiteral("Cables"));
        families[1].SetId(BracketsFamily);
        families[1].SetName(QStringLiteral("Brackets"));
        ASSERT_EQ(grid->SetFamilies(families), 2);
    }

    int fill(bool editable = true) { return grid->FillGrid(entries, editable); }
    int col(int key) const { return grid->GetColumnIndex(key); }
    base_cell_table* cell(int row, int key) const { return grid->GetCell(unsigned(row), unsigned(col(key))); }
    CAccessoryEntry& entry(int row) const { return *grid->GetRowEntry(row); }
    QStringList references() const
    {
        QStringList shown;
        for (int row = 1; row < grid->GetRowCount(); ++row)
            shown << entry(row).GetAccessory().GetReference();
        return shown;
    }

    // Types into the cell's in-place editor as the user does, and ends with Return.
    void typeInto(int row, int key, const QString& text)
    {
        window.show();
        base_cell_table* edited = cell(row, key);
        grid->SelectCell(CellPos{row, col(key)});
        const QPoint centre = grid->GetCellRect(row, col(key)).center();
        grid->StartCellEditing(edited, 0, CellPos{row, col(key)}, centre);
        QWidget* editor = grid->GetInPlaceEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // A drop-down list editor ends with the item of that data chosen.
    void choose(int row, int key, quint32 data)
    {
        base_cell_table* edited = cell(row, key);
        edited->SetEditing(1);
        CustomUICtrls::NMTABLEEDIT end;
        end.hdr.code = CustomUICtrls::TableNotify::EndInPlaceEdit;
        end.row = row;
        end.col = col(key);
        end.text = QStringLiteral("chosen");
        end.data = data;
        end.endKey = Qt::Key_Return;
        end.cell = edited;
        grid->OnInPlaceEditNotify(end);
    }
    long clickSortMark(int key)
    {
        CustomUICtrls::NMHEADER record;
        record.iItem = col(key);
        record.iButton = 0;
        record.item.lParam = cell(0, key);
        return grid->NotifyParentHeaderClick(record);
    }

    HeaderClickHost window;
    CUDMAccessoryListGrid* grid = nullptr;
    CUDMAccessoryListGrid::EntryList entries;
};

TEST_F(UdmAccessoryListGrid, HasSixColumnsWithTheirKeysTitlesAndShares)
{
    const struct
    {
        int key;
        const char* title;
        float share;
    } expected[] = {{0, "Reference", 15.0f},    {1, "Family", 17.5f},
                    {2, "Applies To", 15.0f},   {3, "Manufacturer", 17.5f},
                    {4, "Manufacturer's Description", 25.0f}, {5, "Quantity", 10.0f}};
    ASSERT_EQ(grid->GetColumns().size(), 6u);
    entries = {listEntry(3, "A", 1)};
    fill();
    for (const auto& column : expected) {
        SCOPED_TRACE(column.key);
        EXPECT_EQ(col(column.key), column.key);
        EXPECT_EQ(grid->GetColumns().at(column.key).title, QString::fromUtf8(column.title));
        EXPECT_FLOAT_EQ(grid->GetColumns().at(column.key).widthShare, column.share);
        EXPECT_EQ(cell(0, column.key)->GetItemData(), quint32(column.key));
        EXPECT_EQ(cell(0, column.key)->GetText(), QString::fromUtf8(column.title));
    }
    EXPECT_TRUE(grid->AutoFitColumns(false));
    EXPECT_GT(grid->GetColWidth(unsigned(col(CUDMAccessoryListGrid::colDescription))),
              grid->GetColWidth(unsigned(col(CUDMAccessoryListGrid::colQuantity))));
}

TEST_F(UdmAccessoryListGrid, ProtectedStoredAccessoriesTakeOnlyQuantitiesWhileNewOnesTakeEverything)
{
    entries = {listEntry(7, "STORED", 2), listEntry(0, "NEW", 1, CAccessoryEntry::Added),
               listEntry(9, "GONE", 1, CAccessoryEntry::Removed)};
    ASSERT_EQ(fill(), 2) << "a removed entry gets no row";
    EXPECT_EQ(references(), QStringList({"STORED", "NEW"}));
    const quint32 contrast = ReadableTextColor(CUDMAccessoryListGrid::m_colors.cellBkColor);

    const int dataKeys[] = {CUDMAccessoryListGrid::colReference, CUDMAccessoryListGrid::colFamily,
                            CUDMAccessoryListGrid::colAppliesTo, CUDMAccessoryListGrid::colManufacturer,
                            CUDMAccessoryListGrid::colDescription};
    for (const int key : dataKeys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(cell(1, key)->IsTxtEditable());
        EXPECT_TRUE(cell(2, key)->IsTxtEditable());
    }
    EXPECT_TRUE(cell(1, CUDMAccessoryListGrid::colQuantity)->IsTxtEditable());
    EXPECT_TRUE(cell(2, CUDMAccessoryListGrid::colQuantity)->IsTxtEditable());
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colDescription)->GetTextColor(),
              CUDMAccessoryListGrid::m_colors.disabledTxtColor);
    EXPECT_EQ(cell(2, CUDMAccessoryListGrid::colDescription)->GetTextColor(), CUDMAccessoryListGrid::m_colors.cellTxtColor);
    EXPECT_NE(CUDMAccessoryListGrid::m_colors.disabledTxtColor, CUDMAccessoryListGrid::m_colors.cellTxtColor);
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colReference)->GetTextColor(), contrast);
    EXPECT_EQ(cell(2, CUDMAccessoryListGrid::colReference)->GetTextColor(), CUDMAccessoryListGrid::NewAccessoryTextColor);
    EXPECT_TRUE(cell(1, CUDMAccessoryListGrid::colReference)->GetIcon().isNull());
    EXPECT_FALSE(cell(2, CUDMAccessoryListGrid::colReference)->GetIcon().isNull());
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colFamily)->GetText(), "Cables");
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colAppliesTo)->GetText(), "Switch");
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colQuantity)->GetText(), "2");

    // A stored accessory's data opens no editor and takes no edit that reaches the grid anyway.
    window.show();
    const CellPos stored{1, col(CUDMAccessoryListGrid::colReference)};
    grid->SelectCell(stored);
    grid->StartCellEditing(cell(1, CUDMAccessoryListGrid::colReference), 0, stored,
                           grid->GetCellRect(stored.row, stored.col).center());
    EXPECT_EQ(grid->GetInPlaceEditor(), nullptr);
    choose(1, CUDMAccessoryListGrid::colFamily, quint32(BracketsFamily));
    EXPECT_EQ(entry(1).GetAccessory().GetFamilyId(), CablesFamily);
    EXPECT_EQ(entry(1).GetWorkDone(), CAccessoryEntry::Unchanged);

    // Without the protection a stored accessory's data is editable and keeps its colours.
    ASSERT_TRUE(grid->InitGrid(false));
    fill();
    for (const int key : dataKeys)
        EXPECT_TRUE(cell(1, key)->IsTxtEditable()) << key;
    EXPECT_NE(cell(2, CUDMAccessoryListGrid::colReference)->GetTextColor(), CUDMAccessoryListGrid::NewAccessoryTextColor);
}

TEST_F(UdmAccessoryListGrid, TypedQuantitiesKeepAddedEntriesAddedAndMarkOthersChanged)
{
    const struct
    {
        qint32 state;
        const char* typed;
        qint32 quantity;
        qint32 stateAfter;
    } cases[] = {
        {CAccessoryEntry::Unchanged, "5", 5, CAccessoryEntry::QuantityChanged},
        {CAccessoryEntry::Added, "12", 12, CAccessoryEntry::Added},
        {CAccessoryEntry::QuantityChanged, "0", 0, CAccessoryEntry::QuantityChanged},
        {CAccessoryEntry::Unchanged, "7x", 3, CAccessoryEntry::Unchanged},
        {CAccessoryEntry::Unchanged, "-1", 3, CAccessoryEntry::Unchanged},
        {CAccessoryEntry::Unchanged, "4294967296", 3, CAccessoryEntry::Unchanged},
        {CAccessoryEntry::Unchanged, "2147483648", 3, CAccessoryEntry::Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        entries = {listEntry(4, "A", 3, c.state), listEntry(5, "B", 1)};
        ASSERT_EQ(fill(), 2);
        typeInto(1, CUDMAccessoryListGrid::colQuantity, QString::fromLatin1(c.typed));
        EXPECT_EQ(entries.front().GetQuantity(), c.quantity);
        EXPECT_EQ(entries.front().GetWorkDone(), c.stateAfter);
        EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colQuantity)->GetText(), QString::number(c.quantity));
        EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colQuantity)->GetItemData(), quint32(c.quantity));
        EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colQuantity)->GetBkColor() == CUDMAccessoryListGrid::ZeroQuantityBackground,
                  c.quantity == 0);
        const bool taken = c.state != c.stateAfter || c.quantity != 3;
        EXPECT_EQ(grid->GetSelectedRow(), taken ? 2 : 1) << "an accepted quantity moves down";
        EXPECT_EQ(entries.back().GetWorkDone(), CAccessoryEntry::Unchanged);
    }
}

TEST_F(UdmAccessoryListGrid, ANewAccessorysDataIsEditedInMemory)
{
    entries = {listEntry(0, "NEW", 1, CAccessoryEntry::Added), listEntry(0, "OTHER", 1)};
    ASSERT_EQ(fill(), 2);
    typeInto(1, CUDMAccessoryListGrid::colReference, QStringLiteral("R-9"));
    typeInto(1, CUDMAccessoryListGrid::colDescription, QStringLiteral("A bracket"));
    choose(1, CUDMAccessoryListGrid::colFamily, quint32(BracketsFamily));
    choose(1, CUDMAccessoryListGrid::colAppliesTo, 2);
    const UniversalDb::CAccessoryReg& accessory = entries.front().GetAccessory();
    EXPECT_EQ(accessory.GetReference(), "R-9");
    EXPECT_EQ(accessory.GetDescription(), "A bracket");
    EXPECT_EQ(accessory.GetFamilyId(), BracketsFamily);
    EXPECT_EQ(accessory.GetApplyToElementType(), 2);
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colFamily)->GetText(), "Brackets");
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colAppliesTo)->GetText(), "Contactor");
    EXPECT_EQ(entries.front().GetWorkDone(), CAccessoryEntry::Added);

    // A negative family and a type without a name are refused.
    choose(2, CUDMAccessoryListGrid::colFamily, quint32(-4));
    choose(2, CUDMAccessoryListGrid::colAppliesTo, 999);
    EXPECT_EQ(entries.back().GetAccessory().GetFamilyId(), CablesFamily);
    EXPECT_EQ(entries.back().GetAccessory().GetApplyToElementType(), 1);
    EXPECT_EQ(entries.back().GetWorkDone(), CAccessoryEntry::Unchanged);
    typeInto(2, CUDMAccessoryListGrid::colManufacturer, QStringLiteral("Beta"));
    EXPECT_EQ(entries.back().GetAccessory().GetManufacturer(), "Beta");
    EXPECT_EQ(entries.back().GetWorkDone(), CAccessoryEntry::QuantityChanged);

    // A family the database does not name shows empty with the warning.
    entries.back().Accessory().SetFamily(555);
    fill();
    EXPECT_EQ(cell(2, CUDMAccessoryListGrid::colFamily)->GetText(), QString());
    EXPECT_GE(cell(2, CUDMAccessoryListGrid::colFamily)->GetImgIndx(), 0);
    EXPECT_EQ(cell(1, CUDMAccessoryListGrid::colFamily)->GetImgIndx(), -1);
}

TEST_F(UdmAccessoryListGrid, AQuantityDraggedOverRowsAsksAndSetsEveryTarget)
{
    entries = {listEntry(1, "A", 6), listEntry(2, "B", 1), listEntry(0, "C", 1, CAccessoryEntry::Added),
               listEntry(3, "D", 2)};
    ASSERT_EQ(fill(), 4);
    const int quantity = col(CUDMAccessoryListGrid::colQuantity);
    window.show();
    QApplication::processEvents();
    grid->SelectCell(CellPos{1, quantity});
    // Painting decides where the active cell shows its dragger.
    grid->viewport()->grab();
    const QRect source = grid->GetCellRect(1, quantity);
    const QPoint dragger(source.right() - 4, source.bottom() - 3);
    const QPoint target = grid->GetCellRect(3, quantity).center();

    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        host->boxAnswers = {answer};
        SendMouse(grid->viewport(), QEvent::MouseMove, Qt::NoButton, dragger);
        ASSERT_EQ(grid->GetMouseMode(), CUDMAccessoryListGrid::mmOverCellDragger);
        DragMouse(grid->viewport(), dragger, target);
        EXPECT_EQ(entry(2).GetQuantity(), 1);
        EXPECT_EQ(entry(2).GetWorkDone(), CAccessoryEntry::Unchanged);
    }
    host->boxAnswers = {MsgBox::IDYES};
    SendMouse(grid->viewport(), QEvent::MouseMove, Qt::NoButton, dragger);
    DragMouse(grid->viewport(), dragger, target);
    EXPECT_EQ(host->prompts(), std::vector<QString>(3, ListDragQuestion));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(entry(row).GetQuantity(), 6);
        EXPECT_EQ(cell(row, CUDMAccessoryListGrid::colQuantity)->GetText(), "6");
    }
    EXPECT_EQ(entry(2).GetWorkDone(), CAccessoryEntry::QuantityChanged);
    EXPECT_EQ(entry(3).GetWorkDone(), CAccessoryEntry::Added);
    EXPECT_EQ(entry(4).GetQuantity(), 2) << "beyond the range";
}

TEST_F(UdmAccessoryListGrid, CopiedDataReachOnlyNewAccessories)
{
    entries = {listEntry(1, "A", 1), listEntry(2, "B", 1), listEntry(0, "C", 1, CAccessoryEntry::Added)};
    entries.front().Accessory().SetManufacturer(QStringLiteral("Source"));
    ASSERT_EQ(fill(), 3);
    const int maker = col(CUDMAccessoryListGrid::colManufacturer);
    CustomUICtrls::base_cell_range range;
    range.Set(CellPos{1, maker}, CellPos{3, maker});
    EXPECT_EQ(grid->CopyCellToCellRange(CellPos{1, maker}, range), 1u);
    EXPECT_EQ(entry(2).GetAccessory().GetManufacturer(), "Acme");
    EXPECT_EQ(cell(2, CUDMAccessoryListGrid::colManufacturer)->GetText(), "Acme") << "the stored one shows its own";
    EXPECT_EQ(entry(2).GetWorkDone(), CAccessoryEntry::Unchanged);
    EXPECT_EQ(entry(3).GetAccessory().GetManufacturer(), "Source");
    EXPECT_EQ(cell(3, CUDMAccessoryListGrid::colManufacturer)->GetText(), "Source");

    const int reference = col(CUDMAccessoryListGrid::colReference);
    EXPECT_TRUE(grid->CopyCellToCell(CellPos{1, reference}, CellPos{3, reference}));
    EXPECT_EQ(entry(3).GetAccessory().GetReference(), "A");
    EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, maker}, CellPos{3, reference})) << "another column";

    fill(false);
    EXPECT_FALSE(grid->CanDragCellContents(CellPos{1, col(CUDMAccessoryListGrid::colQuantity)}));
    EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, col(CUDMAccessoryListGrid::colQuantity)},
                                      CellPos{2, col(CUDMAccessoryListGrid::colQuantity)}))
        << "a read-only grid";
}

TEST_F(UdmAccessoryListGrid, RowsAreFoundAndSelectedByAccessoryId)
{
    entries = {listEntry(11, "A", 1), listEntry(0, "NEW", 1, CAccessoryEntry::Added), listEntry(12, "B", 1),
               listEntry(13, "C", 1)};
    ASSERT_EQ(fill(), 4);
    EXPECT_EQ(grid->FindRowByAccessoryId(13), 4u) << "the last row";
    EXPECT_EQ(grid->FindRowByAccessoryId(11), 1u);
    EXPECT_EQ(grid->FindRowByAccessoryId(99), 0u);
    EXPECT_EQ(grid->GetRowAccessoryId(3), 12);
    EXPECT_EQ(grid->GetRowAccessoryId(0), 0);
    EXPECT_EQ(grid->GetRowEntry(0), nullptr);

    grid->AddRowToMultipleSelectionSet(1);
    grid->AddRowToMultipleSelectionSet(2);
    grid->AddRowToMultipleSelectionSet(4);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{11, 13}));
    grid->DeleteRowFromMultipleSelectionSet(4);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{11}));
    grid->InvertSelection(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{12, 13}));
    grid->SelectAllRows(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{11, 12, 13}));
    grid->DeleteRow(3, false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{11, 13}));
    grid->UnSelectAll(false);
    EXPECT_TRUE(grid->GetSelectedIds().empty());
    grid->SelectAllRows(false);
    grid->DeleteNonFixedRows();
    EXPECT_TRUE(grid->GetSelectedIds().empty());

    // An appended entry's row points at the owner's entry and becomes current.
    entries = {listEntry(21, "ONLY", 1)};
    ASSERT_EQ(fill(), 1);
    EXPECT_EQ(grid->FindRowByAccessoryId(21), 1u) << "a list of one row";
    entries.push_back(listEntry(22, "ADDED", 4, CAccessoryEntry::Added));
    EXPECT_EQ(grid->AddEntryRow(entries.back(), &entries.back()), 2u);
    EXPECT_EQ(grid->GetRowEntry(2), &entries.back());
    EXPECT_EQ(grid->GetSelectedRow(), 2);
    EXPECT_EQ(cell(2, CUDMAccessoryListGrid::colQuantity)->GetText(), "4");
    EXPECT_EQ(grid->FindRowByAccessoryId(22), 2u);
}

TEST_F(UdmAccessoryListGrid, SortMarksSortQuantitiesByNumberAndLeaveFamilyAndTypeToTheOwner)
{
    entries = {listEntry(1, "B", 10), listEntry(2, "C", 9), listEntry(3, "A", 100)};
    ASSERT_EQ(fill(), 3);
    const auto ascending = [this](int key) {
        return static_cast<CustomUICtrls::fixed_cell_data*>(cell(0, key))->IsColAscendingOrder();
    };
    const bool quantityUp = ascending(CUDMAccessoryListGrid::colQuantity);
    EXPECT_EQ(clickSortMark(CUDMAccessoryListGrid::colQuantity), 0);
    // By number: text would put "100" before "9".
    EXPECT_EQ(references(), quantityUp ? QStringList({"C", "B", "A"}) : QStringList({"A", "B", "C"}));
    const bool referenceUp = ascending(CUDMAccessoryListGrid::colReference);
    EXPECT_EQ(clickSortMark(CUDMAccessoryListGrid::colReference), 0);
    EXPECT_EQ(references(), referenceUp ? QStringList({"A", "B", "C"}) : QStringList({"C", "B", "A"}));
    EXPECT_TRUE(window.headerClicks.empty());

    const QStringList before = references();
    clickSortMark(CUDMAccessoryListGrid::colFamily);
    clickSortMark(CUDMAccessoryListGrid::colAppliesTo);
    EXPECT_EQ(references(), before);
    EXPECT_EQ(window.headerClicks, (std::vector<int>{col(CUDMAccessoryListGrid::colFamily),
                                                   col(CUDMAccessoryListGrid::colAppliesTo)}));
}

} // namespace
