#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CppSQLLite3FieldInfo.h"
#include "platform/CppSQLite3Query.h"

#include <QStringList>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

class CppSQLite3DB;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;

namespace UniversalDbUI {

// The condition of a query on one table of a product database, written by the user with the
// help of the table's fields, a field's distinct values and operator buttons. Verify and OK run
// the query as one read-only statement; after OK the caller takes the rows it returned and the
// condition combined with its current one. The last typed condition and the history of used
// conditions last for the run of the program.
class CUDMQueryBuilderDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 459,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_QUERY = 1087,
        IDC_SELMETHODLABEL = 1403,
        IDC_SELECTIONMODE = 1981,
        IDC_FIELDS = 1982,
        IDC_EQUAL = 1983,
        IDC_GREATER = 1984,
        IDC_LESS = 1985,
        IDC_NOTEQUAL = 1986,
        IDC_GREATEROREQUAL = 1987,
        IDC_LESSOREQUAL = 1988,
        IDC_LIKE = 1989,
        IDC_AND = 1990,
        IDC_OR = 1991,
        IDC_UNDERSCORE = 1992,
        IDC_IS = 1993,
        IDC_NOT = 1994,
        IDC_PERCENT = 1995,
        IDC_VALUES = 1996,
        IDC_CLEAR = 1997,
        IDC_VERIFY = 1998,
        IDC_FIELDSLABEL = 1999,
        IDC_PREVIEW = 2000,
        IDC_VALUECOUNT = 2001,
        IDC_LASTQUERIES = 2099,
        IDC_LASTQUERIESLABEL = 2100
    };
    enum SelectionMode { NewSelection = 0, AddToSelection = 1, RemoveFromSelection = 2 };
    static constexpr int MaxDistinctValues = 1000;
    // A history longer than this loses its oldest half before a condition is added.
    static constexpr int MaxHistoryEntries = 64;

    using ValueNames = std::vector<std::pair<qint64, QString>>;

    CUDMQueryBuilderDlg(CppSQLite3DB& database, const QString& currentCondition, const QString& table, int filter,
                        QWidget* parent = nullptr);
    ~CUDMQueryBuilderDlg() override;

    // Display names of the numbers of an INTEGER field, given before the dialog runs.
    void SetFieldValueNames(const QString& field, const ValueNames& names);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // The query run last (after OK: on its first row) and what it was run with.
    CppSQLite3Query& GetQuery() { return m_query; }
    QString GetResultCondition() const;
    int GetSelectionMode() const { return m_selectionMode; }

    // The condition that selects what the mode asks for: the current condition and the typed
    // one each in parentheses, so that an OR inside either cannot escape its part.
    static QString CombineConditions(int mode, const QString& current, const QString& typed);
    // The text a distinct value of a field of the type puts into the condition: quoted for
    // TEXT, as it stands for numbers, bare for NULL; empty for other types.
    static QString ValueLiteral(const QString& value, qint16 typeCode);
    // The history after the condition was used: its oldest half dropped when it is full, the
    // condition added unless an entry equals it (ignoring case), in ascending order.
    static QStringList RememberCondition(QStringList history, const QString& condition);
    static const QStringList& ConditionHistory() { return s_history; }

    virtual int FillFieldList();
    virtual int FillSelectionModes();
    virtual int ShowDistinctValues(const QString& field);
    virtual bool ExecuteQuery(bool verbose);
    virtual void UpdateControls();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLayout();
    QHBoxLayout* BuildPickRow();
    QHBoxLayout* BuildButtonRow();
    void FitFieldColumns();
    QPushButton* AddOperatorButton(int id, const QString& caption, const QString& inserted, bool withTooltip);
    void OnInitDialog();
    void TranslateStaticCtrls();
    void FillHistoryCombo();
    void UpdatePreview();
    void InsertText(const QString& text);
    QString QueryText() const;
    QString PrimaryKeyName() const;
    const CppSQLLite3FieldInfo* FieldAt(int index) const;
    QString NamedValue(const QString& field, const QString& value, QVariant& number) const;
    void ShowSqlError(const QString& message, int code);

    void OnBnClickedClear();
    void OnBnClickedOk();
    void OnBnClickedVerify();
    void OnLbnDblclkFields(QListWidgetItem* item);
    void OnLbnDblclkValues(QListWidgetItem* item);
    void OnEnChangeQuery();
    void OnCbnSelchangeSelectionMode(int index);
    void OnCbnSelchangeLastQueries(int index);

    QString m_currentCondition;
    CppSQLite3DB& m_database;
    QString m_table;
    int m_filter;
    std::vector<CppSQLLite3FieldInfo> m_fields;
    int m_selectionMode = NewSelection;
    CppSQLite3Query m_query;
    std::map<QString, ValueNames> m_valueNames;
    // The field whose distinct values are listed, as an index into m_fields.
    int m_fieldShown = -1;

    QComboBox* m_modes = nullptr;
    QListWidget* m_fieldList = nullptr;
    QListWidget* m_values = nullptr;
    QPlainTextEdit* m_edit = nullptr;
    QComboBox* m_lastQueries = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_valueCount = nullptr;
    std::vector<QPushButton*> m_operators;

    static QString s_typedCondition;
    static QStringList s_history;
};

} // namespace UniversalDbUI
