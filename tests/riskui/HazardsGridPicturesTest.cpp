#include "../controls/grid/GridTestSupport.h"
#include "../media/ImageSearchTestService.h"
#include "../document/DocumentTestHost.h"
#include "../riskdata/ScriptedServices.h"
#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "PictureSamples.h"
#include "PopupMenuAnswer.h"
#include "app/CDocumentDialogs.h"
#include "controls/grid/cell_cimg.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include <optional>

using CustomUICtrls::cell_cimg;
using RiskAssessmentUI::CHazardsGrid;
using namespace RisksAssessmentSpace;

namespace {

// The dialogs the picture commands open, answering from the script: a picture for OK, none
// for Cancel; with what each was asked.
struct PicturesDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<QImage> webImage;
    std::optional<std::pair<QImage, QString>> videoFrame;
    std::optional<QImage> webcamImage;
    QStringList asked;
    QString videoOffered;
    QWidget* webcamParent = nullptr;
    int webcamOption = 0;
    std::vector<QImage> viewed;

    bool SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) override
    {
        asked << QStringLiteral("web %1 '%2'").arg(parent ? 1 : 0).arg(query);
        if (webImage)
            chosen = *webImage;
        return webImage.has_value();
    }
    bool CaptureVideoFrame(QWidget* parent, QString& videoFile, QImage& frame) override
    {
        asked << QStringLiteral("video %1").arg(parent ? 1 : 0);
        videoOffered = videoFile;
        if (!videoFrame)
            return false;
        frame = videoFrame->first;
        videoFile = videoFrame->second;
        return true;
    }
    bool CaptureWebcamImage(QWidget* parent, int option, QImage& captured) override
    {
        asked << QStringLiteral("webcam");
        webcamParent = parent;
        webcamOption = option;
        if (webcamImage)
            captured = *webcamImage;
        return webcamImage.has_value();
    }
    bool ViewPicture(QWidget*, const CPicture& picture) override
    {
        viewed.push_back(picture.GetBitmap());
        return true;
    }
};

// Picks the picture command in the next popup menu once it is open; 0 closes it.
class PicturesMenuAnswer : public PopupMenuAnswer
{
public:
    explicit PicturesMenuAnswer(int command)
        : PopupMenuAnswer([command](const QAction& action) { return command != 0 && action.data().toInt() == command; })
    {
    }
};

// A table whose computer may or may not have a camera.
class PicturesGrid : public CHazardsGrid
{
public:
    bool camera = true;
    bool CanUseCamera() const override { return camera; }
};

// A project of one access point with the hazards 20 and 21 in the mode "Normal", whose table
// shows the hazards in the mode the test chooses; the user may edit.
class HazardsGridPictures : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}, {21, 1, "Shearing"}});
        host->LoadReferenceCaches();
        LogIn(1);
        // Installed after the program's services, so the picture files come from the script.
        files = std::make_unique<HazardTest::ScriptedServices>();
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        auto made = ZoneTest::makeZone({{20, 1}, {21, 1}});
        zone = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
        document.SetWorkingAccessPoint(zone);
        document.SetWorkingMode(0);
        userDefHRN& scoring = document.GetHRNFactorsObj();
        scoring.ClearScoring(0);
        int negligible = 0;
        ASSERT_NE(scoring.AddHRNRange(QStringLiteral("Negligible"), negligible), nullptr);
        ASSERT_NE(scoring.AddHRNRange(QStringLiteral("High"), highBand), nullptr);
        grid.resize(1000, 400);
        ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
        grid.SetDocument(&document);
    }

    void TearDown() override
    {
        grid.SetDocument(nullptr);
        document.SetFrame(nullptr);
    }

    void LogIn(int profile)
    {
        dbUserData user;
        user.Perfil = profile;
        host->SetLoggedUser(user, true);
    }

    // The table in the mode, its rows built from the records as they are now.
    void Show(CHazardsGrid::gridMode mode)
    {
        // Filling the initial scoring stores the band it computes: the final scoring lists only
        // hazards above the first band.
        for (const auto& zoneMode : zone->GetModesLst())
            for (int i = 0; i < zoneMode->GetCount(); ++i)
                zoneMode->GetAt(i)->SetHRNi(highBand);
        const size_t boxes = host->boxes.size();
        grid.SetGridMode(mode);
        ASSERT_EQ(grid.Populate(0, -1, -1), 2u);
        EXPECT_EQ(host->boxes.size(), boxes);
        document.SetModifiedFlag(false);
    }

    RiskGenData& Record(int hazard) const { return *zone->GetGenericRiskData()[size_t(hazard)]; }
    cell_cimg* PictureCell(int row) const
    {
        const int col = grid.GetColumnIndexById(grid.GetImageColId());
        return col < 0 ? nullptr : dynamic_cast<cell_cimg*>(grid.GetCell(unsigned(row), unsigned(col)));
    }
    QSize CellPictureSize(int row) const
    {
        const cell_cimg* cell = PictureCell(row);
        return cell && cell->GetImgHandle() ? cell->GetImgHandle()->size() : QSize();
    }
    static QSize SizeOf(const CPicture* picture) { return picture ? picture->GetBitmap().size() : QSize(); }
    QString PngFile(const QString& name, const QImage& image) const
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Hazard 0 with a 4 x 3 initial, a 5 x 2 final and a 6 x 2 gap picture of its own.
    void GiveAllPictures(int hazard = 0)
    {
        Record(hazard).SetInitialDetailPicture(new CPicture(testBitmap(4, 3)));
        Record(hazard).SetFinalDetailPicture(new CPicture(testBitmap(5, 2)));
        Record(hazard).SetGapDetailPicture(new CPicture(testBitmap(6, 2)));
    }
    // "id+" enabled, "id-" disabled, "*" checked, "|" the separator.
    QStringList MenuItems(int row)
    {
        QStringList items;
        const std::unique_ptr<QMenu> menu = grid.CreateImagePopupMenu(PictureCell(row), grid.GetImageColId());
        if (!menu)
            return {QStringLiteral("no menu")};
        for (const QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("|")
                                            : action->data().toString() + (action->isEnabled() ? "+" : "-")
                                                  + (action->isChecked() ? "*" : ""));
        return items;
    }

    const ScopedTableLook savedLook;
    QTemporaryDir folder;
    std::unique_ptr<HazardTest::ScriptedServices> files;
    DocumentTestHost::RecordingFrame frame;
    PicturesDialogs dialogs;
    CMovrekDoc document;
    CRiskZone* zone = nullptr;
    int highBand = 0;
    PicturesGrid grid;
};

TEST_F(HazardsGridPictures, TheMenuOffersWhatTheColumnTheCameraAndTheRightsAllow)
{
    struct Case
    {
        const char* name;
        CHazardsGrid::gridMode mode;
        bool camera;
        std::function<void()> prepare;
        QString items;
    };
    auto noPictures = [] {};
    auto allPictures = [this] { GiveAllPictures(); };
    auto finalUsesInitial = [this] {
        GiveAllPictures();
        Record(0).SetUseInitialImg(1);
    };
    auto readOnly = [this] {
        GiveAllPictures();
        LogIn(2);
    };
    auto certified = [this] {
        GiveAllPictures();
        document.GetCertificate().fingerprint[0] = 1;
    };
    auto gapWithoutInitial = [this] { Record(0).SetGapDetailPicture(new CPicture(testBitmap(6, 2))); };
    const std::vector<Case> cases = {
        {"initial with a picture", CHazardsGrid::HRNi_Hazards, true, allPictures, "1+ 2+ 3+ 4+ 5+ | 6+ 7+ 8+"},
        // Without a camera the webcam item goes and the others keep their ids.
        {"initial, nothing, no camera", CHazardsGrid::HRNi_Hazards, false, noPictures, "1+ 2- 3+ 4+ | 6- 7- 8-"},
        {"final of its own", CHazardsGrid::HRNf_Hazards, false, allPictures, "1+ 2+ 3+ 4+ 9+ | 6+ 7+ 8+"},
        // The cell shows the initial picture, which is not the column's to change.
        {"final using the initial", CHazardsGrid::HRNf_Hazards, true, finalUsesInitial,
         "1+ 2- 3+ 4+ 5+ 9+* | 6- 7- 8-"},
        // Read-only keeps the export; the webcam is closed like every other acquisition.
        {"final, read-only", CHazardsGrid::HRNf_Hazards, true, readOnly, "1- 2- 3- 4- 5- 9- | 6+ 7- 8-"},
        {"gap, certified", CHazardsGrid::HRNGap_Hazards, true, certified, "1- 2- 3- 4- 5- 9- | 6+ 7- 8-"},
        {"gap without an initial picture", CHazardsGrid::HRNGap_Hazards, true, gapWithoutInitial,
         "1+ 2+ 3+ 4+ 5+ 9- | 6+ 7+ 8+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int hazard = 0; hazard < 2; ++hazard) {
            Record(hazard).Free();
            Record(hazard).SetUseInitialImg(0);
        }
        document.GetCertificate().fingerprint[0] = 0;
        LogIn(1);
        c.prepare();
        grid.camera = c.camera;
        Show(c.mode);
        EXPECT_EQ(MenuItems(1).join(' '), c.items);
    }
}

TEST_F(HazardsGridPictures, MenuItemsCarryTheirTextsAndBitmaps)
{
    host->LoadUIBitmaps(16, 16, 32, 32);
    Show(CHazardsGrid::HRNf_Hazards);
    const std::unique_ptr<QMenu> menu = grid.CreateImagePopupMenu(PictureCell(1), grid.GetImageColId());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QStringList withBitmap;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        if (!action->icon().isNull())
            withBitmap << action->data().toString();
    }
    EXPECT_EQ(texts, (QStringList{"Load Image...", "Delete Image...", "Load Image From Google Search Image...",
                                  "Capture...", "From Webcam...", "Use initial image", "", "Export...",
                                  "Rotate right...", "Rotate left..."}));
    EXPECT_EQ(withBitmap, (QStringList{"1", "2", "3", "4", "6"}));

    // A cell without a hazard, or a column that shows no picture, has no menu.
    cell_cimg stray;
    EXPECT_EQ(grid.CreateImagePopupMenu(&stray, grid.GetImageColId()), nullptr);
    EXPECT_EQ(grid.CreateImagePopupMenu(PictureCell(1), CHazardsGrid::colDescription), nullptr);
    EXPECT_EQ(grid.ShowMenuImagePopup(QPoint(10, 10), &stray, grid.GetImageColId()), 0);
}

TEST_F(HazardsGridPictures, AChosenCommandMarksTheProjectAndUpdatesThePanes)
{
    GiveAllPictures();
    Show(CHazardsGrid::HRNi_Hazards);
    const int col = grid.GetColumnIndexById(grid.GetImageColId());
    {
        PicturesMenuAnswer escape(0);
        EXPECT_EQ(grid.DoImagePopupMenu(2, col, PictureCell(2), grid.GetImageColId()), 0);
        EXPECT_EQ(escape.items.join(' '), QStringLiteral("1 2 3 4 5 | 6 7 8"));
    }
    EXPECT_EQ(grid.GetSelectedRow(), 2);
    EXPECT_FALSE(document.IsModified());

    // An export writes a file and leaves the project unchanged.
    files->saveAnswers = {folder.filePath(QStringLiteral("export.png"))};
    {
        PicturesMenuAnswer exportItem(CHazardsGrid::picExport);
        EXPECT_EQ(grid.DoImagePopupMenu(1, col, PictureCell(1), grid.GetImageColId()), 1);
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("export.png"))));
    EXPECT_FALSE(document.IsModified());

    frame.steps.clear();
    {
        PicturesMenuAnswer erase(CHazardsGrid::picDelete);
        EXPECT_EQ(grid.DoImagePopupMenu(1, col, PictureCell(1), grid.GetImageColId()), 1);
    }
    EXPECT_EQ(Record(0).GetInitialImg(), nullptr);
    EXPECT_FALSE(PictureCell(1)->HasBitmap());
    EXPECT_TRUE(document.IsModified());
    // Once for the row the menu selected, once after the picture changed.
    EXPECT_EQ(frame.steps, (QStringList{"ShowHazardDetailPanes 1", "ShowHazardDetailPanes 1"}));
    EXPECT_EQ(frame.detailPanesHazard, &Record(0));
}

TEST_F(HazardsGridPictures, LoadingAFileShowsItAndEndsTheGapUseOfTheInitialPicture)
{
    GiveAllPictures();
    Record(0).SetGapUseInitialImg(1);
    Show(CHazardsGrid::HRNGap_Hazards);
    const int column = grid.GetImageColId();
    ASSERT_EQ(CellPictureSize(1), QSize(4, 3)); // the initial picture

    EXPECT_EQ(grid.LoadHazardDetailImage(1, PictureCell(1), column), 0); // cancelled
    QFile unreadable(folder.filePath(QStringLiteral("text.png")));
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("not a picture");
    unreadable.close();
    files->openAnswers = {unreadable.fileName()};
    EXPECT_EQ(grid.LoadHazardDetailImage(1, PictureCell(1), column), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));
    EXPECT_EQ(SizeOf(Record(0).GetGapImage()), QSize(6, 2)); // nothing lost
    EXPECT_EQ(Record(0).GetUseGapInitialImg(), 1);
    EXPECT_EQ(CellPictureSize(1), QSize(4, 3));

    files->openAnswers = {PngFile(QStringLiteral("guard.png"), testBitmap(7, 5))};
    EXPECT_EQ(grid.LoadHazardDetailImage(1, PictureCell(1), column), 1);
    EXPECT_EQ(SizeOf(Record(0).GetGapImage()), QSize(7, 5));
    EXPECT_EQ(Record(0).GetUseGapInitialImg(), 0);
    EXPECT_EQ(CellPictureSize(1), QSize(7, 5));
    EXPECT_EQ(PictureCell(1)->GetItemData(), 1u);

    // The final loader ends the final column's use of the initial picture itself.
    Record(1).SetUseInitialImg(1);
    Show(CHazardsGrid::HRNf_Hazards);
    files->openAnswers = {PngFile(QStringLiteral("final.png"), testBitmap(3, 3))};
    EXPECT_EQ(grid.LoadHazardDetailImage(2, PictureCell(2), grid.GetImageColId()), 1);
    EXPECT_EQ(Record(1).GetUseInitialImg(), 0);
    EXPECT_EQ(CellPictureSize(2), QSize(3, 3));
}

TEST_F(HazardsGridPictures, DeletingAndRotatingChangeTheColumnsOwnPicture)
{
    GiveAllPictures();
    Show(CHazardsGrid::HRNf_Hazards);
    const int column = grid.GetImageColId();
    EXPECT_EQ(grid.RotateHazardDetailImg(2, PictureCell(2), true, column), 0); // no picture

    ASSERT_EQ(grid.RotateHazardDetailImg(1, PictureCell(1), true, column), 1);
    const QImage right = Record(0).GetFinalImg()->GetBitmap();
    EXPECT_EQ(right.size(), QSize(2, 5));
    EXPECT_EQ(right.pixelColor(1, 0), QColor(Qt::red)); // the top-left corner went top-right
    EXPECT_EQ(CellPictureSize(1), QSize(2, 5));
    ASSERT_EQ(grid.RotateHazardDetailImg(1, PictureCell(1), false, column), 1);
    ASSERT_EQ(grid.RotateHazardDetailImg(1, PictureCell(1), false, column), 1);
    const QImage left = Record(0).GetFinalImg()->GetBitmap();
    EXPECT_EQ(left.size(), QSize(2, 5));
    EXPECT_EQ(left.pixelColor(0, 4), QColor(Qt::red)); // a quarter turn left of the start
    EXPECT_EQ(SizeOf(Record(0).GetInitialImg()), QSize(4, 3));

    EXPECT_EQ(grid.DeleteHazardDetailImg(1, PictureCell(1), column), 1);
    EXPECT_EQ(Record(0).GetFinalImg(), nullptr);
    EXPECT_NE(Record(0).GetInitialImg(), nullptr);
    EXPECT_FALSE(PictureCell(1)->HasBitmap());
    EXPECT_EQ(PictureCell(1)->GetItemData(), 0u);
    EXPECT_EQ(grid.DeleteHazardDetailImg(1, PictureCell(1), column), 0);
}

TEST_F(HazardsGridPictures, UseInitialImageAsksBeforeTheOwnPictureGoes)
{
    GiveAllPictures();
    Show(CHazardsGrid::HRNf_Hazards);
    const int column = grid.GetImageColId();
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(grid.UseHazardInitialDetailImg(1, PictureCell(1), column), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_NE(Record(0).GetFinalImg(), nullptr);
    EXPECT_EQ(CellPictureSize(1), QSize(5, 2));

    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(grid.UseHazardInitialDetailImg(1, PictureCell(1), column), 1);
    EXPECT_EQ(Record(0).GetFinalImg(), nullptr);
    EXPECT_EQ(Record(0).GetUseInitialImg(), 1);
    EXPECT_EQ(CellPictureSize(1), QSize(4, 3));

    // Without a picture of its own nothing is asked; the cell is left empty.
    EXPECT_EQ(grid.UseHazardInitialDetailImg(1, PictureCell(1), column), 1);
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(Record(0).GetUseInitialImg(), 0);
    EXPECT_FALSE(PictureCell(1)->HasBitmap());

    // The gap column takes the initial picture only when there is one.
    Record(0).SetGapUseInitialImg(0);
    Record(1).SetGapUseInitialImg(0);
    Show(CHazardsGrid::HRNGap_Hazards);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(grid.UseHazardInitialDetailImg(1, PictureCell(1), grid.GetImageColId()), 1);
    EXPECT_EQ(Record(0).GetGapImage(), nullptr);
    EXPECT_EQ(Record(0).GetUseGapInitialImg(), 1);
    EXPECT_EQ(CellPictureSize(1), QSize(4, 3));
    EXPECT_EQ(grid.UseHazardInitialDetailImg(2, PictureCell(2), grid.GetImageColId()), 1);
    EXPECT_EQ(Record(1).GetUseGapInitialImg(), 0);

    Show(CHazardsGrid::HRNi_Hazards);
    EXPECT_EQ(grid.UseHazardInitialDetailImg(1, PictureCell(1), grid.GetImageColId()), 0);
}

TEST_F(HazardsGridPictures, ExportWritesTheOwnPictureAndTheFinalColumnFallsBackToTheInitial)
{
    Record(0).SetInitialDetailPicture(new CPicture(testBitmap(4, 3)));
    Show(CHazardsGrid::HRNf_Hazards);
    const QString path = folder.filePath(QStringLiteral("final.png"));
    files->saveAnswers = {path};
    EXPECT_EQ(grid.ExportHazardDetailImg(1, PictureCell(1), grid.GetImageColId()), 1);
    EXPECT_EQ(QImage(path).size(), QSize(4, 3));
    EXPECT_EQ(grid.ExportHazardDetailImg(2, PictureCell(2), grid.GetImageColId()), 0); // nothing to write

    Show(CHazardsGrid::HRNGap_Hazards);
    Record(0).SetGapUseInitialImg(0);
    EXPECT_EQ(grid.ExportHazardDetailImg(1, PictureCell(1), grid.GetImageColId()), 0);
    EXPECT_EQ(grid.ExportHazardDetailImg(1, PictureCell(1), CHazardsGrid::colDescription), 0);
}

TEST_F(HazardsGridPictures, TheDialogsAcquirePicturesThatTheColumnThenShows)
{
    Record(0).SetInitialDetailPicture(new CPicture(testBitmap(4, 3)));
    Record(0).SetUseInitialImg(1);
    Record(0).SetVideoFileName(QStringLiteral("/videos/press.mp4"));
    Show(CHazardsGrid::HRNf_Hazards);
    const int column = grid.GetImageColId();

    // Cancelled, each changes nothing.
    EXPECT_EQ(grid.LoadHazardImgFromGoogle(1, PictureCell(1), column), 0);
    EXPECT_EQ(grid.CaptureHazardDetailImgFromVideo(1, PictureCell(1), column), 0);
    EXPECT_EQ(grid.CaptureHazardDetailImgFromWebCam(1, PictureCell(1), column), 0);
    EXPECT_EQ(dialogs.asked, (QStringList{"web 0 ''", "video 0", "webcam"}));
    EXPECT_EQ(dialogs.videoOffered, QStringLiteral("/videos/press.mp4"));
    EXPECT_EQ(dialogs.webcamParent, &grid);
    EXPECT_EQ(dialogs.webcamOption, 71);
    EXPECT_EQ(Record(0).GetUseInitialImg(), 1);

    // A large web picture is reduced after the user agreed.
    dialogs.webImage = testBitmap(1000, 750);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(grid.LoadHazardImgFromGoogle(1, PictureCell(1), column), 1);
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(SizeOf(Record(0).GetFinalImg()), QSize(320, 240));
    EXPECT_EQ(Record(0).GetUseInitialImg(), 0);
    EXPECT_EQ(CellPictureSize(1), QSize(320, 240));

    dialogs.videoFrame = std::make_pair(testBitmap(8, 6), QStringLiteral("/videos/other.mp4"));
    EXPECT_EQ(grid.CaptureHazardDetailImgFromVideo(1, PictureCell(1), column), 1);
    EXPECT_EQ(SizeOf(Record(0).GetFinalImg()), QSize(8, 6));
    EXPECT_EQ(*Record(0).GetVideoFileName(), QStringLiteral("/videos/other.mp4"));
    EXPECT_EQ(CellPictureSize(1), QSize(8, 6));

    // The webcam's picture is what the column shows from now on, even after "Use initial image".
    Record(0).SetUseInitialImg(1);
    dialogs.webcamImage = testBitmap(9, 4);
    EXPECT_EQ(grid.CaptureHazardDetailImgFromWebCam(1, PictureCell(1), column), 1);
    EXPECT_EQ(SizeOf(Record(0).GetFinalImg()), QSize(9, 4));
    EXPECT_EQ(Record(0).GetUseInitialImg(), 0);
    EXPECT_EQ(CellPictureSize(1), QSize(9, 4));
    EXPECT_EQ(SizeOf(Record(0).GetInitialImg()), QSize(4, 3));
}

TEST_F(HazardsGridPictures, TheWebSearchOfThePictureMenuPutsThePictureChosenOnTheLoopbackServiceIntoTheHazard)
{
    ImageSearchTestService service;
    service.ServePicture(QStringLiteral("press.png"), SolidPicture(Qt::darkGreen, 40, 30));
    service.AnswerResults({service.Result(QStringLiteral("press.png"))});
    CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetGoogleAPIKey(QStringLiteral("test-key"));
    preferences.SetSearchEngineID(QStringLiteral("test-engine"));
    host->SetPreferences(preferences);
    CDocumentDialogs program{[] { return nullptr; }};
    document.SetDialogs(&program);
    Show(CHazardsGrid::HRNi_Hazards);
    {
        ModalDialogScript script;
        script.then<CImgGoogleSearchDlg>([](CImgGoogleSearchDlg& dialog) {
            ImageSearchTestService::SearchAndChooseFirst(dialog, QStringLiteral("hydraulic press"));
        });
        PicturesMenuAnswer web(CHazardsGrid::picWebSearch);
        EXPECT_EQ(grid.DoImagePopupMenu(1, grid.GetColumnIndexById(grid.GetImageColId()), PictureCell(1),
                                        grid.GetImageColId()),
                  1);
    }
    document.SetDialogs(&dialogs);
    ASSERT_EQ(service.Searches().size(), 1u);
    EXPECT_EQ(service.Searches()[0].queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), "hydraulic press");
    ASSERT_EQ(SizeOf(Record(0).GetInitialImg()), QSize(40, 30));
    EXPECT_EQ(Record(0).GetInitialImg()->GetBitmap().pixelColor(20, 15), QColor(Qt::darkGreen));
    EXPECT_EQ(CellPictureSize(1), QSize(40, 30));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(HazardsGridPictures, AReadOnlyTableChangesNoPictureButStillExports)
{
    GiveAllPictures();
    dialogs.webImage = testBitmap(8, 6);
    dialogs.videoFrame = std::make_pair(testBitmap(8, 6), QString());
    dialogs.webcamImage = testBitmap(8, 6);
    Show(CHazardsGrid::HRNGap_Hazards);
    LogIn(2);
    const int column = grid.GetImageColId();
    for (const int command : {1, 2, 3, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(command);
        files->openAnswers = {PngFile(QStringLiteral("new.png"), testBitmap(8, 6))};
        EXPECT_EQ(grid.RunPictureCommand(command, 1, PictureCell(1), column), 0);
        EXPECT_EQ(SizeOf(Record(0).GetGapImage()), QSize(6, 2));
        EXPECT_EQ(Record(0).GetGapImage()->GetBitmap().pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(CellPictureSize(1), QSize(6, 2));
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(grid.RunPictureCommand(10, 1, PictureCell(1), column), 0);
    files->saveAnswers = {folder.filePath(QStringLiteral("gap.png"))};
    EXPECT_EQ(grid.RunPictureCommand(CHazardsGrid::picExport, 1, PictureCell(1), column), 1);
}

TEST_F(HazardsGridPictures, TheMiddleClickShowsWhatTheColumnShowsLarge)
{
    GiveAllPictures();
    Record(0).SetUseInitialImg(1);
    Show(CHazardsGrid::HRNf_Hazards);
    const int col = grid.GetColumnIndexById(grid.GetImageColId());
    CustomUICtrls::NMTABLECELL record;
    record.hdr.hwndFrom = &grid;
    record.hdr.code = CustomUICtrls::TableNotify::MiddleButtonUp;
    record.row = 1;
    record.col = col;
    record.cell = PictureCell(1);
    long result = -5;
    EXPECT_FALSE(grid.OnHazardsTableMiddleClick(record, result));
    EXPECT_EQ(result, 1);
    ASSERT_EQ(dialogs.viewed.size(), 1u);
    EXPECT_EQ(dialogs.viewed[0].size(), QSize(4, 3)); // the initial picture the column uses

    struct Case
    {
        const char* name;
        int row;
        int col;
        QWidget* from;
    };
    const int descriptionCol = grid.GetColumnIndexById(CHazardsGrid::colDescription);
    QWidget other;
    for (const Case& c : std::vector<Case>{{"header row", 0, col, &grid},
                                           {"another window", 1, col, &other},
                                           {"no picture", 2, col, &grid},
                                           {"not a picture column", 1, descriptionCol, &grid}}) {
        SCOPED_TRACE(c.name);
        record.row = c.row;
        record.col = c.col;
        record.hdr.hwndFrom = c.from;
        record.cell = grid.GetCell(unsigned(c.row), unsigned(c.col));
        result = -5;
        EXPECT_FALSE(grid.OnHazardsTableMiddleClick(record, result));
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(dialogs.viewed.size(), 1u);
}

TEST_F(HazardsGridPictures, TheProgramsViewerShowsThePictureModally)
{
    const CPicture picture(testBitmap(20, 10));
    CDocumentDialogs factory([]() -> QWidget* { return nullptr; });
    const CPicture* shown = nullptr;
    const NextModalDialog<RiskAssessmentUI::CImageViewDlg> closer([&](RiskAssessmentUI::CImageViewDlg& viewer) {
        shown = viewer.GetPicture();
        viewer.reject();
    });
    EXPECT_TRUE(factory.ViewPicture(nullptr, picture));
    EXPECT_EQ(shown, &picture);
}

TEST_F(HazardsGridPictures, ThePanesFollowTheSelectedHazardOfTheCurrentAccessPoint)
{
    Show(CHazardsGrid::HRNi_Hazards);
    frame.steps.clear();
    grid.UpdateDetailImagePanes();
    EXPECT_EQ(frame.steps, QStringList{"ShowHazardDetailPanes 0"});
    // Selecting a row is enough: the panes follow the selection.
    grid.SelectRow(2, true);
    EXPECT_EQ(frame.detailPanesHazard, &Record(1));
    grid.SelectRow(1, true);
    EXPECT_EQ(frame.detailPanesHazard, &Record(0));

    // Rows left over from another access point show nothing.
    auto other = ZoneTest::makeZone({{20, 1}});
    document.SetWorkingAccessPoint(other.get());
    grid.UpdateDetailImagePanes();
    EXPECT_EQ(frame.detailPanesHazard, nullptr);
    document.SetWorkingAccessPoint(zone);
    grid.SetDocument(nullptr);
    frame.steps.clear();
    grid.UpdateDetailImagePanes();
    EXPECT_TRUE(frame.steps.isEmpty());
}

} // namespace
