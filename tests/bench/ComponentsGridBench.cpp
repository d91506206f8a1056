// The components grid over a layout of 2,000 elements of every class, in a window of 1280 x 800
// on Qt's offscreen platform with the program's services and shipped language database: filling
// it from the document, applying the function-type filter for inputs to the full grid, and
// sorting by Code, each beside a plain table taking the same texts in place of what it showed
// (and sorting them by the same numbers) in the same run. Prints the medians of 15 runs after 3 warm-ups and the ratios; exits non-zero when
// one of the three costs more than 3 times its baseline.
#include "BenchServices.h"
#include "BenchTiming.h"
#include "DocumentLayoutBuilder.h"

#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_data.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CComponentsGrid.h"

#include <cstdio>
#include <functional>
#include <vector>

using namespace BenchTiming;
using namespace LayoutMatrixSpace;
using CustomUICtrls::CComponentsGrid;
using CustomUICtrls::CTableCtrl;

namespace {

constexpr int ElementCount = 2000;
constexpr int WarmUps = 3;
constexpr int Runs = 15;
constexpr double Bound = 3.0;
constexpr int PictogramType = 40;

// Ids that do not arrive in order, so that sorting has work to do: 7919 is prime to 2,000.
long scrambledId(int index) { return long(index) * 7919 % ElementCount + 1; }

// Every class the grid tells apart, in turn; each container holds two inputs and each device
// an output, which count among the 2,000.
void buildLayout(CMovrekDoc& document)
{
    using namespace LayoutFixtureTypes;
    DocumentLayoutBuilder layout(document);
    int index = 0;
    const auto next = [&] { return scrambledId(index++); };
    while (index < ElementCount) {
        const auto describe = [&](CLayoutElement& element) {
            element.SetDescription(QStringLiteral("Element %1").arg(element.GetId()));
            element.SetManufacturer(QStringLiteral("Maker %1").arg(element.GetId() % 17));
            element.SetLabelBkColor(quint32(element.GetId()) * 0x010203u & 0xFFFFFFu);
        };
        switch (index % 12) {
        case 0: describe(layout.place<CLayoutInputElement>(next(), InputType)); break;
        case 1: describe(layout.place<CLayoutOutputElement>(next(), OutputType)); break;
        case 2: describe(layout.place<CLayoutLogicBlock>(next(), LogicType)); break;
        case 3: describe(layout.place<CLayoutPLC>(next(), PLCType)); break;
        case 4: describe(layout.place<CLayoutSafetyRelay>(next(), RelayType)); break;
        case 5: describe(layout.place<CLayoutIOModule>(next(), IOModuleType)); break;
        case 6: describe(layout.place<CLayoutResetElement>(next(), ResetType)); break;
        case 7: describe(layout.place<CLayoutAuxRelay>(next(), AuxRelayType)); break;
        case 8: describe(layout.place<CLayoutPictogram>(next(), PictogramType)); break;
        case 9: {
            auto& box = layout.place<CLayoutContainer>(next(), ContainerType);
            describe(box);
            for (int held = 0; held < 2 && index < ElementCount; ++held)
                describe(layout.place<CLayoutInputElement>(next(), InputType, &box));
            break;
        }
        case 10: {
            auto& device = layout.place<CLayoutESSElement>(next(), ESSType);
            describe(device);
            if (index < ElementCount)
                describe(layout.place<CLayoutOutputElement>(next(), OutputType, &device));
            break;
        }
        default: describe(layout.place<CLayoutEMSElement>(next(), ESSType)); break;
        }
    }
}

// The grid's texts and the Code cells' numbers, row by row, the header row first.
struct GridTexts
{
    std::vector<std::vector<QString>> rows;
    std::vector<quint32> codes;
};

GridTexts textsOf(const CComponentsGrid& grid)
{
    GridTexts texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        std::vector<QString>& line = texts.rows.emplace_back();
        for (int col = 0; col < grid.GetColCount(); ++col) {
            const CustomUICtrls::base_cell_table* cell = grid.GetCell(unsigned(row), unsigned(col));
            line.push_back(cell ? cell->GetText() : QString());
        }
        const CustomUICtrls::base_cell_table* code = grid.GetCell(unsigned(row), 0);
        texts.codes.push_back(code ? code->GetItemData() : 0);
    }
    return texts;
}

// The baseline: the same texts as plain text cells, the Code cells with the same numbers.
bool fillPlain(CTableCtrl& table, const GridTexts& texts)
{
    table.DeleteAllRows(false);
    const unsigned rows = unsigned(texts.rows.size());
    const unsigned cols = unsigned(texts.rows.front().size());
    table.SetTableSizes(160, 32, rows - 1, cols, false, true, 0);
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned col = 0; col < cols; ++col) {
            auto* cell = new CustomUICtrls::cell_data;
            cell->SetText(texts.rows[row][col]);
            if (col == 0)
                cell->SetItemData(texts.codes[row]);
            table.SetCell(row, col, cell, 24, false);
        }
    return table.GetRowCount() == int(rows);
}

bool codesAscending(const CTableCtrl& table)
{
    for (int row = 2; row < table.GetRowCount(); ++row)
        if (qint32(table.GetCell(unsigned(row), 0)->GetItemData()) < qint32(table.GetCell(unsigned(row - 1), 0)->GetItemData()))
            return false;
    return true;
}

void printPair(const char* what, const Pair& pair)
{
    std::printf("%-8s grid %9.2f ms  plain table %9.2f ms  ratio %5.2f (bound %.1f)%s\n", what, pair.measured,
                pair.baseline, pair.ratio(), Bound, pair.ratio() <= Bound ? "" : "  MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowRun run(argc, argv);
    if (!run.Start())
        return 2;
    CMovrekDoc document{&run.clock};
    buildLayout(document);

    CComponentsGrid grid;
    grid.resize(1280, 800);
    grid.show();
    CTableCtrl plain;
    plain.resize(1280, 800);
    plain.show();
    QApplication::processEvents();
    if (!grid.Init(&document, CComponentsGrid::AllColumnsMask) || grid.Populate(true, nullptr) != ElementCount) {
        std::fprintf(stderr, "the grid does not show the %d elements\n", ElementCount);
        return 2;
    }
    const GridTexts all = textsOf(grid);

    const Pair fill = medianOf(
        WarmUps, Runs, [&] { return grid.Populate(true, nullptr) == ElementCount; },
        [&] { return fillPlain(plain, all); });

    grid.SetFunctionFilter(CComponentsGrid::filterInput);
    const int inputs = grid.Populate(true, nullptr);
    const GridTexts filtered = textsOf(grid);
    const Pair filter = medianOf(
        WarmUps, Runs, [&] { grid.SetFunctionFilter(CComponentsGrid::filterAll); grid.Populate(true, nullptr); },
        [&] {
            grid.SetFunctionFilter(CComponentsGrid::filterInput);
            return grid.Populate(true, nullptr) == inputs;
        },
        [&] { fillPlain(plain, all); }, [&] { return fillPlain(plain, filtered); });
    grid.SetFunctionFilter(CComponentsGrid::filterAll);

    const Pair sort = medianOf(
        WarmUps, Runs, [&] { grid.Populate(true, nullptr); },
        [&] { return grid.SortRowsByColumnId(CComponentsGrid::colCode, true) && codesAscending(grid); },
        [&] { fillPlain(plain, all); },
        [&] {
            plain.SortRowsUsingCellData(0, &CTableCtrl::SortAscByItemDataAsLongNumber);
            return codesAscending(plain);
        });

    std::printf("%d elements (%d inputs), %d columns, 1280x800 window, median of %d after %d warm-ups\n",
                ElementCount, inputs, grid.GetColCount(), Runs, WarmUps);
    printPair("fill", fill);
    printPair("filter", filter);
    printPair("sort", sort);
    const bool kept = fill.ratio() <= Bound && filter.ratio() <= Bound && sort.ratio() <= Bound;
    return kept ? 0 : 1;
}
