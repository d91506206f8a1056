#pragma once

#include "controls/grid/TableNotify.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "productdb/manager/PLSourceOriginChange.h"
#include "productdb/manager/RepaintThrottle.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <list>
#include <set>

class QLabel;
class QMenu;
class QProgressBar;

namespace CustomUICtrls {
class CTableCtrlFindReplaceDialog;
}
namespace UniversalDb {
class CProductDatabase;
}
namespace vdml {
class CVDMALib;
}

namespace UniversalDbUI {

class CUDMGrid;

// The products page of the product database manager: the PRODUCTS table of the active database
// in the product grid, narrowed by the query builder's condition and by the type, PL source and
// manufacturer filters of the grid's header buttons. Values chosen by the user reach SQL bound;
// only the query builder's condition is SQL text, and it stands in parentheses wherever it is
// combined.
class CUDMProductsDlgTab : public CUDMToolbarDlg, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum { IDD = 451 };
    enum ControlId { IDC_GRID = 1947, IDC_STATUS = 1823, IDC_PROGRESS = 1980 };
    enum Command : int {
        CmdNewProduct = 33022,
        CmdDeleteSelected = 33023,
        CmdSelectAll = 33043,
        CmdInvertSelection = 33057,
        CmdUnselectAll = 33041,
        CmdSearchColumn = 33045,
        CmdQueryBuilder = 33042,
        CmdToggleQuery = 33048,
        CmdCrossVDMA = 33055,
        CmdFitColumns = 32994,
        CmdFitRows = 32995,
        CmdValidations = 33030,
        CmdImportODBC = 33039,
        CmdRefresh = 33035,
        CmdDataCopy = 33044,
        CmdExportCSV = 33070,
    };
    // Above this many rows fitting their heights asks first.
    static constexpr int LargeSetRows = 1000;
    // Picture-ready notices closer than this repaint the pictures once.
    static constexpr qint64 ImageRefreshInterval = 125;

    // A WHERE clause (without the word) and the values bound to its ?s.
    struct Clause
    {
        QString text;
        QVariantList values;
    };

    explicit CUDMProductsDlgTab(QWidget* parent = nullptr);
    ~CUDMProductsDlgTab() override;

    void OnInitDialog() override;

    // Reset clears the query and the filters first; the rows of the ids come selected. The
    // number of rows shown.
    int Refresh(int bReset, const std::set<qint64>* ids = nullptr);
    // The result set of the clause (WHERE and its text, or empty) into the grid; the rows shown.
    // The manager window's reload: the query and the filters stay.
    void RefreshPage(bool reload) override;
    int QueryProducts(const Clause& where, const QString& order, const std::set<qint64>* ids);
    Clause BuildWhereClause() const;
    // The clause with the values written as SQL literals, for the query builder to start from.
    static QString ClauseAsText(const Clause& clause);
    const Clause& GetCurrentClause() const { return m_clause; }

    // The search dialog on a column; false when it cannot open (an edit is running, the column
    // is unknown, a search dialog is open already).
    bool SearchOnColumn(int columnId, const QString* initialText = nullptr);
    bool HasSelectedRows() const;
    bool IsDatabaseOpen() const;
    bool IsGridEditing() const;
    CUDMGrid* GetGrid() const { return m_grid; }

    // ---- editing commands (CUDMProductsDlgTabEditing.cpp): each refuses on a database locked
    // for changes, or for a user who may not edit, and says so
    // Stores the record as a new product and shows it; 1 on success.
    int AddNewProduct(UniversalDb::CProductDataReg& product);
    void OnNewProduct();
    // 1 when the database deleted the row's product.
    int DeleteProductRow(int row, bool removeRow, bool askUser, bool redraw, bool single);
    void OnDeleteSelected();
    // The grid asks to delete a row; it removes the row itself on 1.
    long OnGridDeleteRow(int row);
    // The selected rows, their accessory lists and accessories on the clipboard; how many rows.
    unsigned CopySelectedRows();
    // The clipboard's rows into the active database under new ids; how many products.
    unsigned PasteRows();
    bool OnGridContextCommand(QMenu* menu, quint16 command, unsigned column, unsigned row);
    void OnProductDataCopy();
    void OnExportCSV();
    void OnAutoSizeRows();
    // Products from an ODBC source into the active database (CUDMProductsDlgTabODBC.cpp).
    void OnImportFromODBC();
    // Whether Escape was pressed since the last ask; the program's watches the user's keys while a
    // batch runs.
    using EscapeCheck = std::function<bool()>;
    void SetEscapeCheck(EscapeCheck check) { m_escapeCheck = std::move(check); }
    // Pictures for the selected products from the web image search (CUDMProductsDlgTabImages.cpp).
    void ProductImageSearch();

    // ---- component-library tools (CUDMProductsDlgTabVDMA.cpp), each in one transaction that is
    // committed also when Escape stops it
    // The library's devices of the groups (every group when empty) as new products with the data
    // the options (UDMCopyOptionsFlags) name; the number added, which the user is told.
    int ImportFromVDMALibrary(const vdml::CVDMALib& library, unsigned copyOptions, const std::set<QString>& groups);
    // The user's options, then the PL data of the shown products from the devices their
    // references name.
    void CrossVDMAReferences();
    // From one library or, without one, every library of the manufacturer; products with PL data
    // only when overwriting. The number of products updated.
    int ApplyVDMACrossReferences(const vdml::CVDMALib* library, const QString& manufacturer, QChar singleWildcard,
                                 QChar multipleWildcard, const QString& separators, bool overwrite, bool prefix);
    // The shown products of each origin take their PL data from the same device of the change's
    // library; notFound counts those whose device it lacks. The number changed.
    int ChangePLSourceOrigins(const std::list<PLSourceOriginChange>& changes, unsigned& notFound);

    // ---- filters and query, as the header buttons and the query builder leave them
    elementDbTypes GetElementTypeFilter() const { return m_elementTypeFilter; }
    qint32 GetPLSourceFilter() const { return m_plSourceFilter; }
    QString GetManufacturerFilter() const { return m_manufacturerFilter; }
    void SetFilters(elementDbTypes type, qint32 plSource, const QString& manufacturer);
    QString GetQueryText() const { return m_queryText; }
    bool IsQueryActive() const { return m_queryActive != 0; }
    void SetQuery(const QString& text, bool active);
    const UniversalDb::CProductRecordMap& GetResultSet() const { return m_products; }

    // ---- tool bar
    bool IsButtonIdNotUsed(int command) const override;
    bool IsMultiSelectMode() const override;
    void TranslateStaticCtrls() override;
    void OnIdleUpdateCmdUI() override;
    bool IsCommandEnabled(int command) const override;
    std::vector<ToolBarCommand> ToolBarSteps() override;
    // The validations of the whole database, what they find shown.
    void RunValidations();
    // Whether the toolbar shows the query as active.
    bool IsCommandChecked(int command) const;

    void OnQueryBuilder();
    void OnToggleQuery();
    // A header button of the grid: the type, manufacturer and PL source filters and the searches.
    long OnGridHeaderClick(CustomUICtrls::NMHEADER& record);
    // The search dialog's request.
    void OnFindReplace(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    CustomUICtrls::CTableCtrlFindReplaceDialog* GetFindDialog() const;
    // A picture of the download cache is ready.
    void OnImageReady();
    // The progress of a long operation, in percent; 0 resets.
    void OnProgress(int percent);
    QProgressBar* GetProgressBar() const { return m_progress; }
    QLabel* GetStatusLine() const { return m_status; }

    // ---- ITableNotifySink
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned command, QMenu* menu) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ShowStatus(const QString& text);
    // A text of the manager's section.
    static QString Text(const char* key, const char* english);
    // The active database when it is open.
    UniversalDb::CProductDatabase* OpenDatabase() const;
    // The active database when products may be changed in it; else null, the user told.
    UniversalDb::CProductDatabase* ChangeableDatabase();
    bool UserMayEdit() const;
    // The column id the header cell of the active cell's column carries; -1 without one.
    int ActiveColumnId() const;
    void SearchOnActiveColumn();
    void FindNext(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    void ReplaceCurrent(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    void ReplaceAll(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    // The remembered search text of a column becomes the dialog's find text.
    static void RememberSearchText(CUDMGrid& grid, int columnId, const QString& text);

    int m_queryActive = 0;
    QPointer<CustomUICtrls::CTableCtrlFindReplaceDialog> m_findDialog;
    CUDMGrid* m_grid = nullptr;
    elementDbTypes m_elementTypeFilter = -1;
    QString m_manufacturerFilter;
    qint32 m_plSourceFilter = -1;
    Clause m_clause;
    QString m_queryText;
    QString m_orderText;
    UniversalDb::CProductRecordMap m_products;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QString m_totalFormat;
    QString m_selectionFormat;
    EscapeCheck m_escapeCheck;

    static int s_lastSelectedCount;
    static long s_searchStartRow;
    static RepaintThrottle s_imageRefresh;
};

} // namespace UniversalDbUI
