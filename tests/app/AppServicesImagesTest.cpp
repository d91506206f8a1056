// Pictures from the resource bundles the build makes, image lists, fitting and shrinking.
#include "AppServicesFixture.h"

#include "app/CQentarLanguageDb.h"
#include "layout/drawing/CElementImage.h"
#include "riskdata/HRNGapData.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QCoreApplication>

namespace {
bool isGrey(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    return true;
}

// The program as built: shipped language database and bundles.
class ShippedPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZubLanguage english;
        recorder.programFolder = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
        ASSERT_EQ(db.Open(english), 1);
        host = std::make_unique<ServicesHost>(&db);
        host->SetProgramFolder(recorder.programFolder);
        host->LoadReferenceCaches();
        ASSERT_FALSE(host->GetLayoutElementsMap().empty());
    }

    RecordingApp recorder; // the program folder the language database looks in
    CQentarLanguageDb db;
    std::unique_ptr<ServicesHost> host;
};
} // namespace

TEST_F(ShippedPictures, EveryElementTypeHasItsPictureInBothBundles)
{
    ASSERT_EQ(host->LoadMeasureRes(), 1);
    ASSERT_EQ(host->LoadElementPictures(), 1);
    CImageList& list = host->GetLayoutElementsImageList();
    ASSERT_EQ(host->LoadLayoutElImages(QStringLiteral("sharedres.dll"), list, 0), 1);
    EXPECT_EQ(list.GetImageCount(), int(host->GetLayoutElementsMap().size()));
    EXPECT_EQ(list.CellSize(), QSize(32, 32));
    int position = 0;
    for (const auto& [type, item] : host->GetLayoutElementsMap()) {
        EXPECT_EQ(host->LayoutElementIdToImgIndex(type), position++) << type;
        const QImage colour = host->LookupFirstIdMap(type);
        ASSERT_FALSE(colour.isNull()) << type;
        EXPECT_FALSE(isGrey(colour)) << type;
        EXPECT_TRUE(isGrey(host->LookupSecondIdMap(type))) << type;
    }
    EXPECT_TRUE(host->LookupFirstIdMap(999).isNull());
    EXPECT_EQ(host->LoadSharedResBitmaps(), 1);
    EXPECT_EQ(host->LayoutElementTypeToBitmap(1).size(), QSize(32, 32));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ShippedPictures, MeasurePicturesBelongToMeasuresOfTheTree)
{
    ASSERT_EQ(host->LoadMeasureRes(), 1);
    for (int option : {2, 3, 30, 36, 38, 39, 50, 52, 54, 55, 61, 71, 80, 82, 90, 93, 103}) {
        QImage picture;
        EXPECT_EQ(host->GetCorrectiveMeasureImage(option, picture), 1) << option;
        EXPECT_EQ(picture.size(), QSize(128, 128)) << option;
        QString description;
        EXPECT_EQ(host->GetMCDescriptionByID(option, description), 1) << option;
    }
    QImage none(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(host->GetCorrectiveMeasureImage(4, none), 0);
    EXPECT_TRUE(none.isNull());
    CPicture picture;
    EXPECT_EQ(host->GetCorrectiveMeasureImage(2, picture), 1);
    EXPECT_EQ(picture.GetImageSize(), QSize(128, 128));
    EXPECT_EQ(host->GetCorrectiveMeasureImage(4, picture), 0);
    EXPECT_EQ(picture.GetType(), CPicture::None);
}

TEST_F(AppServicesFixture, LayoutPicturesSkipATypeWithoutPictureAndAMissingBundleIsReported)
{
    CImageList list;
    EXPECT_EQ(host->LoadLayoutElImages(QStringLiteral("SharedRes.dll"), list, 0), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("CMovrekApp::LoadLayoutElImages: Could not load elements table."));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));

    copyBundle(QStringLiteral("SharedRes.rcc"));
    exec(QStringLiteral("UPDATE [MATRIX_ELEMENTS_EN] SET IDBMPResource = CASE Id WHEN 2 THEN 4242 ELSE 1000 + Id END"));
    host->LoadReferenceCaches();
    EXPECT_EQ(host->LoadLayoutElImages(QStringLiteral("SharedRes.dll"), list, 0), 1);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(host->LayoutElementIdToImgIndex(1), 0);
    EXPECT_EQ(host->LayoutElementIdToImgIndex(2), -1);
    EXPECT_EQ(host->LayoutElementIdToImgIndex(6), 1);

    CImageList edition;
    EXPECT_EQ(host->LoadLayoutElImagesFromDll(QStringLiteral("EditionRes.dll"), edition), 0);
    EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("CMovrekApp::LoadLayoutElImagesFromDll: Could not load elements table."));
    EXPECT_EQ(host->LayoutElementIdToImgIndex(6), 1);
    // The pictures rendered for the bundle follow the types' picture numbers as they change.
    exec(QStringLiteral("UPDATE [MATRIX_ELEMENTS_EN] SET IDBMPResource = 1000 + Id"));
    host->LoadReferenceCaches();
    EXPECT_EQ(host->LoadLayoutElImages(QStringLiteral("SharedRes"), list, 0), 1);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(host->LayoutElementIdToImgIndex(2), 1);
}

TEST(AppServicesPictures, AspectFitCentresThePictureInTheFrame)
{
    const struct
    {
        QRect frame;
        int width;
        int height;
        QRect fitted;
    } cases[] = {
        {QRect(0, 0, 100, 50), 50, 50, QRect(25, 0, 50, 50)},
        {QRect(0, 0, 50, 100), 50, 25, QRect(0, 37, 50, 25)},
        {QRect(0, 0, 100, 50), 200, 100, QRect(0, 0, 100, 50)},
        {QRect(10, 10, 100, 50), 50, 50, QRect(25, 0, 50, 50)}, // the frame's origin is not added
        {QRect(10, 10, 100, 50), 200, 100, QRect(0, 0, 100, 50)}, // not even at the frame's own proportions
        {QRect(0, 0, 30, 30), 0, 0, QRect(0, 0, 30, 30)},
    };
    for (const auto& c : cases) {
        QRect fitted;
        CMovrekAppServices::GetAspectFitRect(fitted, c.frame, c.width, c.height);
        EXPECT_EQ(fitted, c.fitted) << c.width << "x" << c.height;
    }
}

TEST_F(AppServicesFixture, ImageListOfFilesHasOnePictureOrPlaceholderPerFile)
{
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString picture = QDir(dir.path()).filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(picture));
    CImageList list;
    const QRgb mask = qRgb(0, 255, 0);
    EXPECT_EQ(host->BuildImageListForFiles(16, true, list, mask, {picture, QStringLiteral("/missing.png"), picture}), 3);
    const QImage fitted = list.Image(0);
    EXPECT_EQ(qAlpha(fitted.pixel(8, 1)), 0);          // mask colour above the fitted picture
    EXPECT_EQ(fitted.pixel(8, 8), qRgb(255, 0, 0));   // the picture
    EXPECT_EQ(list.Image(1).pixel(0, 0), qRgb(0, 0, 0)); // the placeholder's frame
}

TEST_F(AppServicesFixture, GapStatusListHasOnePictureOrPlaceholderPerStatus)
{
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const CPicture picture(wide);
    RisksAssessmentSpace::HRNGapData gap;
    RisksAssessmentSpace::GapInitialStatus withPicture(QStringLiteral("Fence"));
    ASSERT_EQ(withPicture.SetStatusPic(&picture), 1);
    gap.AddStatus(withPicture);
    gap.AddStatus(QStringLiteral("No picture"));
    CImageList list;
    const QRgb mask = qRgb(0, 255, 0);
    EXPECT_EQ(host->BuildImageListForGapStatus(gap, 16, true, list, mask), 2);
    EXPECT_EQ(list.CellSize(), QSize(16, 16));
    EXPECT_EQ(qAlpha(list.Image(0).pixel(8, 1)), 0);         // nothing drawn above the fitted picture
    EXPECT_EQ(list.Image(0).pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(list.Image(1).pixel(8, 1)), 255);       // the placeholder fills its cell
    EXPECT_EQ(host->BuildImageListForGapStatus(gap, 16, false, list, mask), 2);
    EXPECT_EQ(list.Image(0).pixel(8, 1), qRgb(255, 0, 0));   // stretched over the whole cell
    EXPECT_EQ(host->BuildImageListForGapStatus(gap, 0, false, list, mask), 2); // the list stays
}

TEST_F(AppServicesFixture, ShrinkingAsksWithTheFormattedSizesAndKeepsSmallPictures)
{
    QImage big(400, 200, QImage::Format_RGB32);
    EXPECT_EQ(host->ResizeImage(big, 100, 100, false).size(), QSize(100, 50));
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(host->ResizeImage(big, 100, 100, true).size(), QSize(400, 200));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("(400x200)")));
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("to 100x100")));
    EXPECT_EQ(host->ResizeImage(QImage(100, 100, QImage::Format_RGB32), 100, 100, true).size(), QSize(100, 100));
    EXPECT_TRUE(host->ResizeImage(QImage(), 10, 10, false).isNull());

    const struct
    {
        QSize size;
        QSize after;
    } pictures[] = {
        {QSize(104, 300), QSize(104, 300)}, // 104 is not above 105
        {QSize(300, 300), QSize(100, 100)},
        {QSize(400, 200), QSize(100, 50)},
    };
    for (const auto& c : pictures) {
        QImage bitmap(c.size, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        CPicture picture(bitmap);
        // The caller's holder stays valid: it is the one given back.
        EXPECT_EQ(host->ResizePicture(&picture, 100, 100, false), &picture) << c.size.width();
        EXPECT_EQ(picture.GetImageSize(), c.after) << c.size.width();
    }
    CPicture declined{QImage(300, 300, QImage::Format_RGB32)};
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(host->ResizePicture(&declined, 100, 100, true), &declined);
    EXPECT_EQ(declined.GetImageSize(), QSize(300, 300));
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->ResizePicture(nullptr, 100, 100, false), nullptr);
}

TEST_F(AppServicesFixture, TranslatedFormatWithWrongConversionsCannotCrash)
{
    insert("MOVREK_UI", {{"MSG_RESIZE_PIC", "Too big %s %s %s %s %s %n (%d)"}});
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(host->ResizeImage(QImage(400, 200, QImage::Format_RGB32), 100, 100, true).size(), QSize(100, 50));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Too big 400 200 100 100 %s")));
}

TEST_F(AppServicesFixture, SavingAsPngWritesTheFileOrReportsCancel)
{
    EXPECT_EQ(host->SaveBitmapToPNG(QImage()), 0);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_EQ(host->SaveBitmapToPNG(picture), 0); // cancelled
    host->savePath = QDir(dir.path()).filePath(QStringLiteral("out.png"));
    EXPECT_EQ(host->SaveBitmapToPNG(picture), 1);
    EXPECT_EQ(QImage(host->savePath).pixel(0, 0), qRgb(0, 0, 255));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));
}

TEST_F(ShippedPictures, ElementPictureIsReplacedOrGivenBackToItsType)
{
    ASSERT_EQ(host->LoadMeasureRes(), 1);
    ASSERT_EQ(host->LoadElementPictures(), 1);
    quint16 type = 0;
    for (const auto& entry : host->GetLayoutElementsMap())
        if (!host->LookupFirstIdMap(entry.first).isNull()) {
            type = entry.first;
            break;
        }
    ASSERT_NE(type, 0);
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    QImage large(600, 300, QImage::Format_RGB32);
    large.fill(qRgb(200, 30, 30));
    ASSERT_TRUE(large.save(photo));
    const QString notAPicture = folder.filePath(QStringLiteral("notes.png"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    LayoutMatrixSpace::CElementImage element;
    element.SetGenericBitmap(host->LookupFirstIdMap(type), host->LookupSecondIdMap(type));
    QPushButton button;

    // Cancelled: nothing asked, nothing changed.
    EXPECT_EQ(host->ReplaceElementImage(type, element, &button), 0);
    EXPECT_EQ(element.IsBitmapGeneric(), 1);
    EXPECT_EQ(host->askedFolder, host->GetUserImageFolder());

    host->openPath = notAPicture;
    EXPECT_EQ(host->ReplaceElementImage(type, element, &button), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(element.IsBitmapGeneric(), 1);

    // A picture of its own, shrunk to the element's limit.
    host->boxes.clear();
    host->openPath = photo;
    EXPECT_EQ(host->ReplaceElementImage(type, element, &button), 1);
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(element.IsBitmapGeneric(), 0);
    ASSERT_NE(element.GetImage(), nullptr);
    EXPECT_EQ(element.GetImage()->size(), QSize(196, 98));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(QDir::cleanPath(host->GetLastUsedImageFolder()), QDir::cleanPath(folder.path()));

    // An own picture is only taken away when the user says so.
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    EXPECT_EQ(host->ReplaceElementImage(type, element, &button), 0);
    EXPECT_EQ(element.IsBitmapGeneric(), 0);
    EXPECT_EQ(host->ReplaceElementImage(type, element, &button), 1);
    EXPECT_EQ(element.IsBitmapGeneric(), 1);
    ASSERT_NE(element.GetImage(), nullptr);
    EXPECT_EQ(element.GetImage()->size(), host->LookupFirstIdMap(type).size());
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, QStringLiteral("Delete element picture?"));
}
