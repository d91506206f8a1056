#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"
#include "riskui/CReportOptionsDlg.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool CDocumentDialogs::EditReportOptions(QWidget* parent, CMovrekDoc& document, std::set<long>& accessPointIds)
{
    RiskAssessmentUI::CReportOptionsDlg dialog(document, accessPointIds, dialogParent(parent));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    accessPointIds = dialog.GetAccessPointIds();
    std::set<int> options = dialog.GetOptions();
    if (dialog.GetContents())
        options.insert(QentarPrint::Contents);
    else
        options.erase(QentarPrint::Contents);
    const bool mainWorkChanged = document.SetMainReportOptions(options);
    if (document.SetWorkbookReportOptions(dialog.GetWorkbookOptions()) || mainWorkChanged)
        document.SetModifiedFlag(true);
    document.SetRptStyle(dialog.GetCompact() ? 1 : 0);
    return true;
}

bool CDocumentDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, dialogParent(parent));
    return dialog.exec() == QDialog::Accepted;
}

bool CDocumentDialogs::ShowPrintPreview(QWidget* parent, QPrinter& printer,
                                        const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog preview(&printer, dialogParent(parent));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    preview.exec();
    return true;
}
