#include "reports/CRTFWriter.h"

#include "platform/AnsiCodePage.h"
#include "platform/MetafileRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// "\\name<value>" at the end of out, without a temporary.
void appendKeyword(QByteArray& out, const char* name, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += '\\';
    out += name;
    out.append(digits, end - digits);
}

QByteArray keyword(const char* name, qint64 value)
{
    QByteArray text;
    appendKeyword(text, name, value);
    return text;
}

const char* alignmentWord(int alignment)
{
    switch (alignment) {
    case 1:
        return "\\qc";
    case 2:
        return "\\qr";
    case 3:
        return "\\qj";
    default:
        return "\\ql";
    }
}

void appendBorderStyle(QByteArray& text, int kind, int width)
{
    static const char* const kinds[] = {"\\brdrs", "\\brdrdb", "\\brdrth", "\\brdrdot"};
    text += kinds[kind >= 0 && kind < 4 ? kind : 0];
    appendKeyword(text, "brdrw", width);
}

void appendBorder(QByteArray& text, const char* side, const RTF_CELL_BORDER& border)
{
    if (!border.on)
        return;
    text += "\\clbrdr";
    text += side;
    appendBorderStyle(text, border.kind, border.width);
    // Without a colour the border is the reader's automatic one, black.
    if (border.colour > 0)
        appendKeyword(text, "brdrcf", border.colour);
}

void appendCellFormat(QByteArray& text, int rightEdge, CRTFWriter::Merge merge, const RTF_TABLECELL_FORMAT& cell)
{
    static const char* const vertical[] = {"\\clvertalt", "\\clvertalc", "\\clvertalb"};
    text += vertical[std::clamp(cell.verticalAlignment, 0, 2)];
    if (cell.cellFlag) {
        appendBorder(text, "t", cell.top);
        appendBorder(text, "l", cell.left);
        appendBorder(text, "b", cell.bottom);
        appendBorder(text, "r", cell.right);
        if (cell.cellColourIndex >= 0)
            appendKeyword(text, "clcbpat", cell.cellColourIndex);
        if (cell.cellShading > 0)
            appendKeyword(text, "clshdng", std::min(cell.cellShading, 100) * 100);
    }
    if (!cell.cellWrap)
        text += "\\clNoWrap";
    // Word reads \clpadl as the top and \clpadt as the left padding, and so do the readers
    // that follow it; the words are written as they read them.
    if (cell.cellPaddingA > 0) {
        appendKeyword(text, "clpadt", cell.cellPaddingA);
        text += "\\clpadft3";
    }
    if (cell.cellPaddingB > 0) {
        appendKeyword(text, "clpadl", cell.cellPaddingB);
        text += "\\clpadfl3";
    }
    if (cell.cellPaddingC > 0) {
        appendKeyword(text, "clpadr", cell.cellPaddingC);
        text += "\\clpadfr3";
    }
    switch (merge) {
    case CRTFWriter::MergeFirst:
        text += "\\clvmgf";
        break;
    case CRTFWriter::MergeNext:
        text += "\\clvmrg";
        break;
    case CRTFWriter::MergeAcrossFirst:
        text += "\\clmgf";
        break;
    case CRTFWriter::MergeAcrossNext:
        text += "\\clmrg";
        break;
    case CRTFWriter::NoMerge:
        break;
    }
    appendKeyword(text, "cellx", rightEdge);
    text += '\n';
}

// Bytes of the code page at the end of escaped: RTF's own characters escaped, the upper half
// as \'hh.
void appendEscapedBytes(QByteArray& escaped, const QByteArray& bytes)
{
    static const char hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = quint8(c);
        if (c == '\\' || c == '{' || c == '}') {
            escaped += '\\';
            escaped += c;
        } else if (byte >= 0x80) {
            escaped += "\\'";
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        } else if (byte >= 0x20) {
            escaped += c;
        }
    }
}

QByteArray escapeBytes(const QByteArray& bytes)
{
    QByteArray escaped;
    escaped.reserve(bytes.size());
    appendEscapedBytes(escaped, bytes);
    return escaped;
}

// The text in RTF form at the end of escaped (see CRTFWriter::EscapeText).
void appendEscapedText(QByteArray& escaped, const QString& text, int codePage)
{
    std::optional<AnsiCodePage> ansi;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            escaped += '\\';
            escaped += char(c);
        } else if (c == u'\t') {
            escaped += "\\tab ";
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            escaped += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            escaped += char(c);
        } else if (c >= 0x80) {
            if (!ansi)
                ansi.emplace(codePage);
            const QByteArray bytes = ansi->encode(c);
            if (!bytes.isEmpty()) {
                appendEscapedBytes(escaped, bytes);
            } else {
                // Readers take the 16-bit unit as signed; "?" stands in where Unicode is not read.
                appendKeyword(escaped, "u", qint16(c));
                escaped += '?';
            }
        }
    }
}

// A field instruction's quoted argument: quotes and backslashes escaped for the field.
QByteArray quotedFieldText(const QString& text, int codePage)
{
    QString field = text;
    field.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return "\"" + CRTFWriter::EscapeText(field, codePage) + "\"";
}

// Colours as "red;green;blue;..." become colour-table entries, the first of them index 0.
QByteArray colourTable(const QByteArray& colours)
{
    const QList<QByteArray> values = colours.split(';');
    QByteArray table = "{\\colortbl";
    for (qsizetype i = 0; i + 2 < values.size(); i += 3)
        table += keyword("red", values[i].trimmed().toInt()) + keyword("green", values[i + 1].trimmed().toInt())
            + keyword("blue", values[i + 2].trimmed().toInt()) + ";";
    return table + "}\n";
}

QByteArray fontTable(const QString& fonts, int codePage)
{
    QByteArray table = "{\\fonttbl";
    const QStringList names = fonts.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < names.size(); ++i)
        table += "{" + keyword("f", i) + "\\fnil " + CRTFWriter::EscapeText(names[i].trimmed(), codePage) + ";}";
    return table + "}\n";
}

// A section over the document's paper and margins, turned as the paper is.
RTF_SECTION_FORMAT documentSection(const RTF_DOCUMENT_FORMAT& d)
{
    return RTF_SECTION_FORMAT{0,
                              d.paperWidth,
                              d.paperHeight,
                              d.marginLeft,
                              d.marginRight,
                              d.marginTop,
                              d.marginBottom,
                              d.paperWidth > d.paperHeight};
}

QByteArray hexLines(const QByteArray& bytes)
{
    const QByteArray hex = bytes.toHex();
    QByteArray text;
    text.reserve(hex.size() + hex.size() / 128 + 1);
    for (qsizetype at = 0; at < hex.size(); at += 128)
        text += hex.mid(at, 128) + "\n";
    return text;
}

} // namespace

CRTFWriter::CRTFWriter() = default;
CRTFWriter::~CRTFWriter() = default;

QByteArray CRTFWriter::EscapeText(const QString& text, int codePage)
{
    QByteArray escaped;
    escaped.reserve(text.size());
    appendEscapedText(escaped, text, codePage);
    return escaped;
}

QByteArray CRTFWriter::EncodeText(const QString& text) const
{
    return EscapeText(text, m_document.codePage);
}

QByteArray CRTFWriter::SafeBookmarkName(const QString& name, int codePage)
{
    QByteArray safe;
    for (const QByteArray& piece : AnsiCodePage(codePage).pieces(name)) {
        // A character the code page lacks becomes "?", as the system's conversion makes it.
        QByteArray character = piece.isEmpty() ? QByteArray("?") : piece;
        if (character == " " || character == "{" || character == "}")
            character = "_";
        if (safe.size() + character.size() > MaxBookmarkName)
            break;
        safe += character;
    }
    return safe;
}

int CRTFWriter::Open(const QString& path, const QString& fonts, const QByteArray& colours,
                     const RTF_DOCUMENT_FORMAT& format)
{
    if (m_scratch)
        m_file = std::make_unique<QFile>(path);
    else
        m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, m_file->errorString());
        m_file.reset();
        return OpenFailed;
    }
    m_error.clear();
    m_fonts = fonts;
    m_colours = colours;
    m_document = format;
    m_section = documentSection(format);
    m_paragraph = RTF_PARAGRAPH_FORMAT{};
    m_row = RTF_TABLEROW_FORMAT{};
    m_cell = RTF_TABLECELL_FORMAT{};
    m_body = Flow{};
    m_body.text.reserve(BodyChunk);
    m_sealedBody.clear();
    m_sealedSize = 0;
    m_margin = Flow{};
    m_marginKind = NoMargin;
    m_listTable.clear();
    m_listOverrideTable.clear();
    m_openRow.reset();
    m_sectionStarted = false;
    m_sectionFormatEnd = 0;
    m_sectionBreakAt = -1;
    m_emptySectionEnd = 0;
    return Success;
}

int CRTFWriter::Close()
{
    if (!m_file)
        return CloseFailed;
    EndTableRow();
    if (m_sectionBreakAt >= 0 && bodySize() == m_emptySectionEnd)
        dropBodyFrom(m_sectionBreakAt);
    const auto put = [this](const QByteArray& bytes) { return m_file->write(bytes) == bytes.size(); };
    bool written = put(header());
    for (const QByteArray& chunk : m_sealedBody)
        written = written && put(chunk);
    written = written && put(m_body.text) && put(QByteArrayLiteral("}\n"));
    if (auto* kept = qobject_cast<QSaveFile*>(m_file.get()))
        written = written && kept->commit();
    else
        written = written && m_file->flush();
    if (!written)
        m_error = QStringLiteral("%1: %2").arg(m_file->fileName(), m_file->errorString());
    if (auto* scratch = qobject_cast<QFile*>(m_file.get())) {
        scratch->close();
        if (!written)
            scratch->remove();
    }
    m_file.reset();
    m_body = Flow{};
    m_sealedBody.clear();
    m_sealedSize = 0;
    return written ? Success : CloseFailed;
}

QByteArray CRTFWriter::header() const
{
    QByteArray text = "{\\rtf1\\ansi" + keyword("ansicpg", AnsiCodePage(m_document.codePage).codePage()) + "\\deff0";
    if (m_document.language > 0)
        text += keyword("deflang", m_document.language);
    text += "\n" + fontTable(m_fonts, m_document.codePage) + colourTable(m_colours) + m_listTable
        + m_listOverrideTable;
    text += keyword("viewkind", m_document.viewKind) + keyword("viewscale", m_document.viewScale)
        + keyword("paperw", m_document.paperWidth) + keyword("paperh", m_document.paperHeight)
        + keyword("margl", m_document.marginLeft) + keyword("margr", m_document.marginRight)
        + keyword("margt", m_document.marginTop) + keyword("margb", m_document.marginBottom);
    if (m_document.paperWidth > m_document.paperHeight)
        text += "\\landscape";
    return text + "\n";
}

// ---------------------------------------------------------------- sections

void CRTFWriter::writeSectionFormat()
{
    const RTF_SECTION_FORMAT& s = m_section;
    QByteArray text = "\\sectd";
    text += s.sectionBreak == 1 ? "\\sbknone" : "\\sbkpage";
    text += keyword("pgwsxn", s.pageWidth) + keyword("pghsxn", s.pageHeight) + keyword("marglsxn", s.marginLeft)
        + keyword("margrsxn", s.marginRight) + keyword("margtsxn", s.marginTop) + keyword("margbsxn", s.marginBottom);
    if (s.landscape)
        text += "\\lndscpsxn";
    m_body.text += text + "\n";
    m_sectionStarted = true;
    m_sectionFormatEnd = bodySize();
    m_emptySectionEnd = m_sectionFormatEnd;
}

qsizetype CRTFWriter::bodySize() const
{
    return m_sealedSize + m_body.text.size();
}

void CRTFWriter::dropBodyFrom(qsizetype at)
{
    while (!m_sealedBody.empty() && m_sealedSize > at) {
        m_sealedSize -= m_sealedBody.back().size();
        m_body.text.prepend(m_sealedBody.back());
        m_sealedBody.pop_back();
    }
    m_body.text.truncate(at - m_sealedSize);
}

void CRTFWriter::ensureSection()
{
    // The first section takes its format when something is first written into it, so that
    // the edits a caller makes before that count.
    if (!m_sectionStarted)
        writeSectionFormat();
}

void CRTFWriter::StartSection()
{
    EndTableRow();
    m_sectionBreakAt = -1;
    if (m_sectionStarted) {
        m_sectionBreakAt = bodySize();
        m_body.text += "\\sect\n";
        m_body.paragraphOpen = false;
    }
    writeSectionFormat();
}

void CRTFWriter::StartDefaultSection()
{
    m_section = documentSection(m_document);
    StartSection();
}

void CRTFWriter::StartFooter()
{
    startMargin(FooterMargin);
}

void CRTFWriter::EndFooter()
{
    endMargin(FooterMargin);
}

void CRTFWriter::StartHeader()
{
    startMargin(HeaderMargin);
}

void CRTFWriter::EndHeader()
{
    endMargin(HeaderMargin);
}

void CRTFWriter::startMargin(MarginKind kind)
{
    m_margin = Flow{};
    m_marginKind = kind;
}

void CRTFWriter::endMargin(MarginKind kind)
{
    if (m_marginKind != kind)
        return;
    m_marginKind = NoMargin;
    ensureSection();
    const bool sectionEmpty = bodySize() == m_emptySectionEnd;
    // A margin that ends with a table keeps it: the closing paragraph follows the last row.
    const QByteArray content = m_margin.text.isEmpty() ? QByteArray("\\pard\\plain") : m_margin.text;
    const QByteArray margin =
        QByteArray(kind == HeaderMargin ? "{\\header " : "{\\footer ") + content + "\\par}\n";
    // The section's format may lie in a chunk already set aside.
    QByteArray* chunk = &m_body.text;
    qsizetype at = m_sectionFormatEnd - m_sealedSize;
    if (at < 0) {
        qsizetype start = m_sealedSize;
        for (auto sealed = m_sealedBody.rbegin(); sealed != m_sealedBody.rend(); ++sealed) {
            start -= sealed->size();
            if (m_sectionFormatEnd >= start) {
                chunk = &*sealed;
                at = m_sectionFormatEnd - start;
                break;
            }
        }
        m_sealedSize += margin.size();
    }
    chunk->insert(at, margin);
    if (sectionEmpty)
        m_emptySectionEnd += margin.size();
    m_margin = Flow{};
}

// ---------------------------------------------------------------- tables

void CRTFWriter::StartTableRow()
{
    EndTableRow();
    Flow& target = outerFlow();
    if (target.paragraphOpen) {
        // A paragraph left open would run into the row's first cell.
        target.text += "\\par\n";
        target.paragraphOpen = false;
    }
    m_openRow = std::make_unique<Row>();
    m_openRow->format = m_row;
}

void CRTFWriter::StartTableCell(int rightEdge)
{
    StartTableCellMerge(rightEdge, NoMerge);
}

void CRTFWriter::StartTableCellMerge(int rightEdge, Merge merge)
{
    if (m_openRow)
        m_openRow->cells.push_back(Cell{rightEdge, merge, m_cell, Flow{}});
}

void CRTFWriter::EndTableCell()
{
    if (m_openRow && m_openRow->filling < m_openRow->cells.size())
        ++m_openRow->filling;
}

void CRTFWriter::EndTableRow()
{
    if (!m_openRow)
        return;
    // Taken out first: the flow a row ends in is the one around it, not its last cell.
    const std::unique_ptr<Row> row = std::move(m_openRow);
    Flow& target = outerFlow();
    appendRow(target.text, *row);
    target.paragraphOpen = false;
}

void CRTFWriter::appendRow(QByteArray& text, const Row& row)
{
    static const char* const alignments[] = {"\\trql", "\\trqc", "\\trqr"};
    const RTF_TABLEROW_FORMAT& f = row.format;
    text += "\\trowd\\trgaph0\\trleft0";
    text += alignments[std::clamp(f.rowAlignment, 0, 2)];
    if (f.rowHeight != 0)
        appendKeyword(text, "trrh", f.rowHeight);
    if (f.keepTogether)
        text += "\\trkeep";
    appendKeyword(text, "trpaddl", f.cellPaddingLeft);
    appendKeyword(text, "trpaddt", f.cellPaddingTop);
    appendKeyword(text, "trpaddr", f.cellPaddingRight);
    appendKeyword(text, "trpaddb", f.cellPaddingBottom);
    text += "\\trpaddfl3\\trpaddft3\\trpaddfr3\\trpaddfb3";
    text += row.definition;
    text += '\n';
    for (const Cell& cell : row.cells)
        appendCellFormat(text, cell.rightEdge, cell.merge, cell.format);
    for (const Cell& cell : row.cells) {
        text += cell.flow.paragraphOpen ? QByteArrayView(cell.flow.text) : QByteArrayView("\\pard\\intbl");
        text += "\\cell\n";
    }
    text += "\\row\n";
}

// ---------------------------------------------------------------- paragraphs and pictures

bool CRTFWriter::inCell() const
{
    return m_openRow && !m_openRow->cells.empty();
}

CRTFWriter::Flow& CRTFWriter::flow()
{
    if (inCell())
        return m_openRow->cells[std::min(m_openRow->filling, m_openRow->cells.size() - 1)].flow;
    return outerFlow();
}

CRTFWriter::Flow& CRTFWriter::outerFlow()
{
    if (m_marginKind != NoMargin)
        return m_margin;
    ensureSection();
    // A full chunk is set aside whole and the body goes on in a new one: appending never
    // moves what is already written.
    if (m_body.text.size() >= BodyChunk - BodyChunk / 8) {
        m_sealedSize += m_body.text.size();
        m_sealedBody.push_back(std::move(m_body.text));
        m_body.text = QByteArray();
        m_body.text.reserve(BodyChunk);
    }
    return m_body;
}

void CRTFWriter::beginRun(bool newParagraph, const QByteArray& extraParagraphFormat)
{
    Flow& target = flow();
    QByteArray& text = target.text;
    if (newParagraph && target.paragraphOpen)
        text += "\\par";
    if (newParagraph || !target.paragraphOpen) {
        text += "\\pard";
        if (inCell())
            text += "\\intbl";
        target.paragraphOpen = true;
    }
    // Restated on every run: a paragraph takes the alignment and indents last given in it.
    const RTF_PARAGRAPH_FORMAT& p = m_paragraph;
    text += alignmentWord(p.alignment);
    appendKeyword(text, "li", p.leftIndent);
    appendKeyword(text, "ri", p.rightIndent);
    if (p.spaceBefore > 0)
        appendKeyword(text, "sb", p.spaceBefore);
    if (p.spaceAfter > 0)
        appendKeyword(text, "sa", p.spaceAfter);
    if (p.tabPosition > 0)
        appendKeyword(text, "tx", p.tabPosition);
    if (p.keepTogether)
        text += "\\keep\\keepn";
    if (p.borderOn) {
        static const char* const sides[] = {"\\box", "\\brdrt", "\\brdrb", "\\brdrl", "\\brdrr"};
        text += sides[std::clamp(p.borderKind, 0, 4)];
        appendBorderStyle(text, 0, p.borderWidth);
    }
    if (p.colourOn)
        appendKeyword(text, "cbpat", p.colourIndex);
    text += extraParagraphFormat;
    if (p.paragraphBreak)
        text += "\\page";
}

void CRTFWriter::appendRunFormat(QByteArray& text) const
{
    const RTF_PARAGRAPH_FORMAT& p = m_paragraph;
    // A run is a group of its own: what it does not turn on is off.
    appendKeyword(text, "f", p.fontNumber);
    appendKeyword(text, "fs", p.fontSize);
    text += p.bold ? "\\b" : "\\b0";
    // Without \cf a run is in colour 0, so the common case costs nothing.
    if (p.fontColour > 0)
        appendKeyword(text, "cf", p.fontColour);
    if (p.italic)
        text += "\\i";
    if (p.underline)
        text += "\\ul";
    if (m_document.language > 0)
        appendKeyword(text, "lang", m_document.language);
}

QByteArray CRTFWriter::runFormat() const
{
    QByteArray text;
    appendRunFormat(text);
    return text;
}

QByteArray& CRTFWriter::openRun()
{
    QByteArray& text = flow().text;
    text += '{';
    appendRunFormat(text);
    text += ' ';
    return text;
}

void CRTFWriter::writeRun(const QByteArray& rtf)
{
    QByteArray& text = openRun();
    text += rtf;
    text += "}\n";
}

void CRTFWriter::writeTextRun(const char* prefix, const QString& plain)
{
    QByteArray& text = openRun();
    text += prefix;
    appendEscapedText(text, plain, m_document.codePage);
    text += "}\n";
}

void CRTFWriter::StartParagraph(const QString& text, bool newParagraph)
{
    beginRun(newParagraph);
    writeTextRun("", text);
}

void CRTFWriter::StartParagraph(const QByteArray& rtf, bool newParagraph, int kind, int level)
{
    beginRun(newParagraph, kind == 1 ? keyword("outlinelevel", std::max(level, 0)) : QByteArray());
    writeRun(rtf);
}

void CRTFWriter::StartLine(const QString& text)
{
    beginRun(false);
    writeTextRun("\\line ", text);
}

void CRTFWriter::WriteRaw(const QByteArray& rtf)
{
    // Between the start of a row and its first cell the words belong to the row's definition.
    if (m_openRow && m_openRow->cells.empty())
        m_openRow->definition += rtf;
    else
        flow().text += rtf;
}

void CRTFWriter::AddField(const QByteArray& instruction, const QString& result)
{
    beginRun(false);
    const QByteArray format = runFormat();
    flow().text += "{\\field{\\*\\fldinst{" + format + " " + instruction + "}}{\\fldrslt{" + format + " "
        + EncodeText(result) + "}}}\n";
}

int CRTFWriter::InsertImage(const QImage& picture, int width, int height)
{
    if (picture.isNull())
        return 0;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return 0;
    return InsertImageForceSize(png, width, height, picture.width(), picture.height());
}

int CRTFWriter::InsertImageScaled(const QImage& picture, int scaleX, int scaleY)
{
    // At 96 dpi a pixel is 15 twips.
    return InsertImage(picture, int(qint64(picture.width()) * 15 * scaleX / 100),
                       int(qint64(picture.height()) * 15 * scaleY / 100));
}

int CRTFWriter::InsertImageForceSize(const QByteArray& bytes, int width, int height, int pixelWidth,
                                     int pixelHeight)
{
    const char* blip = nullptr;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        blip = "\\jpegblip";
    else if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        blip = "\\pngblip";
    if (!blip || !IsOpen() || width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0)
        return 0;
    beginRun(m_paragraph.newParagraphFlagA);
    flow().text += "{\\pict" + QByteArray(blip) + keyword("picw", pixelWidth) + keyword("pich", pixelHeight)
        + keyword("picwgoal", width) + keyword("pichgoal", height) + "\n" + hexLines(bytes) + "}\n";
    return Success;
}

QSize CRTFWriter::PixelSizeForBox(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    double w = double(width) * PictureDpi / 1440.0;
    double h = double(height) * PictureDpi / 1440.0;
    const double scale = std::min(1.0, MaxPictureSide / std::max(w, h));
    w *= scale;
    h *= scale;
    return QSize(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))));
}

int CRTFWriter::InsertEnhMetafileFixedSize(const QByteArray& metafile, int width, int height)
{
    const QSize pixels = PixelSizeForBox(width, height);
    if (pixels.isEmpty())
        return 0;
    bool complete = false;
    const QImage drawn = MetafileRenderer(metafile).toImage(pixels, &complete);
    return drawn.isNull() || !complete ? 0 : InsertImage(drawn, width, height);
}

// ---------------------------------------------------------------- bookmarks, contents, lists

int CRTFWriter::BeginBookmark(const QByteArray& name, const QByteArray& text)
{
    if (!IsOpen() || name.isEmpty())
        return 0;
    beginRun(false);
    flow().text += "{\\*\\bkmkstart " + escapeBytes(name) + "}";
    if (!text.isEmpty())
        writeRun(escapeBytes(text));
    return Success;
}

int CRTFWriter::EndBookmark(const QByteArray& name)
{
    if (!IsOpen() || name.isEmpty())
        return 0;
    beginRun(false);
    flow().text += "{\\*\\bkmkend " + escapeBytes(name) + "}\n";
    return Success;
}

int CRTFWriter::InsertBookmark(const QByteArray& name, const QString& text)
{
    if (BeginBookmark(name) != Success)
        return 0;
    writeTextRun("", text);
    return EndBookmark(name);
}

int CRTFWriter::AddLinkToBookmark(const QByteArray& name, const QString& text)
{
    if (!IsOpen() || name.isEmpty())
        return 0;
    AddField("HYPERLINK \\\\l \"" + escapeBytes(name) + "\"", text);
    return Success;
}

int CRTFWriter::AddTOCEntry(int level, int fontSize, const QString& text, bool withoutPage, char type)
{
    if (!IsOpen() || level < 1 || level > 9)
        return TOCFailed;
    beginRun(false);
    QByteArray instruction = "TC " + quotedFieldText(text, m_document.codePage) + " \\\\f " + QByteArray(1, type)
        + " \\\\l " + number(level);
    if (withoutPage)
        instruction += " \\\\n";
    // The entry is for the table only: hidden where it stands.
    flow().text += "{\\field{\\*\\fldinst{" + keyword("f", m_paragraph.fontNumber) + keyword("fs", fontSize) + "\\v "
        + instruction + "}}{\\fldrslt }}\n";
    return 0;
}

int CRTFWriter::AddTOCByFields(int level, bool hyperlinks, char type)
{
    if (!IsOpen() || level < 1 || level > 9)
        return TOCFailed;
    QByteArray instruction = "TOC \\\\f " + QByteArray(1, type) + " \\\\l \"1-" + number(level) + "\"";
    if (hyperlinks)
        instruction += " \\\\h";
    AddField(instruction);
    return 0;
}

int CRTFWriter::AddTOCByHeadings(int level, bool hyperlinks, const QByteArray& bookmark)
{
    if (!IsOpen() || level < 1 || level > 9)
        return TOCFailed;
    // Headings carry outline levels, not styles: \\u takes those.
    QByteArray instruction = "TOC \\\\o \"1-" + number(level) + "\" \\\\u";
    if (hyperlinks)
        instruction += " \\\\h";
    if (!bookmark.isEmpty())
        instruction += " \\\\b " + escapeBytes(bookmark);
    AddField(instruction);
    return 0;
}

void CRTFWriter::CreateListTable(const QByteArray& listTable)
{
    m_listTable = listTable + "\n";
}

void CRTFWriter::ListOverrideTable(const QByteArray& overrideTable)
{
    m_listOverrideTable = overrideTable + "\n";
}
