#include "LayoutCanvas.h"
#include "LayoutDrawingSupport.h"
#include "LayoutGeometrySupport.h"
#include "LinkDrawingSupport.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutShape.h"
#include "layout/drawing/LayoutPainter.h"

#include <gtest/gtest.h>

#include <QRegion>

#include <functional>
#include <string>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

using CanvasColour::White;

using DrawLog = std::vector<std::string>;

// Objects that note their drawing in a shared log.
template <class Base>
struct Logged : Base {
    Logged(std::string name, DrawLog& log, const QRect& box) : name(std::move(name)), log(log) { this->SetRect(box); }
    void Draw(QPainter*) override { log.push_back(name); }
    std::string name;
    DrawLog& log;
};

const QRect Area = edges(100, 100, 200, 200);

struct CullCase
{
    const char* name;
    QRect box;
    int visible;
    bool drawn;
};

const CullCase CullCases[] = {
    {"inside", edges(120, 120, 150, 150), 1, true},
    {"partly inside", edges(180, 180, 250, 250), 1, true},
    {"around the area", edges(50, 50, 250, 250), 1, true},
    // Antialiased edges reach one unit out of a box.
    {"on the area's right edge", edges(200, 120, 250, 150), 1, true},
    {"one unit beyond it", edges(201, 120, 250, 150), 1, false},
    {"below", edges(120, 20, 150, 98), 1, false},
    {"far off", edges(300, 300, 350, 350), 1, false},
    {"invisible inside", edges(120, 120, 150, 150), 0, false},
};

TEST(LayoutPainter, DrawsTheVisibleObjectsThatMeetTheArea)
{
    DrawLog log;
    std::vector<std::unique_ptr<Logged<CLayoutObject>>> objects;
    CLayoutObjectList list;
    for (const CullCase& c : CullCases) {
        objects.push_back(std::make_unique<Logged<CLayoutObject>>(c.name, log, c.box));
        objects.back()->SetVisible(c.visible);
        list.push_back(objects.back().get());
    }
    list.push_back(nullptr);
    LayoutCanvas canvas;
    int drawn = 0;
    canvas.paint([&](QPainter& painter) { drawn = LayoutPainter(&painter, Area).Draw(list); });
    DrawLog expected;
    for (const CullCase& c : CullCases) {
        if (c.drawn)
            expected.push_back(c.name);
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(drawn, int(expected.size()));
}

TEST(LayoutPainter, AnElementOutsideTheAreaLeavesItsPixelsWhite)
{
    const QFont font = testLabelFont();
    CLayoutInputElement inside, outside;
    for (auto* element : {&inside, &outside}) {
        element->SetLabelFont(&font);
        element->SetImage(filledPicture(20, 20, DrawnRed));
    }
    inside.SetPictureRect(edges(120, 130, 160, 170));
    outside.SetPictureRect(edges(230, 130, 270, 170));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, Area).Draw({&inside, &outside}); });
    EXPECT_EQ(canvas.at(140, 150), DrawnRed);
    EXPECT_EQ(canvas.count(edges(220, 100, 280, 180), White), 60 * 80) << "the element beside the area";
}

struct ContainerScene
{
    // Two held elements laid out in the container's two slots, left and right.
    explicit ContainerScene(const QRect& box) : container("container", log, box)
    {
        for (auto* held : {left, right}) {
            container.Add(held);
            held->SetContainer(&container);
        }
        container.UpdateContainerElementRects();
    }

    DrawLog log;
    Logged<CLayoutContainer> container;
    Logged<CLayoutInputElement>* left = new Logged<CLayoutInputElement>("left", log, QRect());
    Logged<CLayoutInputElement>* right = new Logged<CLayoutInputElement>("right", log, QRect());
};

TEST(LayoutPainter, AContainerIsFollowedByTheHeldElementsThatMeetTheArea)
{
    ContainerScene scene(edges(0, 100, 400, 200));
    ASSERT_LT(scene.left->GetRect()->x(), 100);
    ASSERT_GT(scene.right->GetRect()->x(), 191);
    Logged<CLayoutObject> after("after", scene.log, edges(150, 150, 160, 160));
    LayoutCanvas canvas(400, 300);

    canvas.paint([&](QPainter& painter) {
        LayoutPainter(&painter, edges(0, 0, 190, 300)).Draw({&scene.container, &after});
    });
    EXPECT_EQ(scene.log, (DrawLog{"container", "left", "after"})) << "the right slot lies beyond the area";

    scene.log.clear();
    scene.left->SetVisible(0);
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&scene.container}); });
    EXPECT_EQ(scene.log, (DrawLog{"container", "right"})) << "an invisible held element";

    scene.log.clear();
    scene.left->SetVisible(1);
    scene.container.SetVisible(0);
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&scene.container}); });
    EXPECT_TRUE(scene.log.empty()) << "an invisible container hides what it holds";
}

TEST(LayoutPainter, AnEmbeddedSolutionsPictureStandsForWhatItHolds)
{
    DrawLog log;
    Logged<CLayoutESSElement> solution("solution", log, edges(0, 100, 400, 200));
    auto* held = new Logged<CLayoutInputElement>("held", log, edges(10, 110, 100, 190));
    solution.Add(held);
    held->SetContainer(&solution);
    LayoutCanvas canvas(400, 300);
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&solution}); });
    EXPECT_EQ(log, DrawLog{"solution"});
}

TEST(LayoutPainter, HeldElementsAreDrawnOverTheirContainer)
{
    const QFont font = testLabelFont();
    CLayoutContainer container;
    container.SetRect(edges(0, 0, 200, 100));
    auto* held = new CLayoutInputElement;
    held->SetLabelFont(&font);
    held->SetImage(filledPicture(20, 20, DrawnRed));
    container.Add(held);
    held->SetContainer(&container);
    container.UpdateContainerElementRects();
    const QRect picture = held->GetPictureRect();
    ASSERT_FALSE(picture.isEmpty());
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&container}); });
    EXPECT_EQ(canvas.at(picture.center().x(), picture.center().y()), DrawnRed);
}

struct LoggedLink : CLayoutLink {
    explicit LoggedLink(DrawLog& log) : log(log) {}
    void Draw(QPainter* painter) override
    {
        log.push_back("link");
        CLayoutLink::Draw(painter);
    }
    DrawLog& log;
};

// The links are drawn after every other object, whatever their place in the list.
TEST(LayoutPainter, LinksComeAfterTheOtherObjects)
{
    StraightLinkScene scene;
    DrawLog log;
    LoggedLink link(log);
    link.SetInputElement(&scene.source);
    link.SetOutputElement(&scene.target);
    Logged<CLayoutObject> box("box", log, edges(140, 40, 160, 60));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&link, &box}); });
    EXPECT_EQ(log, (DrawLog{"box", "link"}));
}

struct LinkCullCase
{
    const char* name;
    QRect source, target;
    std::function<void(LinkScene&)> setUp;
    // Holds neither end point, nor any point of the line between them.
    QRect area;
    bool drawn;
};

const QFont& sfFont()
{
    static const QFont font = testLabelFont();
    return font;
}

// The straight link runs on y = 50 from (100, 50) to (200, 50), its widgets centred on (150, 50).
// The tall target: start (100, 50), end (110, 495), so qx = 2 and qy = 111; the control points
// (102, -61) and (108, 384) pull the curve down to y = 32 near x = 101 before it climbs.
const LinkCullCase LinkCullCases[] = {
    {"the curve's dip", edges(0, 0, 100, 100), edges(110, 95, 130, 895), nullptr, edges(100, 28, 110, 45), true},
    {"the validation disc", edges(0, 0, 100, 100), edges(200, 0, 300, 100),
     [](LinkScene& scene) { scene.addTests(4, 1); }, edges(140, 60, 160, 80), true},
    {"the OSSD dot", edges(0, 0, 100, 100), edges(200, 0, 300, 100),
     [](LinkScene& scene) { scene.link.ConnectOSDD(scene.source.GetId(), 7); }, edges(146, 52, 154, 55), true},
    {"the safety function's box", edges(0, 0, 100, 100), edges(200, 0, 300, 100),
     [](LinkScene& scene) {
         scene.target.SetLabelFont(&sfFont());
         scene.link.SetSFRef(3);
     },
     edges(130, 54, 170, 57), true},
    // The disc of radius (100 + 100) / 10 = 20 reaches y = 70.
    {"beyond the validation disc", edges(0, 0, 100, 100), edges(200, 0, 300, 100),
     [](LinkScene& scene) { scene.addTests(4, 1); }, edges(140, 75, 160, 95), false},
};

TEST(LayoutPainter, ALinkIsDrawnWhereItsCurveOrWidgetsMeetTheArea)
{
    for (const LinkCullCase& c : LinkCullCases) {
        SCOPED_TRACE(c.name);
        LinkScene scene(c.source, c.target);
        if (c.setUp)
            c.setUp(scene);
        QRect ends;
        scene.link.GetRect(ends);
        ASSERT_FALSE(c.area.intersects(ends.adjusted(0, 0, 1, 1)));
        LayoutCanvas canvas(300, 900);
        canvas.paint([&](QPainter& painter) {
            painter.setClipRect(c.area);
            LayoutPainter(&painter, c.area).Draw({&scene.link});
        });
        EXPECT_EQ(!scene.link.GetPathPoints().empty(), c.drawn);
        const int painted = c.area.width() * c.area.height() - countDrawn(canvas, c.area, [](QRgb pixel) {
                                return pixel == White;
                            });
        EXPECT_EQ(painted > 0, c.drawn) << painted << " units painted";
    }
}

TEST(LayoutPainter, InvisibleLinksAndLinksToInvisibleElementsAreLeftOut)
{
    const std::function<void(LinkScene&)> hide[] = {
        [](LinkScene& scene) { scene.link.SetVisible(0); },
        [](LinkScene& scene) { scene.target.SetVisible(0); },
        [](LinkScene& scene) { scene.source.SetVisible(0); },
    };
    for (const auto& setUp : hide) {
        StraightLinkScene scene;
        setUp(scene);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&scene.link}); });
        EXPECT_TRUE(scene.link.GetPathPoints().empty());
    }
}

TEST(LayoutPainter, ALinkPassedOverKeepsThePointsOfItsLastDrawing)
{
    StraightLinkScene scene;
    LayoutCanvas canvas(500, 500);
    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, wholeCanvas(canvas)).Draw({&scene.link}); });
    const std::vector<QPoint> drawn = scene.link.GetPathPoints();
    ASSERT_EQ(drawn.front(), QPoint(100, 50));

    // The target moves up: the curve would now run from (50, 100) to (250, 300).
    scene.target.SetRect(edges(200, 300, 300, 400));
    const QRect bounds = scene.link.GetPaintBounds();
    EXPECT_TRUE(bounds.contains(QPoint(250, 300)));
    EXPECT_TRUE(bounds.contains(QPoint(50, 100)));
    EXPECT_EQ(scene.link.GetPathPoints(), drawn) << "asking for the bounds leaves the points";

    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, edges(400, 400, 450, 450)).Draw({&scene.link}); });
    EXPECT_EQ(scene.link.GetPathPoints(), drawn);
    EXPECT_TRUE(scene.link.HitTest(QPoint(150, 51), 4.0f)) << "hit where it was last drawn";
    QRect ends;
    scene.link.GetRect(ends);
    EXPECT_EQ(ends, edges(100, 50, 200, 50));

    canvas.paint([&](QPainter& painter) { LayoutPainter(&painter, edges(200, 250, 260, 310)).Draw({&scene.link}); });
    EXPECT_EQ(scene.link.GetPathPoints().back(), QPoint(250, 300)) << "drawn again, it follows its target";
}

// A link's paint bounds, once asked for, follow every later change of what they are made
// from: bounds left as they were would pass over a link that has come into view.
TEST(LayoutPainter, ALinksPaintBoundsFollowWhatTheyAreMadeFrom)
{
    struct Fixture
    {
        QFont font = testLabelFont();
        LinkScene scene{edges(100, 100, 140, 140), edges(300, 220, 330, 250)};
    };
    using Step = std::function<void(Fixture&)>;
    const Step none = [](Fixture&) {};
    const Step safetyFunction = [](Fixture& f) {
        f.scene.target.SetLabelFont(&f.font);
        f.scene.link.SetSFRef(7);
    };
    struct Change
    {
        const char* name;
        Step setUp;
        Step change;
    };
    const Change changes[] = {
        {"source moved", none, [](Fixture& f) { f.scene.source.SetRect(edges(20, 300, 60, 340)); }},
        {"target moved", none, [](Fixture& f) { f.scene.target.SetRect(edges(400, 20, 430, 50)); }},
        {"source grown", none,
         [](Fixture& f) { f.scene.source.SetRect(edges(0, 0, 140, 140)); }},
        {"turned to a feedback link", none, [](Fixture& f) { f.scene.link.SetSWType(CLayoutLink::FeedbackLink); }},
        {"given a safety function", none, safetyFunction},
        {"its number made longer", safetyFunction, [](Fixture& f) { f.scene.link.SetSFRef(123456789); }},
        {"its font grown in place", safetyFunction, [](Fixture& f) { f.font.setPixelSize(40); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Fixture asked, fresh;
        c.setUp(asked);
        const QRect before = asked.scene.link.GetPaintBounds();
        c.change(asked);
        c.setUp(fresh);
        c.change(fresh);
        const QRect after = asked.scene.link.GetPaintBounds();
        EXPECT_EQ(after, fresh.scene.link.GetPaintBounds());
        const QRegion gained = QRegion(after).subtracted(QRegion(before));
        ASSERT_FALSE(gained.isEmpty()) << "the change widens the bounds";
        const QRect seen(gained.begin()->topLeft(), QSize(1, 1));
        LayoutCanvas canvas(500, 500);
        int drawn = 0;
        canvas.paint([&](QPainter& painter) { drawn = LayoutPainter(&painter, seen).Draw({&asked.scene.link}); });
        EXPECT_EQ(drawn, 1) << "drawn where only its new bounds reach";
    }
}

// Drawn alone on white, a link or shape paints nothing outside its paint bounds.
TEST(LayoutPainter, PaintBoundsHoldAllThatIsDrawn)
{
    using Build = std::function<CLayoutObject*(LinkScene&)>;
    const QFont font = testLabelFont();
    const std::vector<QPoint> corners{{150, 150}, {260, 160}, {155, 170}};
    CLayoutShape shape(corners.data(), int(corners.size()));
    shape.SetPen(9, RGBValue(0, 0, 255), 0x2000);
    const std::vector<std::pair<const char*, Build>> cases = {
        {"link with every widget",
         [&](LinkScene& scene) {
             scene.addTests(3, 2);
             scene.link.ConnectOSDD(scene.source.GetId(), 1);
             scene.target.SetLabelFont(&font);
             scene.link.SetSFRef(12345);
             return &scene.link;
         }},
        {"feedback link",
         [](LinkScene& scene) {
             scene.link.SetSWType(CLayoutLink::FeedbackLink);
             return &scene.link;
         }},
        {"mitred shape", [&](LinkScene&) { return &shape; }},
    };
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        LinkScene scene(edges(100, 100, 140, 140), edges(300, 220, 330, 250));
        CLayoutObject* object = build(scene);
        LayoutCanvas canvas(450, 400);
        canvas.paint([&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            object->Draw(&painter);
        });
        const QRect bounds = object->GetPaintBounds();
        const int painted = countDrawn(canvas, wholeCanvas(canvas), [](QRgb pixel) { return pixel != White; });
        EXPECT_GT(painted, 0);
        EXPECT_EQ(countDrawn(canvas, bounds, [](QRgb pixel) { return pixel != White; }), painted);
        EXPECT_TRUE(wholeCanvas(canvas).contains(bounds));
    }
}

} // namespace
