#include "../document/DocumentTestHost.h"
#include "AddressSpaceCap.h"
#include "MetafileBytes.h"
#include "app/CViewMessage.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "layoutui/CDetailImgFinalPane.h"
#include "layoutui/CGenericViewPane.h"
#include "layoutui/CZoneImgPane.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace PropertyPanels;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskGenData;

namespace {

enum Button { Load = 1273, Delete = 1274, Save = 1297, Video = 1275, Rotate = 1792 };
const Button AllButtons[] = {Load, Delete, Save, Video, Rotate};

// 40 by 20, its left half red and its right half blue.
QImage halvesPicture()
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() / 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

// The video player, which captures the frame it was given from the file it names.
struct VideoDialogs : DocumentTestHost::ScriptedDialogs
{
    QImage frame;
    QString file;
    QString offeredFile;
    bool CaptureVideoFrame(QWidget*, QString& videoFile, QImage& captured) override
    {
        offeredFile = videoFile;
        if (frame.isNull())
            return false;
        videoFile = file;
        captured = frame;
        return true;
    }
};

class PicturePanes : public ::testing::Test
{
protected:
    PicturePanes()
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        for (CPicturePane* pane : std::initializer_list<CPicturePane*>{&initial, &final, &zone, &general})
            pane->SetDocumentFinder([this] { return &document; });
        for (CDetailImgPane* pane : detailPanes())
            pane->SetActiveViewNotifier([this] { ++viewsTold; });
        general.SetDrawingSource([this] { return drawing; });
        for (CPicturePane* pane : std::initializer_list<CPicturePane*>{&initial, &final, &zone, &general})
            pane->Create();
        document.SetModifiedFlag(false);
    }
    ~PicturePanes() override
    {
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
    }

    static const CPicture* shown(const CPicturePane& pane)
    {
        const CustomUICtrls::CStaticPicture* control = pane.GetPictureCtrl();
        return control && !control->IsEmpty() ? control->GetPicture() : nullptr;
    }
    static QSize shownSize(const CPicturePane& pane)
    {
        const CPicture* picture = shown(pane);
        return picture ? picture->GetImageSize() : QSize();
    }
    static QWidget* button(CDetailImgPane& pane, Button id) { return pane.findChild<QWidget*>(QString::number(id)); }
    static void click(CDetailImgPane& pane, Button id) { static_cast<QPushButton*>(button(pane, id))->click(); }
    std::array<CDetailImgPane*, 2> detailPanes() { return {&initial, &final}; }
    void select(RiskGenData* hazard)
    {
        initial.SelectImgDetailZone(hazard);
        final.SelectImgDetailZone(hazard);
    }

    DocumentTestHost::DocumentApp app;
    CMovrekDoc document;
    DocumentTestHost::RecordingFrame frame;
    VideoDialogs dialogs;
    CDetailImgPane initial;
    CDetailImgFinalPane final;
    CZoneImgPane zone;
    CGenericViewPane general;
    QImage drawing;
    RiskGenData hazard;
    int viewsTold = 0;
};

TEST_F(PicturePanes, TheFinalPaneShowsTheInitialPictureWhileTheHazardUsesIt)
{
    hazard.SetInitialDetailPicture(halvesPicture(), 320, 240);
    hazard.SetFinalDetailPicture(QImage(10, 30, QImage::Format_RGB32), 320, 240);
    hazard.SetUseInitialImg(1);
    select(&hazard);
    EXPECT_EQ(shownSize(initial), QSize(40, 20));
    EXPECT_EQ(shownSize(final), QSize(40, 20));
    hazard.SetUseInitialImg(0);
    select(&hazard);
    EXPECT_EQ(shownSize(final), QSize(10, 30));
    select(nullptr);
    EXPECT_EQ(shown(initial), nullptr);
    EXPECT_EQ(shown(final), nullptr);
}

TEST_F(PicturePanes, ButtonsFollowTheHazardItsPictureAndTheEditRights)
{
    struct Case
    {
        const char* what;
        bool hazardSelected;
        bool withPicture;
        bool canEdit;
        bool certified;
        std::set<Button> enabled;
    };
    const Case cases[] = {
        {"no hazard", false, false, true, false, {}},
        {"no picture", true, false, true, false, {Load, Delete, Video}},
        {"picture", true, true, true, false, {Load, Delete, Video, Save, Rotate}},
        {"read-only user", true, true, false, false, {}},
        {"certified project", true, true, true, true, {}},
    };
    for (const Case& c : cases) {
        RiskGenData record;
        if (c.withPicture) {
            record.SetInitialDetailPicture(halvesPicture(), 320, 240);
            record.SetFinalDetailPicture(halvesPicture(), 320, 240);
        }
        app.canEdit = c.canEdit;
        document.GetCertificate().fingerprint[0] = c.certified ? 0x5A : 0;
        select(c.hazardSelected ? &record : nullptr);
        for (CDetailImgPane* pane : detailPanes())
            for (Button id : AllButtons)
                EXPECT_EQ(button(*pane, id)->isEnabled(), c.enabled.count(id) != 0) << c.what << " button " << id;
        select(nullptr);
    }
}

TEST_F(PicturePanes, AProjectThatMayNotChangeKeepsItsPictures)
{
    hazard.SetInitialDetailPicture(halvesPicture(), 320, 240);
    select(&hazard);
    document.GetCertificate().fingerprint[0] = 0x5A;
    initial.OnBnClickedRotate();
    initial.OnBnClickedUnloaddetailimg();
    ASSERT_NE(hazard.GetInitialImg(), nullptr);
    EXPECT_EQ(hazard.GetInitialImg()->GetImageSize(), QSize(40, 20));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(viewsTold, 0);
}

TEST_F(PicturePanes, RotateTurnsTheBitmapClockwise)
{
    hazard.SetInitialDetailPicture(halvesPicture(), 320, 240);
    select(&hazard);
    click(initial, Rotate);
    const CPicture* turned = hazard.GetInitialImg();
    ASSERT_NE(turned, nullptr);
    ASSERT_EQ(turned->GetImageSize(), QSize(20, 40));
    // The left half goes up.
    EXPECT_EQ(turned->GetBitmap().pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(turned->GetBitmap().pixel(10, 35), qRgb(0, 0, 255));
    EXPECT_EQ(shownSize(initial), QSize(20, 40));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(viewsTold, 1);
}

TEST_F(PicturePanes, ATurnedPictureIsLimitedToTwiceTheSamplingSize)
{
    // The application's sampling limit is 320 by 240: the turned 2000 x 1000 becomes 640 x 320.
    hazard.SetFinalDetailPicture(QImage(1000, 2000, QImage::Format_RGB32), 4096, 4096);
    hazard.SetUseInitialImg(0);
    select(&hazard);
    click(final, Rotate);
    ASSERT_NE(hazard.GetFinalImg(), nullptr);
    EXPECT_EQ(hazard.GetFinalImg()->GetImageSize(), QSize(640, 320));
    EXPECT_EQ(hazard.GetInitialImg(), nullptr);
}

TEST_F(PicturePanes, RotatingAMetafileDoesNothing)
{
    auto* metafile = new CPicture;
    ASSERT_TRUE(metafile->CreateFromEnhMetafile(enhancedMetafile(QRect(0, 0, 99, 49), QRect(0, 0, 2599, 1299))));
    hazard.SetInitialDetailPicture(metafile);
    select(&hazard);
    click(initial, Rotate);
    ASSERT_NE(hazard.GetInitialImg(), nullptr);
    EXPECT_TRUE(hazard.GetInitialImg()->IsEnhMetafile());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(viewsTold, 0);
}

TEST_F(PicturePanes, AFailedRotationKeepsThePicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the process on a failed allocation";
#endif
    // 64 MB that cannot be copied within 16 MB more.
    hazard.SetInitialDetailPicture(QImage(4096, 4096, QImage::Format_RGB32), 4096, 4096);
    select(&hazard);
    {
        const AddressSpaceCap cap(16 * AddressSpaceCap::MiB);
        initial.OnBnClickedRotate();
    }
    ASSERT_NE(hazard.GetInitialImg(), nullptr);
    EXPECT_EQ(hazard.GetInitialImg()->GetImageSize(), QSize(4096, 4096));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(viewsTold, 0);
}

TEST_F(PicturePanes, DeletingTheFinalPictureEndsTheUseOfTheInitialOne)
{
    hazard.SetInitialDetailPicture(halvesPicture(), 320, 240);
    hazard.SetUseInitialImg(1);
    select(&hazard);
    click(final, Delete);
    EXPECT_EQ(hazard.GetUseInitialImg(), 0);
    EXPECT_NE(hazard.GetInitialImg(), nullptr);
    EXPECT_EQ(shown(final), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(viewsTold, 1);

    click(initial, Delete);
    EXPECT_EQ(hazard.GetInitialImg(), nullptr);
    EXPECT_EQ(shown(initial), nullptr);
    EXPECT_EQ(viewsTold, 2);
    document.SetModifiedFlag(false);
    click(initial, Delete);
    EXPECT_FALSE(document.IsModified()) << "nothing left to delete";
}

TEST_F(PicturePanes, AVideoFrameBecomesThePictureWithItsFile)
{
    hazard.SetVideoFileName(QStringLiteral("/videos/press.mp4"));
    select(&hazard);
    click(final, Video);
    EXPECT_EQ(dialogs.offeredFile, QStringLiteral("/videos/press.mp4"));
    EXPECT_EQ(hazard.GetFinalImg(), nullptr) << "a cancelled player changes nothing";
    EXPECT_FALSE(document.IsModified());

    dialogs.frame = halvesPicture();
    dialogs.file = QStringLiteral("/videos/guard.mp4");
    click(final, Video);
    ASSERT_NE(hazard.GetFinalImg(), nullptr);
    EXPECT_EQ(hazard.GetFinalImg()->GetImageSize(), QSize(40, 20));
    EXPECT_EQ(hazard.GetUseInitialImg(), 0);
    EXPECT_EQ(*hazard.GetVideoFileName(), QStringLiteral("/videos/guard.mp4"));
    EXPECT_EQ(shownSize(final), QSize(40, 20));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(viewsTold, 1);
}

TEST_F(PicturePanes, ClosingTheDocumentEmptiesEveryPane)
{
    hazard.SetInitialDetailPicture(halvesPicture(), 320, 240);
    select(&hazard);
    drawing = halvesPicture();
    general.UpdateGenericZoneImg();
    CRiskZone point;
    point.SetPictureAsBmp(halvesPicture(), 1);
    zone.SelectRiskZone(&point);
    ASSERT_NE(shown(zone), nullptr);
    ASSERT_NE(general.GetDrawingPicture(), nullptr);
    for (QWidget* pane : std::initializer_list<QWidget*>{&initial, &final, &zone, &general})
        CViewMessage::Send(pane, CMovrekDoc::DocumentClosingMessage, nullptr, 0);
    for (const CPicturePane* pane : std::initializer_list<const CPicturePane*>{&initial, &final, &zone, &general})
        EXPECT_EQ(shown(*pane), nullptr);
    EXPECT_EQ(general.GetDrawingPicture(), nullptr);
    EXPECT_EQ(initial.GetHazard(), nullptr);
    for (CDetailImgPane* pane : detailPanes())
        for (Button id : AllButtons)
            EXPECT_FALSE(button(*pane, id)->isEnabled()) << id;
}

TEST_F(PicturePanes, AnAccessPointWithoutAPictureTakesTheDrawingsCut)
{
    frame.hasZoneDrawView = true;
    CRiskZone point;
    point.SetID(7);
    frame.zonePictures[7] = DocumentTestHost::leftHalfRedPicture();
    zone.SelectRiskZone(&point);
    ASSERT_NE(point.GetPicture(), nullptr);
    EXPECT_EQ(point.GetPicture()->GetImageSize(), QSize(48, 48));
    EXPECT_EQ(shownSize(zone), QSize(48, 48));
    EXPECT_EQ(frame.cutAccessPoints, std::vector<int>({7}));
    zone.SelectRiskZone(&point);
    EXPECT_EQ(frame.cutAccessPoints.size(), 1u) << "a picture it has is not cut again";
}

TEST_F(PicturePanes, AnAccessPointUsingAPictureOfItsOwnIsNeverCut)
{
    frame.hasZoneDrawView = true;
    CRiskZone point;
    point.SetID(7);
    point.SetUsesImg(1);
    frame.zonePictures[7] = DocumentTestHost::leftHalfRedPicture();
    zone.SelectRiskZone(&point);
    EXPECT_EQ(point.GetPicture(), nullptr);
    EXPECT_EQ(shown(zone), nullptr);
    EXPECT_TRUE(frame.cutAccessPoints.empty());
}

TEST_F(PicturePanes, AProjectThatMayNotChangeIsShownTheCutWithoutKeepingIt)
{
    frame.hasZoneDrawView = true;
    app.canEdit = false;
    CRiskZone point;
    point.SetID(3);
    frame.zonePictures[3] = DocumentTestHost::leftHalfRedPicture();
    zone.SelectRiskZone(&point);
    EXPECT_EQ(point.GetPicture(), nullptr);
    EXPECT_EQ(shownSize(zone), QSize(48, 48));
}

TEST_F(PicturePanes, TheGeneralViewShowsTheDrawingAnew)
{
    drawing = halvesPicture();
    general.UpdateGenericZoneImg();
    EXPECT_EQ(shownSize(general), QSize(40, 20));
    drawing = QImage();
    general.UpdateGenericZoneImg();
    EXPECT_EQ(shown(general), nullptr);
    EXPECT_EQ(general.GetDrawingPicture(), nullptr);
}

} // namespace
