#pragma once

#include "controls/grid/fixed_cell_data.h"

namespace CustomUICtrls {

// A header whose text stands on its side, reading from bottom to top, for narrow columns
// with long titles. It measures as wide as a horizontal header is high, and the other way.
class fixed_cell_data_vert : public fixed_cell_data
{
public:
    fixed_cell_data_vert() = default;
    // Turns a horizontal header into a vertical one.
    explicit fixed_cell_data_vert(const fixed_cell_data& other) : fixed_cell_data(other) {}
    fixed_cell_data_vert(const fixed_cell_data_vert& other) = default;
    fixed_cell_data_vert& operator=(const fixed_cell_data_vert& other) = default;
    ~fixed_cell_data_vert() override = default;

    QRect GetTxtRect(const QRect& rect) const override;
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    long MeasureCellWidth(const QFont* dcFont, const QRect& rect) override;
    base_cell_table* clone() const override;
    // Turned by -90 degrees about the text box's centre.
    void OnDrawText(QPainter& painter, const QRect& rect) override;
};

} // namespace CustomUICtrls
