#pragma once

#include "UdmManagerFixture.h"
#include "controls/grid/CellPos.h"
#include "controls/grid/base_cell_table.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/manager/CUDMGrid.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// What a locked database tells every write.
inline const QString LockedText =
    QStringLiteral("This UDM database is locked for writing to avoid potential update problems.\n"
                   "You can still copy paste records to your own database in case you need to "
                   "re-use the information on it.");

inline UniversalDb::CPLSourceLink libraryLink()
{
    return UniversalDb::CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"), {}, QStringLiteral("dev"), 7);
}
inline UniversalDb::CPLSourceLink catalogLink()
{
    return UniversalDb::CPLSourceLink(QStringLiteral("cat.esc"), {}, {}, QStringLiteral("d"), 1);
}

// An editable product grid in a window, an editor logged on, and the products of the active
// database loaded as a host keeps them.
class UdmGridFixture : public UdmManagerFixture
{
protected:
    using CProductDataReg = UniversalDb::CProductDataReg;
    using CUDMGrid = UniversalDbUI::CUDMGrid;
    using CellPos = CustomUICtrls::CellPos;
    using base_cell_table = CustomUICtrls::base_cell_table;

    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        logOnEditor();
        grid = new CUDMGrid(&window);
        window.resize(1000, 600);
        grid->setGeometry(0, 0, 1000, 600);
        ASSERT_TRUE(grid->InitColumns());
        QObject::connect(grid, &CUDMGrid::progressChanged, [this](int percent) { progress.push_back(percent); });
    }

    qint64 addRecord(CProductDataReg product) { return database->AddProduct(product, true); }
    qint64 addWithPL(elementDbTypes type, UniversalDb::PLSourceFrom origin, const QString& reference)
    {
        CProductDataReg product(type, QStringLiteral("Acme"));
        product.SetReference(reference);
        if (origin == UniversalDb::PLSourceVDMA)
            product.SetPLSourceData(origin, libraryLink());
        else if (origin == UniversalDb::PLSourceESD)
            product.SetPLSourceData(origin, catalogLink());
        return addRecord(product);
    }

    // The products as the host keeps them, in id order, in the grid.
    int load(bool editable = true)
    {
        records.clear();
        CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("PRODUCTS"), {}, QStringLiteral("IdOfProduct"));
        for (CProductDataReg product; UniversalDb::CProductDatabase::FillProductRecord(query, product); query.nextRow())
            records.Insert(product);
        return grid->LoadProducts(records, editable, nullptr);
    }

    // What the database holds of a product.
    CProductDataReg stored(qint64 id) const
    {
        CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("PRODUCTS"), QStringLiteral("WHERE IdOfProduct = ?"), {}, {id});
        CProductDataReg product;
        EXPECT_TRUE(UniversalDb::CProductDatabase::FillProductRecord(query, product)) << id;
        return product;
    }

    int col(int columnId) const { return grid->GetColumnIndex(columnId); }
    base_cell_table* cell(int row, int columnId) const { return grid->GetCell(unsigned(row), unsigned(col(columnId))); }
    CProductDataReg& record(int row) const { return *grid->GetProductOfRow(row); }

    void select(std::initializer_list<int> rows, int current)
    {
        grid->UnSelectAll(false);
        for (const int row : rows)
            grid->AddRowToMultipleSelectionSet(quint32(row));
        grid->SelectCell(CellPos{current, col(CUDMGrid::colDescription)});
    }
    // Updates of the products table are refused while the text is in the column.
    void refuseUpdatesOf(const char* column, const char* text)
    {
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PRODUCTS WHEN NEW.%1 = '%2' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                 .arg(QLatin1String(column), QLatin1String(text)));
    }
    void exec(const QString& sql) { database->GetDatabase().execDML(sql); }

    QWidget window;
    CUDMGrid* grid = nullptr;
    UniversalDb::CProductRecordMap records;
    std::vector<int> progress;
};
