#pragma once

#include <QString>
#include <QStringList>

// Turns an HTML help document into a PDF file with the word processor, run headless on a
// profile of its own, so that conversions running side by side never share one. The word
// processor now and then aborts at its start on a busy machine: a failed run is tried again on
// a fresh profile, and only when every run fails is the conversion an error.
class HelpPdfConverter
{
public:
    // LibreOffice's program in the folders, or on the PATH when none are given; empty when
    // there is none.
    static QString FindWordProcessor(const QStringList& folders);

    // The word processor on the PATH, or the program given.
    HelpPdfConverter() : HelpPdfConverter(FindWordProcessor({})) {}
    explicit HelpPdfConverter(QString program);

    bool IsAvailable() const { return !m_program.isEmpty(); }
    // Writes the PDF file whole or not at all; false, with the reason in ErrorString, when the
    // word processor is missing or none of its runs makes a PDF. The reason then holds what
    // each run said.
    bool Convert(const QString& html, const QString& pdfPath);
    QString ErrorString() const { return m_error; }

    // Seconds a conversion may take: the first run of a fresh profile is the slow one.
    static constexpr int TimeoutSeconds = 180;
    // Runs of the word processor before the conversion fails.
    static constexpr int Runs = 3;

private:
    // The PDF one run made of the HTML file, in a folder of its own; empty, with why in
    // m_error, when it made none.
    QString convertOnce(const QString& folder, const QString& htmlPath);

    QString m_program;
    QString m_error;
};
