#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/drawing/CAlertManager.h"

#include "LayoutCanvas.h"
#include "LayoutGeometrySupport.h"
#include "ManualIntervalTimer.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTimerEvent>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace LayoutMatrixSpace;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb StatusGrey = qRgb(60, 60, 60);
const QRgb StatusRed = qRgb(255, 0, 0);
const QRgb StatusYellow = qRgb(255, 210, 0);
const QRgb StatusGreen = qRgb(0, 255, 0);
const QRgb StatusSky = qRgb(0, 168, 255);
const QRgb IconBlue = qRgb(0, 0, 255);

// The drawn input: box (40, 20)-(140, 140), picture (40, 40)-(140, 140), so its alert is
// the square (40, 120)-(60, 140) around (50, 130).
const QRect DrawnBox = edges(40, 20, 140, 140);
const QRect DrawnPicture = edges(40, 40, 140, 140);
const QPoint DiscCentre(50, 130);
// Where the icon, scaled over the picture, is opaque; its upper left quarter is clear.
const QPoint IconLowerLeft(60, 60);
const QPoint IconClearQuarter(80, 100);

// Upper left pixel clear, the others blue: upside down it would hide the disc.
QImage cornerClearIcon()
{
    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.fill(IconBlue);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return icon;
}

template <class Element>
std::unique_ptr<Element> labelled(long id, const QRect& box, const QRect& picture)
{
    auto element = std::make_unique<Element>();
    element->SetId(id);
    element->SetRect(box);
    element->SetPictureRect(picture);
    return element;
}

std::unique_ptr<CLayoutInputElement> drawnInput(long id = 7)
{
    return labelled<CLayoutInputElement>(id, DrawnBox, DrawnPicture);
}

// The layout view's part: each timer event of the alerts moves them to the next phase,
// starting with 0; update() is the repaint asked.
class AlertWindow : public QObject
{
    Q_OBJECT

public:
    explicit AlertWindow(CAlertManager& manager) : m_manager(manager) {}

    int ticks = 0;
    int updates = 0;

public slots:
    void update() { ++updates; }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != CAlertManager::GetID())
            return;
        ++ticks;
        m_manager.UpdateAlerts(m_phase);
        m_phase = !m_phase;
    }

private:
    CAlertManager& m_manager;
    int m_phase = 0;
};

class AlertTest : public testing::Test
{
protected:
    AlertTest() : timer(new ManualIntervalTimer), manager(std::unique_ptr<IIntervalTimer>(timer)), window(manager) {}

    LayoutCanvas drawn()
    {
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { manager.Draw(&painter); });
        return canvas;
    }

    // Drawing and blinking without a timer.
    void showPhase(int phase)
    {
        manager.Continue();
        manager.UpdateAlerts(phase);
    }

    ManualIntervalTimer* timer;
    CAlertManager manager;
    AlertWindow window;
};

TEST_F(AlertTest, AddingAgainChangesTheStatusAndKeepsTheIconWhenNoneIsGiven)
{
    const auto input = drawnInput();
    EXPECT_EQ(manager.Add(nullptr, 1, cornerClearIcon()), 0);
    EXPECT_EQ(manager.Add(input.get(), 0, cornerClearIcon()), 1);
    EXPECT_EQ(manager.Add(input.get(), 2, QImage()), 0) << "0 means updated";
    EXPECT_EQ(manager.GetAlertCount(), 1);
    EXPECT_EQ(manager.GetStatus(7), 2);

    showPhase(0);
    const LayoutCanvas canvas = drawn();
    EXPECT_EQ(canvas.at(DiscCentre.x(), DiscCentre.y()), StatusGreen);
    EXPECT_EQ(canvas.at(IconLowerLeft.x(), IconLowerLeft.y()), IconBlue) << "the first icon stays";
}

TEST_F(AlertTest, OperationsOnAnIdWithoutAlertAnswerNothingDone)
{
    const auto input = drawnInput();
    manager.Add(input.get(), 3, QImage());
    EXPECT_EQ(manager.GetStatus(8), 255);
    EXPECT_EQ(manager.SetStatus(8, 1), 0);
    EXPECT_EQ(manager.SetIcon(8, cornerClearIcon()), 0);
    EXPECT_EQ(manager.Delete(8), 0);
    EXPECT_EQ(manager.GetAlertCount(), 1);

    EXPECT_EQ(manager.SetStatus(7, 4), 1);
    EXPECT_EQ(manager.GetStatus(7), 4);
    EXPECT_EQ(manager.SetIcon(7, cornerClearIcon()), 1);
    showPhase(1);
    EXPECT_EQ(drawn().at(IconLowerLeft.x(), IconLowerLeft.y()), IconBlue);

    EXPECT_EQ(manager.Delete(7), 1);
    EXPECT_EQ(manager.GetAlertCount(), 0);
    EXPECT_EQ(manager.GetStatus(7), 255);
    EXPECT_EQ(drawn().count(QRect(0, 0, 300, 200), White), 300 * 200);

    manager.Add(input.get(), 1, QImage());
    manager.RemoveAll();
    EXPECT_EQ(manager.GetAlertCount(), 0);
}

TEST_F(AlertTest, StartsOnlyOnceWithALiveWindowAndAPeriod)
{
    EXPECT_TRUE(manager.IsPaused()) << "a new manager draws nothing";
    EXPECT_EQ(manager.Stop(), 0) << "nothing runs yet";
    EXPECT_EQ(manager.Start(nullptr), 0);
    EXPECT_FALSE(timer->IsActive());

    EXPECT_EQ(manager.Start(&window), 1);
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(timer->IntervalMs(), 1000);
    EXPECT_EQ(manager.GetBlinkTime(), 1000u);
    EXPECT_EQ(manager.Start(&window), 0) << "already running";

    EXPECT_EQ(manager.Stop(), 1);
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(manager.Stop(), 0);

    CAlertManager noPeriod(std::make_unique<ManualIntervalTimer>(), 0);
    EXPECT_EQ(noPeriod.Start(&window), 0);
    CAlertManager noTimer(nullptr);
    EXPECT_EQ(noTimer.Start(&window), 0);
    EXPECT_TRUE(noPeriod.IsPaused() && noTimer.IsPaused());
}

TEST_F(AlertTest, AScopedPauseContinuesOnlyWhatItPaused)
{
    ASSERT_EQ(manager.Start(&window), 1);
    const auto pausedIn = [&](const std::function<void()>& body) {
        try {
            const CAlertManager::ScopedPause outer(manager);
            {
                const CAlertManager::ScopedPause inner(manager);
            }
            EXPECT_TRUE(manager.IsPaused()) << "an inner pause ends inside the outer one";
            body();
        } catch (const std::runtime_error&) {
        }
    };
    pausedIn([] {});
    EXPECT_FALSE(manager.IsPaused());
    pausedIn([] { throw std::runtime_error("removal failed"); });
    EXPECT_FALSE(manager.IsPaused());
    manager.Pause();
    pausedIn([] {});
    EXPECT_TRUE(manager.IsPaused()) << "a manager paused before stays paused";
}

TEST_F(AlertTest, EachTickTurnsThePhaseThroughTheWindowAndRepaintsIt)
{
    const auto input = drawnInput();
    manager.Add(input.get(), 0, cornerClearIcon());
    ASSERT_EQ(manager.Start(&window), 1);

    const QRgb expected[] = {StatusGrey, StatusRed, StatusGrey};
    for (int tick = 0; tick < 3; ++tick) {
        ASSERT_TRUE(timer->Elapse());
        EXPECT_EQ(window.ticks, tick + 1);
        EXPECT_EQ(window.updates, tick + 1);
        EXPECT_EQ(drawn().at(DiscCentre.x(), DiscCentre.y()), expected[tick]) << "tick " << tick;
    }

    // A paused manager neither blinks nor draws; the window still gets its timer events.
    manager.Pause();
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(window.ticks, 4);
    EXPECT_EQ(window.updates, 3);
    EXPECT_EQ(drawn().count(QRect(0, 0, 300, 200), White), 300 * 200);
    manager.Continue();
    EXPECT_EQ(drawn().at(DiscCentre.x(), DiscCentre.y()), StatusGrey) << "the phase of the last blink";
}

TEST_F(AlertTest, TicksAfterTheWindowIsGoneReachNothing)
{
    const auto input = drawnInput();
    manager.Add(input.get(), 0, QImage());
    auto shortLived = std::make_unique<AlertWindow>(manager);
    ASSERT_EQ(manager.Start(shortLived.get()), 1);
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(shortLived->ticks, 1);
    shortLived.reset();
    EXPECT_TRUE(timer->Elapse());
    EXPECT_EQ(manager.Stop(), 1);
}

TEST_F(AlertTest, ColoursAndIconFollowStatusAndPhase)
{
    struct Case {
        quint8 status;
        int phase;
        QRgb disc;
        bool icon;
    };
    const Case cases[] = {
        {0, 0, StatusGrey, false},  {0, 1, StatusRed, true},     {1, 0, StatusGrey, false},  {1, 1, StatusYellow, true},
        {2, 0, StatusGreen, true},  {2, 1, StatusGreen, true},   {3, 0, StatusGrey, false},  {3, 1, StatusGrey, false},
        {4, 0, StatusSky, true},    {4, 1, StatusSky, true},     {5, 1, StatusGrey, false},  {200, 0, StatusGrey, false},
    };
    const auto input = drawnInput();
    manager.Add(input.get(), 0, cornerClearIcon());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status) << ", phase " << c.phase);
        manager.SetStatus(7, c.status);
        showPhase(c.phase);
        const LayoutCanvas canvas = drawn();
        EXPECT_EQ(canvas.at(DiscCentre.x(), DiscCentre.y()), c.disc);
        EXPECT_EQ(canvas.at(IconLowerLeft.x(), IconLowerLeft.y()), c.icon ? IconBlue : White);
        EXPECT_EQ(canvas.at(IconClearQuarter.x(), IconClearQuarter.y()), White) << "the icon stands upright";
    }
}

TEST_F(AlertTest, TheDiscHasABlackRingOfATenthOfItsWidth)
{
    // A 20-wide disc in its square (40, 120)-(60, 140): a ring of 2 units on every side.
    const auto input = drawnInput();
    manager.Add(input.get(), 2, QImage());
    showPhase(1);
    const LayoutCanvas canvas = drawn();
    const auto runs = [&](QPoint at, QPoint step) {
        std::vector<std::pair<QRgb, int>> found;
        for (int i = 0; i < 24; ++i, at += step) {
            const QRgb colour = canvas.at(at.x(), at.y());
            if (found.empty() || found.back().first != colour)
                found.emplace_back(colour, 0);
            ++found.back().second;
        }
        return found;
    };
    // Rows and columns are sampled at unit centres, so the inner disc spans 15 or 16 of them.
    for (const auto& [from, step] : {std::pair(QPoint(38, DiscCentre.y()), QPoint(1, 0)),
                                     std::pair(QPoint(DiscCentre.x(), 118), QPoint(0, 1))}) {
        const auto found = runs(from, step);
        ASSERT_EQ(found.size(), 5u) << "through " << from.x() << ", " << from.y();
        EXPECT_EQ(found[0].first, White);
        EXPECT_EQ(found[1], std::pair(Black, 2));
        EXPECT_EQ(found[2].first, StatusGreen);
        EXPECT_GE(found[2].second, 15);
        EXPECT_LE(found[2].second, 16);
        EXPECT_EQ(found[3], std::pair(Black, 2));
        EXPECT_EQ(found[4].first, White);
    }
    const QRect square = edges(40, 120, 60, 140);
    EXPECT_EQ(canvas.count(edges(0, 0, 300, 200), White) - canvas.count(square, White), 300 * 200 - 20 * 20)
        << "nothing outside its square";
}

TEST(LayoutAlertPlacement, TheDiscSitsAtTheCornerOfTheElementKind)
{
    QFont labelFont;
    labelFont.setPixelSize(19); // a label strip of 20
    const QRect box = edges(0, 0, 100, 120);
    const QRect picture = edges(0, 20, 100, 120);
    const QRect labelSquare = edges(0, 100, 20, 120);
    const QRect smallSquare = edges(0, 111, 9, 120);
    struct Case {
        const char* kind;
        std::function<CLayoutElement*()> make;
        bool contained;
        QRect expected;
    };
    const auto solution = [&] {
        auto* element = new CLayoutESSElement;
        element->SetLabelFont(&labelFont);
        element->SetRect(box);
        return element;
    };
    const auto pictogram = [&] {
        auto* element = new CLayoutPictogram;
        element->SetRect(box);
        return element;
    };
    const Case cases[] = {
        {"input", [&] { return labelled<CLayoutInputElement>(1, box, picture).release(); }, false, labelSquare},
        {"input", [&] { return labelled<CLayoutInputElement>(1, box, picture).release(); }, true, smallSquare},
        {"safety relay", [&] { return labelled<CLayoutSafetyRelay>(1, box, picture).release(); }, true, labelSquare},
        {"IO module", [&] { return labelled<CLayoutIOModule>(1, box, picture).release(); }, true, labelSquare},
        {"PLC", [&] { return labelled<CLayoutPLC>(1, box, picture).release(); }, false, labelSquare},
        {"solution", solution, false, edges(80, 0, 100, 20)},
        {"solution", solution, true, smallSquare},
        {"pictogram", pictogram, false, smallSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.contained ? " in a container" : ""));
        CLayoutContainer container;
        std::unique_ptr<CLayoutElement> owned(c.make());
        CLayoutElement* element = owned.get();
        if (c.contained) {
            container.Add(owned.release());
            element->SetContainer(&container);
        }
        EXPECT_EQ(CLayoutAlert(element, 0, QImage()).CalculateRectForAlert(), c.expected);
    }
    EXPECT_TRUE(CLayoutAlert().CalculateRectForAlert().isNull());
}

TEST_F(AlertTest, AnAlertOfADestroyedElementIsDroppedUnread)
{
    auto input = drawnInput();
    manager.Add(input.get(), 2, cornerClearIcon());
    showPhase(1);
    input.reset();
    EXPECT_EQ(drawn().count(QRect(0, 0, 300, 200), White), 300 * 200);
    EXPECT_EQ(manager.GetAlertCount(), 0);

    // On a tick: the window is repainted so that the disc goes.
    input = drawnInput();
    manager.Add(input.get(), 0, QImage());
    ASSERT_EQ(manager.Start(&window), 1);
    input.reset();
    ASSERT_TRUE(timer->Elapse());
    EXPECT_EQ(manager.GetAlertCount(), 0);
    EXPECT_EQ(window.updates, 1);

    // An element that takes the id again gets an alert of its own.
    auto first = drawnInput();
    manager.Add(first.get(), 1, QImage());
    first.reset();
    const auto second = drawnInput();
    EXPECT_EQ(manager.Add(second.get(), 2, QImage()), 1);
    EXPECT_EQ(drawn().at(DiscCentre.x(), DiscCentre.y()), StatusGreen);
}

TEST_F(AlertTest, ACopyOfAnElementLivesApart)
{
    auto original = drawnInput(1);
    CLayoutInputElement copy(*original);
    copy.SetId(2);
    CLayoutElement assigned;
    assigned = *original;
    assigned.SetId(3);
    for (CLayoutElement* element : std::initializer_list<CLayoutElement*>{original.get(), &copy, &assigned})
        manager.Add(element, 2, QImage());
    showPhase(0);

    original.reset();
    EXPECT_EQ(drawn().at(DiscCentre.x(), DiscCentre.y()), StatusGreen) << "the copy's alert";
    EXPECT_EQ(manager.GetAlertCount(), 2);
    EXPECT_EQ(manager.GetStatus(1), 255);
    EXPECT_EQ(manager.GetStatus(3), 2);
}

} // namespace

#include "AlertTest.moc"
