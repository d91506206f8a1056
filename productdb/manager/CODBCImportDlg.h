#pragma once

#include "platform/CppSQLLite3FieldInfo.h"
#include "productdb/CFamilyReg.h"
#include "productdb/CODBCDataSource.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CEditBrowseButton;
class CListCtrlEx;
}

namespace UniversalDb {

// "ODBC Data Import": the user picks an installed driver, a data file and one of its tables, and
// assigns a source column to each destination field of a product database table, with defaults
// for the fields left without one. The dialog writes nothing: after IDOK the importing page reads
// the rows, the assignment and the choices from it. The auto-select box, the choice for existing
// references and the driver chosen last are kept for the rest of the run, never stored.
class CODBCImportDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 458 };
    enum ControlId {
        IDC_DRIVERLABEL = 1974,
        IDC_DRIVER = 1536,
        IDC_FILELABEL = 1975,
        IDC_FILE = 1969,
        IDC_TABLELABEL = 3011,
        IDC_TABLE = 1566,
        IDC_ASSIGNLABEL = 1976,
        IDC_ASSIGNMENT = 1227,
        IDC_AUTOSELECT = 1636,
        IDC_EXISTINGLABEL = 2037,
        IDC_DONTIMPORT = 1559,
        IDC_UPDATE = 1560,
        IDC_MANUFACTURERLABEL = 2003,
        IDC_MANUFACTURER = 1054,
        IDC_FAMILYLABEL = 2004,
        IDC_FAMILY = 2005,
        IDC_ELEMENTTYPELABEL = 2002,
        IDC_ELEMENTTYPE = 1537,
        IDC_TEXTEDITOR = 1970,
        IDC_INTEGEREDITOR = 1971,
        IDC_REALEDITOR = 1972,
        IDC_BLOBEDITOR = 1973,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    // The classes of column types; a destination field takes source columns of its own class only.
    enum TypeClass { TextClass = 0, IntegerClass = 1, RealClass = 2, BlobClass = 3, NoClass = -1 };
    enum ExistingReference { DoNotImport = 0, UpdateExisting = 1 };

    // One destination field and the source column assigned to it (empty columnName for none).
    using Assignment = std::pair<CppSQLLite3FieldInfo, CppSQLLite3FieldInfo>;

    CODBCImportDlg(const std::vector<CppSQLLite3FieldInfo>& destinations, QWidget* parent = nullptr);
    ~CODBCImportDlg() override;

    // Before the dialog shows: the families offered as default family.
    void SetFamilies(const std::vector<CFamilyReg>& families);
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // ---- after IDOK
    // Appends every row of the chosen table, value i read from the source column of destination
    // field i (null without one); the number of rows in the list afterwards.
    size_t ReadSourceRows(ODBCRows& rows);
    // The index of the destination field of exactly that name; -1 without one.
    int FindDestinationField(const QString& name) const;
    QString GetDefaultManufacturer() const { return m_defaultManufacturer; }
    // -1 for the not-assigned entry, no selection or no ElementType destination.
    qint32 GetDefaultElementType() const { return m_defaultElementType; }
    // 0 without selection or families.
    qint32 GetDefaultFamily() const { return m_defaultFamily; }
    QString GetTableName() const { return m_tableName; }
    static bool SkipExistingReferences() { return s_existingReference == DoNotImport; }
    static bool UpdateExistingReferences() { return s_existingReference == UpdateExisting; }
    static bool AutoSelectImported() { return s_autoSelect; }

    // ---- the form, also for tests
    static TypeClass GetTypeClass(const QString& typeName);
    const std::vector<Assignment>& GetAssignments() const { return m_assignments; }
    // The hidden drop-down list that edits the source of fields of the class; null for none.
    QComboBox* GetEditorForType(const QString& typeName) const;
    CustomUICtrls::CListCtrlEx* GetAssignmentList() const { return m_list; }
    virtual bool IsManufacturerAssigned() const;
    virtual bool IsFamilyAssigned() const;
    virtual bool IsElementTypeAssigned() const;
    virtual bool CheckAssignments();

    void OnCbnSelchangeDriver();
    void OnEnChangeDatabase();
    void OnCbnSelchangeTable();
    void OnBnClickedOk();

protected:
    virtual void TranslateTexts();

private:
    void BuildControls();
    void OnInitDialog();
    void FillDrivers();
    void FillElementTypes();
    void FillFamilies();
    int FillAssignmentList();
    void RefillSourceEditors();
    void UpdateControls();
    void ClearSourceAssignments();
    QString GetSelectedTable() const;
    bool HasSourceFor(const QString& destination) const;
    // Takes the form into the members and the run-wide choices.
    void UpdateData();
    void Warn(const char* key, const char* english);
    int StartAssignmentEdit(QWidget** editor, int row, int column, QString& text);
    int EndAssignmentEdit(QWidget** editor, int row, int column, QString& text);

    std::vector<Assignment> m_assignments;
    bool m_hasElementType = false;
    std::vector<CFamilyReg> m_families;
    QString m_notAssigned;
    CODBCDataSource m_source;
    std::vector<std::pair<QString, QString>> m_drivers;
    QStringList m_tables;
    std::vector<CppSQLLite3FieldInfo> m_sourceColumns;
    QString m_tableName;
    QString m_defaultManufacturer;
    qint32 m_defaultElementType = -1;
    qint32 m_defaultFamily = 0;

    QComboBox* m_driver = nullptr;
    CustomUICtrls::CEditBrowseButton* m_file = nullptr;
    QComboBox* m_table = nullptr;
    CustomUICtrls::CListCtrlEx* m_list = nullptr;
    QCheckBox* m_autoSelect = nullptr;
    QRadioButton* m_dontImport = nullptr;
    QRadioButton* m_update = nullptr;
    QLineEdit* m_manufacturer = nullptr;
    QComboBox* m_family = nullptr;
    CustomUICtrls::CComboBoxImg* m_elementType = nullptr;
    std::array<QComboBox*, 4> m_editors = {};

    static bool s_autoSelect;
    static int s_existingReference;
    static int s_lastDriver;
};

} // namespace UniversalDb
