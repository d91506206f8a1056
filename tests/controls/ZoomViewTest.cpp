#include "controls/CKeyState.h"
#include "controls/QZoomView.h"

#include "MouseInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <vector>

namespace {

// A drawing surface over the zoom view that records what the view tells it.
class RecordingZoomView : public QZoomView
{
public:
    RecordingZoomView()
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        resize(420, 320);
        SetScrollSizes(MapLoMetric, QSize(4000, 3000));
        SetBeepHook([this](unsigned type) { beeps.push_back(type); });
    }
    // A std::vector: Qt 6.4 compares two empty lists with a null pointer to memcmp.
    std::vector<unsigned> beeps;
    QList<std::pair<float, float>> zooms;
    using QZoomView::DrawGrid;
    using QZoomView::EnableGrid;

    QPoint clientCentre() const { return QPoint(viewport()->width() / 2, viewport()->height() / 2); }
    QPoint toPixels(const QPoint& viewPoint) const { return ViewTransform().map(QPointF(viewPoint)).toPoint(); }

protected:
    void OnDraw(QPainter* dc) override { dc->fillRect(QRect(-100000, -100000, 200000, 200000), Qt::white); }
    void OnZoom(float newFactor, float oldFactor) override { zooms.append({newFactor, oldFactor}); }
};

class ZoomViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKeyState::Clear();
        view.show();
    }
    void ctrlWheel(int delta)
    {
        const QPointF at(50, 50);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }
    QWidget* surface() { return view.viewport(); }
    RecordingZoomView view;
};

void expectNear(const QPoint& actual, const QPoint& expected, int tolerance, const char* what)
{
    EXPECT_LE(std::abs(actual.x() - expected.x()), tolerance) << what << ": x " << actual.x() << " vs " << expected.x();
    EXPECT_LE(std::abs(actual.y() - expected.y()), tolerance) << what << ": y " << actual.y() << " vs " << expected.y();
}

TEST_F(ZoomViewTest, ZoomToClampsAndIgnoresTheCurrentFactor)
{
    struct Case
    {
        float asked;
        float set;
    };
    for (const Case c : {Case{0.01f, 0.05f}, Case{50.0f, 20.0f}, Case{1.0f, 1.0f}}) {
        const float before = view.GetZoom();
        EXPECT_EQ(view.ZoomTo(c.asked), before);
        EXPECT_EQ(view.GetZoom(), c.set) << c.asked;
    }
    ASSERT_EQ(view.zooms.size(), 3);
    EXPECT_EQ(view.zooms[2], std::make_pair(1.0f, 20.0f));
    const QSize device = view.GetTotalDeviceSize();
    EXPECT_EQ(view.ZoomTo(1.0f), 1.0f);
    EXPECT_EQ(view.zooms.size(), 3) << "the current factor changes nothing";
    EXPECT_EQ(view.GetTotalDeviceSize(), device);
    view.ZoomTo(2.0f);
    EXPECT_NEAR(view.GetTotalDeviceSize().width(), 2 * device.width(), 1);
    EXPECT_EQ(view.GetPresetZoom(), 6) << "ZoomTo leaves the preset index alone";
}

TEST_F(ZoomViewTest, PresetStepsGoToTheNextPresetOrBeep)
{
    struct Case
    {
        float from;
        bool in;
        bool done;
        float to;
    };
    const Case cases[] = {
        {1.0f, true, true, 1.5f},     {1.0f, false, true, 0.6666667f}, {8.0f, true, false, 8.0f},
        {0.125f, false, false, 0.125f}, {6.0f, true, true, 8.0f},
    };
    for (const Case& c : cases) {
        view.ZoomTo(c.from);
        view.beeps.clear();
        EXPECT_EQ(c.in ? view.ZoomIn() : view.ZoomOut(), c.done) << c.from;
        EXPECT_EQ(view.GetZoom(), c.to) << c.from;
        EXPECT_EQ(view.beeps, c.done ? std::vector<unsigned>{} : std::vector<unsigned>{16u}) << c.from;
    }
    view.ZoomTo(1.0f);
    view.ZoomIn();
    EXPECT_EQ(view.GetPresetZoom(), 7);
    view.SetBeepType(QZoomView::NoBeep);
    view.ZoomTo(8.0f);
    view.beeps.clear();
    EXPECT_FALSE(view.ZoomIn());
    EXPECT_TRUE(view.beeps.empty());
    EXPECT_FALSE(view.CanZoomIn());
    EXPECT_TRUE(view.CanZoomOut());
}

TEST_F(ZoomViewTest, CtrlWheelStepsATenthAndPresetsFollowFromBetween)
{
    struct Case
    {
        int delta;
        float change;
    };
    for (const Case c : {Case{120, 0.1f}, Case{-120, -0.1f}, Case{60, -0.1f}, Case{240, 0.1f}}) {
        view.ZoomTo(1.0f);
        ctrlWheel(c.delta);
        EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f + c.change) << c.delta;
    }
    view.ZoomTo(1.0f);
    for (int i = 0; i < 3; ++i)
        ctrlWheel(120);
    EXPECT_NEAR(view.GetZoom(), 1.3f, 1e-5);
    EXPECT_TRUE(view.ZoomIn());
    EXPECT_EQ(view.GetZoom(), 1.5f);
    view.ZoomTo(1.0f);
    for (int i = 0; i < 3; ++i)
        ctrlWheel(120);
    EXPECT_TRUE(view.ZoomOut());
    EXPECT_EQ(view.GetZoom(), 1.0f);
}

TEST_F(ZoomViewTest, SetPresetsRefusesBadListsAndKeepsTheOld)
{
    struct Case
    {
        QList<float> factors;
        bool accepted;
        int index;
    };
    const Case cases[] = {
        {{0.04f, 1.0f}, false, 6}, {{0.5f, 21.0f}, false, 6}, {{1.0f, 1.0f, 2.0f}, false, 6},
        {{}, false, 6},            {{0.5f, 2.0f}, true, -1}, {{0.5f, 1.0f, 2.0f}, true, 1},
    };
    for (const Case& c : cases) {
        const int count = view.GetPresetCount();
        EXPECT_EQ(view.SetPresets(c.factors), c.accepted);
        EXPECT_EQ(view.GetPresetZoom(), c.index);
        EXPECT_EQ(view.GetPresetCount(), c.accepted ? c.factors.size() : count);
        EXPECT_EQ(view.GetZoom(), 1.0f);
    }
    EXPECT_TRUE(view.ZoomIn());
    EXPECT_EQ(view.GetZoom(), 2.0f);
}

TEST_F(ZoomViewTest, ASmallDrawingIsCentredAndZoomToWindowFitsItsWidth)
{
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(400, 200));
    const QSize device = view.GetTotalDeviceSize();
    const QSize client = view.viewport()->size();
    EXPECT_EQ(view.toPixels({0, 0}), QPoint((client.width() - device.width()) / 2, (client.height() - device.height()) / 2));

    view.resize(400 + view.width() - client.width(), 400 + view.height() - client.height()); // a square viewport
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(2000, 1000));
    view.ZoomToWindow();
    EXPECT_EQ(view.GetPresetZoom(), -1);
    const int fitted = view.GetTotalDeviceSize().width();
    EXPECT_LE(fitted, 400);
    EXPECT_GE(fitted, 396);
    EXPECT_LT(view.GetTotalDeviceSize().height(), 210);
    // The whole drawing is visible.
    EXPECT_EQ(view.VisibleRect(), QRect(0, 0, 2000, 1000));
}

// A page set again at the factor the view shows (a layout view does so on every change of its
// document) is measured at that factor: fitted, it stays where the fit put it.
TEST_F(ZoomViewTest, ANewPageIsMeasuredAtTheShownFactor)
{
    // A page smaller than the viewport at its own size, as a machine photo is: fitted, it is
    // shown larger. The layout views' bars, which show only when the drawing needs them.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(400, 200));
    // The bars a page does not need leave the viewport, as between two user actions.
    QCoreApplication::sendPostedEvents();
    view.ZoomToWindow();
    QCoreApplication::sendPostedEvents();
    const QSize fitted = view.GetTotalDeviceSize();
    const QPoint origin = view.toPixels({0, 0});
    const float factor = view.GetZoom();
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(400, 200));
    view.ZoomToWindow();
    EXPECT_EQ(view.GetZoom(), factor);
    EXPECT_EQ(view.GetTotalDeviceSize(), fitted);
    EXPECT_EQ(view.toPixels({0, 0}), origin);
}

TEST_F(ZoomViewTest, VisibleRectIsThePartInTheViewportInDrawingCoordinates)
{
    const QRect visible = view.VisibleRect();
    const double mmPerPixel = 254.0 / view.logicalDpiX();
    EXPECT_EQ(visible.left(), 0);
    EXPECT_NEAR(visible.width(), view.viewport()->width() * mmPerPixel, 2);
    EXPECT_NEAR(visible.top() + visible.height(), 3000, 1) << "the top of the drawing shows first";
    view.OnScrollBy(QSize(100, 0));
    EXPECT_NEAR(view.VisibleRect().left(), 100 * mmPerPixel, 2);
}

TEST_F(ZoomViewTest, ClicksZoomOnePresetAroundThePointAndDragsToTheRectangle)
{
    view.SetZoomMode(QZoomView::ModeZoomIn);
    const QPoint clicked(300, 250);
    const QPoint spot = view.ClientToView(clicked);
    SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, clicked);
    SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, clicked);
    EXPECT_EQ(view.GetZoom(), 1.5f);
    expectNear(view.toPixels(spot), view.clientCentre(), 1, "the clicked point comes to the centre");

    SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, clicked, Qt::ControlModifier);
    SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, clicked, Qt::ControlModifier);
    EXPECT_EQ(view.GetZoom(), 1.0f) << "Ctrl turns the click into a zoom out";

    SendMouse(surface(), QEvent::MouseButtonPress, Qt::RightButton, clicked);
    EXPECT_EQ(view.GetZoom(), 0.6666667f) << "the right button zooms the other way";

    view.ZoomTo(1.0f);
    view.OnScrollBy(QSize(-10000, -10000));
    const QPoint from(60, 60), to(260, 160);
    const QPoint centre = view.ClientToView((from + to) / 2);
    SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, from);
    SendMouse(surface(), QEvent::MouseMove, Qt::NoButton, to);
    const QImage shot = surface()->grab().toImage();
    int dark = 0;
    for (int x = from.x() + 5; x < to.x() - 5; ++x)
        dark += qGray(shot.pixel(x, from.y())) < 64;
    EXPECT_GT(dark, 20) << "the rubber band is painted over the drawing";
    SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, to);
    EXPECT_EQ(view.GetPresetZoom(), -1);
    EXPECT_GT(view.GetZoom(), 1.8f);
    EXPECT_LT(view.GetZoom(), 2.1f);
    expectNear(view.toPixels(centre), view.clientCentre(), 2, "the rectangle is centred");
}

TEST_F(ZoomViewTest, EscapeOrTheRightButtonDuringADragDoNothing)
{
    view.SetZoomMode(QZoomView::ModeZoomIn);
    const QPoint before = view.GetScrollPosition();
    SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, {60, 60});
    SendMouse(surface(), QEvent::MouseMove, Qt::NoButton, {260, 160});
    QTest::keyClick(&view, Qt::Key_Escape);
    SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, {260, 160});

    SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, {60, 60});
    SendMouse(surface(), QEvent::MouseMove, Qt::NoButton, {260, 160});
    SendMouse(surface(), QEvent::MouseButtonPress, Qt::RightButton, {260, 160});
    SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, {260, 160});

    EXPECT_EQ(view.GetZoom(), 1.0f);
    EXPECT_TRUE(view.zooms.isEmpty());
    EXPECT_EQ(view.GetScrollPosition(), before);
    EXPECT_EQ(view.GetActiveTracker(), nullptr);
}

TEST_F(ZoomViewTest, SpaceOrThePanModeDragsTheDrawingAlong)
{
    for (const QZoomView::ZoomViewMode mode : {QZoomView::ModeNone, QZoomView::ModeZoomIn, QZoomView::ModePan}) {
        view.SetZoomMode(mode);
        view.OnScrollBy(QSize(-10000, -10000));
        view.OnScrollBy(QSize(100, 100));
        const bool space = mode != QZoomView::ModePan;
        if (space)
            QTest::keyPress(&view, Qt::Key_Space);
        SendMouse(surface(), QEvent::MouseButtonPress, Qt::LeftButton, {200, 150});
        SendMouse(surface(), QEvent::MouseMove, Qt::NoButton, {195, 148});
        SendMouse(surface(), QEvent::MouseMove, Qt::NoButton, {150, 100});
        SendMouse(surface(), QEvent::MouseButtonRelease, Qt::LeftButton, {150, 100});
        if (space)
            QTest::keyRelease(&view, Qt::Key_Space);
        EXPECT_EQ(view.GetScrollPosition(), QPoint(150, 150)) << "mode " << mode;
        EXPECT_EQ(view.GetZoom(), 1.0f) << "mode " << mode;
    }
    view.SetZoomMode(QZoomView::ModeNone);
    DragMouse(surface(), {200, 150}, {150, 100});
    EXPECT_EQ(view.GetScrollPosition(), QPoint(150, 150)) << "without Space no mode pans";
}

TEST_F(ZoomViewTest, TheGridDrawsFineMillimetreAndCoarseCentimetreLines)
{
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1000, 500));
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    auto draw = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setWorldTransform(view.DrawingTransform());
        view.DrawGrid(&painter);
    };
    draw();
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(255, 255, 255)) << "the grid is off";

    view.EnableGrid(true);
    draw();
    const QTransform toPixels = view.DrawingTransform();
    const int row = qRound(toPixels.map(QPointF(0, 255)).y());
    auto coloursNear = [&](int x) {
        QSet<QRgb> found;
        const int column = qRound(toPixels.map(QPointF(x, 0)).x());
        for (int c = column - 1; c <= column + 1; ++c)
            found.insert(image.pixel(c, row) & 0xFFFFFF);
        return found;
    };
    const QRgb fine = qRgb(255, 209, 149) & 0xFFFFFF;
    const QRgb coarse = qRgb(255, 144, 0) & 0xFFFFFF;
    for (int x : {300, 500, 700}) {
        EXPECT_TRUE(coloursNear(x).contains(coarse)) << x;
        EXPECT_FALSE(coloursNear(x).contains(fine) && !coloursNear(x).contains(coarse)) << x;
    }
    for (int x : {540, 550, 560}) {
        EXPECT_TRUE(coloursNear(x).contains(fine)) << x;
        EXPECT_FALSE(coloursNear(x).contains(coarse)) << x;
    }
}

TEST_F(ZoomViewTest, CursorsComeFromPicturesAndFollowTheModeAndKeys)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto picture = [&](const char* name, QColor colour, int size) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    EXPECT_TRUE(QZoomView::LoadCursor(QZoomView::ZoomInCursor, picture("in.png", Qt::green, 20)));
    EXPECT_TRUE(QZoomView::LoadCursor(QZoomView::ZoomOutCursor, picture("out.png", Qt::red, 24)));
    EXPECT_TRUE(QZoomView::LoadCursor(QZoomView::DragOpenCursor, picture("open.png", Qt::blue, 28)));
    EXPECT_FALSE(QZoomView::LoadCursor(QZoomView::BeamCursor, QString()));
    EXPECT_FALSE(QZoomView::LoadCursor(QZoomView::AddVertexCursor, dir.filePath("missing.png")));
    EXPECT_EQ(QZoomView::GetBeamCursor(), nullptr);
    EXPECT_EQ(QZoomView::GetAddVertexCursor(), nullptr);

    auto shownSize = [&] { return surface()->cursor().pixmap().width(); };
    EXPECT_EQ(view.SetZoomMode(QZoomView::ModeZoomIn), QZoomView::ModeNone);
    EXPECT_EQ(shownSize(), 20);
    QTest::keyPress(&view, Qt::Key_Control);
    EXPECT_EQ(shownSize(), 24) << "Ctrl swaps zoom in and out";
    QTest::keyRelease(&view, Qt::Key_Control);
    EXPECT_EQ(shownSize(), 20);
    QTest::keyPress(&view, Qt::Key_Space);
    EXPECT_EQ(shownSize(), 28) << "Space shows the open hand";
    QTest::keyRelease(&view, Qt::Key_Space);
    view.SetZoomMode(QZoomView::ModeDraw);
    EXPECT_EQ(shownSize(), 20) << "a cursor that is not loaded leaves the shown one";
    for (int type = 0; type < QZoomView::CursorCount; ++type)
        QZoomView::LoadCursor(QZoomView::CursorType(type), QString());
}

TEST(ZoomViewCursors, TheProjectDrawsAllEight)
{
    QZoomView::LoadProjectCursors();
    ASSERT_NE(QZoomView::GetCursor(QZoomView::ZoomInCursor), nullptr);
    EXPECT_EQ(QZoomView::GetCursor(QZoomView::ZoomInCursor)->hotSpot(), QPoint(13, 13));
    for (int type = 0; type < QZoomView::CursorCount; ++type) {
        const QCursor* cursor = QZoomView::GetCursor(QZoomView::CursorType(type));
        ASSERT_NE(cursor, nullptr) << type;
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << type;
        const QImage picture = cursor->pixmap().toImage();
        EXPECT_EQ(picture.pixelColor(0, 31).alpha(), 0) << type << ": the corner is see-through";
        QZoomView::LoadCursor(QZoomView::CursorType(type), QString());
    }
}

} // namespace
