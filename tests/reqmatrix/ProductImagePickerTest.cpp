#include "../document/DocumentTestHost.h"
#include "../media/LoopbackHttpServer.h"
#include "AppServicesFixture.h"
#include "PictureSamples.h"

#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/reqmatrix/dialogs/CProductImagePickerDlg.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace ProductImagePickerTest {

using Picker = CProductImagePickerDlg;
using Result = CProductImagePickerDlg::SourceResult;

// The product browser and the web image search, each cancelled unless the test gave an answer.
struct PickerDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<QString> productPicture;
    std::optional<QImage> webPicture;
    int browsedType = -1;
    int searches = 0;

    bool BrowseUDMProduct(QWidget*, int elementType, UniversalDb::CProductDataReg& chosen) override
    {
        browsedType = elementType;
        if (!productPicture)
            return false;
        chosen.SetStoredImagePath(*productPicture);
        return true;
    }
    bool SearchWebImage(QWidget*, const QString&, QImage& chosen) override
    {
        ++searches;
        if (!webPicture)
            return false;
        chosen = *webPicture;
        return true;
    }
};

constexpr int ElementType = 9;

QImage whitePicture()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}
const QString LoadError = QStringLiteral("ERROR: Could not load image file.");

class ProductImagePicker : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        document.SetDialogs(&dialogs);
        QFile png(pictures.filePath(QStringLiteral("sample.png")));
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        png.write(testPng());
        png.close();
        QFile text(pictures.filePath(QStringLiteral("notes.txt")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture");
    }
    void TearDown() override { document.SetDialogs(nullptr); }

    void allowWebSearch()
    {
        RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
        preferences.SetGoogleAPIKey(QStringLiteral("test-key"));
        preferences.SetSearchEngineID(QStringLiteral("test-engine"));
        host->SetPreferences(preferences);
    }

    std::unique_ptr<Picker> open()
    {
        auto picker = std::make_unique<Picker>(ElementType);
        picker->SetDocument(&document);
        return picker;
    }
    static bool okEnabled(const Picker& picker)
    {
        return picker.findChild<QPushButton*>(QStringLiteral("OK_BUTTON"))->isEnabled();
    }
    QString file(const char* name) const { return pictures.filePath(QString::fromLatin1(name)); }

    PickerDialogs dialogs;
    CMovrekDoc document;
    QTemporaryDir pictures;
};

// Each source loads a picture, fails with the warning and no picture, or is cancelled without
// changing anything; web addresses are downloaded, other schemes give no picture.
TEST_F(ProductImagePicker, EachSourceLoadsFailsOrIsCancelled)
{
    LoopbackHttpServer server;
    server.Serve(QStringLiteral("/sample.png"), LoopbackHttpServer::Reply(200, testPng()));
    server.Serve(QStringLiteral("/broken.png"), LoopbackHttpServer::Reply(200, QByteArray("not a picture")));
    allowWebSearch();
    struct Case
    {
        const char* name;
        int source;
        std::function<void()> arrange;
        Result result;
    };
    const std::vector<Case> cases = {
        {"product with a picture file", Picker::ProductDatabase,
         [&] { dialogs.productPicture = file("sample.png"); }, Result::Loaded},
        {"product with a picture on the web", Picker::ProductDatabase,
         [&] { dialogs.productPicture = server.Url(QStringLiteral("/sample.png")); }, Result::Loaded},
        {"product whose web picture is missing", Picker::ProductDatabase,
         [&] { dialogs.productPicture = server.Url(QStringLiteral("/missing.png")); }, Result::Failed},
        {"product whose web picture is no picture", Picker::ProductDatabase,
         [&] { dialogs.productPicture = server.Url(QStringLiteral("/broken.png")); }, Result::Failed},
        {"product with a file address", Picker::ProductDatabase,
         [&] { dialogs.productPicture = QStringLiteral("file://") + file("sample.png"); }, Result::Failed},
        {"product with an ftp address", Picker::ProductDatabase,
         [&] { dialogs.productPicture = QStringLiteral("ftp://127.0.0.1/sample.png"); }, Result::Failed},
        {"product whose picture file is gone", Picker::ProductDatabase,
         [&] { dialogs.productPicture = file("gone.png"); }, Result::Failed},
        {"product browser cancelled", Picker::ProductDatabase, [&] { dialogs.productPicture.reset(); },
         Result::Cancelled},
        {"picture file", Picker::PictureFile, [&] { dialogs.openFile = file("sample.png"); }, Result::Loaded},
        {"file that is no picture", Picker::PictureFile, [&] { dialogs.openFile = file("notes.txt"); },
         Result::Failed},
        {"file dialog cancelled", Picker::PictureFile, [&] { dialogs.openFile.clear(); }, Result::Cancelled},
        {"web image chosen", Picker::WebImageSearch, [&] { dialogs.webPicture = testBitmap(); }, Result::Loaded},
        {"web image search cancelled", Picker::WebImageSearch, [&] { dialogs.webPicture.reset(); },
         Result::Cancelled},
    };
    for (const Case& c : cases) {
        for (const bool earlierPicture : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (earlierPicture ? " after a picture" : ""));
            const auto picker = open();
            if (earlierPicture) {
                dialogs.webPicture = whitePicture();
                ASSERT_EQ(picker->ChooseSource(Picker::WebImageSearch), Result::Loaded);
            }
            const QImage before = picker->GetPicture();
            host->boxes.clear();
            c.arrange();

            EXPECT_EQ(picker->ChooseSource(c.source), c.result);
            EXPECT_EQ(picker->GetSource(), c.source);
            switch (c.result) {
            case Result::Loaded:
                EXPECT_TRUE(samePixels(picker->GetPicture(), testBitmap()));
                EXPECT_TRUE(host->boxes.empty());
                break;
            case Result::Failed:
                EXPECT_TRUE(picker->GetPicture().isNull());
                ASSERT_EQ(host->prompts(), std::vector<QString>{LoadError});
                EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));
                break;
            case Result::Cancelled:
                EXPECT_EQ(picker->GetPicture(), before);
                EXPECT_TRUE(host->boxes.empty());
                break;
            }
            EXPECT_EQ(okEnabled(*picker), !picker->GetPicture().isNull());
        }
    }
    EXPECT_EQ(dialogs.browsedType, ElementType);
}

TEST_F(ProductImagePicker, HandsBackThePictureOnWhiteOnlyThroughOK)
{
    const auto picker = open();
    EXPECT_FALSE(okEnabled(*picker));
    EXPECT_EQ(picker->GetSource(), Picker::ProductDatabase);
    picker->accept();
    EXPECT_EQ(picker->result(), int(QDialog::Rejected)) << "OK without a picture closes nothing";

    QImage halfClear(4, 2, QImage::Format_ARGB32);
    halfClear.fill(Qt::transparent);
    halfClear.setPixelColor(0, 0, Qt::red);
    dialogs.openFile = file("clear.png");
    ASSERT_TRUE(halfClear.save(dialogs.openFile));
    ASSERT_EQ(picker->ChooseSource(Picker::PictureFile), Result::Loaded);
    EXPECT_TRUE(okEnabled(*picker));
    picker->findChild<QPushButton*>(QStringLiteral("OK_BUTTON"))->click();
    EXPECT_EQ(picker->result(), int(QDialog::Accepted));
    const QImage& picture = picker->GetPicture();
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(3, 1), QColor(Qt::white));

    // Load runs the chosen source again; Cancel drops the picture.
    dialogs.openFile = file("sample.png");
    picker->findChild<QPushButton*>(QStringLiteral("BT_LOADFILE"))->click();
    EXPECT_TRUE(samePixels(picker->GetPicture(), testBitmap()));
    picker->reject();
    EXPECT_TRUE(picker->GetPicture().isNull());
}

TEST_F(ProductImagePicker, OffersTheWebSearchOnlyWithAKeyAndASearchEngine)
{
    dialogs.webPicture = testBitmap();
    const auto without = open();
    const auto* option = without->findChild<QRadioButton*>(QStringLiteral("RADIO_GOOGLE"));
    EXPECT_FALSE(option->isEnabled());
    EXPECT_EQ(without->ChooseSource(Picker::WebImageSearch), Result::Cancelled);
    EXPECT_EQ(dialogs.searches, 0);

    allowWebSearch();
    const auto with = open();
    EXPECT_TRUE(with->findChild<QRadioButton*>(QStringLiteral("RADIO_GOOGLE"))->isEnabled());
    with->findChild<QRadioButton*>(QStringLiteral("RADIO_GOOGLE"))->click();
    EXPECT_EQ(dialogs.searches, 1);
    EXPECT_TRUE(samePixels(with->GetPicture(), testBitmap()));
}

TEST_F(ProductImagePicker, RunsTheDialogsOfTheDocumentOfItsLayoutView)
{
    LayoutMatrixUI::CLayoutViewBasic view;
    view.SetDocument(&document);
    Picker picker(ElementType, &view);
    dialogs.productPicture = file("sample.png");
    EXPECT_EQ(picker.ChooseSource(Picker::ProductDatabase), Result::Loaded);
    EXPECT_EQ(dialogs.browsedType, ElementType);
}

} // namespace ProductImagePickerTest
