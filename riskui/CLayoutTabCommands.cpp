#include "riskui/CLayoutTabCommands.h"

#include "app/CViewMessage.h"
#include "services/IAppInterface.h"
#include "controls/CModelessWithMenu.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "layoutui/CLayoutViewBasic.h"

namespace RiskAssessmentUI {

CLayoutTabCommands::CLayoutTabCommands()
    : m_findView([] { return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(
                          LayoutMatrixUI::CCustomToolTipCtrl::ActiveLayoutView()); })
{
}

bool CLayoutTabCommands::OnUpdateCommandUI(CCmdUI& state)
{
    switch (state.m_nID) {
    case SymbolManagerCommand: {
        const IAppInterface* app = IAppInterface::instance();
        state.Enable(app && app->UserCanEdit() != 0);
        return true;
    }
    case LoadValidationsCommand: {
        const LayoutMatrixUI::CLayoutViewBasic* view = LayoutView();
        state.Enable(view && view->IsValidationAvailable());
        return true;
    }
    case ExportElementsCommand: {
        const LayoutMatrixUI::CLayoutViewBasic* view = LayoutView();
        state.Enable(view && view->GetSelectedItem() != nullptr);
        return true;
    }
    case ImportElementsCommand:
        state.Enable(true);
        return true;
    case PrintPreviewCommand:
        // The lists have no preview of their own.
        state.Enable(false);
        return true;
    default:
        return false;
    }
}

bool CLayoutTabCommands::OnTabCommand(int command)
{
    LayoutMatrixUI::CLayoutViewBasic* view = LayoutView();
    switch (command) {
    case SymbolManagerCommand:
        if (IAppInterface* app = IAppInterface::instance(); app && app->UserCanEdit())
            app->DoElementEditorDlg();
        return true;
    case LoadValidationsCommand:
        if (view && view->IsValidationAvailable())
            view->OnLoadValidationsLibrary();
        return true;
    case ExportElementsCommand:
        if (view && view->GetSelectedItem())
            view->OnExportElements();
        return true;
    case ImportElementsCommand:
        if (view)
            view->OnImportElements();
        return true;
    default:
        return false;
    }
}

bool CLayoutTabCommands::HandleCommandEvent(QEvent* event)
{
    auto* message = event->type() == QEvent::Type(CViewMessage::Command) ? dynamic_cast<CViewMessage*>(event)
                                                                           : nullptr;
    if (!message || !OnTabCommand(message->commandId()))
        return false;
    event->accept();
    return true;
}

} // namespace RiskAssessmentUI
