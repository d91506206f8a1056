#include "LayoutBaseScene.h"

#include "tests/layout/LinkDrawingSupport.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutShape.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixUI::CLayoutBase;

namespace {

std::vector<CLayoutObject*> selectionOf(const CLayoutBase& view)
{
    return view.GetTracker().GetTrackedObjects();
}

// Two overlapping inputs and an output apart, in that list order.
struct OverlapScene : LayoutBaseScene
{
    CLayoutInputElement& lower = place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(200, 200, 200, 200));
    CLayoutInputElement& upper = place<CLayoutInputElement>(2, FixtureTypes::Input, QRect(300, 300, 200, 200));
    CLayoutOutputElement& apart = place<CLayoutOutputElement>(3, FixtureTypes::Output, QRect(1000, 1000, 200, 100));
};

} // namespace

TEST(LayoutBaseSelection, AClickSelectsTheFirstObjectOfTheListUnderItAndCtrlAddsToTheSelection)
{
    OverlapScene s;
    s.click(QPoint(350, 350));
    EXPECT_EQ(s.view.LastPressHit(), 1);
    EXPECT_EQ(selectionOf(s.view), std::vector<CLayoutObject*>{&s.lower});

    s.click(QPoint(1100, 1050), Qt::ControlModifier);
    EXPECT_EQ(selectionOf(s.view), (std::vector<CLayoutObject*>{&s.lower, &s.apart}));

    s.click(QPoint(450, 450)); // only the upper one there: the others go
    EXPECT_EQ(selectionOf(s.view), std::vector<CLayoutObject*>{&s.upper});

    s.click(QPoint(1500, 150));
    EXPECT_EQ(s.view.LastPressHit(), 0);
    EXPECT_TRUE(selectionOf(s.view).empty());
}

TEST(LayoutBaseSelection, ARubberBandSelectsWhatItEnclosesWholly)
{
    OverlapScene s;
    // From empty paper around the lower input, cutting through the upper one.
    s.drag(s.client(QPoint(150, 150)), s.client(QPoint(450, 450)));
    EXPECT_EQ(selectionOf(s.view), std::vector<CLayoutObject*>{&s.lower});

    // With Ctrl a band adds: here the output.
    s.drag(s.client(QPoint(950, 950)), s.client(QPoint(1250, 1150)), Qt::ControlModifier);
    EXPECT_EQ(selectionOf(s.view), (std::vector<CLayoutObject*>{&s.lower, &s.apart}));

    // A band started on an element not selected selects what it encloses, not that element.
    s.click(QPoint(1500, 150));
    s.drag(s.client(QPoint(1100, 1050)), s.client(QPoint(150, 150)));
    EXPECT_EQ(selectionOf(s.view), (std::vector<CLayoutObject*>{&s.lower, &s.upper}));
}

TEST(LayoutBaseSelection, HiddenElementsAreNeverSelected)
{
    OverlapScene s;
    s.view.EnableDisplayElements(0);
    s.click(QPoint(350, 350));
    s.drag(s.client(QPoint(150, 150)), s.client(QPoint(1300, 1300)));
    EXPECT_TRUE(selectionOf(s.view).empty());
}

TEST(LayoutBaseSelection, DraggingTheSelectionMovesItByTheConvertedDistance)
{
    OverlapScene s;
    s.click(QPoint(1100, 1050));
    const QPoint from = s.client(QPoint(1100, 1050));
    const QPoint to = from + QPoint(100, 0);
    const QPoint expected = s.view.ClientToDoc(to) - s.view.ClientToDoc(from);
    EXPECT_NEAR(expected.x(), 100 * 254 / s.view.logicalDpiX(), 2);
    s.drag(from, to);
    EXPECT_EQ(s.apart.GetRect()->topLeft(), QPoint(1000, 1000) + expected);
    EXPECT_EQ(s.apart.GetRect()->size(), QSize(200, 100));
    EXPECT_TRUE(s.document.IsModified());
    EXPECT_EQ(s.view.endMoves, 1);
}

TEST(LayoutBaseSelection, AUserWhoMayNotEditSelectsButMovesNothing)
{
    OverlapScene s;
    s.click(QPoint(1100, 1050));
    s.app.canEdit = false;
    const QPoint from = s.client(QPoint(1100, 1050));
    s.drag(from, from + QPoint(100, 0));
    EXPECT_EQ(*s.apart.GetRect(), QRect(1000, 1000, 200, 100));
    EXPECT_FALSE(s.document.IsModified());
    // For them the drag was a rubber band, which enclosed nothing.
    EXPECT_TRUE(selectionOf(s.view).empty());
}

// The tolerance is 32 / zoom units and never less than 32: the distance from the line that
// still hits.
TEST(LayoutBaseSelection, ALinkIsHitWithinTheZoomsTolerance)
{
    struct Case
    {
        float zoom;
        int hitsAt, missesAt;
    };
    for (const Case c : {Case{0.5f, 60, 70}, Case{1.0f, 30, 40}, Case{2.0f, 30, 40}}) {
        SCOPED_TRACE(c.zoom);
        LayoutBaseScene s(c.zoom);
        StraightLinkScene link; // y = 50 from x 100 to 200
        QImage canvas(400, 200, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        link.link.Draw(&painter); // the curve's points are those of its drawing
        LayoutMatrixSpace::CLayoutObjectList links{&link.link};
        EXPECT_EQ(s.view.SelectLinkOnPoint(&links, QPoint(150, 50 + c.missesAt)), nullptr);
        EXPECT_TRUE(selectionOf(s.view).empty());
        EXPECT_EQ(s.view.SelectLinkOnPoint(&links, QPoint(150, 50 - c.hitsAt)), &link.link);
        EXPECT_EQ(selectionOf(s.view), std::vector<CLayoutObject*>{&link.link});
    }
}

TEST(LayoutBaseSelection, TheSmallestAccessPointUnderAPointIsChosenAndTheFirstOfEqualOnes)
{
    LayoutBaseScene s;
    RisksAssessmentSpace::CRiskZone& large = s.accessPoint(1, QRect(0, 0, 1000, 1000));
    RisksAssessmentSpace::CRiskZone& small = s.accessPoint(2, QRect(100, 100, 200, 200));
    RisksAssessmentSpace::CRiskZone& twin = s.accessPoint(3, QRect(100, 100, 200, 200));
    CLayoutBase::AccessPointArray found;
    EXPECT_EQ(s.view.GetAccessPointsOnPoint(QPoint(150, 150), &s.document.GetAccessPointsArray(), found), 3);
    EXPECT_EQ(found, (CLayoutBase::AccessPointArray{&large, &small, &twin}));
    EXPECT_EQ(CLayoutBase::GetLowestAPArea(found), &small);
    EXPECT_EQ(s.view.GetAccessPointsOnPoint(QPoint(900, 900), &s.document.GetAccessPointsArray(), found), 1);
    EXPECT_EQ(CLayoutBase::GetLowestAPArea(found), &large);
    EXPECT_EQ(s.view.GetAccessPointsOnPoint(QPoint(1500, 1500), &s.document.GetAccessPointsArray(), found), 0);
    EXPECT_EQ(CLayoutBase::GetLowestAPArea(found), nullptr);
}

TEST(LayoutBaseSelection, TheQueriesOnTheSelectionNameItsClasses)
{
    LayoutBaseScene s;
    auto& input = s.place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(0, 0, 10, 10));
    auto& input2 = s.place<CLayoutInputElement>(2, FixtureTypes::Input, QRect(0, 0, 10, 10));
    auto& output = s.place<CLayoutOutputElement>(3, FixtureTypes::Output, QRect(0, 0, 10, 10));
    auto& container = s.place<CLayoutContainer>(4, FixtureTypes::Container, QRect(0, 0, 10, 10));
    CLayoutBase& view = s.view;

    EXPECT_EQ(view.GetClassOfSelection(), nullptr);
    EXPECT_EQ(view.SelectElement(nullptr, 1), 0);
    struct Case
    {
        std::vector<CLayoutObject*> selection;
        const CRuntimeClass* commonClass;
        int input, output, container, outputOrContainer, element, subsystem;
    };
    const Case cases[] = {
        {{&input}, CLayoutInputElement::staticClass(), 1, 0, 0, 0, 1, 1},
        {{&input, &input2}, CLayoutInputElement::staticClass(), 0, 0, 0, 0, 0, 0},
        {{&input, &output}, nullptr, 0, 0, 0, 0, 0, 0},
        {{&output}, CLayoutOutputElement::staticClass(), 0, 1, 0, 1, 1, 1},
        {{&container}, CLayoutContainer::staticClass(), 0, 0, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection.size());
        view.UnSelectAll();
        for (CLayoutObject* object : c.selection)
            EXPECT_EQ(view.SelectElement(object, 0), 1);
        EXPECT_EQ(view.GetSelectedCount(), int(c.selection.size()));
        EXPECT_EQ(view.GetSelectedItem(), c.selection.front());
        LayoutMatrixSpace::CLayoutObjectList items{&output};
        EXPECT_EQ(view.GetSelectedItems(items), int(c.selection.size()));
        EXPECT_EQ(std::vector<CLayoutObject*>(items.begin(), items.end()), c.selection);
        EXPECT_EQ(view.GetClassOfSelection(), c.commonClass);
        EXPECT_EQ(view.IsInputSelected(), c.input);
        EXPECT_EQ(view.IsOutputSelected(), c.output);
        EXPECT_EQ(view.IsContainerSelected(), c.container);
        EXPECT_EQ(view.IsOutputOrContainerSelected(), c.outputOrContainer);
        EXPECT_EQ(view.IsLayoutElementSelected(), c.element);
        EXPECT_EQ(view.IsSelectedElementSubsystem(), c.subsystem);
        EXPECT_EQ(view.IsSelectionOfClass(LayoutMatrixSpace::CLayoutElement::staticClass()), 1);
    }
    // A mixed selection has no class of its own.
    view.SelectElements(&s.document.GetLayoutElementLst(), 1);
    EXPECT_EQ(view.GetSelectedCount(), 4);
    EXPECT_EQ(view.GetClassOfSelection(), nullptr);
}

TEST(LayoutBaseSelection, TheBoundBoxOfAListJoinsItsRectangles)
{
    CLayoutObject a, b;
    a.SetRect(QRect(10, 20, 30, 40));
    b.SetRect(QRect(100, -5, 10, 10));
    QRect box(1, 1, 1, 1);
    CLayoutBase::GetElementsBoundBox(nullptr, box);
    EXPECT_EQ(box, QRect(0, 0, 0, 0));
    const LayoutMatrixSpace::CLayoutObjectList list{&a, &b};
    CLayoutBase::GetElementsBoundBox(&list, box);
    EXPECT_EQ(box, QRect(QPoint(10, -5), QPoint(109, 59)));
}

// The reference is the first selected object; "top" is the upper edge on screen, the larger y.
TEST(LayoutBaseSelection, AlignmentMovesTheOthersToTheFirstObjectsEdge)
{
    struct Case
    {
        int mode;
        QPoint movedTo;
    };
    for (const Case c : {Case{0, {100, 50}}, Case{1, {250, 50}}, Case{2, {500, 400}}, Case{3, {500, 100}}}) {
        SCOPED_TRACE(c.mode);
        LayoutBaseScene s;
        auto& reference = s.place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(100, 100, 200, 400));
        auto& other = s.place<CLayoutOutputElement>(2, FixtureTypes::Output, QRect(500, 50, 50, 100));
        s.view.SelectElement(&reference, 0);
        s.view.SelectElement(&other, 0);
        s.view.AlignToFirstSelectedElement(c.mode);
        EXPECT_EQ(*other.GetRect(), QRect(c.movedTo, QSize(50, 100)));
        EXPECT_EQ(*reference.GetRect(), QRect(100, 100, 200, 400));
    }
}

TEST(LayoutBaseSelection, SameSizeGivesTheFirstObjectsSizeKeepingTheCorner)
{
    LayoutBaseScene s;
    auto& reference = s.place<CLayoutInputElement>(1, FixtureTypes::Input, QRect(100, 100, 200, 400));
    auto& other = s.place<CLayoutOutputElement>(2, FixtureTypes::Output, QRect(500, 50, 50, 100));
    s.view.MakeSelectedElementsSameSize(); // nothing selected
    s.view.SelectElement(&reference, 0);
    s.view.MakeSelectedElementsSameSize(); // one alone
    EXPECT_EQ(*other.GetRect(), QRect(500, 50, 50, 100));
    s.view.SelectElement(&other, 0);
    s.app.canEdit = false;
    s.view.MakeSelectedElementsSameSize();
    EXPECT_EQ(*other.GetRect(), QRect(500, 50, 50, 100));
    s.app.canEdit = true;
    s.view.MakeSelectedElementsSameSize();
    EXPECT_EQ(*other.GetRect(), QRect(500, 50, 200, 400));
    EXPECT_TRUE(s.document.IsModified());
}
