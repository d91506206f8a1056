#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

using namespace CustomUICtrls;

namespace {

// Records what the table hands to the context menu and the header row.
class MouseTestTable : public CTableCtrl
{
public:
    using CTableCtrl::CTableCtrl;
    bool OnDoContextMenu(unsigned flags, const QPoint& point) override
    {
        contextMenus.push_back(point);
        contextFlags = flags;
        return true;
    }
    bool OnDoFixedColumHeadersRightClick(const QPoint& point) override
    {
        headerRightClicks.push_back(point);
        return true;
    }
    std::vector<QPoint> contextMenus;
    std::vector<QPoint> headerRightClicks;
    unsigned contextFlags = 0;
};

// A cell that edits itself: it counts the clicks handed to it and answers editAnswer.
class MouseEditingCell : public base_cell_table
{
public:
    int CellProcessClickMessage() override { return 1; }
    long OnClick(unsigned, const QRect&, const CellPos& cell, const QPoint&, CTableCtrl*) override
    {
        clicked.push_back(cell);
        return editAnswer;
    }
    void OnMouseEnter(unsigned, const QPoint&, const CTableCtrl*) override { ++enters; }
    void OnMouseLeave(unsigned, const QPoint&, const CTableCtrl*) override { ++leaves; }
    base_cell_table* clone() const override { return new MouseEditingCell(*this); }
    std::vector<CellPos> clicked;
    long editAnswer = 1;
    int enters = 0;
    int leaves = 0;
};

struct MouseFixture
{
    // rows x cols of plain cells under a header row and beside a header column, 100 x 20 px each,
    // held by a recording window.
    MouseFixture(int rows, int cols, CTableCtrl::selModes mode)
    {
        parent.resize(420, 320);
        table = new MouseTestTable(&parent);
        table->setGeometry(0, 0, 400, 300);
        parent.show();
        QApplication::processEvents();
        FillUniformTable<base_cell_table>(*table, rows, cols, 100, 20);
        table->SetSelectionMode(mode);
    }

    // The middle of a cell in client coordinates.
    QPoint At(int row, int col) const { return table->GetCellRect(row, col).center(); }

    void Send(QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(point), table->viewport()->mapToGlobal(QPointF(point)), button, buttons,
                          modifiers);
        QApplication::sendEvent(table->viewport(), &event);
    }
    void Move(const QPoint& point, Qt::MouseButtons buttons = Qt::NoButton)
    {
        Send(QEvent::MouseMove, point, Qt::NoButton, buttons);
    }
    void Press(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, point, button, button, modifiers);
    }
    void Release(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, point, button, Qt::NoButton, modifiers);
    }
    void Click(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        Press(point, modifiers, button);
        Release(point, modifiers, button);
    }
    void DoubleClick(const QPoint& point)
    {
        Click(point);
        Send(QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
        Release(point);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(table, Qt::Key(key), modifiers);
    }

    RecordingTableSink parent;
    MouseTestTable* table = nullptr;
};

TEST(TableMouse, FirstClickOrSecondReleaseReportsTheClick)
{
    struct Case
    {
        bool editOnFirstClick;
        bool rowDragging;
        std::vector<int> afterFirst;
        std::vector<int> afterSecond;
        unsigned secondFlags;
    };
    const Case cases[] = {
        {true, false, {-101}, {-101, -101}, 0},
        {false, false, {}, {-101}, 0},
        // With row dragging the second press itself reports, with the press's flags.
        {false, true, {}, {-101}, MK_LBUTTON},
    };
    for (const Case& c : cases) {
        MouseFixture f(3, 2, CTableCtrl::selSingleRow);
        f.table->EnableEditOnFirstClick(c.editOnFirstClick);
        f.table->EnableRowDragging(c.rowDragging);
        f.Click(f.At(2, 1));
        EXPECT_EQ(f.table->GetActiveCell(), (CellPos{2, 1}));
        EXPECT_EQ(f.parent.Codes(), c.afterFirst);
        f.Click(f.At(2, 1));
        ASSERT_EQ(f.parent.Codes(), c.afterSecond);
        const NMTABLECELL& last = f.parent.records.back();
        EXPECT_EQ(last.row, 2);
        EXPECT_EQ(last.col, 1);
        EXPECT_EQ(last.pt, f.At(2, 1));
        EXPECT_EQ(last.cell, f.table->GetCell(2, 1));
        EXPECT_EQ(last.keyFlags, c.secondFlags);
        EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    }
}

TEST(TableMouse, ReleaseReportsCtrlAndShiftInFlagsOfItsOwn)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleRow);
    f.Click(f.At(1, 2), Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(f.parent.Codes(), (std::vector<int>{-101}));
    EXPECT_EQ(f.parent.records[0].keyFlags, CTableCtrl::releaseControl | CTableCtrl::releaseShift);
}

TEST(TableMouse, PreviousPressBelongsToEachTable)
{
    MouseFixture a(3, 2, CTableCtrl::selSingleRow);
    MouseFixture b(3, 2, CTableCtrl::selSingleRow);
    for (MouseFixture* f : {&a, &b})
        f->table->EnableEditOnFirstClick(false);
    a.Click(a.At(1, 1));
    // The same cell of another table is a first press there.
    b.Click(b.At(1, 1));
    EXPECT_TRUE(b.parent.records.empty());
    EXPECT_EQ(b.table->GetMouseMode(), CTableCtrl::mmNone);
    EXPECT_TRUE(a.parent.records.empty());
}

TEST(TableMouse, SecondPressOnACellThatEditsItselfStartsEditing)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    auto* cell = static_cast<MouseEditingCell*>(f.table->SetCell(1, 1, new MouseEditingCell, 20, false));
    f.table->EnableEditOnFirstClick(false);
    f.Click(f.At(1, 1));
    EXPECT_TRUE(cell->clicked.empty());
    f.Press(f.At(1, 1));
    ASSERT_EQ(cell->clicked.size(), 1u);
    EXPECT_TRUE(f.parent.records.empty());
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    f.Release(f.At(1, 1));

    // A cell that does not open an editor lets the press go to the parent and arm a row drag.
    cell->editAnswer = 0;
    f.parent.records.clear();
    const size_t handed = cell->clicked.size();
    f.Press(f.At(1, 1));
    EXPECT_EQ(f.parent.Codes(), (std::vector<int>{-101}));
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmRowDragArmed);
    // The cell had the press once: a menu it showed and the user dismissed does not come back.
    EXPECT_EQ(cell->clicked.size(), handed + 1);
}

TEST(TableMouse, NegativeAnswerToASecondPressKeepsTheRowFromDragging)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleRow);
    f.table->EnableEditOnFirstClick(false);
    f.parent.answer = [](const NMTABLECELL&) { return -1L; };
    f.Click(f.At(2, 2));
    f.Press(f.At(2, 2));
    EXPECT_EQ(f.parent.Codes(), (std::vector<int>{-101}));
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    f.Release(f.At(2, 2));
    f.parent.answer = nullptr;
    f.Press(f.At(2, 2));
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmRowDragArmed);
}

TEST(TableMouse, MultipleSelectionByShiftAndCtrlClicks)
{
    MouseFixture f(8, 1, CTableCtrl::selMultiRows);
    for (const quint32 row : {2u, 3u})
        f.table->AddRowToMultipleSelectionSet(row);
    // A plain click only moves the active cell.
    f.Click(f.At(5, 1));
    EXPECT_EQ(f.table->GetSelectedRows(false), (std::vector<quint32>{2, 3}));
    EXPECT_EQ(f.table->GetActiveCell(), (CellPos{5, 1}));
    // Shift below the selection: from its last row to the clicked one, the others dropped.
    f.Click(f.At(6, 1), Qt::ShiftModifier);
    EXPECT_EQ(f.table->GetSelectedRows(false), (std::vector<quint32>{3, 4, 5, 6}));
    // Shift above it: from the clicked row to its first.
    f.Click(f.At(1, 1), Qt::ShiftModifier);
    EXPECT_EQ(f.table->GetSelectedRows(false), (std::vector<quint32>{1, 2, 3}));
    // Shift inside it empties it.
    f.Click(f.At(2, 1), Qt::ShiftModifier);
    EXPECT_EQ(f.table->GetSelectedRowsCount(), 0u);
    // Shift with nothing selected, and Ctrl, toggle the clicked row.
    f.Click(f.At(7, 1), Qt::ShiftModifier);
    f.Click(f.At(4, 1), Qt::ControlModifier);
    EXPECT_EQ(f.table->GetSelectedRows(false), (std::vector<quint32>{4, 7}));
    f.Click(f.At(7, 1), Qt::ControlModifier);
    EXPECT_EQ(f.table->GetSelectedRows(false), (std::vector<quint32>{4}));
}

TEST(TableMouse, BordersSetTheModeAndTheCursor)
{
    MouseFixture f(3, 3, CTableCtrl::selSingleCell);
    struct Case
    {
        QPoint point;
        CTableCtrl::eMouseModes mode;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{150, 50}, CTableCtrl::mmNone, Qt::ArrowCursor},
        {{150, 58}, CTableCtrl::mmOverRowBorder, Qt::SizeVerCursor},
        {{198, 50}, CTableCtrl::mmOverColBorder, Qt::SizeHorCursor},
        {{302, 70}, CTableCtrl::mmOverColBorder, Qt::SizeHorCursor},
        // Below the last row the grips of its cells are out of reach.
        {{350, 290}, CTableCtrl::mmNone, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        f.Move(c.point);
        EXPECT_EQ(f.table->GetMouseMode(), c.mode) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(f.table->viewport()->cursor().shape(), c.cursor) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(f.table->GetLastMousePos(), c.point);
    }
}

TEST(TableMouse, CellsHearTheMouseStayAndLeave)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    auto* cell = static_cast<MouseEditingCell*>(f.table->SetCell(1, 1, new MouseEditingCell, 20, false));
    f.Move({140, 30});
    EXPECT_EQ(f.table->GetHoverCell(), (CellPos{1, 1}));
    EXPECT_EQ(cell->enters + cell->leaves, 0);
    f.Move({150, 30});
    f.Move({160, 30});
    EXPECT_EQ(cell->enters, 2);
    f.Move({250, 30});
    EXPECT_EQ(cell->leaves, 1);
    EXPECT_EQ(f.table->GetHoverCell(), (CellPos{1, 2}));
}

TEST(TableMouse, TheActiveCellsDraggerShowsACross)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    f.table->EnableSelectedCellDragging(true, CTableCtrl::dragBoth);
    f.table->SelectCell({2, 1});
    // Painting decides whether the active cell shows its dragger.
    f.table->viewport()->grab();
    f.Move({195, 56});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverCellDragger);
    EXPECT_EQ(f.table->viewport()->cursor().shape(), Qt::CrossCursor);
    // The same corner of another cell is only a border.
    f.Move({195, 36});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverRowBorder);
    f.table->EnableSelectedCellDragging(false, CTableCtrl::dragBoth);
    f.Move({195, 56});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverRowBorder);
}

TEST(TableMouse, ARowDraggedFromASecondPressMovesWhereItIsDropped)
{
    MouseFixture f(4, 1, CTableCtrl::selSingleRow);
    f.table->EnableEditOnFirstClick(false);
    f.parent.answer = [](const NMTABLECELL& record) { return record.hdr.code == -112 ? 1L : 0L; };
    base_cell_table* dragged = f.table->GetCell(1, 1);
    f.Click(f.At(1, 1));
    f.Press(f.At(1, 1));
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmRowDragArmed);
    f.Move(f.At(3, 1), Qt::LeftButton);
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmRowDragging);
    f.Release(f.At(3, 1));
    EXPECT_EQ(f.parent.Codes(), (std::vector<int>{-101, -109, -112}));
    EXPECT_EQ(f.table->GetCell(3, 1), dragged);
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);

    // Escape ends a drag without a drop.
    f.parent.records.clear();
    f.Click(f.At(2, 1));
    f.Press(f.At(2, 1));
    f.Move(f.At(4, 1), Qt::LeftButton);
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmRowDragging);
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    f.Release(f.At(4, 1));
    EXPECT_EQ(f.parent.Codes(), (std::vector<int>{-101, -109}));
    EXPECT_EQ(f.table->GetCell(3, 1), dragged);
}

TEST(TableMouse, TheDraggerCopiesTheActiveCellDownTheColumn)
{
    MouseFixture f(4, 2, CTableCtrl::selSingleCell);
    for (int row = 1; row <= 4; ++row) {
        auto* cell = f.table->SetCell(unsigned(row), 1, new cell_data, 20, false);
        cell->EnableTxtEditing(1);
        cell->SetText(QString::number(row));
    }
    f.table->EnableSelectedCellDragging(true, CTableCtrl::dragVertical);
    f.table->SelectCell({1, 1});
    f.table->viewport()->grab();
    f.Move({195, 36});
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverCellDragger);
    f.Press({195, 36});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmCellDragging);
    // Sideways moves stay in the column.
    f.Move(f.At(3, 2), Qt::LeftButton);
    f.Release(f.At(3, 2));
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    for (const auto& [row, text] : {std::pair{2, "1"}, std::pair{3, "1"}, std::pair{4, "4"}})
        EXPECT_EQ(f.table->GetCell(unsigned(row), 1)->GetText(), QString::fromLatin1(text)) << row;
    EXPECT_EQ(f.table->GetCell(2, 2)->GetText(), QString());
}

TEST(TableMouse, DraggingAColumnBorderSizesTheColumn)
{
    MouseFixture f(3, 3, CTableCtrl::selSingleCell);
    f.Move({202, 50});
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverColBorder);
    f.Press({202, 50});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmColSizing);
    f.Move({240, 50}, Qt::LeftButton);
    EXPECT_EQ(f.table->GetSizerLine(), QRect(240, 0, 2, f.table->viewport()->height()));
    f.Release({240, 50});
    EXPECT_EQ(f.table->GetMouseMode(), CTableCtrl::mmNone);
    EXPECT_TRUE(f.table->GetSizerLine().isEmpty());
    EXPECT_EQ(f.table->GetColWidth(1), 138);
    EXPECT_EQ(f.table->GetColWidth(2), 100);
    EXPECT_EQ(f.table->viewport()->cursor().shape(), Qt::ArrowCursor);
    // No click reached the parent while sizing.
    EXPECT_TRUE(f.parent.records.empty());
}

TEST(TableMouse, DraggingARowBorderSizesTheRow)
{
    MouseFixture f(3, 3, CTableCtrl::selSingleCell);
    f.Move({150, 41});
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverRowBorder);
    f.Press({150, 41});
    f.Move({150, 71}, Qt::LeftButton);
    EXPECT_EQ(f.table->GetSizerLine(), QRect(0, 71, f.table->viewport()->width(), 2));
    f.Release({150, 71});
    EXPECT_EQ(f.table->GetRowHeight(1), 50);
    EXPECT_EQ(f.table->GetRowHeight(2), 20);
}

TEST(TableMouse, DoubleClickOnABorderShowsAHiddenRow)
{
    MouseFixture f(3, 1, CTableCtrl::selSingleCell);
    auto* cell = f.table->SetCell(2, 1, new cell_data, 20, false);
    cell->SetText(QStringLiteral("Shown again"));
    f.table->SetRowHeight(2, 0, false);
    const QFont font = f.table->OnGetFont();
    const long measured = cell->MeasureContentsHeight(&font, QRect(0, 0, 100, 0));
    ASSERT_GT(measured, 0);
    // Row 2 has no height: its border is the top edge of row 3.
    f.Move({150, 42});
    ASSERT_EQ(f.table->GetMouseMode(), CTableCtrl::mmOverRowBorder);
    f.Send(QEvent::MouseButtonDblClick, {150, 42}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(f.table->GetRowHeight(2), measured);
}

TEST(TableMouse, DoubleClickOnTheActiveCellAsksTheParent)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    f.table->EnableRowDragging(false);
    f.DoubleClick(f.At(3, 2));
    const std::vector<int> codes = f.parent.Codes();
    ASSERT_EQ(std::count(codes.begin(), codes.end(), -3), 1);
    const NMTABLECELL& record = *std::find_if(f.parent.records.begin(), f.parent.records.end(),
                                              [](const NMTABLECELL& r) { return r.hdr.code == -3; });
    EXPECT_EQ(record.row, 3);
    EXPECT_EQ(record.col, 2);
    EXPECT_EQ(record.pt, f.At(3, 2));
    EXPECT_EQ(record.cell, f.table->GetCell(3, 2));
    EXPECT_EQ(record.keyFlags, unsigned(MK_LBUTTON));
    // Right of the cells nothing is asked.
    f.parent.records.clear();
    f.table->SetColWidth(2, 50, false);
    f.Send(QEvent::MouseButtonDblClick, {300, 70}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.parent.records.empty());
}

TEST(TableMouse, MiddleReleaseReportsTheCell)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    f.Click(f.At(2, 2), Qt::ShiftModifier, Qt::MiddleButton);
    ASSERT_EQ(f.parent.Codes(), (std::vector<int>{520}));
    EXPECT_EQ(f.parent.records[0].row, 2);
    EXPECT_EQ(f.parent.records[0].col, 2);
    EXPECT_EQ(f.parent.records[0].keyFlags, unsigned(CTableCtrl::releaseShift));
    // The middle button does not select.
    EXPECT_EQ(f.table->GetActiveCell(), (CellPos{-1, -1}));
}

TEST(TableMouse, RightReleaseOpensTheHeaderHandlerOrTheContextMenu)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    f.Click(f.At(0, 1), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(f.table->headerRightClicks, (std::vector<QPoint>{f.At(0, 1)}));
    EXPECT_TRUE(f.table->contextMenus.empty());
    f.Click(f.At(2, 1), Qt::ControlModifier, Qt::RightButton);
    EXPECT_EQ(f.table->contextMenus, (std::vector<QPoint>{f.At(2, 1)}));
    EXPECT_EQ(f.table->contextFlags, unsigned(MK_CONTROL));
    // Over a border no menu opens.
    f.Move({198, 50});
    f.Click({198, 50}, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(f.table->contextMenus.size(), 1u);
}

TEST(TableKeys, MovementKeysStayOnValidDataCells)
{
    MouseFixture f(4, 3, CTableCtrl::selSingleCell);
    f.table->SelectCell({1, 1});
    struct Case
    {
        int key;
        bool used;
        CellPos after;
    };
    const Case cases[] = {
        {Qt::Key_Up, false, {1, 1}}, // the header row is not entered
        {Qt::Key_Down, true, {2, 1}},
        {Qt::Key_Right, true, {2, 2}},
        {Qt::Key_End, true, {4, 2}},
        {Qt::Key_Down, false, {4, 2}},
        {Qt::Key_Tab, true, {4, 3}},
        {Qt::Key_Tab, false, {4, 3}}, // the last cell
        {Qt::Key_Home, true, {1, 3}},
        {Qt::Key_Tab, true, {2, 0}}, // past the last column: the next row's first
        {Qt::Key_Left, false, {2, 0}},
        {Qt::Key_F2, false, {2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.table->HandleUserKeypress(c.key, Qt::NoModifier), c.used) << c.key;
        EXPECT_EQ(f.table->GetActiveCell(), c.after) << c.key;
    }
}

TEST(TableKeys, KeysAreRefusedWhileTheActiveCellEdits)
{
    MouseFixture f(4, 3, CTableCtrl::selSingleCell);
    f.table->SelectCell({2, 2});
    f.table->GetCell(2, 2)->SetEditing(1);
    EXPECT_FALSE(f.table->HandleUserKeypress(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(f.table->GetActiveCell(), (CellPos{2, 2}));
}

TEST(TableKeys, EnterStartsEditingTheActiveCell)
{
    MouseFixture f(3, 2, CTableCtrl::selSingleCell);
    auto* cell = static_cast<MouseEditingCell*>(f.table->SetCell(2, 1, new MouseEditingCell, 20, false));
    EXPECT_FALSE(f.table->HandleUserKeypress(Qt::Key_Return, Qt::NoModifier));
    f.table->SelectCell({2, 1});
    f.Key(Qt::Key_Return);
    f.Key(Qt::Key_Space);
    EXPECT_EQ(cell->clicked, (std::vector<CellPos>{{2, 1}, {2, 1}}));
    // The keyboard reaches the same handler.
    f.Key(Qt::Key_Down);
    EXPECT_EQ(f.table->GetActiveCell(), (CellPos{3, 1}));
}

TEST(TableKeys, DeleteAsksTheParentAndMovesUpFromTheLastRow)
{
    MouseFixture f(3, 1, CTableCtrl::selMultiRows);
    f.table->GetCell(3, 1)->SetItemData(33);
    f.table->SelectCell({3, 1});
    f.parent.answer = [](const NMTABLECELL& record) { return record.hdr.code == -103 ? 2L : 0L; };
    // Anything but 1 keeps the row.
    f.Key(Qt::Key_Delete);
    EXPECT_EQ(f.table->GetRowCount(), 4);
    f.parent.answer = [](const NMTABLECELL& record) { return record.hdr.code == -103 ? 1L : 0L; };
    f.Key(Qt::Key_Delete);
    EXPECT_EQ(f.table->GetRowCount(), 3);
    EXPECT_EQ(f.table->GetActiveCell(), (CellPos{2, 1}));
    ASSERT_EQ(f.parent.Codes(), (std::vector<int>{-103, -103}));
    EXPECT_EQ(f.parent.records[1].row, 3);
    EXPECT_EQ(f.parent.records[1].value, 33u);
}

TEST(TableKeys, DeleteLeavesATableThatIsNotEditableAlone)
{
    for (const CTableCtrl::selModes mode : {CTableCtrl::selSingleCell, CTableCtrl::selSingleRow}) {
        MouseFixture f(3, 2, mode);
        f.table->SetEditable(false);
        f.parent.answer = [](const NMTABLECELL&) { return 1L; };
        f.table->SelectCell({2, 1});
        EXPECT_FALSE(f.table->HandleUserKeypress(Qt::Key_Delete, Qt::NoModifier));
        EXPECT_EQ(f.table->GetRowCount(), 4);
        EXPECT_NE(f.table->GetCell(2, 1), nullptr);
        // Editable, a single cell goes without asking; header cells never go.
        f.table->SetEditable(true);
        if (mode == CTableCtrl::selSingleCell) {
            EXPECT_TRUE(f.table->HandleUserKeypress(Qt::Key_Delete, Qt::NoModifier));
            EXPECT_EQ(f.table->GetCell(2, 1), nullptr);
            f.table->SelectCell({0, 1});
            EXPECT_FALSE(f.table->HandleUserKeypress(Qt::Key_Delete, Qt::NoModifier));
            EXPECT_NE(f.table->GetCell(0, 1), nullptr);
        }
    }
}

} // namespace
