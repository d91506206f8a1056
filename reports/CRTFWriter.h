#pragma once

#include "reports/RtfFormats.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QSaveFile;

// Writes one RTF file. The text is gathered in memory and written on Close beside the file,
// which replaces the file only once all of it is written: a failed report leaves what was
// there before. Sections, table rows with their cells, paragraphs and pictures are started
// in the order they appear; each takes the current format record of its kind. A row is
// written when it ends, so its cells may be declared before or while they are filled.
class CRTFWriter
{
public:
    // The results of Open and Close.
    static constexpr int Success = 4096;
    static constexpr int OpenFailed = 1;
    static constexpr int CloseFailed = 0;
    // Vertical merging of a cell with those above and below it.
    enum Merge { NoMerge = 0, MergeFirst = 1, MergeNext = 2 };

    CRTFWriter();
    ~CRTFWriter();
    CRTFWriter(const CRTFWriter&) = delete;
    CRTFWriter& operator=(const CRTFWriter&) = delete;

    // fonts: names joined by ";"; colours: red, green and blue values joined by ";", three a
    // colour. Success, or OpenFailed when the file cannot be created (ErrorString says why).
    int Open(const QString& path, const QString& fonts, const QByteArray& colours,
             const RTF_DOCUMENT_FORMAT& format);
    // Success once the whole file is written; CloseFailed otherwise, leaving no new file.
    int Close();
    // The file and the system's cause of the last failure.
    QString ErrorString() const { return m_error; }
    bool IsOpen() const { return m_file != nullptr; }

    RTF_DOCUMENT_FORMAT& GetDocumentFormat() { return m_document; }
    RTF_SECTION_FORMAT& GetSectionFormat() { return m_section; }
    RTF_PARAGRAPH_FORMAT& GetParagraphFormat() { return m_paragraph; }
    RTF_TABLEROW_FORMAT& GetTableRowFormat() { return m_row; }
    RTF_TABLECELL_FORMAT& GetTableCellFormat() { return m_cell; }
    void SetSectionFormat(const RTF_SECTION_FORMAT& format) { m_section = format; }

    // A new section with the current section record.
    void StartSection();
    // A new section with the document's paper and margins, which become the current record.
    void StartDefaultSection();

    void StartTableRow();
    // Declares the next cell of the row by its right edge (twips from the row's left edge).
    void StartTableCell(int rightEdge);
    void StartTableCellMerge(int rightEdge, Merge merge);
    // What follows goes into the next declared cell.
    void EndTableCell();
    void EndTableRow();

    // The text continuing the current paragraph, or in a new one.
    void StartParagraph(const QString& text, bool newParagraph);
    // Text already in RTF form; kind 1 marks a heading of the outline level.
    void StartParagraph(const QByteArray& rtf, bool newParagraph, int kind, int level);
    // The picture as PNG, shown at exactly width x height twips; Success, or 0 for a null
    // picture.
    int InsertImage(const QImage& picture, int width, int height);

    // What is written between these goes to the footer of the current section.
    void StartFooter();
    void EndFooter();

    // The text in RTF form: blanks of the control characters, non-ASCII characters as \uN?.
    static QByteArray EscapeText(const QString& text);

private:
    // Text of one paragraph flow: the body, a footer or a table cell.
    struct Flow
    {
        QByteArray text;
        bool paragraphOpen = false;
    };
    struct Cell
    {
        int rightEdge = 0;
        Merge merge = NoMerge;
        RTF_TABLECELL_FORMAT format;
        Flow flow;
    };
    struct Row
    {
        RTF_TABLEROW_FORMAT format;
        std::vector<Cell> cells;
        size_t filling = 0;
    };

    Flow& flow();
    bool inCell() const;
    void beginRun(bool newParagraph, const QByteArray& extraParagraphFormat = {});
    void writeRun(const QByteArray& rtf);
    void ensureSection();
    void writeSectionFormat();
    QByteArray header() const;
    QByteArray rowText(const Row& row) const;

    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
    QString m_fonts;
    QByteArray m_colours;
    RTF_DOCUMENT_FORMAT m_document;
    RTF_SECTION_FORMAT m_section;
    RTF_PARAGRAPH_FORMAT m_paragraph;
    RTF_TABLEROW_FORMAT m_row;
    RTF_TABLECELL_FORMAT m_cell;

    Flow m_body;
    Flow m_footer;
    bool m_inFooter = false;
    std::unique_ptr<Row> m_openRow;
    bool m_sectionStarted = false;
    // Where the current section's footer goes: right after its format.
    qsizetype m_sectionFormatEnd = 0;
};

// The open file as the layout and report writers hand it on.
using RTF_FILEDATA = CRTFWriter;
