#pragma once

#include "layout/CLinkOSSDMap.h"
#include "layout/CollectionOfOSSDs.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <map>

class CMovrekDoc;
class QGroupBox;
class QLineEdit;

namespace CustomUICtrls {
class CCheckComboBox;
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutInputElement;
class CLayoutLink;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// The detection fields (OSSDs) of one input element, and which of them each link from the
// input into an output downstream carries. The fields are edited on a copy that the caller
// takes back after OK; the links' assignments change in the document at once, and Cancel
// puts back what every listed link held when it was first listed. While the document refuses
// edits the dialog only shows.
class COSSDSEditDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 398,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_DESCRIPTION_EDIT = 1087,
        IDC_DELETE = 1157,
        IDC_DELETE_ALL = 1158,
        IDC_ASSIGNMENT_LIST = 1227,
        IDC_FIELD_LIST = 1228,
        IDC_FIELD_COMBO = 1536,
        IDC_ADD = 1574,
        IDC_FIELD_GROUP = 1695,
        IDC_ASSIGNMENT_GROUP = 1696
    };
    // Columns of the assignment list; the field list has the first two.
    enum Column
    {
        ColumnCode = 0,
        ColumnDescription = 1,
        ColumnFrom = 2,
        ColumnField = 3
    };

    explicit COSSDSEditDlg(QWidget* parent);
    ~COSSDSEditDlg() override;

    // All before DoModal. Without a document the layout view's is used, without a view the
    // main frame's active layout view.
    void SetInputElement(LayoutMatrixSpace::CLayoutInputElement* input) { m_pInputElement = input; }
    void SetOSDDs(const LayoutMatrixSpace::CollectionOfOSSDs& ossds) { m_OSSDs = ossds; }
    void SetDocument(CMovrekDoc* document) { m_pDoc = document; }
    void SetLayoutView(CLayoutViewBasic* view) { m_pView = view; }
    LayoutMatrixSpace::CollectionOfOSSDs* GetOSSDs() { return &m_OSSDs; }
    int SetOSDDDescription(unsigned int id, const QString& text) { return m_OSSDs.Rename(id, text); }
    const QString& GetNotAssigned() const { return m_strNotAssigned; }

    // The input's fields edited in the dialog and written back to it on OK, with the document
    // marked modified; nothing is written while the document refuses edits. The dialog's result.
    static int EditInputOSSDs(QWidget* parent, CMovrekDoc& document, CLayoutViewBasic* view,
                              LayoutMatrixSpace::CLayoutInputElement& input);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Texts, columns and both lists; DoModal runs it first.
    void OnInitDialog();

    // ---- the handlers, as the controls call them
    void OnBnClickedBtadd();
    void OnBnClickedBtdel();
    void OnBnClickedBtdel2();
    void OnBnClickedCancel();
    // A click in the field list; row -1 when it hit none.
    void OnNMClickList2(int row);
    // The assignment list's current row changed.
    void OnLvnItemchangedList1(int row);

    // Connects the ticked fields of the check combo box on the link for the input and
    // disconnects the others; non-zero when the link ends holding exactly the ticked fields.
    int AssignOSDDToLink(LayoutMatrixSpace::CLayoutLink* link);
    // The rows rebuilt; their number.
    int PopulateOSDDList();
    int PopulateOutputList();
    void UpdateButtons();
    // Selects in the layout view the elements on the routes from the input to the output, and
    // the link on the routes that end there.
    void SelectElementsAndOSSDsLinkToOut(long outputId, LayoutMatrixSpace::CLayoutLink* link);

    // The link of an assignment row; null for another row.
    LayoutMatrixSpace::CLayoutLink* LinkOfRow(int row) const;
    CustomUICtrls::CListCtrlExMultiLine* GetAssignmentList() const { return m_listAssign; }
    CustomUICtrls::CListCtrlExMultiLine* GetFieldList() const { return m_listFields; }
    CustomUICtrls::CCheckComboBox* GetFieldCombo() const { return m_comboFields; }
    QLineEdit* GetDescriptionEditor() const { return m_editDescription; }

    // Escape and the close box act as Cancel.
    void reject() override;

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    // Ticks exactly the fields the link carries for the input.
    void PopulateComboWithOSSDLink(const LayoutMatrixSpace::CLayoutLink* link);
    // The codes of the fields the link carries for the input, or the not-assigned text.
    QString FieldsText(const LayoutMatrixSpace::CLayoutLink& link) const;
    CMovrekDoc* Document() const;
    CLayoutViewBasic* LayoutView() const;
    bool EditAllowed() const;

    LayoutMatrixSpace::CollectionOfOSSDs m_OSSDs;
    LayoutMatrixSpace::CLayoutInputElement* m_pInputElement = nullptr;
    std::map<LayoutMatrixSpace::CLayoutLink*, LayoutMatrixSpace::CLinkOSSDMap::Map> m_mapSavedLinkOSSDs;
    std::map<int, unsigned int> m_mapComboIndexToId;
    int m_nFieldImage = -1;
    CMovrekDoc* m_pDoc = nullptr;
    CLayoutViewBasic* m_pView = nullptr;

    CustomUICtrls::CListCtrlExMultiLine* m_listAssign;
    CustomUICtrls::CListCtrlExMultiLine* m_listFields;
    CustomUICtrls::CMFCButtonEx* m_btDeleteAll;
    CustomUICtrls::CMFCButtonEx* m_btOk;
    CustomUICtrls::CMFCButtonEx* m_btCancel;
    CustomUICtrls::CMFCButtonEx* m_btDelete;
    CustomUICtrls::CMFCButtonEx* m_btAdd;
    CustomUICtrls::CCheckComboBox* m_comboFields;
    QStringList m_arrHeaders;
    QGroupBox* m_groupAssign;
    QGroupBox* m_groupFields;
    QLineEdit* m_editDescription;
    QString m_strNotAssigned;
};

} // namespace LayoutMatrixUI
