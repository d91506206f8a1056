#include "../document/DocumentTestHost.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskdata/CRiskZone.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

using LayoutMatrixUI::CCustomToolTipCtrl;
using LayoutMatrixUI::CLayoutViewBasic;
using RisksAssessmentSpace::CRiskZone;

namespace {

// A project with access points whose areas lie on the layout only.
class CustomToolTipCtrlTest : public ::testing::Test
{
protected:
    CustomToolTipCtrlTest()
    {
        view.SetDocument(&document);
        view.resize(400, 300);
        tip.SetViewFinder([this] { return &view; });
    }

    CRiskZone* addLayoutArea(int id, quint16 type, const QString& name, const QRect& area)
    {
        auto zone = std::make_unique<CRiskZone>(CRiskZone::Rectangle, area.left(), area.top(), area.right() + 1,
                                                area.bottom() + 1);
        zone->SetID(id);
        zone->SetAccessPointType(type);
        zone->SetDescription(name);
        zone->CopyDesignPointsToLayoutPoints();
        zone->DeleteDesignGeometry();
        CRiskZone* added = zone.get();
        document.GetAccessPointsArray().Add(std::move(zone));
        return added;
    }
    QPoint onScreen(const QPoint& clientPoint) const { return view.viewport()->mapToGlobal(clientPoint); }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    CLayoutViewBasic view;
    CCustomToolTipCtrl tip;
};

// A layout view whose objects have labels of several lines.
class MultiLineLabelView : public CLayoutViewBasic
{
public:
    using CLayoutViewBasic::CLayoutViewBasic;
    int GetToolTipLabelText(const QPoint&, QString& text, QString& description) const override
    {
        text = label;
        description.clear();
        return 1;
    }
    QString label;
};

// Rows of the picture with something else than the background between them.
int customTipInkedRows(const QImage& image, int top, int bottom)
{
    const QRgb background = image.pixel(image.width() / 2, 1);
    int rows = 0;
    for (int y = std::max(top, 1); y < std::min(bottom, image.height() - 1); ++y)
        for (int x = CCustomToolTipCtrl::HorizontalMargin; x < image.width() - CCustomToolTipCtrl::HorizontalMargin; ++x)
            if (image.pixel(x, y) != background) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace

TEST_F(CustomToolTipCtrlTest, OverAnEmptyPartOfTheLayoutNothingShows)
{
    addLayoutArea(7, 2, QStringLiteral("Loading door"), QRect(50, 50, 100, 60));
    tip.setWindowTitle(QStringLiteral("left over"));
    tip.SetDescription(QStringLiteral("left over"));
    EXPECT_FALSE(tip.OnShow(onScreen(QPoint(300, 250))));
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(tip.windowTitle().isEmpty());
    EXPECT_TRUE(tip.GetDescription().isEmpty());
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    EXPECT_EQ(tip.OnDrawLabel(painter, QRect(0, 0, 500, 500), true), QSize());

    // Nor without a project, nor without an active layout view.
    view.SetDocument(nullptr);
    EXPECT_FALSE(tip.OnShow(onScreen(QPoint(60, 60))));
    view.SetDocument(&document);
    tip.SetViewFinder([] { return nullptr; });
    EXPECT_FALSE(tip.OnShow(onScreen(QPoint(60, 60))));
}

TEST_F(CustomToolTipCtrlTest, OverAnAccessPointItsTagAndDescriptionShow)
{
    addLayoutArea(7, 2, QStringLiteral("Loading door"), QRect(50, 50, 100, 60));
    addLayoutArea(12, 3, QStringLiteral("Robot cell"), QRect(120, 80, 100, 100));
    struct Case
    {
        QPoint point;
        const char* label;
        const char* description;
    };
    const Case cases[] = {
        {{60, 60}, "Access Point: A07", "Loading door"},
        {{130, 90}, "Access Point: A07", "Loading door"}, // both areas: the smaller one
        {{200, 170}, "Access Point: Z12", "Robot cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(tip.OnShow(onScreen(c.point)));
        EXPECT_TRUE(tip.isVisible());
        EXPECT_EQ(tip.windowTitle(), QLatin1String(c.label));
        EXPECT_EQ(tip.GetDescription(), QLatin1String(c.description));
    }
    // The label stands in bold over its description.
    QFont bold = tip.font();
    bold.setBold(true);
    const QString last = QStringLiteral("Access Point: Z12");
    const int boldWidth = QFontMetrics(bold).horizontalAdvance(last);
    ASSERT_GT(boldWidth, QFontMetrics(tip.font()).horizontalAdvance(last));
    EXPECT_GE(tip.width(), boldWidth + 2 * CCustomToolTipCtrl::HorizontalMargin);
    view.SetAccessPointLabel(QStringLiteral("Zugang"));
    EXPECT_TRUE(tip.OnShow(onScreen(QPoint(60, 60))));
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Zugang: A07"));
    // Leaving the areas hides the tip.
    EXPECT_FALSE(tip.OnShow(onScreen(QPoint(10, 10))));
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(CustomToolTipCtrlTest, TheAreasAreFoundAtTheViewsZoom)
{
    addLayoutArea(7, 2, QStringLiteral("Loading door"), QRect(1000, 1000, 500, 500));
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(4000, 3000));
    view.ZoomTo(2.0f);
    EXPECT_TRUE(tip.OnShow(onScreen(view.DocToClient(QPoint(1250, 1250)))));
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Access Point: A07"));
    EXPECT_FALSE(tip.OnShow(onScreen(view.DocToClient(QPoint(1250, 1700)))));
}

TEST_F(CustomToolTipCtrlTest, TheLayoutViewShowsItsOwnTipOnTheToolTipEvent)
{
    addLayoutArea(7, 2, QStringLiteral("Loading door"), QRect(50, 50, 100, 60));
    CCustomToolTipCtrl* own = view.GetToolTip();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->parent(), &view);
    own->SetViewFinder([this] { return &view; });
    QHelpEvent help(QEvent::ToolTip, QPoint(60, 60), onScreen(QPoint(60, 60)));
    QCoreApplication::sendEvent(view.viewport(), &help);
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->windowTitle(), QStringLiteral("Access Point: A07"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, 60), onScreen(QPoint(60, 60)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &press);
    EXPECT_FALSE(own->isVisible());
}

TEST_F(CustomToolTipCtrlTest, ALabelWithALineFeedShowsBothLines)
{
    MultiLineLabelView lines;
    lines.resize(200, 200);
    tip.SetViewFinder([&lines] { return &lines; });
    const QFontMetrics metrics(tip.font());

    lines.label = QStringLiteral("One line");
    ASSERT_TRUE(tip.OnShow(lines.viewport()->mapToGlobal(QPoint(5, 5))));
    const QSize single = tip.size();

    lines.label = QStringLiteral("First line\nSecond and longer line");
    ASSERT_TRUE(tip.OnShow(lines.viewport()->mapToGlobal(QPoint(5, 5))));
    EXPECT_GE(tip.height(), single.height() + metrics.lineSpacing() - 1);
    EXPECT_GE(tip.width(), metrics.horizontalAdvance(QStringLiteral("Second and longer line")));
    const QImage picture = tip.grab().toImage();
    const int top = CCustomToolTipCtrl::VerticalMargin;
    EXPECT_GT(customTipInkedRows(picture, top, top + metrics.lineSpacing()), 0);
    EXPECT_GT(customTipInkedRows(picture, top + metrics.lineSpacing(), top + 2 * metrics.lineSpacing()), 0);
}

TEST(CustomToolTipPlacementTest, TheTipStaysOnTheWorkAreaBelowOrAboveTheCursor)
{
    const QRect workArea(100, 50, 800, 600); // right 899, bottom 649
    const QSize size(120, 40);
    struct Case
    {
        QPoint cursor;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{300, 200}, {300, 220}}, // below, past the cursor's picture
        {{300, 600}, {300, 559}}, // no room below: above
        {{850, 200}, {780, 220}}, // moved left to end on the right edge
        {{850, 630}, {780, 589}},
        {{90, 60}, {100, 80}},    // a cursor left of the area
    };
    for (const Case& c : cases) {
        const QRect placed = CCustomToolTipCtrl::Placement(size, c.cursor, workArea);
        EXPECT_EQ(placed.topLeft(), c.topLeft) << c.cursor.x() << "," << c.cursor.y();
        EXPECT_EQ(placed.size(), size);
        EXPECT_TRUE(workArea.contains(placed)) << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST_F(CustomToolTipCtrlTest, AFixedWidthHoldsForTipsWithADescription)
{
    addLayoutArea(7, 2, QStringLiteral("Door"), QRect(50, 50, 100, 60));
    tip.SetFixedWidth(300);
    ASSERT_TRUE(tip.OnShow(onScreen(QPoint(60, 60))));
    EXPECT_EQ(tip.width(), 300);

    const int oneLine = tip.height();

    document.GetAccessPointsArray().GetAt(0)->SetDescription(QStringLiteral("word ").repeated(40).trimmed());
    ASSERT_TRUE(tip.OnShow(onScreen(QPoint(60, 60))));
    EXPECT_EQ(tip.GetMaxTipWidth(), 300 - 2 * CCustomToolTipCtrl::HorizontalMargin);
    // The description wraps within the width instead of widening the tip.
    EXPECT_EQ(tip.width(), 300);
    EXPECT_GE(tip.height(), oneLine + 2 * QFontMetrics(tip.font()).lineSpacing() - 2);
}
