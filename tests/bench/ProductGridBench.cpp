// The products page's listing of a product database of 20,000 products with picture paths, PL
// sources and accessory lists, on Qt's offscreen platform with the program's services and
// shipped language database: the query read into the host's records and the product grid filled
// from them, beside, in the same run, a plain sqlite3_step loop reading the same columns plus a
// QTableWidget filled with the grid's texts. Prints the medians of 7 runs after 2 warm-ups and
// the ratio; exits non-zero when the grid's listing costs more than 3 times the two baselines
// together.
#include "BenchServices.h"
#include "BenchTiming.h"

#include "controls/grid/base_cell_table.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMGrid.h"

#include <QTableWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

using namespace BenchTiming;
using UniversalDb::CProductDataReg;
using UniversalDb::CProductDatabase;
using UniversalDbUI::CUDMGrid;

namespace {

constexpr int ProductCount = 20000;
constexpr int ListCount = 50;
constexpr int WarmUps = 2;
constexpr int Runs = 7;
constexpr double Bound = 3.0;

// Every known element type in turn, each product with a picture, every other one with PL data.
bool fillDatabase(CProductDatabase& database)
{
    std::vector<int> types;
    for (const auto& entry : CMovrekAppServices::Instance()->GetLayoutElementsMap())
        types.push_back(entry.first);
    if (types.empty())
        return false;
    database.BeginTransaction();
    UniversalDb::CAccessoryReg accessory(0, -1);
    for (int list = 1; list <= ListCount; ++list) {
        accessory.SetReference(QStringLiteral("ACC-%1").arg(list));
        const qint64 listId = database.AddAccessoryList(QStringLiteral("List %1").arg(list), -1, false);
        database.AddAccessoryListEntry(listId, database.AddAccessory(accessory, false), 2, false);
    }
    for (int i = 0; i < ProductCount; ++i) {
        CProductDataReg product(types[std::size_t(i) % types.size()], QStringLiteral("Maker %1").arg(i % 23));
        product.SetReference(QStringLiteral("REF-%1").arg(i * 7919 % ProductCount, 5, 10, QLatin1Char('0')));
        product.SetDescription(QStringLiteral("Product %1, a device of the benchmark's database").arg(i));
        product.SetImage(QStringLiteral("https://example.com/pictures/p%1.png").arg(i));
        product.SetDocumentation(QStringLiteral("https://example.com/docs/p%1.pdf").arg(i));
        product.SetAccListId(i % (ListCount + 1));
        if (i % 2)
            product.SetPLSourceData(UniversalDb::PLSourceVDMA,
                                    UniversalDb::CPLSourceLink(QStringLiteral("library%1.xml").arg(i % 7), QStringLiteral("Lib"),
                                                               QStringLiteral("1.0.0"), QStringLiteral("dev%1").arg(i), 7));
        if (database.AddProduct(product, false) == 0)
            return false;
    }
    database.CommitTransaction();
    return true;
}

// The products page's listing: every product read into the records, then the grid.
bool listWithGrid(CProductDatabase& database, UniversalDb::CProductRecordMap& records, CUDMGrid& grid)
{
    grid.DeleteAllRows(false);
    records.clear();
    CppSQLite3Query query = CProductDatabase::QueryAllRecordsOnTable(database.GetDatabase(),
                                                                     UniversalDb::ProductDbNames::PRODUCTS);
    CProductDataReg product;
    while (CProductDatabase::FillProductRecord(query, product)) {
        records.Insert(product);
        query.nextRow();
    }
    return grid.LoadProducts(records, true, nullptr) == ProductCount;
}

// The first baseline: the same columns read with the bare SQLite interface.
bool stepThrough(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM [PRODUCTS];", -1, &statement, nullptr);
    std::vector<QString> texts;
    int rows = 0;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        for (int col = 0; col < sqlite3_column_count(statement); ++col)
            texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, col))));
        ++rows;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows == ProductCount;
}

// The grid's texts, row by row, the header row first.
std::vector<std::vector<QString>> textsOf(const CUDMGrid& grid)
{
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        std::vector<QString>& line = rows.emplace_back();
        for (int col = 0; col < grid.GetColCount(); ++col) {
            const CustomUICtrls::base_cell_table* cell = grid.GetCell(unsigned(row), unsigned(col));
            line.push_back(cell ? cell->GetText() : QString());
        }
    }
    return rows;
}

// The second baseline: a plain table widget taking the same texts.
bool fillWidget(QTableWidget& widget, const std::vector<std::vector<QString>>& texts)
{
    widget.clear();
    widget.setRowCount(int(texts.size()) - 1);
    widget.setColumnCount(int(texts.front().size()));
    widget.setHorizontalHeaderLabels(QStringList(texts.front().begin(), texts.front().end()));
    for (std::size_t row = 1; row < texts.size(); ++row)
        for (std::size_t col = 0; col < texts[row].size(); ++col)
            widget.setItem(int(row) - 1, int(col), new QTableWidgetItem(texts[row][col]));
    return widget.rowCount() == ProductCount;
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    if (!run.Start())
        return 2;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.db"));
    UniversalDbUI::CUDMLibManager& libraries = CMovrekAppServices::Instance()->GetUDMLibraryManager();
    if (!CProductDatabase::Create(path) || libraries.OpenLibrary(path, 0) < 0 || !libraries.SetActiveLibrary(path)
        || !fillDatabase(*libraries.GetActiveLibrary())) {
        std::fprintf(stderr, "the benchmark's product database could not be made\n");
        return 2;
    }
    CProductDatabase& database = *libraries.GetActiveLibrary();

    CUDMGrid grid;
    grid.resize(1280, 800);
    grid.InitColumns();
    grid.show();
    QTableWidget widget;
    widget.resize(1280, 800);
    widget.show();
    QApplication::processEvents();
    UniversalDb::CProductRecordMap records;
    if (!listWithGrid(database, records, grid)) {
        std::fprintf(stderr, "the grid does not list the %d products\n", ProductCount);
        return 2;
    }
    const std::vector<std::vector<QString>> texts = textsOf(grid);

    const Pair listing = medianOf(WarmUps, Runs, [&] { return listWithGrid(database, records, grid); },
                                  [&] { return stepThrough(path); });
    const Pair filling = medianOf(WarmUps, Runs, [&] { return true; }, [&] { return fillWidget(widget, texts); });
    const double baselines = listing.baseline + filling.baseline;
    const double ratio = listing.measured / baselines;
    std::printf("%d products: query and grid %9.2f ms  sqlite3_step %9.2f ms + QTableWidget %9.2f ms  "
                "ratio %5.2f (bound %.1f)%s\n",
                ProductCount, listing.measured, listing.baseline, filling.baseline, ratio, Bound,
                ratio <= Bound ? "" : "  MISSED");
    return ratio <= Bound ? 0 : 1;
}
