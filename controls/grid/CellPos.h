#pragma once

namespace CustomUICtrls {

// A cell's address in a table: row 0 is the header row and column 0 the header column when the
// table has them; -1 in either member means no cell.
struct CellPos
{
    int row = -1;
    int col = -1;

    bool operator==(const CellPos&) const = default;
};

} // namespace CustomUICtrls
