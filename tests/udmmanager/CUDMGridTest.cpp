#include "GoldenFile.h"
#include "TestData.h"
#include "HeaderClickHost.h"
#include "UdmManagerFixture.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/fixed_cell_data.h"
#include "platform/ColorRef.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/manager/CUDMGrid.h"

#include <QFile>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_table;
using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMGrid;

namespace {

class UdmGrid : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        grid = new CUDMGrid(&host);
        host.resize(1000, 600);
        grid->setGeometry(0, 0, 1000, 600);
        ASSERT_TRUE(grid->InitColumns());
        QObject::connect(grid, &CUDMGrid::progressChanged, [this](int percent) { progress.push_back(percent); });
    }

    // The database's products as the host keeps them, in id order, loaded into the grid.
    int load(bool editable = false, const std::set<qint64>* ids = nullptr)
    {
        records.clear();
        CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("PRODUCTS"), {}, QStringLiteral("IdOfProduct"));
        CProductDataReg product;
        while (UniversalDb::CProductDatabase::FillProductRecord(query, product)) {
            records.Insert(product);
            query.nextRow();
        }
        return grid->LoadProducts(records, editable, ids);
    }

    base_cell_table* cell(int row, int columnId) const
    {
        return grid->GetCell(unsigned(row), unsigned(grid->GetColumnIndex(columnId)));
    }
    QString text(int row, int columnId) const { return cell(row, columnId)->GetText(); }

    // The rows' products by reference, in row order.
    QStringList references() const
    {
        QStringList shown;
        for (int row = 1; row < grid->GetRowCount(); ++row)
            shown << grid->GetProductOfRow(row)->GetReference();
        return shown;
    }

    long clickHeader(int columnId)
    {
        CustomUICtrls::NMHEADER record;
        record.iItem = grid->GetColumnIndex(columnId);
        record.iButton = 0;
        record.item.lParam = cell(0, columnId);
        return grid->NotifyParentHeaderClick(record);
    }

    HeaderClickHost host;
    CUDMGrid* grid = nullptr;
    UniversalDb::CProductRecordMap records;
    std::vector<int> progress;
};

TEST_F(UdmGrid, HasNineColumnsWithTheirTitlesAndShares)
{
    const struct
    {
        int id;
        const char* title;
        float share;
    } expected[] = {{CUDMGrid::colType, "Type", 7.5f},
                    {CUDMGrid::colImageAndReference, "Image And Reference", 10.0f},
                    {CUDMGrid::colManufacturer, "Manufacturer", 5.0f},
                    {CUDMGrid::colDescription, "Manufaturer's Description", 27.5f},
                    {CUDMGrid::colTechData, "Technical Data", 10.0f},
                    {CUDMGrid::colPLSource, "PL Source", 10.0f},
                    {CUDMGrid::colAccessories, "Accessories", 10.0f},
                    {CUDMGrid::colValidations, "Test Validations", 10.0f},
                    {CUDMGrid::colCertificate, "Certificate", 10.0f}};
    ASSERT_EQ(grid->GetVisibleColumnCount(), 9);
    for (const auto& column : expected) {
        SCOPED_TRACE(column.title);
        EXPECT_EQ(grid->GetColumnIndex(column.id), column.id);
        EXPECT_EQ(grid->GetColumns().at(column.id).title, column.title);
        EXPECT_FLOAT_EQ(grid->GetColumns().at(column.id).widthShare, column.share);
    }
    EXPECT_EQ(grid->GetColumnIndex(9), -1);

    addProduct(1, QStringLiteral("A"));
    load();
    EXPECT_EQ(text(0, CUDMGrid::colDescription), "Manufaturer's Description");
    EXPECT_EQ(cell(0, CUDMGrid::colCertificate)->GetItemData(), quint32(CUDMGrid::colCertificate));
    ASSERT_TRUE(grid->FitColumns(false));
    const int width = grid->viewport()->width();
    EXPECT_NEAR(grid->GetColWidth(CUDMGrid::colDescription), width * 0.275, 1.0);
    EXPECT_NEAR(grid->GetColWidth(CUDMGrid::colManufacturer), width * 0.05, 1.0);
}

TEST_F(UdmGrid, TypeCellsShowThePictureOrTheirNameOnRed)
{
    const struct
    {
        elementDbTypes type;
        const char* text;
        bool picture;
    } cases[] = {{1, "Switch", true}, {2, "Contactor", false}, {33, "<Unknown Element Type>", false}};
    for (const auto& type : cases)
        addProduct(type.type, QString::fromLatin1(type.text));
    ASSERT_EQ(load(), 3);
    for (int row = 1; row <= 3; ++row) {
        const auto& expected = cases[row - 1];
        SCOPED_TRACE(expected.text);
        const base_cell_table* type = cell(row, CUDMGrid::colType);
        EXPECT_EQ(type->GetText(), expected.text);
        EXPECT_EQ(type->GetItemData(), quint32(expected.type));
        EXPECT_EQ(type->GetImgIndx() >= 0, expected.picture);
        EXPECT_EQ(type->GetBkColor(), expected.picture ? RGBValue(255, 255, 255) : RGBValue(255, 0, 0));
        EXPECT_EQ(type->GetTextColor(), expected.picture ? RGBValue(0, 0, 0) : RGBValue(255, 255, 255));
    }
}

TEST_F(UdmGrid, ShowsPLSourcesValidationsAndAccessoryCounts)
{
    UniversalDb::CAccessoryReg accessory(0, 1);
    accessory.SetReference(QStringLiteral("ACC"));
    const qint64 accessoryId = database->AddAccessory(accessory, true);
    const qint64 listId = database->AddAccessoryList(QStringLiteral("List"), 1, true);
    ASSERT_TRUE(database->AddAccessoryListEntry(listId, accessoryId, 5, true));

    CProductDataReg library(1, QStringLiteral("Acme"));
    library.SetReference(QStringLiteral("LIB"));
    library.SetPLSourceData(UniversalDb::PLSourceVDMA,
                            UniversalDb::CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"), {}, QStringLiteral("dev"), 7));
    library.SetAccListId(listId);
    CProductDataReg catalogDevice(CProductDataReg::ESDDeviceType, QStringLiteral("Acme"));
    catalogDevice.SetReference(QStringLiteral("ESD"));
    catalogDevice.SetValidationFile(QStringLiteral("tests.xml"));
    catalogDevice.SetValidationId(3);
    catalogDevice.SetPLSourceData(UniversalDb::PLSourceESD,
                                  UniversalDb::CPLSourceLink(QStringLiteral("cat.esc"), {}, {}, QStringLiteral("d"), 1));
    CProductDataReg plain(2, QStringLiteral("Acme"));
    plain.SetReference(QStringLiteral("PLAIN"));
    for (const CProductDataReg* product : {&library, &catalogDevice, &plain})
        ASSERT_GT(database->AddProduct(*product, true), 0);
    ASSERT_EQ(load(), 3);

    const quint32 blue = RGBValue(0, 128, 255);
    const quint32 grey = RGBValue(64, 64, 64);
    const struct
    {
        const char* pl;
        quint32 background;
        const char* validations;
        const char* accessories;
    } rows[] = {{"VDMA Library\n", blue, "<Not defined>", "( 5 )"},
                {"ESD Catalog\n", blue, "<Not Applicable>", "( 0 )"},
                {"<Not defined>", grey, "<Not defined>", "( 0 )"}};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const base_cell_table* pl = cell(row, CUDMGrid::colPLSource);
        EXPECT_EQ(pl->GetText(), rows[row - 1].pl);
        EXPECT_EQ(pl->GetBkColor(), rows[row - 1].background);
        EXPECT_EQ(pl->GetTextColor(), RGBValue(255, 255, 255));
        EXPECT_EQ(text(row, CUDMGrid::colValidations), rows[row - 1].validations);
        EXPECT_EQ(text(row, CUDMGrid::colAccessories), rows[row - 1].accessories);
    }
    EXPECT_EQ(cell(1, CUDMGrid::colAccessories)->GetItemData(), quint32(listId));
    EXPECT_EQ(cell(2, CUDMGrid::colValidations)->GetItemData(), 3u);
}

TEST_F(UdmGrid, RowsKeepTheirRecordsAndTheHostsOrder)
{
    const qint64 first = addProduct(1, QStringLiteral("B"));
    const qint64 second = addProduct(1, QStringLiteral("A"));
    ASSERT_EQ(load(), 2);
    EXPECT_EQ(references(), QStringList({"B", "A"}));
    EXPECT_EQ(grid->GetProductOfRow(1), records.Find(first));
    EXPECT_EQ(grid->GetProductIdOfRow(2), second);
    EXPECT_EQ(grid->GetProductOfRow(0), nullptr);
    EXPECT_EQ(grid->GetProductIdOfRow(3), 0);
    EXPECT_EQ(text(1, CUDMGrid::colImageAndReference), "B");
}

TEST_F(UdmGrid, AReloadSelectsExactlyTheRowsOfTheIdsGiven)
{
    const qint64 a = addProduct(1, QStringLiteral("A"));
    addProduct(1, QStringLiteral("B"));
    const qint64 c = addProduct(1, QStringLiteral("C"));
    load();
    EXPECT_EQ(grid->GetSelectedRowsCount(), 0u);
    EXPECT_TRUE(grid->GetSelectedIds().empty());

    const std::set<qint64> ids{a, c, 999};
    load(false, &ids);
    EXPECT_EQ(grid->GetSelectedRows(false), (std::vector<quint32>{1, 3}));
    EXPECT_EQ(grid->GetSelectedIds(), ids);

    load();
    EXPECT_EQ(grid->GetSelectedRowsCount(), 0u);
    EXPECT_TRUE(grid->GetSelectedIds().empty());
}

TEST_F(UdmGrid, SelectionKeepsTheIdsOfTheSelectedRows)
{
    const qint64 a = addProduct(1, QStringLiteral("A"));
    const qint64 b = addProduct(1, QStringLiteral("B"));
    load();
    grid->AddRowToMultipleSelectionSet(1);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{a}));
    grid->InvertSelection(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{b}));
    grid->SelectAllRows(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{a, b}));
    grid->DeleteRowFromMultipleSelectionSet(2);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{a}));
    grid->UnSelectAll(false);
    EXPECT_TRUE(grid->GetSelectedIds().empty());

    // Records the host has not stored yet have no id: selecting all counts them as 0, one by one never.
    records.begin()->SetId(0);
    grid->AddRowToMultipleSelectionSet(1);
    EXPECT_TRUE(grid->GetSelectedIds().empty());
    grid->SelectAllRows(false);
    EXPECT_EQ(grid->GetSelectedIds(), (std::set<qint64>{0, b}));
    grid->DeleteNonFixedRows();
    EXPECT_TRUE(grid->GetSelectedIds().empty());
}

TEST_F(UdmGrid, HeaderClicksSortByTextOrNumberAndLeaveTheOthersToTheHost)
{
    CProductDataReg product(1, QStringLiteral("M"));
    for (const auto& [reference, origin] : {std::pair{"B", UniversalDb::PLSourceVDMA}, std::pair{"C", UniversalDb::PLSourceNone},
                                            std::pair{"A", UniversalDb::PLSourceESD}}) {
        product.SetReference(QString::fromLatin1(reference));
        product.SetPLSource(origin);
        database->AddProduct(product, true);
    }
    load();
    // The header's sort mark gives the direction; the table turns it after each click.
    const auto turnMark = [this](int columnId) {
        static_cast<CustomUICtrls::fixed_cell_data*>(cell(0, columnId))->SwapSortImg();
    };
    EXPECT_EQ(clickHeader(CUDMGrid::colImageAndReference), 0);
    EXPECT_EQ(references(), QStringList({"C", "B", "A"}));
    turnMark(CUDMGrid::colImageAndReference);
    clickHeader(CUDMGrid::colImageAndReference);
    EXPECT_EQ(references(), QStringList({"A", "B", "C"}));
    clickHeader(CUDMGrid::colPLSource);
    EXPECT_EQ(references(), QStringList({"A", "B", "C"})) << "by PL source kind 2, 1, 0";
    turnMark(CUDMGrid::colPLSource);
    clickHeader(CUDMGrid::colPLSource);
    EXPECT_EQ(references(), QStringList({"C", "B", "A"}));
    EXPECT_TRUE(host.headerClicks.empty());

    clickHeader(CUDMGrid::colAccessories);
    clickHeader(CUDMGrid::colCertificate);
    EXPECT_EQ(host.headerClicks, (std::vector<int>{CUDMGrid::colAccessories, CUDMGrid::colCertificate}));
    EXPECT_EQ(references(), QStringList({"C", "B", "A"}));
}

TEST_F(UdmGrid, ReportsEachQuarterOfTheLoadOnceThenZero)
{
    const struct
    {
        int products;
        std::vector<int> reports;
    } cases[] = {{0, {0}}, {1, {100, 0}}, {3, {100, 0}}, {200, {25, 50, 75, 100, 0}}};
    for (const auto& loadCase : cases) {
        SCOPED_TRACE(loadCase.products);
        database->GetDatabase().execDML(QStringLiteral("DELETE FROM PRODUCTS"));
        addProducts(1, loadCase.products);
        progress.clear();
        EXPECT_EQ(load(), loadCase.products);
        EXPECT_EQ(progress, loadCase.reports);
    }
}

TEST_F(UdmGrid, TheContextMenuOffersWhatTheGridAllows)
{
    addProduct(1, QStringLiteral("A"));
    QMenu menu;
    for (const int command : {CUDMGrid::cmdFileNew, CUDMGrid::cmdEditCopy, CUDMGrid::cmdEditClear, CUDMGrid::cmdEditPaste})
        menu.addAction(QString::number(command))->setData(command);
    const auto enabled = [&menu] {
        std::vector<bool> states;
        for (QAction* action : menu.actions())
            states.push_back(action->isEnabled());
        return states;
    };
    QPoint point;
    load(false);
    grid->OnBeforeShowContextMnu(menu, point);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    load(true);
    grid->AddRowToMultipleSelectionSet(1);
    grid->OnBeforeShowContextMnu(menu, point);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
    libManager().ClearActiveLibrary();
    grid->OnBeforeShowContextMnu(menu, point);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(UdmGrid, ExportsTheFixtureAsTheGoldenCSV)
{
    UniversalDb::CAccessoryReg accessory(0, 1);
    accessory.SetReference(QStringLiteral("ACC"));
    const qint64 listId = database->AddAccessoryList(QStringLiteral("List"), 1, true);
    database->AddAccessoryListEntry(listId, database->AddAccessory(accessory, true), 2, true);

    CProductDataReg library(1, QStringLiteral("Acme"));
    library.SetReference(QStringLiteral("GS-100"));
    library.SetDescription(QStringLiteral("Guard switch\nwith \"tongue\""));
    library.SetDocumentation(QStringLiteral("https://example.com/gs-100.pdf"));
    ASSERT_TRUE(library.SetCertificate(QStringLiteral("https://example.com/gs-100-cert.pdf")));
    library.SetAccListId(listId);
    library.SetPLSourceData(UniversalDb::PLSourceVDMA,
                            UniversalDb::CPLSourceLink(QStringLiteral("acme_2024.xml"), QStringLiteral("Acme"), {},
                                                       QStringLiteral("gs100"), 11));
    CProductDataReg untyped(-1, QStringLiteral("O'Neil"));
    untyped.SetReference(QStringLiteral("X;1"));
    CProductDataReg catalogDevice(CProductDataReg::ESDDeviceType, QStringLiteral("Acme"));
    catalogDevice.SetReference(QStringLiteral("ESD-1"));
    catalogDevice.SetPLSourceData(UniversalDb::PLSourceESD,
                                  UniversalDb::CPLSourceLink(QStringLiteral("doors.esc"), {}, {}, QStringLiteral("d1"), 2));
    for (const CProductDataReg* product : {&library, &untyped, &catalogDevice})
        ASSERT_GT(database->AddProduct(*product, true), 0);
    load();

    const QString written = dir.filePath(QStringLiteral("products.csv"));
    ASSERT_TRUE(grid->ExportToCSV(written, QStringLiteral(";")));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(GoldenFile::Matches(file.readAll(), QStringLiteral("productdb/products.csv")));
}

} // namespace
