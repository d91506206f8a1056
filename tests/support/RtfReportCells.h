#pragma once

#include "RtfReader.h"
#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <QString>

#include <utility>

// Report parts written and read back with RtfReader, and lookups into their tables: the cells beside a label, the colour a
// text is written in, and the part of a file its golden file keeps.
namespace RtfReportCells {

// The host's text lookup, as a module is handed it.
inline int hostText(const QString* section, const QString* key, QString* text)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->GetUICtrlTxt(*section, *key, *text) : 0;
}

// The colour index of the run that writes the text in the source: its \cf, 0 without; -1 when
// no run writes it.
inline int colourOf(const QByteArray& source, const QString& text)
{
    // A run is "{format text}".
    const qsizetype at = source.indexOf(' ' + text.toLatin1() + '}');
    if (at < 0)
        return -1;
    const qsizetype run = source.lastIndexOf('{', at);
    const QRegularExpressionMatch colour =
        QRegularExpression(QStringLiteral("\\\\cf(\\d+)")).match(QString::fromLatin1(source.mid(run, at - run)));
    return colour.hasMatch() ? colour.captured(1).toInt() : 0;
}

// The first row holding a cell of the text, and the index of that cell; -1 without one.
inline std::pair<RtfReader::Row, int> rowWithCell(const RtfReader& read, const QString& text)
{
    for (const RtfReader::Row& row : read.rows())
        for (size_t i = 0; i < row.cells.size(); ++i)
            if (row.cells[i].text.trimmed() == text)
                return {row, int(i)};
    return {RtfReader::Row{}, -1};
}

// The text of the cell after the label's, and the colour it is written in.
inline std::pair<QString, int> valueAfter(const RtfReader& read, const QString& label)
{
    const auto [row, index] = rowWithCell(read, label);
    if (index < 0 || row.cells.size() <= size_t(index + 1))
        return {QStringLiteral("<no cell after %1>").arg(label), -1};
    const QString value = row.cells[index + 1].text.trimmed();
    return {value, colourOf(row.source.mid(row.source.indexOf(label.toLatin1())), value)};
}

// A fragment of a part for its golden file: from the first table row on, the pictures' bytes
// and the creation time left out, so that a change of the picture coder or the clock does not
// touch the tables.
inline QByteArray goldenFragment(const RtfReader& read)
{
    static const QRegularExpression pictureData(QStringLiteral("(\\\\pichgoal-?\\d+)\\s[0-9a-f\\s]+\\}"));
    static const QRegularExpression creationTime(QStringLiteral("\\{\\\\creatim[^}]*\\}"));
    QString body = QString::fromLatin1(read.source().mid(read.source().indexOf("\\trowd")));
    body.replace(pictureData, QStringLiteral("\\1 ...}"));
    body.replace(creationTime, QStringLiteral("{\\creatim ...}"));
    return body.toLatin1();
}

// A report part at the path opened as the host opens it, written by write and read back.
template <class Write>
RtfReader writtenPart(const CMovrekDoc& document, const QString& path, Write write)
{
    CRTFWriter file;
    EXPECT_EQ(document.OpenReportPart(file, path), 1);
    write(file);
    EXPECT_EQ(file.Close(), CRTFWriter::Success);
    return RtfReader::fromFile(path);
}

} // namespace RtfReportCells
