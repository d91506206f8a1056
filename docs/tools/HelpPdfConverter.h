#pragma once

#include <QString>

// Turns an HTML help document into a PDF file with the word processor, run headless on a
// profile of its own, so that conversions running side by side never share one.
class HelpPdfConverter
{
public:
    // The word processor found on the PATH, or the program given.
    explicit HelpPdfConverter(QString program = QString());

    bool IsAvailable() const { return !m_program.isEmpty(); }
    // Writes the PDF file whole or not at all; false, with the reason in ErrorString, when the
    // word processor is missing or makes no PDF.
    bool Convert(const QString& html, const QString& pdfPath);
    QString ErrorString() const { return m_error; }

    // Seconds a conversion may take: the first run of a fresh profile is the slow one.
    static constexpr int TimeoutSeconds = 180;

private:
    bool runWordProcessor(const QString& folder, const QString& htmlPath);

    QString m_program;
    QString m_error;
};
