#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CMovrekDoc;
class QLabel;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLink;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// The links that lead into an output or an auxiliary relay with the safety function each one
// triggers. Every change is written at once, into the link or into the table of the safety
// relay the link leaves; there is nothing to cancel. A user who may not edit, or a certified
// project, sees the list and changes nothing.
class CLayoutEditTriggeredSFsDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1196,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LIST = 1198,
        IDC_INFO = 1206,
        IDC_CLEAR = 1962
    };
    enum Column
    {
        ColumnSource = 0,
        ColumnType = 1,
        ColumnSFName = 2
    };

    // link is the row to preselect, or null.
    CLayoutEditTriggeredSFsDlg(CMovrekDoc* document, LayoutMatrixSpace::CLayoutElement* element,
                               LayoutMatrixSpace::CLayoutLink* link, QWidget* parent = nullptr);
    ~CLayoutEditTriggeredSFsDlg() override;

    // The layout view that shows and selects the links; without one the main frame's active
    // layout view.
    void SetLayoutView(CLayoutViewBasic* view) { m_view = view; }

    // A row's safety function and where it is kept: on the link itself, or in the table of the
    // safety relay the link leaves, under the pairs that end on this element.
    struct Trigger
    {
        LayoutMatrixSpace::CLayoutLink* link = nullptr;
        long functionId = 0;
        bool inRelayTable = false;
    };

    // Always QDialog::Accepted: the links and tables already hold what was changed.
    int DoModal();
    void OnInitDialog();
    // The rows after refilling the list.
    int PopulateSafeFunctions();
    // A double click: the selection dialog for the row's function, its choice written where
    // the function is kept on OK.
    void EditRow(int row);
    // The selected rows' functions taken off the link or out of the relay's table after Yes.
    void OnClearReferences();
    // The row's link selected in the layout view.
    void OnRowChanged(int row);

    // Null outside the rows.
    const Trigger* TriggerOfRow(int row) const;
    CustomUICtrls::CListCtrlEx* GetList() const { return m_list; }
    CustomUICtrls::CMFCButtonEx* GetClearButton() const { return m_clear; }

private:
    void TranslateTexts();
    void PrepareColumns();
    // Type and SF Name of the row from the function's id; "not assigned" for none.
    void ShowReference(int row, long functionId);
    void addRow(const Trigger& trigger);
    // Whether the function changed; none below 1.
    bool replaceFunction(const Trigger& trigger, long functionId);
    void selectRows(const std::function<bool(const Trigger&)>& wanted);
    bool MayEdit() const;
    CLayoutViewBasic* layoutView() const;

    QSize m_minimumSize;
    LayoutMatrixSpace::CLayoutLink* m_preselected;
    CMovrekDoc* m_document;
    LayoutMatrixSpace::CLayoutElement* m_element;
    CLayoutViewBasic* m_view = nullptr;
    QString m_otherText;
    QString m_notAssignedText;
    QStringList m_headers;
    // The rows' item data index it.
    std::vector<Trigger> m_triggers;

    QLabel* m_info;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_clear;
};

} // namespace LayoutMatrixUI
