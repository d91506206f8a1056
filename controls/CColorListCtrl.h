#pragma once

#include "controls/CListCtrlEx.h"

#include <vector>

namespace CustomUICtrls {

// A report list with background colours per row, per column and per cell, optional
// checkerboard or alternating-row backgrounds and an optional contrasting text colour. Row and
// cell colours follow their rows when rows are inserted or deleted.
class CColorListCtrl : public CListCtrlEx
{
    Q_OBJECT
public:
    enum EntryKind
    {
        RowEntry = 0,
        ColumnEntry = 1,
        CellEntry = 2,
    };
    struct ColorEntry
    {
        quint32 colour = 0;
        int first = 0;
        int second = 0;
    };

    explicit CColorListCtrl(QWidget* parent = nullptr);

    void SetCellColor(quint32 colour, int row, int column);
    void SetColumnColor(quint32 colour, int column);
    void SetRowColor(quint32 colour, int row);
    void SetCheckerboard(bool on, quint32 colourA, quint32 colourB);
    void SetAlternateRows(bool on, quint32 oddRows, quint32 evenRows);
    void SetContrastText(bool on);
    // The position of the first entry of the kind for the row or column; -1 when none.
    int FindColorEntry(int index, int kind, int column) const;

    // The colours a sub-item is drawn in; false when the list's own colours apply.
    bool SubItemColours(int row, int column, QColor& background, QColor& text) const;

private:
    const std::vector<ColorEntry>& entries(int kind) const;
    void redraw();
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);

    std::vector<ColorEntry> m_rowColours;
    std::vector<ColorEntry> m_columnColours;
    std::vector<ColorEntry> m_cellColours;
    quint32 m_checkerA = 0;
    quint32 m_checkerB = 0;
    quint32 m_oddRows = 0;
    quint32 m_evenRows = 0;
    bool m_checkerboard = false;
    bool m_alternateRows = false;
    bool m_contrastText = false;
    int m_rowsBeforeReset = 0;
};

} // namespace CustomUICtrls
