#include "controls/C2DGraphCtrl.h"
#include "FileSizeCap.h"
#include "PopupMenuAnswer.h"
#include "RecordingApp.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using CustomUICtrls::C2DGraphCtrl;

namespace {

using Points = std::vector<C2DGraphCtrl::Point>;

Points line(double x0, double x1, double y0, double y1, int count = 11)
{
    Points points;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        points.push_back({x0 + t * (x1 - x0), y0 + t * (y1 - y0)});
    }
    return points;
}

// The pixel of a graph value on a picture of the graph, taken as a share of the plot, which
// lies inside the margins (10 % of the width on each side, 12.5 % of the height).
QPoint pixelOf(const C2DGraphCtrl& graph, const QSize& picture, double x, double y)
{
    const double hm = int(picture.width() * 0.1f);
    const double vm = int(picture.height() * 0.125f);
    const double fx = (x - graph.GetXLower()) / graph.GetXUpper();
    const double fy = (y - graph.GetYLower()) / graph.GetYUpper();
    return QPoint(qRound(hm + fx * (picture.width() - 2 * hm)), qRound(picture.height() - vm - fy * (picture.height() - 2 * vm)));
}

QRgb colourAt(const QImage& image, const QPoint& p)
{
    return image.pixel(p) & 0xFFFFFF;
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xFFFFFF;
}

// Thin lines may fall one pixel either side of where the share of the plot puts them.
bool colourNear(const QImage& image, const QPoint& p, QRgb colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (colourAt(image, p + QPoint(dx, 0)) == colour)
            return true;
    return false;
}

struct GraphTest : ::testing::Test
{
    QWidget window;
    C2DGraphCtrl* graph = new C2DGraphCtrl(&window);

    void SetUp() override
    {
        graph->resize(400, 300);
        window.resize(420, 320);
    }

    QImage picture() { return graph->grab().toImage(); }
};

// Runs `action` on the popup or file dialog once it shows.
void onceShown(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
}

} // namespace

TEST_F(GraphTest, AutoScaleChoosesStepsFormatsAndLowerBounds)
{
    const struct
    {
        const char* what;
        Points points;
        double xLower, xUpper, xStep;
        const char* xFormat;
        double yLower, yUpper, yStep;
        const char* yFormat;
    } cases[] = {
        {"x 10 to 20, y 0 to 20", line(10, 20, 0, 20), 10, 20, 1, "%.0f", 0, 20, 10, "%.0f"},
        {"x 5 to 12, y up to 4.9", line(5, 12, 0, 4.9), 4.9, 12, double(0.1f), "%.2f", 0, 4.9, double(0.1f), "%.2f"},
        {"x 0 to 5, y 1 to 7", line(0, 5, 1, 7), 0, 5, 0.5, "%.1f", 0, 7, 1, "%.f"},
        {"first x 3", line(3, 20, 2, 50), 3, 20, 1, "%.0f", 0, 50, 10, "%.0f"},
        {"first x 3.4", line(3.4, 20, 2, 50), 3, 20, 1, "%.0f", 0, 50, 10, "%.0f"},
        {"first x 3.6", line(3.6, 20, 2, 50), 3, 20, 1, "%.0f", 0, 50, 10, "%.0f"},
        {"y below zero", line(0, 150, -35, 10), 0, 150, 10, "%.0f", -35, 10, 1, "%.0f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        graph->SetPoints(c.points, true);
        EXPECT_NEAR(graph->GetXLower(), c.xLower, 1e-6);
        EXPECT_DOUBLE_EQ(graph->GetXUpper(), c.xUpper);
        EXPECT_DOUBLE_EQ(graph->GetXStep(), c.xStep);
        EXPECT_EQ(graph->GetXFormat(), QLatin1String(c.xFormat));
        EXPECT_NEAR(graph->GetYLower(), c.yLower, 1e-6);
        EXPECT_DOUBLE_EQ(graph->GetYUpper(), c.yUpper);
        EXPECT_DOUBLE_EQ(graph->GetYStep(), c.yStep);
        EXPECT_EQ(graph->GetYFormat(), QLatin1String(c.yFormat));
    }
}

TEST_F(GraphTest, PointsOutsideFixedAxesAreDroppedAndTheLimitSetsTheCrossing)
{
    graph->SetPoints({{-1, 5}, {50, 50}, {150, 5}, {60, 101}, {70, 20}}, false);
    EXPECT_EQ(graph->GetPoints(), (Points{{50, 50}, {70, 20}}));
    EXPECT_DOUBLE_EQ(graph->GetXStep(), 10);
    EXPECT_EQ(graph->GetXFormat(), QLatin1String("%d"));

    const struct
    {
        const char* what;
        Points points;
        double limit;
        int crossing;
        bool allBeyond;
    } cases[] = {
        {"rising", line(0, 10, 0, 10), 5, 6, false},
        {"falling", line(0, 10, 10, 0), 5, 5, false},
        {"all beyond", line(0, 10, 8, 10), 5, 0, true},
        {"falling, all below", line(0, 10, 10, 0), 20, 0, false},
        {"no limit", line(0, 10, 0, 10), DBL_MAX, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        graph->SetPoints(c.points, true, c.limit);
        EXPECT_EQ(graph->GetCrossingIndex(), c.crossing);
        EXPECT_EQ(graph->IsAllBeyondLimit(), c.allBeyond);
    }
    graph->SetPoints({}, true, 5);
    EXPECT_TRUE(graph->GetPoints().empty());
    EXPECT_EQ(graph->GetCrossingIndex(), 0);
}

TEST_F(GraphTest, TheLightFillIsEightyPercentTowardWhite)
{
    EXPECT_EQ(graph->GetLightColor(), QColor(255, 204, 204));
    graph->SetCurveColor(QColor(0, 0, 255));
    EXPECT_EQ(graph->GetLightColor(), QColor(204, 204, 255));
    graph->SetCurveColor(QColor(100, 150, 200));
    EXPECT_EQ(graph->GetLightColor(), QColor(224, 234, 244));
}

TEST_F(GraphTest, FillsShowTheLightAndTheBeyondLimitColours)
{
    const QRgb light = rgb(204, 204, 255);
    const QRgb beyond = rgb(255, 204, 204);
    const struct
    {
        const char* what;
        Points points;
        double limit;
        double xA, xB; // sampled at y 0.75
        QRgb a, b;
    } cases[] = {
        {"rising", line(0, 10, 0, 10), 5, 2.25, 9.25, light, beyond},
        {"falling", line(0, 10, 10, 0), 5, 1.25, 8.25, beyond, light},
        {"all beyond", line(0, 10, 8, 10), 5, 1.25, 8.25, beyond, beyond},
        {"no limit", line(0, 10, 0, 10), DBL_MAX, 2.25, 9.25, light, light},
    };
    graph->m_bFill = 1;
    graph->SetCurveColor(QColor(0, 0, 255));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        graph->SetPoints(c.points, true, c.limit);
        const QImage image = picture();
        EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), c.xA, 0.75)), c.a);
        EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), c.xB, 0.75)), c.b);
        EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), c.xA, 9.75)), rgb(255, 255, 255)) << "above the curve";
    }
}

TEST_F(GraphTest, ACurveBeyondItsLimitIsDrawnWithTheLimitPen)
{
    graph->SetCurveColor(QColor(0, 0, 255));
    graph->SetPoints(line(0, 100, 60, 60), false, 50);
    QImage image = picture();
    EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), 22.5, 60)), rgb(255, 0, 0));
    graph->SetPoints(line(0, 100, 60, 60), false, 70);
    image = picture();
    EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), 22.5, 60)), rgb(0, 0, 255));
}

TEST_F(GraphTest, ASmallClientDrawsNothing)
{
    graph->SetPoints(line(0, 10, 0, 10), true);
    for (const int width : {10, 11}) {
        SCOPED_TRACE(width);
        graph->resize(width, 200);
        QImage image(graph->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        graph->Draw(painter);
        painter.end();
        QImage untouched(graph->size(), QImage::Format_RGB32);
        untouched.fill(Qt::magenta);
        EXPECT_EQ(image == untouched, width == 10);
    }
    graph->resize(200, 10);
    EXPECT_EQ(graph->RenderToEnhMetaFile()->GetBitmap().pixel(5, 2), 0u) << "transparent";
}

TEST_F(GraphTest, AnAxisWithoutExtentDrawsTheOtherGridOnly)
{
    graph->SetPoints(line(0, 10, 0, 0), true);
    ASSERT_DOUBLE_EQ(graph->GetYUpper(), 0);
    const QImage image = picture();
    const int hm = int(400 * 0.1f);
    const int vm = int(300 * 0.125f);
    int grey = 0;
    for (int x = hm + 10; x < 400 - hm - 10; ++x)
        grey += colourAt(image, QPoint(x, 150)) == rgb(200, 200, 200);
    EXPECT_GE(grey, 15) << "the vertical grid lines";
    int horizontal = 0;
    for (int y = vm + 10; y < 300 - vm - 10; ++y)
        horizontal += colourAt(image, QPoint(hm + 22, y)) != rgb(255, 255, 255);
    EXPECT_EQ(horizontal, 0) << "no horizontal grid line";
}

TEST_F(GraphTest, AMarkedPointMustLieWithinThePoints)
{
    EXPECT_FALSE(graph->SetMarkedPoint(1, 1)) << "no points";
    graph->SetPoints(line(0, 10, 0, 10), true);
    ASSERT_TRUE(graph->SetMarkedPoint(5.25, 5.25));
    const QImage image = picture();
    EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), 5.25, 5.25)), rgb(0, 0, 255));
    EXPECT_TRUE(colourNear(image, pixelOf(*graph, image.size(), 5.25, 8.75), rgb(0, 0, 255))) << "vertical line";
    EXPECT_FALSE(graph->SetMarkedPoint(10.5, 1));
    EXPECT_FALSE(graph->HasMarkedPoint());
    const QImage after = picture();
    EXPECT_FALSE(colourNear(after, pixelOf(*graph, after.size(), 5.25, 8.75), rgb(0, 0, 255)));
}

TEST_F(GraphTest, TheCrosshairWritesGraphCoordinatesFromTheSecondMove)
{
    QLabel readout;
    EXPECT_FALSE(graph->SetCoordinatesWnd(nullptr, QStringLiteral("%.1f")));
    ASSERT_TRUE(graph->SetCoordinatesWnd(&readout, QStringLiteral("%.0f;%.0f")));
    graph->SetPoints(line(0, 10, 0, 10), true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    picture();
    const auto move = [this](const QPoint& at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), graph->mapToGlobal(QPointF(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &event);
    };
    move(pixelOf(*graph, graph->size(), 2, 2));
    EXPECT_EQ(readout.text(), QString()) << "the first move only draws";
    EXPECT_TRUE(graph->hasFocus());
    const QPoint at = pixelOf(*graph, graph->size(), 5.25, 7.25);
    move(at);
    EXPECT_EQ(readout.text(), QStringLiteral("5;7"));

    const QImage image = picture();
    EXPECT_EQ(colourAt(image, QPoint(at.x() + 15, at.y())), rgb(0, 0, 0)) << "inverted white";
    graph->clearFocus();
    const QImage forgotten = picture();
    EXPECT_EQ(colourAt(forgotten, QPoint(at.x() + 15, at.y())), rgb(255, 255, 255));
}

TEST_F(GraphTest, TheMenuCopiesSvgAndPng)
{
    graph->SetPoints(line(0, 10, 0, 10), true);
    graph->SetCaptions(QStringLiteral("Force"), QStringLiteral("mm"), QStringLiteral("N"));
    graph->SetMenuTexts(QStringLiteral("Copy"), QStringLiteral("Save"));
    QApplication::clipboard()->clear();
    QStringList entries;
    onceShown([&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            entries << action->text();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), graph->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(graph, &event);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Copy"), QStringLiteral("Save")}));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("Force"));
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(400, 300));
}

TEST_F(GraphTest, ThePictureIsTheDrawingAtATenthOfAMillimetrePerPixel)
{
    graph->m_bFill = 1;
    graph->SetCurveColor(QColor(0, 0, 255));
    graph->SetPoints(line(0, 10, 0, 10), true, 5);
    const std::unique_ptr<CPicture> picture = graph->RenderToEnhMetaFile();
    ASSERT_TRUE(picture && picture->IsBitmap());
    const QImage image = picture->GetBitmap();
    EXPECT_EQ(image.size(), QSize(qRound(400 * 254.0 / graph->logicalDpiX()), qRound(300 * 254.0 / graph->logicalDpiY())));
    EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), 2.25, 0.75)), rgb(204, 204, 255));
    EXPECT_EQ(colourAt(image, pixelOf(*graph, image.size(), 9.25, 0.75)), rgb(255, 204, 204));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "outside the plot nothing is drawn";
}

// Saves the graph from its context menu to the file at path, as the user does.
void saveFromTheMenu(C2DGraphCtrl& graph, const QString& path)
{
    // The file dialog opens once the menu is gone: wait for it, then choose the file.
    QTimer dialogAnswer;
    QObject::connect(&dialogAnswer, &QTimer::timeout, [&dialogAnswer, &path] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                dialogAnswer.stop();
                // Replacing a file the user has confirmed.
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
    });
    dialogAnswer.start(0);
    PopupMenuAnswer menu([](const QAction& action) { return action.data().toInt() == C2DGraphCtrl::ID_FILE_SAVE; });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), graph.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&graph, &event);
}

TEST_F(GraphTest, AGraphPictureThatCannotBeWrittenIsSaidAndKeepsTheFileThatWasThere)
{
    RecordingApp app;
    graph->SetPoints(line(0, 10, 0, 10), true);
    QTemporaryDir dir;

    saveFromTheMenu(*graph, dir.filePath(QStringLiteral("missing/graph.png")));
    ASSERT_EQ(app.prompts(), (std::vector<QString>{QStringLiteral(
                                 "ERROR: Could not open file for writing. Verify you've permissions to open the file.")}));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    // A disk that fills up part way: the picture saved before stays whole.
    const QString path = dir.filePath(QStringLiteral("graph.png"));
    saveFromTheMenu(*graph, path);
    ASSERT_EQ(app.boxes.size(), 1u) << "a picture written is no failure";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    graph->SetPoints(line(0, 10, 10, 0), true);
    {
        const FileSizeCap cap(rlim_t(before.size() / 2));
        ASSERT_TRUE(cap.capped());
        saveFromTheMenu(*graph, path);
    }
    EXPECT_EQ(app.boxes.size(), 2u);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("graph.png")});
}

TEST_F(GraphTest, SaveAsImageWritesPngWhereTheUserChooses)
{
    graph->SetPoints(line(0, 10, 0, 10), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.png"));
    const auto answer = [&path](bool accept) {
        onceShown([&path, accept] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    dialog->selectFile(path);
                    QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject");
                }
        });
    };
    answer(false);
    EXPECT_FALSE(graph->SaveAsImage());
    EXPECT_FALSE(QFile::exists(path));
    answer(true);
    ASSERT_TRUE(graph->SaveAsImage());
    const QImage saved(path, "PNG");
    EXPECT_EQ(saved.size(), QSize(400, 300));
    EXPECT_EQ(saved.pixel(1, 1) & 0xFFFFFF, rgb(255, 255, 255));
}
