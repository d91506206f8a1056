#pragma once

#include <QByteArray>
#include <QString>

// Every sheet of an .xlsx workbook as text: its name, column widths, row heights, merged
// areas, links and pictures (where it has them) and each cell's text and look, for review
// beside a golden copy (GoldenFile).
QByteArray workbookDump(const QString& path);
