#pragma once

#include "MouseInput.h"

#include "controls/grid/base_cell_table.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

// A left click on the status box of a row of a test grid, as the user gives it: the mouse comes
// over the box, then presses and releases.
inline void ClickTestStatus(CTestValidationGrid& grid, int row)
{
    CustomUICtrls::base_cell_table* cell = grid.GetCell(unsigned(row), CTestValidationGrid::ColStatus);
    ASSERT_NE(cell, nullptr);
    const QPoint at = cell->GetIconRect(grid.GetCellRect(row, CTestValidationGrid::ColStatus)).center();
    QMouseEvent hover(QEvent::MouseMove, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &hover);
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
}
