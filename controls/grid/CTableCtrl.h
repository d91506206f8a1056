#pragma once

#include "controls/grid/CellPos.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_range.h"
#include "controls/grid/tableDisplayConfig.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CImageDownloadCache;
class CImageList;
class QMenu;
class QPainter;

namespace SpellCheckerAPI {
class CSpellChecker;
class CSpellCheckingFactory;
} // namespace SpellCheckerAPI

namespace CustomUICtrls {

class base_cell_table;
class CMFCToolTipCtrlTable;
class CScrollSupport;
class calendar_cell_data;
class tree_cell_data;

// The owner-drawn grid every table of the program is built on: typed cells in rows, an optional
// fixed header row (row 0) and header column (column 0), a width per column and a height per
// row. The table owns its cells; a row not yet built and an empty cell are null. Positions in
// table coordinates start at cell (0, 0); client coordinates are those minus the scroll position.
class CTableCtrl : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum selModes
    {
        selSingleCell = 0,
        selSingleRow = 1,
        selMultiRows = 2,
    };
    enum selDragDirection
    {
        dragVertical = 0,
        dragHorizontal = 1,
        dragBoth = 2,
    };
    // Flags of AddFixedHeaders.
    enum HeaderFlag : quint16
    {
        headerRowIcon = 1,
        headerRowImage = 2,
        headerColImage = 4,
        headerColVertical = 8,
    };
    // (hit code, row, column, cell) of a click on a cell's icon.
    using IconClickHandler = std::function<long(int, unsigned, unsigned, base_cell_table*)>;
    using CellRow = std::vector<std::unique_ptr<base_cell_table>>;

    // The display configuration of every table and cell, all zero until one is applied.
    static inline tableDisplayConfig m_colors{};
    static constexpr quint8 NoColorSchema = 0xFF;
    // NoColorSchema none applied yet, 0 light, 1 dark.
    static inline quint8 m_colorSchema = NoColorSchema;
    static inline int m_balloonBorderWidth = 1;
    static inline quint32 m_balloonBorderColor = 0;
    // The image of the header cells the table makes itself.
    static constexpr int HeaderImageIndex = 1;

    explicit CTableCtrl(QWidget* parent = nullptr);
    ~CTableCtrl() override;

    // Places the table in parent with the rectangle's size as its display size.
    bool Create(QWidget* parent, const QRect& rect, int id);
    int GetDlgCtrlID() const { return m_id; }

    // ---- building
    bool SetTableSizes(unsigned colWidth, unsigned rowHeight, unsigned rows, unsigned cols, bool rowHeaders,
                       bool colHeaders, quint16 headerFlags);
    virtual bool AddFixedHeaders(quint16 flags);
    // Takes ownership of cell, also when it cannot be stored (it is deleted then).
    base_cell_table* SetCell(unsigned row, unsigned col, base_cell_table* cell, long height, bool redraw);
    // On success the table owns cell; refused when the address lies outside a built row.
    bool ReplaceItem(unsigned row, unsigned col, base_cell_table* cell, long height, bool redraw);
    quint32 InsertItemRow(const QString& text, bool redraw, long height);
    long InsertItemRowAt(unsigned row, base_cell_table* cell, long height);
    bool CopyCell(const CellPos& from, const CellPos& to, bool redraw);

    // ---- deleting
    virtual bool DeleteRow(quint32 row, bool redraw);
    virtual unsigned DeleteRowsRange(unsigned first, unsigned last);
    virtual unsigned DeleteNonFixedRows();
    virtual void DeleteAllRows(bool redraw);
    bool DeleteCell(unsigned row, unsigned col);

    // ---- sizes, counts and lookups
    int GetRowCount() const { return int(m_rows.size()); }
    int GetColCount() const { return int(m_colWidths.size()); }
    int GetNonFixedRowCount() const;
    int GetNonFixedColCount() const;
    int GetFixedRowCount() const;
    bool HasFixedRowHeaders() const { return m_hasRowHeaders; }
    bool HasFixedColHeaders() const { return m_hasColHeaders; }
    long GetColWidth(unsigned col) const;
    long GetRowHeight(unsigned row) const;
    virtual long GetColumnsWidth() const;
    long GetAllColumnsWidth() const { return CTableCtrl::GetColumnsWidth(); }
    long GetAllColumnsHeight() const;
    long GetFixedRowHeaderWidth() const;
    base_cell_table* GetCell(unsigned row, unsigned col) const;
    base_cell_table* GetCell(const CellPos& cell) const;
    bool IsValidCell(const CellPos& cell) const;
    bool GetCellItemData(unsigned row, unsigned col, quint32& data) const;
    bool GetCellItemDataPtr(unsigned row, unsigned col, void*& data) const;
    base_cell_table* GetColWithItemData(quint32 data, unsigned row) const;

    // ---- widths and heights
    bool SetColWidth(unsigned col, unsigned width, bool redraw);
    virtual bool SetRowHeight(unsigned row, unsigned height, bool redraw);
    void PushColumnWidths();
    void PushRowHeights();
    void PushWidthsAndHeights();
    void PopColumnWidths();
    void PopRowHeights();
    void PopWidthsAndHeights();

    // ---- cell attributes
    bool SetCellBkColor(unsigned row, unsigned col, quint32 color);
    bool SetCellFont(unsigned row, unsigned col, const std::optional<QFont>& font, bool redraw);
    bool SetRowBkColor(unsigned row, quint32 color);
    bool SetRowTxtColor(unsigned row, quint32 color);
    bool SetColBkColor(unsigned col, quint32 color);
    bool SetColTextColor(unsigned col, quint32 color);
    bool SetRowFont(unsigned row, const std::optional<QFont>& font);
    bool SetColumnFont(unsigned col, const std::optional<QFont>& font);
    bool ReplaceItemIcon(unsigned row, unsigned col, const QIcon& icon, bool redraw);
    bool ReplaceItemImg(unsigned row, unsigned col, int index, bool redraw);
    void SetImageList(const CImageList* images) { m_pImageList = images; }
    const CImageList* GetImageList() const { return m_pImageList; }

    // ---- flags and state
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    void EnableDrawCellDivisions(bool enable) { m_drawCellDivisions = enable; }
    bool IsDrawCellDivisionsEnabled() const { return m_drawCellDivisions; }
    void EnableEditOnFirstClick(bool enable) { m_editOnFirstClick = enable; }
    bool GetEditdOnFirstClick() const { return m_editOnFirstClick; }
    void EnableRowDragging(bool enable) { m_rowDragging = enable; }
    void EnableSelectedCellDragging(bool enable, selDragDirection direction);
    // Ignored in the multiple-row mode.
    void EnableDragOnFirstClick(bool enable);
    selModes SetSelectionMode(selModes mode);
    selModes GetSelectionMode() const { return m_selMode; }
    bool IsMultiSelectMode() const { return m_selMode == selMultiRows; }
    bool IsSingleCellSelectionMode() const { return m_selMode == selSingleCell; }
    void SetDragHintTxt(const QString& text) { m_dragHintTxt = text; }
    QString GetDragHintTxt() const { return m_dragHintTxt; }
    QFont OnGetFont() const { return m_font; }
    QPoint GetLastMousePos() const { return m_lastMousePos; }
    CellPos GetActiveCell() const { return m_activeCell; }
    bool IsActiveCell(int row, int col) const { return m_activeCell == CellPos{row, col}; }
    CellPos GetHoverCell() const { return m_hoverCell; }
    QIcon GetRowHeaderIcon() const { return m_hRowHeaderIcon; }

    void SetIconClickMnuHandler(IconClickHandler handler) { m_iconClickHandler = std::move(handler); }
    IconClickHandler GetIconClickHandlerFunc() const { return m_iconClickHandler; }
    SpellCheckerAPI::CSpellChecker* GetDefaultSpellChecker() const { return m_defaultSpellChecker; }
    void SetDefaultSpellChecker(SpellCheckerAPI::CSpellChecker* checker) { m_defaultSpellChecker = checker; }
    SpellCheckerAPI::CSpellCheckingFactory* GetSpellCheckingFactory() const { return m_spellCheckingFactory; }
    void SetSpellCheckingFactory(SpellCheckerAPI::CSpellCheckingFactory* factory) { m_spellCheckingFactory = factory; }
    // Picture cells that load from a path or address use it; not owned.
    CImageDownloadCache* GetDownloadImageCache() const { return m_imageCache; }
    void SetDownloadImageCache(CImageDownloadCache* cache) { m_imageCache = cache; }

    // The active cell's value may be dragged over others only outside the header row and column.
    virtual bool CanDragCellContents(const CellPos& cell);

    // ---- multiple selection
    virtual void AddRowToMultipleSelectionSet(quint32 row);
    virtual bool DeleteRowFromMultipleSelectionSet(quint32 row);
    virtual bool IsRowInMultipleSelectionSet(quint32 row) const;
    virtual void UnSelectAll(bool redraw);

    // ---- coordinates
    long GetColXPos(long col) const;
    long GetRowYPos(long row) const;
    QRect GetCellRect(long row, long col) const;
    int GetColInPt(long x) const;
    int GetRowInPt(long y) const;
    CellPos GetCellInPt(const QPoint& point) const;
    int GetFirstVisibleColAndXPos(int& x) const;
    int GetFirstVisibleRowAndYPos(int& y) const;
    QSize GetScrollPosition() const;
    QSize GetDisplaySize() const;
    CScrollSupport& ScrollSupport() const { return *m_scroll; }

    // ---- colour schemas (shared by all tables; the cells of this table take them at once)
    // The schema (1 dark, else light) of the tables made from now on, no table's cells changed.
    static void UseColorSchema(quint8 schema);
    void SetColorSchemaLight();
    void SetColorSchemaDark();
    void SetDisplayConfig(const tableDisplayConfig& config);
    static void GetDisplayConfig(tableDisplayConfig& config) { config = m_colors; }
    static bool IsColorSchemaInitiated();
    // The pens of grid lines and of the selection frame, one pixel wide.
    static QPen GetBorderPen();
    static QPen GetSelectionPen();
    // Balloon-style picture cells outline their box with this pen; its colour follows the
    // configuration, its width only this call.
    static void SetCellBallonBorderStyle(int width, quint32 color);
    static QPen GetBalloonBorderPen();
    // The colours of the table's child controls (its in-place editors).
    static QPalette ChildPalette(QPalette palette);

    // ---- painting
    virtual void OnDraw(QPainter& painter);
    bool SetTableFontHeight(long height, bool scale, bool redraw);
    // Once per table; the tip then follows the mouse over cells with a text.
    bool CreateTrackingToolTip();
    bool IsTrackingToolTip() const { return m_trackingToolTip; }
    CMFCToolTipCtrlTable* GetToolTip() const { return m_toolTip.get(); }
    bool IsFloatingHeaderDrawn() const { return m_floatingHeaderDrawn; }

    // ---- sizing to contents
    unsigned GetMaxColHeight(unsigned row) const;
    unsigned GetMaxRowWidth(unsigned col) const;
    bool AutoSizeColWidth(unsigned col, bool redraw);
    void AutoSizeAllColsWidth(bool redraw);
    bool AutoSizeRowHeight(unsigned row);
    void AutoSizeAllRowsHeight(bool redraw, unsigned minHeight, bool resetHeaderImages);
    bool AutoFitColumnns(bool redraw, const std::vector<float>& percents, float divisor);
    virtual void ExpandLastColumnToFit();

    // ---- scrolling and invalidation
    bool IsRowVisible(unsigned row) const;
    bool EnsureRowVisible(unsigned row);
    bool ScrollToTop();
    bool ScrollToBottom();
    bool ScrollVPosition(long delta);
    bool CanScrollUp() const;
    long GetYScrollPos() const;
    QRect RedrawCell(long row, long col);
    void RedrawCell(const CellPos& cell) { RedrawCell(cell.row, cell.col); }
    void InvalidateCellRect(long row, long col);
    bool InvalidateRow(long row);
    void RedrawColumn(long col);

    // ---- sorting, CSV export and find (CTableCtrlSort.cpp)
    // True when a's row is to come before b's.
    using CellCompare = std::function<bool(base_cell_table* a, base_cell_table* b)>;
    // Non-zero when it has put the cell's text into text; the cell may be null.
    using CsvFormatter = std::function<int(quint32 row, quint32 col, const base_cell_table* cell, QString& text)>;
    // Sorts the rows below the header row by their cells in col; rows without a cell there go
    // last in their order. Rows keep their heights. Always false.
    bool SortRowsUsingCellData(unsigned col, const CellCompare& compare);
    static bool SortAscByCellText(base_cell_table* a, base_cell_table* b);
    static bool SortDescByCellText(base_cell_table* a, base_cell_table* b);
    // Item data as signed numbers; empty cells go last in both orders.
    static bool SortAscByItemDataAsLongNumber(base_cell_table* a, base_cell_table* b);
    static bool SortDescByItemDataAsLongNumber(base_cell_table* a, base_cell_table* b);
    // Every built row as a UTF-8 line with a byte order mark, each cell quoted and followed by
    // separator. False when the file cannot be written completely.
    bool SaveToCSV(const QString& path, const QString& separator, const CsvFormatter& formatter = {});
    // Searches column col from row towards down; row is left on the match, else one step past
    // where the search ended.
    virtual bool FindByCellText(long& row, long col, const QString& text, bool matchCase, bool wholeText, bool down);
    // The first cell (width = row, height = column) containing text, case ignored; (-1, -1) when none.
    QSize FindTextInCells(const QString& text, const QSize& start) const;

    // ---- selection, keys and mouse (CTableCtrlSelection.cpp, CTableCtrlMouse.cpp)
    enum eMouseModes
    {
        mmNone = 0,
        mmOverRowBorder = 2,
        mmRowSizing = 3,
        mmOverColBorder = 4,
        mmColSizing = 5,
        mmRowDragArmed = 6,
        mmRowDragging = 7,
        mmOverCellDragger = 8,
        mmCellDragging = 9,
    };
    // Key flags of a click reported on a release.
    enum ReleaseKeyFlag : unsigned
    {
        releaseControl = 2,
        releaseShift = 4,
    };
    // The rectangle of the new active cell; empty when it is not valid.
    virtual QRect SelectCell(const CellPos& cell);
    virtual bool SelectRow(unsigned row, bool redraw);
    virtual void InvertSelection(bool redraw);
    virtual void SelectAllRows(bool redraw);
    virtual long GetFirstSelectedRow() const;
    // The active row, -1 without a valid active cell.
    long GetSelectedRow() const;
    base_cell_table* GetSelectedCell() const;
    unsigned GetSelectedRowsCount() const;
    // Callers that delete rows ask for descending order.
    std::vector<quint32> GetSelectedRows(bool descending) const;
    // Takes the cells by value: clearing the selection here must not move them.
    virtual bool DoHandleMultipleSelection(CellPos hoverCell, CellPos activeCell, unsigned mouseFlags);
    // Moving, editing, deleting, copying and pasting by key; true when the key was used.
    virtual bool HandleUserKeypress(int key, Qt::KeyboardModifiers modifiers);
    bool IsPointOnFixedColHeaders(const QPoint& point) const;
    eMouseModes GetMouseMode() const { return m_mouseMode; }
    int GetGripTolerance() const { return m_gripTolerance; }
    // The sizer line shown while a row or column is sized; empty otherwise.
    QRect GetSizerLine() const { return m_sizerLine; }

    // ---- notifications and in-place editing (CTableCtrlNotify.cpp)
    // The table's own handling first (OnReflectTableNotify), then the sink of the window holding
    // the table; without either the answer is 0. The record's header is filled here.
    long NotifyParent(NMTABLECELL& record);
    long NotifyParentHeaderClick(NMHEADER& record);
    void NotifyParentMenuCommand(unsigned command, QMenu* menu);
    // The window holding the table, when it listens.
    ITableNotifySink* GetNotifySink() const;
    // A record of the code with the fields of a click.
    NMTABLECELL MakeCellRecord(int code, int row, int col, const QPoint& pt, base_cell_table* cell,
                               unsigned keyFlags) const;
    // A click on a sub-cell, reported with the position of its composite; 0 refuses the click.
    long SendSubCellClick(unsigned flags, const CellPos& cell, const QPoint& pt, base_cell_table* subCell,
                          base_cell_table* composite);
    // -1 for a null cell; otherwise the parent's answer, the cell redrawn unless it refused.
    long SendCellEditedMessage(base_cell_table* cell, unsigned row, unsigned col, quint32 data);
    // Hands the click to the cell when the table is editable, no editor is open and the point
    // lies over the painted cells; otherwise only an icon click of a cell that wants those.
    long StartCellEditing(base_cell_table* cell, unsigned flags, const CellPos& cellPos, const QPoint& pt);
    // Only for a cell that is editing: a changed text is kept unless the parent refuses it.
    virtual void OnEndEditCell(base_cell_table* cell, unsigned row, unsigned col, const QString& text, quint32 data);
    // The entry an in-place editor ends its edit through; always 0.
    long OnInPlaceEditNotify(NMTABLEEDIT& record);
    bool IsInPlaceEditActive() const { return GetInPlaceEditor() != nullptr; }
    QWidget* GetInPlaceEditor() const;
    bool IsCellEditing(unsigned row, unsigned col) const;
    // Makes editor the table's open in-place editor over rect (client coordinates), with the
    // table's font and its editor colours.
    void AdoptInPlaceEditor(QWidget* editor, const QRect& rect);
    // An editor that has sent its record stops counting as open and goes away.
    static void CloseInPlaceEditor(QWidget* editor);
    // Whether the point lies over the painted cells, not the empty area right of or below them.
    bool IsPointOverEditableCells(const QPoint& point) const;

    // ---- row and cell dragging, clipboard and context menu (CTableCtrlDrag.cpp, CTableCtrlMenu.cpp)
    // (menu, command, column, row) of a context-menu command; its answer is the menu's.
    using ContextMenuHandler = std::function<bool(QMenu*, quint16, unsigned, unsigned)>;
    // Commands of the items the table puts into its context menu.
    enum ContextCommand : quint16
    {
        cmdFileNew = 57600,
        cmdEditClear = 57632,
        cmdEditCopy = 57634,
        cmdEditFind = 57636,
        cmdEditPaste = 57637,
    };
    // Item flags of ContextMenuAppendMenu.
    enum ContextItemFlag : unsigned
    {
        itemGrayed = 0x1,
        itemChecked = 0x8,
        itemByPosition = 0x400,
        itemSeparator = 0x800,
    };

    virtual void OnBeginDrag(const QPoint& point);
    virtual bool OnBeginDragRow();
    // flags: the mouse flags of the move (MK_CONTROL: Ctrl down).
    virtual void OnDragRowMove(const QPoint& point, unsigned flags);
    virtual bool OnEndDragRow(unsigned flags);
    virtual bool SwapRows(long a, long b, bool select);
    virtual bool MoveRowFromTo(long from, long to, bool select, bool redraw);
    virtual void OnEndDrag();
    virtual bool OnStartCellSelDragging(const CellPos& cell, const QPoint& point);
    virtual void OnCellDragging(const QPoint& point);
    // The grids veto the copy of a dragged value here, or do it themselves.
    virtual bool OnEndCellDragger(const CellPos& source, const base_cell_range& range);
    // How many cells of the range took the source's value; the source itself is skipped.
    virtual unsigned CopyCellToCellRange(const CellPos& source, base_cell_range& range);
    virtual bool CopyCellToCell(const CellPos& source, const CellPos& target);
    base_cell_range GetDragRange() const { return m_dragRange; }
    QRect GetDragRect() const { return m_dragRect; }
    CellPos GetDragSourceCell() const { return m_dragSourceCell; }
    // The area the row picture covers while a row is dragged; empty otherwise.
    QRect GetRowDragImageRect() const { return m_rowDragImageRect; }
    QCursor GetDragCursor() const { return m_hDragCursor; }

    virtual bool OnCopyCellTextToClipboard(const CellPos& cell);
    virtual bool OnPasteClipboardData(const CellPos& cell);

    virtual bool OnCreateContextMnu(QMenu& menu);
    virtual bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point);
    virtual bool OnDoContextMenu(unsigned flags, const QPoint& point);
    virtual bool OnDoFixedColumHeadersRightClick(const QPoint& point);
    // Asks the parent; the row may go only when it answers exactly 1.
    virtual bool OnDeleteRow(unsigned row, base_cell_table* cell);
    virtual bool OnDeleteCell(unsigned row, unsigned col, base_cell_table* cell);
    bool SetContextMnuHandler(ContextMenuHandler handler);
    QMenu* GetContextMenu() const { return m_contextMenu.get(); }
    // Check pictures are set only with both icons and itemByPosition; the answer says whether they were.
    bool ContextMenuAppendMenu(unsigned flags, unsigned id, const QString& text, const QIcon& off = {},
                               const QIcon& on = {});
    // ---- check-box sorting (CTableCtrlCheckBoxSort.cpp)
    // The check states as signed numbers; false when either cell is missing or no check box.
    static bool SortAscByItemCheckBox(base_cell_table* a, base_cell_table* b);
    static bool SortDescByItemCheckBox(base_cell_table* a, base_cell_table* b);
    // ---- date and tree cell edits (CTableCtrlDateTreeEdit.cpp)
    // Only for a cell that is editing: a changed time is kept unless the parent refuses it.
    virtual void OnEndEditCalendarCell(calendar_cell_data* cell, unsigned row, unsigned col, qint64 time, quint32 data);
    // Only for a cell that is editing: the text is taken unless the parent refuses it, and with it
    // the chosen item.
    virtual void OnEndEditTreeCell(tree_cell_data* cell, unsigned row, unsigned col, const QString& text, quint32 data);
    // ---- header-click reflection (CTableCtrlNotify.cpp)
    // The table's own handling of a header click, before the parent's sink: result is the
    // answer, true hides the click from the sink.
    virtual bool OnReflectHeaderClick(NMHEADER&, long&) { return false; }

    // ---- tracking tooltips switched on and off (CTableCtrlTrackingToolTips.cpp)
    // Off hides the tip at once; on, a created tip follows the mouse again.
    void EnableTrackingToolTips(bool enable);

    // ---- attached and keyboard context menus (CTableCtrlAttachedMenu.cpp)
    // A menu of the application shown instead of the table's own; the table does not own it, and
    // a menu destroyed elsewhere leaves the table's own in its place.
    void AttachContextMenu(QMenu* menu);
    QMenu* GetShownContextMenu() const;
    // The point the context-menu hooks get when the keyboard opened the menu.
    static constexpr QPoint KeyboardMenuPoint{-1, -1};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The grid takes every key, Tab included: focus stays in the table.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

    void DrawCells(QPainter& painter);
    void DrawDivisions(QPainter& painter);
    void DrawActiveCellFocus(QPainter& painter);
    // The height drawn; 0 when the header row does not float.
    int DrawFixedHeaders(QPainter& painter);
    void TrackToolTip(const QPoint& point);
    bool SetRowDisplayConfig(unsigned row, const tableDisplayConfig& config);
    // Double clicks on a border show a column or row that was hidden at size 0.
    bool ExpandColInPoint(const QPoint& point);
    bool ExpandRowInPoint(const QPoint& point);
    void SetMouseOverScrollBars(bool over);
    // The client area, without the scroll bars.
    QRect ClientRect() const { return viewport()->rect(); }

    void DeleteRowsMemory();
    bool AddFixedRowCell(unsigned row);
    // The height of the horizontal scroll bar while it shows, else 0.
    int GetHScrollBarHeight() const;
    void SetDisplaySize(long width, long height);
    void GrowDisplayHeight(long delta);
    // Positions remembered by the last paint stop being valid when widths or heights change.
    void ForgetVisiblePositions();
    // Cells of one row or column, header cells included or not.
    using CellVisit = std::function<void(base_cell_table&)>;
    bool ForRowCells(unsigned row, unsigned firstCol, const CellVisit& visit);
    bool ForColumnCells(unsigned col, unsigned firstRow, const CellVisit& visit);
    // The header cell the table puts into column 0 of a row.
    std::unique_ptr<base_cell_table> MakeRowHeaderCell(bool withIcon) const;

    // ---- selection, keys and mouse (CTableCtrlSelection.cpp, CTableCtrlMouse.cpp)
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    virtual void OnLButtonDown(unsigned flags, const QPoint& point);
    virtual void OnLButtonUp(unsigned flags, const QPoint& point);
    virtual void OnMouseMove(unsigned flags, const QPoint& point);
    virtual void OnLButtonDblClk(unsigned flags, const QPoint& point);
    virtual void OnMButtonUp(unsigned flags, const QPoint& point);
    virtual void OnRButtonUp(unsigned flags, const QPoint& point);
    // The pointer's shape for the mouse mode.
    void OnSetCursor();
    // A second press on a cell goes to the parent, whose negative answer keeps the row from dragging.
    // cellServed: the cell was handed the press already and is not handed it again.
    void ReportPressToParent(unsigned flags, const QPoint& point, bool cellServed = false);
    bool HandleEditKey();
    bool HandleDeleteKey();
    void ClearMultipleSelectionSet() { m_selectedRows.clear(); }
    bool OnSizingCell() const { return m_mouseMode == mmRowSizing || m_mouseMode == mmColSizing; }
    bool MouseOverColResize(const QPoint& point, const QRect& cell) const;
    bool MouseOverRowResize(const QPoint& point, const QRect& cell, unsigned row) const;
    void DoColumnSizing(const QPoint& point);
    void DoRowSizing(const QPoint& point);
    void DrawColSizer(const QPoint& point, bool show);
    void DrawRowSizer(const QPoint& point, bool show);
    void DrawSizerLine(QPainter& painter) const;
    // The square at a cell's bottom-right corner that drags its value over other cells.
    static QRect DraggerRect(const QRect& cell);

    eMouseModes m_mouseMode = mmNone;
    QPoint m_buttonDownPos;
    int m_gripTolerance = 4;
    // The cells of this table's previous left-button press and release.
    CellPos m_prevPressCell;
    CellPos m_prevReleaseCell;
    QRect m_sizerLine;

    // ---- notifications (CTableCtrlNotify.cpp)
    // The click dispatcher of the header row, the header column and the other cells.
    long SendMessageForCell(unsigned flags, unsigned row, unsigned col, const QPoint& pt, int code);
    // The table's own handling of its notifications: result is the answer, true hides the
    // notification from the parent's sink.
    virtual bool OnReflectTableNotify(NMTABLECELL& record, long& result);
    long OnEndInPlaceEdit(NMTABLEEDIT& record);
    // Whether the cell is still the table's at (row, col), itself or as a composite's sub-cell:
    // an editor that outlived its cell's row must not reach it.
    bool IsCellHeldAt(int row, int col, const base_cell_table* cell) const;

    // ---- dragging and context menu (CTableCtrlDrag.cpp, CTableCtrlMenu.cpp)
    virtual bool CaptureRect(const QRect& rect, QImage& image);
    virtual bool DrawRowDragImage(bool insertMode);
    // During a row drag Ctrl switches between moving and inserting and Escape ends the drag.
    virtual bool UpdateRowDraggingModeWithKeys(const QEvent& event);
    void DrawCellDragging(QPainter& painter);
    void PaintRowDragImage(QPainter& painter);
    // The drag cursor and the two marks of the row picture.
    void CreateDragPictures();

    CellPos m_dragSourceCell{0, 0};
    base_cell_range m_dragRange;
    QRect m_dragRect;
    QImage m_rowDragImage;
    QImage m_insertMark;
    QImage m_moveMark;
    QCursor m_hDragCursor;
    // Where the row picture was last put, and in which mode.
    QRect m_rowDragImageRect;
    bool m_rowDragInsertMode = false;
    std::unique_ptr<QMenu> m_contextMenu;
    ContextMenuHandler m_contextMenuHandler;
    // ---- date and tree cell edits (CTableCtrlDateTreeEdit.cpp)
    long OnEndInPlaceCalendar(NMTABLEEDIT& record);
    long OnEndInPlaceTree(NMTABLEEDIT& record);
    // typedCell is the record's cell when it is of the editor's kind, else null (nothing happens);
    // Escape only ends the editing, any other end commits.
    long EndTypedCellEdit(const NMTABLEEDIT& record, base_cell_table* typedCell, const std::function<void()>& commit);

    // ---- attached and keyboard context menus (CTableCtrlAttachedMenu.cpp)
    // The menu key and Shift+F10 open the context menu at the active cell.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Where a menu opened by the keyboard shows, in screen coordinates.
    QPoint KeyboardMenuPosition() const;
    QPointer<QMenu> m_attachedContextMenu;

    bool m_hasRowHeaders = true;
    bool m_hasColHeaders = true;
    bool m_drawCellDivisions = true;
    bool m_editable = true;
    bool m_selCellDragging = false;
    bool m_rowDragging = true;
    bool m_editOnFirstClick = true;
    bool m_dragOnFirstClick = false;
    quint16 m_headerFlags = 0;
    mutable int m_firstVisibleRow = 0;
    mutable int m_firstVisibleCol = 0;
    mutable int m_firstVisibleRowY = -1;
    mutable int m_firstVisibleColX = -1;
    selModes m_selMode = selSingleCell;
    selDragDirection m_dragDirection = dragBoth;
    QPoint m_lastMousePos;
    CellPos m_activeCell;
    CellPos m_hoverCell;
    std::vector<std::unique_ptr<CellRow>> m_rows;
    std::vector<long> m_colWidths;
    std::vector<long> m_rowHeights;
    std::vector<long> m_savedColWidths;
    std::vector<long> m_savedRowHeights;
    std::set<unsigned long> m_selectedRows;
    QFont m_font;
    bool m_mouseOverScrollBars = false;
    bool m_floatingHeaderDrawn = false;
    bool m_activeCellNotDraggable = true;
    bool m_trackingToolTip = false;
    // The tooltip's last handled position.
    QPoint m_toolTipPos{-1, -1};

private:
    bool ApplyToCell(unsigned row, unsigned col, const CellVisit& change);
    // Removes rows [first, last] with their heights and selection entries; answers how many were built.
    unsigned RemoveRows(unsigned first, unsigned last);
    // Selected rows at or after first move by the rows removed there and inserted there.
    void ShiftSelectedRows(unsigned first, unsigned removed, unsigned inserted);

    int m_id = 0;
    SpellCheckerAPI::CSpellChecker* m_defaultSpellChecker = nullptr;
    SpellCheckerAPI::CSpellCheckingFactory* m_spellCheckingFactory = nullptr;
    IconClickHandler m_iconClickHandler;
    std::unique_ptr<CScrollSupport> m_scroll;
    std::unique_ptr<CMFCToolTipCtrlTable> m_toolTip;
    const CImageList* m_pImageList = nullptr;
    CImageDownloadCache* m_imageCache = nullptr;
    QIcon m_hRowHeaderIcon;
    QString m_dragHintTxt;
};

} // namespace CustomUICtrls
