#include "GridEditNotices.h"
#include "SqlUpdateLog.h"
#include "UdmGridFixture.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_range.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/CUDMGrid.h"

#include <QTest>
#include <QWidget>

#include <utility>

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_table;
using CustomUICtrls::CellPos;
using CustomUICtrls::TableNotify::CellEdited;
using UniversalDb::CPLSourceLink;
using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMGrid;

namespace {

const QString UrlText = QStringLiteral("You must enter a valid URL here!");
const QString TypeQuestion = QStringLiteral("Copy product type to all selected products not having and assigned type?");
const QString DragQuestion = QStringLiteral("Copy the value of the dragged cell to the selected cells?");

class UdmGridEdit : public UdmGridFixture
{
protected:
    // The editor of a text cell ends with the text, as Return ends it.
    void editCell(int row, int columnId, const QString& text) { EndCellEditor(*grid, row, col(columnId), text); }
    // The type tree ends with the item of the type chosen.
    void chooseType(int row, elementDbTypes type)
    {
        EndCellEditor(*grid, row, col(CUDMGrid::colType), QStringLiteral("chosen"),
                      CustomUICtrls::TableNotify::EndInPlaceTree, quint32(type));
    }
    // The grid's answer to the table's report of an accepted edit.
    long answerToEdit(int row, int columnId, quint32 value = 0)
    {
        return AnswerToCellEdit(*grid, row, col(columnId), value);
    }
};

TEST_F(UdmGridEdit, AReferenceTypedInItsCellIsStoredThenItsPictureAndTheNextRowIsSelected)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("OLD"));
    addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("NEXT"));
    ASSERT_EQ(load(), 2);
    auto* picture = dynamic_cast<CustomUICtrls::cell_cimg_from_path*>(cell(1, CUDMGrid::colImageAndReference));
    ASSERT_NE(picture, nullptr);
    picture->SetBitmap(QStringLiteral("https://example.com/new.png"));
    window.show();
    grid->SelectCell(CellPos{1, col(CUDMGrid::colImageAndReference)});

    UpdateLog log(database->GetDatabase());
    ASSERT_TRUE(TypeIntoCell(*grid, CellPos{1, col(CUDMGrid::colImageAndReference)}, picture, QStringLiteral("R-2")));

    ASSERT_EQ(log.updates.size(), 2) << log.updates.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.updates[0].startsWith(QLatin1String("UPDATE [PRODUCTS] SET [Reference] = 'R-2'")));
    EXPECT_TRUE(log.updates[1].startsWith(
        QLatin1String("UPDATE [PRODUCTS] SET [ImagePathOrURL] = 'https://example.com/new.png'")));
    EXPECT_EQ(stored(id).GetReference(), "R-2");
    EXPECT_EQ(stored(id).GetImagePath(), "https://example.com/new.png");
    EXPECT_EQ(record(1).GetReference(), "R-2");
    EXPECT_EQ(record(1).GetImagePath(), "https://example.com/new.png");
    EXPECT_EQ(picture->GetText(), "R-2");
    EXPECT_EQ(grid->GetSelectedRow(), 2);
}

TEST_F(UdmGridEdit, TextColumnsStoreWhatIsTypedAndLinksOnlyAsURLs)
{
    const struct
    {
        int columnId;
        const char* typed;
        bool takes;
        QString (*storedText)(const CProductDataReg&);
    } cases[] = {
        {CUDMGrid::colManufacturer, "Maker", true, [](const CProductDataReg& p) { return p.GetManufacturer(); }},
        {CUDMGrid::colDescription, "A switch", true, [](const CProductDataReg& p) { return p.GetDescription(); }},
        {CUDMGrid::colTechData, "https://example.com/data.pdf", true,
         [](const CProductDataReg& p) { return p.GetDocumentation(); }},
        {CUDMGrid::colCertificate, "https://example.com/cert.pdf", true,
         [](const CProductDataReg& p) { return p.GetCertificate(); }},
        {CUDMGrid::colTechData, "data.pdf", false, [](const CProductDataReg& p) { return p.GetDocumentation(); }},
        {CUDMGrid::colCertificate, "not a link", false, [](const CProductDataReg& p) { return p.GetCertificate(); }},
    };
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("B"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(load(), 2);
        host->boxes.clear();
        grid->SelectCell(CellPos{1, col(c.columnId)});
        const QString before = c.storedText(stored(id));
        editCell(1, c.columnId, QString::fromLatin1(c.typed));
        const QString expected = c.takes ? QString::fromLatin1(c.typed) : before;
        EXPECT_EQ(c.storedText(stored(id)), expected);
        EXPECT_EQ(c.storedText(record(1)), expected);
        EXPECT_EQ(cell(1, c.columnId)->GetText(), expected);
        EXPECT_EQ(grid->GetSelectedRow(), c.takes ? 2 : 1);
        EXPECT_EQ(host->prompts(), c.takes ? std::vector<QString>{} : std::vector<QString>{UrlText});
    }
}

TEST_F(UdmGridEdit, ButtonColumnsRefuseEdits)
{
    addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    for (const int columnId : {CUDMGrid::colPLSource, CUDMGrid::colAccessories, CUDMGrid::colValidations}) {
        SCOPED_TRACE(columnId);
        EXPECT_EQ(answerToEdit(1, columnId), -1);
    }
    EXPECT_EQ(answerToEdit(1, CUDMGrid::colDescription), 0);
}

TEST_F(UdmGridEdit, AChosenTypeIsOfferedToTheSelectedRowsButNotAssignedIsNot)
{
    const qint64 edited = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    const qint64 untyped = addWithPL(0, UniversalDb::PLSourceNone, QStringLiteral("B"));
    const qint64 typed = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("C"));
    ASSERT_EQ(load(), 3);
    select({1, 2, 3}, 1);
    host->boxAnswers = {MsgBox::IDYES};
    chooseType(1, 2);
    EXPECT_EQ(host->prompts(), std::vector<QString>{TypeQuestion});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(stored(edited).GetElementType(), 2);
    EXPECT_EQ(stored(untyped).GetElementType(), 2);
    EXPECT_EQ(stored(typed).GetElementType(), 1);
    EXPECT_EQ(cell(1, CUDMGrid::colType)->GetText(), "Contactor");
    EXPECT_EQ(cell(2, CUDMGrid::colType)->GetItemData(), 2u);
    EXPECT_EQ(cell(3, CUDMGrid::colType)->GetText(), "Switch");
    EXPECT_EQ(grid->GetSelectedRow(), 1);

    host->boxes.clear();
    chooseType(1, -1);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(stored(edited).GetElementType(), -1);
    EXPECT_EQ(record(1).GetElementType(), -1);
    EXPECT_EQ(cell(1, CUDMGrid::colType)->GetText(), "<Unknown Element Type>");
}

TEST_F(UdmGridEdit, ATypeChangeDropsPLDataThatNoLongerFits)
{
    const struct
    {
        UniversalDb::PLSourceFrom origin;
        elementDbTypes type;
        bool kept;
    } cases[] = {
        {UniversalDb::PLSourceVDMA, CProductDataReg::ESDDeviceType, false},
        {UniversalDb::PLSourceVDMA, 2, true},
        {UniversalDb::PLSourceESD, CProductDataReg::EMSDeviceType, true},
        {UniversalDb::PLSourceESD, CProductDataReg::ESDDeviceType, true},
        {UniversalDb::PLSourceESD, 2, false},
        {UniversalDb::PLSourceNone, CProductDataReg::ESDDeviceType, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " to type " << c.type);
        exec(QStringLiteral("DELETE FROM PRODUCTS"));
        const elementDbTypes from = c.origin == UniversalDb::PLSourceESD ? CProductDataReg::ESDDeviceType : 1;
        const qint64 id = addWithPL(from == c.type ? 1 : from, c.origin, QStringLiteral("A"));
        ASSERT_EQ(load(), 1);
        chooseType(1, c.type);
        EXPECT_EQ(stored(id).GetElementType(), c.type);
        const UniversalDb::PLSourceFrom expected = c.kept ? c.origin : UniversalDb::PLSourceNone;
        EXPECT_EQ(stored(id).GetPLDataSource(), expected);
        EXPECT_EQ(record(1).GetPLDataSource(), expected);
        EXPECT_EQ(stored(id).GetPLSourceFileName().isEmpty(), !c.kept || c.origin == UniversalDb::PLSourceNone);
        EXPECT_EQ(cell(1, CUDMGrid::colPLSource)->GetItemData(), quint32(expected));
    }
}

TEST_F(UdmGridEdit, DraggedPLSourcesGoOnlyToTypesTheyFit)
{
    const struct
    {
        const char* name;
        UniversalDb::PLSourceFrom origin;
        elementDbTypes targetType;
        bool taken;
    } cases[] = {
        {"library onto a catalog device", UniversalDb::PLSourceVDMA, CProductDataReg::ESDDeviceType, false},
        {"library onto another type", UniversalDb::PLSourceVDMA, 2, true},
        {"catalog onto a catalog device", UniversalDb::PLSourceESD, CProductDataReg::ESDDeviceType, true},
        {"catalog onto another type", UniversalDb::PLSourceESD, 2, false},
        {"none clears the target's", UniversalDb::PLSourceNone, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM PRODUCTS"));
        addWithPL(1, c.origin, QStringLiteral("SOURCE"));
        // The target starts with PL data of the other kind than the source, or library data.
        const UniversalDb::PLSourceFrom own =
            c.origin == UniversalDb::PLSourceVDMA ? UniversalDb::PLSourceESD : UniversalDb::PLSourceVDMA;
        const qint64 target = addWithPL(c.targetType, own, QStringLiteral("TARGET"));
        ASSERT_EQ(load(), 2);
        const int plColumn = col(CUDMGrid::colPLSource);
        EXPECT_EQ(grid->CopyCellToCell(CellPos{1, plColumn}, CellPos{2, plColumn}), c.taken);
        const UniversalDb::PLSourceFrom expected = c.taken ? c.origin : own;
        EXPECT_EQ(stored(target).GetPLDataSource(), expected);
        EXPECT_EQ(record(2).GetPLDataSource(), expected);
        EXPECT_EQ(cell(2, CUDMGrid::colPLSource)->GetItemData(), quint32(expected));
    }
}

TEST_F(UdmGridEdit, ACellDraggedOverARangeIsConfirmedAndStoredInEveryRow)
{
    addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    const qint64 second = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("B"));
    const qint64 third = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("C"));
    exec(QStringLiteral("UPDATE PRODUCTS SET Manufacturer = 'Source' WHERE Reference = 'A'"));
    ASSERT_EQ(load(), 3);
    const int maker = col(CUDMGrid::colManufacturer);

    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL, MsgBox::IDYES}) {
        host->boxAnswers = {answer};
        EXPECT_EQ(grid->OnEndCellDragger(CellPos{1, maker}, {}), answer == MsgBox::IDYES);
    }
    EXPECT_EQ(host->prompts(), std::vector<QString>(3, DragQuestion));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));

    CustomUICtrls::base_cell_range range;
    range.Set(CellPos{1, maker}, CellPos{3, maker});
    EXPECT_EQ(grid->CopyCellToCellRange(CellPos{1, maker}, range), 2u);
    for (const qint64 id : {second, third})
        EXPECT_EQ(stored(id).GetManufacturer(), "Source");
    EXPECT_EQ(record(3).GetManufacturer(), "Source");
    EXPECT_EQ(cell(3, CUDMGrid::colManufacturer)->GetText(), "Source");

    // Another column is never a source.
    EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, maker}, CellPos{2, col(CUDMGrid::colDescription)}));
}

TEST_F(UdmGridEdit, DataGoToTheSelectedRowsButTheCurrentOneWithProgress)
{
    const qint64 first = addWithPL(0, UniversalDb::PLSourceNone, QStringLiteral("A"));
    const qint64 current = addWithPL(-1, UniversalDb::PLSourceNone, QStringLiteral("B"));
    const qint64 typed = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("C"));
    ASSERT_EQ(load(), 3);
    select({1, 2, 3}, 2);
    CProductDataReg source(2, QStringLiteral("Maker"));
    progress.clear();

    bool allCopied = true;
    EXPECT_EQ(grid->CopyProductDataToSelection(source, UniversalDb::CopyElementType | UniversalDb::CopyManufacturer,
                                               allCopied),
              3);
    EXPECT_FALSE(allCopied);
    EXPECT_EQ(stored(first).GetElementType(), 2);
    EXPECT_EQ(stored(first).GetManufacturer(), "Maker");
    EXPECT_EQ(stored(current).GetElementType(), -1);
    EXPECT_EQ(stored(current).GetManufacturer(), "Acme");
    EXPECT_EQ(stored(typed).GetElementType(), 1);
    EXPECT_EQ(stored(typed).GetManufacturer(), "Maker");
    EXPECT_EQ(cell(3, CUDMGrid::colManufacturer)->GetText(), "Maker");
    EXPECT_EQ(cell(1, CUDMGrid::colType)->GetText(), "Contactor");
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 66, 100, 0}));

    select({1, 3}, 2);
    EXPECT_EQ(grid->CopyProductDataToSelection(source, UniversalDb::CopyManufacturer, allCopied), 2);
    EXPECT_TRUE(allCopied);
}

TEST_F(UdmGridEdit, OnAReadOnlyFileEveryEditIsRefusedAndTheGridShowsWhatIsStored)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("REF"));
    const QString path = database->GetFileName();
    ASSERT_TRUE(database->Close());
    ASSERT_TRUE(database->Open(path, CppSQLite3DB::OpenReadOnly));
    ASSERT_EQ(load(), 1);
    const struct
    {
        int columnId;
        const char* typed;
    } cases[] = {{CUDMGrid::colImageAndReference, "NEW"},
                 {CUDMGrid::colManufacturer, "Maker"},
                 {CUDMGrid::colDescription, "Text"},
                 {CUDMGrid::colTechData, "https://example.com/d"},
                 {CUDMGrid::colCertificate, "https://example.com/c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = cell(1, c.columnId)->GetText();
        editCell(1, c.columnId, QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(1, c.columnId)->GetText(), before);
        EXPECT_EQ(answerToEdit(1, c.columnId), -1);
    }
    chooseType(1, 2);
    EXPECT_EQ(answerToEdit(1, CUDMGrid::colType, 2), -1);
    EXPECT_EQ(cell(1, CUDMGrid::colType)->GetText(), "Switch");
    const CProductDataReg held = stored(id);
    for (const CProductDataReg* product : {&held, &std::as_const(record(1))}) {
        EXPECT_EQ(product->GetReference(), "REF");
        EXPECT_EQ(product->GetManufacturer(), "Acme");
        EXPECT_EQ(product->GetElementType(), 1);
        EXPECT_TRUE(product->GetDocumentation().isEmpty());
    }
    EXPECT_EQ(host->prompts().front(), LockedText);
}

TEST_F(UdmGridEdit, ARefusedRecordSaveTakesBackWhatTheDatabaseHolds)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    const qint64 other = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("B"));
    refuseUpdatesOf("Manufacturer", "Refused");
    ASSERT_EQ(load(), 2);

    record(1).SetManufacturer(QStringLiteral("Refused"));
    record(1).SetDescription(QStringLiteral("changed too"));
    EXPECT_FALSE(grid->SaveProductRow(1, &record(1), UniversalDb::CopyManufacturer, true));
    EXPECT_EQ(record(1).GetManufacturer(), "Acme");
    EXPECT_TRUE(record(1).GetDescription().isEmpty());
    EXPECT_EQ(cell(1, CUDMGrid::colManufacturer)->GetText(), "Acme");
    EXPECT_EQ(stored(id).GetManufacturer(), "Acme");
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));

    record(2).SetManufacturer(QStringLiteral("Refused"));
    EXPECT_FALSE(grid->SaveProduct(&record(2), true));
    EXPECT_EQ(record(2).GetManufacturer(), "Acme");
    EXPECT_EQ(cell(2, CUDMGrid::colManufacturer)->GetText(), "Acme");

    // In a copy to the selection the refused row is restored and the others stored.
    select({1, 2}, 0);
    grid->SelectCell(CellPos{-1, -1});
    bool allCopied = true;
    CProductDataReg source(1, QStringLiteral("Refused"));
    source.SetDescription(QStringLiteral("New"));
    EXPECT_EQ(grid->CopyProductDataToSelection(source, UniversalDb::CopyDescription, allCopied), 2);
    EXPECT_TRUE(allCopied);
    EXPECT_EQ(stored(other).GetDescription(), "New");
    EXPECT_EQ(grid->CopyProductDataToSelection(source, UniversalDb::CopyManufacturer, allCopied), 2);
    EXPECT_FALSE(allCopied);
    EXPECT_EQ(record(1).GetManufacturer(), "Acme");
    EXPECT_EQ(stored(other).GetManufacturer(), "Acme");
}

TEST_F(UdmGridEdit, WritesAreRefusedWithoutTheRightToChangeProducts)
{
    const struct
    {
        const char* name;
        bool editable;
        bool viewer;
        bool locked;
    } cases[] = {{"a grid that is not editable", false, false, false},
                 {"a user who may only read", true, true, false},
                 {"a locked database", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM PRODUCTS"));
        const qint64 first = addWithPL(0, UniversalDb::PLSourceNone, QStringLiteral("A"));
        const qint64 second = addWithPL(0, UniversalDb::PLSourceNone, QStringLiteral("B"));
        database->SetAllowProductChanges(!c.locked);
        ASSERT_EQ(database->AllowProductChanges(), !c.locked);
        if (c.viewer)
            logOnViewer();
        else
            logOnEditor();
        ASSERT_EQ(load(c.editable), 2);
        host->boxes.clear();
        const std::vector<QString> told = c.locked ? std::vector<QString>{LockedText} : std::vector<QString>{};

        editCell(1, CUDMGrid::colDescription, QStringLiteral("typed"));
        EXPECT_EQ(cell(1, CUDMGrid::colDescription)->GetText(), "");
        EXPECT_EQ(answerToEdit(1, CUDMGrid::colDescription), -1);
        EXPECT_EQ(host->prompts().size(), c.locked ? 2u : 0u);
        host->boxes.clear();

        const int description = col(CUDMGrid::colDescription);
        EXPECT_FALSE(grid->OnEndCellDragger(CellPos{1, description}, {}));
        EXPECT_EQ(host->prompts(), told);
        host->boxes.clear();
        cell(1, CUDMGrid::colDescription)->SetText(QStringLiteral("shown"));
        EXPECT_FALSE(grid->CopyCellToCell(CellPos{1, description}, CellPos{2, description}));
        EXPECT_EQ(cell(2, CUDMGrid::colDescription)->GetText(), "");

        select({1, 2}, 0);
        bool allCopied = true;
        EXPECT_EQ(grid->CopyProductDataToSelection(CProductDataReg(2, QStringLiteral("M")), UniversalDb::CopyAll,
                                                   allCopied),
                  0);
        EXPECT_EQ(host->prompts(), told);
        EXPECT_FALSE(grid->CanReplaceInColumn(CUDMGrid::colDescription));
        EXPECT_FALSE(grid->ReplaceCellText(1, CUDMGrid::colDescription, QStringLiteral("r"), true));
        for (const qint64 id : {first, second}) {
            EXPECT_TRUE(stored(id).GetDescription().isEmpty());
            EXPECT_EQ(stored(id).GetElementType(), 0);
        }
    }
}

TEST_F(UdmGridEdit, ReplacingTouchesOnlyTheTextColumns)
{
    const qint64 id = addWithPL(1, UniversalDb::PLSourceNone, QStringLiteral("A"));
    ASSERT_EQ(load(), 1);
    for (int columnId = 0; columnId < CUDMGrid::ColumnCount; ++columnId) {
        SCOPED_TRACE(columnId);
        const bool text = columnId == CUDMGrid::colManufacturer || columnId == CUDMGrid::colDescription
                          || columnId == CUDMGrid::colTechData || columnId == CUDMGrid::colCertificate;
        EXPECT_EQ(grid->CanReplaceInColumn(columnId), text);
        EXPECT_EQ(grid->ReplaceCellText(1, columnId, QStringLiteral("https://example.com/x"), columnId % 2 == 0), text);
    }
    const CProductDataReg held = stored(id);
    EXPECT_EQ(held.GetReference(), "A");
    EXPECT_EQ(held.GetManufacturer(), "https://example.com/x");
    EXPECT_EQ(held.GetDescription(), "https://example.com/x");
    EXPECT_EQ(held.GetDocumentation(), "https://example.com/x");
    EXPECT_EQ(held.GetCertificate(), "https://example.com/x");
    EXPECT_EQ(cell(1, CUDMGrid::colCertificate)->GetText(), "https://example.com/x");
    EXPECT_FALSE(grid->ReplaceCellText(0, CUDMGrid::colDescription, QStringLiteral("header"), true));
}

} // namespace
