#include "XlsxWorkbookDump.h"

#include "XlsxSheetReader.h"

#include <QStringList>

namespace {

QString columnLetters(quint32 column)
{
    QString letters;
    for (quint32 rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

// What a cell's format sets, the defaults left out.
QString styleText(const XlsxStyle& style)
{
    QStringList parts{style.fontName + QLatin1Char(' ') + style.fontSize};
    const auto add = [&parts](const char* name, const QString& value) {
        if (!value.isEmpty())
            parts << QString::fromLatin1(name) + QLatin1Char('=') + value;
    };
    if (style.bold)
        parts << QStringLiteral("bold");
    if (style.underline)
        parts << QStringLiteral("underline");
    if (style.strikethrough)
        parts << QStringLiteral("strikethrough");
    add("color", style.fontColor);
    add("fill", style.fill);
    const QString edges = QStringList{style.top, style.bottom, style.left, style.right}.join(QLatin1Char(','));
    add("edges", edges == QStringLiteral(",,,") ? QString() : edges);
    add("h", style.horizontal);
    add("v", style.vertical);
    if (style.wrap)
        parts << QStringLiteral("wrap");
    add("rotation", style.rotation ? QString::number(style.rotation) : QString());
    add("format", style.numberFormat == QStringLiteral("General") ? QString() : style.numberFormat);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Every sheet of the workbook as text: its name, widths, heights, merges and each cell's text
// and look, for review beside the golden copy.
QByteArray workbookDump(const QString& path)
{
    const std::vector<XlsxStyle> styles = readXlsxStyles(path);
    const std::vector<QString> sheets = readXlsxSheetNames(path);
    QString dump;
    for (int sheet = 1; sheet <= int(sheets.size()); ++sheet) {
        dump += QStringLiteral("== %1\n").arg(sheets[size_t(sheet - 1)]);
        QStringList widths;
        for (const auto& [column, width] : readXlsxColumnWidths(path, sheet))
            widths << columnLetters(column) + QLatin1Char(' ') + QString::number(width);
        dump += QStringLiteral("widths: %1\n").arg(widths.join(QStringLiteral(", ")));
        QStringList heights;
        for (const auto& [row, height] : readXlsxRowHeights(path, sheet))
            heights << QString::number(row + 1) + QLatin1Char(' ') + QString::number(height);
        dump += QStringLiteral("heights: %1\n").arg(heights.join(QStringLiteral(", ")));
        QStringList merges;
        for (const QString& range : readXlsxMergedRanges(path, sheet))
            merges << range;
        dump += QStringLiteral("merged: %1\n").arg(merges.join(QLatin1Char(' ')));
        // Links and pictures only where a sheet has them.
        QStringList links;
        for (const auto& [position, target] : readXlsxHyperlinks(path, sheet))
            links << columnLetters(position.second) + QString::number(position.first + 1) + QStringLiteral("->") + target;
        if (!links.isEmpty())
            dump += QStringLiteral("links: %1\n").arg(links.join(QLatin1Char(' ')));
        for (const XlsxPicture& picture : readXlsxPictures(path, sheet))
            dump += QStringLiteral("picture: %1%2 +%3+%4 %5x%6 %7\n")
                        .arg(columnLetters(picture.column))
                        .arg(picture.row + 1)
                        .arg(picture.left)
                        .arg(picture.top)
                        .arg(picture.width)
                        .arg(picture.height)
                        .arg(picture.editAs);
        for (const auto& [position, cell] : readXlsxSheet(path, sheet)) {
            const QString look = size_t(cell.style) < styles.size() ? styleText(styles[size_t(cell.style)])
                                                                     : QStringLiteral("style %1?").arg(cell.style);
            QString text = cell.text;
            text.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            // A numeric cell is marked, so that a number written as text shows in the dump.
            dump += QStringLiteral("%1%2 [%3] %4%5\n")
                        .arg(columnLetters(position.second))
                        .arg(position.first + 1)
                        .arg(look, cell.number ? QStringLiteral("number ") : QString(), text);
        }
    }
    return dump.toUtf8();
}
