#pragma once

#include "reports/RtfFormats.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QFileDevice;

// Writes one RTF file. The text is gathered in memory and written on Close beside the file,
// which replaces the file only once all of it is written: a failed report leaves what was
// there before. Text goes out in the document format's code page (1252 when it names none):
// its characters as \'hh, every other character as \uN?. Sections, table rows with their cells, paragraphs and pictures are started
// in the order they appear; each takes the current format record of its kind. A row is
// written when it ends, so its cells may be declared before or while they are filled.
class CRTFWriter
{
public:
    // The results of Open and Close.
    static constexpr int Success = 4096;
    static constexpr int OpenFailed = 1;
    static constexpr int CloseFailed = 0;
    // Merging of a cell with those below it (1 first, 2 merged into it) or beside it (3, 4).
    enum Merge { NoMerge = 0, MergeFirst = 1, MergeNext = 2, MergeAcrossFirst = 3, MergeAcrossNext = 4 };
    // What the table-of-contents calls answer when they cannot write.
    static constexpr int TOCFailed = -1;
    // Pictures are drawn for the file at this resolution of their box, and at most this
    // many pixels a side.
    static constexpr int PictureDpi = 200;
    static constexpr int MaxPictureSide = 4096;

    CRTFWriter();
    ~CRTFWriter();
    CRTFWriter(const CRTFWriter&) = delete;
    CRTFWriter& operator=(const CRTFWriter&) = delete;

    // fonts: names joined by ";"; colours: red, green and blue values joined by ";", three a
    // colour. Success, or OpenFailed when the file cannot be created (ErrorString says why).
    int Open(const QString& path, const QString& fonts, const QByteArray& colours,
             const RTF_DOCUMENT_FORMAT& format);
    // Success once the whole file is written; CloseFailed otherwise, leaving no new file.
    // A last section nothing was written into is left out with its break: it would only add
    // an empty page to the document, or between joined parts.
    int Close();
    // A scratch part, joined and deleted within one run, is written plainly: without the
    // synced replace a kept file gets, which costs more than the writing for many small parts.
    // Set before Open.
    void SetScratch(bool scratch) { m_scratch = scratch; }
    // The file and the system's cause of the last failure.
    QString ErrorString() const { return m_error; }
    bool IsOpen() const { return m_file != nullptr; }

    RTF_DOCUMENT_FORMAT& GetDocumentFormat() { return m_document; }
    const RTF_DOCUMENT_FORMAT& GetDocumentFormat() const { return m_document; }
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
    // A line break in the current paragraph, then the text.
    void StartLine(const QString& text);
    // RTF written as it is where the next text would go; before the first cell of an open
    // row it joins the row's definition, as \trhdr\trkeep marks a header row.
    void WriteRaw(const QByteArray& rtf);
    // A field with its instruction ("PAGE", "NUMPAGES", ...) and the result shown until a
    // reader updates it, in the current paragraph's run format.
    void AddField(const QByteArray& instruction, const QString& result = QString());

    // The picture as PNG, shown at exactly width x height twips; Success, or 0 for a null
    // picture.
    int InsertImage(const QImage& picture, int width, int height);
    // The picture at its own size at 96 dpi scaled by the percentages; Success or 0.
    int InsertImageScaled(const QImage& picture, int scaleX, int scaleY);
    // JPEG or PNG bytes of a picture of pixelWidth x pixelHeight shown at width x height
    // twips; Success, or 0 for bytes of another kind or a size that is not positive.
    int InsertImageForceSize(const QByteArray& bytes, int width, int height, int pixelWidth, int pixelHeight);
    // A Windows metafile drawn at PictureDpi of the box and shown at width x height twips;
    // Success, or 0 when it cannot be drawn.
    int InsertEnhMetafileFixedSize(const QByteArray& metafile, int width, int height);
    // The pixels a picture shown at width x height twips is drawn with: PictureDpi of the box,
    // proportions kept within MaxPictureSide; empty for a box without area.
    static QSize PixelSizeForBox(int width, int height);

    // What is written between these goes to the footer, or the header, of the current section.
    void StartFooter();
    void EndFooter();
    void StartHeader();
    void EndHeader();

    // Bookmarks by names already safe (no blanks or braces) in the file's code page.
    // Begin writes the text after the start, already in the code page; Insert marks the text.
    // Each answers Success, or 0 for an empty name or no open file.
    int BeginBookmark(const QByteArray& name, const QByteArray& text = QByteArray());
    int EndBookmark(const QByteArray& name);
    int InsertBookmark(const QByteArray& name, const QString& text);
    // The text as a link to the bookmark.
    int AddLinkToBookmark(const QByteArray& name, const QString& text);

    // A table-of-contents entry of the level (1 to 9) and type letter, its text in the font
    // size (half-points) hidden from print; withoutPage leaves its page number out. 0, or
    // TOCFailed.
    int AddTOCEntry(int level, int fontSize, const QString& text, bool withoutPage, char type);
    // A table of contents of levels 1 to level: of the entries of the type letter, or of the
    // headings (within the bookmark when one is named); linked to its targets when asked.
    // 0, or TOCFailed.
    int AddTOCByFields(int level, bool hyperlinks, char type);
    int AddTOCByHeadings(int level, bool hyperlinks, const QByteArray& bookmark);

    // The list table and its overrides, each a complete RTF group, written in the header.
    void CreateListTable(const QByteArray& listTable);
    void ListOverrideTable(const QByteArray& overrideTable);

    // The text in RTF form in the code page (1252 for 0): blanks of the control characters,
    // the code page's characters as \'hh, the others as \uN?.
    static QByteArray EscapeText(const QString& text, int codePage = 0);
    // The text in the file's code page.
    QByteArray EncodeText(const QString& text) const;
    // A bookmark name as every reference to it must spell it: in the code page (a character it
    // lacks as "?"), blanks and braces as "_", at most MaxBookmarkName bytes without cutting
    // a character.
    static constexpr int MaxBookmarkName = 40;
    static QByteArray SafeBookmarkName(const QString& name, int codePage);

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
        // Raw words written before the first cell, such as \trhdr.
        QByteArray definition;
    };

    enum MarginKind { NoMargin, HeaderMargin, FooterMargin };
    void startMargin(MarginKind kind);
    void endMargin(MarginKind kind);
    Flow& flow();
    // The flow around any open row: the header or footer being written, else the body.
    Flow& outerFlow();
    bool inCell() const;
    QByteArray runFormat() const;
    void appendRunFormat(QByteArray& text) const;
    void beginRun(bool newParagraph, const QByteArray& extraParagraphFormat = {});
    // Opens a run group in the current flow after its format; its text follows.
    QByteArray& openRun();
    void writeRun(const QByteArray& rtf);
    // A run of the prefix (RTF) and the text.
    void writeTextRun(const char* prefix, const QString& plain);
    void ensureSection();
    void writeSectionFormat();
    qsizetype bodySize() const;
    // Forgets what the body holds from that offset on.
    void dropBodyFrom(qsizetype at);
    QByteArray header() const;
    static void appendRow(QByteArray& text, const Row& row);

    std::unique_ptr<QFileDevice> m_file;
    bool m_scratch = false;
    QString m_error;
    QString m_fonts;
    QByteArray m_colours;
    RTF_DOCUMENT_FORMAT m_document;
    RTF_SECTION_FORMAT m_section;
    RTF_PARAGRAPH_FORMAT m_paragraph;
    RTF_TABLEROW_FORMAT m_row;
    RTF_TABLECELL_FORMAT m_cell;

    // The body in chunks: those set aside, then m_body's text. Appending goes to the last, so
    // what is written is never moved as the body grows.
    static constexpr qsizetype BodyChunk = qsizetype(1) << 20;
    Flow m_body;
    std::vector<QByteArray> m_sealedBody;
    qsizetype m_sealedSize = 0;
    // The header or footer being written.
    Flow m_margin;
    MarginKind m_marginKind = NoMargin;
    QByteArray m_listTable;
    QByteArray m_listOverrideTable;
    std::unique_ptr<Row> m_openRow;
    bool m_sectionStarted = false;
    // Where the current section's footer goes: right after its format, counted from the
    // start of the body.
    qsizetype m_sectionFormatEnd = 0;
    // Where the break before the current section begins, -1 for the first section; and the
    // body's size while the section holds nothing but its format, headers and footers.
    qsizetype m_sectionBreakAt = -1;
    qsizetype m_emptySectionEnd = 0;
};

// The open file as the layout and report writers hand it on.
using RTF_FILEDATA = CRTFWriter;
