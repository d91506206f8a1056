#pragma once

#include "controls/grid/cell_data.h"

namespace CustomUICtrls {

// A text cell whose tip shows a text of its own, also an empty one, in place of the cell's text.
class CGridCellTip : public cell_data
{
public:
    virtual void SetTipText(const QString& text) { m_tipText = text; }
    QString GetTipText() const override { return m_tipText; }
    base_cell_table* clone() const override { return new CGridCellTip(*this); }

private:
    QString m_tipText;
};

} // namespace CustomUICtrls
