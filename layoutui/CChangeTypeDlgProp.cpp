#include "layoutui/CChangeTypeDlgProp.h"

#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "layoutui/CElementPropertyGrid.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"

using LayoutMatrixSpace::CLayoutElement;

namespace PropertyPanels {

void CChangeTypeDlgProp::OnClickButton(const QPoint&)
{
    auto* grid = dynamic_cast<CElementPropertyGrid*>(GetGrid());
    auto* element = grid ? dynamic_cast<CLayoutElement*>(grid->GetSelObject()) : nullptr;
    CMovrekDoc* document = grid ? grid->GetDocument() : nullptr;
    // A read-only project shows the type and changes nothing.
    if (!element || !document || !document->IsEditAllowed()
        || LayoutMatrixUI::CDlgChangeElementSymbol::RefusedForPLData(*element))
        return;
    LayoutMatrixUI::CDlgChangeElementSymbol dialog(CMainFrame::FindMainFrame());
    if (!dialog.SetElement(element) || dialog.DoModal() != MsgBox::IDOK)
        return;
    // Unlike the view's command, the pane renumbers whenever the type changed.
    LayoutMatrixSpace::CLayoutObjectList links;
    if (!document->ChangeElementId(element, qint16(dialog.GetInitialType()), links))
        return;
    SetValue(QVariant(grid->GetElementNameByType(uint16_t(element->GetType()))));
    grid->OnPropertyChanged(this);
    if (LayoutMatrixUI::CLayoutViewBasic* view = grid->GetActiveLayoutView()) {
        view->InvalidateElementRect(element);
        view->SelectElement(element, 1, 1);
    }
}

} // namespace PropertyPanels
