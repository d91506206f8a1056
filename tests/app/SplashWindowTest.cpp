#include "ManualIntervalTimer.h"
#include "app/CSplashWindow.h"
#include "app/SplashPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

#include <thread>

namespace {
void deliverQueuedCalls()
{
    QCoreApplication::processEvents();
}

// Paint events of the window beyond its progress bar: the step text was redrawn.
class PaintWatcher : public QObject
{
public:
    QRect bar;
    int windowPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !bar.contains(static_cast<QPaintEvent*>(event)->rect()))
            ++windowPaints;
        return false;
    }
};

// Text drawn in white over the dark band; anti-aliasing leaves few pixels quite white.
int brightPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) > 160;
    return count;
}
} // namespace

class SplashWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { splash.SetBitmap(ReadSplashPicture(), 55, 36); }
    QProgressBar* bar() const { return splash.findChild<QProgressBar*>(); }

    // Owned by the splash window.
    ManualIntervalTimer* animation = new ManualIntervalTimer;
    CSplashWindow splash{std::unique_ptr<IIntervalTimer>(animation)};
};

TEST_F(SplashWindowTest, StartsOnceWithAPictureCentredOnTheScreen)
{
    CSplashWindow bare;
    bare.SetBitmap(QImage(), 1, 1);
    EXPECT_FALSE(bare.Start());
    EXPECT_FALSE(bare.isVisible());

    splash.SetBitmap(QImage(10, 10, QImage::Format_RGB32), 0, 0); // the first picture stays
    ASSERT_TRUE(splash.Start());
    EXPECT_EQ(splash.size(), QSize(521, 326));
    EXPECT_EQ(splash.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_FALSE(splash.Start());
    EXPECT_TRUE(splash.isVisible());

    splash.Hide();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.Start());
}

TEST_F(SplashWindowTest, AStepFromAWorkerThreadIsShownOnTheMainThread)
{
    ASSERT_TRUE(splash.Start());
    const QRect textArea(55, 326 - 36, 250, 14);
    EXPECT_EQ(brightPixels(splash.grab().toImage(), textArea), 0);

    std::thread([this] { splash.SetStep(40, QStringLiteral("Loading layout resources ...")); }).join();
    EXPECT_EQ(bar(), nullptr); // queued until the main thread takes its events
    deliverQueuedCalls();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->value(), 40);
    EXPECT_EQ(bar()->geometry(), QRect(58, 326 - 20, 521 - 63, 16));
    EXPECT_EQ(splash.GetText(), QStringLiteral("Loading layout resources ..."));
    EXPECT_GT(brightPixels(splash.grab().toImage(), textArea), 20);
}

TEST_F(SplashWindowTest, OnlyANewTextRedrawsTheWindow)
{
    ASSERT_TRUE(splash.Start());
    splash.SetStep(10, QStringLiteral("Loading interface..."));
    deliverQueuedCalls();
    PaintWatcher watcher;
    watcher.bar = bar()->geometry();
    splash.installEventFilter(&watcher);

    splash.SetStep(20, QString()); // reports nothing
    splash.SetStep(30, QStringLiteral("Loading interface..."));
    deliverQueuedCalls();
    EXPECT_EQ(bar()->value(), 30);
    EXPECT_EQ(watcher.windowPaints, 0);

    splash.SetStep(31, QStringLiteral("Loading Completed!"));
    deliverQueuedCalls();
    EXPECT_GE(watcher.windowPaints, 1);
}

// A new text redraws only the band it stands in: what the screen shows must still be the whole
// window drawn afresh, from a long text to a shorter one, its shadow line included.
TEST_F(SplashWindowTest, TheScreenShowsEachStepsTextAsAWholeRedrawWould)
{
    ASSERT_TRUE(splash.Start());
    QScreen* screen = QGuiApplication::primaryScreen();
    for (const char* text : {"Loading the layout resources and the default element pictures ...", "Done!", "Loading UDM"}) {
        SCOPED_TRACE(text);
        splash.SetStep(50, QString::fromLatin1(text));
        deliverQueuedCalls();
        const QImage shown = screen->grabWindow(splash.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_EQ(shown, whole);
    }
}

// White text over a black shadow one pixel lower and to the left, at 10.5 pixels: the window
// must show it as plain text drawn over the picture does, whichever way it lays the text out.
TEST_F(SplashWindowTest, TheStepTextStandsWhiteOverItsShadowAsPlainTextWould)
{
    ASSERT_TRUE(splash.Start());
    const QString text = QStringLiteral("Loading UDM Libraries... gÿ ÄÖÜ");
    splash.SetStep(50, text);
    deliverQueuedCalls();

    QImage expected = ReadSplashPicture();
    {
        QPainter painter(&expected);
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(10.5 * 72.0 / splash.logicalDpiY());
        painter.setFont(font);
        const QSizeF size(521, 326);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(QPointF(55, 326 - 36 + 1), size), Qt::AlignLeft | Qt::AlignTop, text);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(QPointF(55 + 1, 326 - 36), size), Qt::AlignLeft | Qt::AlignTop, text);
    }
    // Above the bar, whose own drawing is another test's.
    const QRect band(0, 0, 521, bar()->geometry().top());
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(band), expected.copy(band));
    EXPECT_GT(brightPixels(shown, QRect(55, 326 - 36, 250, 14)), 20);
}

TEST_F(SplashWindowTest, AnimationStepsOnceASecondUntilAStepStopsIt)
{
    ASSERT_TRUE(splash.Start());
    splash.SetAnimation(15, 45, 3);
    deliverQueuedCalls();
    EXPECT_EQ(animation->IntervalMs(), 1000);
    std::vector<int> shown{bar()->value()};
    while (animation->Elapse())
        shown.push_back(bar()->value());
    EXPECT_EQ(shown, (std::vector<int>{15, 25, 35, 45}));

    splash.SetAnimation(15, 45, 3);
    deliverQueuedCalls();
    ASSERT_TRUE(animation->Elapse());
    EXPECT_EQ(bar()->value(), 25);
    splash.SetStep(50, QStringLiteral("Loading Completed!"));
    deliverQueuedCalls();
    EXPECT_FALSE(animation->IsActive());
    EXPECT_EQ(bar()->value(), 50);

    // A bar never leaves its range, however long the steps.
    splash.SetAnimation(90, 150, 2);
    deliverQueuedCalls();
    while (animation->Elapse())
        ;
    EXPECT_EQ(bar()->value(), 100);

    // No steps: the bar only moves to the start.
    splash.SetAnimation(5, 45, 0);
    deliverQueuedCalls();
    EXPECT_EQ(bar()->value(), 5);
    EXPECT_FALSE(animation->IsActive());

    // Hiding the window ends its animation.
    splash.SetAnimation(15, 45, 3);
    deliverQueuedCalls();
    splash.Hide();
    EXPECT_FALSE(animation->IsActive());
}

TEST_F(SplashWindowTest, ABarColourBeforeAnyStepCreatesTheBarAtZero)
{
    ASSERT_TRUE(splash.Start());
    std::thread([this] { splash.SetBarColor(Qt::darkGreen); }).join();
    deliverQueuedCalls();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(bar()->palette().color(QPalette::Highlight), QColor(Qt::darkGreen));
}

// Each step repaints at once: the bar is the plain one, its chunks in the bar's colour up to
// the position and nothing of it beyond.
TEST_F(SplashWindowTest, TheBarShowsItsPositionInTheBarsColour)
{
    ASSERT_TRUE(splash.Start());
    splash.SetBarColor(Qt::red);
    splash.SetStep(50, QStringLiteral("Loading interface..."));
    deliverQueuedCalls();
    const QImage shown = bar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto redPixels = [&shown](double from, double to) {
        int count = 0;
        for (int x = int(shown.width() * from); x < int(shown.width() * to); ++x)
            count += shown.pixel(x, shown.height() / 2) == qRgb(255, 0, 0);
        return count;
    };
    EXPECT_GT(redPixels(0.05, 0.45), shown.width() / 5);
    EXPECT_EQ(redPixels(0.55, 0.95), 0);
}

TEST_F(SplashWindowTest, AMessageDuringStartUpIsShownWithTheWindowHidden)
{
    ASSERT_TRUE(splash.Start());
    bool visibleDuringMessage = true;
    EXPECT_EQ(CSplashWindow::HiddenWhile(&splash, [&] {
                  visibleDuringMessage = splash.isVisible();
                  return 7;
              }),
              7);
    EXPECT_FALSE(visibleDuringMessage);
    EXPECT_TRUE(splash.isVisible());

    // A window already hidden stays hidden, and without one the message is still shown.
    splash.Hide();
    CSplashWindow::HiddenWhile(&splash, [] { return 0; });
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(CSplashWindow::HiddenWhile(nullptr, [] { return 3; }), 3);
}

// A start-up over within the delay shows no splash window; a longer one shows it, with what the
// steps reported meanwhile, as a window started at once shows them.
class DelayedSplashWindowTest : public SplashWindowTest
{
protected:
    void startLater()
    {
        later.StartAfter(CSplashWindow::ShowDelayMs, [this] {
            ++reads;
            return ReadSplashPicture();
        }, 55, 36);
    }
    QProgressBar* laterBar() const { return later.findChild<QProgressBar*>(); }

    ManualIntervalTimer* showing = new ManualIntervalTimer;
    CSplashWindow later{std::make_unique<ManualIntervalTimer>(), std::unique_ptr<IIntervalTimer>(showing)};
    int reads = 0;
};

TEST_F(DelayedSplashWindowTest, ShowsAfterItsDelayWhatTheStepsReportedMeanwhile)
{
    startLater();
    EXPECT_EQ(showing->IntervalMs(), CSplashWindow::ShowDelayMs);
    const QString text = QStringLiteral("Loading UDM Libraries...");
    for (CSplashWindow* window : {&later, &splash}) {
        window->SetBarColor(Qt::red);
        window->SetStep(40, text);
    }
    deliverQueuedCalls();
    EXPECT_FALSE(later.isVisible());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(laterBar(), nullptr);

    ASSERT_TRUE(showing->Elapse());
    ASSERT_TRUE(later.isVisible());
    EXPECT_FALSE(showing->IsActive());
    EXPECT_EQ(reads, 1);
    ASSERT_NE(laterBar(), nullptr);
    EXPECT_EQ(laterBar()->value(), 40);
    EXPECT_EQ(later.GetText(), text);
    ASSERT_TRUE(splash.Start());
    EXPECT_EQ(later.grab().toImage(), splash.grab().toImage());
}

TEST_F(DelayedSplashWindowTest, AStartOverBeforeItsDelayReadsAndShowsNothing)
{
    startLater();
    later.SetStep(40, QStringLiteral("Loading interface..."));
    deliverQueuedCalls();
    later.Hide();

    EXPECT_FALSE(showing->Elapse());
    EXPECT_FALSE(later.isVisible());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(laterBar(), nullptr);
}

// The splash window stays on top: shown during a message, it would hide it.
TEST_F(DelayedSplashWindowTest, AMessageDuringItsDelayShowsFirstAndTheWindowAfterIt)
{
    startLater();
    bool waitingDuringMessage = true;
    CSplashWindow::HiddenWhile(&later, [&] {
        waitingDuringMessage = showing->IsActive();
        return 0;
    });
    EXPECT_FALSE(waitingDuringMessage);
    EXPECT_FALSE(later.isVisible());
    EXPECT_EQ(showing->IntervalMs(), 0);
    ASSERT_TRUE(showing->Elapse());
    EXPECT_TRUE(later.isVisible());

    // A start that ended during the message shows no window after it.
    later.Hide();
    startLater();
    CSplashWindow::HiddenWhile(&later, [&] {
        later.Hide();
        return 0;
    });
    EXPECT_FALSE(showing->IsActive());
    EXPECT_FALSE(later.isVisible());
}

TEST(SplashPictureTest, IsTheProgramsPictureWithADarkTextBand)
{
    const QImage picture = ReadSplashPicture();
    ASSERT_EQ(picture.size(), QSize(521, 326));
    // Drawn onto the window as it is, without a conversion at each paint.
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    // Artwork, not a blank or uniform fill.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 100);
    // Where the step text (white) and the progress bar go.
    const QRect band(55, 280, 400, 40);
    int brightest = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            brightest = std::max(brightest, qGray(picture.pixel(x, y)));
    EXPECT_LT(brightest, 64);
}

TEST(SplashPictureTest, ASmallerPictureIsStretchedToTheWindow)
{
    // Left half red, right half blue.
    const QImage picture = ReadSplashPicture(64001);
    ASSERT_EQ(picture.size(), QSize(521, 326));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(200, 30, 30));
    EXPECT_EQ(picture.pixelColor(250, 315), QColor(200, 30, 30));
    EXPECT_EQ(picture.pixelColor(270, 10), QColor(30, 30, 200));
    EXPECT_EQ(picture.pixelColor(510, 315), QColor(30, 30, 200));
}

TEST(SplashPictureTest, AMissingOrDamagedPictureLeavesTheWindowUnableToStart)
{
    // The program has no bitmap 64000; 64002 is a picture cut off after its first bytes.
    for (const int id : {64000, 64002}) {
        const QImage picture = ReadSplashPicture(id);
        EXPECT_TRUE(picture.isNull()) << id;
        CSplashWindow splash;
        splash.SetBitmap(picture, 55, 36);
        EXPECT_FALSE(splash.Start()) << id;
        EXPECT_FALSE(splash.isVisible()) << id;
    }
}
