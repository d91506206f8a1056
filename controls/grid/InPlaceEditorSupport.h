#pragma once

#include "controls/grid/TableNotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

namespace CustomUICtrls {

class base_cell_table;

// Creates a cell's in-place editor with the cell's editing flag set. When memory runs out on the
// way, the flag is cleared again, the user is told and no editor is kept. 1 when an editor exists.
long OpenInPlaceEditor(base_cell_table& cell, QPointer<QWidget>& editor, const std::function<QWidget*()>& create);

// The end record of an editor, as far as every editor fills it.
NMTABLEEDIT MakeEditorRecord(QWidget* editor, int code, int row, int col, base_cell_table* cell, unsigned endKey);

// Editors the user may have enlarged follow their cell only by growing until they cover it; their
// place and any larger size stay.
void GrowEditorOverCell(QWidget* editor, const QRect& cellRect);

// How far list and tree editors drop below the top of their cell: the status-bar font's height and
// that of a horizontal scroll bar.
int DropListOffset(const QWidget* table);
int StatusFontHeight();

// Page Up, Page Down and the four arrows: the keys that may leave a cell's editor.
bool IsArrowOrPageKey(int key);

// The drop-down mark of date and menu-button cells: a blue downward triangle.
QIcon DropArrowIcon();

} // namespace CustomUICtrls
