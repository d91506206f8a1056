#pragma once

#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"

#include <QApplication>

// A shown, active window holding a table of 4 rows and 3 columns of 120 x 30 pixels, headers
// included, for the cells that open a drop-down editor.
struct DropDownHost
{
    explicit DropDownHost(int width = 420, int height = 300)
    {
        sink.resize(width, height);
        table = new CustomUICtrls::CTableCtrl;
        table->Create(&sink, QRect(0, 0, width, height), 77);
        table->SetTableSizes(120, 30, 4, 3, true, true, 0);
        // The sizes stay as given, not stretched over the client area.
        for (unsigned row = 0; row < unsigned(table->GetRowCount()); ++row)
            table->SetRowHeight(row, 30, false);
        for (unsigned col = 0; col < unsigned(table->GetColCount()); ++col)
            table->SetColWidth(col, 120, false);
        sink.show();
        QApplication::setActiveWindow(&sink);
        table->setFocus();
        QApplication::processEvents();
    }

    template <class Cell>
    Cell* Place(Cell* cell, int row = 1, int col = 1)
    {
        table->SetCell(unsigned(row), unsigned(col), cell, 30, false);
        return cell;
    }
    // A click on the cell's centre as the table hands it on; flags 1: the button is still down.
    long Open(CustomUICtrls::base_cell_table* cell, int row = 1, int col = 1, unsigned flags = 0)
    {
        const QRect rect = table->GetCellRect(row, col);
        return table->StartCellEditing(cell, flags, CustomUICtrls::CellPos{row, col}, rect.center());
    }
    QWidget* Editor() const { return table->GetInPlaceEditor(); }
    void Refuse()
    {
        sink.answer = [](const CustomUICtrls::NMTABLECELL&) { return -1L; };
    }

    RecordingTableSink sink;
    CustomUICtrls::CTableCtrl* table;
};
