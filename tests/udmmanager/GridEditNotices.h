#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"

#include <QString>
#include <QTest>
#include <QWidget>

// An in-place editor of a grid's cell ends as the user ends it: with the text and Return for a
// text editor, with the chosen item's data for a list.
inline void EndCellEditor(CustomUICtrls::CTableCtrl& grid, int row, int col, const QString& text,
                          int code = CustomUICtrls::TableNotify::EndInPlaceEdit, quint32 data = 0)
{
    CustomUICtrls::base_cell_table* edited = grid.GetCell(unsigned(row), unsigned(col));
    edited->SetEditing(1);
    CustomUICtrls::NMTABLEEDIT end;
    end.hdr.code = code;
    end.row = row;
    end.col = col;
    end.text = text;
    end.data = data;
    if (code == CustomUICtrls::TableNotify::EndInPlaceEdit)
        end.endKey = Qt::Key_Return;
    end.cell = edited;
    grid.OnInPlaceEditNotify(end);
}

// The grid's answer to the table's report of an accepted edit carrying the value.
inline long AnswerToCellEdit(CustomUICtrls::CTableCtrl& grid, int row, int col, quint32 value)
{
    CustomUICtrls::NMTABLECELL notice = grid.MakeCellRecord(CustomUICtrls::TableNotify::CellEdited, row, col,
                                                            QPoint(-1, -1), grid.GetCell(unsigned(row), unsigned(col)), 0);
    notice.value = value;
    return grid.NotifyParent(notice);
}

// Types the text over the cell's text in its in-place editor and ends with Return, as the user
// does; false when no editor opened.
inline bool TypeIntoCell(CustomUICtrls::CTableCtrl& grid, const CustomUICtrls::CellPos& at,
                         CustomUICtrls::base_cell_table* cell, const QString& text)
{
    grid.StartCellEditing(cell, 0, at, grid.GetCellRect(at.row, at.col).center());
    QWidget* editor = grid.GetInPlaceEditor();
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}
