#include "controls/CGridCellButton.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace CustomUICtrls;

namespace {

// A 2 x 2 table whose cell (0, 1) is a button cell showing its button.
struct ButtonGrid
{
    explicit ButtonGrid(int rowHeight = 30)
    {
        table.setItemDelegate(cells);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                table.setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
        table.setColumnWidth(1, 150);
        table.verticalHeader()->setMinimumSectionSize(1);
        table.setRowHeight(0, rowHeight);
        table.resize(400, 200);
        cells->Cell(index()).ShowButton(true);
    }
    QModelIndex index() const { return table.model()->index(0, 1); }
    const CGridCellButton::Button& button() const { return *cells->FindCell(index()); }
    QRect cellRect() const { return table.visualRect(index()); }
    QImage drawn() { return table.viewport()->grab().toImage(); }
    void click(const QPoint& at) { QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at); }

    QTableWidget table{2, 2};
    CGridCellButton* cells = new CGridCellButton(&table);
};

QImage part(const QImage& image, const QRect& rect)
{
    return image.copy(rect);
}

} // namespace

TEST(GridCellButton, ThemePresetsAndTheirLimits)
{
    struct Preset { int kind; const char* themeClass; int part; };
    const Preset presets[] = {{0, "Window", 23}, {1, "Window", 18}, {2, "Window", 19},
                              {3, "Tooltip", 7}, {4, "Spin", 3}, {5, "DatePicker", 3}};
    for (const Preset& preset : presets) {
        CGridCellButton::Button button;
        button.pushedState = button.selectedState = button.normalState = 4;
        button.SetThemePart(preset.kind);
        EXPECT_EQ(button.themeClass, QLatin1String(preset.themeClass)) << preset.kind;
        EXPECT_EQ(button.partId, preset.part) << preset.kind;
        EXPECT_EQ(std::tuple(button.pushedState, button.selectedState, button.normalState), std::tuple(3, 2, 1));
    }
    for (int kind : {6, -1}) {
        CGridCellButton::Button button;
        button.SetThemePart(4);
        button.normalState = 4;
        button.SetThemePart(kind);
        EXPECT_EQ(button.themeClass, QStringLiteral("Spin"));
        EXPECT_EQ(button.partId, 3);
        EXPECT_EQ(button.normalState, 4);
    }
    const CGridCellButton::Button fresh;
    EXPECT_EQ(std::tuple(fresh.themeClass, fresh.partId, fresh.pushed, fresh.shown, fresh.cellRect),
              std::tuple(QStringLiteral("Window"), 23, false, false, QRect()));
    EXPECT_EQ(std::tuple(fresh.pushedState, fresh.selectedState, fresh.normalState), std::tuple(3, 2, 1));
}

TEST(GridCellButton, ButtonAndTextRectangles)
{
    QTableWidget table;
    CGridCellButton cells(&table);
    const int w = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    ASSERT_GT(w, 6);
    EXPECT_EQ(cells.ButtonRect(QRect(10, 20, 100, w + 10)), QRect(110 - w, 20, w, w + 10));
    // A lower cell gets a square button centred on it, rounded toward zero.
    EXPECT_EQ(cells.ButtonRect(QRect(10, 20, 100, w - 5)), QRect(110 - w, 20 - 2, w, w));
    EXPECT_EQ(cells.TextRect(QRect(10, 20, 100, 30), true), QRect(10, 20, 100 - w, 30));
    EXPECT_EQ(cells.TextRect(QRect(10, 20, 100, 30), false), QRect(10, 20, 100 - 2 * cells.CellMargin(), 30));
    EXPECT_EQ(cells.TextRect(QRect(10, 20, w - 4, 30), true), QRect(6, 20, 0, 30));
}

TEST(GridCellButton, AClickFlipsTheButtonOnlyInAnEditableCell)
{
    struct ClickCase { const char* name; bool readOnly; bool gridEdits; bool shown; bool onButton; bool flips; };
    const ClickCase cases[] = {
        {"editable", false, true, true, true, true},
        {"read-only cell", true, true, true, true, false},
        {"grid without editing", false, false, true, true, false},
        {"button hidden", false, true, false, true, false},
        {"click on the text", false, true, true, false, false},
    };
    for (const ClickCase& c : cases) {
        ButtonGrid grid;
        if (c.readOnly)
            grid.table.item(0, 1)->setFlags(grid.table.item(0, 1)->flags() & ~Qt::ItemIsEditable);
        if (!c.gridEdits)
            grid.table.setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid.cells->Cell(grid.index()).ShowButton(c.shown);
        grid.table.show();
        grid.drawn();
        ASSERT_EQ(grid.button().cellRect, grid.cellRect()) << c.name;
        const QPoint at = c.onButton ? grid.cells->ButtonRect(grid.cellRect()).center() : grid.cellRect().topLeft() + QPoint(5, 5);
        grid.click(at);
        EXPECT_EQ(grid.button().pushed, c.flips) << c.name;
        grid.click(at);
        EXPECT_FALSE(grid.button().pushed) << c.name;
    }
}

TEST(GridCellButton, TheButtonIsDrawnAndShowsWhenPushed)
{
    ButtonGrid grid;
    grid.table.show();
    const QRect button = grid.cells->ButtonRect(grid.cellRect());
    const QImage shown = grid.drawn();
    grid.cells->Cell(grid.index()).ShowButton(false);
    const QImage hidden = grid.drawn();
    EXPECT_NE(part(shown, button), part(hidden, button));

    grid.cells->Cell(grid.index()).ShowButton(true);
    grid.click(button.center());
    ASSERT_TRUE(grid.button().pushed);
    EXPECT_NE(part(grid.drawn(), button), part(shown, button));
}

TEST(GridCellButton, ALowCellHidesItsButtonButStillTakesTheClick)
{
    QTableWidget probe;
    const int w = probe.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &probe);
    ButtonGrid grid(w - 6);
    grid.table.show();
    const QRect cell = grid.cellRect();
    ASSERT_LT(cell.height(), w);
    const QImage shown = grid.drawn();
    grid.cells->Cell(grid.index()).ShowButton(false);
    const QImage hidden = grid.drawn();
    // Only the text moves when the button is hidden; the button's place stays empty.
    EXPECT_EQ(part(shown, grid.cells->ButtonRect(cell) & cell), part(hidden, grid.cells->ButtonRect(cell) & cell));

    grid.cells->Cell(grid.index()).ShowButton(true);
    grid.click(QPoint(cell.right() - 2, cell.center().y()));
    EXPECT_TRUE(grid.button().pushed);
}

TEST(GridCellButton, TheExtentMakesRoomForTheButtonAndWrappedText)
{
    ButtonGrid grid;
    grid.table.setWordWrap(true);
    QStyleOptionViewItem option;
    option.initFrom(grid.table.viewport());
    option.features = QStyleOptionViewItem::WrapText;
    grid.table.item(0, 0)->setText(grid.table.item(0, 1)->text());
    const QSize text = grid.cells->sizeHint(option, grid.table.model()->index(0, 0));
    const int added = 2 * grid.cells->CellMargin()
                      + grid.table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid.table);
    const QSize button = grid.cells->sizeHint(option, grid.index());
    EXPECT_EQ(button, QSize(text.width() + added, std::max(text.height(), added)));

    // Once drawn into a narrow cell, long text is measured wrapped at that width.
    QString words;
    for (int i = 0; i < 12; ++i)
        words += QStringLiteral("word ");
    grid.table.item(0, 1)->setText(words);
    grid.table.setColumnWidth(1, 60);
    grid.table.show();
    grid.drawn();
    const QSize wrapped = grid.cells->sizeHint(option, grid.index());
    EXPECT_GT(wrapped.height(), 3 * grid.table.fontMetrics().height());
}

TEST(GridCellButton, TheButtonFollowsItsCellWhenRowsMove)
{
    ButtonGrid grid;
    grid.cells->Cell(grid.index()).pushed = true;
    grid.table.insertRow(0);
    EXPECT_EQ(grid.cells->FindCell(grid.table.model()->index(0, 1)), nullptr);
    const CGridCellButton::Button* moved = grid.cells->FindCell(grid.table.model()->index(1, 1));
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->pushed);
    grid.table.removeRow(1);
    for (int row = 0; row < grid.table.rowCount(); ++row)
        EXPECT_EQ(grid.cells->FindCell(grid.table.model()->index(row, 1)), nullptr);
    EXPECT_FALSE(grid.cells->Cell(grid.table.model()->index(0, 1)).pushed);
}
