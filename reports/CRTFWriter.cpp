#include "reports/CRTFWriter.h"

#include <QBuffer>
#include <QSaveFile>

#include <algorithm>

namespace {

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray keyword(const char* name, qint64 value)
{
    return QByteArray("\\") + name + number(value);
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

QByteArray borderText(const char* side, const RTF_CELL_BORDER& border)
{
    if (!border.on)
        return {};
    static const char* const kinds[] = {"\\brdrs", "\\brdrdb", "\\brdrth", "\\brdrdot"};
    const int kind = border.kind >= 0 && border.kind < 4 ? border.kind : 0;
    return QByteArray("\\clbrdr") + side + kinds[kind] + keyword("brdrw", border.width);
}

QByteArray cellFormatText(int rightEdge, CRTFWriter::Merge merge, const RTF_TABLECELL_FORMAT& cell)
{
    static const char* const vertical[] = {"\\clvertalt", "\\clvertalc", "\\clvertalb"};
    QByteArray text = vertical[std::clamp(cell.verticalAlignment, 0, 2)];
    text += borderText("t", cell.top) + borderText("l", cell.left) + borderText("b", cell.bottom)
        + borderText("r", cell.right);
    if (cell.shading)
        text += keyword("clcbpat", cell.colourIndex);
    if (merge == CRTFWriter::MergeFirst)
        text += "\\clvmgf";
    else if (merge == CRTFWriter::MergeNext)
        text += "\\clvmrg";
    return text + keyword("cellx", rightEdge) + "\n";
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

QByteArray fontTable(const QString& fonts)
{
    QByteArray table = "{\\fonttbl";
    const QStringList names = fonts.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < names.size(); ++i)
        table += "{" + keyword("f", i) + "\\fnil " + CRTFWriter::EscapeText(names[i].trimmed()) + ";}";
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

QByteArray CRTFWriter::EscapeText(const QString& text)
{
    QByteArray escaped;
    escaped.reserve(text.size());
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
            // Readers take the 16-bit unit as signed; "?" stands in where Unicode is not read.
            escaped += keyword("u", qint16(c)) + "?";
        }
    }
    return escaped;
}

int CRTFWriter::Open(const QString& path, const QString& fonts, const QByteArray& colours,
                     const RTF_DOCUMENT_FORMAT& format)
{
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
    m_footer = Flow{};
    m_inFooter = false;
    m_openRow.reset();
    m_sectionStarted = false;
    m_sectionFormatEnd = 0;
    return Success;
}

int CRTFWriter::Close()
{
    if (!m_file)
        return CloseFailed;
    EndTableRow();
    const QByteArray bytes = header() + m_body.text + "}\n";
    const bool written = m_file->write(bytes) == bytes.size() && m_file->commit();
    if (!written)
        m_error = QStringLiteral("%1: %2").arg(m_file->fileName(), m_file->errorString());
    m_file.reset();
    m_body = Flow{};
    return written ? Success : CloseFailed;
}

QByteArray CRTFWriter::header() const
{
    QByteArray text = "{\\rtf1\\ansi";
    if (m_document.codePage > 0)
        text += keyword("ansicpg", m_document.codePage);
    text += "\\deff0";
    if (m_document.language > 0)
        text += keyword("deflang", m_document.language);
    text += "\n" + fontTable(m_fonts) + colourTable(m_colours);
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
    m_sectionFormatEnd = m_body.text.size();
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
    if (m_sectionStarted) {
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
    m_footer = Flow{};
    m_inFooter = true;
}

void CRTFWriter::EndFooter()
{
    if (!m_inFooter)
        return;
    m_inFooter = false;
    ensureSection();
    const QByteArray content = m_footer.paragraphOpen ? m_footer.text : QByteArray("\\pard\\plain");
    m_body.text.insert(m_sectionFormatEnd, "{\\footer " + content + "\\par}\n");
    m_footer = Flow{};
}

// ---------------------------------------------------------------- tables

void CRTFWriter::StartTableRow()
{
    EndTableRow();
    ensureSection();
    if (m_body.paragraphOpen) {
        // A paragraph left open would run into the row's first cell.
        m_body.text += "\\par\n";
        m_body.paragraphOpen = false;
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
    m_body.text += rowText(*m_openRow);
    m_body.paragraphOpen = false;
    m_openRow.reset();
}

QByteArray CRTFWriter::rowText(const Row& row) const
{
    static const char* const alignments[] = {"\\trql", "\\trqc", "\\trqr"};
    const RTF_TABLEROW_FORMAT& f = row.format;
    QByteArray text = QByteArray("\\trowd\\trgaph0\\trleft0") + alignments[std::clamp(f.rowAlignment, 0, 2)];
    if (f.rowHeight != 0)
        text += keyword("trrh", f.rowHeight);
    text += keyword("trpaddl", f.cellPaddingLeft) + keyword("trpaddt", f.cellPaddingTop)
        + keyword("trpaddr", f.cellPaddingRight) + keyword("trpaddb", f.cellPaddingBottom)
        + "\\trpaddfl3\\trpaddft3\\trpaddfr3\\trpaddfb3\n";
    for (const Cell& cell : row.cells)
        text += cellFormatText(cell.rightEdge, cell.merge, cell.format);
    for (const Cell& cell : row.cells)
        text += (cell.flow.paragraphOpen ? cell.flow.text : QByteArray("\\pard\\intbl")) + "\\cell\n";
    return text + "\\row\n";
}

// ---------------------------------------------------------------- paragraphs and pictures

bool CRTFWriter::inCell() const
{
    return !m_inFooter && m_openRow && !m_openRow->cells.empty();
}

CRTFWriter::Flow& CRTFWriter::flow()
{
    if (m_inFooter)
        return m_footer;
    if (inCell())
        return m_openRow->cells[std::min(m_openRow->filling, m_openRow->cells.size() - 1)].flow;
    ensureSection();
    return m_body;
}

void CRTFWriter::beginRun(bool newParagraph, const QByteArray& extraParagraphFormat)
{
    Flow& target = flow();
    QByteArray text;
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
    text += alignmentWord(p.alignment) + keyword("li", p.leftIndent) + keyword("ri", p.rightIndent);
    if (p.keepTogether)
        text += "\\keep\\keepn";
    text += extraParagraphFormat;
    if (p.paragraphBreak)
        text += "\\page";
    target.text += text;
}

void CRTFWriter::writeRun(const QByteArray& rtf)
{
    const RTF_PARAGRAPH_FORMAT& p = m_paragraph;
    QByteArray text = "{" + keyword("f", p.fontNumber) + keyword("fs", p.fontSize) + (p.bold ? "\\b" : "\\b0");
    if (m_document.language > 0)
        text += keyword("lang", m_document.language);
    flow().text += text + " " + rtf + "}\n";
}

void CRTFWriter::StartParagraph(const QString& text, bool newParagraph)
{
    beginRun(newParagraph);
    writeRun(EscapeText(text));
}

void CRTFWriter::StartParagraph(const QByteArray& rtf, bool newParagraph, int kind, int level)
{
    beginRun(newParagraph, kind == 1 ? keyword("outlinelevel", std::max(level, 0)) : QByteArray());
    writeRun(rtf);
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
    beginRun(m_paragraph.newParagraphFlagA);
    flow().text += "{\\pict\\pngblip" + keyword("picw", picture.width()) + keyword("pich", picture.height())
        + keyword("picwgoal", width) + keyword("pichgoal", height) + "\n" + hexLines(png) + "}\n";
    return Success;
}
