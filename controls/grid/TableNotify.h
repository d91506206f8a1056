#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

class QMenu;
class QWidget;

namespace CustomUICtrls {

class base_cell_table;

// The codes a table sends to the window that holds it, and those its in-place editors send to
// the table. The parent's answer to each is documented with the code.
namespace TableNotify {
// A click on a sub-cell of a composite cell that does not take clicks itself; 0 refuses it.
constexpr int SubCellClick = -100;
// A click on a cell that does not edit itself; negative: no row drag is armed, and a cell that
// edits itself does not start editing.
constexpr int CellClick = -101;
// A row is to be deleted; exactly 1 allows it.
constexpr int DeleteRow = -103;
// A row drag starts; negative: no drag.
constexpr int BeginRowDrag = -109;
// A dragged row was dropped on another; non-zero performs the move.
constexpr int EndRowDrag = -112;
// A cell's text changed by editing or paste; negative refuses it and the old value comes back.
constexpr int CellEdited = -176;
// A click on a header cell of the header row, sent with a TableHeaderClick record.
constexpr int HeaderItemClick = -322;
// A date cell's date changed; negative refuses it.
constexpr int DateTimeChange = -759;
// A double click on the active cell; non-zero: handled.
constexpr int DblClick = -3;
// A middle-button release on a cell; the answer is ignored.
constexpr int MiddleButtonUp = 520;

// Editors to their table: text, list and report-list editors; date editor; tree editor.
constexpr int EndInPlaceEdit = -176;
constexpr int EndInPlaceCalendar = 4098;
constexpr int EndInPlaceTree = -452;
} // namespace TableNotify

// The mouse and key state of a click as the table reports it to its parent and its cells.
enum TableMouseFlag : unsigned
{
    MK_LBUTTON = 0x01,
    MK_RBUTTON = 0x02,
    MK_SHIFT = 0x04,
    MK_CONTROL = 0x08,
    MK_MBUTTON = 0x10,
};

// Who sends a record and why.
struct NMHDR
{
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

// The record of a table notification. A cell pointer cannot travel in a 32-bit value, so the
// cell that clicks, double clicks and drag starts concern is in `cell`, and `value` keeps the
// item data of edits and deletions.
struct NMTABLECELL
{
    NMHDR hdr;
    int row = 0;
    // -1 for a row deletion.
    int col = 0;
    // The row and column a dragged row was dropped on, else 0.
    int targetRow = 0;
    int targetCol = 0;
    // End of a row drag: Ctrl was down.
    int insertMode = 0;
    // Client coordinates; (-1, -1) for edits.
    QPoint pt{-1, -1};
    quint32 value = 0;
    base_cell_table* cell = nullptr;
    // Clicks reported on a press: the press's mouse flags; on a release: 2 for Ctrl plus 4 for
    // Shift; double clicks: the mouse flags.
    unsigned keyFlags = 0;
    // The new time of a date cell, seconds since 1970.
    qint64 time = 0;
    // The composite cell that holds the cell, for edits and deletions.
    base_cell_table* parentCell = nullptr;
};

// The header item a header click concerns.
struct HDITEM
{
    enum Mask : unsigned
    {
        HDI_LPARAM = 0x0008,
        HDI_IMAGE = 0x0020,
        HDI_ORDER = 0x0080,
        HDI_STATE = 0x0200,
    };
    unsigned mask = 0;
    // The header cell, or null when the column has none.
    base_cell_table* lParam = nullptr;
    int iImage = -1;
    int iOrder = 0;
    unsigned state = 0;
};

// A click on a header cell of the header row.
struct NMHEADER
{
    NMHDR hdr;
    // The column.
    int iItem = 0;
    // 1 the header's icon, 0 its image (the sort mark), 2 its text, -1 anything else.
    int iButton = -1;
    HDITEM item;
};

// The record an in-place editor ends its edit with.
struct NMTABLEEDIT
{
    NMHDR hdr;
    int row = 0;
    int col = 0;
    QString text;
    // The Qt::Key that ended the edit, 0 for none; Qt::Key_Escape drops the edit.
    unsigned endKey = 0;
    // A value chosen in the editor, such as an entry's data.
    quint32 data = 0;
    // The chosen date and time of a date editor, seconds since 1970.
    qint64 time = 0;
    base_cell_table* cell = nullptr;
};

// What the window holding a table implements to hear from it. Answers are synchronous: the
// table goes on only when the sink has answered.
class ITableNotifySink
{
public:
    virtual ~ITableNotifySink() = default;
    virtual long OnTableNotify(NMTABLECELL& record) = 0;
    virtual long OnTableHeaderClick(NMHEADER& record) = 0;
    // A command chosen in a menu-button editor that the cell's own function object left to the
    // window holding the table.
    virtual void OnTableMenuCommand(unsigned command, QMenu* menu) = 0;
};

} // namespace CustomUICtrls

namespace CTableCtrlsInplace {

// What every in-place editor offers the cell that opened it.
class IInPlaceEditor
{
public:
    virtual ~IInPlaceEditor() = default;
    // Ends the edit as the editor's own ending keys would: the record goes to the table, the
    // editor closes. Only the first call of an editor does anything.
    virtual void EndEdit() = 0;
};

} // namespace CTableCtrlsInplace

namespace CustomUICtrls {

// The in-place editor a cell opens is the table's child of this name; the table knows an edit
// is open while it has one.
inline constexpr char InPlaceEditorName[] = "8";
constexpr int InPlaceEditorId = 8;

} // namespace CustomUICtrls
