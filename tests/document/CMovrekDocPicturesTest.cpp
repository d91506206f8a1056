#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "MetafileBytes.h"
#include "TestData.h"
#include "layout/CLayoutInputElement.h"
#include "platform/CImageList.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace DocumentTestHost;
using RisksAssessmentSpace::CRiskZone;

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Black = 0xFF000000;
// Green is none of the colours the cells hold, so nothing turns transparent.
constexpr QRgb Mask = 0xFF00FF00;

QImage solid(QRgb colour, QSize size = {8, 8})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Left half black, right half white: edges only down the middle.
QImage halfBlack()
{
    QImage image = solid(0xFFFFFFFF, {8, 6});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, Black);
    return image;
}

class PicturesTest : public ::testing::Test
{
protected:
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;
    ScriptedDialogs dialogs;
    QTemporaryDir dir;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = writeFileBytes(dir.path(), name, bytes);
        EXPECT_FALSE(path.isEmpty()) << qPrintable(name);
        return path;
    }

    QString png(const QString& name, const QImage& image) const
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // An access point with a picture of its own, its background up to date.
    CRiskZone& ownPicturePoint(int id, QRgb colour)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        givePicture(added, colour);
        added.SetRequiresBackgroundUpdate(0);
        return added;
    }

    static void givePicture(CRiskZone& point, QRgb colour)
    {
        point.SetPictureAsBmp(solid(colour), 1);
        point.SetUsesImg(1);
    }

    void withDrawView()
    {
        frame.hasZoneDrawView = true;
        document.SetFrame(&frame);
    }

    std::vector<QString> prompts() const
    {
        std::vector<QString> shown;
        for (const auto& box : app.boxes)
            shown.push_back(box.prompt);
        return shown;
    }
};

// ---------------------------------------------------------------- layout page

TEST_F(PicturesTest, LayoutPageFollowsTheFirstPrintSizeSet)
{
    const struct
    {
        std::vector<int> options;
        int height;
        int width;
    } cases[] = {
        {{}, 11907, 16839},           {{201}, 10319, 14571}, {{202}, 12190, 15876}, {{203}, 15876, 12190},
        {{204}, 15876, 24381},        {{205}, 24381, 15876}, {{206}, 11907, 16839}, {{207}, 16839, 11907},
        {{208}, 16839, 23814},        {{209}, 23814, 16839}, {{210}, 22113, 31678}, {{210, 203}, 15876, 12190},
        {{211, 100}, 11907, 16839},
    };
    for (const auto& c : cases) {
        CPrintWorkList& works = document.GetPrintWork();
        works.RemoveAll();
        works.Add(std::make_unique<CPrintWorkWord>());
        for (const int option : c.options)
            works.AddOption(CPrintWorkList::MainReportKind, option, QString());
        EXPECT_EQ(document.GetLayoutHeight(), c.height) << c.options.size();
        EXPECT_EQ(document.GetLayoutWidth(), c.width) << c.options.size();
    }
}

// ---------------------------------------------------------------- background types

// What a background holds after a change of type; whether the picture survived is seen by
// going back to type 1, which empties the metafile, so the metafile is read first.
struct BackgroundState
{
    int type;
    bool picture;
    bool metafile;
    int usesOwn;
    bool operator==(const BackgroundState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BackgroundState& s)
{
    return out << "type " << s.type << " picture " << s.picture << " metafile " << s.metafile << " own " << s.usesOwn;
}

// From start 1 (a picture and a metafile) or 2 (a metafile only) to the type.
struct TypeChange
{
    int start;
    int type;
    BackgroundState after;
};

TEST_F(PicturesTest, LayoutBackgroundTypeTransitions)
{
    const QString picture = png(QStringLiteral("layout.png"), halfBlack());
    const TypeChange cases[] = {
        {1, 0, {0, false, false, 0}}, {1, 1, {1, true, false, 1}}, {1, 2, {2, false, true, 1}},
        {1, 3, {1, true, true, 1}},   {2, 0, {0, false, false, 0}}, {2, 1, {1, false, false, 1}},
        {2, 2, {2, false, true, 1}},  {2, -1, {2, false, true, 1}},
    };
    for (const auto& c : cases) {
        CMovrekDoc doc(&clock);
        ASSERT_EQ(doc.LoadLayoutPicture(picture), 1);
        doc.SetLayoutUsesExImg(1);
        ASSERT_EQ(doc.GetLayoutBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
        if (c.start == 2)
            doc.SetLayoutBkgImageType(2);
        doc.SetLayoutBkgImageType(c.type);
        BackgroundState state{doc.GetLayoutBkgImageType(), false, !doc.GetLayoutBkgWMF().IsEmpty(),
                              doc.LayoutUsesExImg()};
        doc.SetLayoutBkgImageType(1);
        state.picture = doc.GetLayoutBkgImage(false) != nullptr;
        EXPECT_EQ(doc.GetLayoutBkgImage(true) != nullptr, state.picture) << "the companion goes with the picture";
        EXPECT_EQ(state, c.after) << c.start << " -> " << c.type;
    }

    // Showing the drawing again drops the layout's own background but keeps its type.
    ASSERT_EQ(document.LoadLayoutPicture(picture), 1);
    ASSERT_EQ(document.GetLayoutBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
    document.SetLayoutUsesExImg(0);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 1);
    EXPECT_EQ(document.GetLayoutBkgImage(false), nullptr);
    EXPECT_TRUE(document.GetLayoutBkgWMF().IsEmpty());
}

TEST_F(PicturesTest, DrawingBackgroundTypeTransitions)
{
    const CPicture picture(solid(Red));
    const TypeChange cases[] = {
        {1, 0, {0, false, false, 0}}, {1, 1, {1, true, false, 0}}, {1, 2, {2, false, true, 0}},
        {1, 7, {1, true, true, 0}},   {2, 0, {0, false, false, 0}}, {2, 1, {1, false, false, 0}},
        {2, 2, {2, false, true, 0}},
    };
    for (const auto& c : cases) {
        CMovrekDoc doc(&clock);
        ASSERT_EQ(doc.SetBkImage(&picture), 1);
        ASSERT_EQ(doc.GetBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
        if (c.start == 2)
            doc.SetBkgImageType(2);
        doc.SetBkgImageType(c.type);
        BackgroundState state{doc.GetBkgImageType(), false, !doc.GetBkgWMF().IsEmpty(), doc.LayoutUsesExImg()};
        doc.SetBkgImageType(1);
        state.picture = doc.GetBkgImage() != nullptr;
        EXPECT_EQ(state, c.after) << c.start << " -> " << c.type;
    }
}

TEST_F(PicturesTest, SetBkImageKeepsACopy)
{
    EXPECT_EQ(document.SetBkImage(nullptr), 0);
    EXPECT_EQ(document.GetBkgImageType(), 0);
    const CPicture picture(solid(Red));
    ASSERT_EQ(document.SetBkImage(&picture), 1);
    ASSERT_NE(document.GetBkgImage(), nullptr);
    EXPECT_NE(document.GetBkgImage(), &picture);
    EXPECT_EQ(document.GetBkgImage()->GetBitmap().pixel(3, 3), Red);
    // Its own picture copied onto itself stays whole.
    ASSERT_EQ(document.SetBkImage(document.GetBkgImage()), 1);
    EXPECT_EQ(document.GetBkgImage()->GetBitmap().pixel(3, 3), Red);
}

// ---------------------------------------------------------------- loading

TEST_F(PicturesTest, LayoutPictureGetsAnEdgeCompanionOnlyWhenItIsABitmap)
{
    ASSERT_EQ(document.LoadLayoutPicture(png(QStringLiteral("plan.png"), halfBlack())), 1);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 1);
    const CPicture* grey = document.GetLayoutBkgImage(true);
    ASSERT_NE(grey, nullptr);
    const QImage edges = grey->GetBitmap();
    ASSERT_EQ(edges.size(), QSize(8, 6));
    EXPECT_EQ(edges.pixel(1, 2), Black) << "inside the black half";
    EXPECT_EQ(edges.pixel(6, 2), Black) << "inside the white half";
    EXPECT_NE(edges.pixel(3, 2), Black) << "at the edge";
    EXPECT_EQ(document.GetLayoutBkgImage(false)->GetBitmap().pixel(6, 2), 0xFFFFFFFF) << "the picture is unchanged";

    // A metafile that is not named as one still becomes the layout metafile, with no companion.
    const QByteArray emf = sampleEnhancedMetafile();
    ASSERT_EQ(document.LoadLayoutPicture(file(QStringLiteral("plan.pic"), emf)), 1);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 2);
    EXPECT_EQ(document.GetLayoutBkgImage(false), nullptr);
    EXPECT_EQ(document.GetLayoutBkgImage(true), nullptr);
    EXPECT_EQ(document.GetLayoutBkgWMF().GetBits(), emf);
    EXPECT_EQ(document.MakeGrayScaleVerOfLayoutPicture(), 0);
}

TEST_F(PicturesTest, FailedLoadsKeepThePicturesThereWere)
{
    const QString broken = file(QStringLiteral("broken.png"), QByteArray("not a picture"));
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));

    ASSERT_EQ(document.LoadLayoutPicture(png(QStringLiteral("layout.png"), halfBlack())), 1);
    const CPicture* layout = document.GetLayoutBkgImage(false);
    const CPicture* companion = document.GetLayoutBkgImage(true);
    ASSERT_EQ(document.SetLogoPicture(png(QStringLiteral("logo.png"), solid(Blue))), 1);
    const CPicture* logo = document.GetLogoPicture();
    ASSERT_EQ(document.LoadMainAccessPointPicture(png(QStringLiteral("machine.png"), solid(Red))), 1);
    const CPicture* drawing = document.GetBkgImage();

    for (const QString& path : {broken, missing}) {
        EXPECT_EQ(document.LoadLayoutPicture(path), 0);
        EXPECT_EQ(document.SetLogoPicture(path), 0);
        EXPECT_EQ(document.LoadMainAccessPointPicture(path), 0);
    }
    EXPECT_EQ(document.LoadMainAccessPointPicture(QImage()), 0);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 1);
    EXPECT_EQ(document.GetLayoutBkgImage(false), layout);
    EXPECT_EQ(document.GetLayoutBkgImage(true), companion);
    EXPECT_EQ(document.GetLogoPicture(), logo);
    EXPECT_EQ(document.GetBkgImageType(), 1);
    EXPECT_EQ(document.GetBkgImage(), drawing);
    // A picture the reduction gives up on is not taken either.
    app.refuseReduction = true;
    EXPECT_EQ(document.LoadLayoutPicture(png(QStringLiteral("other.png"), solid(Red))), 0);
    EXPECT_EQ(document.GetLayoutBkgImage(false), layout);
    EXPECT_EQ(prompts(), std::vector<QString>{QStringLiteral("Could not resize picture, try again.")});
}

TEST_F(PicturesTest, LoadingTheDrawingPictureUpdatesAccessPointsAndViews)
{
    document.SetFrame(&frame);
    CRiskZone& own = ownPicturePoint(1, Red);
    CRiskZone& cut = ownPicturePoint(2, Red);
    cut.SetUsesImg(0);
    ASSERT_EQ(document.GetBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
    document.SetBkgImageType(2);

    ASSERT_EQ(document.LoadMainAccessPointPicture(solid(Blue, {20, 10})), 1);

    EXPECT_EQ(document.GetBkgImageType(), 1);
    ASSERT_NE(document.GetBkgImage(), nullptr);
    EXPECT_EQ(document.GetBkgImage()->GetImageSize(), QSize(20, 10));
    EXPECT_TRUE(document.GetBkgWMF().IsEmpty());
    EXPECT_EQ(cut.IsBackgroundUpdateRequired(), 1) << "cut from the old drawing";
    EXPECT_EQ(own.IsBackgroundUpdateRequired(), 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateDocumentViews 0 1")));
}

TEST_F(PicturesTest, LogoOnlyWhileItLoaded)
{
    EXPECT_EQ(document.GetLogoPicture(), nullptr);
    ASSERT_EQ(document.SetLogoPicture(png(QStringLiteral("logo.png"), solid(Blue))), 1);
    ASSERT_NE(document.GetLogoPicture(), nullptr);
    EXPECT_EQ(document.GetLogoPicture()->GetBitmap().pixel(0, 0), Blue);
    document.DeleteContents();
    EXPECT_EQ(document.GetLogoPicture(), nullptr);
}

// ---------------------------------------------------------------- the layout background command

class LayoutFileTest : public PicturesTest
{
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        document.SetDialogs(&dialogs);
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_PIC")}] = QStringLiteral("Pictures|*.png||");
        app.userImageFolder = QStringLiteral("/pictures");
    }
};

TEST_F(LayoutFileTest, MetafileExtensionsIgnoreCase)
{
    const QByteArray wmf = leftHalfRedWmf();
    dialogs.openFile = file(QStringLiteral("PLAN.WMF"), wmf);
    ASSERT_EQ(document.OnFileLoadLayoutImage(), 1);
    EXPECT_EQ(dialogs.openFileRequests, QStringList{QStringLiteral("Pictures|*.png||@/pictures")});
    EXPECT_EQ(document.GetLayoutBkgImageType(), 2);
    EXPECT_EQ(document.LayoutUsesExImg(), 1);
    EXPECT_EQ(document.GetLayoutBkgWMF().GetBits(), wmf);
    EXPECT_TRUE(app.boxes.empty()) << "the question comes only when there is a background";
    QSize size;
    ASSERT_EQ(document.GetImageSize(size), 1);
    EXPECT_EQ(size, QSize(254, 127));
}

TEST_F(LayoutFileTest, AMetafileWithoutSizeLoadsAndSaysSo)
{
    dialogs.openFile = file(QStringLiteral("plan.emf"), enhancedMetafile(corners(0, 0, 0, 0), corners(0, 0, 0, 0)));
    ASSERT_EQ(document.OnFileLoadLayoutImage(), 1);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 2);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The metafile does not contain location information")));
    EXPECT_TRUE(app.boxes[0].style & MsgBox::MB_ICONINFORMATION);
}

TEST_F(LayoutFileTest, NoToTheQuestionLeavesTheBackground)
{
    dialogs.openFile = png(QStringLiteral("first.png"), halfBlack());
    ASSERT_EQ(document.OnFileLoadLayoutImage(), 1);
    const CPicture* first = document.GetLayoutBkgImage(false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(document.LayoutUsesExImg(), 1);

    dialogs.openFile = png(QStringLiteral("second.png"), solid(Red));
    app.boxAnswers.push_back(MsgBox::IDNO);
    EXPECT_EQ(document.OnFileLoadLayoutImage(), 0);
    EXPECT_EQ(document.GetLayoutBkgImage(false), first);
    EXPECT_EQ(dialogs.openFileRequests.size(), 1) << "no file is asked for after No";
    EXPECT_EQ(prompts(), std::vector<QString>{QStringLiteral("Are you sure you want to change the background file?")});

    app.boxAnswers.push_back(MsgBox::IDYES);
    ASSERT_EQ(document.OnFileLoadLayoutImage(), 1);
    EXPECT_EQ(document.GetLayoutBkgImage(false)->GetBitmap().pixel(0, 0), Red);
}

TEST_F(LayoutFileTest, FailedFilesKeepTheBackgroundAndSayWhy)
{
    dialogs.openFile = png(QStringLiteral("first.png"), halfBlack());
    ASSERT_EQ(document.OnFileLoadLayoutImage(), 1);
    const CPicture* first = document.GetLayoutBkgImage(false);
    const struct
    {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("broken.wmf"), QStringLiteral("Could not load file")},
        {QStringLiteral("broken.jpg"), QStringLiteral("ERROR: Could not load image file.")},
    };
    for (const auto& c : cases) {
        app.boxes.clear();
        app.boxAnswers.push_back(MsgBox::IDYES);
        dialogs.openFile = file(c.name, QByteArray(200, 'x'));
        EXPECT_EQ(document.OnFileLoadLayoutImage(), 0) << qPrintable(c.name);
        ASSERT_EQ(app.boxes.size(), 2u) << qPrintable(c.name);
        EXPECT_EQ(app.boxes[1].prompt, c.message);
        EXPECT_TRUE(app.boxes[1].style & MsgBox::MB_ICONEXCLAMATION);
        EXPECT_EQ(document.GetLayoutBkgImageType(), 1);
        EXPECT_EQ(document.GetLayoutBkgImage(false), first);
    }
    // Cancel in the file dialog changes nothing either.
    app.boxAnswers.push_back(MsgBox::IDYES);
    dialogs.openFile.clear();
    EXPECT_EQ(document.OnFileLoadLayoutImage(), 0);
    EXPECT_EQ(document.GetLayoutBkgImage(false), first);
}

TEST_F(LayoutFileTest, RefusedWithoutRightsOrDialogs)
{
    dialogs.openFile = png(QStringLiteral("first.png"), halfBlack());
    app.canEdit = false;
    EXPECT_EQ(document.OnFileLoadLayoutImage(), 0);
    app.canEdit = true;
    document.SetDialogs(nullptr);
    EXPECT_EQ(document.OnFileLoadLayoutImage(), 0);
    EXPECT_EQ(document.GetLayoutBkgImageType(), 0);
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
}

TEST_F(LayoutFileTest, ChangeLayoutImageBySource)
{
    document.SetFrame(&frame);
    const std::vector<QPoint> triangle{{0, 0}, {6, 0}, {0, 6}};
    auto point = std::make_unique<CRiskZone>(triangle.data(), int(triangle.size()));
    const CRiskZone& zone = *point;
    document.GetAccessPointsArray().Add(std::move(point));

    // Cancel, and no rights (the dialog is not even shown), change nothing.
    EXPECT_EQ(document.ChangeLayoutImage(nullptr), 0);
    EXPECT_EQ(dialogs.shown, 1);
    app.canEdit = false;
    dialogs.backgroundSource = 1;
    EXPECT_EQ(document.ChangeLayoutImage(nullptr), 0);
    EXPECT_EQ(dialogs.shown, 1);
    app.canEdit = true;

    // A new file; Cancel in the file dialog gives nothing.
    EXPECT_EQ(document.ChangeLayoutImage(nullptr), 0);
    EXPECT_FALSE(document.IsModified());
    dialogs.openFile = png(QStringLiteral("layout.png"), halfBlack());
    QWidget view;
    ASSERT_EQ(document.ChangeLayoutImage(&view), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.LayoutUsesExImg(), 1);
    EXPECT_NE(document.GetLayoutBkgImage(false), nullptr);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("UpdateModuleViews 1 0 1"),
                                        QStringLiteral("UpdateVisualizationPaneChecks")}));

    // Back to the drawing's picture: the layout's own goes and the access points take their
    // design outline on the layout again.
    frame.steps.clear();
    document.SetModifiedFlag(false);
    dialogs.backgroundSource = 0;
    ASSERT_EQ(document.ChangeLayoutImage(&view), 1);
    EXPECT_EQ(document.LayoutUsesExImg(), 0);
    EXPECT_EQ(document.GetLayoutBkgImage(false), nullptr);
    EXPECT_EQ(zone.GetLayoutPoints(), triangle);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty());
}

// ---------------------------------------------------------------- sizes and reduction

TEST_F(PicturesTest, ImageSizeOfTheBackgroundShown)
{
    QSize size(-1, -1);
    EXPECT_EQ(document.GetImageSize(size), 0);
    EXPECT_EQ(size, QSize(-1, -1));
    ASSERT_EQ(document.LoadMainAccessPointPicture(solid(Red, {30, 20})), 1);
    ASSERT_EQ(document.GetImageSize(size), 1);
    EXPECT_EQ(size, QSize(30, 20));

    ASSERT_EQ(document.LoadLayoutPicture(png(QStringLiteral("layout.png"), halfBlack())), 1);
    EXPECT_EQ(document.GetImageSize(size), 1);
    EXPECT_EQ(size, QSize(30, 20)) << "the layout shows the drawing until it uses its own";
    document.SetLayoutUsesExImg(1);
    ASSERT_EQ(document.GetImageSize(size), 1);
    EXPECT_EQ(size, QSize(8, 6));
    document.SetLayoutBkgImageType(2);
    ASSERT_EQ(document.GetLayoutBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
    ASSERT_EQ(document.GetImageSize(size), 1);
    EXPECT_EQ(size, QSize(254, 127));
    document.SetLayoutBkgImageType(1);
    EXPECT_EQ(document.GetImageSize(size), 0) << "type 1 without its picture";
}

TEST_F(PicturesTest, AskForResizePictureKeepsWhatTheReductionGives)
{
    std::unique_ptr<CPicture> none;
    EXPECT_EQ(CMovrekDoc::AskForResizePicture(none, 10, 10, 1), 0);
    EXPECT_EQ(CMovrekDoc::AskForResizePicture(static_cast<CPicture**>(nullptr), 10, 10, 1), 0);

    auto picture = std::make_unique<CPicture>(solid(Red));
    const CPicture* held = picture.get();
    EXPECT_EQ(CMovrekDoc::AskForResizePicture(picture, 10, 20, 1), 1);
    EXPECT_EQ(picture.get(), held);
    EXPECT_EQ(app.reductions, (std::vector<QString>{QStringLiteral("10x20 ask")}));

    app.refuseReduction = true;
    EXPECT_EQ(CMovrekDoc::AskForResizePicture(picture, 10, 20, 0), 0);
    EXPECT_EQ(picture, nullptr);
    auto* raw = new CPicture(solid(Red));
    EXPECT_EQ(CMovrekDoc::AskForResizePicture(&raw, 10, 20, 0), 1);
    EXPECT_EQ(raw, nullptr);
}

// ---------------------------------------------------------------- picture lists

TEST_F(PicturesTest, ThumbnailsAreReusedAtOneSizeAndRedrawnAtAnother)
{
    withDrawView();
    CRiskZone& point = ownPicturePoint(1, Red);
    CImageList list;
    ASSERT_EQ(document.BuildImageListForAccesspoints(16, 1, list, Mask), 1);
    EXPECT_EQ(list.CellSize(), QSize(16, 16));
    EXPECT_EQ(list.Image(0).pixel(8, 8), Red);

    givePicture(point, Blue);
    ASSERT_EQ(document.BuildImageListForAccesspoints(16, 1, list, Mask), 1);
    EXPECT_EQ(list.Image(0).pixel(8, 8), Red) << "the thumbnail kept at this size";
    ASSERT_EQ(document.BuildImageListForAccesspoints(24, 1, list, Mask), 1);
    EXPECT_EQ(list.CellSize(), QSize(24, 24));
    EXPECT_EQ(list.Image(0).pixel(12, 12), Blue) << "another size draws them again";

    givePicture(point, Red);
    point.SetRequiresBackgroundUpdate(1);
    ASSERT_EQ(document.BuildImageListForAccesspoints(24, 1, list, Mask), 1);
    EXPECT_EQ(list.Image(0).pixel(12, 12), Red) << "a background update drops the thumbnail";
    EXPECT_EQ(point.IsBackgroundUpdateRequired(), 0);
    EXPECT_TRUE(frame.cutAccessPoints.empty()) << "an own picture is not cut from the drawing";

    // The next project's access point of the same id has a thumbnail of its own.
    document.DeleteContents();
    ownPicturePoint(1, Blue);
    ASSERT_EQ(document.BuildImageListForAccesspoints(24, 1, list, Mask), 1);
    EXPECT_EQ(list.Image(0).pixel(12, 12), Blue);
}

TEST_F(PicturesTest, ThumbnailsFitOrStretchTheirPicture)
{
    withDrawView();
    CRiskZone& wide = ownPicturePoint(1, Red);
    ASSERT_EQ(wide.SetPictureAsBmp(solid(Red, {16, 8}), 1), 1);
    wide.SetUsesImg(1);
    for (const int keepAspect : {1, 0}) {
        CImageList list;
        // Another size each time, so the thumbnail is drawn again.
        const int size = 16 + keepAspect;
        ASSERT_EQ(document.BuildImageListForAccesspoints(size, keepAspect, list, Mask), 1);
        const QImage cell = list.Image(0);
        EXPECT_EQ(cell.pixel(size / 2, size / 2), Red) << keepAspect;
        EXPECT_EQ(qAlpha(cell.pixel(size / 2, 1)), keepAspect ? 0 : 255) << "above a fitted picture the mask shows";
    }
}

TEST_F(PicturesTest, PicturesCutFromTheDrawingAreCutAgain)
{
    withDrawView();
    auto cutPoint = std::make_unique<CRiskZone>();
    cutPoint->SetID(2);
    CRiskZone& cut = *cutPoint;
    document.GetAccessPointsArray().Add(std::move(cutPoint));
    auto failedPoint = std::make_unique<CRiskZone>();
    failedPoint->SetID(3);
    CRiskZone& failed = *failedPoint;
    document.GetAccessPointsArray().Add(std::move(failedPoint));
    ASSERT_EQ(failed.SetPictureAsBmp(solid(Blue), 1), 1);
    failed.SetRequiresBackgroundUpdate(1);
    frame.zonePictures[2] = DocumentTestHost::leftHalfRedPicture();

    CImageList list;
    ASSERT_EQ(document.BuildImageListForAccesspoints(16, 0, list, Mask), 2);
    EXPECT_EQ(frame.cutAccessPoints, (std::vector<int>{2, 3}));
    ASSERT_NE(cut.GetPicture(), nullptr);
    EXPECT_TRUE(cut.GetPicture()->IsBitmap());
    EXPECT_EQ(cut.IsBackgroundUpdateRequired(), 0);
    EXPECT_EQ(list.Image(0).pixel(2, 8), Red);
    EXPECT_EQ(failed.IsBackgroundUpdateRequired(), 1) << "tried again next time";
    ASSERT_NE(failed.GetPicture(), nullptr) << "a failed cut keeps the old picture";
    EXPECT_EQ(list.Image(1).pixel(8, 8), Blue);

    ASSERT_EQ(document.BuildImageListForAccesspoints(16, 0, list, Mask), 2);
    EXPECT_EQ(frame.cutAccessPoints, (std::vector<int>{2, 3, 3}));
}

TEST_F(PicturesTest, AccessPointWithoutPictureShowsThePlaceholder)
{
    auto point = std::make_unique<CRiskZone>();
    point->SetID(4);
    document.GetAccessPointsArray().Add(std::move(point));
    CImageList list;
    EXPECT_EQ(document.BuildImageListForAccesspoints(16, 1, list, Mask), 0) << "no drawing view";
    EXPECT_FALSE(list.IsCreated());

    withDrawView();
    constexpr int Size = 16;
    ASSERT_EQ(document.BuildImageListForAccesspoints(Size, 1, list, Mask), 1);
    const QImage cell = list.Image(0);
    const QRgb lines = QGuiApplication::palette().color(QPalette::WindowText).rgb();
    const QRgb workspace = QGuiApplication::palette().color(QPalette::Dark).rgb();
    ASSERT_NE(lines, workspace);
    for (int k = 1; k < Size - 1; ++k) {
        EXPECT_EQ(cell.pixel(k, k), lines) << k;
        EXPECT_EQ(cell.pixel(k, Size - 1 - k), lines) << k;
        EXPECT_EQ(cell.pixel(k, 0), lines) << "frame " << k;
        EXPECT_EQ(cell.pixel(Size - 1, k), lines) << "frame " << k;
    }
    EXPECT_EQ(cell.pixel(Size / 2, 2), workspace);
    EXPECT_EQ(cell.pixel(2, Size / 2), workspace);
}

TEST_F(PicturesTest, SafetyFunctionListSkipsIdsWithoutFunction)
{
    const CPicture green(solid(0xFF00C000));
    auto& functions = document.GetPLGfxData().GetSafetyFunctionMap();
    ASSERT_EQ(functions[7].SetPicture(&green), 1);
    functions[3];
    CImageList list;
    ASSERT_EQ(document.BuildImageListForSafetyFunctionSet(16, 1, list, Mask, {9, 7, 3}), 2);
    EXPECT_EQ(list.Image(0).pixel(0, 0), QGuiApplication::palette().color(QPalette::WindowText).rgb())
        << "id 3 has no picture";
    EXPECT_EQ(list.Image(1).pixel(8, 8), 0xFF00C000);
}

// ---------------------------------------------------------------- queries

TEST_F(PicturesTest, GenericPicturesOfLayoutElements)
{
    EXPECT_EQ(document.AllElementsUseGenericPicture(), 1);
    DocumentLayoutBuilder layout(document);
    auto& generic = layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000, 3);
    ASSERT_EQ(generic.SetGenericBitmap(solid(Red), solid(Black)), 1);
    auto& plain = layout.place<LayoutMatrixSpace::CLayoutInputElement>(1001, 3);
    EXPECT_EQ(document.AllElementsUseGenericPicture(), 1);
    ASSERT_EQ(plain.SetImage(solid(Blue)), 1);
    EXPECT_EQ(document.AllElementsUseGenericPicture(), 0);
}

TEST_F(PicturesTest, AllDocumentPicturesAccessPointsFirst)
{
    const CPicture green(solid(0xFF00C000));
    ASSERT_EQ(document.GetPLGfxData().GetSafetyFunctionMap()[1].SetPicture(&green), 1);
    CRiskZone& point = ownPicturePoint(1, Red);
    EXPECT_EQ(document.GetAllDocumentPictures(),
              (std::vector<CPicture*>{point.GetPicture(), document.GetPLGfxData().GetSafetyFunctionById(1)->GetPicture()}));
}

TEST_F(PicturesTest, PreviewShowsTheWorkingAccessPoint)
{
    document.SetFrame(&frame);
    document.UpdatePreviewPicture();
    EXPECT_TRUE(frame.steps.isEmpty()) << "no drawing view";
    withDrawView();
    document.UpdatePreviewPicture();
    document.SetWorkingAccessPoint(&ownPicturePoint(6, Red));
    document.UpdatePreviewPicture();
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("ShowAccessPointPreview -1"),
                                        QStringLiteral("ShowAccessPointPreview 6")}));
}

} // namespace
