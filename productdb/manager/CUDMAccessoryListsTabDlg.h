#pragma once

#include "controls/grid/TableNotify.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CAccessoryListReg.h"
#include "productdb/manager/CUDMToolbarDlg.h"

#include <list>

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

class CUDMAccessoryListGrid;

// The accessory lists page of the product database manager: one list of the active database
// at a time, chosen by name, with its accessories and their quantities. Edits stay in the
// page's entries, each with its edit state, and are written in one go when the list is left:
// another list chosen, a refresh, the list deleted or the page closed. An existing accessory
// put on the list is linked to it as itself; only accessories described anew become records.
// Removing an entry takes it off this list only, the accessory stays in the database.
class CUDMAccessoryListsTabDlg : public CUDMToolbarDlg, public CustomUICtrls::ITableNotifySink
{
    Q_OBJECT
public:
    enum { IDD = 456 };
    enum ControlId { IDC_GRID = 1947, IDC_LISTCHOOSER = 1961, IDC_LISTLABEL = 1962, IDC_DELETELIST = 2014 };
    enum Command : int {
        CmdAddAccessory = 33022,
        CmdRemoveSelected = 33023,
        CmdFitColumns = 32994,
        CmdFitRows = 32995,
        CmdRefresh = 33035,
        CmdExportCSV = 33070,
    };
    static constexpr int DeleteListBitmap = 226;

    explicit CUDMAccessoryListsTabDlg(QWidget* parent = nullptr);
    // Writes the current list's pending edits.
    ~CUDMAccessoryListsTabDlg() override;

    void OnInitDialog() override;
    // Writes the current list's edits, reads the families and lists again and shows the first
    // list; the number of rows shown.
    int Refresh();
    void RefreshPage(bool reload) override;
    // The chooser's list becomes the current one and its entries are read; the rows shown.
    int LoadChosenList();
    // The entries of the list written into the database they were read from (when it is still
    // open and the user may edit the list), then, with clear, dropped with their rows; the
    // number of entries written.
    int SaveListEntries(const UniversalDb::CAccessoryListReg* list, bool clear);

    void OnAddAccessory();
    // 1 when the row's entry is marked removed (and, with removeRow, its row gone).
    int RemoveRow(int row, bool removeRow, bool askUser, bool redraw, bool focus);
    void OnRemoveSelected();
    void OnDeleteList();
    // Another list was chosen: the one left is written before the chosen one is read.
    void OnListChosen();
    void OnExportCSV();

    const UniversalDb::CAccessoryListReg* GetCurrentList() const { return m_currentList; }
    const std::list<UniversalDb::CAccessoryEntry>& GetEntries() const { return m_entries; }
    const std::list<UniversalDb::CAccessoryListReg>& GetLists() const { return m_lists; }
    CUDMAccessoryListGrid* GetGrid() const { return m_grid; }
    QComboBox* GetListChooser() const { return m_chooser; }

    // ---- tool bar
    bool IsButtonIdNotUsed(int command) const override;
    bool IsMultiSelectMode() const override;
    void TranslateStaticCtrls() override;
    bool IsCommandEnabled(int command) const override;
    std::vector<ToolBarCommand> ToolBarSteps() override;

    // ---- ITableNotifySink
    long OnTableNotify(CustomUICtrls::NMTABLECELL& record) override;
    // The page has no header filters: every click is answered.
    long OnTableHeaderClick(CustomUICtrls::NMHEADER& record) override;
    void OnTableMenuCommand(unsigned command, QMenu* menu) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Leaving the page writes the list's edits.
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    static QString Text(const char* key, const char* english);
    // The active database when it is open.
    UniversalDb::CProductDatabase* OpenDatabase() const;
    // The open database the current list was read from; null when it is closed.
    UniversalDb::CProductDatabase* ListDatabase() const;
    // The active database when its lists may be changed by this user; else null, and, when a
    // database is open, the user is told it is locked.
    UniversalDb::CProductDatabase* ChangeableDatabase() const;
    static bool UserMayEdit();
    bool IsGridEditing() const;
    void ClearEntries();
    void ReloadLists(UniversalDb::CProductDatabase* database);
    // The manager's tabs hear that accessories changed, or that lists were deleted.
    void TellTabs(bool listsDeleted) const;

    CUDMAccessoryListGrid* m_grid = nullptr;
    QComboBox* m_chooser = nullptr;
    QLabel* m_label = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteList = nullptr;
    std::list<UniversalDb::CAccessoryEntry> m_entries;
    std::list<UniversalDb::CAccessoryListReg> m_lists;
    const UniversalDb::CAccessoryListReg* m_currentList = nullptr;
    // The file of the database the current list and its entries were read from.
    QString m_listFile;
};

} // namespace UniversalDbUI
