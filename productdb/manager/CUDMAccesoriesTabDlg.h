#pragma once

#include "controls/grid/TableNotify.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/manager/CUDMToolbarDlg.h"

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
class AccessoryFamilyNames;
class CProductDatabase;
}

namespace UniversalDbUI {

class CUDMAccessoryGrid;

// The accessories page of the product database manager: the ACCESSORIES table of the active
// database in the accessory grid, narrowed by the family, element type and manufacturer filters
// of the grid's header buttons. Every command works on the database active at that moment.
class CUDMAccesoriesTabDlg : public CUDMToolbarDlg, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum { IDD = 453 };
    enum ControlId { IDC_GRID = 1947, IDC_STATUS = 1823, IDC_PROGRESS = 1980 };
    enum Command : int {
        CmdNewAccessory = 33022,
        CmdDeleteSelected = 33023,
        CmdImportODBC = 33039,
        CmdSelectAll = 33043,
        CmdInvertSelection = 33057,
        CmdUnselectAll = 33041,
        CmdSearchColumn = 33045,
        CmdQueryBuilder = 33042,
        CmdFitColumns = 32994,
        CmdFitRows = 32995,
        CmdNewListFromSelection = 33063,
        CmdFamilies = 33038,
        CmdRefresh = 33035,
        CmdExportCSV = 33070,
    };
    // Both mean that no element type filters the rows.
    static constexpr elementDbTypes NoTypeFilter = 0;
    static constexpr elementDbTypes AllTypes = -1;

    // A WHERE clause with its keyword (empty without filters) and the values bound to its ?s.
    struct Clause
    {
        QString text;
        QVariantList values;
    };
    // Whether a key is held down now; the page reads Ctrl through it when B reaches the grid.
    using KeyState = std::function<bool(Qt::Key)>;

    explicit CUDMAccesoriesTabDlg(QWidget* parent = nullptr);
    ~CUDMAccesoriesTabDlg() override;

    void OnInitDialog() override;

    // ---- loading
    // Reset empties the manufacturer filter first; the rows of the ids come selected. The
    // number of rows shown.
    int ReloadAccessories(bool resetFilters, const std::set<qint64>* ids = nullptr);
    void RefreshPage(bool reload) override;
    Clause BuildFilterClause() const;
    const Clause& GetFilterClause() const { return m_clause; }
    // The clause with its values written as SQL literals, for the query builder to start from.
    static QString ClauseAsText(const Clause& clause);

    qint32 GetFamilyFilter() const { return m_familyFilter; }
    elementDbTypes GetElementTypeFilter() const { return m_elementTypeFilter; }
    QString GetManufacturerFilter() const { return m_manufacturerFilter; }
    void SetFilters(qint32 family, elementDbTypes type, const QString& manufacturer);
    const std::list<UniversalDb::CAccessoryReg>& GetAccessories() const { return m_accessories; }

    // ---- editing (CUDMAccesoriesTabDlgEditing.cpp)
    // Stores the record as a new accessory and shows its row; 1 on success.
    int AddAccessoryToDatabase(UniversalDb::CAccessoryReg accessory);
    void OnNewAccessory();
    // 1 when the accessory of the row was deleted.
    int DeleteAccessoryRow(int row, bool removeRow, bool ask, bool redraw, bool single);
    void OnDeleteSelected();
    // The grid asks to delete a row and removes it itself on 1.
    long OnGridDeleteRow(int row);
    // The selected accessories on the clipboard; how many.
    unsigned CopySelection();
    // The clipboard's accessories, or its products as accessories, into the active database;
    // how many records the clipboard held.
    unsigned Paste();
    bool OnGridContextCommand(QMenu* menu, quint16 command, unsigned column, unsigned row);
    void OnNewListFromSelection();
    void OnFamilies();
    void OnQueryBuilder();
    // Accessories from an ODBC source into the active database (CUDMAccesoriesTabDlgODBC.cpp).
    void ImportAccessories();
    void OnExportCSV();

    // ---- find
    // The find dialog on the column of the key; false when it cannot open (an edit is running,
    // the key is unknown, a find dialog is open already).
    bool OpenFindDialog(int key, const QString* initialText = nullptr);
    void OnFindReplace(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    CustomUICtrls::CTableCtrlFindReplaceDialog* GetFindDialog() const;
    void SetKeyState(KeyState state) { m_keyState = std::move(state); }
    // Whether Escape was pressed since the last ask; without one the page watches the user's keys
    // while an import runs.
    void SetEscapeCheck(std::function<bool()> check) { m_escapeCheck = std::move(check); }

    // ---- tool bar
    bool IsButtonIdNotUsed(int command) const override;
    bool IsMultiSelectMode() const override;
    void TranslateStaticCtrls() override;
    void OnIdleUpdateCmdUI() override;
    bool IsCommandEnabled(int command) const override;
    std::vector<ToolBarCommand> ToolBarSteps() override;

    // A header button of the grid: the filter menus and the find dialogs.
    long OnGridHeaderClick(CustomUICtrls::NMHEADER& record);
    void SetProgress(int percent);
    CUDMAccessoryGrid* GetGrid() const { return m_grid; }
    QProgressBar* GetProgressBar() const { return m_progress; }
    QLabel* GetStatusLine() const { return m_status; }

    // ---- ITableNotifySink
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned command, QMenu* menu) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ShowStatus(const QString& text);
    static QString Text(const char* key, const char* english);
    // The active database when it is open.
    UniversalDb::CProductDatabase* OpenDatabase() const;
    // The active database when the user may edit and accessories may change in it; else null,
    // the user told of a lock.
    UniversalDb::CProductDatabase* ChangeableDatabase() const;
    bool UserMayEdit() const;
    bool IsGridEditing() const;
    bool HasSelectedRows() const;
    // The key the header cell of the active cell's column carries; -1 without one.
    int ActiveColumnKey() const;
    void FindNext(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog);
    // The clipboard's records as accessories, with the names of their families; none when it
    // holds neither accessories nor products.
    static std::vector<UniversalDb::CAccessoryReg> ClipboardAccessories(UniversalDb::AccessoryFamilyNames& families);

    CUDMAccessoryGrid* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    std::list<UniversalDb::CAccessoryReg> m_accessories;
    QPointer<CustomUICtrls::CTableCtrlFindReplaceDialog> m_findDialog;
    qint32 m_familyFilter = -1;
    elementDbTypes m_elementTypeFilter = NoTypeFilter;
    QString m_manufacturerFilter;
    Clause m_clause;
    QString m_totalFormat;
    QString m_selectionFormat;
    KeyState m_keyState;
    std::function<bool()> m_escapeCheck;

    static int s_lastSelectedCount;
};

} // namespace UniversalDbUI
