#pragma once

#include "controls/grid/CTableCtrl.h"
#include "platform/CImageList.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/manager/UDMAccessoryColumns.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>

#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class CArchive;
class QComboBox;
namespace UniversalDb {
class AccessoryFamilyNames;
class CProductDatabase;
}

namespace UniversalDbUI {

// The accessories of the active product database, one row per accessory in seven fixed
// columns. The host queries the records and keeps them in a list that outlives the rows: the
// Id cell of each row points at its record. Every accepted change is written to the active
// database at once, and only then to the record and the cell. Header cells carry their column
// key as item data.
class CUDMAccessoryGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum ColumnKey : int
    {
        colId = 0,
        colFamily,
        colAppliesTo,
        colImageAndReference,
        colManufacturer,
        colDescription,
        colTechData,
        ColumnCount
    };
    // Commands of the picture menu.
    enum PictureCommand : int
    {
        cmdFromURL = 2,
        cmdSearchImage = 3,
        cmdDeleteImage = 4,
        cmdViewImage = 5,
    };
    using ColumnEntry = UDMAccessoryColumn;
    using AccessoryList = std::list<UniversalDb::CAccessoryReg>;
    using base_cell_table = CustomUICtrls::base_cell_table;
    using CellPos = CustomUICtrls::CellPos;

    static constexpr int PictureHeight = 64;
    static constexpr int WarningImage = 2;
    static constexpr int DocumentationUrlLimit = 512;
    static constexpr int PictureUrlLimit = 1024;
    // "All" of the header filter menus.
    static constexpr int AllCommand = -1;

    explicit CUDMAccessoryGrid(QWidget* parent = nullptr);
    ~CUDMAccessoryGrid() override;

    // ---- columns (the pages call InitColumns once after creating the grid)
    bool InitColumns();
    // Spreads the width over the columns by their weights; redraw is passed to the table.
    bool AutoFitColumns(int redraw);
    // The display column of a key; -1 for a key that is not built.
    int GetColumnIndex(int key) const;
    const std::map<int, ColumnEntry>& GetColumns() const { return m_columns; }

    // ---- rows
    // Replaces every row by the records' rows in list order; editable false shows them
    // read-only. The rows of the ids given come selected. The number of data rows.
    int FillGrid(AccessoryList& records, bool editable, const std::set<qint64>* idsToSelect);
    // Appends a row showing accessory whose record is stored, scrolls to it and selects it; the
    // row, 0 when none was made.
    unsigned AddAccessoryRow(const UniversalDb::CAccessoryReg& accessory, UniversalDb::CAccessoryReg* stored);
    // Null for the header row and a row without an Id cell.
    UniversalDb::CAccessoryReg* GetRowRecord(int row) const;
    // 0 for the header row and a row without an Id cell.
    qint64 GetRowId(int row) const;
    // The first row showing the id; 0 when none.
    int FindRowById(qint64 id) const;
    const std::set<qint64>& GetSelectedIds() const { return m_selectedIds; }
    // The query builder's selection: mode 0 replaces, 1 adds, 2 removes. Ids without a row
    // select nothing. The number of selected ids.
    int SelectByIds(const std::set<qint64>& ids, int mode, bool redraw);

    // ---- families of the active database, for the Family cells and menu
    int LoadFamilies();
    // Empty for an id the database does not have.
    QString GetFamilyName(qint64 id) const;
    const std::map<qint64, QString>& GetFamilies() const { return m_families; }

    // ---- the clipboard of the accessories page
    static QString GetClipboardFormat();
    // The selected rows' accessories; 0 and nothing written into an archive that loads. The
    // archive's errors reach the caller.
    unsigned WriteSelection(CArchive& ar);
    // Nothing, with the user told, from an archive of another version, damaged or cut short.
    // The names of the accessories' families follow them, for the paste into another database.
    static std::vector<UniversalDb::CAccessoryReg> ReadAccessories(CArchive& ar,
                                                                   UniversalDb::AccessoryFamilyNames* families = nullptr);

    // ---- the page's find dialog remembers its last texts here (keys 3, 5 and 6)
    QString GetSearchText(int key) const;
    void SetSearchText(int key, const QString& text);

    // ---- the header filters the page opens: popup menus at the cursor (CUDMAccessoryGridMenus.cpp)
    // The chosen family id, AllCommand for all; current when dismissed.
    int ShowFamilyMenu(int current);
    // The chosen element type, AllCommand for all; 0 when dismissed.
    int ShowElementTypeMenu(int current);
    // True when chosen: result is then a manufacturer of the database's accessories, or empty for all.
    bool ShowManufacturerMenu(const QString& current, QString& result);
    // A click on a cell's icon: the picture menu or the documentation link; 1 when the cell changed.
    long OnIconClick(int flags, unsigned row, unsigned col, base_cell_table* cell);

    // ---- one field of a record; the record and its cell change only once the active
    // database took the value. The database's answer.
    bool UpdateFamily(base_cell_table* cell, UniversalDb::CAccessoryReg* record, qint64 familyId);
    bool UpdateApplyTo(base_cell_table* cell, UniversalDb::CAccessoryReg* record, elementDbTypes type);
    bool UpdateReference(base_cell_table* cell, UniversalDb::CAccessoryReg* record, const QString& text);
    // Only an http(s) address or an empty text.
    bool UpdatePicture(base_cell_table* cell, UniversalDb::CAccessoryReg* record, const QString& url);
    bool UpdateManufacturer(base_cell_table* cell, UniversalDb::CAccessoryReg* record, const QString& text);
    bool UpdateDescription(base_cell_table* cell, UniversalDb::CAccessoryReg* record, const QString& text);
    // Only a URL or an empty text.
    bool UpdateDocumentation(base_cell_table* cell, UniversalDb::CAccessoryReg* record, const QString& url);

    // ---- selection: the selected ids follow the table's selected rows
    void AddRowToMultipleSelectionSet(quint32 row) override;
    bool DeleteRowFromMultipleSelectionSet(quint32 row) override;
    void UnSelectAll(bool redraw) override;
    void InvertSelection(bool redraw) override;
    void SelectAllRows(bool redraw) override;
    bool DeleteRow(quint32 row, bool redraw) override;
    void DeleteAllRows(bool redraw) override;
    unsigned DeleteNonFixedRows() override;

    bool CanDragCellContents(const CellPos& cell) override;
    // Only Yes lets a dragged value go over the range.
    bool OnEndCellDragger(const CellPos& source, const CustomUICtrls::base_cell_range& range) override;
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;
    // Within one column, the target accessory takes the source's value in the database.
    bool CopyCellToCell(const CellPos& source, const CellPos& target) override;

signals:
    // The progress of a long fill or selection in percent; 0 when it is over.
    void progressChanged(int percent);

protected:
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;
    // Sorts on a click on a header's sort mark; every other click goes on to the host.
    bool OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result) override;

private:
    // The active database when this grid may write accessories: editable, the user may edit
    // and the database allows accessory changes; a locked database is told.
    UniversalDb::CProductDatabase* WritableDb() const;
    static UniversalDb::CProductDatabase* ActiveDb();
    // The key in the column's header cell; -1 without one.
    int KeyOfColumn(int col) const;
    QIcon Icon(int id) const { return m_icons.value(id); }
    void ShowFilled(base_cell_table& cell, bool filled) const;
    void ShowFamily(base_cell_table& cell, qint64 familyId) const;
    bool ShowApplyTo(base_cell_table& cell, elementDbTypes type) const;
    void ShowPicture(base_cell_table& cell, const UniversalDb::CAccessoryReg& record) const;
    void ShowLink(base_cell_table& cell, const QString& link) const;
    // The Id cell, or null when the row's first cell could not be placed.
    base_cell_table* FillRow(const UniversalDb::CAccessoryReg& record, unsigned row);
    bool PutCell(unsigned row, int key, base_cell_table* cell, long height);
    void FillHeaderRow();
    long OnCellEdited(const CustomUICtrls::NMTABLECELL& record);
    // The update of a key with the source record's value, as a copy within a column.
    bool CopyField(int key, base_cell_table* cell, const UniversalDb::CAccessoryReg& from,
                   UniversalDb::CAccessoryReg* to, const QString& sourcePicture);
    void RefillSelectedIds();
    void PostSelectionProgress(int count, std::size_t total);

    int FillFamilyList(QComboBox* combo, quint32 current) const;
    int FillApplyToList(QComboBox* combo, quint32 current) const;
    int FillManufacturerList(QComboBox* combo, quint32 current) const;

    // ---- picture menu and documentation link (CUDMAccessoryGridMenus.cpp)
    long DoPictureMenu(unsigned row, base_cell_table* cell);
    bool PictureFromURL(base_cell_table* cell, UniversalDb::CAccessoryReg* record);
    bool PictureFromSearch(base_cell_table* cell, UniversalDb::CAccessoryReg* record);
    bool DeletePicture(base_cell_table* cell, UniversalDb::CAccessoryReg* record);
    bool ViewPicture(base_cell_table* cell);
    long OnDocumentationClick(base_cell_table* cell, UniversalDb::CAccessoryReg* record);

    int m_iconSize = 16;
    QHash<int, QIcon> m_icons;
    CImageList m_imageList;
    int m_textRowHeight = 0;
    QFont m_headerFont;
    QString m_searchTexts[3];
    std::set<qint64> m_selectedIds;
    std::map<int, ColumnEntry> m_columns;
    std::unordered_map<int, int> m_columnIndex;
    std::map<qint64, QString> m_families;
};

} // namespace UniversalDbUI
