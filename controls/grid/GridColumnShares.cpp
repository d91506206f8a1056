#include "controls/grid/GridColumnShares.h"

namespace CustomUICtrls {

unsigned VisibleColumnCount(const std::vector<GridColumnShare>& columns)
{
    unsigned visible = 0;
    for (const GridColumnShare& column : columns)
        visible += column.hidden ? 0 : 1;
    return visible;
}

float HiddenColumnsShare(const std::vector<GridColumnShare>& columns)
{
    float hidden = 0.0f;
    for (const GridColumnShare& column : columns)
        hidden += column.hidden ? column.share : 0.0f;
    return hidden;
}

std::vector<float> VisibleColumnShares(const std::vector<GridColumnShare>& columns)
{
    const unsigned visible = VisibleColumnCount(columns);
    std::vector<float> shares;
    if (visible == 0)
        return shares;
    const float extra = HiddenColumnsShare(columns) / float(visible);
    for (const GridColumnShare& column : columns)
        if (!column.hidden)
            shares.push_back(column.share + extra);
    return shares;
}

} // namespace CustomUICtrls
