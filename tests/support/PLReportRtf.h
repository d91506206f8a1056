#pragma once

#include "RtfReader.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

// What the tests of the PL report parts read back from a part: merges, colours, rows by their
// edges and headings; and the host's text lookup with the texts a test gives it.
namespace PLReportRtf {

// The texts the host's lookup knows in a test; empty: the language database lacks every key.
inline std::map<std::pair<QString, QString>, QString>& translations()
{
    static std::map<std::pair<QString, QString>, QString> texts;
    return texts;
}

// The lookup to install as the host's.
inline int lookup(const QString* section, const QString* key, QString* text)
{
    const auto found = translations().find({*section, *key});
    if (found == translations().end())
        return 0;
    *text = found->second;
    return 1;
}

// The first cell word of a merge, if any: "clvmgf" starts a group, "clvmrg" continues one.
inline QByteArray mergeOf(const RtfReader::Cell& cell)
{
    for (const char* word : {"clvmgf", "clvmrg"})
        if (cell.has(word))
            return word;
    return QByteArray();
}

// The paragraph of the text; fails the test when there is none.
inline RtfReader::Paragraph paragraphOf(const RtfReader& rtf, const QString& text)
{
    for (const RtfReader::Paragraph& paragraph : rtf.paragraphs())
        if (paragraph.text == text)
            return paragraph;
    ADD_FAILURE() << "no paragraph " << qPrintable(text);
    return {};
}

// The colour index a paragraph's text is written in.
inline int colourOf(const RtfReader::Paragraph& paragraph)
{
    for (const QByteArray& word : paragraph.format)
        if (word.startsWith("cf"))
            return word.mid(2).toInt();
    return 0;
}

// Rows whose edges are those given.
inline std::vector<RtfReader::Row> rowsWithEdges(const RtfReader& rtf, const std::vector<int>& edges)
{
    std::vector<RtfReader::Row> found;
    for (const RtfReader::Row& row : rtf.rows())
        if (row.edges() == edges)
            found.push_back(row);
    return found;
}

inline QStringList headingTexts(const RtfReader& rtf)
{
    QStringList texts;
    for (const RtfReader::Paragraph& heading : rtf.headings())
        texts << heading.text;
    return texts;
}

// A body row of a summary table: its cell texts and the merge of its first cell.
struct ExpectedRow
{
    QStringList texts;
    QByteArray merge;
};

// The rows after the header row are those expected, each shaded as a body row.
inline void expectBodyRows(const std::vector<RtfReader::Row>& rows, const std::vector<ExpectedRow>& expected)
{
    ASSERT_EQ(rows.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i + 1].cellTexts(), expected[i].texts);
        EXPECT_EQ(mergeOf(rows[i + 1].cells[0]), expected[i].merge);
        EXPECT_TRUE(rows[i + 1].cells[1].has("clcbpat3"));
        EXPECT_FALSE(rows[i + 1].has("trhdr"));
    }
}

} // namespace PLReportRtf
