#include "MetafileBytes.h"
#include "MovrekViewFixture.h"

#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "platform/MessageBoxStyles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using RisksAssessmentSpace::CRiskZone;

namespace {

QImage solidPicture(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

TEST_F(MovrekViewFixture, ANewProjectShowsAnEmptyA4PageWithItsShadow)
{
    EXPECT_EQ(view.GetPageSize(), QSize(1900, 2970));
    // The whole page in the window, five units nearly four pixels.
    view.resize(1600, 2400);
    view.ZoomTo(2.0f);
    const QImage picture = view.viewport()->grab().toImage();
    ASSERT_EQ(picture.devicePixelRatio(), 1.0);
    const QTransform toPixels = view.DrawingTransform();
    const QPoint lowerRight = toPixels.map(QPoint(1900, 0));
    const QPoint upperLeft = toPixels.map(QPoint(0, 2970));
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const QRgb desk = picture.pixel(lowerRight + QPoint(8, 8));
    EXPECT_NE(desk, white);
    EXPECT_NE(desk, black);
    EXPECT_EQ(picture.pixel(upperLeft + QPoint(2, 2)), white);
    EXPECT_EQ(picture.pixel(upperLeft + QPoint(-3, -3)), desk);
    EXPECT_EQ(picture.pixel(upperLeft + QPoint(-3, 20)), desk) << "no shadow on the left";
    EXPECT_EQ(picture.pixel(lowerRight + QPoint(-3, -3)), white);
    EXPECT_EQ(picture.pixel(lowerRight + QPoint(-20, 1)), black) << "the shadow under the page";
    EXPECT_EQ(picture.pixel(lowerRight + QPoint(2, -20)), black) << "the shadow right of the page";
    EXPECT_EQ(picture.pixel(lowerRight + QPoint(-20, 6)), desk) << "five units wide";
    EXPECT_EQ(picture.pixel(lowerRight + QPoint(7, -20)), desk);
    EXPECT_EQ(picture.pixel(upperLeft + QPoint(20, -3)), desk) << "no shadow above";
}

TEST_F(MovrekViewFixture, ZoomPresetsAndTheStatusPane)
{
    EXPECT_EQ(View::ZoomPresets(),
              (QList<float>{0.15f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f, 2.8f, 4.0f, 5.6f, 8.0f, 9.0f, 10.0f}));
    const struct
    {
        int command;
        const char* pane;
    } cases[] = {{140, "15.00%"}, {144, "100.00%"}, {146, "200.00%"}, {149, "560.00%"}};
    for (const auto& c : cases) {
        command(c.command);
        QAction probe;
        CCmdUI state;
        state.m_pAction = &probe;
        state.m_nID = View::ZoomPane;
        ASSERT_TRUE(view.OnUpdateCommandUI(state));
        EXPECT_EQ(probe.text(), QLatin1String(c.pane));
        state.m_nID = c.command;
        probe.setChecked(false);
        ASSERT_TRUE(view.OnUpdateCommandUI(state));
        EXPECT_TRUE(probe.isChecked()) << c.command;
    }
    view.ZoomTo(10.0f);
    QAction zoomIn;
    CCmdUI state;
    state.m_pAction = &zoomIn;
    state.m_nID = View::ZoomInCommand;
    view.OnUpdateCommandUI(state);
    EXPECT_FALSE(zoomIn.isEnabled()) << "no preset beyond the largest";
}

TEST_F(MovrekViewFixture, UpdatesOfAccessPointsKeepPageAndZoom)
{
    const CPicture background(solidPicture(QSize(800, 600), Qt::blue));
    ASSERT_EQ(document.SetBkImage(&background), 1);
    view.ZoomTo(1.4f);
    for (const qintptr hint : {1, 2}) {
        view.OnUpdate(nullptr, hint, nullptr);
        EXPECT_EQ(view.GetPageSize(), QSize(1900, 2970)) << hint;
        EXPECT_FLOAT_EQ(view.GetZoom(), 1.4f);
    }
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view.GetPageSize(), background.GetImageSize());
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.4f) << "a picture keeps the zoom";
}

TEST_F(MovrekViewFixture, TheCopiedPageAndAMovedAccessPointsDetailAreTheDrawing)
{
    // A background whose left half is red and right half green.
    QImage halves(1900, 2970, QImage::Format_RGB32);
    halves.fill(Qt::green);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 0; x < 950; ++x)
            halves.setPixel(x, y, qRgb(255, 0, 0));
    const CPicture background(halves);
    ASSERT_EQ(document.SetBkImage(&background), 1);
    view.OnUpdate(nullptr, 0, nullptr);
    view.OnViewCommand(View::ShowGridCommand);

    command(View::CopyCommand);
    const QImage page = QGuiApplication::clipboard()->image();
    ASSERT_EQ(page.size(), view.GetPageSize());
    EXPECT_EQ(page.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(1800, 2900), qRgb(0, 255, 0));
    EXPECT_EQ(view.IsGridShown(), true) << "the grid is shown again";

    CRiskZone* zone = addRectangle(1, 100, 100, 300, 200);
    command(View::SelectCommand);
    press(QPoint(150, 150));
    ASSERT_EQ(view.GetSelectedAccessPoint(), zone);
    drag(QPoint(200, 150), QPoint(1500, 1000));
    const CPicture* detail = zone->GetPicture();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->IsBitmap());
    QRect box;
    zone->GetBoundBox(box, CRiskZone::DesignOutline);
    EXPECT_EQ(detail->GetBitmap().size(), box.size());
    EXPECT_EQ(detail->GetBitmap().pixel(5, 5), qRgb(0, 255, 0)) << "cut where the access point now lies";
}

TEST_F(MovrekViewFixture, PrintingGivesOnePage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.pdfPath = folder.filePath(QStringLiteral("drawing.pdf"));
    addRectangle(1, 100, 100, 300, 200);
    command(View::PrintCommand);
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(dialogs.parent, &view);
    EXPECT_EQ(PdfPageCount(dialogs.pdfPath), 1);

    dialogs.pdfPath = folder.filePath(QStringLiteral("preview.pdf"));
    command(View::PrintPreviewCommand);
    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_EQ(PdfPageCount(dialogs.pdfPath), 1);

    dialogs.acceptPrint = false;
    dialogs.pdfPath = folder.filePath(QStringLiteral("cancelled.pdf"));
    command(View::PrintCommand);
    EXPECT_FALSE(QFile::exists(dialogs.pdfPath));
}

TEST_F(MovrekViewFixture, TheGridIsKeptInTheDocument)
{
    document.SetGridStatus(1);
    view.OnInitialUpdate();
    EXPECT_TRUE(view.IsGridShown());
    command(View::ShowGridCommand);
    EXPECT_EQ(document.GetGridStatus(), 0);
}

TEST_F(MovrekViewFixture, TheClosingDocumentLeavesNoSelection)
{
    CRiskZone* zone = addRectangle(1, 100, 100, 300, 200);
    view.ChangeSelAccessPoint(zone);
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(view.GetSelectedAccessPoint(), nullptr);
}

TEST_F(MovrekViewFixture, ABackgroundFromAFileOrTheCameraGivesThePageItsSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.openFile = folder.filePath(QStringLiteral("machine.png"));
    ASSERT_TRUE(solidPicture(QSize(300, 200), Qt::blue).save(dialogs.openFile));
    command(View::RectangleCommand);
    command(View::LoadBackgroundCommand);
    EXPECT_EQ(document.GetBkgImageType(), 1);
    EXPECT_EQ(view.GetPageSize(), QSize(300, 200));
    EXPECT_EQ(view.GetMode(), View::SelectMode);
    EXPECT_TRUE(document.IsModified());

    // A double click beside every access point asks, and takes the camera's picture.
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialogs.camera = solidPicture(QSize(120, 90), Qt::red);
    for (int i = 0; i < 2; ++i)
        SendMouse(surface(), QEvent::MouseButtonDblClick, Qt::LeftButton, pixel(QPoint(100, 100)));
    EXPECT_EQ(dialogs.cameraShots, 1) << "No keeps the background";
    EXPECT_EQ(view.GetPageSize(), QSize(120, 90));
    EXPECT_EQ(app.boxes.front().prompt, QStringLiteral("Are you sure you want to change the background file?"));
}

TEST_F(MovrekViewFixture, ThePropertiesWindowIsMadeOnceAndFollowsTheSelection)
{
    int made = 0;
    std::vector<CRiskZone*> shown;
    view.SetPropertyWindowFactory([&](View& owner) {
        ++made;
        auto* window = new QWidget(&owner, Qt::Tool);
        QObject::connect(&owner, &View::selectionChanged, window, [&shown](CRiskZone* zone) { shown.push_back(zone); });
        return window;
    });
    CRiskZone* zone = addRectangle(1, 100, 100, 300, 200);
    command(View::PropertiesCommand);
    command(View::PropertiesCommand);
    EXPECT_EQ(made, 1);
    ASSERT_NE(view.GetPropertyDlg(), nullptr);
    view.ChangeSelAccessPoint(zone);
    EXPECT_EQ(shown.back(), zone);
    view.DestroyPropertyDlg();
    EXPECT_EQ(view.GetPropertyDlg(), nullptr);
}

TEST_F(MovrekViewFixture, ActivatedTheViewSelectsTheWorkingAccessPoint)
{
    CRiskZone* zone = addRectangle(1, 100, 100, 300, 200);
    document.SetWorkingAccessPoint(zone);
    command(View::RectangleCommand);
    QWidget other;
    view.OnActivateView(true, &view, &other);
    EXPECT_EQ(view.GetMode(), View::SelectMode);
    EXPECT_EQ(view.GetSelectedAccessPoint(), zone);

    view.SetPropertyWindowFactory([](View& owner) { return new QWidget(&owner, Qt::Tool); });
    command(View::PropertiesCommand);
    ASSERT_NE(view.GetPropertyDlg(), nullptr);
    view.OnActivateView(false, &other, &view);
    EXPECT_FALSE(view.GetPropertyDlg()->isVisible());
    view.OnActivateView(true, &view, &other);
    EXPECT_TRUE(view.GetPropertyDlg()->isVisible());
}

TEST_F(MovrekViewFixture, AMetafileBackgroundGivesThePageItsSizeAndAFailedOneChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.openFile = folder.filePath(QStringLiteral("machine.EMF"));
    QFile damaged(dialogs.openFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a metafile");
    damaged.close();
    command(View::LoadBackgroundCommand);
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Could not load file"));
    EXPECT_EQ(document.GetBkgImageType(), 0);
    EXPECT_FALSE(document.IsModified());

    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(sampleEnhancedMetafile());
    damaged.close();
    command(View::LoadBackgroundCommand);
    EXPECT_EQ(document.GetBkgImageType(), 2);
    EXPECT_EQ(view.GetPageSize(), QSize(254, 127));
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view.GetPageSize(), QSize(254, 127)) << "kept by a later update";
}

TEST_F(MovrekViewFixture, TurningThePictureBackgroundTurnsThePage)
{
    const CPicture background(solidPicture(QSize(400, 200), Qt::blue));
    ASSERT_EQ(document.SetBkImage(&background), 1);
    view.OnUpdate(nullptr, 0, nullptr);
    command(View::RotateBackgroundRightCommand);
    EXPECT_EQ(view.GetPageSize(), QSize(200, 400));
    EXPECT_TRUE(document.IsModified());
    command(View::RotateBackgroundLeftCommand);
    EXPECT_EQ(view.GetPageSize(), QSize(400, 200));
}
