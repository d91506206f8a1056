#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/cell_multi_cell.h"
#include "controls/grid/fixed_cell_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

using namespace CustomUICtrls;

namespace {

// A table whose own handling of its notifications a test decides, with the dispatcher reachable.
class NotifyProbeTable : public CTableCtrl
{
public:
    using CTableCtrl::SendMessageForCell;
    bool OnReflectTableNotify(NMTABLECELL& record, long& result) override
    {
        reflected.push_back(record.hdr.code);
        return reflect ? reflect(record, result) : CTableCtrl::OnReflectTableNotify(record, result);
    }
    std::function<bool(NMTABLECELL&, long&)> reflect;
    std::vector<int> reflected;
};

// A text cell that counts the clicks handed to it and answers them with a set value.
class NotifyProbeCell : public cell_data
{
public:
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&, CTableCtrl*) override
    {
        ++clicks;
        lastFlags = flags;
        lastRect = rect;
        lastCell = cell;
        return clickAnswer;
    }
    int clicks = 0;
    unsigned lastFlags = 0;
    QRect lastRect;
    CellPos lastCell;
    long clickAnswer = 1;
};

using ProbeHeld = SinkHeldTable<NotifyProbeTable>;

QPoint notifyCellCentre(const CTableCtrl& table, int row, int col) { return table.GetCellRect(row, col).center(); }

// Puts a probe cell at (row, col) and answers it.
NotifyProbeCell* notifyPutProbe(CTableCtrl& table, unsigned row, unsigned col)
{
    auto* cell = new NotifyProbeCell;
    table.SetCell(row, col, cell, table.GetRowHeight(row), false);
    return cell;
}

// A cell in the editing state, as its open editor leaves it.
cell_data* notifyPutEditingCell(CTableCtrl& table, unsigned row, unsigned col, const QString& text)
{
    auto* cell = new cell_data;
    cell->SetText(text);
    cell->SetEditing(1);
    table.SetCell(row, col, cell, table.GetRowHeight(row), false);
    return cell;
}

NMTABLEEDIT notifyEndRecord(int row, int col, base_cell_table* cell, const QString& text, unsigned endKey)
{
    NMTABLEEDIT record;
    record.hdr.code = TableNotify::EndInPlaceEdit;
    record.hdr.idFrom = InPlaceEditorId;
    record.row = row;
    record.col = col;
    record.cell = cell;
    record.text = text;
    record.endKey = endKey;
    record.data = 42;
    return record;
}

} // namespace

TEST(TableNotify, TheTableHandlesItsOwnNotificationsBeforeTheSink)
{
    ProbeHeld held(3, 2);
    NotifyProbeTable& table = *held.table;
    held.sink.answer = [](const NMTABLECELL&) { return 9L; };
    NMTABLECELL record = table.MakeCellRecord(TableNotify::CellClick, 1, 2, QPoint(5, 6), nullptr, MK_CONTROL);

    EXPECT_EQ(table.NotifyParent(record), 9);
    ASSERT_EQ(held.sink.records.size(), 1u);
    const NMTABLECELL& seen = held.sink.records[0];
    EXPECT_EQ(seen.hdr.hwndFrom, &table);
    EXPECT_EQ(seen.hdr.idFrom, 77);
    EXPECT_EQ(seen.hdr.code, TableNotify::CellClick);
    EXPECT_EQ(seen.row, 1);
    EXPECT_EQ(seen.col, 2);
    EXPECT_EQ(seen.pt, QPoint(5, 6));
    EXPECT_EQ(seen.keyFlags, unsigned(MK_CONTROL));

    // Finished by the table: the sink never hears of it.
    table.reflect = [](NMTABLECELL&, long& result) {
        result = -4;
        return true;
    };
    EXPECT_EQ(table.NotifyParent(record), -4);
    EXPECT_EQ(held.sink.records.size(), 1u);

    // Not finished: the sink answers again.
    table.reflect = [](NMTABLECELL&, long& result) {
        result = 1;
        return false;
    };
    EXPECT_EQ(table.NotifyParent(record), 9);
    EXPECT_EQ(held.sink.records.size(), 2u);
    EXPECT_EQ(table.reflected.size(), 3u);
}

TEST(TableNotify, WithoutAListeningParentEveryAnswerIsZero)
{
    CTableCtrl orphan;
    orphan.SetTableSizes(80, 20, 2, 2, true, true, 0);
    NMTABLECELL record = orphan.MakeCellRecord(TableNotify::DeleteRow, 1, -1, QPoint(-1, -1), nullptr, 0);
    EXPECT_EQ(orphan.GetNotifySink(), nullptr);
    EXPECT_EQ(orphan.NotifyParent(record), 0);

    QWidget deaf;
    CTableCtrl held;
    held.Create(&deaf, QRect(0, 0, 200, 100), 3);
    EXPECT_EQ(held.GetNotifySink(), nullptr);
    EXPECT_EQ(held.NotifyParent(record), 0);
    NMHEADER header;
    EXPECT_EQ(held.NotifyParentHeaderClick(header), 0);
}

struct CellClickCase
{
    const char* name;
    bool selfEditing; // the cell takes clicks itself (a text cell not editing)
    long sinkAnswer;
    long expected;
    int cellClicks;
};

TEST(TableNotify, CellClicksAskTheParentWhichMayVetoTheEditing)
{
    const CellClickCase cases[] = {
        {"plain cell, parent's answer returned", false, 5, 5, 0},
        {"plain cell, negative answer returned", false, -1, -1, 0},
        {"self-editing cell, parent approves", true, 0, 1, 1},
        {"self-editing cell, parent vetoes", true, -1, -1, 0},
    };
    for (const CellClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeHeld held(3, 2);
        NotifyProbeTable& table = *held.table;
        NotifyProbeCell* cell = notifyPutProbe(table, 2, 1);
        cell->SetEditing(c.selfEditing ? 0 : 1);
        held.sink.answer = [&](const NMTABLECELL&) { return c.sinkAnswer; };
        const QPoint pt = notifyCellCentre(table, 2, 1);

        EXPECT_EQ(table.SendMessageForCell(MK_SHIFT, 2, 1, pt, TableNotify::CellClick), c.expected);
        EXPECT_EQ(cell->clicks, c.cellClicks);
        ASSERT_EQ(held.sink.records.size(), 1u);
        EXPECT_EQ(held.sink.records[0].cell, cell);
        EXPECT_EQ(held.sink.records[0].pt, pt);
        EXPECT_EQ(held.sink.records[0].keyFlags, unsigned(MK_SHIFT));
    }
}

TEST(TableNotify, AMissingCellAnswersZeroAndSendsNothing)
{
    ProbeHeld held(3, 2);
    held.sink.answer = [](const NMTABLECELL&) { return 3L; };
    EXPECT_EQ(held.table->SendMessageForCell(0, 2, 2, notifyCellCentre(*held.table, 2, 2), TableNotify::CellClick), 0);
    EXPECT_TRUE(held.sink.records.empty());
}

TEST(TableNotify, EditingStartsOnlyInAnEditableTableWithoutOpenEditorOverThePaintedCells)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    NotifyProbeCell* cell = notifyPutProbe(table, 1, 1);
    const QPoint centre = notifyCellCentre(table, 1, 1);

    EXPECT_EQ(table.StartCellEditing(cell, MK_LBUTTON, CellPos{1, 1}, centre), 1);
    EXPECT_EQ(cell->clicks, 1);
    EXPECT_EQ(cell->lastFlags, unsigned(MK_LBUTTON));
    EXPECT_EQ(cell->lastRect, table.GetCellRect(1, 1));
    EXPECT_EQ(cell->lastCell, (CellPos{1, 1}));
    EXPECT_EQ(table.StartCellEditing(nullptr, 0, CellPos{1, 1}, centre), 0);

    // Beyond the last column the client area shows no cell.
    table.SetColWidth(2, 50, true);
    const QPoint beyond(int(table.GetAllColumnsWidth()) + 5, centre.y());
    EXPECT_FALSE(table.IsPointOverEditableCells(beyond));
    EXPECT_TRUE(table.IsPointOverEditableCells(centre));
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, beyond), 0);

    auto* editor = new QLineEdit;
    table.AdoptInPlaceEditor(editor, table.GetCellRect(1, 1));
    EXPECT_TRUE(table.IsInPlaceEditActive());
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, centre), 0);
    CTableCtrl::CloseInPlaceEditor(editor);
    EXPECT_FALSE(table.IsInPlaceEditActive());

    table.SetEditable(false);
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, centre), 0);
    EXPECT_EQ(cell->clicks, 1);
}

TEST(TableNotify, OutsideEditingOnlyIconClicksOfCellsThatWantThemReachTheHandler)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    table.SetEditable(false);
    NotifyProbeCell* cell = notifyPutProbe(table, 1, 1);
    cell->SetIcon(SolidIcon(16, Qt::red), 16);
    const QRect rect = table.GetCellRect(1, 1);
    const QPoint icon = cell->GetIconRect(rect).center();
    const QPoint text = cell->GetTxtRect(rect).center();

    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, icon), 0);
    std::vector<int> hits;
    table.SetIconClickMnuHandler([&](int hit, unsigned row, unsigned col, base_cell_table* clicked) -> long {
        EXPECT_EQ(row, 1u);
        EXPECT_EQ(col, 1u);
        EXPECT_EQ(clicked, cell);
        hits.push_back(hit);
        return 6;
    });
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, icon), 6);
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, text), 0);
    // An editing cell does not take clicks itself.
    cell->SetEditing(1);
    EXPECT_EQ(table.StartCellEditing(cell, 0, CellPos{1, 1}, icon), 0);
    EXPECT_EQ(hits, std::vector<int>{int(base_cell_table::hitIcon)});
    EXPECT_EQ(cell->clicks, 0);
}

TEST(TableNotify, HeaderClicksCarryTheHeaderRecordAndTurnTheSortMarkUnlessHandled)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    auto* header = dynamic_cast<fixed_cell_data*>(table.GetCell(0, 1));
    ASSERT_NE(header, nullptr);
    header->SetImgIndx(0);
    const QRect rect = table.GetCellRect(0, 1);
    const QPoint image = header->GetImageRect(rect).center();
    const QPoint text = header->GetTxtRect(rect).center();
    ASSERT_EQ(header->HitTest(image, rect), unsigned(base_cell_table::hitImage));
    ASSERT_EQ(header->HitTest(text, rect), unsigned(base_cell_table::hitText));

    EXPECT_EQ(table.SendMessageForCell(0, 0, 1, image, TableNotify::CellClick), 0);
    ASSERT_EQ(held.sink.headerClicks.size(), 1u);
    const NMHEADER& record = held.sink.headerClicks[0];
    EXPECT_EQ(record.hdr.code, TableNotify::HeaderItemClick);
    EXPECT_EQ(record.hdr.hwndFrom, &table);
    EXPECT_EQ(record.iItem, 1);
    EXPECT_EQ(record.iButton, 0);
    EXPECT_EQ(record.item.lParam, header);
    EXPECT_EQ(record.item.iImage, 0);
    EXPECT_EQ(record.item.iOrder, 1);
    EXPECT_EQ(record.item.state, 1u);
    EXPECT_EQ(record.item.mask,
              unsigned(HDITEM::HDI_LPARAM | HDITEM::HDI_IMAGE | HDITEM::HDI_ORDER | HDITEM::HDI_STATE));
    EXPECT_EQ(header->GetImgIndx(), 1);

    EXPECT_EQ(table.SendMessageForCell(0, 0, 1, text, TableNotify::CellClick), 0);
    EXPECT_EQ(held.sink.headerClicks.back().iButton, 2);
    EXPECT_EQ(header->GetImgIndx(), 1);

    held.sink.headerAnswer = 1;
    EXPECT_EQ(table.SendMessageForCell(0, 0, 1, image, TableNotify::CellClick), 1);
    EXPECT_EQ(header->GetImgIndx(), 1);
    EXPECT_TRUE(held.sink.records.empty());
}

TEST(TableNotify, RowHeaderImageCollapsesTheRowAndFitsItAgain)
{
    ProbeHeld held(2, 2, 80, 60);
    NotifyProbeTable& table = *held.table;
    base_cell_table* header = table.GetCell(1, 0);
    ASSERT_NE(header, nullptr);
    header->SetImgIndx(1);
    const long collapsed = header->GetImgWidth() + header->GetInnerBorder();
    ASSERT_GT(table.GetRowHeight(1), collapsed);
    const QPoint image = header->GetImageRect(table.GetCellRect(1, 0)).center();

    EXPECT_EQ(table.SendMessageForCell(0, 1, 0, image, TableNotify::CellClick), 0);
    EXPECT_EQ(table.GetRowHeight(1), collapsed);
    EXPECT_EQ(header->GetImgIndx(), 0);

    const QPoint again = header->GetImageRect(table.GetCellRect(1, 0)).center();
    EXPECT_EQ(table.SendMessageForCell(0, 1, 0, again, TableNotify::CellClick), 0);
    EXPECT_EQ(table.GetRowHeight(1), long(table.GetMaxColHeight(1)));
    EXPECT_TRUE(held.sink.records.empty());
}

TEST(TableNotify, RowHeaderIconDeletesTheRowOnlyWhenEditableAndApproved)
{
    ProbeHeld held(3, 2, 80, 40);
    NotifyProbeTable& table = *held.table;
    table.AddFixedHeaders(CTableCtrl::headerRowIcon);
    table.GetCell(1, 0)->SetIcon(SolidIcon(16, Qt::red), 16);
    const auto iconOfRow = [&table](unsigned row) {
        return table.GetCell(row, 0)->GetIconRect(table.GetCellRect(long(row), 0)).center();
    };
    const int rows = table.GetRowCount();
    struct Case
    {
        bool editable;
        long answer;
        int rowsAfter;
        size_t asked;
    };
    const Case cases[] = {{false, 1, rows, 0}, {true, 0, rows, 1}, {true, 2, rows, 1}, {true, 1, rows - 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editable << " " << c.answer);
        held.sink.records.clear();
        table.SetEditable(c.editable);
        held.sink.answer = [&c](const NMTABLECELL&) { return c.answer; };
        EXPECT_EQ(table.SendMessageForCell(0, 1, 0, iconOfRow(1), TableNotify::CellClick), 0);
        EXPECT_EQ(table.GetRowCount(), c.rowsAfter);
        ASSERT_EQ(held.sink.records.size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(held.sink.records[0].hdr.code, TableNotify::DeleteRow);
            EXPECT_EQ(held.sink.records[0].row, 1);
        }
    }
}

TEST(TableNotify, RowHeaderTextClicksGoToTheParentWithColumnZero)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    held.sink.answer = [](const NMTABLECELL&) { return -2L; };
    base_cell_table* header = table.GetCell(2, 0);
    const QPoint text = header->GetTxtRect(table.GetCellRect(2, 0)).center();
    EXPECT_EQ(table.SendMessageForCell(MK_CONTROL, 2, 0, text, TableNotify::MiddleButtonUp), -2);
    ASSERT_EQ(held.sink.records.size(), 1u);
    EXPECT_EQ(held.sink.records[0].hdr.code, TableNotify::MiddleButtonUp);
    EXPECT_EQ(held.sink.records[0].row, 2);
    EXPECT_EQ(held.sink.records[0].col, 0);
    EXPECT_EQ(held.sink.records[0].cell, header);

    // With an editor open a header cell is clicked as any other cell.
    auto* editor = new QLineEdit;
    table.AdoptInPlaceEditor(editor, table.GetCellRect(1, 1));
    EXPECT_EQ(table.SendMessageForCell(0, 0, 1, notifyCellCentre(table, 0, 1), TableNotify::CellClick), -2);
    EXPECT_TRUE(held.sink.headerClicks.empty());
    EXPECT_EQ(held.sink.Codes(), (std::vector<int>{TableNotify::MiddleButtonUp, TableNotify::CellClick}));
    CTableCtrl::CloseInPlaceEditor(editor);
}

struct EndEditCase
{
    const char* name;
    QString text;
    unsigned endKey;
    long sinkAnswer;
    QString expectedText;
    std::size_t records;
};

TEST(TableNotify, AnEndedEditKeepsTheNewTextUnlessRefusedAndAlwaysEndsTheEditing)
{
    const EndEditCase cases[] = {
        {"changed, approved", QStringLiteral("new"), unsigned(Qt::Key_Return), 0, QStringLiteral("new"), 1},
        {"changed, refused", QStringLiteral("new"), unsigned(Qt::Key_Tab), -1, QStringLiteral("old"), 1},
        {"unchanged sends nothing", QStringLiteral("old"), 0, -1, QStringLiteral("old"), 0},
        {"case counts as a change", QStringLiteral("OLD"), 0, 0, QStringLiteral("OLD"), 1},
        {"escape drops the edit", QStringLiteral("new"), unsigned(Qt::Key_Escape), 0, QStringLiteral("old"), 0},
    };
    for (const EndEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeHeld held(2, 2);
        NotifyProbeTable& table = *held.table;
        cell_data* cell = notifyPutEditingCell(table, 1, 2, QStringLiteral("old"));
        cell->SetItemData(5);
        held.sink.answer = [&](const NMTABLECELL&) { return c.sinkAnswer; };
        NMTABLEEDIT record = notifyEndRecord(1, 2, cell, c.text, c.endKey);

        EXPECT_EQ(table.OnInPlaceEditNotify(record), 0);
        EXPECT_EQ(cell->GetText(), c.expectedText);
        EXPECT_EQ(cell->IsEditing(), 0);
        ASSERT_EQ(held.sink.records.size(), c.records);
        if (c.records) {
            const NMTABLECELL& edited = held.sink.records[0];
            EXPECT_EQ(edited.hdr.code, TableNotify::CellEdited);
            EXPECT_EQ(edited.row, 1);
            EXPECT_EQ(edited.col, 2);
            EXPECT_EQ(edited.pt, QPoint(-1, -1));
            EXPECT_EQ(edited.value, 42u);
            EXPECT_EQ(edited.keyFlags, 0u);
            EXPECT_EQ(edited.parentCell, nullptr);
        }
    }
}

TEST(TableNotify, EditEndsOfCellsNotEditingOrNoLongerInTheTableChangeNothing)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    cell_data* idle = notifyPutEditingCell(table, 1, 1, QStringLiteral("old"));
    idle->SetEditing(0);
    NMTABLEEDIT record = notifyEndRecord(1, 1, idle, QStringLiteral("new"), 0);
    table.OnInPlaceEditNotify(record);
    EXPECT_EQ(idle->GetText(), QStringLiteral("old"));

    cell_data* gone = notifyPutEditingCell(table, 2, 1, QStringLiteral("old"));
    NMTABLEEDIT late = notifyEndRecord(2, 1, gone, QStringLiteral("new"), 0);
    ASSERT_TRUE(table.DeleteRow(2, true));
    // The record still names the deleted cell; the table must not reach it.
    EXPECT_EQ(table.OnInPlaceEditNotify(late), 0);
    NMTABLEEDIT unknown = notifyEndRecord(1, 1, idle, QStringLiteral("new"), 0);
    unknown.hdr.code = 12345;
    EXPECT_EQ(table.OnInPlaceEditNotify(unknown), 0);
    EXPECT_TRUE(held.sink.records.empty());
}

TEST(TableNotify, SubCellsOfACompositeEndTheirEditsThroughTheComposite)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    auto* composite = new cell_multi_cell(1, 2);
    auto* sub = new cell_data;
    sub->SetText(QStringLiteral("old"));
    sub->SetEditing(1);
    composite->PutSubCell(0, 1, sub);
    table.SetCell(1, 1, composite, 20, false);
    NMTABLEEDIT record = notifyEndRecord(1, 1, sub, QStringLiteral("new"), 0);

    table.OnInPlaceEditNotify(record);
    EXPECT_EQ(sub->GetText(), QStringLiteral("new"));
    ASSERT_EQ(held.sink.records.size(), 1u);
    EXPECT_EQ(held.sink.records[0].parentCell, composite);
}

TEST(TableNotify, SendCellEditedRefusesANullCell)
{
    ProbeHeld held(2, 2);
    EXPECT_EQ(held.table->SendCellEditedMessage(nullptr, 1, 1, 0), -1);
    EXPECT_TRUE(held.sink.records.empty());
}

TEST(TableNotify, TheOpenEditorIsTheChildNamedEightUntilItCloses)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    EXPECT_FALSE(table.IsInPlaceEditActive());
    QPointer<QLineEdit> editor = new QLineEdit;
    table.AdoptInPlaceEditor(editor, QRect(10, 20, 30, 40));
    EXPECT_EQ(table.GetInPlaceEditor(), editor.data());
    EXPECT_EQ(editor->parentWidget(), table.viewport());
    EXPECT_EQ(editor->geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(editor->font(), table.OnGetFont());

    CTableCtrl::CloseInPlaceEditor(editor);
    EXPECT_FALSE(table.IsInPlaceEditActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());

    cell_data* cell = notifyPutEditingCell(table, 1, 1, QString());
    EXPECT_TRUE(table.IsCellEditing(1, 1));
    cell->SetEditing(0);
    EXPECT_FALSE(table.IsCellEditing(1, 1));
    EXPECT_FALSE(table.IsCellEditing(2, 2));
}

TEST(TableNotify, ASubCellsClickIsTheParentsToRefuseFirst)
{
    ProbeHeld held(2, 2);
    NotifyProbeTable& table = *held.table;
    auto* composite = new cell_multi_cell(1, 1);
    auto* sub = new cell_data;
    composite->PutSubCell(0, 0, sub);
    table.SetCell(1, 1, composite, 20, false);
    const QRect rect = table.GetCellRect(1, 1);
    std::vector<int> iconHits;
    table.SetIconClickMnuHandler([&](int hit, unsigned, unsigned, base_cell_table*) -> long {
        iconHits.push_back(hit);
        return 8;
    });
    // A click outside the text of an empty, editable sub-cell is an icon click.
    const QPoint outside(rect.right() + 50, rect.bottom() + 50);

    EXPECT_EQ(sub->OnClick(0, rect, CellPos{1, 1}, outside, &table), 0);
    ASSERT_EQ(held.sink.records.size(), 1u);
    const NMTABLECELL& asked = held.sink.records[0];
    EXPECT_EQ(asked.hdr.code, TableNotify::SubCellClick);
    EXPECT_EQ(asked.cell, sub);
    EXPECT_EQ(asked.parentCell, composite);
    EXPECT_EQ(asked.row, 1);
    EXPECT_EQ(asked.col, 1);
    EXPECT_TRUE(iconHits.empty());

    held.sink.answer = [](const NMTABLECELL&) { return 1L; };
    EXPECT_EQ(sub->OnClick(0, rect, CellPos{1, 1}, outside, &table), 8);
    EXPECT_EQ(iconHits.size(), 1u);
    EXPECT_EQ(sub->OnClick(0, rect, CellPos{1, 1}, outside, nullptr), 0);
}

TEST(TableNotify, MenuCommandsLeftByACellReachTheWindowHoldingTheTable)
{
    ProbeHeld held(1, 1);
    QMenu menu;
    held.table->NotifyParentMenuCommand(1234, &menu);
    ASSERT_EQ(held.sink.menuCommands.size(), 1u);
    EXPECT_EQ(held.sink.menuCommands[0].first, 1234u);
    EXPECT_EQ(held.sink.menuCommands[0].second, &menu);

    CTableCtrl orphan;
    orphan.NotifyParentMenuCommand(1, &menu);
    EXPECT_EQ(held.sink.menuCommands.size(), 1u);
}
