#pragma once

#include "productdb/CAccessoryEntry.h"
#include "productdb/CAccessoryListReg.h"

#include <QDialog>
#include <QString>

#include <list>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QResizeEvent;
class QShowEvent;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

class CUDMAccessoryListGrid;

// "Accessory Lists Editor": chooses the accessory list of a product, either one of the
// database's lists (whose quantities may be changed) or a new list under a new name, built from
// scratch or from a copy of an existing list. It writes nothing: after IDOK the caller stores the
// new list or the changed quantities from the entries and their edit states.
class CUDMEditAccessoryListDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 455 };
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_USEEXISTING = 1559,
        IDC_CREATENEW = 1560,
        IDC_EXISTINGLISTS = 1956,
        IDC_NEWNAME = 1957,
        IDC_BASEDON = 1958,
        IDC_GRID = 1959,
        IDC_ADD = 1960,
        IDC_DELETE = 1961,
        IDC_DELETEALL = 1962,
    };
    enum Mode { UseExistingList = 0, CreateNewList = 1 };
    using EntryList = std::list<UniversalDb::CAccessoryEntry>;

    // The lists are read here, once; a product without list (id 0 or below) starts with a new one.
    CUDMEditAccessoryListDlg(UniversalDb::CProductDatabase* database, qint64 listId, QWidget* parent = nullptr);
    ~CUDMEditAccessoryListDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Meaningful after IDOK.
    bool IsNewList() const { return m_mode == CreateNewList; }
    const QString& GetNewListName() const { return m_newListName; }
    const EntryList& GetNewList() const { return m_entries; }
    // The chosen existing list; 0 for a new one.
    qint64 GetExistingListId() const { return m_chosenListId; }

    // Whether the entries differ from those stored for the list they were loaded from; an entry
    // taken off the list is a difference.
    bool IsCurrentListModified();
    void UpdateUIButtons();
    void OnBnChangeCreateMode();

    // ---- the handlers of the controls; the list changes answer whether the new list was taken
    bool OnCbnSelchangeCbacclists();
    bool OnCbnSelchangeBaseList();
    void OnBnClickedAddnewaccessory();
    void OnBnClickedDeleteaccessory();
    void OnBnClickedDeleteall();
    void OnBnClickedOk();
    // Cancel, Escape and closing the window: a changed new list is left only on Yes.
    void reject() override;

    CUDMAccessoryListGrid* GetGrid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void UpdateData();
    void FitVisibleGridColumns();
    // The controls that belong to the mode enabled, the others disabled.
    void ApplyModeToControls(int mode);

    int PopulateAccCombo(QComboBox* box, bool select);
    int PopulateExistingAccessoryLists() { return PopulateAccCombo(m_existingLists, true); }
    int PopulateBasedOnAccessoryLists() { return PopulateAccCombo(m_basedOn, true); }
    // Refills the grid from the entries.
    void PopulateEntries();
    const UniversalDb::CAccessoryListReg* GetSelAccessoryList(const QComboBox* box) const;
    const UniversalDb::CAccessoryListReg* GetSelAccessoryListFromExisting() const;
    const UniversalDb::CAccessoryListReg* GetSelAccessoryListFromBase() const;
    void SelectListById(QComboBox* box, qint64 id);
    void SelectExistingListById(qint64 id) { SelectListById(m_existingLists, id); }
    void SelectBaseListById(qint64 id) { SelectListById(m_basedOn, id); }
    // Loads the entries of the box's list; loadedId is the id of the list the entries came from.
    bool ChangeList(QComboBox* box, qint64& loadedId, bool asAdded);
    // The entries stored for the list; none when they could not be read.
    std::optional<EntryList> ReadStoredEntries(qint64 listId) const;
    // The list the entries were loaded from, by the mode last applied.
    qint64 EntriesSourceListId() const;
    int CountShownEntries() const;

    bool IsAccessoryOnList(qint64 accessoryId) const;
    void DeleteAccessoryByRow(int row, bool redraw);
    bool VerifyData();

    UniversalDb::CProductDatabase* m_database;
    std::vector<UniversalDb::CAccessoryListReg> m_lists;
    EntryList m_entries;
    QString m_newListName;
    QString m_emptyEntryText;
    int m_mode = CreateNewList;
    // The mode the controls were last set for; -1 before the first.
    int m_oldOpt = -1;
    qint64 m_chosenListId = 0;
    qint64 m_existingSelectionId = 0;
    qint64 m_baseListId = 0;

    QRadioButton* m_useExisting = nullptr;
    QRadioButton* m_createNew = nullptr;
    QComboBox* m_existingLists = nullptr;
    QComboBox* m_basedOn = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    CustomUICtrls::CMFCButtonEx* m_add = nullptr;
    CustomUICtrls::CMFCButtonEx* m_delete = nullptr;
    CustomUICtrls::CMFCButtonEx* m_deleteAll = nullptr;
    CUDMAccessoryListGrid* m_grid = nullptr;
};

} // namespace UniversalDbUI
