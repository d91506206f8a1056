#pragma once

#include <QString>

#include <array>
#include <vector>

class CMovrekDoc;

namespace PLDiagram {

// The PL components a project buys: every subsystem whose PL is given directly and every element
// of the other subsystems, once each with how often the safety functions use it, its PL data and
// the data of the layout element it stands for. Rows are text, as the list and its exports show
// them.
class CBillOfMaterials
{
public:
    enum Column {
        ColumnName,
        ColumnRefCount,
        ColumnNop,
        ColumnPL,
        ColumnCategory,
        ColumnMissionTime,
        ColumnMatrixCode,
        ColumnUserCode,
        ColumnMatrixElementName,
        ColumnPLManufacturer,
        ColumnMatrixManufacturer,
        ColumnPLProductRef,
        ColumnMatrixProductRef,
        ColumnCount
    };

    struct Row
    {
        std::array<QString, ColumnCount> cells;
        // The layout element type whose picture the row shows; -1 for none.
        int elementType = -1;
        // Used more than once: the name cell stands out.
        bool highlighted = false;
    };

    // The rows of the document's graphic PL model, in the model's visiting order.
    static std::vector<Row> Build(CMovrekDoc& document);
};

} // namespace PLDiagram
