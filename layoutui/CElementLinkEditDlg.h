#pragma once

#include "controls/CDialogExPos.h"

#include <QString>
#include <QStringList>

#include <vector>

class CMovrekDoc;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLink;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// Every link of one layout element, a row per element at the other end: the links are
// selected in the layout, deleted, added through the layout view's link dialogs or replaced by
// another element's. Each change goes to the document at once through the layout view;
// closing undoes nothing. A user who may not edit, or a certified project, only looks.
class CElementLinkEditDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 32877,
        IDC_OK = 1,
        IDC_LIST = 1084,
        IDC_DELETE_LINKS = 1086,
        IDC_ADD_LINKS = 1097,
        IDC_COPY_LINKS = 1617,
        IDC_DELETE_ALL = 1873
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnType = 1,
        ColumnElement = 2,
        ColumnDescription = 3,
        ColumnAccessPoint = 4,
        ColumnLinkType = 5,
        ColumnSFName = 6
    };

    explicit CElementLinkEditDlg(QWidget* parent = nullptr);
    ~CElementLinkEditDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The layout view the commands go through; without one the main frame's active layout view.
    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }
    CLayoutViewBasic* GetActiveLayoutView() const;

    // QDialog::Accepted on OK, else QDialog::Rejected; the links changed already either way.
    int DoModal();
    void OnInitDialog();
    void TranslateStaticCtrl();
    void PrepareListHeaders();
    // Re-reads nothing: the rows of the links last read.
    void PopulateLinks();

    // ---- commands
    void OnRowSelection(int row);
    void OnAddLinks();
    void OnDeleteLinks();
    void OnDeleteAllLinks();
    void OnCopyLinks();

    // The Link Type text of a link.
    QString LinkTypeText(const LayoutMatrixSpace::CLayoutLink& link) const;
    const std::vector<LayoutMatrixSpace::CLayoutLink*>& GetLinks() const { return m_links; }
    CustomUICtrls::CListCtrlExMultiLine* GetList() const { return m_list; }
    CustomUICtrls::CMFCButtonEx* GetAddButton() const { return m_add; }
    CustomUICtrls::CMFCButtonEx* GetDeleteButton() const { return m_delete; }
    CustomUICtrls::CMFCButtonEx* GetDeleteAllButton() const { return m_deleteAll; }
    CustomUICtrls::CMFCButtonEx* GetCopyButton() const { return m_copy; }

private:
    void ReadLinks();
    void UpdateButtons();
    bool MayEdit() const;
    bool ShowsSafetyFunctions() const;
    QString KindText(const LayoutMatrixSpace::CLayoutElement& element) const;
    QString AccessPointText(const LayoutMatrixSpace::CLayoutElement& element) const;
    QString SafetyFunctionText(const LayoutMatrixSpace::CLayoutLink& link) const;

    int m_labelOption = 0;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    std::vector<LayoutMatrixSpace::CLayoutLink*> m_links;
    CMovrekDoc* m_document = nullptr;
    CLayoutViewBasic* m_view = nullptr;
    QString m_noAccessPointText;
    QString m_feedbackText;
    QString m_logicText;
    QString m_oneSignalText;
    QString m_twoSignalsText;
    QString m_notAssignedText;
    QStringList m_kinds;
    QStringList m_headers;

    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CListCtrlExMultiLine* m_list;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_deleteAll;
    CustomUICtrls::CMFCButtonEx* m_copy;
};

} // namespace LayoutMatrixUI
