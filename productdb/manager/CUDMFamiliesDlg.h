#pragma once

#include "controls/CDialogExPos.h"
#include "productdb/CFamilyReg.h"

#include <QString>

#include <list>
#include <utility>
#include <vector>

class QLineEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// Adds, renames and deletes the accessory families of a product database, on a copy of them:
// the caller hands in the stored families and, after OK, writes back what the dialog marked.
// The reserved families are listed but can be neither renamed nor deleted.
class CUDMFamiliesDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 454,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_NAMEEDIT = 1052,
        IDC_DELETE = 1157,
        IDC_ADD = 1574,
        IDC_LIST = 1955
    };
    enum Column { ColumnId = 0, ColumnInternal = 1, ColumnName = 2 };
    enum EditState { Unchanged = 0, NameChanged = 1, Deleted = 2, Added = 3 };

    // An edit state and the family it applies to; a list, so the rows may point at their entries.
    using FamilyEntry = std::pair<int, UniversalDb::CFamilyReg>;
    using FamilyEntries = std::list<FamilyEntry>;

    explicit CUDMFamiliesDlg(const std::vector<UniversalDb::CFamilyReg>& families, QWidget* parent = nullptr);
    ~CUDMFamiliesDlg() override;

    // The database's families ordered by id, as the dialog is opened with; none when the
    // database is not open or cannot be read.
    static std::vector<UniversalDb::CFamilyReg> ReadFamilies(UniversalDb::CProductDatabase& database);

    // MsgBox::IDOK after an accepted OK, else MsgBox::IDCANCEL.
    int DoModal();
    // The number of entries added, renamed or deleted.
    int HasChanges() const;
    const FamilyEntries& GetFamilyEntries() const { return m_entries; }
    // True when a stored family of that id is marked for deletion (its accessories go to
    // family 0 once written).
    bool IsFamilyDeleted(qint64 familyId) const;
    // Writes the marked entries in one transaction, the deletions first: an id deleted and handed
    // out again in this session must end under its new name. Any failure rolls everything back
    // and is reported; true when all was committed.
    bool WriteChanges(UniversalDb::CProductDatabase& database) const;

    void OnAdd();
    void OnDelete();
    void OnOK();
    // Cancel, Escape and closing the window: changes are dropped only when the user agrees.
    void reject() override;

private:
    void BuildLayout();
    void TranslateStaticCtrls();
    void InitList();
    void FillList();
    void EnableDelete();
    // The end of a name edit: the row's entry takes a non-empty text; false refuses it.
    bool StoreEditedName(FamilyEntry& entry, const QString& text);
    qint64 NextFamilyId() const;

    FamilyEntries m_entries;
    QString m_yesText;
    QString m_noText;
    QString m_newNameFormat;
    CustomUICtrls::CListCtrlEx* m_list = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    CustomUICtrls::CMFCButtonEx* m_add = nullptr;
    CustomUICtrls::CMFCButtonEx* m_delete = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;
};

} // namespace UniversalDbUI
