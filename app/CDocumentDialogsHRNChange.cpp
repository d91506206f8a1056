#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/hazards/CHRNParamChangeDlg.h"

bool CDocumentDialogs::AskGlobalHRNChange(CMovrekDoc& document)
{
    RiskAssessmentUI::CHRNParamChangeDlg dialog(document, dialogParent(nullptr));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    return document.ApplyGlobalHRNChange(dialog.GetChange()) > 0;
}
