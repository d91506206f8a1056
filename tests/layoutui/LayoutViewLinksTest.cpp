#include "tests/layout/LayoutCanvas.h"
#include "tests/layout/LinkDrawingSupport.h"

#include "layout/CLayoutObjectList.h"
#include "layoutui/CLayoutViewBasic.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

// A view that shows only the widgets it is told to.
class WidgetChoosingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    WidgetChoosingView(int validation, int ossds, int sfReference)
        : m_validation(validation), m_ossds(ossds), m_sfReference(sfReference)
    {
    }

    int IsDrawValidationWidgetEnabled() const override { return m_validation; }
    int IsDrawOSSDsWidgetEnabled() const override { return m_ossds; }
    int IsDrawSFReference() const override { return m_sfReference; }

private:
    int m_validation, m_ossds, m_sfReference;
};

// An object that is no link and would paint its whole box when drawn.
class PaintingObject : public CLayoutObject
{
public:
    void Draw(QPainter* painter) override { painter->fillRect(m_rect, Qt::black); }
};

// The links' switches are class-wide: every test leaves them on, as they start.
class LayoutViewLinks : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CLayoutLink::EnableDrawValidationWidget(1);
        CLayoutLink::EnableDrawOSSDsWidget(1);
        CLayoutLink::EnableDrawSFReference(1);
    }
};

struct WidgetCase
{
    int validation, ossds;
};

TEST_F(LayoutViewLinks, TheViewChoosesTheWidgetsAndDrawsOnlyLinks)
{
    const QRgb green = qRgb(102, 255, 102);
    for (const WidgetCase c : {WidgetCase{1, 1}, WidgetCase{0, 1}, WidgetCase{1, 0}, WidgetCase{0, 0}}) {
        StraightLinkScene scene;
        scene.addTests(4, 1);
        scene.link.ConnectOSDD(scene.source.GetId(), 1);
        PaintingObject other;
        other.SetRect(edges(0, 150, 300, 200));
        const CLayoutObjectList objects{&other, &scene.link};

        WidgetChoosingView view(c.validation, c.ossds, 0);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { view.DrawLinks(&painter, &objects, 0); });
        EXPECT_EQ(CLayoutLink::IsDrawValidationWidgetEnabled(), c.validation);
        EXPECT_EQ(CLayoutLink::IsDrawOSSDsWidgetEnabled(), c.ossds);
        EXPECT_EQ(CLayoutLink::IsDrawSFReferenceEnabled(), 0);
        EXPECT_EQ(canvas.count(edges(130, 30, 170, 70), green) > 0, c.validation == 1);
        EXPECT_EQ(canvas.count(edges(149, 49, 151, 51), CanvasColour::Black) == 4, c.ossds == 1);
        EXPECT_GT(canvas.count(edges(110, 47, 130, 54), rgbOf(scene.link.GetColor())), 0) << "the link";
        EXPECT_EQ(canvas.count(edges(0, 150, 300, 200), CanvasColour::Black), 0) << "no other object";
    }
}

// The widgets belong to the modules' views that override the switches.
TEST_F(LayoutViewLinks, ABasicViewShowsNoWidget)
{
    LayoutMatrixUI::CLayoutViewBasic view;
    LayoutCanvas canvas;
    const CLayoutObjectList objects{nullptr};
    canvas.paint([&](QPainter& painter) { view.DrawLinks(&painter, &objects, 0); });
    EXPECT_EQ(CLayoutLink::IsDrawValidationWidgetEnabled(), 0);
    EXPECT_EQ(CLayoutLink::IsDrawOSSDsWidgetEnabled(), 0);
    EXPECT_EQ(CLayoutLink::IsDrawSFReferenceEnabled(), 0);
}

} // namespace
