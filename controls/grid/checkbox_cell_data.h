#pragma once

#include "controls/grid/cell_data.h"

#include <functional>

namespace CustomUICtrls {

// A check box in a cell: a click toggles it after asking the owner's function object or, without
// one, the table's parent through the cell-edited notification. All check-box cells share one
// pair of check pictures, which live as long as any check-box cell does.
class checkbox_cell_data : public cell_data
{
public:
    // Asked before the state changes, with the state before it; 0 refuses the change.
    using ClickFunc = std::function<int(unsigned row, unsigned col, const QPoint& point, const checkbox_cell_data* cell,
                                        const CTableCtrl* table, int checkBefore)>;

    checkbox_cell_data();
    checkbox_cell_data(quint32 format, int check);
    checkbox_cell_data(ClickFunc onClick, quint32 format, int check);
    checkbox_cell_data(const checkbox_cell_data& other);
    checkbox_cell_data& operator=(const checkbox_cell_data& other);
    ~checkbox_cell_data() override;

    // The square of the check picture, placed by the text format's alignment.
    QRect GetIconRect(const QRect& rect) const override;
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    int GetImgWidth() const override { return 0; }
    int CellProcessClickMessage() override { return 1; }
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    // The check pictures are the cell's icon.
    void SetIcon(const QIcon&) override {}
    using cell_data::SetIcon;
    int OnDrawRightIcon(QPainter& painter, const QRect& rect) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    int OnPasteCellFromClipboard() override { return 0; }
    base_cell_table* clone() const override { return new checkbox_cell_data(*this); }

    int GetCheck() const { return m_check; }
    // The cell does not redraw itself.
    void SetCheck(int check) { m_check = check; }

    // The shared pictures and how many check-box cells hold them.
    static QIcon CheckedIcon() { return m_hIconChecked; }
    static QIcon UncheckedIcon() { return m_hIconUnChecked; }
    static unsigned LiveCells() { return _refcount; }

protected:
    int m_check = 0;
    ClickFunc m_onClick;

private:
    void Register();

    static inline QIcon m_hIconChecked;
    static inline QIcon m_hIconUnChecked;
    static inline unsigned _refcount = 0;
};

} // namespace CustomUICtrls
