#pragma once

#include "services/IAppInterface.h"
#include "platform/CRuntimeClass.h"
#include "serialization/CIdGenerator.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class CMovrekDoc;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Lists every layout element type with its code (the first id the project gives to elements
// of the type), its kind and how many elements of it the layout holds, and changes a type's
// code in place. A change takes effect at once through the document: it renumbers the type's
// elements, or, while the layout holds none, stores the code as the type's default.
class CElementEditorDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CElementEditorDlg)
public:
    enum ControlId { IDD = 1091, IDC_ELEMENTS = 1091, IDC_CODE_EDIT = 1092, IDC_INFO = 1093, IDC_OK = 1 };
    enum Column { ColumnDescription = 0, ColumnCode = 1, ColumnType = 2, ColumnCount = 3 };

    CElementEditorDlg(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CElementEditorDlg() override;

    // MsgBox::IDOK however the dialog is closed: every accepted change is already applied.
    int DoModal();

    // The row of the type id, or of the kind; null when there is none.
    MatrixElementRow* FindElementOnList(long id);
    MatrixElementRow* FindElementOnListByType(short kind);
    // The type id of the selected row, -1 when none is selected.
    long GetSelType() const;
    // Gives the type a new code; the document's renumbering result, 0 when nothing changed.
    int SetCode(unsigned long id, const QString& text);
    // A code as the user typed it: a whole decimal number from 1 to the largest int, blanks
    // allowed before it only. False for anything else.
    static bool ParseCode(const QString& text, long& code);

    CustomUICtrls::CListCtrlEx* ElementList() const;
    QLineEdit* CodeEditor() const { return m_edit; }

protected:
    // Enter commits and Escape drops a cell edit; neither closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void OnInitDialog();
    void translateControls();
    void PrepareHeaders();
    void PopulateElementLst();
    int AddElementToLst(const MatrixElementRow& row);
    // The code cell's end-of-edit: 1 when the code was applied.
    int EndEditor(int row, QString& text, quintptr typeId, int update);
    bool layoutHasElements() const;
    // The ranges a new code is checked against: the project's generator while the layout
    // holds elements, else the codes stored for new projects as this dialog changed them.
    CIdGenerator& ranges();
    int storeCode(MatrixElementRow& row, long code);
    void ShowCollideError(const QString& description);

    CMovrekDoc* m_document;
    std::vector<MatrixElementRow> m_rows;
    CIdGenerator m_storedRanges;
    QStringList m_columnTitles;
    QStringList m_kindNames;

    CustomUICtrls::CListCtrlExMultiLine* m_list;
    QLineEdit* m_edit;
    QLabel* m_info;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace RiskAssessmentUI
