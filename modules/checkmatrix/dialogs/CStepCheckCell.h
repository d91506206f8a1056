#pragma once

#include "controls/grid/checkbox_cell_data.h"

namespace CheckMatrixDialogs {

// A check-box cell of the step matrix whose box may stay undrawn: an IO-Check step keeps its
// state, which the row's status sets, but offers nothing to tick.
class CStepCheckCell : public CustomUICtrls::checkbox_cell_data
{
public:
    CStepCheckCell(ClickFunc onClick, quint32 format, int check, bool boxShown)
        : checkbox_cell_data(std::move(onClick), format, check), m_boxShown(boxShown)
    {
    }
    bool IsBoxShown() const { return m_boxShown; }
    int OnDrawRightIcon(QPainter& painter, const QRect& rect) override
    {
        return m_boxShown ? checkbox_cell_data::OnDrawRightIcon(painter, rect) : 0;
    }
    CustomUICtrls::base_cell_table* clone() const override { return new CStepCheckCell(*this); }

private:
    bool m_boxShown;
};

} // namespace CheckMatrixDialogs
