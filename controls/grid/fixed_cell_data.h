#pragma once

#include "controls/grid/base_cell_table.h"

namespace CustomUICtrls {

// A header cell: a framed button face with a gradient, a right icon that reacts to the mouse
// and a left image that shows its column's sort direction (image 0 ascending, 1 descending).
// Never text-editable.
class fixed_cell_data : public base_cell_table
{
public:
    fixed_cell_data();
    fixed_cell_data(const fixed_cell_data& other) = default;
    fixed_cell_data& operator=(const fixed_cell_data& other) = default;
    ~fixed_cell_data() override = default;

    QRect GetIconRect(const QRect& rect) const override;
    QRect GetImageRect(const QRect& rect) const override;
    QRect GetTxtRect(const QRect& rect) const override;
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    long MeasureCellWidth(const QFont* dcFont, const QRect& rect) override;
    // One code, the first area that holds the point: image, text, then the icon while shown.
    unsigned HitTest(const QPoint& point, const QRect& rect) override;
    base_cell_table* clone() const override;
    void SetDisplayConfig(const tableDisplayConfig& config) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    // Draw has set the header's font and text colour.
    void OnDrawText(QPainter& painter, const QRect& rect) override;

    virtual int IsColAscendingOrder() const;
    virtual int GetIconBorder() const;
    // Turns a shown sort mark round; a header without one keeps none.
    virtual void SwapSortImg();

    quint32 GetHeaderColor() const { return m_headerColor; }
    bool IsIconShown() const { return m_iconShown; }

protected:
    // Background, frame, icon and sort mark, inside a clip to the cell; EndDrawCell undoes it.
    void StartDrawCell(QPainter& painter, const QRect& rect, int selected, const CImageList* images, const CTableCtrl* table);
    void EndDrawCell(QPainter& painter, const QRect& rect, int selected);
    // The text colour and font of the header, ready to draw its text.
    void PrepareText(QPainter& painter) const;

    quint32 m_headerColor;
    // The icon can be hit only while the last paint had room to show it.
    bool m_iconShown = true;
};

} // namespace CustomUICtrls
