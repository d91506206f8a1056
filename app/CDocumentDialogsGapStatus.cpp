#include "app/CDocumentDialogs.h"

#include "controls/CInputDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/hazards/CHRNGapStatusDlg.h"

bool CDocumentDialogs::AskText(QWidget* parent, const TextInputRequest& request, QString& text)
{
    CustomUICtrls::CInputDlg dialog(dialogParent(parent));
    dialog.m_title = request.caption;
    dialog.m_prompt = request.prompt;
    dialog.m_inputText = request.text;
    dialog.SetLimitText(request.limit);
    dialog.AllowNewLine(request.newLines);
    dialog.AllowNullInput(request.emptyAllowed);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    text = dialog.m_inputText;
    return true;
}

bool CDocumentDialogs::EditGapStatuses(QWidget* parent, CMovrekDoc& document, int copyFlag, int copyAccessPoint,
                                       const RisksAssessmentSpace::HRNGapData& gapData,
                                       RisksAssessmentSpace::HRNGapData& edited)
{
    RiskAssessmentUI::CHRNGapStatusDlg dialog(copyFlag, copyAccessPoint, &gapData, dialogParent(parent));
    dialog.SetProject(&document, this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    edited = dialog.m_gapData;
    return true;
}
