#pragma once

#include "controls/CListBoxST.h"

namespace CustomUICtrls {

// A list of answers drawn as radio rows: each row on its own background colour with a radio
// button, checked for the selected row, and its text wrapped beside it. The selection shows
// by the radio alone, so the colours stay readable.
class CRadioColorListBox : public CListBoxST
{
    Q_OBJECT
public:
    // Rows never grow beyond this height, however long their text.
    static constexpr int MaxRowHeight = 255;

    explicit CRadioColorListBox(QWidget* parent = nullptr);
    ~CRadioColorListBox() override;

    void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected, bool focused) const;
    QSize MeasureItem(int row) const;
    // The square of a row's radio button; the text starts right of RadioColumnWidth.
    QRect RadioRect(const QRect& rowRect) const;
    int RadioColumnWidth() const;
};

} // namespace CustomUICtrls
