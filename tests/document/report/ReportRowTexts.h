#pragma once

#include "RtfReader.h"

#include <QStringList>

namespace ReportTest {

// The texts of a row's cells, without the blanks around them.
inline QStringList cellTexts(const RtfReader::Row& row)
{
    QStringList cells;
    for (const RtfReader::Cell& cell : row.cells)
        cells << cell.text.trimmed();
    return cells;
}

} // namespace ReportTest
