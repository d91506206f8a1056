#include "RtfReader.h"

#include "reports/CRTFWriter.h"
#include "reports/CReportAssembler.h"
#include "reports/CReportContents.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A report of two parts as the report writes them: the table of contents in the first, the
// headings and TC entries in the second; joined, then read back.
class ReportContentsTest : public ::testing::Test
{
protected:
    QByteArray joined(const std::function<void(CRTFWriter&)>& contents)
    {
        const QString first = part(QStringLiteral("contents.rtf"), [&](CRTFWriter& file) {
            file.StartParagraph(QStringLiteral("TABLE OF CONTENTS"), true);
            file.StartParagraph(QByteArray(), true, -1, 0);
            contents(file);
            file.StartParagraph(QStringLiteral("After the table"), true);
        });
        const QString second = part(QStringLiteral("body.rtf"), [](CRTFWriter& file) {
            file.StartParagraph(QStringLiteral("Before the report"), true);
            file.BeginBookmark("REPORT");
            heading(file, 0, QStringLiteral("1 Scope"));
            file.AddTOCEntry(2, 20, QStringLiteral("Mode \"setup\" \\ caf\u00E9"), false, 'C');
            heading(file, 1, QStringLiteral("1.1 Caf\u00E9 limits"));
            file.AddTOCEntry(3, 20, QStringLiteral("Other kind"), false, 'D');
            heading(file, 2, QStringLiteral("1.1.1 Deep"));
            file.AddTOCEntry(6, 20, QStringLiteral("Too deep"), false, 'C');
            file.EndBookmark("REPORT");
            heading(file, 0, QStringLiteral("2 Annex"));
            file.AddTOCEntry(1, 20, QStringLiteral("Annex entry"), true, 'C');
        });
        CReportAssembler report;
        EXPECT_TRUE(report.AddPart(first) && report.AddPart(second)) << qPrintable(report.ErrorString());
        const QString path = folder.filePath(QStringLiteral("report.rtf"));
        EXPECT_TRUE(report.Save(path)) << qPrintable(report.ErrorString());
        const RtfReader reader = RtfReader::fromFile(path);
        EXPECT_TRUE(reader.isWellFormed());
        return reader.source();
    }

    static void heading(CRTFWriter& file, int outlineLevel, const QString& text)
    {
        file.StartParagraph(CRTFWriter::EscapeText(text), true, 1, outlineLevel);
        file.StartParagraph(QStringLiteral("Body of %1").arg(text), true);
    }

    QString part(const QString& name, const std::function<void(CRTFWriter&)>& write)
    {
        RTF_DOCUMENT_FORMAT format;
        format.paperWidth = 11907;
        format.paperHeight = 16839;
        format.marginLeft = format.marginRight = 850;
        format.codePage = 1252;
        CRTFWriter file;
        const QString path = folder.filePath(name);
        EXPECT_EQ(file.Open(path, QStringLiteral("Times New Roman;Arial"), "0;0;0", format), CRTFWriter::Success);
        write(file);
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return path;
    }

    QTemporaryDir folder;
};

// The texts of the table's entries in order, each with the name of the bookmark its page
// number refers to, and whether the text links to it.
struct Listed
{
    QString text;
    QString bookmark;
    bool linked;
};

std::vector<Listed> listedEntries(const RtfReader& reader)
{
    std::vector<Listed> entries;
    const std::vector<RtfReader::Field> fields = reader.fields();
    for (const RtfReader::Paragraph& paragraph : reader.paragraphs()) {
        if (!paragraph.has("tldot"))
            continue;
        Listed entry{paragraph.text.section(QLatin1Char('\t'), 0, 0), QString(), false};
        for (const RtfReader::Field& field : fields) {
            if (field.instruction.startsWith(QLatin1String("HYPERLINK")) && field.result == entry.text)
                entry.linked = true;
        }
        entries.push_back(entry);
    }
    // Page references come in the order of the entries.
    size_t next = 0;
    for (const RtfReader::Field& field : fields)
        if (field.instruction.startsWith(QLatin1String("PAGEREF ")) && next < entries.size())
            entries[next++].bookmark = field.instruction.section(QLatin1Char(' '), 1, 1);
    return entries;
}

} // namespace

TEST_F(ReportContentsTest, TablesListTheirEntriesEachWithAPageReferenceToItsPlace)
{
    struct Case
    {
        const char* name;
        std::function<void(CRTFWriter&)> table;
        std::vector<const char*> entries;
        bool linked;
    };
    const std::vector<Case> cases{
        {"headings of levels 1 to 2, linked", [](CRTFWriter& f) { f.AddTOCByHeadings(2, true, QByteArray()); },
         {"1 Scope", "1.1 Caf\u00E9 limits", "2 Annex"}, true},
        {"every heading", [](CRTFWriter& f) { f.AddTOCByHeadings(9, false, QByteArray()); },
         {"1 Scope", "1.1 Caf\u00E9 limits", "1.1.1 Deep", "2 Annex"}, false},
        {"headings within the bookmark", [](CRTFWriter& f) { f.AddTOCByHeadings(9, false, "REPORT"); },
         {"1 Scope", "1.1 Caf\u00E9 limits", "1.1.1 Deep"}, false},
        {"headings in a document without the bookmark", [](CRTFWriter& f) { f.AddTOCByHeadings(1, false, "NONE"); },
         {"1 Scope", "2 Annex"}, false},
        {"TC entries of the type and levels", [](CRTFWriter& f) { f.AddTOCByFields(5, true, 'C'); },
         {"Mode \"setup\" \\ caf\u00E9", "Annex entry"}, true},
        {"TC entries of another type", [](CRTFWriter& f) { f.AddTOCByFields(9, false, 'D'); }, {"Other kind"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray document = joined(c.table);
        const RtfReader reader(document);
        for (const RtfReader::Field& field : reader.fields())
            EXPECT_FALSE(field.instruction.startsWith(QLatin1String("TOC"))) << "the field gives way to its entries";
        const std::vector<Listed> entries = listedEntries(reader);
        ASSERT_EQ(entries.size(), c.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].text, QString::fromUtf8(c.entries[i]));
            EXPECT_EQ(entries[i].linked, c.linked) << entries[i].text.toStdString();
            // The bookmark stands where the entry's text does, after the table.
            const QByteArray start = "{\\*\\bkmkstart " + entries[i].bookmark.toLatin1() + "}";
            const qsizetype at = document.indexOf(start);
            ASSERT_GT(at, document.indexOf("After the table")) << entries[i].text.toStdString();
            // What follows the mark, up to its paragraph's end: the heading, or the TC entry
            // whose instruction quotes the text.
            const RtfReader place("{\\rtf1\\ansi\\ansicpg1252 "
                                  + document.mid(at, document.indexOf("\\par", at) - at) + "}");
            QString quoted = entries[i].text;
            quoted.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("\""), QLatin1String("\\\""));
            const std::vector<RtfReader::Field> fields = place.fields();
            if (fields.empty())
                EXPECT_EQ(place.text().trimmed(), entries[i].text);
            else
                EXPECT_TRUE(fields.front().instruction.contains(QLatin1Char('"') + quoted + QLatin1Char('"')))
                    << fields.front().instruction.toStdString();
        }
        // Entries come before what followed the table.
        EXPECT_LT(document.indexOf("tldot"), document.indexOf("After the table"));
    }
}

TEST_F(ReportContentsTest, ADocumentWithoutTablesOrEntriesStaysAsItIs)
{
    const QByteArray plain = "{\\rtf1\\ansi\n\\sectd\n\\pard{\\f0 text}\\par\n}\n";
    EXPECT_EQ(CReportContents::Fill(plain), plain);
    const QByteArray empty = "{\\rtf1\\ansi\n\\sectd\n\\pard{\\field{\\*\\fldinst{\\f0 TOC \\\\o \"1-3\" \\\\u}}"
                             "{\\fldrslt{\\f0 }}}\\par\n}\n";
    EXPECT_EQ(CReportContents::Fill(empty), empty) << "no headings: the field stays";
}
