#pragma once

#include "controls/CListCtrlExTypes.h"

#include <QPixmap>
#include <QTreeView>
#include <memory>

class QHeaderView;
class QMenu;
class CImageList;

namespace CustomUICtrls {

class CListCtrlExModel;
class CMsgHook;

// A report list whose rows, cells and columns carry records of their own: colours, cell data
// and in-place editors chosen per cell, row, column or list; sorting by a header click with
// nine comparison kinds or the caller's function; columns hidden from a header menu (kept at the
// front of the display order at width 0); tooltips with the full cell text; a drag image of the
// selected rows and a CSV export. Rows and columns are addressed by index.
class CListCtrlEx : public QTreeView, public CListCtrlExTypes
{
    Q_OBJECT
public:
    // Column formats: the text alignment of a column and its header.
    enum Format
    {
        FormatLeft = 0,
        FormatRight = 1,
        FormatCenter = 2,
    };
    // FindItem flag: search the user data instead of the texts.
    static constexpr int FindParam = 4;
    static constexpr int FindString = 2;
    static constexpr int FindPartial = 8;

    explicit CListCtrlEx(QWidget* parent = nullptr);
    ~CListCtrlEx() override;

    // ---- rows
    int InsertItem(int row, const QString& text);
    int InsertItem(int row, const QString& text, int image);
    int InsertItem(int row, const QString& text, int image, quintptr userData);
    // Appends the rows at the end at once; the index of the first.
    int AppendItems(std::vector<NewItem> items);
    // Sub-item 0 inserts a row with user data 0; another sub-item sets that cell's text.
    int AddItem(int row, int subItem, const QString& text, int image = -1);
    int GetItemCount() const;
    QString GetItemText(int row, int column) const;
    bool SetItemText(int row, int column, const QString& text);
    // The picture of the row's first cell, an index of the small image list.
    bool SetItemImage(int row, int image);
    virtual bool SetItemData(int row, quintptr userData);
    quintptr GetItemData(int row) const;
    ItemData* GetItemDataInternal(int row) const;
    // With FindParam in the flags the rows after start are searched for the user data, else
    // for the text (whole, or its beginning with FindPartial, ignoring case); -1 when none has it.
    int FindItem(int flags, const QString& text, quintptr userData, int start = -1) const;
    bool DeleteItem(int row);
    bool DeleteAllItems();
    void DeleteSelectedItems();
    bool DeleteAllColumns();
    bool Reset();

    // ---- columns
    // The new column's index; -1 for a negative index.
    int InsertColumn(int column, const QString& heading, int format = FormatLeft, int width = 100);
    bool DeleteColumn(int column);
    int GetColumnCount() const;
    QString GetColumnHeading(int column) const;
    int GetColumnWidth(int column) const;
    // A hidden column keeps its width 0.
    bool SetColumnWidth(int column, int width);
    // Column -1 sizes every column; the heading is included when asked. A width fits the rows
    // in view and the rows next to them, a hundred rows in all.
    bool SetColumnWidthAuto(int column = -1, bool includeHeading = false);

    // ---- records
    bool SetCellData(int row, int column, qintptr data);
    qintptr GetCellData(int row, int column) const;
    ColumnInfo* GetColumnInfo(int column) const;
    void SetCellColors(int row, int column, quint32 background, quint32 text);
    void SetRowColors(int row, quint32 background, quint32 text);
    void SetColumnColors(int column, quint32 background, quint32 text);
    void SetCellEditor(int row, int column, EditorCallback show, EditorCallback hide, QWidget* editor = nullptr);
    void SetCellEditor(int row, int column, QWidget* editor);
    void SetRowEditor(int row, EditorCallback show, EditorCallback hide, QWidget* editor = nullptr);
    void SetRowEditor(int row, QWidget* editor);
    void SetColumnEditor(int column, EditorCallback show, EditorCallback hide, QWidget* editor = nullptr);
    void SetColumnEditor(int column, QWidget* editor);
    void SetDefaultEditor(EditorCallback show, EditorCallback hide, QWidget* editor = nullptr);
    void SetDefaultEditor(QWidget* editor);
    void SetCellReadOnly(int row, int column, bool readOnly = true);
    void SetRowReadOnly(int row, bool readOnly = true);
    void SetColumnReadOnly(int column, bool readOnly = true);
    bool IsCellReadOnly(int row, int column) const;
    bool IsRowReadOnly(int row) const;
    bool IsColumnReadOnly(int column) const;

    // ---- sorting
    void SetColumnSorting(int column, int sort, int comparer);
    void SetColumnSorting(int column, int sort, CompareFunction function);
    bool SortOnColumn(int column, bool changeOrder);
    // Sorts once with the caller's function in the sorted column's direction.
    bool SortItems(CompareFunction function, quintptr callerValue);
    int GetSortedColumn() const { return m_sortedColumn; }

    // ---- editing
    bool DisplayEditor(int row, int column);
    void HideEditor(int update = 1);
    QWidget* GetEditor() const;
    int GetEditRow() const { return m_editRow; }
    int GetEditColumn() const { return m_editColumn; }
    void SetAddRowOnTab(bool on) { m_addRowOnTab = on; }
    void HandleDeleteKey(bool on) { m_deleteKey = on; }

    // ---- geometry and selection
    bool EnsureSubItemVisible(int row, int column, QRect* rect = nullptr);
    void CellHitTest(const QPoint& point, int& row, int& column) const;
    QRect GetSubItemRect(int row, int column) const;
    void SelectItem(int row, bool select);
    bool IsItemSelected(int row) const;
    QList<int> GetSelectedRows() const;

    // ---- check boxes (shown in column 0)
    void SetCheckBoxes(bool on);
    bool HasCheckBoxes() const;
    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);
    int GetCheckedCount() const;
    int GetCheckedItemsData(std::vector<quintptr>& data) const;

    // ---- images of column 0; the list does not own them
    void SetSmallImageList(const CImageList* images);

    // ---- column visibility
    bool ShowColumn(int column, bool show);
    // Both throw std::invalid_argument for a column without a state.
    bool IsColumnVisible(int column) const;
    const ColumnState& GetColumnState(int column) const;
    int GetFirstVisibleColumn() const;
    void InsertColumnState(int column, bool visible, int savedWidth);
    void DeleteColumnState(int column);
    int GetColumnStateCount() const { return int(m_columnStates.size()); }
    // The header's menu: one checkable item per column, the column index as its data.
    std::unique_ptr<QMenu> CreateHeaderMenu();

    // ---- output
    // The selected rows as they are drawn, on a transparent background; hotSpot receives the
    // cursor's place in the picture. A null picture without a selected row on screen.
    QPixmap CreateDragImageEx(QPoint* hotSpot = nullptr) const;
    // The rows written, or -1 when the file cannot be opened or not all of it is written. Fields are separated by ";" and
    // quoted when they hold ";", a quote or a line break.
    int SaveToCSV(const QString& path, bool selectedOnly = false, int filterColumn = -1,
                  const QString& filterText = QString(), bool append = false) const;

    // ---- comparers of two cell texts (negative, 0, positive)
    static int CompareInt(const QString& a, const QString& b);
    static int CompareDouble(const QString& a, const QString& b);
    static int CompareStringW(const QString& a, const QString& b);
    static int CompareStringNoCase(const QString& a, const QString& b);
    static int CompareNumberString(const QString& a, const QString& b);
    static int CompareNumberStringNoCase(const QString& a, const QString& b);
    static int CompareDate(const QString& a, const QString& b);
    static int CompareUserData(quintptr a, quintptr b);

    CListCtrlExModel* Model() const { return m_model; }

signals:
    void itemClicked(int row, int column);
    // Only when no editor opened.
    void itemDoubleClicked(int row, int column);
    // A right-click outside the header, for the owner's row menu.
    void rowContextMenu(CustomUICtrls::CListCtrlEx* list, const QPoint& screenPoint);

protected:
    // Tab past the last cell with add-row-on-Tab on; an override appends a row and answers true.
    virtual bool OnAddNew();
    virtual void OnContextMenu(const QPoint& screenPoint, bool onHeader);
    virtual void HandleNonHdrContextMenu(const QPoint& screenPoint);
    virtual void OnInsertColumn(int column);
    virtual void OnDeleteColumn(int column);
    void DeleteColumnInfo(int column);
    // Replaces the header before any column exists (the view takes the header).
    void UseHeader(QHeaderView* header);
    int GetItemIndexFromData(const ItemData* record) const;
    CellInfo* GetCellInfo(int row, int column) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Tab
    {
        Forward,
        Backward
    };

    CellInfo* cell(int row, int column, bool create) const;
    ItemData* record(int row) const;
    ColumnInfo* column(int column, bool create) const;
    EditorRecord* chooseEditor(int row, int column);
    void keepEditorOf(const ItemData* record);
    // Rows by their present index.
    int compareRows(int first, int second) const;
    int sortDirection() const;
    void setSorting(int column, int sort, int comparer, CompareFunction function);
    void sortRows();
    void showSortArrow();
    bool handleTab(Tab direction);
    bool stepTabCell(Tab direction, int rows, int columns);
    void headerSectionMoved(int logical, int oldVisual, int newVisual);
    void restoreEditorParent();
    QString editorText(const QWidget* editor) const;
    void setEditorText(QWidget* editor, const QString& text) const;
    bool isCheckClick(const QPoint& point, int& row) const;
    int firstVisiblePosition() const;

    CListCtrlExModel* m_model;
    std::unique_ptr<CMsgHook> m_hook;
    EditorRecord m_defaultEditor;
    // The record whose editor is open; null while none is. A record deleted while its editor is
    // open hands it over to m_orphan, so closing the editor never reads freed memory.
    EditorRecord* m_current = nullptr;
    EditorRecord m_orphan;
    const ItemData* m_editRecord = nullptr;
    int m_editRow = -1;
    int m_editColumn = -1;
    int m_tabRow = -1;
    int m_tabColumn = -1;
    bool m_deleteKey = false;
    bool m_addRowOnTab = false;
    int m_sortedColumn = -1;
    const CompareFunction* m_sortFunction = nullptr;
    quintptr m_sortValue = 0;
    QWidget* m_editorParent = nullptr;
    QByteArray m_headerState;
    bool m_movingSection = false;
    std::vector<ColumnState> m_columnStates;
};

} // namespace CustomUICtrls
