#include "GridTestSupport.h"
#include "MouseInput.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_data.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

using namespace CustomUICtrls;

namespace {

// How many records of the code the window received, and the last of them.
int dragClipCount(const RecordingTableSink& sink, int code)
{
    return int(std::count_if(sink.records.begin(), sink.records.end(),
                             [code](const NMTABLECELL& record) { return record.hdr.code == code; }));
}

const NMTABLECELL* dragClipLast(const RecordingTableSink& sink, int code)
{
    for (auto record = sink.records.rbegin(); record != sink.records.rend(); ++record)
        if (record->hdr.code == code)
            return &*record;
    return nullptr;
}

// The table with its protected drag steps in reach of the tests.
class DragClipTable : public CTableCtrl
{
public:
    using CTableCtrl::CTableCtrl;
    using CTableCtrl::CaptureRect;
    using CTableCtrl::DrawRowDragImage;
    using CTableCtrl::UpdateRowDraggingModeWithKeys;
    void SetActiveCell(const CellPos& cell) { m_activeCell = cell; }
    void SetHoverCell(const CellPos& cell) { m_hoverCell = cell; }
    void SetLastMousePos(const QPoint& point) { m_lastMousePos = point; }
    void SetMouseMode(eMouseModes mode) { m_mouseMode = mode; }
};

// The texts of column col, top to bottom.
std::vector<QString> dragClipColumn(const CTableCtrl& table, unsigned col)
{
    std::vector<QString> texts;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const base_cell_table* cell = table.GetCell(unsigned(row), col);
        texts.push_back(cell ? cell->GetText() : QStringLiteral("-"));
    }
    return texts;
}

std::vector<QString> dragClipTexts(std::initializer_list<const char*> texts)
{
    std::vector<QString> values;
    for (const char* text : texts)
        values.push_back(QString::fromLatin1(text));
    return values;
}

// A new table filling the shown sink, in place of the one it held.
DragClipTable* dragClipShownTable(RecordingTableSink& sink, DragClipTable* previous, const QSize& size)
{
    delete previous;
    sink.resize(size);
    auto* table = new DragClipTable(&sink);
    table->setGeometry(QRect(QPoint(0, 0), size));
    // A child added to a window already shown stays hidden until shown itself.
    table->show();
    sink.show();
    QApplication::processEvents();
    return table;
}

// A shown window holding a table of rows A B C D (no header row or column), each row 20 px
// higher than the one above so that heights can be followed.
class TableRowOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = dragClipShownTable(sink, table, QSize(300, 300));
        table->SetTableSizes(100, 20, 4, 2, false, false, 0);
        const char* names[] = {"A", "B", "C", "D"};
        for (unsigned row = 0; row < 4; ++row) {
            auto* cell = new cell_data;
            cell->SetText(QString::fromLatin1(names[row]));
            table->SetCell(row, 0, cell, 0, false);
            table->SetRowHeight(row, 20 * (row + 1), false);
        }
    }

    RecordingTableSink sink;
    DragClipTable* table = nullptr;
};

TEST_F(TableRowOrder, MoveRowFromToShiftsTheRowsBetween)
{
    struct Case
    {
        long from, to;
        std::vector<QString> texts;
        std::vector<long> heights;
    };
    const Case cases[] = {
        {3, 1, dragClipTexts({"A", "D", "B", "C"}), {20, 80, 40, 60}},
        {0, 2, dragClipTexts({"B", "C", "A", "D"}), {40, 60, 20, 80}},
        {2, 2, dragClipTexts({"A", "B", "C", "D"}), {20, 40, 60, 80}},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_TRUE(table->MoveRowFromTo(c.from, c.to, false, true)) << c.from << "->" << c.to;
        EXPECT_EQ(dragClipColumn(*table, 0), c.texts) << c.from << "->" << c.to;
        EXPECT_EQ(RowHeights(*table), c.heights) << c.from << "->" << c.to;
    }
    EXPECT_FALSE(table->MoveRowFromTo(4, 0, false, false));
    EXPECT_FALSE(table->MoveRowFromTo(0, -1, false, false));
    EXPECT_EQ(dragClipColumn(*table, 0), dragClipTexts({"A", "B", "C", "D"}));
}

TEST_F(TableRowOrder, SwapRowsExchangesRowsAndHeightsAndSelects)
{
    EXPECT_TRUE(table->SwapRows(0, 3, true));
    EXPECT_EQ(dragClipColumn(*table, 0), dragClipTexts({"D", "B", "C", "A"}));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{80, 40, 60, 20}));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{3, 0}));

    EXPECT_TRUE(table->MoveRowFromTo(1, 2, true, false));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 0}));
    EXPECT_FALSE(table->SwapRows(1, 4, true));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 0}));
}

// A shown window holding a table with a header row and a header column: 4 data rows of 40 px,
// 2 data columns of 100 px, every data cell a text cell named by its address.
class TableDragClip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = dragClipShownTable(sink, table, QSize(300, 200));
        sink.answer = [this](const NMTABLECELL& record) {
            const auto answer = answers.find(record.hdr.code);
            return answer == answers.end() ? 0L : answer->second;
        };
        table->SetColorSchemaLight();
        table->SetTableSizes(100, 40, 4, 2, true, true, 0);
        for (unsigned row = 1; row <= 4; ++row)
            for (unsigned col = 1; col <= 2; ++col) {
                auto* cell = new cell_data;
                cell->SetText(QStringLiteral("%1%2").arg(row).arg(col));
                cell->SetItemData(row * 10 + col);
                table->SetCell(row, col, cell, 0, false);
            }
    }

    QPoint Centre(int row, int col) const { return table->GetCellRect(row, col).center(); }
    QString Text(unsigned row, unsigned col) const { return table->GetCell(row, col)->GetText(); }

    const ScopedTableColors savedColours{CTableCtrl::m_colors};
    RecordingTableSink sink;
    // The window's answer to each code; 0 for the others.
    std::map<int, long> answers;
    DragClipTable* table = nullptr;
};

TEST_F(TableDragClip, CopyCellToCellRangeCountsTheCellsThatExistBesideTheSource)
{
    table->GetCell(3, 2)->EnableTxtEditing(0);
    table->DeleteCell(4, 2);
    base_cell_range range({2, 1}, {4, 2});
    // (2,2), (3,1), (3,2), (4,1): the source (2,1) and the empty (4,2) are not counted.
    EXPECT_EQ(table->CopyCellToCellRange({2, 1}, range), 4U);
    EXPECT_EQ(Text(2, 2), QStringLiteral("21"));
    EXPECT_EQ(Text(3, 1), QStringLiteral("21"));
    EXPECT_EQ(Text(4, 1), QStringLiteral("21"));
    // A cell whose text cannot be edited counts but keeps its text.
    EXPECT_EQ(Text(3, 2), QStringLiteral("32"));
    EXPECT_EQ(Text(2, 1), QStringLiteral("21"));
    EXPECT_EQ(Text(1, 1), QStringLiteral("11"));

    base_cell_range empty;
    EXPECT_EQ(table->CopyCellToCellRange({2, 1}, empty), 0U);
    EXPECT_FALSE(table->CopyCellToCell({1, 1}, {1, 1}));
    EXPECT_FALSE(table->CopyCellToCell({4, 2}, {1, 1}));
}

TEST_F(TableDragClip, CellDraggingFollowsItsDirection)
{
    struct Case
    {
        CTableCtrl::selDragDirection direction;
        CellPos pointer;
        base_cell_range range;
    };
    const Case cases[] = {
        {CTableCtrl::dragVertical, {4, 2}, base_cell_range({2, 1}, {4, 1})},
        {CTableCtrl::dragVertical, {1, 2}, base_cell_range({1, 1}, {2, 1})},
        {CTableCtrl::dragHorizontal, {4, 2}, base_cell_range({2, 1}, {2, 2})},
        {CTableCtrl::dragBoth, {4, 2}, base_cell_range({2, 1}, {4, 2})},
        {CTableCtrl::dragBoth, {1, 1}, base_cell_range({1, 1}, {2, 1})},
    };
    for (const Case& c : cases) {
        table->EnableSelectedCellDragging(true, c.direction);
        EXPECT_TRUE(table->OnStartCellSelDragging({2, 1}, Centre(2, 1)));
        table->OnCellDragging(Centre(c.pointer.row, c.pointer.col));
        EXPECT_EQ(table->GetDragRange(), c.range) << c.direction << " to " << c.pointer.row << "," << c.pointer.col;
        const QRect expected = table->GetCellRect(c.range.GetMinRow(), c.range.GetMinCol())
                                   .united(table->GetCellRect(c.range.GetMaxRow(), c.range.GetMaxCol()));
        EXPECT_EQ(table->GetDragRect(), expected);
    }
    // Outside the client area nothing changes.
    const base_cell_range before = table->GetDragRange();
    table->OnCellDragging(QPoint(-5, 30));
    EXPECT_EQ(table->GetDragRange(), before);
}

TEST_F(TableDragClip, PasteAsksTheParentAndARefusalRestoresTheCell)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    table->SetCellBkColor(2, 1, RGBValue(1, 2, 3));

    EXPECT_TRUE(table->OnPasteClipboardData({2, 1}));
    EXPECT_EQ(Text(2, 1), QStringLiteral("pasted"));
    ASSERT_EQ(dragClipCount(sink, TableNotify::CellEdited), 1);
    const NMTABLECELL* edited = dragClipLast(sink, TableNotify::CellEdited);
    EXPECT_EQ(edited->row, 2);
    EXPECT_EQ(edited->col, 1);
    EXPECT_EQ(edited->value, 21U);

    answers[TableNotify::CellEdited] = -1;
    QGuiApplication::clipboard()->setText(QStringLiteral("refused"));
    EXPECT_FALSE(table->OnPasteClipboardData({3, 2}));
    EXPECT_EQ(Text(3, 2), QStringLiteral("32"));
    EXPECT_EQ(dragClipCount(sink, TableNotify::CellEdited), 2);
    // The restored cell is still the one the table holds, with its colours.
    EXPECT_EQ(table->GetCell(2, 1)->GetBkColor(), RGBValue(1, 2, 3));

    // Read-only tables, empty addresses and cells that take no text send nothing.
    table->GetCell(1, 1)->EnableTxtEditing(0);
    EXPECT_FALSE(table->OnPasteClipboardData({1, 1}));
    table->DeleteCell(4, 2);
    EXPECT_FALSE(table->OnPasteClipboardData({4, 2}));
    table->SetEditable(false);
    EXPECT_FALSE(table->OnPasteClipboardData({1, 2}));
    EXPECT_EQ(Text(1, 2), QStringLiteral("12"));
    EXPECT_EQ(Text(1, 1), QStringLiteral("11"));
    EXPECT_EQ(dragClipCount(sink, TableNotify::CellEdited), 2);
}

TEST_F(TableDragClip, CopyPutsTheCellTextOnTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_TRUE(table->OnCopyCellTextToClipboard({3, 2}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("32"));
    table->DeleteCell(4, 2);
    EXPECT_FALSE(table->OnCopyCellTextToClipboard({4, 2}));
    EXPECT_FALSE(table->OnCopyCellTextToClipboard({9, 9}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("32"));
}

TEST_F(TableDragClip, DeletingARowNeedsExactlyOne)
{
    table->GetCell(3, 1)->SetParentCell(table->GetCell(1, 1));
    for (const long answer : {0L, 2L, -1L, 1L}) {
        answers[TableNotify::DeleteRow] = answer;
        EXPECT_EQ(table->OnDeleteRow(3, table->GetCell(3, 1)), answer == 1) << answer;
    }
    const NMTABLECELL* record = dragClipLast(sink, TableNotify::DeleteRow);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->row, 3);
    EXPECT_EQ(record->col, -1);
    EXPECT_EQ(record->value, 31U);
    EXPECT_EQ(record->parentCell, table->GetCell(1, 1));

    EXPECT_TRUE(table->OnDeleteRow(2, nullptr));
    EXPECT_EQ(dragClipLast(sink, TableNotify::DeleteRow)->value, 0U);
    EXPECT_EQ(dragClipLast(sink, TableNotify::DeleteRow)->parentCell, nullptr);
    EXPECT_TRUE(table->OnDeleteCell(2, 1, table->GetCell(2, 1)));
}

TEST(TableDragClipOrphan, WithoutAParentNoRowIsDeletedOrDragged)
{
    DragClipTable table;
    table.resize(300, 200);
    table.SetTableSizes(100, 40, 2, 2, true, true, 0);
    table.SetCell(1, 1, new cell_data, 0, false);
    EXPECT_FALSE(table.OnDeleteRow(1, table.GetCell(1, 1)));
    table.SetActiveCell({1, 1});
    table.SetHoverCell({2, 1});
    EXPECT_FALSE(table.OnEndDragRow(0));
}

// ---- context menu

QStringList dragClipMenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : QStringLiteral("%1=%2").arg(action->text()).arg(action->data().toUInt()));
    return texts;
}

QAction* dragClipCommand(const QMenu& menu, unsigned command)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->data().toUInt() == command)
            return action;
    return nullptr;
}

TEST_F(TableDragClip, TheContextMenuHoldsItsFiveItems)
{
    ASSERT_NE(table->GetContextMenu(), nullptr);
    EXPECT_EQ(dragClipMenuTexts(*table->GetContextMenu()),
              QStringList({"Copy=57634", "Paste=57637", "|", "New=57600", "Delete=57632"}));
    EXPECT_TRUE(table->GetContextMenu()->testAttribute(Qt::WA_NoMouseReplay));
}

TEST_F(TableDragClip, MenuItemsFollowTheTableState)
{
    struct Case
    {
        const char* name;
        int hoverRow;
        bool editable;
        bool dataRows;
        bool copy, paste, remove, find;
    };
    const Case cases[] = {
        {"data row", 2, true, true, true, true, true, true},
        {"header row", 0, true, true, false, false, false, true},
        {"read-only", 2, false, true, true, false, false, true},
        {"no data rows", 0, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        table->ContextMenuAppendMenu(0, CTableCtrl::cmdEditFind, QStringLiteral("Find"));
        if (!c.dataRows)
            table->DeleteNonFixedRows();
        table->SetEditable(c.editable);
        table->SetHoverCell({c.hoverRow, 1});
        QMenu& menu = *table->GetContextMenu();
        dragClipCommand(menu, CTableCtrl::cmdFileNew)->setEnabled(false);
        QPoint at(5, 5);
        EXPECT_TRUE(table->OnBeforeShowContextMnu(menu, at));
        EXPECT_EQ(dragClipCommand(menu, CTableCtrl::cmdEditCopy)->isEnabled(), c.copy) << c.name;
        EXPECT_EQ(dragClipCommand(menu, CTableCtrl::cmdEditPaste)->isEnabled(), c.paste) << c.name;
        EXPECT_EQ(dragClipCommand(menu, CTableCtrl::cmdEditClear)->isEnabled(), c.remove) << c.name;
        EXPECT_EQ(dragClipCommand(menu, CTableCtrl::cmdEditFind)->isEnabled(), c.find) << c.name;
        // New is the grid's business.
        EXPECT_FALSE(dragClipCommand(menu, CTableCtrl::cmdFileNew)->isEnabled()) << c.name;
    }
}

TEST_F(TableDragClip, AppendedItemsTakeCheckPicturesOnlyByPosition)
{
    const QIcon off = SolidIcon(16, Qt::red);
    const QIcon on = SolidIcon(16, Qt::green);
    EXPECT_FALSE(table->ContextMenuAppendMenu(CTableCtrl::itemGrayed, 100, QStringLiteral("Grey")));
    EXPECT_FALSE(table->ContextMenuAppendMenu(0, 101, QStringLiteral("Plain"), off, on));
    EXPECT_TRUE(table->ContextMenuAppendMenu(CTableCtrl::itemByPosition, 102, QStringLiteral("Pictures"), off, on));
    const QMenu& menu = *table->GetContextMenu();
    EXPECT_FALSE(dragClipCommand(menu, 100)->isEnabled());
    EXPECT_TRUE(dragClipCommand(menu, 101)->icon().isNull());
    const QAction* pictures = dragClipCommand(menu, 102);
    ASSERT_FALSE(pictures->icon().isNull());
    EXPECT_EQ(pictures->icon().pixmap(16, 16, QIcon::Normal, QIcon::On).toImage().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(pictures->icon().pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// Runs once the menu is open: does what act says with it.
void dragClipWithOpenMenu(std::function<void(QMenu&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            act(*menu);
    });
}

TEST_F(TableDragClip, AChosenCommandGoesToTheHandlerWithColumnBeforeRow)
{
    EXPECT_FALSE(table->OnDoContextMenu(0, Centre(2, 1)));

    struct Call
    {
        QMenu* menu;
        quint16 command;
        unsigned col, row;
    };
    std::vector<Call> calls;
    EXPECT_TRUE(table->SetContextMnuHandler([&calls](QMenu* menu, quint16 command, unsigned col, unsigned row) {
        calls.push_back({menu, command, col, row});
        return false;
    }));
    table->SetHoverCell({3, 2});
    dragClipWithOpenMenu([](QMenu& menu) {
        menu.setActiveAction(dragClipCommand(menu, CTableCtrl::cmdEditCopy));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    EXPECT_FALSE(table->OnDoContextMenu(0, Centre(3, 2)));
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].menu, table->GetContextMenu());
    EXPECT_EQ(calls[0].command, CTableCtrl::cmdEditCopy);
    EXPECT_EQ(calls[0].col, 2U);
    EXPECT_EQ(calls[0].row, 3U);

    // Closed without a choice: handled, and nothing reaches the handler.
    dragClipWithOpenMenu([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
    EXPECT_TRUE(table->OnDoContextMenu(0, Centre(3, 2)));
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_FALSE(table->OnDoFixedColumHeadersRightClick(Centre(0, 1)));
}

// ---- row dragging

TEST_F(TableDragClip, TheRowDropFollowsTheParentAndCtrl)
{
    struct Case
    {
        const char* name;
        int target;
        unsigned flags;
        long answer;
        bool dropped;
        std::vector<QString> column;
        int notified;
    };
    const std::vector<QString> unchanged = dragClipTexts({"-", "11", "21", "31", "41"});
    const Case cases[] = {
        {"move", 4, 0, 1, true, dragClipTexts({"-", "11", "31", "41", "21"}), 1},
        {"insert swaps", 4, MK_CONTROL, 1, true, dragClipTexts({"-", "11", "41", "31", "21"}), 1},
        {"refused", 4, 0, 0, false, unchanged, 1},
        {"same row", 2, 0, 1, false, unchanged, 0},
        {"header row", 0, 0, 1, false, unchanged, 0},
        {"no row", -1, 0, 1, false, unchanged, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        sink.records.clear();
        answers[TableNotify::EndRowDrag] = c.answer;
        table->SetActiveCell({2, 1});
        table->SetHoverCell({c.target, 2});
        EXPECT_EQ(table->OnEndDragRow(c.flags), c.dropped) << c.name;
        std::vector<QString> column = dragClipColumn(*table, 1);
        column[0] = QStringLiteral("-");
        EXPECT_EQ(column, c.column) << c.name;
        ASSERT_EQ(dragClipCount(sink, TableNotify::EndRowDrag), c.notified) << c.name;
        if (c.notified) {
            const NMTABLECELL* record = dragClipLast(sink, TableNotify::EndRowDrag);
            EXPECT_EQ(record->row, 2);
            EXPECT_EQ(record->col, 1);
            EXPECT_EQ(record->targetRow, c.target);
            EXPECT_EQ(record->targetCol, 2);
            EXPECT_EQ(record->insertMode, c.flags ? 1 : 0) << c.name;
        }
        if (c.dropped) {
            EXPECT_EQ(table->GetActiveCell().row, c.target) << c.name;
        }
    }
    table->EnableRowDragging(false);
    table->SetActiveCell({2, 1});
    table->SetHoverCell({4, 1});
    EXPECT_FALSE(table->OnEndDragRow(0));
}

TEST_F(TableDragClip, AVetoedDragStartLeavesNoDrag)
{
    table->SetActiveCell({2, 1});
    answers[TableNotify::BeginRowDrag] = -1;
    table->OnBeginDrag(Centre(2, 1));
    EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
    ASSERT_EQ(dragClipCount(sink, TableNotify::BeginRowDrag), 1);
    const NMTABLECELL* record = dragClipLast(sink, TableNotify::BeginRowDrag);
    EXPECT_EQ(record->row, 2);
    EXPECT_EQ(record->col, 1);
    EXPECT_EQ(record->pt, Centre(2, 1));
    EXPECT_EQ(record->cell, table->GetCell(2, 1));
    EXPECT_EQ(record->keyFlags, 0U);

    // The header row is never dragged, and nothing is asked for it.
    answers[TableNotify::BeginRowDrag] = 0;
    table->SetActiveCell({0, 1});
    table->OnBeginDrag(Centre(0, 1));
    EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
    EXPECT_EQ(dragClipCount(sink, TableNotify::BeginRowDrag), 1);
}

TEST_F(TableDragClip, TheRowPictureFollowsThePointerHalfTransparent)
{
    table->SetRowBkColor(2, RGBValue(255, 0, 0));
    table->SetRowBkColor(4, RGBValue(0, 0, 255));
    table->SetActiveCell({2, 1});
    const QRect source = table->GetCellRect(2, 1);
    table->OnBeginDrag(source.center());
    ASSERT_EQ(table->GetMouseMode(), CTableCtrl::mmRowDragging);
    EXPECT_EQ(table->GetDragCursor().shape(), Qt::BitmapCursor);

    const QRect target = table->GetCellRect(4, 1);
    table->SetLastMousePos(QPoint(150, target.top()));
    table->SetHoverCell({4, 1});
    table->OnDragRowMove(QPoint(150, target.top()), 0);
    const QRect painted = table->GetRowDragImageRect();
    EXPECT_EQ(painted, QRect(0, target.top(), table->viewport()->width(), source.height() + 1));
    EXPECT_EQ(table->viewport()->cursor().shape(), Qt::BitmapCursor);

    const QImage shot = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Half red over the blue row, in a data column away from the marks and texts.
    const int clearX = table->GetCellRect(2, 2).right() - 3;
    const QColor mixed = shot.pixelColor(clearX, target.top() + 3);
    EXPECT_NEAR(mixed.red(), 128, 3);
    EXPECT_NEAR(mixed.blue(), 127, 3);
    EXPECT_NEAR(mixed.green(), 0, 3);
    // The move mark at the picture's left, and the hint right of it in black over the blanked
    // header column, where nothing else can be darker than half white.
    const QColor moveColour = shot.pixelColor(8, target.top() + 16);
    int hintPixels = 0;
    for (int y = target.top() + 2; y < target.top() + 20; ++y)
        for (int x = 34; x < int(table->GetFixedRowHeaderWidth()); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            hintPixels += pixel.red() < 60 && pixel.green() < 60 && pixel.blue() < 60 ? 1 : 0;
        }
    EXPECT_GT(hintPixels, 0);

    // Ctrl turns it into the insert mark, and its release back.
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(table->UpdateRowDraggingModeWithKeys(ctrlDown));
    const QColor insertColour = table->viewport()->grab().toImage().pixelColor(8, target.top() + 16);
    EXPECT_NE(insertColour, moveColour);
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(table->UpdateRowDraggingModeWithKeys(ctrlUp));
    EXPECT_EQ(table->viewport()->grab().toImage().pixelColor(8, target.top() + 16), moveColour);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    EXPECT_FALSE(table->UpdateRowDraggingModeWithKeys(repeat));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(table->UpdateRowDraggingModeWithKeys(other));

    // Over the header row the pointer says no.
    table->SetHoverCell({0, 1});
    table->OnDragRowMove(Centre(0, 1), 0);
    EXPECT_EQ(table->viewport()->cursor().shape(), Qt::ForbiddenCursor);

    // Escape ends the drag: the picture goes and the table shows the blue row again.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(table->UpdateRowDraggingModeWithKeys(escape));
    EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
    EXPECT_TRUE(table->GetRowDragImageRect().isEmpty());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    const QImage after = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(after.pixelColor(clearX, target.top() + 3), QColor(0, 0, 255));
}

TEST_F(TableDragClip, TheRowPictureBlanksTheHeaderColumn)
{
    QImage picture;
    EXPECT_FALSE(table->CaptureRect(QRect(), picture));
    table->SetRowBkColor(2, RGBValue(255, 0, 0));
    table->SetCellBkColor(2, 0, RGBValue(0, 255, 0));
    const QRect row = table->GetCellRect(2, 0);
    ASSERT_TRUE(table->CaptureRect(QRect(0, row.top(), 300, row.height()), picture));
    EXPECT_EQ(picture.size(), QSize(300, row.height()));
    EXPECT_EQ(picture.pixelColor(row.width() / 2, row.height() / 2), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(250, row.height() / 2), QColor(255, 0, 0));
}

TEST_F(TableDragClip, TheCellDragFrameShowsUntilTheDragEnds)
{
    table->EnableSelectedCellDragging(true, CTableCtrl::dragBoth);
    table->SetActiveCell({2, 1});
    table->SetMouseMode(CTableCtrl::mmCellDragging);
    ASSERT_TRUE(table->OnStartCellSelDragging({2, 1}, Centre(2, 1)));
    table->OnCellDragging(Centre(4, 2));
    const QRect frame = table->GetDragRect();
    ASSERT_EQ(frame, table->GetCellRect(2, 1).united(table->GetCellRect(4, 2)));
    const QImage during = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    table->OnEndDrag();
    EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
    EXPECT_FALSE(table->GetDragRange().IsValid());
    EXPECT_TRUE(table->GetDragRect().isEmpty());
    const QImage after = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Along the frame's left edge beside row 3 the dots invert the table; inside nothing changes.
    const QRect row3 = table->GetCellRect(3, 1);
    int framePixels = 0;
    int insidePixels = 0;
    for (int y = row3.top() + 2; y < row3.bottom() - 2; ++y) {
        framePixels += during.pixel(frame.left(), y) != after.pixel(frame.left(), y) ? 1 : 0;
        insidePixels += during.pixel(frame.left() + 40, y) != after.pixel(frame.left() + 40, y) ? 1 : 0;
    }
    EXPECT_GT(framePixels, 5);
    EXPECT_EQ(insidePixels, 0);
}

// ---- the same through the user's mouse

// Plain cells take no clicks themselves, so a second press arms the row drag.
class TableDragClipInput : public TableDragClip
{
protected:
    void SetUp() override
    {
        TableDragClip::SetUp();
        for (unsigned row = 1; row <= 4; ++row) {
            auto* cell = new base_cell_table;
            cell->SetText(QStringLiteral("%1").arg(row));
            table->SetCell(row, 1, cell, 0, false);
        }
    }

    void Click(const QPoint& at)
    {
        SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }
};

TEST_F(TableDragClipInput, ARowDraggedWithTheMouseMovesOrWithCtrlSwaps)
{
    answers[TableNotify::EndRowDrag] = 1;
    for (const bool ctrl : {false, true}) {
        SetUp();
        const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        Click(Centre(2, 1));
        SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Centre(2, 1));
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, Centre(4, 1), modifiers);
        ASSERT_EQ(table->GetMouseMode(), CTableCtrl::mmRowDragging) << ctrl;
        SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, Centre(4, 1) + QPoint(0, 2), modifiers);
        EXPECT_FALSE(table->GetRowDragImageRect().isEmpty());
        SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Centre(4, 1) + QPoint(0, 2), modifiers);
        EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
        std::vector<QString> column = dragClipColumn(*table, 1);
        column[0] = QStringLiteral("-");
        EXPECT_EQ(column, ctrl ? dragClipTexts({"-", "1", "4", "3", "2"}) : dragClipTexts({"-", "1", "3", "4", "2"}));
        ASSERT_EQ(dragClipCount(sink, TableNotify::EndRowDrag), ctrl ? 2 : 1);
        EXPECT_EQ(dragClipLast(sink, TableNotify::EndRowDrag)->insertMode, ctrl ? 1 : 0);
    }
}

TEST_F(TableDragClipInput, ADragReleasedOnItsOwnRowDoesNothing)
{
    answers[TableNotify::EndRowDrag] = 1;
    Click(Centre(2, 1));
    SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Centre(2, 1));
    SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, Centre(2, 2));
    ASSERT_EQ(table->GetMouseMode(), CTableCtrl::mmRowDragging);
    SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Centre(2, 2));
    EXPECT_EQ(dragClipCount(sink, TableNotify::EndRowDrag), 0);
    EXPECT_EQ(Text(2, 1), QStringLiteral("2"));
    EXPECT_EQ(table->GetMouseMode(), CTableCtrl::mmNone);
}

TEST_F(TableDragClipInput, ARightClickOpensTheMenuAndClosingItKeepsTheActiveCell)
{
    int handled = 0;
    table->SetContextMnuHandler([&handled](QMenu*, quint16, unsigned, unsigned) { return bool(++handled); });
    Click(Centre(2, 1));
    MoveMouse(*table, Centre(3, 2));
    bool opened = false;
    dragClipWithOpenMenu([&opened](QMenu& menu) {
        opened = true;
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    SendMouse(table->viewport(), QEvent::MouseButtonPress, Qt::RightButton, Centre(3, 2));
    SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, Centre(3, 2));
    EXPECT_TRUE(opened);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 1}));
}

TEST_F(TableDragClipInput, CtrlCAndCtrlVCopyAndPasteTheActiveCell)
{
    // Text cells would open their editor on the click unless the parent refuses it.
    answers[TableNotify::CellClick] = -1;
    Click(Centre(3, 2));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("32"));

    Click(Centre(1, 2));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(1, 2), QStringLiteral("32"));
    answers[TableNotify::CellEdited] = -1;
    Click(Centre(4, 2));
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(4, 2), QStringLiteral("42"));
    EXPECT_EQ(dragClipCount(sink, TableNotify::CellEdited), 2);
}

// A cell copied for a spreadsheet program: every cell the program makes of the text (it splits
// at tabs and line breaks) is text there, never a formula it runs; a number stays a number, and
// pasted back into a table the text is as it was.
TEST_F(TableDragClipInput, CopiedTextRunsNoFormulaInASpreadsheetAndPastesBackAsItWas)
{
    answers[TableNotify::CellClick] = -1;
    const struct
    {
        QString text;
        QString plain;
    } cases[] = {
        {QStringLiteral("=HYPERLINK(\"http://127.0.0.1/x\",\"Open\")"),
         QStringLiteral("'=HYPERLINK(\"http://127.0.0.1/x\",\"Open\")")},
        {QStringLiteral("+1+cmd|' /C calc'!A0"), QStringLiteral("'+1+cmd|' /C calc'!A0")},
        {QStringLiteral("-K1"), QStringLiteral("'-K1")},
        {QStringLiteral("@SUM(A1:A9)"), QStringLiteral("'@SUM(A1:A9)")},
        {QStringLiteral("Guard\t=1+1\r\n+K2\n-2.5"), QStringLiteral("Guard\t'=1+1\r\n'+K2\n-2.5")},
        {QStringLiteral("-1.5e-07"), QStringLiteral("-1.5e-07")},
        {QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("Crushing"), QStringLiteral("Crushing")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        table->GetCell(3, 2)->SetText(c.text);
        Click(Centre(3, 2));
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.plain);
        Click(Centre(1, 2));
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(1, 2), c.text);
    }
}

} // namespace
