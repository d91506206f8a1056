#include "app/CDocumentDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
