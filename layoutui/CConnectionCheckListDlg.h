#pragma once

#include <QDialog>
#include <QString>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QListWidgetItem;
class QVBoxLayout;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
}
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// What the dialogs that connect layout elements to one PLC or relay share: a check list of
// elements filtered by access point, each tick applied to the project at once, the row's
// element selected in the layout view, OK that only closes. They work on the document of the
// layout view that opened them (else the main frame's active one); without it they list
// nothing. While the document refuses edits the boxes cannot be ticked and nothing changes.
class CConnectionCheckListDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_OK = 1,
        IDC_ZONE_LABEL = 1021,
        IDC_ELEMENT_LIST = 1227,
        IDC_ZONE_COMBO = 1536
    };
    // The filter entry of every access point.
    static constexpr int AllAccessPoints = -1;

    CConnectionCheckListDlg(int templateId, QWidget* parent);
    ~CConnectionCheckListDlg() override;

    // The layout view the dialog works for; without one the main frame's active one.
    void SetLayoutView(CLayoutViewBasic* view) { m_pView = view; }
    CLayoutViewBasic* GetActiveLayoutView() const;
    // The active layout view's document, or null.
    CMovrekDoc* GetDocument() const;
    // The access point chosen in the filter; AllAccessPoints without a choice.
    int GetSelectedAccessPoint() const;

    // Fills the dialog; DoModal runs it first.
    virtual void OnInitDialog() = 0;
    int DoModal();

    QComboBox* GetZoneCombo() const { return m_zoneCombo; }
    CustomUICtrls::CMultiLineCheckListBoxImg* GetList() const { return m_list; }
    // The element of the list's row, or null.
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int row) const;

protected:
    // The tick of the row changed by the user: apply it.
    virtual void OnRowCheckChanged(int row) = 0;
    // The current row changed; the base selects its element in the layout view.
    virtual void OnRowSelected(int row);

    // OK's picture, the filter label, OK and the list's menu translated, the list's pictures.
    void TranslateCommonCtrls();
    // "<Show All>", then every access point of the document as "tag - description" with its id.
    void PopulateAPCombo();
    // The element passes the access-point filter.
    bool InSelectedAccessPoint(const LayoutMatrixSpace::CLayoutElement& element) const;
    // "tag-description": the container's sub-tag when it holds the element, else the element's.
    static QString ContainedTag(const LayoutMatrixSpace::CLayoutElement& element,
                                const LayoutMatrixSpace::CLayoutContainer* container);
    // A row for the element with its type's picture, ticked as told; its index. Read-only
    // rows cannot be ticked by the user.
    int AddElementRow(const QString& text, LayoutMatrixSpace::CLayoutElement& element, bool checked);
    // A tick set by the dialog itself, which applies nothing.
    void SetCheckQuietly(int row, bool checked);
    // The document lets the user edit the project.
    bool EditAllowed() const;
    // Rebuilds the list when the filter changes.
    virtual void OnFilterChanged() = 0;

    CLayoutViewBasic* m_pView = nullptr;
    QLabel* m_zoneLabel;
    QComboBox* m_zoneCombo;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_list;
    CustomUICtrls::CMFCButtonEx* m_okButton;

private:
    void OnItemChanged(QListWidgetItem* item);
    bool m_quiet = false;
};

} // namespace LayoutMatrixUI
