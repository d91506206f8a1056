#include "GridTestSupport.h"
#include "SmallScreenFit.h"
#include "TestData.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/fixed_cell_data.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

using namespace CustomUICtrls;

namespace {

// A table of one header row and the given data rows of two columns; a null text leaves the
// cell out. Row r is (r + 1) * 10 px high so that heights can be followed.
std::unique_ptr<CTableCtrl> TwoColumnTable(const std::vector<std::pair<const char*, const char*>>& rows)
{
    auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 0, 2, false, true, 0);
    table->GetCell(0, 0)->SetText(QStringLiteral("A"));
    table->GetCell(0, 1)->SetText(QStringLiteral("B"));
    table->SetRowHeight(0, 20, false);
    for (const auto& [first, second] : rows) {
        const quint32 row = table->InsertItemRow(QString::fromUtf8(first), false, 20);
        table->SetRowHeight(row, (row + 1) * 10, false);
        if (second) {
            auto* cell = new cell_data;
            cell->SetText(QString::fromUtf8(second));
            table->SetCell(row, 1, cell, 0, false);
        }
    }
    return table;
}

QString column(const CTableCtrl& table, unsigned col)
{
    QString texts;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const base_cell_table* cell = table.GetCell(unsigned(row), col);
        texts += (cell ? cell->GetText() : QStringLiteral("-")) + QLatin1Char(' ');
    }
    return texts.trimmed();
}

TEST(TableSort, RowsFollowTheirCellsWithTheirHeightsBelowTheHeaderRow)
{
    const auto table = TwoColumnTable({{"1", "b"}, {"2", "C"}, {"3", nullptr}, {"4", "a"}, {"5", "b"}});
    EXPECT_FALSE(table->SortRowsUsingCellData(1, CTableCtrl::SortAscByCellText));
    // Upper case sorts before lower case; equal texts keep their order; the missing cell goes last.
    EXPECT_EQ(column(*table, 1), QStringLiteral("B C a b b -"));
    EXPECT_EQ(column(*table, 0), QStringLiteral("A 2 4 1 5 3"));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{20, 30, 50, 20, 60, 40}));

    table->SortRowsUsingCellData(1, CTableCtrl::SortDescByCellText);
    EXPECT_EQ(column(*table, 0), QStringLiteral("A 1 5 4 2 3"));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{20, 20, 60, 50, 30, 40}));

    table->SortRowsUsingCellData(2, CTableCtrl::SortAscByCellText);
    EXPECT_EQ(column(*table, 0), QStringLiteral("A 1 5 4 2 3"));
}

TEST(TableSort, ItemDataSortsAsSignedNumbersWithEmptyCellsLast)
{
    const auto table = TwoColumnTable({{"zero", "0"}, {"none", nullptr}, {"minus", "-1"}, {"big", "7"}});
    for (int row = 1; row < table->GetRowCount(); ++row)
        if (base_cell_table* cell = table->GetCell(unsigned(row), 1))
            cell->SetItemData(quint32(cell->GetText().toInt()));
    table->SortRowsUsingCellData(1, CTableCtrl::SortAscByItemDataAsLongNumber);
    EXPECT_EQ(column(*table, 0), QStringLiteral("A minus zero big none"));
    table->SortRowsUsingCellData(1, CTableCtrl::SortDescByItemDataAsLongNumber);
    EXPECT_EQ(column(*table, 0), QStringLiteral("A big zero minus none"));

    cell_data minus;
    minus.SetItemData(quint32(-1));
    EXPECT_FALSE(CTableCtrl::SortAscByItemDataAsLongNumber(nullptr, &minus));
    EXPECT_TRUE(CTableCtrl::SortAscByItemDataAsLongNumber(&minus, nullptr));
    EXPECT_TRUE(CTableCtrl::SortDescByItemDataAsLongNumber(&minus, nullptr));
    EXPECT_FALSE(CTableCtrl::SortAscByCellText(&minus, nullptr));
}

TEST(TableSort, TheHeaderSortMarkChoosesTheDirection)
{
    const auto table = TwoColumnTable({{"b", "x"}, {"c", "x"}, {"a", "x"}});
    auto* header = dynamic_cast<fixed_cell_data*>(table->GetCell(0, 0));
    ASSERT_NE(header, nullptr);
    header->SetImgIndx(0);
    const auto sortByHeader = [&] {
        table->SortRowsUsingCellData(0, header->IsColAscendingOrder() ? CTableCtrl::SortAscByCellText
                                                                       : CTableCtrl::SortDescByCellText);
        header->SwapSortImg();
    };
    sortByHeader();
    EXPECT_EQ(column(*table, 0), QStringLiteral("A a b c"));
    sortByHeader();
    EXPECT_EQ(column(*table, 0), QStringLiteral("A c b a"));
}

TEST(TableSort, SortingEmptiesOnlyAMultipleSelection)
{
    const auto table = TwoColumnTable({{"b", "x"}, {"a", "x"}});
    table->SetSelectionMode(CTableCtrl::selSingleRow);
    table->AddRowToMultipleSelectionSet(1);
    table->SortRowsUsingCellData(0, CTableCtrl::SortAscByCellText);
    EXPECT_TRUE(table->IsRowInMultipleSelectionSet(1));

    table->SetSelectionMode(CTableCtrl::selMultiRows);
    table->AddRowToMultipleSelectionSet(2);
    table->SortRowsUsingCellData(0, CTableCtrl::SortDescByCellText);
    EXPECT_EQ(table->GetSelectedRowsCount(), 0u);
    EXPECT_EQ(column(*table, 0), QStringLiteral("A b a"));
}

TEST(TableCsv, ExportMatchesTheGoldenFile)
{
    const auto table = TwoColumnTable({{"a\nb", "say \"hi\""}, {"caf\u00e9\r\n", "\U0001F600"}, {"x", nullptr}});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(table->SaveToCSV(path, QStringLiteral(";")));
    const QByteArray golden = fileBytes(testDataPath(QStringLiteral("grid/export.csv")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(fileBytes(path), golden);
}

TEST(TableCsv, TheFormatterSeesEveryRowIndexAndMaySupplyTheText)
{
    auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 2, 2, false, true, 0);
    table->GetCell(0, 0)->SetText(QStringLiteral("H"));
    table->GetCell(0, 1)->SetText(QStringLiteral("H2"));
    auto* cell = new cell_data;
    cell->SetText(QStringLiteral("own"));
    table->SetCell(2, 1, cell, 0, false);
    std::vector<QString> calls;
    const auto formatter = [&calls](quint32 row, quint32 col, const base_cell_table* c, QString& text) {
        calls.push_back(QStringLiteral("%1,%2,%3").arg(row).arg(col).arg(c ? c->GetText() : QStringLiteral("null")));
        if (row != 2 || col != 1)
            return 0;
        text = QStringLiteral("formatted");
        return 1;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.csv"));
    ASSERT_TRUE(table->SaveToCSV(path, QStringLiteral("|"), formatter));
    EXPECT_EQ(calls, (std::vector<QString>{"0,0,H", "0,1,H2", "2,0,null", "2,1,own"}));
    EXPECT_EQ(fileBytes(path), QByteArray("\xEF\xBB\xBF\"H\"|\"H2\"|\r\n\"\"|\"formatted\"|\r\n"));
}

TEST(TableCsv, EmptyTablesWriteNothingAndFailuresAreReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.csv"));
    ASSERT_TRUE(writeFileBytes(dir.path(), QStringLiteral("empty.csv"), "old contents").size() > 0);
    CTableCtrl empty;
    EXPECT_TRUE(empty.SaveToCSV(path, QStringLiteral(";")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);

    const auto table = TwoColumnTable({{"x", "y"}});
    EXPECT_FALSE(table->SaveToCSV(dir.filePath(QStringLiteral("missing/out.csv")), QStringLiteral(";")));
    EXPECT_FALSE(table->SaveToCSV(QString(), QStringLiteral(";")));
    EXPECT_FALSE(table->SaveToCSV(path, QString()));
    EXPECT_EQ(QFile(path).size(), 0);
    // A device that takes no bytes fails the write: the answer must not be success, and the
    // device stays a device (writing aside and renaming would put a plain file in its place).
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        EXPECT_FALSE(table->SaveToCSV(QStringLiteral("/dev/full"), QStringLiteral(";")));
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
}

TEST(TableFind, FindByCellTextWalksOneColumnAndPassesGaps)
{
    const auto table = TwoColumnTable({{"1", "Alpha"}, {"2", nullptr}, {"3", "alphabet"}, {"4", "Beta"}});
    struct Case
    {
        long start;
        const char* text;
        bool matchCase, wholeText, down;
        bool found;
        long rowAfter;
    };
    const Case cases[] = {
        {1, "alpha", false, true, true, true, 1},   {2, "alpha", false, false, true, true, 3},
        {2, "alpha", true, true, true, false, 6},   {4, "ALPHA", false, false, false, true, 3},
        {0, "A", false, false, true, false, 1},     {1, "Beta", true, true, false, false, -1},
        {4, "Alpha", true, false, false, true, 1},  {9, "Alpha", false, false, false, false, 8},
    };
    for (const Case& c : cases) {
        long row = c.start;
        EXPECT_EQ(table->FindByCellText(row, 1, QString::fromLatin1(c.text), c.matchCase, c.wholeText, c.down), c.found)
            << c.start << ' ' << c.text;
        EXPECT_EQ(row, c.rowAfter) << c.start << ' ' << c.text;
    }
    long row = 1;
    EXPECT_FALSE(table->FindByCellText(row, 7, QStringLiteral("Alpha"), false, false, true));
}

TEST(TableFind, FindTextInCellsScansRowsFromTheStartColumn)
{
    const auto table = TwoColumnTable({{"one", "Two"}, {"three", "four"}});
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("a"), QSize(0, 0)), QSize(-1, -1));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("o"), QSize(0, 0)), QSize(1, 0));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("two"), QSize(0, 0)), QSize(1, 1));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("o"), QSize(1, 1)), QSize(1, 1));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("E"), QSize(1, 1)), QSize(-1, -1));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("three"), QSize(2, 0)), QSize(2, 0));
    EXPECT_EQ(table->FindTextInCells(QStringLiteral("one"), QSize(-1, 0)), QSize(-1, -1));
}

TEST(TableFindDialog, FindNextSearchesTheBoundColumnWithTheDialogsOptions)
{
    using Dialog = CTableCtrlFindReplaceDialog;
    const auto table = TwoColumnTable({{"1", "Alpha"}, {"2", "beta"}, {"3", "alphabet"}});
    QWidget owner;
    QPointer<Dialog> dialog = new Dialog;
    EXPECT_EQ(dialog->SetSearchColumn(1), -1);
    EXPECT_EQ(dialog->GetSearchColumn(), 1);
    long next = 1;
    std::vector<long> hits;
    int closings = 0;
    dialog->SetRequestHandler([&](Dialog& d) {
        if (d.IsTerminating()) {
            ++closings;
            return;
        }
        ASSERT_TRUE(d.FindNext());
        long row = next;
        const bool found = d.FindNextInTable(row, table.get());
        hits.push_back(found ? row : -1);
        next = found ? row + 1 : 1;
    });
    ASSERT_TRUE(dialog->Create(true, QStringLiteral("alpha"), {}, Dialog::FR_DOWN, &owner));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("replace"))->isVisible());
    EXPECT_EQ(dialog->GetFlags(), quint32(Dialog::FR_DOWN));
    auto* findNext = dialog->findChild<QPushButton*>(QStringLiteral("findNext"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(hits, (std::vector<long>{1, 3, -1}));

    hits.clear();
    dialog->findChild<QCheckBox*>(QStringLiteral("wholeWord"))->setChecked(true);
    dialog->findChild<QCheckBox*>(QStringLiteral("matchCase"))->setChecked(true);
    EXPECT_EQ(dialog->GetFlags(), quint32(Dialog::FR_DOWN | Dialog::FR_WHOLEWORD | Dialog::FR_MATCHCASE));
    dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("Alpha"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    QTest::mouseClick(findNext, Qt::LeftButton);
    EXPECT_EQ(hits, (std::vector<long>{1, -1}));

    dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"))->clear();
    EXPECT_FALSE(findNext->isEnabled());
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(dialog.isNull());
}

TEST(TableFindDialog, TheReplaceDialogFitsASmallScreenWithItsButtonsInView)
{
    using Dialog = CTableCtrlFindReplaceDialog;
    QWidget owner;
    QPointer<Dialog> dialog = new Dialog;
    ASSERT_TRUE(dialog->Create(false, QStringLiteral("alpha"), QStringLiteral("beta"), Dialog::FR_DOWN, &owner));
    ExpectFitsSmallScreen(*dialog, {dialog->findChild<QPushButton*>(QStringLiteral("replace"))});
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST(TableFindDialog, WithoutAColumnNothingIsSearched)
{
    const auto table = TwoColumnTable({{"1", "Alpha"}});
    CTableCtrlFindReplaceDialog dialog;
    long row = 1;
    EXPECT_FALSE(dialog.FindNextInTable(row, table.get()));
    EXPECT_EQ(row, 1);
    dialog.SetSearchColumn(1);
    EXPECT_TRUE(dialog.FindNextInTable(row, table.get()));
    EXPECT_EQ(row, 1);
}

} // namespace
