#include "modules/pldiagram/CTreeCtrlPL.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "modules/pldiagram/PLDiagramModule.h"

using CustomUICtrls::CTableCtrlFindReplaceDialog;

void CTreeCtrlPL::OpenFindDialog()
{
    if (m_findDialog) {
        m_findDialog->raise();
        m_findDialog->activateWindow();
        return;
    }
    auto* dialog = new CTableCtrlFindReplaceDialog(this);
    SetFindDialog(dialog);
    dialog->Create(true, g_strFindText, QString(), CTableCtrlFindReplaceDialog::FR_DOWN, this);
}

void CTreeCtrlPL::SetFindDialog(QDialog* dialog)
{
    m_findDialog = dialog;
    auto* find = qobject_cast<CTableCtrlFindReplaceDialog*>(dialog);
    if (!find)
        return;
    find->SetRequestHandler([this](CTableCtrlFindReplaceDialog& request) {
        if (request.IsTerminating())
            m_findDialog = nullptr;
        else if (request.FindNext())
            FindNext(request.GetFindString(), request.SearchDown(), request.MatchCase(), request.MatchWholeWord());
    });
}

bool CTreeCtrlPL::FindNext(const QString& text, bool down, bool matchCase, bool wholeWord)
{
    g_strFindText = text;
    if (QTreeWidgetItem* found = FindItemByText(text, matchCase, wholeWord, down)) {
        scrollToItem(found);
        setCurrentItem(found);
        return true;
    }
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->DoMessageBox(m_noMoreMatches, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return false;
}
