#pragma once

#include "controls/CDialogExPos.h"

#include <QString>
#include <QStringList>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QPoint;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

// The elements inside a container (and inside the containers it holds) that a link from a
// source element may reach, listed with check boxes and narrowed by PL subsystem; OK takes the
// checked ones when they are all of one class. Container, source and document stay the caller's.
class CContainerOutSelDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 32875,
        IDC_SHOWBY_LABEL = 1034,
        IDC_ELEMENTS_LABEL = 1018,
        IDC_ELEMENT_LIST = 1017,
        IDC_SUBSYSTEM_COMBO = 1536,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnType = 1,
        ColumnDescription = 2,
        ColumnManufacturerDescription = 3,
        ColumnAccessPoint = 4
    };

    // With noSource every linkable element qualifies without a link test.
    CContainerOutSelDlg(QWidget* parent, int noSource);
    ~CContainerOutSelDlg() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetContainer(LayoutMatrixSpace::CLayoutContainer* container) { m_container = container; }
    void SetSourceElement(LayoutMatrixSpace::CLayoutElement* source) { m_source = source; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    LayoutMatrixSpace::CLayoutElement* GetFirstSelectedItem() const;
    std::vector<LayoutMatrixSpace::CLayoutElement*> GetSelOutputs() const { return m_selected; }
    // The chosen subsystem's id; -1 for every subsystem or without a choice.
    long GetSelectedSubsystem() const;
    int CanBeLinkedWithSource(const LayoutMatrixSpace::CLayoutElement* element) const;
    void UpdateCheckedItems();

    // The handlers.
    void OnBnClickedOk();
    void OnNMClickOutellist();
    void OnNMDblclkOutellist(int row);
    void OnCbnSelchangeSubsystem();
    // The check-all and clear-all menu at the screen point.
    void OnContextMenu(const QPoint& globalPos);
    void reject() override;

    CustomUICtrls::CListCtrlExMultiLine* GetList() const { return m_list; }
    QComboBox* GetSubsystemCombo() const { return m_subsystems; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_okButton; }

protected:
    virtual void OnInitDialog();

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    int PopulateSubsystems();
    void PopulateElements();
    bool AddElement(LayoutMatrixSpace::CLayoutElement* element, LayoutMatrixSpace::CLayoutContainer* container);
    bool VerifySelectionClassIsUnique() const;
    void CheckAll(bool checked);

    int m_labelDisplayOpt = 0;
    std::vector<LayoutMatrixSpace::CLayoutElement*> m_selected;
    QString m_noZone;
    QString m_viewAll;
    QString m_selectAll;
    QString m_unselectAll;
    LayoutMatrixSpace::CLayoutContainer* m_container = nullptr;
    int m_noSource;
    LayoutMatrixSpace::CLayoutElement* m_source = nullptr;
    CMovrekDoc* m_document = nullptr;
    bool m_populating = false;
    QStringList m_headers;

    QLabel* m_showByLabel;
    QLabel* m_elementsLabel;
    CustomUICtrls::CListCtrlExMultiLine* m_list;
    CustomUICtrls::CMFCButtonEx* m_okButton;
    CustomUICtrls::CMFCButtonEx* m_cancelButton;
    QComboBox* m_subsystems;
};

} // namespace LayoutMatrixUI
