#pragma once

#include "MouseInput.h"

#include "controls/grid/base_cell_table.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/dialogs/CTestValidationGrid.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

// The tests an element is given and the user's clicks in the grid that lists them.
namespace ValidationTestInput {

// A test appended to the owner's, numbered, typed and passed as given, described "Test <number>"
// and checked by "Method of test <number>".
inline void AddTest(LayoutMatrixSpace::CValidableElement& owner, long number,
                    LayoutMatrixSpace::ValidationParam::testType type, int passed)
{
    auto test = std::make_unique<LayoutMatrixSpace::ValidationParam>();
    test->SetTestNum(number);
    test->SetType(type);
    test->SetDescription(QStringLiteral("Test %1").arg(number));
    test->SetMethod(QStringLiteral("Method of test %1").arg(number));
    test->SetPassed(passed);
    owner.GetValidationParams().push_back(std::move(test));
}

// The user's left click on the status box of a row, the pointer brought over it first.
inline void ClickStatus(CTestValidationGrid& grid, int row)
{
    const CustomUICtrls::base_cell_table* cell = grid.GetCell(unsigned(row), CTestValidationGrid::ColStatus);
    ASSERT_NE(cell, nullptr);
    const QSize scrolled = grid.GetScrollPosition();
    const QPoint at = cell->GetIconRect(grid.GetCellRect(row, CTestValidationGrid::ColStatus)).center()
                      - QPoint(scrolled.width(), scrolled.height());
    QMouseEvent over(QEvent::MouseMove, QPointF(at), grid.viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &over);
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

} // namespace ValidationTestInput
