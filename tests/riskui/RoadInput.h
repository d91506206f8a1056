#pragma once

#include "MouseInput.h"
#include "PopupMenuAnswer.h"
#include "controls/CMFCButtonEx.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QListWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

// What a user can do to an assessment view of the road's project: everything, to show that
// a project kept from changes stays as it was.

// The menu a right click on the row's second cell opens, answered by the chooser.
inline void RoadChooseFromMenu(RiskAssessmentUI::CHazardsGrid& grid, int row, PopupMenuAnswer::Chooser choose,
                               QStringList* items = nullptr)
{
    PopupMenuAnswer answer(std::move(choose));
    const QPoint point = grid.GetCellRect(row, 1).center();
    SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, point);
    SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::RightButton, point);
    SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, point);
    if (items)
        *items = answer.items;
}
inline QStringList RoadMenuItems(RiskAssessmentUI::CHazardsGrid& grid, int row)
{
    QStringList items;
    RoadChooseFromMenu(grid, row, [](const QAction&) { return false; }, &items);
    items.removeAll(QStringLiteral("|"));
    EXPECT_FALSE(items.isEmpty()) << "row " << row << " has a menu";
    return items;
}

// Every button of the view clicked, every toolbar button and command of the view run, the
// list's first entry double-clicked, every cell of the table clicked, double-clicked and typed
// into, every choice of the table's menus taken, its rows dragged.
inline void RoadTryEverything(RiskAssessmentUI::CAssessmentFormView& view, QListWidget& list)
{
    for (auto* button : view.findChildren<CustomUICtrls::CMFCButtonEx*>())
        QTest::mouseClick(button, Qt::LeftButton);
    for (QAction* action : view.GetToolBar().actions())
        action->trigger();
    for (int command : RiskAssessmentUI::CAssessmentFormView::ToolBarButtons)
        if (command != 0)
            view.OnCommand(command);
    for (int command : {101, 102, 104, 105, 106, 107, 108, 32862, 57634, 57637})
        view.OnCommand(command);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    RiskAssessmentUI::CHazardsGrid& grid = view.GetGrid();
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColCount(); ++column) {
            const QPoint centre = grid.GetCellRect(row, column).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_A, Qt::Key_Delete})
                QTest::keyClick(grid.viewport(), key);
        }
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F1})
        QTest::keyClick(&grid, key);
    // Every choice of the hazard menu on a row and of the column menu on the header row.
    for (int row : {1, 0})
        for (const QString& command : RoadMenuItems(grid, row))
            // A disabled item would keep the menu open: the menu is dismissed instead.
            RoadChooseFromMenu(grid, row, [&command](const QAction& item) {
                return item.isEnabled() && item.data().toString() == command;
            });
    // Rows dragged by their headers onto others, moving and (with Ctrl) swapping.
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        const QPoint from = grid.GetCellRect(2, 0).center();
        const QPoint to = grid.GetCellRect(1, 0).center();
        SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, from);
        SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, to, modifiers);
        SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, to + QPoint(0, 2), modifiers);
        SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, to + QPoint(0, 2), modifiers);
    }
}
