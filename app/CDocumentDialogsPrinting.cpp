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
    // The table of contents and the style are options of the main work, kept with the project.
    const auto keep = [&options](int code, bool on) {
        if (on)
            options.insert(code);
        else
            options.erase(code);
    };
    keep(QentarPrint::Contents, dialog.GetContents());
    keep(QentarPrint::FullStyle, !dialog.GetCompact());
    const bool mainWorkChanged = document.SetMainReportOptions(options);
    if (document.SetWorkbookReportOptions(dialog.GetWorkbookOptions()) || mainWorkChanged)
        document.SetModifiedFlag(true);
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
