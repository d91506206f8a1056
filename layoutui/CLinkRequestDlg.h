#pragma once

#include "layout/CLayoutObjectList.h"
#include "layoutui/LinkDialogSupport.h"

#include <QDialog>
#include <QString>

#include <functional>

class CMovrekDoc;
class QComboBox;
class QFrame;
class QVBoxLayout;
class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// What the dialogs that ask for new links of one element share: the element and document
// they are given, the zone filter, OK and Cancel, and the list of link requests they hand
// back after OK with the container of the element's side. They create no link themselves.
class CLinkRequestDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ZONE_LABEL = 1098,
        IDC_ZONE_COMBO = 1099
    };

    CLinkRequestDlg(int templateId, QWidget* parent);
    ~CLinkRequestDlg() override;

    // Both before DoModal.
    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_pElement = element; }
    void SetDocument(CMovrekDoc* document) { m_pDoc = document; }
    // The layout view that opens the dialog; without one the main frame's active one.
    void SetLayoutView(CLayoutViewBasic* view) { m_pView = view; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_pElement; }
    CMovrekDoc* GetDocument() const { return m_pDoc; }

    // Fills the dialog; DoModal runs it first.
    virtual void OnInitDialog() = 0;
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The requests; the dialog owns them until it is destroyed.
    LinkDialogSupport::LinkDataList* GetLinkLst() { return &m_lstLinks; }
    // After OK, the container of an IO module or output the dialog was opened for; else null.
    LayoutMatrixSpace::CLayoutContainer* GetSourceContainer() const { return m_pSourceContainer; }
    // The zone chosen; null for every zone or without a choice.
    RisksAssessmentSpace::CRiskZone* GetSelectedAccessPoint() const;
    CLayoutViewBasic* GetActiveLayoutView() const;
    // Marks a request of this dialog for a plain link; false for any other record.
    bool CheckLink(LayoutMatrixSpace::linkData* record);

    QComboBox* GetZoneCombo() const { return m_zoneCombo; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_okButton; }

protected:
    // Caption, zone label, OK, Cancel and the text of the entry for every zone.
    void TranslateCommonCtrls();
    void PopulateAPCombo();
    // The element's container becomes the source container when the element is an IO
    // module or an output.
    void TakeSourceContainer();
    // The layout's elements but the dialog's own, in the zone chosen and not fully connected,
    // with the container that holds them (LinkDialogSupport::ForEachCandidate); none without a
    // document, an element or a layout view.
    void ForEachCandidate(const std::function<void(LayoutMatrixSpace::CLayoutElement& candidate,
                                                   LayoutMatrixSpace::CLayoutContainer* container,
                                                   const LayoutMatrixSpace::CLayoutObjectList* links)>& visit);
    // The dialog's column layout started with the zone filter, and a separator line.
    QVBoxLayout* StartLayout();
    QFrame* CreateSeparator();

    CMovrekDoc* m_pDoc = nullptr;
    LayoutMatrixSpace::CLayoutElement* m_pElement = nullptr;
    LayoutMatrixSpace::CLayoutContainer* m_pSourceContainer = nullptr;
    CLayoutViewBasic* m_pView = nullptr;
    LinkDialogSupport::LinkDataList m_lstLinks;
    QString m_strShowAll;
    int m_nLabelOpt = 0;

    QLabel* m_zoneLabel;
    QComboBox* m_zoneCombo;
    CustomUICtrls::CMFCButtonEx* m_okButton;
    CustomUICtrls::CMFCButtonEx* m_cancelButton;
};

} // namespace LayoutMatrixUI
