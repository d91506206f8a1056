#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"

#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

#include <QFont>

#include <cmath>
#include <limits>

using namespace LayoutMatrixSpace;

namespace {

// A label font 30 units high: a label strip of 31.
QFont labelFont()
{
    QFont font;
    font.setPixelSize(30);
    return font;
}

struct HitCase
{
    const char* label;
    QRect box;
    bool rotation;
    QPoint point;
    int hit;
};

TEST(LayoutGeometry, HitCodesOfTheTrackerWithHandlesOfTen)
{
    const QRect box = edges(100, 100, 200, 160);
    const QRect odd = edges(-41, -41, 0, 0);
    const HitCase cases[] = {
        {"the box's left, top corner is inside", box, false, {100, 100}, 9},
        {"one unit left and below it", box, false, {99, 99}, 3},
        {"far corner of the bottom-left handle", box, false, {90, 90}, 3},
        {"beyond the bottom-left handle", box, false, {89, 95}, -1},
        {"top-left handle, at left and bottom", box, false, {95, 165}, 0},
        {"bottom-right handle", box, false, {205, 95}, 2},
        {"5 right of and 5 above the upper-right corner", box, false, {205, 165}, 1},
        {"the handle's right edge is outside", box, false, {210, 165}, -1},
        {"the box's right edge is outside", box, false, {200, 130}, -1},
        {"the box's bottom edge is outside", box, false, {150, 160}, -1},
        {"the middle", box, false, {150, 130}, 9},
        {"where the knob would be, without rotation", box, false, {150, 180}, -1},
        {"the knob's lower left corner", box, true, {145, 176}, 8},
        {"the knob's right edge", box, true, {155, 180}, -1},
        {"just below the knob", box, true, {150, 175}, -1},
        {"knob of a box at negative coordinates", odd, true, {-25, 16}, 8},
        {"its centre truncates toward zero", odd, true, {-26, 16}, -1},
        {"the same box's bottom-left handle", odd, true, {-51, -51}, 3},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.label);
        TurnableObject turnable;
        CLayoutObject plain;
        CLayoutObject& object = c.rotation ? turnable : plain;
        object.SetRect(c.box);
        EXPECT_EQ(object.HitTestHandles(c.point, 10), c.hit);
        EXPECT_EQ(object.TrackerHitTest(c.point, 10), c.hit);
    }
}

TEST(LayoutGeometry, TrackerHitTestAsksTheObjectsOwnHitTestFirst)
{
    // A link-like object that is hit along a line only, not in its box.
    class NotABox : public CLayoutObject
    {
    public:
        int HitTest(const QPoint& point, float) const override { return point.x() == 300 ? 1 : 0; }
    };
    NotABox object;
    object.SetRect(edges(100, 100, 200, 160));
    EXPECT_EQ(object.TrackerHitTest({300, 0}, 10), 9);
    EXPECT_EQ(object.HitTestHandles({300, 0}, 10), -1);
    EXPECT_EQ(object.TrackerHitTest({205, 165}, 10), 1);
}

struct AngleCase
{
    const char* label;
    double before; // NaN: no angle set before
    double degrees;
    int result;
    double after;
};

TEST(LayoutGeometry, AnglesAreKeptInRadiansOfSinglePrecisionWithinAFullTurn)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const AngleCase cases[] = {
        {"720 is held to one turn", none, 720, 1, 360},
        {"360 in single-precision radians", none, 360, 1, 359.99998719339567},
        {"90", none, 90, 1, 89.99999679834892},
        {"-720 is held to one turn back", none, -720, 1, -360},
        {"a huge angle", none, 1e9, 1, 360},
        {"0 on a new element changes nothing", none, 0, 0, 0},
        {"the same angle again changes nothing", 45, 45, 0, 44.99999839917446},
        {"720 twice is compared before it is held", 720, 720, 1, 360},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.label);
        CLayoutInputElement element;
        if (!std::isnan(c.before))
            element.SetAngle(c.before);
        EXPECT_EQ(element.SetAngle(c.degrees), c.result);
        EXPECT_DOUBLE_EQ(element.GetAngle(), c.after);
    }
    CLayoutObject object;
    EXPECT_EQ(object.SetAngle(90), 0);
    EXPECT_EQ(object.GetAngle(), 0.0);
}

TEST(LayoutGeometry, MovesAndCentre)
{
    CLayoutInputElement element;
    element.SetRect(edges(0, 0, 41, 21));
    EXPECT_EQ(element.MoveCenterTo({100, 100}), 1);
    EXPECT_EQ(*element.GetRect(), edges(80, 90, 120, 110)) << "an odd width or height loses a unit";
    EXPECT_EQ(element.MoveTo({5, 7}), 1);
    EXPECT_EQ(*element.GetRect(), edges(85, 83, 125, 103)) << "the offset's y is in screen sense";

    element.SetRect(edges(-41, -41, 0, 0));
    EXPECT_EQ(element.GetCenterPoint(), QPoint(-21, -21));

    CLayoutObject object;
    object.SetRect(edges(0, 0, 10, 10));
    EXPECT_EQ(object.MoveTo({5, 5}), 0);
    EXPECT_EQ(object.MoveCenterTo({50, 50}), 0);
    EXPECT_EQ(*object.GetRect(), edges(0, 0, 10, 10));
}

TEST(LayoutGeometry, PictureAboveTheLabelStrip)
{
    const QFont font = labelFont();
    CLayoutInputElement element;
    element.SetRect(edges(0, 0, 100, 100));
    EXPECT_EQ(element.GetPictureRect(), edges(0, 0, 100, 100)) << "no label font, no strip";

    element.SetLabelFont(&font);
    EXPECT_EQ(*element.GetRect(), edges(0, 0, 100, 100));
    EXPECT_EQ(element.GetPictureRect(), edges(0, 31, 100, 100)) << "the font splits the box again";

    element.SetPictureRect(edges(10, 50, 60, 90));
    EXPECT_EQ(element.GetPictureRect(), edges(10, 50, 60, 90));
    EXPECT_EQ(*element.GetRect(), edges(10, 19, 60, 90)) << "the box grows below the picture";

    for (int i = 0; i < 10; ++i)
        element.MoveTo({0, 0});
    EXPECT_EQ(*element.GetRect(), edges(10, 19, 60, 90));
    element.MoveTo({100, -100});
    EXPECT_EQ(*element.GetRect(), edges(110, 119, 160, 190)) << "moved, same size";
    EXPECT_EQ(element.GetPictureRect(), edges(110, 150, 160, 190));
    element.MoveCenterTo({0, 0});
    EXPECT_EQ(element.GetPictureRect(), edges(-25, -4, 25, 35));

    element.SetLabelFont(nullptr);
    EXPECT_EQ(element.GetPictureRect(), *element.GetRect());
    element.SetPictureRect(edges(0, 0, 5, 5));
    EXPECT_EQ(*element.GetRect(), edges(-25, -35, 25, 35)) << "without a font only the picture changes";
}

struct PositionCase
{
    const char* label;
    int propertyId;
    int value;
    int changed;
    QRect box;
};

TEST(LayoutGeometry, PositionAndSizeFromThePropertyPane)
{
    const QFont font = labelFont();
    const PositionCase cases[] = {
        {"x", 2, 50, 1, edges(50, 20, 150, 120)},
        {"y", 3, -40, 1, edges(10, -40, 110, 60)},
        {"width", 4, 30, 1, edges(10, 20, 40, 120)},
        {"height", 5, 40, 1, edges(10, 20, 110, 60)},
        {"width 0 is refused", 4, 0, 0, edges(10, 20, 110, 120)},
        {"negative height is refused", 5, -1, 0, edges(10, 20, 110, 120)},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.label);
        CLayoutInputElement element;
        element.SetLabelFont(&font);
        element.SetRect(edges(10, 20, 110, 120));
        QVariant value(c.value);
        quint32 mask = 0;
        EXPECT_EQ(element.ChangePropertyID(c.propertyId, &value, QMetaType::Int, mask, nullptr), c.changed);
        EXPECT_EQ(mask, quint32(c.changed));
        EXPECT_EQ(*element.GetRect(), c.box);
        EXPECT_EQ(element.GetPictureRect(), c.box.adjusted(0, 31, 0, 0)) << "the picture follows the box";
    }
}

struct SlotCase
{
    const char* label;
    QRect box;
    int elements;
    long id;
    QRect slot;
};

TEST(LayoutGeometry, ContainerSlots)
{
    const SlotCase cases[] = {
        {"a row, first", edges(0, 0, 300, 100), 3, 1, edges(0, 0, 100, 100)},
        {"a row, last", edges(0, 0, 300, 100), 3, 3, edges(200, 0, 300, 100)},
        {"a row, away from the origin", edges(50, 10, 350, 110), 3, 2, edges(150, 10, 250, 110)},
        {"a column: the first in the upper third", edges(0, 0, 100, 300), 3, 1, edges(0, 200, 100, 300)},
        {"a column, last at the bottom", edges(0, 0, 100, 300), 3, 3, edges(0, 0, 100, 100)},
        {"a square is a column", edges(0, 0, 100, 100), 2, 1, edges(0, 50, 100, 100)},
        {"slots that do not divide evenly", edges(0, 0, 100, 10), 3, 3, edges(66, 0, 99, 10)},
        {"an id not held gets the slot after the last", edges(0, 0, 300, 100), 3, 99, edges(300, 0, 400, 100)},
        {"an empty container is one slot", edges(0, 0, 300, 100), 0, 1, edges(300, 0, 600, 100)},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.label);
        CLayoutContainer container;
        container.SetRect(c.box);
        for (int i = 1; i <= c.elements; ++i) {
            auto* element = new CLayoutInputElement;
            element->SetId(i);
            container.Add(element);
        }
        EXPECT_EQ(container.GetRectForElement(c.id), c.slot);
    }
}

TEST(LayoutGeometry, ContainerSizeLaysOutItsElements)
{
    const QFont font = labelFont();
    CLayoutContainer container;
    container.SetRect(edges(0, 0, 300, 100));
    std::vector<CLayoutInputElement*> elements;
    for (int i = 0; i < 3; ++i) {
        // Copies not yet numbered share id -1 and still get a slot each.
        elements.push_back(new CLayoutInputElement);
        elements.back()->SetLabelFont(&font);
        container.Add(elements.back());
    }
    EXPECT_EQ(container.SetHeight(200), 1);
    EXPECT_EQ(*container.GetRect(), edges(0, 0, 300, 200)) << "the height, not the width";
    EXPECT_EQ(*elements[0]->GetRect(), edges(0, 0, 100, 200));
    EXPECT_EQ(*elements[2]->GetRect(), edges(200, 0, 300, 200));
    EXPECT_EQ(elements[2]->GetPictureRect(), edges(200, 31, 300, 200));

    EXPECT_EQ(container.SetXPos(10), 1);
    EXPECT_EQ(*elements[1]->GetRect(), edges(110, 0, 210, 200));
    EXPECT_EQ(container.SetWidth(0), 0);
    EXPECT_EQ(*container.GetRect(), edges(10, 0, 310, 200));
    EXPECT_EQ(container.SetWidth(150), 1);
    EXPECT_EQ(*elements[0]->GetRect(), edges(10, 134, 160, 200)) << "now a column, first at the top";
}

} // namespace
