#include "layout/CLayoutContainer.h"
#include "layoutui/CLayoutViewBasic.h"

#include <gtest/gtest.h>

using LayoutMatrixUI::CLayoutBase;
using LayoutMatrixUI::CLayoutViewBasic;

namespace {

// The base of the layout views as a view of its own.
class PlainLayoutBase : public CLayoutBase
{
public:
    using CLayoutBase::CLayoutBase;

protected:
    void OnDraw(QPainter*) override {}
};

// A container that notes when it places its elements again.
class CountingContainer : public LayoutMatrixSpace::CLayoutContainer
{
public:
    void UpdateContainerElementRects() override { ++placements; }
    int placements = 0;
};

} // namespace

TEST(LayoutBaseTest, DocumentPointsMapToTheClientAtTheViewsZoomWithTheirYAxisUp)
{
    CLayoutViewBasic view;
    view.resize(300, 200);
    // Without a mapping the view's pixels are the document's units.
    EXPECT_EQ(view.ClientToDoc(QPoint(30, 40)), QPoint(30, 40));

    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(4000, 3000));
    for (const float zoom : {1.0f, 2.0f}) {
        view.ZoomTo(zoom);
        SCOPED_TRACE(zoom);
        const QPoint low = view.DocToClient(QPoint(1000, 1000));
        const QPoint high = view.DocToClient(QPoint(1000, 2000));
        EXPECT_LT(high.y(), low.y()); // up in the document is up on the screen
        EXPECT_EQ(high.x(), low.x());
        const QPoint right = view.DocToClient(QPoint(1100, 1000));
        EXPECT_GT(right.x(), low.x());
        EXPECT_NEAR(view.ClientToDoc(low).x(), 1000, 3);
        EXPECT_NEAR(view.ClientToDoc(low).y(), 1000, 3);
        // Rectangles edge by edge: the document's top edge, the higher one, comes out below.
        const QRect client = view.DocToClient(QRect(1000, 1000, 100, 1000));
        EXPECT_EQ(client.topLeft(), low);
        EXPECT_EQ(client.left() + client.width(), right.x());
        EXPECT_EQ(client.top() + client.height(), high.y());
        const QRect back = view.ClientToDoc(client);
        EXPECT_NEAR(back.left(), 1000, 3);
        EXPECT_NEAR(back.top() + back.height(), 2000, 3);
    }
    // Twice the zoom, twice the distance on the screen.
    view.ZoomTo(1.0f);
    const int once = view.DocToClient(QPoint(2000, 0)).x() - view.DocToClient(QPoint(1000, 0)).x();
    view.ZoomTo(2.0f);
    const int twice = view.DocToClient(QPoint(2000, 0)).x() - view.DocToClient(QPoint(1000, 0)).x();
    EXPECT_NEAR(twice, 2 * once, 2);
}

TEST(LayoutBaseTest, TheEditorViewLetsObjectsBeResizedAndMovedButNotTurned)
{
    PlainLayoutBase base;
    CLayoutViewBasic editor;
    struct Case
    {
        CLayoutBase* view;
        bool resize, move;
    };
    for (const Case& c : {Case{&base, false, false}, Case{&editor, true, true}}) {
        EXPECT_EQ(c.view->IsElementResizeAllowed(), c.resize);
        EXPECT_EQ(c.view->IsMovementAllowed(), c.move);
        EXPECT_FALSE(c.view->IsRotationAllowed());
        EXPECT_TRUE(c.view->OnObjectMove(nullptr, QRect(), false));
    }
    EXPECT_TRUE(base.IsKindOf(CLayoutBase::staticClass()));
    EXPECT_TRUE(editor.IsKindOf(CLayoutBase::staticClass()));
    EXPECT_TRUE(editor.metaObject()->inherits(&CLayoutBase::staticMetaObject));
}

TEST(LayoutBaseTest, AResizedContainerPlacesItsElementsAgainInTheEditorView)
{
    CountingContainer container;
    LayoutMatrixSpace::CLayoutObject plain;
    CLayoutViewBasic editor;
    editor.OnObjectRectChanged(&plain);
    editor.OnObjectRectChanged(&container);
    EXPECT_EQ(container.placements, 1);
    PlainLayoutBase base;
    base.OnObjectRectChanged(&container);
    EXPECT_EQ(container.placements, 1);
}
