#pragma once

#include "services/IAppInterface.h"

#include <QDialog>
#include <QImage>

class QLabel;

namespace CustomUICtrls {
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// Gives one layout element another type of the same function, and with it another symbol. Each
// choice is applied to the element at once, so the layout shows it while the dialog is open;
// Cancel gives the element back its type and its own picture. The element and the view stay
// the caller's.
class CDlgChangeElementSymbol : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 368,
        IDC_TYPE_LIST = 1644,
        IDC_PROMPT = 1669,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };

    explicit CDlgChangeElementSymbol(QWidget* parent = nullptr);
    ~CDlgChangeElementSymbol() override;

    // False for null or an object that is no layout element.
    bool SetElement(LayoutMatrixSpace::CLayoutObject* object);
    // The view that redraws the element while it changes; null for none.
    void SetView(CLayoutViewBasic* view) { m_view = view; }
    // MsgBox::IDOK only when the last type chosen was taken.
    int DoModal();
    elementDbTypes GetInitialType() const { return m_initialType; }
    // An element of PL subsystems keeps its symbol: the message is shown and true returned.
    static bool RefusedForPLData(const LayoutMatrixSpace::CLayoutObject& object);

    // The handlers.
    void OnLbnSelchangeTypes();
    void OnBnClickedOk();
    void reject() override;

    CustomUICtrls::CListBoxST* GetTypeList() const { return m_types; }
    CustomUICtrls::CMFCButtonEx* GetOkButton() const { return m_okButton; }

protected:
    // False without an element.
    virtual bool OnInitDialog();

private:
    void TranslateStaticCtrls();
    void PopulateTypes();
    void SetGenericSymbol(elementDbTypes type);
    void InvalidateElement();

    // The element's own picture when it had one, restored by Cancel.
    QImage m_savedSymbol;
    elementDbTypes m_initialType = -1;
    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    CLayoutViewBasic* m_view = nullptr;
    CustomUICtrls::CListBoxST* m_types;
    QLabel* m_prompt;
    CustomUICtrls::CMFCButtonEx* m_cancelButton;
    CustomUICtrls::CMFCButtonEx* m_okButton;
    bool m_applied = false;
};

} // namespace LayoutMatrixUI
