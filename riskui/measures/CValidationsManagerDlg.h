#pragma once

#include "platform/CRuntimeClass.h"
#include "productdb/ValData.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <list>
#include <map>
#include <vector>

class IDocumentDialogs;
class QComboBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace MyDAODatabases {
class CValidationsDb;
}

namespace RiskAssessmentUI {

// The manager of a validation test database: opens, creates and closes databases, lists their
// tests by element type, adds, edits in place and deletes tests, and exports the database as a
// validation library. In select mode OK hands back copies of the selected tests. The database
// is the caller's (the application's); the dialog leaves it open or closed as the user did.
class CValidationsManagerDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CValidationsManagerDlg)
public:
    enum ControlId
    {
        IDD = 1118,
        IDC_OPEN = 1027,
        IDC_CREATE = 1028,
        IDC_EXIT = 1029,
        IDC_EXPORT = 1950,
        IDC_SHOWBY_LABEL = 1034,
        IDC_FILTER = 1041,
        IDC_LIST = 1114,
        IDC_ADD = 1031,
        IDC_DELETE = 1032,
        IDC_OK = 1,
        IDC_TYPE_EDITOR = 1039,
        IDC_TESTTYPE_EDITOR = 1189,
        IDC_DESCRIPTION_EDITOR = 1051,
        IDC_METHOD_EDITOR = 1052,
    };
    enum Column
    {
        ColumnElement = 0,
        ColumnTestNum = 1,
        ColumnType = 2,
        ColumnDescription = 3,
        ColumnMethod = 4,
    };
    // The test type a new test starts with: normal.
    static constexpr quint8 NewTestType = 1;

    using Validation = MyDAODatabases::valdata;

    // The file dialogs of Open, Create and Export are asked through fileDialogs; without them
    // none opens.
    explicit CValidationsManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent = nullptr);
    ~CValidationsManagerDlg() override;

    // Before the dialog opens.
    void SetDatabase(MyDAODatabases::CValidationsDb& database) { m_database = &database; }
    void SetSelectMode(int select) { m_selectMode = select; }
    // Copies of the tests selected when OK closed the dialog in select mode; empty otherwise.
    const std::vector<Validation>& GetValidations() const { return m_selected; }
    int DoModal();

    CustomUICtrls::CListCtrlEx* ValidationList() const { return m_list; }
    QComboBox* ElementTypeEditor() const { return m_typeEditor; }
    QComboBox* TestTypeEditor() const { return m_testTypeEditor; }
    QLineEdit* DescriptionEditor() const { return m_descriptionEditor; }
    QLineEdit* MethodEditor() const { return m_methodEditor; }

    void PopulateValidations();
    // The new row, or -1 for a test whose element type has no name.
    int AddValidationToLst(Validation& test);
    // Each stores the value in the test and in the database; false, both as they were, when
    // the database refuses (after its error box) or for no test.
    bool SetDescription(Validation* test, const QString& text);
    bool SetMethod(Validation* test, const QString& text);
    bool SetElementType(Validation* test, qint32 type);
    bool SetTestType(Validation* test, quint8 type);

    void OnBnClickedOpen();
    void OnBnClickedCreate();
    void OnBnClickedExit();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedExport();
    void OnFilterChange();
    void OnBnClickedOk();
    void UpdateBtStates();

protected:
    // Enter and Escape end a cell edit and never close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void PrepareHeaders();
    void fillTypeCombos();
    void InitEditor(int column, const QString& text);
    int EndEditor(int column, QString& text, quintptr test);
    bool storeChange(Validation* test, const std::function<void(Validation&)>& change);
    QString testTypeName(quint8 type) const;
    bool openDatabase(const QString& path);
    void closeDatabase();

    IDocumentDialogs* m_fileDialogs;
    MyDAODatabases::CValidationsDb* m_database = nullptr;
    int m_selectMode = 0;
    int m_filter = -1;
    // Rows hold the address of their test here; a population refills it.
    std::list<Validation> m_tests;
    std::map<int, QString> m_typeNames;
    QStringList m_testTypeNames;
    std::vector<Validation> m_selected;

    CustomUICtrls::CMFCButtonEx* m_open;
    CustomUICtrls::CMFCButtonEx* m_create;
    CustomUICtrls::CMFCButtonEx* m_exit;
    CustomUICtrls::CMFCButtonEx* m_export;
    QLabel* m_showByLabel;
    QComboBox* m_filterCombo;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_ok;
    QComboBox* m_typeEditor;
    QComboBox* m_testTypeEditor;
    QLineEdit* m_descriptionEditor;
    QLineEdit* m_methodEditor;
};

} // namespace RiskAssessmentUI
