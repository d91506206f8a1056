#pragma once

#include "controls/grid/cell_data.h"

#include <functional>

namespace CustomUICtrls {

// A push button in a cell: a click calls the owner's function object and opens no editor.
class button_cell_data : public cell_data
{
public:
    using ClickFunc = std::function<void(unsigned row, unsigned col, const QPoint& point, button_cell_data* cell,
                                         const CTableCtrl* table)>;

    button_cell_data();
    explicit button_cell_data(ClickFunc onClick);

    // Without text the button is as high as its icon.
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    int GetImgWidth() const override { return 0; }
    int CellProcessClickMessage() override { return 1; }
    // Acts on the button's release only; 0 without a function object.
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    base_cell_table* clone() const override { return new button_cell_data(*this); }

    void SetOnClick(ClickFunc onClick) { m_onClick = std::move(onClick); }

protected:
    ClickFunc m_onClick;
};

} // namespace CustomUICtrls
