#include "../riskdata/ZoneTestSupport.h"
#include "MovrekViewFixture.h"
#include "PopupMenuAnswer.h"

#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>

using RisksAssessmentSpace::CRiskZone;
using View = RiskAssessmentUI::CMovrekView;

namespace {

enum class DrawingLock { ReadOnly, Certified };

class MovrekViewReadOnly : public MovrekViewFixture, public ::testing::WithParamInterface<DrawingLock>
{
protected:
    // What the project holds of its access points: their ids, outlines and hazard counts.
    std::vector<std::pair<int, std::vector<QPoint>>> snapshot() const
    {
        std::vector<std::pair<int, std::vector<QPoint>>> points;
        for (const auto& zone : document.GetAccessPointsArray())
            points.emplace_back(zone->GetID() * 1000 + int(zone->GetRiskCount()), zone->GetDesignPoints());
        return points;
    }
};

const int EveryCommand[] = {
    View::SelectCommand,         View::RectangleCommand,          View::EllipseCommand,
    View::PolygonCommand,        View::RegularPolygonCommand,     View::PropertiesCommand,
    View::EditDataCommand,       View::DeleteCommand,             View::ExportTemplateCommand,
    View::ImportTemplateCommand, View::ToPolygonCommand,          View::ToBoundingBoxCommand,
    View::CopyZoneDataCommand,   View::PasteZoneDataCommand,      View::LoadBackgroundCommand,
    View::RotateBackgroundLeftCommand, View::RotateBackgroundRightCommand, View::ShowGridCommand,
};

} // namespace

TEST_P(MovrekViewReadOnly, NoClickKeyOrCommandChangesTheProject)
{
    CRiskZone* polygon = addPolygon(1, {{400, 1000}, {1000, 1000}, {700, 1600}});
    CRiskZone* empty = addRectangle(2, 1200, 1000, 1600, 1400);
    document.GetAccessPointsArray().Add(ZoneTest::makeZone());
    QByteArray bytes;
    {
        CArchive ar(bytes, CArchive::store);
        ASSERT_EQ(document.SaveAPTemplateToArchive(last(), ar), 1);
    }
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(View::ZoneDataMimeType), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    const CPicture background(QImage(40, 40, QImage::Format_RGB32));
    ASSERT_EQ(document.SetBkImage(&background), 1);
    document.SetGridStatus(0);
    const auto before = snapshot();

    if (GetParam() == DrawingLock::ReadOnly)
        app.canEdit = false;
    else
        document.GetCertificate().fingerprint[0] = 0x5A;
    view.sidesAnswer = 5;
    app.boxAnswers = std::deque<int>(64, MsgBox::IDYES);

    for (CRiskZone* zone : {polygon, empty}) {
        press(zone->GetCentroid(CRiskZone::DesignOutline));
        view.ChangeSelAccessPoint(zone);
        for (int command : EveryCommand) {
            view.ChangeSelAccessPoint(zone);
            this->command(command);
            // Whatever tool may have started, a shape is tried.
            press(QPoint(300, 300));
            press(QPoint(600, 500));
            press(QPoint(800, 300));
            press(QPoint(800, 300), Qt::NoModifier, Qt::RightButton);
            QTest::keyClick(&view, Qt::Key_Escape);
        }
        view.ChangeSelAccessPoint(zone);
        drag(zone->GetCentroid(CRiskZone::DesignOutline), QPoint(1500, 2500));
        drag(zone->GetCentroid(CRiskZone::DesignOutline), QPoint(1500, 2500), Qt::ShiftModifier);
        drag(zone->GetDesignPoints()[0], QPoint(100, 2800));
        press(QPoint(700, 1000), Qt::ShiftModifier);
        view.OnEditRotateZoneLeft();
        view.OnEditRotateZoneRight();
        view.MoveSelectedAccessPointToPoint(pixel(QPoint(1500, 2500)), true);
        QTest::keyClick(&view, Qt::Key_Delete);
        // Delete stays in the menu for a selection; its handler refuses.
        view.ChangeSelAccessPoint(zone);
        bool deleteOffered = false;
        PopupMenuAnswer answer([&deleteOffered](const QAction& item) {
            deleteOffered |= item.data().toInt() == View::DeleteCommand && item.isEnabled();
            return item.isEnabled() && item.data().toInt() == View::DeleteCommand;
        });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, pixel(QPoint(700, 1200)),
                               surface()->mapToGlobal(pixel(QPoint(700, 1200))));
        QApplication::sendEvent(surface(), &menu);
        EXPECT_NE(answer.shown, nullptr);
        EXPECT_TRUE(deleteOffered);
        SendMouse(surface(), QEvent::MouseButtonDblClick, Qt::LeftButton, pixel(QPoint(1800, 2800)));
    }

    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(formsShown.empty());
    EXPECT_EQ(view.sidesAsked, 0);
    EXPECT_EQ(document.GetGridStatus(), 0);
    EXPECT_EQ(document.GetBkgImage()->GetImageSize(), QSize(40, 40)) << "the background is not turned";
    EXPECT_EQ(view.GetPropertyDlg(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Locks, MovrekViewReadOnly, ::testing::Values(DrawingLock::ReadOnly, DrawingLock::Certified));
