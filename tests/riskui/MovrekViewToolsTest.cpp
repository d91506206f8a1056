#include "MovrekViewFixture.h"

#include "PopupMenuAnswer.h"
#include "platform/MessageBoxStyles.h"

#include <QContextMenuEvent>

#include <cstdlib>
#include <map>

using RisksAssessmentSpace::CRiskZone;
using RiskAssessmentUI::CMovrekView;

namespace {

bool near(const QPoint& a, const QPoint& b, int tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

TEST(MovrekViewGeometryTest, RegularPolygonsTurnFromTheFirstVertex)
{
    const struct
    {
        int sides;
        std::vector<QPoint> vertices;
    } cases[] = {
        {4, {{100, 0}, {0, 100}, {-100, 0}, {0, -100}}},
        {3, {{100, 0}, {-50, 86}, {-50, -86}}},
    };
    for (const auto& c : cases) {
        const std::vector<QPoint> points = CMovrekView::RegularPolygon(QPoint(0, 0), QPoint(100, 0), c.sides);
        ASSERT_EQ(points.size(), c.vertices.size()) << c.sides;
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(near(points[i], c.vertices[i], 1)) << c.sides << " sides, vertex " << i << ": "
                                                           << points[i].x() << "," << points[i].y();
    }
    EXPECT_TRUE(CMovrekView::RegularPolygon(QPoint(), QPoint(100, 0), 2).empty());
    EXPECT_TRUE(CMovrekView::RegularPolygon(QPoint(), QPoint(100, 0), 25).empty());
}

TEST(MovrekViewGeometryTest, CtrlMakesSquaresAndStraightLines)
{
    const struct
    {
        QPoint current, square, ortho;
    } cases[] = {
        {{100, -40}, {100, -100}, {100, 0}},
        {{100, 40}, {100, 100}, {100, 0}},
        {{-30, 80}, {-30, 30}, {0, 80}},
        {{-30, -80}, {-30, -30}, {0, -80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CMovrekView::SquareCorner(QPoint(0, 0), c.current), c.square);
        EXPECT_EQ(CMovrekView::OrthoPoint(QPoint(0, 0), c.current), c.ortho);
    }
}

TEST_F(MovrekViewFixture, EachToolDrawsItsShapeAndTheFormCompletesIt)
{
    const QPoint a(400, 2000), b(800, 1600), c(700, 2300);
    // Rectangle and ellipse: two clicks; the polygon: clicks and a right click.
    command(View::RectangleCommand);
    EXPECT_EQ(view.GetMode(), View::RectangleMode);
    press(a);
    hover(b);
    press(b);
    command(View::EllipseCommand);
    press(a);
    press(b);
    command(View::PolygonCommand);
    press(a);
    press(b);
    press(c);
    press(c, Qt::NoModifier, Qt::RightButton);
    view.sidesAnswer = 4;
    command(View::RegularPolygonCommand);
    EXPECT_EQ(view.GetMode(), View::RegularPolygonMode);
    press(a);
    press(a + QPoint(200, 0));

    ASSERT_EQ(document.GetAccessPointCount(), 4);
    ASSERT_EQ(formsShown.size(), 4u);
    const auto& points = document.GetAccessPointsArray();
    const quint8 kinds[] = {CRiskZone::Rectangle, CRiskZone::Ellipse, CRiskZone::Polygon, CRiskZone::Polygon};
    for (int i = 0; i < 4; ++i) {
        const CRiskZone& zone = *points.GetAt(i);
        EXPECT_EQ(zone.GetGeometryType(), kinds[i]) << i;
        EXPECT_EQ(zone.GetPenWidth(), 3);
        EXPECT_EQ(zone.GetPenColor(), 0x0000FFu);
        EXPECT_EQ(zone.GetHatchColor(), 0x000040u);
        EXPECT_EQ(zone.GetHatchStyle(), 3);
        EXPECT_FALSE(zone.HasHatch());
        EXPECT_FALSE(zone.GetLayoutPoints().empty()) << "the layout starts from the drawing";
        EXPECT_FALSE(formPictures[size_t(i)].isEmpty()) << "the form gets the detail picture";
    }
    const QPoint expectedA = drawingAt(pixel(a)), expectedB = drawingAt(pixel(b));
    EXPECT_EQ(points.GetAt(0)->GetDesignPoints(),
              (std::vector<QPoint>{QPoint(expectedA.x(), expectedB.y()), QPoint(expectedB.x(), expectedA.y())}));
    EXPECT_EQ(points.GetAt(2)->GetDesignPoints().size(), 3u);
    EXPECT_EQ(points.GetAt(3)->GetDesignPoints().size(), 4u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetSelectedAccessPoint(), points.GetAt(3)) << "the last drawn is selected";
}

TEST_F(MovrekViewFixture, ARightClickWithTwoPointsOrACancelledFormAddsNothing)
{
    command(View::PolygonCommand);
    press(QPoint(400, 2000));
    press(QPoint(800, 2000));
    press(QPoint(800, 2000), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(document.GetAccessPointCount(), 0);
    EXPECT_TRUE(formsShown.empty());

    view.sidesAnswer.reset();
    command(View::RegularPolygonCommand);
    EXPECT_EQ(view.sidesAsked, 1);
    EXPECT_NE(view.GetMode(), View::RegularPolygonMode) << "Cancel keeps the tool there was";

    formAnswer = false;
    command(View::RectangleCommand);
    press(QPoint(400, 2000));
    press(QPoint(800, 1600));
    EXPECT_EQ(formsShown.size(), 1u);
    EXPECT_EQ(document.GetAccessPointCount(), 0) << "Cancel of the form takes the access point out";
}

TEST_F(MovrekViewFixture, CtrlDrawsASquare)
{
    command(View::RectangleCommand);
    press(QPoint(400, 2000));
    hover(QPoint(800, 1800), Qt::ControlModifier);
    press(QPoint(800, 1800), Qt::ControlModifier);
    ASSERT_EQ(document.GetAccessPointCount(), 1);
    QRect box;
    last()->GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_NEAR(box.width(), box.height(), 1) << box.width() << "x" << box.height();
}

TEST_F(MovrekViewFixture, OfTwoOverlappingAccessPointsTheSmallerIsPicked)
{
    CRiskZone* large = addRectangle(1, 200, 1000, 1600, 2600);
    CRiskZone* small = addRectangle(2, 600, 1400, 1000, 1800);
    command(View::SelectCommand);
    press(QPoint(800, 1500));
    EXPECT_EQ(view.GetSelectedAccessPoint(), small);
    EXPECT_EQ(document.GetWorkAccessPoint(), small);
    press(QPoint(300, 1100));
    EXPECT_EQ(view.GetSelectedAccessPoint(), large);
    press(QPoint(1800, 300));
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr) << "an empty spot selects none";
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MovrekViewFixture, DraggingAVertexReshapesTheAccessPoint)
{
    CRiskZone* zone = addPolygon(1, {{400, 1000}, {1000, 1000}, {700, 1600}});
    command(View::SelectCommand);
    press(QPoint(700, 1200));
    ASSERT_EQ(view.GetSelectedAccessPoint(), zone);
    drag(QPoint(700, 1600), QPoint(700, 2000));
    EXPECT_EQ(view.GetMode(), View::SelectMode);
    EXPECT_TRUE(near(zone->GetDesignPoints()[2], QPoint(700, 2000), 8)) << zone->GetDesignPoints()[2].y();
    EXPECT_TRUE(document.IsModified());
    ASSERT_NE(zone->GetPicture(), nullptr) << "the detail picture is cut anew";
}

TEST_F(MovrekViewFixture, ShiftClickInsertsAVertexAndDeleteRemovesOneAfterAsking)
{
    CRiskZone* zone = addPolygon(1, {{400, 1000}, {1000, 1000}, {700, 1600}});
    command(View::SelectCommand);
    press(QPoint(700, 1200));
    press(QPoint(700, 1000), Qt::ShiftModifier);
    ASSERT_EQ(zone->GetDesignPoints().size(), 4u);
    EXPECT_EQ(view.GetSelectedVertex(), 1);
    EXPECT_TRUE(near(zone->GetDesignPoints()[1], QPoint(700, 1000), 8));

    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    command(View::DeleteCommand);
    EXPECT_EQ(zone->GetDesignPoints().size(), 4u) << "No keeps the vertex";
    command(View::DeleteCommand);
    EXPECT_EQ(zone->GetDesignPoints().size(), 3u);
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Are you sure you want to delete the selected vertex?"));

    // A triangle keeps its three vertices, though it asks.
    press(QPoint(1000, 1000));
    ASSERT_EQ(view.GetSelectedVertex(), 1);
    app.boxAnswers = {MsgBox::IDYES};
    command(View::DeleteCommand);
    EXPECT_EQ(zone->GetDesignPoints().size(), 3u);
    EXPECT_EQ(app.boxes.size(), 3u);
}

TEST_F(MovrekViewFixture, DraggingTheCentreMovesAndShiftAsksToDuplicate)
{
    CRiskZone* zone = addRectangle(1, 400, 1000, 800, 1400);
    command(View::SelectCommand);
    press(QPoint(500, 1100));
    ASSERT_EQ(view.GetSelectedAccessPoint(), zone);
    const QPoint centre = zone->GetCentroid(CRiskZone::DesignOutline);

    // Shift and an answer other than Yes leave it where it was.
    for (const int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        app.boxAnswers = {answer};
        drag(centre, QPoint(1200, 2000), Qt::ShiftModifier);
        EXPECT_EQ(zone->GetCentroid(CRiskZone::DesignOutline), centre);
        EXPECT_EQ(document.GetAccessPointCount(), 1);
    }
    EXPECT_FALSE(document.IsModified());

    app.boxAnswers = {MsgBox::IDYES};
    drag(centre, QPoint(1200, 2000), Qt::ShiftModifier);
    ASSERT_EQ(document.GetAccessPointCount(), 2);
    CRiskZone* copy = last();
    EXPECT_EQ(zone->GetCentroid(CRiskZone::DesignOutline), centre);
    EXPECT_TRUE(near(copy->GetCentroid(CRiskZone::DesignOutline), QPoint(1200, 2000), 8));
    EXPECT_EQ(view.GetSelectedAccessPoint(), copy);

    drag(copy->GetCentroid(CRiskZone::DesignOutline), QPoint(1500, 600));
    EXPECT_TRUE(near(copy->GetCentroid(CRiskZone::DesignOutline), QPoint(1500, 600), 8));
    EXPECT_EQ(document.GetAccessPointCount(), 2);
}

TEST_F(MovrekViewFixture, EscapeGoesBackToSelecting)
{
    command(View::PolygonCommand);
    press(QPoint(400, 2000));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(view.GetMode(), View::SelectMode);
    press(QPoint(800, 2000));
    press(QPoint(800, 2000), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(document.GetAccessPointCount(), 0);
}

TEST_F(MovrekViewFixture, TheContextMenuRunsTheChosenCommand)
{
    CRiskZone* zone = addRectangle(1, 400, 1000, 800, 1400);
    command(View::SelectCommand);
    press(QPoint(500, 1100));
    ASSERT_EQ(view.GetSelectedAccessPoint(), zone);
    PopupMenuAnswer answer(
        [](const QAction& item) { return item.isEnabled() && item.data().toInt() == View::EditDataCommand; });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pixel(QPoint(500, 1100)),
                            surface()->mapToGlobal(pixel(QPoint(500, 1100))));
    QApplication::sendEvent(surface(), &event);
    ASSERT_NE(answer.shown, nullptr);
    EXPECT_TRUE(answer.items.contains(QString::number(View::PasteZoneDataCommand)));
    EXPECT_EQ(formsShown, std::vector<CRiskZone*>{zone});
    EXPECT_TRUE(document.IsModified()) << "the form's OK is stored";
}

TEST_F(MovrekViewFixture, DeleteAsksAndAnAccessPointDeletedElsewhereIsForgotten)
{
    CRiskZone* zone = addRectangle(1, 400, 1000, 800, 1400);
    zone->SetDescription(QStringLiteral("Infeed"));
    view.ChangeSelAccessPoint(zone);
    std::vector<CRiskZone*> announced;
    QObject::connect(&view, &View::selectionChanged, [&](CRiskZone* selected) { announced.push_back(selected); });
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    command(View::DeleteCommand);
    EXPECT_EQ(document.GetAccessPointCount(), 1);
    command(View::DeleteCommand);
    EXPECT_EQ(document.GetAccessPointCount(), 0);
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr);
    EXPECT_EQ(announced, std::vector<CRiskZone*>{nullptr}) << "the list hears of it";
    EXPECT_EQ(app.boxes.front().prompt, QStringLiteral("Are you sure you want to delete access point 'Infeed'?"));

    CRiskZone* other = addRectangle(2, 400, 1000, 800, 1400);
    view.ChangeSelAccessPoint(other);
    ASSERT_EQ(document.DeleteAccessPoint(other), 1);
    view.OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr);
    hover(QPoint(600, 1200));
}

TEST_F(MovrekViewFixture, TheContextMenuZoomsToAPresetAndChecksIt)
{
    const auto zoomMenu = [](const QAction& item) {
        return item.menu() && item.menu()->actions().value(0)
               && item.menu()->actions().value(0)->data().toInt() == View::FirstPresetCommand;
    };
    const auto isPreset = [](const QAction& item) {
        return item.data().toInt() >= View::FirstPresetCommand && item.data().toInt() <= View::LastPresetCommand;
    };
    const auto rightClick = [this] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pixel(QPoint(500, 1100)),
                                surface()->mapToGlobal(pixel(QPoint(500, 1100))));
        QApplication::sendEvent(surface(), &event);
    };
    // Each preset's item is named by its factor; the one taken becomes the checked one.
    for (const auto& [preset, label] : {std::pair{6, "200%"}, std::pair{0, "15%"}}) {
        SCOPED_TRACE(label);
        std::map<QString, bool> checked;
        PopupMenuAnswer answer([&, label = QString::fromLatin1(label)](const QAction& item) {
            if (item.menu())
                return zoomMenu(item);
            if (isPreset(item))
                checked[item.text()] = item.isChecked();
            return isPreset(item) && item.text() == label && item.isEnabled();
        });
        rightClick();
        ASSERT_NE(answer.shown, nullptr);
        EXPECT_FALSE(checked[QString::fromLatin1(label)]) << "not current before";
        EXPECT_EQ(view.GetPresetZoom(), preset);
        EXPECT_FLOAT_EQ(view.GetZoom(), CMovrekView::ZoomPresets().at(preset));
    }
    std::map<QString, bool> checked;
    PopupMenuAnswer look([&](const QAction& item) {
        if (item.menu())
            return zoomMenu(item);
        if (isPreset(item))
            checked[item.text()] = item.isChecked();
        return false;
    });
    rightClick();
    EXPECT_EQ(checked.size(), 10u) << "ten presets";
    EXPECT_TRUE(checked[QStringLiteral("15%")]) << "the current preset is checked";
    EXPECT_FALSE(checked[QStringLiteral("200%")]);
}

TEST_F(MovrekViewFixture, ADragDrawsTheShapeAsTwoClicksDo)
{
    const QPoint a(400, 2000), b(800, 1600);
    const QPoint expectedA = drawingAt(pixel(a)), expectedB = drawingAt(pixel(b));
    view.sidesAnswer = 5;
    struct Case
    {
        int command;
        quint8 geometry;
        size_t points;
    };
    const Case cases[] = {{View::RectangleCommand, CRiskZone::Rectangle, 2},
                          {View::EllipseCommand, CRiskZone::Ellipse, 2},
                          {View::RegularPolygonCommand, CRiskZone::Polygon, 5}};
    int made = 0;
    for (const Case& c : cases) {
        command(c.command);
        drag(a, b);
        ++made;
        ASSERT_EQ(document.GetAccessPointCount(), made) << c.command;
        const CRiskZone& zone = *document.GetAccessPointsArray().GetAt(made - 1);
        EXPECT_EQ(zone.GetGeometryType(), c.geometry) << c.command;
        EXPECT_EQ(zone.GetDesignPoints().size(), c.points) << c.command;
    }
    EXPECT_EQ(document.GetAccessPointsArray().GetAt(0)->GetDesignPoints(),
              (std::vector<QPoint>{QPoint(expectedA.x(), expectedB.y()), QPoint(expectedB.x(), expectedA.y())}));
    EXPECT_EQ(formsShown.size(), 3u);

    // A press let go where it was leaves the shape open for its second click.
    command(View::RectangleCommand);
    press(a);
    EXPECT_EQ(document.GetAccessPointCount(), 3);
    press(b);
    EXPECT_EQ(document.GetAccessPointCount(), 4);
}
