#include "LayoutBaseScene.h"

#include "tests/support/PopupMenuAnswer.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutShape.h"

#include <QTest>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutShape;
using LayoutMatrixUI::CLayoutBase;
using RisksAssessmentSpace::CRiskZone;

namespace {

// An input and a triangle shape, both selected.
struct ArrowScene : LayoutBaseScene
{
    ArrowScene()
    {
        const QPoint corners[] = {{500, 500}, {700, 500}, {600, 700}};
        shape = new CLayoutShape(corners, 3);
        document.GetLayoutElementLst().push_back(shape);
        view.SelectElement(&input, 0);
        view.SelectElement(shape, 0);
    }

    std::vector<QPoint> shapePoints() const
    {
        return {shape->GetGeometry(), shape->GetGeometry() + shape->GetPointCount()};
    }

    CLayoutInputElement& input = place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(100, 100, 200, 100));
    CLayoutShape* shape = nullptr;
};

} // namespace

TEST(LayoutBaseKeys, AnArrowMovesTheSelectionOneUnitAndAShapesPointsWithItsBox)
{
    struct Case
    {
        Qt::Key key;
        QPoint offset;
    };
    for (const Case c : {Case{Qt::Key_Left, {-1, 0}}, Case{Qt::Key_Right, {1, 0}}, Case{Qt::Key_Up, {0, 1}},
                         Case{Qt::Key_Down, {0, -1}}}) {
        SCOPED_TRACE(c.key);
        ArrowScene s;
        const QRect shapeBox = *s.shape->GetRect();
        std::vector<QPoint> moved = s.shapePoints();
        for (QPoint& point : moved)
            point += c.offset;
        QTest::keyClick(&s.view, c.key);
        QTest::keyClick(&s.view, c.key);
        for (QPoint& point : moved)
            point += c.offset;
        EXPECT_EQ(*s.input.GetRect(), QRect(QPoint(100, 100) + 2 * c.offset, QSize(200, 100)));
        EXPECT_EQ(s.shapePoints(), moved);
        EXPECT_EQ(*s.shape->GetRect(), shapeBox.translated(2 * c.offset));
        EXPECT_EQ(s.view.endMoves, 2);
        EXPECT_TRUE(s.document.IsModified());
    }
}

TEST(LayoutBaseKeys, ArrowsAreNotTakenWithoutASelectionOrForAUserWhoMayNotEdit)
{
    ArrowScene s;
    s.app.canEdit = false;
    EXPECT_EQ(s.view.HandleUserKeypress(Qt::Key_Left, 0), 0);
    EXPECT_EQ(*s.input.GetRect(), QRect(100, 100, 200, 100));
    s.app.canEdit = true;
    s.view.UnSelectAll();
    EXPECT_EQ(s.view.HandleUserKeypress(Qt::Key_Left, 0), 0);
    EXPECT_EQ(*s.input.GetRect(), QRect(100, 100, 200, 100));
    EXPECT_FALSE(s.document.IsModified());
}

TEST(LayoutBaseKeys, LStartsLinkingFromALinkableElementOnceAndEscapeReturnsToSelect)
{
    LayoutBaseScene s;
    auto& input = s.place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(100, 100, 200, 100));
    auto& container = s.place<LayoutMatrixSpace::CLayoutContainer>(2, FixtureTypes::Container, QRect(0, 0, 9, 9));
    CLayoutBase& view = s.view;

    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_L, 0), 0) << "nothing selected";
    view.SelectElement(&container, 1);
    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_L, 0), 0) << "a container starts no link";
    view.SelectElement(&input, 1);
    s.app.canEdit = false;
    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_L, 0), 0) << "a user who may not edit";
    s.app.canEdit = true;
    view.SetLinkType(LayoutMatrixSpace::CLayoutLink::IOLink);
    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_L, 0), 1);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolLink);
    EXPECT_EQ(view.GetLinkType(), LayoutMatrixSpace::CLayoutLink::SwitchedOnLink);
    // Again while linking: taken, nothing changes.
    view.SetLinkType(LayoutMatrixSpace::CLayoutLink::IOLink);
    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_L, 0), 1);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolLink);
    EXPECT_EQ(view.GetLinkType(), LayoutMatrixSpace::CLayoutLink::IOLink);

    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_Escape, 0), 1);
    EXPECT_EQ(view.GetTool(), CLayoutBase::ToolSelect);
    EXPECT_EQ(view.IsLinking(), 0);

    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_E, 0), 0) << "the key goes on";
    EXPECT_EQ(s.view.elementsPaneToggles, 1);
    EXPECT_EQ(view.HandleUserKeypress(Qt::Key_Q, 0), 0);
}

TEST(LayoutBaseContextMenu, TheMenuOfTheSelectToolRunsTheChosenCommandAndAnEditOnlyWhileEditing)
{
    LayoutBaseScene s;
    auto& input = s.place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(100, 100, 200, 100));
    auto menu = std::make_unique<QMenu>();
    menu->addAction(QStringLiteral("first"))->setData(101);
    menu->addAction(QStringLiteral("second"))->setData(102);
    s.view.LoadMenu(std::move(menu));
    s.view.SelectElement(&input, 1);
    const auto choose = [&s](int command) {
        s.view.menuCommand = -1;
        PopupMenuAnswer answer([command](const QAction& action) { return action.data().toInt() == command; });
        s.view.OnContextMenu(&s.view, s.view.mapToGlobal(QPoint(50, 50)));
        return s.view.menuCommand;
    };
    EXPECT_EQ(choose(102), 102);
    EXPECT_EQ(s.view.menuCount, 1);
    EXPECT_EQ(s.view.menuElement, &input);
    EXPECT_EQ(choose(0), -1) << "a dismissed menu runs nothing";
    s.view.mayEdit = false;
    EXPECT_EQ(choose(102), -1) << "the edit does not run";
    EXPECT_EQ(choose(101), 101) << "looking needs no right to edit";
}

// With a menu or without one, as the layout view of the program has none.
TEST(LayoutBaseContextMenu, ARightClickWhileLinkingTakesTheLinkBack)
{
    for (const bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu);
        LayoutBaseScene s;
        if (withMenu)
            s.view.LoadMenu(std::make_unique<QMenu>());
        s.view.SetTool(CLayoutBase::ToolLink);
        s.view.DrawLinkTool(QPoint(100, 100), QPoint(500, 500));
        s.view.OnContextMenu(&s.view, s.view.mapToGlobal(QPoint(50, 50)));
        EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
        EXPECT_EQ(s.view.IsLinking(), 0);
        EXPECT_EQ(s.view.menuCount, -1) << "no menu while linking";
    }
}

namespace {

// A square access point from (200, 200) to (600, 600), selected for editing.
struct AccessPointScene : LayoutBaseScene
{
    AccessPointScene() { view.SelectAccessPoint(&zone); }

    // The vertex of the outline at the point, or none.
    std::optional<QPoint> vertexNear(const QPoint& point, int tolerance)
    {
        QPoint* vertex = nullptr;
        if (zone.GripHitTest(&point, &vertex, tolerance, CRiskZone::LayoutOutline) < 0 || !vertex)
            return std::nullopt;
        return *vertex;
    }

    CRiskZone& zone = accessPoint(1, QRect(200, 200, 400, 400));
};

} // namespace

TEST(LayoutBaseAccessPoints, AVertexDraggedFromItsGripTakesTheReleasePoint)
{
    AccessPointScene s;
    const std::optional<QPoint> corner = s.vertexNear(QPoint(200, 200), 5);
    ASSERT_TRUE(corner);
    const QPoint target = s.view.ClientToDoc(s.client(QPoint(300, 260)));
    SendMouse(s.view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, s.client(*corner));
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolMoveVertex);
    SendMouse(s.view.viewport(), QEvent::MouseMove, Qt::LeftButton, s.client(QPoint(250, 230)));
    SendMouse(s.view.viewport(), QEvent::MouseMove, Qt::LeftButton, s.client(QPoint(300, 260)));
    SendMouse(s.view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, s.client(QPoint(300, 260)));
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
    EXPECT_EQ(s.vertexNear(target, 1), target);
    EXPECT_FALSE(s.vertexNear(*corner, 5));
    EXPECT_EQ(s.view.GetSelectedAccessPoint(), &s.zone);
    EXPECT_TRUE(s.document.IsModified());
}

TEST(LayoutBaseAccessPoints, TheCentroidGripMovesTheWholeAccessPoint)
{
    AccessPointScene s;
    const QPoint centre = s.zone.GetCentroid(CRiskZone::LayoutOutline);
    SendMouse(s.view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, s.client(centre));
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolMoveAccessPoint);
    SendMouse(s.view.viewport(), QEvent::MouseMove, Qt::LeftButton, s.client(QPoint(800, 700)));
    SendMouse(s.view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, s.client(QPoint(800, 700)));
    const QPoint target = s.view.ClientToDoc(s.client(QPoint(800, 700)));
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
    EXPECT_LE((s.zone.GetCentroid(CRiskZone::LayoutOutline) - target).manhattanLength(), 2);
    QRect box;
    s.zone.GetBoundBox(box, CRiskZone::LayoutOutline);
    EXPECT_NEAR(box.normalized().width(), 400, 2);
    EXPECT_TRUE(s.document.IsModified());
}

TEST(LayoutBaseAccessPoints, AClickBesideTheGripsOrAUserWhoMayNotEditChangesNothing)
{
    for (const bool mayEdit : {true, false}) {
        SCOPED_TRACE(mayEdit);
        AccessPointScene s;
        s.app.canEdit = mayEdit;
        const QPoint pressAt = mayEdit ? QPoint(1200, 1200) : QPoint(200, 200);
        s.drag(s.client(pressAt), s.client(QPoint(1300, 1300)));
        EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
        EXPECT_EQ(s.view.GetSelectedAccessPoint(), nullptr);
        EXPECT_EQ(s.vertexNear(QPoint(200, 200), 1), QPoint(200, 200));
        EXPECT_FALSE(s.document.IsModified());
    }
}

TEST(LayoutBaseAccessPoints, AnAccessPointTheProjectDeletedIsForgottenByTheView)
{
    AccessPointScene s;
    const int index = s.document.GetAccessPointsArray().GetSize() - 1;
    s.document.GetAccessPointsArray().SetAt(index, nullptr); // deletes it
    SendMouse(s.view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, s.client(QPoint(200, 200)));
    SendMouse(s.view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, s.client(QPoint(200, 200)));
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
    EXPECT_EQ(s.view.GetSelectedAccessPoint(), nullptr);
}
