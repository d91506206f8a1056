#pragma once

#include "controls/grid/cell_data.h"

namespace CustomUICtrls {

// A date and time, shown as text in the cell's format and edited in a drop-down date picker.
// The text is written when an edit ends (or by the owner); a new cell shows none.
class calendar_cell_data : public cell_data
{
public:
    // Now, not editable, the default format, no drop-down mark.
    calendar_cell_data();
    // Editable, with the drop-down mark; a null format takes the default one. The format is not
    // copied and must outlive the cell.
    calendar_cell_data(quint32 style, qint64 time, const char* format);
    calendar_cell_data(const calendar_cell_data& other);
    calendar_cell_data& operator=(const calendar_cell_data& other);

    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    int OnDrawRightIcon(QPainter& painter, const QRect& rect) override;
    // The drop-down column at the cell's right end.
    QRect GetIconRect(const QRect& rect) const override;
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                 CTableCtrl* table) override;
    // The text becomes the time in the cell's format.
    void OnEndEdit() override;
    int OnPasteCellFromClipboard() override;
    base_cell_table* clone() const override;

    // Seconds since 1970 (UTC); negative before. Setting it leaves the text as it is.
    qint64 GetTime() const { return m_time; }
    void SetTime(qint64 time) { m_time = time; }
    quint32 GetStyle() const { return m_style; }
    void SetStyle(quint32 style) { m_style = style; }
    const char* GetFormat() const { return m_format; }

protected:
    void DrawDropArrow(QPainter& painter, const QRect& rect);

    qint64 m_time = 0;
    quint32 m_style = 0;
    const char* m_format;
};

} // namespace CustomUICtrls
