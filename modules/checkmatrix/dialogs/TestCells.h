#pragma once

#include "layout/ValidationParam.h"

#include <QString>

// Cells the validation grids show a test in.
namespace TestCells {

// The test's description over its method; the item data is the test's position in its list.
template <class Cell>
Cell* DescriptionCell(const LayoutMatrixSpace::ValidationParam& test, quint32 position, quint32 format)
{
    auto* cell = new Cell;
    cell->SetText(QStringLiteral("%1\r\n%2").arg(test.GetDescription(), test.GetMethod()));
    cell->SetTextFormat(format);
    cell->SetItemData(position);
    return cell;
}

} // namespace TestCells
