#pragma once

#include "../document/DocumentTestHost.h"
#include "MouseInput.h"
#include "PrintingTestSupport.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CMovrekView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

// The access-point drawing view on a new project, fitted to a window of its own, with the
// access-point form and the number of sides answered by the test.
class ScriptedMovrekView : public RiskAssessmentUI::CMovrekView
{
public:
    std::optional<int> sidesAnswer; // Cancel when empty
    int sidesAsked = 0;

protected:
    bool AskNumberOfSides(int& sides) override
    {
        ++sidesAsked;
        if (!sidesAnswer)
            return false;
        sides = *sidesAnswer;
        return true;
    }
};

// The frame cuts detail pictures through its drawing view, as the main frame does.
struct DrawingViewFrame : DocumentTestHost::RecordingFrame
{
    RiskAssessmentUI::CMovrekView* drawing = nullptr;
    QImage CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone& point) override
    {
        return drawing ? drawing->CreateImageFromZoneRect(&point) : QImage();
    }
};

// The printer, file, camera and access-point form dialogs of the tests; the camera answers with
// the picture set; the form numbers the access point and writes down what it was shown.
struct DrawingViewDialogs : ScriptedPrintDialogs
{
    bool formAnswer = true;
    std::vector<RisksAssessmentSpace::CRiskZone*> formsShown;
    std::vector<QSize> formPictures;
    bool EditAccessPointData(QWidget*, CMovrekDoc&, RisksAssessmentSpace::CRiskZone& point,
                             const QImage& detail) override
    {
        formsShown.push_back(&point);
        formPictures.push_back(detail.size());
        point.SetID(int(formsShown.size()));
        return formAnswer;
    }

    // The copy options of an access point's graphic safety functions: Cancel when empty.
    std::optional<std::map<long, int>> copyChoices;
    std::vector<int> copyOptionsAsked; // the access points asked about
    bool ChooseAccessPointCopyOptions(CMovrekDoc&, int accessPointId, std::map<long, int>& choices) override
    {
        copyOptionsAsked.push_back(accessPointId);
        if (!copyChoices)
            return false;
        choices = *copyChoices;
        return true;
    }

    std::optional<QImage> camera;
    int cameraShots = 0;
    bool CaptureWebcamImage(QWidget*, int, QImage& captured) override
    {
        ++cameraShots;
        if (!camera)
            return false;
        captured = *camera;
        return true;
    }
};

struct MovrekViewFixture : ::testing::Test
{
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using View = RiskAssessmentUI::CMovrekView;

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    DrawingViewDialogs dialogs;
    DrawingViewFrame frame;
    CMovrekDoc document{&clock};
    ScriptedMovrekView view;
    bool& formAnswer = dialogs.formAnswer;
    std::vector<CRiskZone*>& formsShown = dialogs.formsShown;
    std::vector<QSize>& formPictures = dialogs.formPictures;

    void SetUp() override
    {
        document.SetDialogs(&dialogs);
        frame.drawing = &view;
        frame.hasZoneDrawView = true;
        document.SetFrame(&frame);
        view.SetDocument(&document);
        view.resize(400, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.OnInitialUpdate();
    }

    // The viewport pixel of a point of the drawing, and back.
    QPoint pixel(const QPoint& point) const { return view.DrawingTransform().map(QPointF(point)).toPoint(); }
    QPoint drawingAt(const QPoint& pixelPoint) const
    {
        return view.DrawingTransform().inverted().map(QPointF(pixelPoint)).toPoint();
    }
    QWidget* surface() { return view.viewport(); }

    void press(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        SendMouse(surface(), QEvent::MouseButtonPress, button, pixel(point), modifiers);
        SendMouse(surface(), QEvent::MouseButtonRelease, button, pixel(point), modifiers);
    }
    void hover(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(pixel(point)), surface()->mapToGlobal(QPointF(pixel(point))),
                          Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(surface(), &event);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        DragMouse(surface(), pixel(from), pixel(to), modifiers);
    }
    void command(int id) { view.OnViewCommand(id); }

    CRiskZone* addRectangle(int id, int x1, int y1, int x2, int y2)
    {
        auto zone = std::make_unique<CRiskZone>(CRiskZone::Rectangle, x1, y1, x2, y2);
        zone->SetID(id);
        zone->CopyDesignPointsToLayoutPoints();
        CRiskZone* added = zone.get();
        document.GetAccessPointsArray().Add(std::move(zone));
        return added;
    }
    CRiskZone* addPolygon(int id, const std::vector<QPoint>& points)
    {
        auto zone = std::make_unique<CRiskZone>(points.data(), int(points.size()));
        zone->SetID(id);
        zone->CopyDesignPointsToLayoutPoints();
        CRiskZone* added = zone.get();
        document.GetAccessPointsArray().Add(std::move(zone));
        return added;
    }
    CRiskZone* last() const
    {
        const auto& points = document.GetAccessPointsArray();
        return points.GetCount() ? points.GetAt(points.GetCount() - 1) : nullptr;
    }
};
