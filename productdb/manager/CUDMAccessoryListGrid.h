#pragma once

#include "controls/grid/CTableCtrl.h"
#include "platform/CImageList.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CFamilyReg.h"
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

class QComboBox;

namespace UniversalDbUI {

// The entries of one accessory list with their quantities, one row per entry that is not
// removed. It writes nothing to a database: every edit goes into the entry in memory and marks
// it changed, and the owner stores the entries when it leaves the list. The rows point into the
// owner's list of entries (the Reference cell's item data pointer), so that list must outlive
// them. An entry of accessory id 0 is an accessory not stored yet; while stored accessories are
// protected only such entries take edits of the accessory's own data, every entry its quantity.
class CUDMAccessoryListGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    // Column keys; the header cell of each column holds its key as item data.
    enum ColumnKey : int
    {
        colReference = 0,
        colFamily,
        colAppliesTo,
        colManufacturer,
        colDescription,
        colQuantity,
        ColumnCount
    };
    using ListGridColumn = UDMAccessoryColumn;
    using EntryList = std::list<UniversalDb::CAccessoryEntry>;
    using base_cell_table = CustomUICtrls::base_cell_table;
    using CellPos = CustomUICtrls::CellPos;

    static constexpr int PictureHeight = 64;
    static constexpr quint32 NewAccessoryTextColor = 0x00FF00;   // RGB(0, 255, 0)
    static constexpr quint32 ZeroQuantityBackground = 0x0000FF;  // RGB(255, 0, 0)

    explicit CUDMAccessoryListGrid(QWidget* parent = nullptr);
    ~CUDMAccessoryListGrid() override;

    // The owners call it once, with protection on, before anything else; true when the
    // columns exist.
    bool InitGrid(bool protectStored);
    bool IsProtectingStored() const { return m_protectStored; }
    bool AutoFitColumns(bool redraw);
    // The entries that are not removed, in list order; the number of data rows.
    int FillGrid(EntryList& entries, bool editable);
    // A row for an entry the owner just put on its list (stored), made visible and current; the
    // row, 0 when none could be made.
    unsigned AddEntryRow(const UniversalDb::CAccessoryEntry& entry, UniversalDb::CAccessoryEntry* stored);
    // The names the Family column shows and offers; the number of families.
    int SetFamilies(const std::vector<UniversalDb::CFamilyReg>& families);
    QString GetFamilyName(qint64 id) const;

    // Null for the header row and rows without a Reference cell.
    UniversalDb::CAccessoryEntry* GetRowEntry(int row) const;
    // 0 for the header row, a row without a Reference cell, and new accessories.
    qint64 GetRowAccessoryId(int row) const;
    // The first data row showing that accessory; 0 when none does.
    unsigned FindRowByAccessoryId(qint64 id) const;
    // The accessory ids of the selected rows (new accessories, id 0, not among them).
    const std::set<qint64>& GetSelectedIds() const { return m_selectedIds; }

    // -1 for a key without column.
    int GetColumnIndex(int key) const;
    int GetVisibleColumnCount() const;
    const std::map<int, ListGridColumn>& GetColumns() const { return m_columns; }
    // Whether the row's accessory data may be changed, as opposed to its quantity only.
    bool IsEntryDataEditable(const UniversalDb::CAccessoryEntry& entry) const;

    // The quantity a text stands for: decimal digits only, blanks before them allowed, at
    // most the largest quantity an entry holds; -1 for anything else.
    static qint64 ParseQuantity(const QString& text);

    // ---- the selected ids follow the table's selected rows
    void AddRowToMultipleSelectionSet(quint32 row) override;
    bool DeleteRowFromMultipleSelectionSet(quint32 row) override;
    void UnSelectAll(bool redraw) override;
    void SelectAllRows(bool redraw) override;
    bool DeleteRow(quint32 row, bool redraw) override;
    void DeleteAllRows(bool redraw) override;
    unsigned DeleteNonFixedRows() override;

    // ---- dragging a value over cells (CUDMAccessoryListGridEdit.cpp)
    bool CanDragCellContents(const CellPos& cell) override;
    // Only a Yes to the question lets the dragged value go to the other rows.
    bool OnEndCellDragger(const CellPos& source, const CustomUICtrls::base_cell_range& range) override;
    // Within one column, into the target's entry; true when it took the value.
    bool CopyCellToCell(const CellPos& source, const CellPos& target) override;

protected:
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;
    // Sorts on a click on the sort mark of a sortable header; every other click goes on to the owner.
    bool OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result) override;

private:
    void LoadIcons();
    QIcon Icon(int id) const { return m_icons.value(id); }
    void FillHeaderRow();
    // The key in the column's header cell; -1 without one.
    int ColumnKeyOf(int col) const;
    // Places the cell in the key's column; false (the cell deleted) when it cannot be placed.
    bool PutCell(unsigned row, int key, base_cell_table* cell, long height);
    // Every cell of the row; the Reference cell, or null when even that could not be made.
    base_cell_table* FillRow(const UniversalDb::CAccessoryEntry& entry, unsigned row);
    bool PutFamilyCell(const UniversalDb::CAccessoryEntry& entry, unsigned row, bool dataEditable);
    bool PutAppliesToCell(const UniversalDb::CAccessoryEntry& entry, unsigned row, bool dataEditable);
    bool PutManufacturerCell(const UniversalDb::CAccessoryEntry& entry, unsigned row, bool dataEditable);
    bool PutDescriptionCell(const UniversalDb::CAccessoryEntry& entry, unsigned row, bool dataEditable);
    bool PutQuantityCell(const UniversalDb::CAccessoryEntry& entry, unsigned row);

    // ---- what a cell shows of its entry, after filling and after every change
    void ShowReference(base_cell_table& cell, const UniversalDb::CAccessoryEntry& entry) const;
    void ShowFamily(base_cell_table& cell, qint64 familyId, bool dataEditable) const;
    // False, the cell unchanged, for a type without a name.
    bool ShowElementType(base_cell_table& cell, elementDbTypes type) const;
    void ShowManufacturer(base_cell_table& cell, const QString& text) const;
    void ShowDescription(base_cell_table& cell, const UniversalDb::CAccessoryEntry& entry) const;
    void ShowQuantity(base_cell_table& cell, quint32 quantity) const;
    void SetFilledIcon(base_cell_table& cell, bool filled) const;

    int FillFamilyCombo(QComboBox* combo, quint32 current) const;
    static int FillElementTypeCombo(QComboBox* combo, quint32 current);
    static int FillManufacturerCombo(QComboBox* combo, quint32 current);

    // ---- edits (CUDMAccessoryListGridEdit.cpp)
    long OnCellEdited(const CustomUICtrls::NMTABLECELL& record);
    bool ApplyEdit(int key, base_cell_table& cell, UniversalDb::CAccessoryEntry& entry, quint32 itemData);
    bool CopyValue(int key, base_cell_table& cell, const UniversalDb::CAccessoryEntry& from,
                   UniversalDb::CAccessoryEntry& to);
    static void MarkChanged(UniversalDb::CAccessoryEntry& entry);

    bool m_protectStored = true;
    int m_iconSize = 16;
    int m_textRowHeight = 0;
    QHash<int, QIcon> m_icons;
    CImageList m_imageList;
    int m_warningImage = -1;
    QFont m_headerFont;
    std::set<qint64> m_selectedIds;
    std::map<int, ListGridColumn> m_columns;
    std::unordered_map<int, int> m_columnIndex;
    std::map<qint64, QString> m_families;
};

} // namespace UniversalDbUI
