#pragma once

#include "controls/dragdrop/COleDataSourceEx.h"
#include "controls/grid/CTableCtrl.h"
#include "platform/CImageList.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CAccessoryListReg.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CProductRecordMap.h"

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class CArchive;
class QComboBox;
class QTreeWidget;
namespace CustomUICtrls {
class button_cell_data;
}
namespace UniversalDb {
class AccessoryFamilyNames;
class CProductDatabase;
}

namespace UniversalDbUI {

// The grid of a product database's records, one row per product in nine fixed columns. It
// never queries for rows itself: the host runs the query, keeps the records in a
// UniversalDb::CProductRecordMap and hands it over; each row points at its record there, which
// the host keeps alive while the rows exist. Row 0 is the header row, whose cells carry their
// column id as item data; the type cell of a product row carries the record pointer.
class CUDMGrid : public CustomUICtrls::CTableCtrl
{
    Q_OBJECT
public:
    enum ColumnId : int
    {
        colType = 0,
        colImageAndReference,
        colManufacturer,
        colDescription,
        colTechData,
        colPLSource,
        colAccessories,
        colValidations,
        colCertificate,
        ColumnCount
    };
    // The products' own picture in the picture column, and the grid's default row height.
    static constexpr int PictureSize = 64;
    static constexpr unsigned DefaultCellWidth = 160;
    // PL source cells: from a library or catalog, and without PL data.
    static constexpr quint32 PLSourceColor = 0xFF8000;   // RGB(0, 128, 255)
    static constexpr quint32 NoPLSourceColor = 0x404040; // RGB(64, 64, 64)
    static constexpr quint32 UnknownTypeColor = 0x0000FF; // RGB(255, 0, 0)

    struct ColumnDef
    {
        QString title;
        bool hidden = false;
        float widthShare = 0.0f;
        // The header button drawn while the grid is editable; 0 for none.
        int headerIcon = 0;
    };

    explicit CUDMGrid(QWidget* parent = nullptr);
    ~CUDMGrid() override;

    // ---- columns
    // True when at least one column exists; hosts call it before the first load.
    bool InitColumns();
    int GetColumnIndex(int columnId) const;
    int GetVisibleColumnCount() const;
    const std::map<int, ColumnDef>& GetColumns() const { return m_columns; }
    // The columns take their shares of the client width, hidden columns' shares spread evenly.
    bool FitColumns(bool redraw);

    // ---- rows
    // Replaces every row by the records' rows, in the records' order; the rows of the given ids
    // come selected. The number of product rows.
    int LoadProducts(UniversalDb::CProductRecordMap& records, bool editable, const std::set<qint64>* selectIds);
    // Appends a row showing `shown` whose record is `record`, scrolls to it and selects it; the
    // row, or 0 when it could not be built.
    unsigned InsertProductRow(const UniversalDb::CProductDataReg& shown, UniversalDb::CProductDataReg* record);
    UniversalDb::CProductDataReg* GetProductOfRow(int row) const;
    qint64 GetProductIdOfRow(int row) const;
    // The ids of the selected rows' products; 0 stands for a row without one.
    const std::set<qint64>& GetSelectedIds() const { return m_selectedIds; }

    // ---- the host's search dialog remembers its last texts here
    QString GetReferenceSearchText() const { return m_referenceSearch; }
    QString GetDescriptionSearchText() const { return m_descriptionSearch; }
    QString GetTechDataSearchText() const { return m_techDataSearch; }
    void SetReferenceSearchText(const QString& text) { m_referenceSearch = text; }
    void SetDescriptionSearchText(const QString& text) { m_descriptionSearch = text; }
    void SetTechDataSearchText(const QString& text) { m_techDataSearch = text; }

    // ---- the host's header filters: popup menus at the cursor (CUDMGridChoosers.cpp)
    // -1 for every type, a type, 0 when the menu was dismissed.
    int ChooseElementTypeFilter(elementDbTypes current);
    // True when the user chose: chosen is then a manufacturer of the active database, or empty for all.
    bool ChooseManufacturerFilter(const QString& current, QString& chosen);
    // True when the user chose: value is then -1 for all, 0 without PL data, 1 a library, 2 a catalog.
    bool ChoosePLSourceFilter(int& value);

    // Every row as the table writes CSV, the type as its unsigned number and the PL source as
    // its file name.
    bool ExportToCSV(const QString& path, const QString& separator);

    // ---- selection: the set of selected ids follows the table's selected rows
    void AddRowToMultipleSelectionSet(quint32 row) override;
    bool DeleteRowFromMultipleSelectionSet(quint32 row) override;
    bool DeleteRow(quint32 row, bool redraw) override;
    void UnSelectAll(bool redraw) override;
    void DeleteAllRows(bool redraw) override;
    unsigned DeleteNonFixedRows() override;
    void SelectAllRows(bool redraw) override;
    void InvertSelection(bool redraw) override;

    bool CanDragCellContents(const CustomUICtrls::CellPos& cell) override;
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override;

    // The texts the grid shows for states without a value of their own.
    const QString& UnknownTypeText() const { return m_unknownType; }
    const QString& NotDefinedText() const { return m_notDefined; }
    const QString& NotApplicableText() const { return m_notApplicable; }

    // ---- editing: every accepted change goes to the active database at once (CUDMGridEdit.cpp)
    // One field of a record; the record and its cell change only once the database took the
    // value. `own` runs the statement in a transaction of its own.
    bool UpdateElementType(int row, CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                           elementDbTypes type, bool own);
    bool UpdateReference(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                         const QString& text, bool own);
    // Stores the picture path the cell shows.
    bool UpdateImagePath(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record, bool own);
    bool UpdateManufacturer(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                            const QString& text, bool own);
    bool UpdateDescription(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                           const QString& text, bool own);
    // These two take only a URL or an empty text, and tell the user otherwise.
    bool UpdateDocumentation(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                             const QString& text, bool own);
    bool UpdateCertificate(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                           const QString& text, bool own);
    bool UpdateAccessoryList(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record, qint64 listId,
                             bool own);
    bool UpdateValidations(int row, UniversalDb::CProductDataReg* record, const QString& templateFile,
                           qint64 validationId, bool own);
    bool RemovePLData(int row, UniversalDb::CProductDataReg* record, bool own);
    // The whole record; when the database refuses it the record takes back what the database
    // holds, and so does its row.
    bool SaveProduct(UniversalDb::CProductDataReg* record, bool own);
    // As SaveProduct, then the columns the copy flags (UDMCopyOptionsFlags) name show the record.
    bool SaveProductRow(int row, UniversalDb::CProductDataReg* record, unsigned flags, bool standalone);
    bool RefreshProductRow(int row);
    // With more than one row selected, asks the question and on Yes copies; true when a row was
    // processed.
    bool AskCopyProductDataToSelection(const QString& question, const UniversalDb::CProductDataReg& source,
                                       unsigned flags);
    // The flagged data of source go to every selected row but the current one (whose record is
    // usually the source), in one transaction; allCopied turns false for a row that did not take
    // all of them. The number of selected rows passed.
    int CopyProductDataToSelection(const UniversalDb::CProductDataReg& source, unsigned flags, bool& allCopied);
    // Manufacturer, description, technical data and certificate only.
    bool ReplaceCellText(long row, int columnId, const QString& text, bool single);
    bool CanReplaceInColumn(int columnId) const;
    // Yes of the user before a dragged cell goes over a range.
    bool ConfirmCopyCellToRange();
    bool OnEndCellDragger(const CustomUICtrls::CellPos& source, const CustomUICtrls::base_cell_range& range) override;
    // The source row's value of the column goes to the target row's record.
    bool CopyCellToCell(const CustomUICtrls::CellPos& source, const CustomUICtrls::CellPos& target) override;

private:
    struct RowTexts;
    // The active database when this grid may write products: editable, the user may edit and the
    // database allows product changes; a locked database is told when asked.
    UniversalDb::CProductDatabase* WritableDb(bool tellLocked) const;
    // An accepted in-place edit; false leaves the notification to the host.
    bool OnCellEdited(const CustomUICtrls::NMTABLECELL& notice, long& result);
    long OnTypeEdited(int row, CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                      elementDbTypes type);
    // Manufacturer, description, technical data or certificate.
    bool UpdateTextField(int columnId, CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg* record,
                         const QString& text, bool own);
    bool CopyPLData(int row, const UniversalDb::CProductDataReg& source, UniversalDb::CProductDataReg& target);
    // A refused record is read back; row is where it shows, -1 to look for it.
    bool StoreProduct(UniversalDb::CProductDataReg* record, bool own, int row);
    void SelectNextRow(int row);
    // The record as the database holds it, shown in its row (-1: looked for); false when the
    // database has none.
    bool ReloadProduct(UniversalDb::CProductDataReg& record, int row);
    int RowOfProduct(const UniversalDb::CProductDataReg* record) const;
    // Built cells show the record again; the copy flags name the columns.
    void RefreshColumns(int row, const UniversalDb::CProductDataReg& record, unsigned flags);
    void RefreshColumn(int row, int columnId, const UniversalDb::CProductDataReg& record);
    void ShowColumn(unsigned row, int columnId, const UniversalDb::CProductDataReg& shown, const RowTexts& texts);
    void ShowType(CustomUICtrls::base_cell_table& cell, const UniversalDb::CProductDataReg& shown,
                  const RowTexts& texts) const;
    void ShowPicture(CustomUICtrls::base_cell_table& cell, const UniversalDb::CProductDataReg& shown) const;
    void ShowTextCell(CustomUICtrls::base_cell_table& cell, const QString& text, bool urlColumn) const;
    void ShowCountCell(CustomUICtrls::base_cell_table& cell, int columnId, const UniversalDb::CProductDataReg& shown,
                       const RowTexts& texts) const;
    void ShowPLSource(CustomUICtrls::base_cell_table& cell, const UniversalDb::CProductDataReg& shown) const;
    RowTexts BuildRowTexts(const UniversalDb::CProductDataReg& record) const;

public:

signals:
    // The load's progress in percent as it passes each quarter; 0 when the load is over.
    void progressChanged(int percent);

protected:
    bool OnReflectHeaderClick(CustomUICtrls::NMHEADER& record, long& result) override;
    bool OnReflectTableNotify(CustomUICtrls::NMTABLECELL& record, long& result) override;

private:
    // What a row shows that takes a look-up: worked out off the GUI thread, so that only the
    // cells are made on it.
    struct RowTexts
    {
        UniversalDb::CProductDataReg* record = nullptr;
        QString typeName;
        bool typeKnown = false;
        int typeImage = -1;
        qint64 accessoryCount = 0;
        QString accessories;
        QString validations;
        bool validationsDefined = false;
    };

    bool BuildImageList(int size);
    void LoadIcons(int size);
    QIcon Icon(int id) const { return m_icons.value(id); }
    void FillHeaderRow();
    // Accessory list id → the quantity of accessories on it.
    using AccessoryCounts = std::unordered_map<qint64, qint64>;
    // One look-up per accessory list, then the rows' texts in parallel.
    std::vector<RowTexts> BuildRowTexts(UniversalDb::CProductRecordMap& records) const;
    RowTexts BuildRowTexts(const UniversalDb::CProductDataReg& record, const AccessoryCounts& accessoryCounts) const;
    // In the active database; 0 for list 0.
    qint64 AccessoryCount(qint64 listId) const;
    CustomUICtrls::base_cell_table* FillRow(const UniversalDb::CProductDataReg& shown, const RowTexts& texts,
                                            unsigned row);
    CustomUICtrls::base_cell_table* PutCell(unsigned row, int columnId, CustomUICtrls::base_cell_table* cell,
                                            long heightHint);
    void PutTypeCell(const UniversalDb::CProductDataReg& shown, const RowTexts& texts, unsigned row);
    void PutPictureCell(const UniversalDb::CProductDataReg& shown, unsigned row);
    void PutTextCell(unsigned row, int columnId, const QString& text, bool urlColumn);
    void PutCountCell(unsigned row, int columnId, const UniversalDb::CProductDataReg& shown, const RowTexts& texts);
    void PutPLSourceCell(const UniversalDb::CProductDataReg& shown, unsigned row);
    // The icon of a text column: manufacturer and description show whether they hold a
    // value, the link columns show a value by the link icon.
    int TextIcon(const QString& text, bool urlColumn) const;
    // Each quarter of the load once, in order.
    void PostProgress(int done, int total);
    void RefillSelectedIds();
    bool SortByColumn(int columnId, bool ascending, int position);

    int m_iconSize = 16;
    int m_captionHeight = 0;
    QString m_unknownType;
    QString m_notDefined;
    QString m_notApplicable;
    QString m_referenceSearch;
    QString m_descriptionSearch;
    QString m_techDataSearch;
    QHash<int, QIcon> m_icons;
    std::map<int, int> m_typeImages;
    std::set<qint64> m_selectedIds;
    CImageList m_imageList;
    QFont m_headerFont;
    std::map<int, ColumnDef> m_columns;
    std::unordered_map<int, int> m_columnPositions;

    // ---- rows transfer: the rows with their accessory lists and accessories as one archive,
    // and a row dragged out as its product (CUDMGridRows.cpp)
public:
    // One entry of a transferred accessory list, under the ids of the database copied from.
    struct RowsListEntry
    {
        qint64 listId = 0;
        qint64 accessoryId = 0;
        quint32 quantity = 0;
    };
    static QString GetRowsClipboardFormat();
    // The selected rows; writes nothing and answers 0 without a storing archive, selected rows
    // or an active database. The archive's errors reach the caller.
    unsigned WriteSelectedRows(CArchive& ar);
    // False, with the outputs empty and the user told, for an archive that is not loading, of
    // another version, damaged or cut short. The names of the accessories' families follow
    // the products, for the paste into another database.
    static bool ReadProductRows(std::vector<UniversalDb::CProductDataReg>& products, CArchive& ar,
                                std::map<qint64, UniversalDb::CAccessoryListReg>& lists,
                                std::vector<RowsListEntry>& entries,
                                std::map<qint64, UniversalDb::CAccessoryReg>& accessories,
                                UniversalDb::AccessoryFamilyNames* families = nullptr);
    // The distinct accessory lists the rows' products use, as the active database holds them.
    std::list<UniversalDb::CAccessoryListReg> GetAccessoryListsOfRows(const std::vector<quint32>& rows);
    // The current row's product leaves the grid: true when a drop took it.
    bool OnBeginDragRow() override;
    void OnBeginDrag(const QPoint& point) override;
    // Stands in for the platform's drag loop (tests, platforms without one).
    void SetDragLoop(COleDataSourceEx::DragLoop loop) { m_dragLoop = std::move(loop); }

private:
    COleDataSourceEx::DragLoop m_dragLoop;

    // ---- cell actions: icon clicks, the button cells and the in-place lists (CUDMGridActions.cpp).
    // Every write needs WritableDb; a locked database is told and nothing changes.
public:
    // Picture menu, technical-data and certificate links; 1 when the cell changed.
    long OnCellIconClick(int flags, unsigned row, unsigned col, CustomUICtrls::base_cell_table* cell);
    // Each acts only for this grid's own cell.
    void OnAccessoriesButton(unsigned row, unsigned col, const QPoint& point, CustomUICtrls::button_cell_data* cell,
                             const CustomUICtrls::CTableCtrl* table);
    void OnPLSourceButton(unsigned row, unsigned col, const QPoint& point, CustomUICtrls::button_cell_data* cell,
                          const CustomUICtrls::CTableCtrl* table);
    void OnValidationsButton(unsigned row, unsigned col, const QPoint& point, CustomUICtrls::button_cell_data* cell,
                             const CustomUICtrls::CTableCtrl* table);
    // The type cell's tree: twice the type column wide when the current type is in it, as many
    // lines as it has items.
    QSize FillElementTypeTree(QTreeWidget* tree, unsigned row, unsigned col, quint32 current);
    // The manufacturer cell's list; the number of items.
    int FillManufacturerList(QComboBox* combo, unsigned row, unsigned col, quint32 current);
    // A web link opens; otherwise the user may type one, which is stored. True when the link
    // opened or the record changed.
    bool EditDocumentation(CustomUICtrls::base_cell_table& cell, UniversalDb::CProductDataReg& record);
    bool EditCertificate(CustomUICtrls::base_cell_table& cell, UniversalDb::CProductDataReg& record);

private:
    enum PictureCommand : int
    {
        cmdLoadPicture = 1,
        cmdPictureFromURL,
        cmdSearchPicture,
        cmdDeletePicture,
        cmdViewPicture
    };
    bool EditLink(int columnId, CustomUICtrls::base_cell_table& cell, UniversalDb::CProductDataReg& record);
    bool DoPictureMenu(unsigned row, CustomUICtrls::base_cell_table* cell);
    int TrackPictureMenu(const CustomUICtrls::base_cell_table* cell);
    // The picture the user gives, empty for none; nullopt when the user gave up.
    std::optional<QString> AskPictureFile(const CustomUICtrls::base_cell_table& cell);
    std::optional<QString> AskPictureURL(const UniversalDb::CProductDataReg& record);
    std::optional<QString> AskWebPicture(const CustomUICtrls::base_cell_table& cell);
    // The database first; the record and the cell follow only once it took the path (empty
    // deletes the picture).
    bool StorePicture(CustomUICtrls::base_cell_table& cell, UniversalDb::CProductDataReg& record, const QString& path);
    bool ViewPicture(const CustomUICtrls::base_cell_table* cell);
    void FitPictureHeight(CustomUICtrls::base_cell_table* cell) const;
    bool RunPLSourceCommand(int command, int row, UniversalDb::CProductDataReg& record);
    // The editor's answer: the list the record takes with its quantities, in one transaction.
    bool ApplyExistingAccessoryList(int row, CustomUICtrls::base_cell_table* cell,
                                    UniversalDb::CProductDataReg& record, UniversalDb::CProductDatabase& database,
                                    const std::list<UniversalDb::CAccessoryEntry>& entries, qint64 listId);
    bool ApplyNewAccessoryList(CustomUICtrls::base_cell_table* cell, UniversalDb::CProductDataReg& record,
                               UniversalDb::CProductDatabase& database, const QString& name,
                               std::list<UniversalDb::CAccessoryEntry>& entries);

    // Where the type tree's category pictures are in the image list: inputs, outputs, logic, IO
    // modules, not assigned; -1 for one that did not load.
    enum CategoryImage : int
    {
        imgInputs,
        imgOutputs,
        imgLogic,
        imgIOModule,
        imgNotAssigned,
        CategoryImageCount
    };
    std::array<int, CategoryImageCount> m_categoryImages{-1, -1, -1, -1, -1};
};

} // namespace UniversalDbUI
