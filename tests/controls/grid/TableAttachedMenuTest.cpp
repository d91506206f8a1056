#include "GridTestSupport.h"
#include "MouseInput.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace CustomUICtrls;

namespace {

// A table that records the point its hook saw and can place its active cell.
class AttachedMenuTable : public CTableCtrl
{
public:
    using CTableCtrl::CTableCtrl;
    void SetActiveCell(const CellPos& cell) { m_activeCell = cell; }
    bool OnBeforeShowContextMnu(QMenu& menu, QPoint& point) override
    {
        hookPoints.push_back(point);
        return CTableCtrl::OnBeforeShowContextMnu(menu, point);
    }
    std::vector<QPoint> hookPoints;
};

struct AttachedMenuCall
{
    QMenu* menu;
    quint16 command;
    unsigned col, row;
};

// Chooses the command in the menu that opens next; records where it opened.
void attachedMenuChoose(quint16 command, QPoint* openedAt = nullptr)
{
    QTimer::singleShot(0, [command, openedAt] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (openedAt)
            *openedAt = menu->pos();
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == command)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

class TableAttachedMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = std::make_unique<AttachedMenuTable>();
        table->resize(400, 300);
        table->show();
        QApplication::processEvents();
        FillUniformTable<cell_data>(*table, 4, 3, 80, 30);
        attached.addAction(QStringLiteral("Own item"))->setData(700);
        table->SetContextMnuHandler([this](QMenu* menu, quint16 command, unsigned col, unsigned row) {
            calls.push_back({menu, command, col, row});
            return true;
        });
    }

    std::unique_ptr<AttachedMenuTable> table;
    QMenu attached;
    std::vector<AttachedMenuCall> calls;
};

TEST_F(TableAttachedMenu, TheAttachedMenuShowsInsteadOfTheTablesOwnUntilItGoes)
{
    EXPECT_EQ(table->GetShownContextMenu(), table->GetContextMenu());
    table->AttachContextMenu(&attached);
    EXPECT_EQ(table->GetShownContextMenu(), &attached);

    // A right click on cell (2, 1).
    const QPoint point(80 + 40, 60 + 15);
    SendMouse(table->viewport(), QEvent::MouseMove, Qt::NoButton, point);
    attachedMenuChoose(700);
    SendMouse(table->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, point);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].menu, &attached);
    EXPECT_EQ(calls[0].command, 700);
    EXPECT_EQ(calls[0].row, 2u);
    EXPECT_EQ(calls[0].col, 1u);
    ASSERT_EQ(table->hookPoints.size(), 1u);
    EXPECT_EQ(table->hookPoints[0], table->viewport()->mapToGlobal(point));

    // Destroyed by its owner, the table's own comes back.
    auto* gone = new QMenu;
    table->AttachContextMenu(gone);
    delete gone;
    EXPECT_EQ(table->GetShownContextMenu(), table->GetContextMenu());
}

TEST_F(TableAttachedMenu, TheKeyboardOpensTheMenuAtTheActiveCellWithTheKeyboardPoint)
{
    table->AttachContextMenu(&attached);
    table->SetActiveCell({3, 2});
    QPoint openedAt;
    attachedMenuChoose(700, &openedAt);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), table->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(table.get(), &request);
    EXPECT_TRUE(request.isAccepted());
    ASSERT_EQ(table->hookPoints.size(), 1u);
    EXPECT_EQ(table->hookPoints[0], CTableCtrl::KeyboardMenuPoint);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].row, 3u);
    EXPECT_EQ(calls[0].col, 2u);
    EXPECT_EQ(openedAt, table->viewport()->mapToGlobal(table->GetCellRect(3, 2).center()));

    // The mouse's request is left to the release of the right button; a menu opened by mistake
    // is closed so the test ends either way.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), table->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(table.get(), &byMouse);
    QApplication::processEvents();
    EXPECT_EQ(table->hookPoints.size(), 1u);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
