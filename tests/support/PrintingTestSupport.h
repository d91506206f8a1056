#pragma once

#include "../document/DocumentTestHost.h"

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <functional>

// The printer writes PDF to the file instead of going to a print system.
inline void PrintToPdfFile(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// The pages of a PDF file: its page objects, not the page tree ("/Type /Pages").
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(text.count(page));
}

// The print dialog and the preview of a test, both over a printer that writes PDF to pdfPath:
// the dialog answers OK or Cancel as set, the preview draws its pages at once.
struct ScriptedPrintDialogs : DocumentTestHost::ScriptedDialogs
{
    QString pdfPath;
    bool acceptPrint = true;
    int printDialogs = 0;
    int previews = 0;
    QWidget* parent = nullptr;

    bool ChoosePrinter(QWidget* dialogParent, QPrinter& printer) override
    {
        ++printDialogs;
        parent = dialogParent;
        PrintToPdfFile(printer, pdfPath);
        return acceptPrint;
    }

    bool ShowPrintPreview(QWidget* dialogParent, QPrinter& printer,
                          const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        parent = dialogParent;
        PrintToPdfFile(printer, pdfPath);
        paint(&printer);
        return true;
    }
};
