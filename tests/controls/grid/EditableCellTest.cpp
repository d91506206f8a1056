#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <memory>
#include <optional>

using namespace CustomUICtrls;

namespace {

tableDisplayConfig editableCellColours()
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(240, 240, 240);
    colors.cellTxtColor = RGBValue(0, 0, 160);
    colors.selectionColor = RGBValue(50, 255, 255);
    colors.selectionAlpha = 20;
    return colors;
}


// Pixels that are clearly green: the tick of a checked box.
int editableCellGreenPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.green() > 100 && c.red() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return count;
}

TEST(ButtonCell, IsAButtonNotAnEditableText)
{
    const button_cell_data cell;
    EXPECT_EQ(cell.GetTextFormat(), quint32(DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX));
    EXPECT_EQ(cell.IsTxtEditable(), 0);
    EXPECT_EQ(cell.GetImgWidth(), 0);
    EXPECT_EQ(button_cell_data().CellProcessClickMessage(), 1);
}

TEST(ButtonCell, WithoutTextIsAsHighAsItsIcon)
{
    const QFont font = QApplication::font();
    const QRect rect(0, 0, 120, 10);
    button_cell_data empty;
    EXPECT_EQ(empty.MeasureContentsHeight(&font, rect), 18);
    empty.SetIcon(SolidIcon(24, Qt::red), 24);
    EXPECT_EQ(empty.MeasureContentsHeight(&font, rect), 26);
    button_cell_data labelled;
    labelled.SetText(QStringLiteral("Line one\nLine two\nLine three"));
    cell_data text;
    text.SetText(labelled.GetText());
    EXPECT_EQ(labelled.MeasureContentsHeight(&font, rect), text.MeasureContentsHeight(&font, rect));
    EXPECT_GT(labelled.MeasureContentsHeight(&font, rect), 18);
}

TEST(ButtonCell, ActsOnTheReleaseThroughItsFunctionObject)
{
    auto table = ShownTable(300, 200);
    struct Call
    {
        unsigned row, col;
        QPoint point;
        const button_cell_data* cell;
        const CTableCtrl* table;
    };
    std::vector<Call> calls;
    button_cell_data cell([&](unsigned row, unsigned col, const QPoint& point, button_cell_data* c,
                              const CTableCtrl* t) { calls.push_back({row, col, point, c, t}); });
    const QRect rect(10, 10, 80, 20);
    // The press (bit 0 set) does nothing.
    EXPECT_EQ(cell.OnClick(1, rect, CellPos{3, 2}, QPoint(20, 15), table.get()), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(cell.OnClick(0, rect, CellPos{3, 2}, QPoint(20, 15), table.get()), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].row, 3u);
    EXPECT_EQ(calls[0].col, 2u);
    EXPECT_EQ(calls[0].point, QPoint(20, 15));
    EXPECT_EQ(calls[0].cell, &cell);
    EXPECT_EQ(calls[0].table, table.get());

    // Copies call the same function object, with themselves.
    const std::unique_ptr<base_cell_table> copy(cell.clone());
    EXPECT_EQ(copy->OnClick(0, rect, CellPos{4, 1}, QPoint(), table.get()), 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].cell, copy.get());

    button_cell_data silent;
    EXPECT_EQ(silent.OnClick(0, rect, CellPos{3, 2}, QPoint(20, 15), table.get()), 0);
}

TEST(ButtonCell, DrawsItsBackgroundAndText)
{
    const ScopedTableColors colours(editableCellColours());
    button_cell_data cell;
    cell.SetText(QStringLiteral("Go"));
    const QImage plain = DrawCellOnCanvas(cell, QSize(80, 24));
    EXPECT_EQ(plain.pixelColor(1, 1), QColor(240, 240, 240));
    EXPECT_GT(CountPixels(plain, QColor(0, 0, 160)), 0);
    EXPECT_EQ(CountPixels(plain, Qt::magenta), 0);
    const QImage selected = DrawCellOnCanvas(cell, QSize(80, 24), 1);
    EXPECT_NE(selected.pixelColor(1, 1), QColor(240, 240, 240));
}

// A table whose active cell a test sets.
class ButtonActiveCellTable : public CTableCtrl
{
public:
    void SetActive(const CellPos& cell) { m_activeCell = cell; }
};

TEST(ButtonCell, TheActiveSelectedButtonShowsAFocusFrame)
{
    const ScopedTableColors colours(editableCellColours());
    ButtonActiveCellTable table;
    button_cell_data cell;
    const QRect rect(0, 0, 80, 24);
    const auto draw = [&](int selected) {
        QImage canvas(rect.size(), QImage::Format_RGB32);
        QPainter painter(&canvas);
        cell.Draw(&painter, 1, 1, rect, selected, nullptr, &table);
        return canvas;
    };
    const QImage inactive = draw(1);
    table.SetActive(CellPos{1, 1});
    const QImage active = draw(1);
    // Only the frame two pixels inside the cell differs.
    int frameChanges = 0;
    int otherChanges = 0;
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x) {
            const bool onFrame = ((y == 2 || y == rect.height() - 3) && x >= 2 && x <= rect.width() - 3) ||
                                 ((x == 2 || x == rect.width() - 3) && y >= 2 && y <= rect.height() - 3);
            const bool changed = active.pixel(x, y) != inactive.pixel(x, y);
            (onFrame ? frameChanges : otherChanges) += changed ? 1 : 0;
        }
    EXPECT_GT(frameChanges, 40);
    EXPECT_EQ(otherChanges, 0);
    // Not selected, the active button has no frame.
    const QImage unselectedActive = draw(0);
    table.SetActive(CellPos{2, 2});
    EXPECT_EQ(draw(0), unselectedActive);
}

TEST(CheckBoxCell, SharesItsPicturesWhileAnyCheckBoxLives)
{
    ASSERT_EQ(checkbox_cell_data::LiveCells(), 0u);
    EXPECT_TRUE(checkbox_cell_data::CheckedIcon().isNull());
    {
        auto first = std::make_unique<checkbox_cell_data>();
        EXPECT_EQ(checkbox_cell_data::LiveCells(), 1u);
        EXPECT_FALSE(checkbox_cell_data::CheckedIcon().isNull());
        EXPECT_FALSE(checkbox_cell_data::UncheckedIcon().isNull());
        // A clone counts itself, and destroying it leaves the pictures to the source.
        std::unique_ptr<base_cell_table> copy(first->clone());
        EXPECT_EQ(checkbox_cell_data::LiveCells(), 2u);
        copy.reset();
        EXPECT_EQ(checkbox_cell_data::LiveCells(), 1u);
        EXPECT_FALSE(checkbox_cell_data::CheckedIcon().isNull());
        first.reset();
        EXPECT_EQ(checkbox_cell_data::LiveCells(), 0u);
        EXPECT_TRUE(checkbox_cell_data::CheckedIcon().isNull());
        EXPECT_TRUE(checkbox_cell_data::UncheckedIcon().isNull());
    }
    const checkbox_cell_data again;
    EXPECT_FALSE(checkbox_cell_data::CheckedIcon().isNull());
}

TEST(CheckBoxCell, ConstructorsSetFormatStateAndIconSize)
{
    const checkbox_cell_data plain;
    EXPECT_EQ(plain.GetTextFormat(), quint32(DT_CENTER | DT_VCENTER));
    EXPECT_EQ(plain.GetCheck(), 0);
    EXPECT_EQ(plain.IsTxtEditable(), 0);
    EXPECT_EQ(plain.GetIconWidth(), 32);
    EXPECT_EQ(plain.GetImgWidth(), 0);
    const checkbox_cell_data checked(DT_RIGHT, 1);
    EXPECT_EQ(checked.GetTextFormat(), quint32(DT_RIGHT));
    EXPECT_EQ(checked.GetCheck(), 1);

    const unsigned savedWidth = base_cell_table::m_defaultImgWidth;
    base_cell_table::m_defaultImgWidth = 12;
    checkbox_cell_data small;
    base_cell_table::m_defaultImgWidth = savedWidth;
    EXPECT_EQ(small.GetIconWidth(), 24);
    EXPECT_EQ(small.MeasureContentsHeight(nullptr, QRect()), 26);
    // Its icon is the check picture: another one is ignored.
    small.SetIcon(SolidIcon(16, Qt::red));
    EXPECT_TRUE(small.GetIcon().isNull());
    EXPECT_EQ(small.GetIconWidth(), 24);
}

struct CheckSquareCase
{
    const char* name;
    quint32 format;
    QRect cell;
    QRect square;
};

class CheckBoxSquare : public ::testing::TestWithParam<CheckSquareCase>
{
};

TEST_P(CheckBoxSquare, FollowsTheTextAlignment)
{
    const CheckSquareCase& c = GetParam();
    const checkbox_cell_data cell(c.format, 0);
    EXPECT_EQ(cell.GetIconRect(c.cell), c.square);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxSquare,
    ::testing::Values(CheckSquareCase{"centred", DT_CENTER | DT_VCENTER, QRect(0, 0, 100, 40), QRect(34, 4, 32, 32)},
                      CheckSquareCase{"topLeft", DT_LEFT, QRect(10, 20, 100, 40), QRect(12, 22, 32, 32)},
                      CheckSquareCase{"bottomRight", DT_RIGHT | DT_BOTTOM, QRect(0, 0, 100, 40),
                                      QRect(66, 6, 32, 32)},
                      // Lower than the picture: a square of half its side.
                      CheckSquareCase{"lowCell", DT_CENTER | DT_VCENTER, QRect(0, 0, 100, 20), QRect(42, 2, 16, 16)}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckClickCase
{
    const char* name;
    unsigned flags;
    // Empty: no function object, the table's parent is asked.
    std::optional<int> functionAnswer;
    long parentAnswer;
    long result;
    int checkAfter;
    size_t parentRecords;
};

class CheckBoxClick : public ::testing::TestWithParam<CheckClickCase>
{
};

TEST_P(CheckBoxClick, TogglesUnlessRefused)
{
    const CheckClickCase& c = GetParam();
    SinkHeldTable<> held(4, 3);
    held.sink.answer = [&](const NMTABLECELL&) { return c.parentAnswer; };
    std::vector<int> statesSeen;
    checkbox_cell_data::ClickFunc onClick;
    if (c.functionAnswer)
        onClick = [&](unsigned, unsigned, const QPoint&, const checkbox_cell_data*, const CTableCtrl*, int before) {
            statesSeen.push_back(before);
            return *c.functionAnswer;
        };
    auto* cell = new checkbox_cell_data(onClick, DT_CENTER | DT_VCENTER, 1);
    cell->SetItemData(0x1234);
    held.table->SetCell(2, 1, cell, 20, false);
    EXPECT_EQ(cell->OnClick(c.flags, held.table->GetCellRect(2, 1), CellPos{2, 1}, QPoint(5, 5), held.table),
              c.result);
    EXPECT_EQ(cell->GetCheck(), c.checkAfter);
    ASSERT_EQ(held.sink.records.size(), c.parentRecords);
    if (c.parentRecords) {
        EXPECT_EQ(held.sink.records[0].hdr.code, TableNotify::CellEdited);
        EXPECT_EQ(held.sink.records[0].row, 2);
        EXPECT_EQ(held.sink.records[0].col, 1);
        EXPECT_EQ(held.sink.records[0].value, 0x1234u);
        EXPECT_EQ(held.sink.records[0].cell, cell);
    }
    if (c.functionAnswer && c.flags == 0) {
        EXPECT_EQ(statesSeen, std::vector<int>{1});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxClick,
    ::testing::Values(CheckClickCase{"pressIgnored", 1, std::nullopt, 0, 0, 1, 0},
                      CheckClickCase{"parentApproves", 0, std::nullopt, 0, 1, 0, 1},
                      CheckClickCase{"parentVetoes", 0, std::nullopt, -1, 1, 1, 1},
                      CheckClickCase{"functionApproves", 0, 1, -1, 1, 0, 0},
                      CheckClickCase{"functionRefuses", 0, 0, 0, 0, 1, 0},
                      CheckClickCase{"functionPressIgnored", 1, 1, 0, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckBoxCell, DrawsTheTickOnlyWhenChecked)
{
    const ScopedTableColors colours(editableCellColours());
    checkbox_cell_data cell;
    const QImage clear = DrawCellOnCanvas(cell, QSize(60, 40));
    EXPECT_EQ(editableCellGreenPixels(clear), 0);
    EXPECT_EQ(clear.pixelColor(1, 1), QColor(240, 240, 240));
    // The white inside of the box.
    EXPECT_GT(CountPixels(clear, Qt::white), 100);
    cell.SetCheck(1);
    EXPECT_GT(editableCellGreenPixels(DrawCellOnCanvas(cell, QSize(60, 40))), 20);
    // The text is never drawn.
    cell.SetCheck(0);
    cell.SetText(QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(DrawCellOnCanvas(cell, QSize(60, 40)), clear);
}

TEST(CheckBoxCell, RefusesPastes)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    checkbox_cell_data cell;
    cell.SetText(QStringLiteral("kept"));
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetText(), QStringLiteral("kept"));
}

TEST(CheckBoxCell, CopiesCarryStateAndFunctionObject)
{
    int calls = 0;
    checkbox_cell_data source(
        [&](unsigned, unsigned, const QPoint&, const checkbox_cell_data*, const CTableCtrl*, int) {
            ++calls;
            return 1;
        },
        DT_LEFT, 1);
    checkbox_cell_data target;
    target = source;
    EXPECT_EQ(target.GetCheck(), 1);
    EXPECT_EQ(target.GetTextFormat(), quint32(DT_LEFT));
    EXPECT_EQ(target.OnClick(0, QRect(), CellPos{1, 1}, QPoint(), nullptr), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target.GetCheck(), 0);
    EXPECT_EQ(source.GetCheck(), 1);
}

struct CheckOrderCase
{
    const char* name;
    int a;
    int b;
    bool ascending;
    bool descending;
};

class CheckBoxOrder : public ::testing::TestWithParam<CheckOrderCase>
{
};

TEST_P(CheckBoxOrder, ComparesStatesAsSignedNumbers)
{
    const CheckOrderCase& c = GetParam();
    checkbox_cell_data a(DT_LEFT, c.a);
    checkbox_cell_data b(DT_LEFT, c.b);
    EXPECT_EQ(CTableCtrl::SortAscByItemCheckBox(&a, &b), c.ascending);
    EXPECT_EQ(CTableCtrl::SortDescByItemCheckBox(&a, &b), c.descending);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxOrder,
                         ::testing::Values(CheckOrderCase{"clearBeforeChecked", 0, 1, true, false},
                                           CheckOrderCase{"checkedAfterClear", 1, 0, false, true},
                                           CheckOrderCase{"equal", 1, 1, false, false},
                                           CheckOrderCase{"negativeFirst", -1, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckBoxSorting, MissingOrOtherCellsAreNeverBefore)
{
    checkbox_cell_data checked(DT_LEFT, 1);
    cell_data text;
    EXPECT_FALSE(CTableCtrl::SortAscByItemCheckBox(nullptr, &checked));
    EXPECT_FALSE(CTableCtrl::SortAscByItemCheckBox(&checked, nullptr));
    EXPECT_FALSE(CTableCtrl::SortDescByItemCheckBox(&checked, &text));
    EXPECT_FALSE(CTableCtrl::SortDescByItemCheckBox(&text, &checked));
}

TEST(CheckBoxSorting, SortsTableRowsByTheirBoxes)
{
    auto table = ShownTable(300, 200);
    table->SetTableSizes(60, 20, 5, 2, true, true, 0);
    const int states[] = {1, 0, 1, 0};
    for (unsigned row = 1; row <= 4; ++row) {
        auto* box = new checkbox_cell_data(DT_LEFT, states[row - 1]);
        box->SetItemData(row);
        table->SetCell(row, 1, box, 20, false);
    }
    table->SortRowsUsingCellData(1, CTableCtrl::SortAscByItemCheckBox);
    std::vector<quint32> order;
    for (unsigned row = 1; row <= 4; ++row)
        order.push_back(table->GetCell(row, 1)->GetItemData());
    EXPECT_EQ(order, (std::vector<quint32>{2, 4, 1, 3}));
}

} // namespace
