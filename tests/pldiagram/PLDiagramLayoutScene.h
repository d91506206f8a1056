#pragma once

#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/drawing/CAlertManager.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include <QApplication>
#include <QImage>

// The PL alert statuses of layout elements, and the answer for an element without alert.
namespace AlertStatus {
constexpr quint8 NoData = 0;
constexpr quint8 Incomplete = 1;
constexpr quint8 Complete = 2;
constexpr quint8 None = 255;
} // namespace AlertStatus

// The PL diagram layout shown at 800 x 600 over a small layout: an input standing for one
// subsystem of a safety function, an input without PL data, an output and a reset element,
// each a box of its own. An editor is logged on and the alerts' own clock is stopped: the
// tests step the blinking themselves.
class PLDiagramLayoutScene : public AppServicesFixture
{
protected:
    static constexpr long InputWithSubsystem = 1;
    static constexpr long InputWithoutData = 2;
    static constexpr long Output = 3;
    static constexpr long Reset = 4;
    static constexpr long Subsystem = 50;
    static constexpr long SafetyFunction = 70;
    // The label strip the picture leaves at the top of each box, where the alert disc sits.
    static constexpr int Strip = 200;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        input = &placeBox<LayoutMatrixSpace::CLayoutInputElement>(InputWithSubsystem, FixtureTypes::Input, 100);
        bareInput = &placeBox<LayoutMatrixSpace::CLayoutInputElement>(InputWithoutData, FixtureTypes::Input, 700);
        output = &placeBox<LayoutMatrixSpace::CLayoutOutputElement>(Output, FixtureTypes::Output, 1300);
        reset = &placeBox<LayoutMatrixSpace::CLayoutResetElement>(Reset, FixtureTypes::Reset, 100, 200);
        layout.subsystem(Subsystem, true, {input});
        layout.safetyFunction(SafetyFunction, {Subsystem});
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.OnInitialUpdate();
        view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
        g_pLayoutObj = &view;
        alerts().Stop();
        alerts().Continue();
    }

    void TearDown() override
    {
        g_pLayoutObj = nullptr;
        g_pTabbedObj = nullptr;
        g_bAlertBlinkPhase = 0;
    }

    LayoutMatrixSpace::CAlertManager& alerts() { return document.GetAlertManagerPL(); }

    // A box 500 wide and 600 high at (x, y), its picture all but the strip.
    template <class Element>
    Element& placeBox(long id, qint16 type, int x, int y = 1000)
    {
        auto& element = layout.place<Element>(id, type);
        element.SetRect(QRect(x, y, 500, 600));
        element.SetPictureRect(QRect(x, y + Strip, 500, 600 - Strip));
        return element;
    }

    // The view as the screen shows it now.
    QImage shown()
    {
        view.viewport()->update();
        QApplication::processEvents();
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pixel of the document point on the shown view.
    static QRgb at(const QImage& image, const LayoutMatrixUI::CLayoutBase& view, const QPoint& point)
    {
        return image.pixel(view.DocToClient(point));
    }
    // The middle of the element's alert disc, and a point of its picture away from the disc.
    static QPoint discCentre(const LayoutMatrixSpace::CLayoutElement& element)
    {
        const QRect& box = *element.GetRect();
        return QPoint(box.x() + Strip / 2, box.y() + box.height() - Strip / 2);
    }
    static QPoint pictureSpot(const LayoutMatrixSpace::CLayoutElement& element)
    {
        const QRect& box = *element.GetRect();
        return QPoint(box.x() + 350, box.y() + 300);
    }

    void logOnReader() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CPLDiagramLayout view;
    LayoutMatrixSpace::CLayoutInputElement* input = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* bareInput = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* output = nullptr;
    LayoutMatrixSpace::CLayoutResetElement* reset = nullptr;
};
