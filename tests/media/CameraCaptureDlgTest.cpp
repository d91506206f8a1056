#include "FakeMedia.h"
#include "ScopedHome.h"
#include "ServicesDialogHost.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CMFCButtonStrech.h"
#include "controls/IBrowseDialogs.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "platform/IClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <set>

#include <gtest/gtest.h>

namespace {

struct FixedClock : IClock
{
    QDateTime Now() const override { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); }
};

// Answers the save-file chooser with one path.
struct SaveAnswer : CustomUICtrls::IBrowseDialogs
{
    explicit SaveAnswer(QString path) : answer(std::move(path)) { Install(this); }
    ~SaveAnswer() override { Install(nullptr); }
    QString AskOpenFile(QWidget*, const FileRequest&) override { return {}; }
    QString AskSaveFile(QWidget*, const FileRequest&) override { return answer; }
    QString AskFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskComputer(QWidget*, const QString&) override { return {}; }
    QString answer;
};

constexpr std::array<int, 6> CaptureControls = {1001, 1002, 1004, 1005, 1006, 1007};

class CameraCaptureDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // The dialog shown, its set-up done.
    std::unique_ptr<CCameraCaptureDlg> open(unsigned mask)
    {
        host.SetPreferences(preferences);
        auto dialog = std::make_unique<CCameraCaptureDlg>(mask, nullptr, &clock);
        dialog->show();
        return dialog;
    }
    static QPushButton* button(QWidget& dialog, int id)
    {
        auto* found = dialog.findChild<CustomUICtrls::CMFCButtonStrech*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : host.boxes)
            shown << box.prompt;
        return shown;
    }

    QTemporaryDir home;
    ScopedHome scopedHome{home.path()};
    CQentarLanguageDb languageDb;
    ServicesDialogHost host{&languageDb};
    RisksAssessmentSpace::CPreferencesConfiguration preferences;
    ScopedFakeMedia media;
    FixedClock clock;
};

} // namespace

TEST_F(CameraCaptureDlgTest, TheMaskShowsItsButtonsAndThePreviewStartsWithTheStoredFormat)
{
    struct Case
    {
        unsigned mask;
        std::set<int> shown;
    };
    const Case cases[] = {
        {CCameraCaptureDlg::PhotoMask, {1001, 1002, 1006, 2}},
        {CCameraCaptureDlg::VideoMask, {1001, 1002, 1004, 2}},
    };
    preferences.SetCameraAndFormat(QString(), 3);
    for (const Case& each : cases) {
        media.camera.previewFormats.clear();
        auto dialog = open(each.mask);
        for (int id : {1001, 1002, 1004, 1005, 1006, 1007, 2}) {
            QPushButton* control = button(*dialog, id);
            EXPECT_EQ(control->isVisible(), each.shown.count(id) == 1) << each.mask << " " << id;
            EXPECT_TRUE(!control->isVisible() || control->isEnabled()) << each.mask << " " << id;
        }
        // Without a stored camera the preview asks at once for the stored format.
        EXPECT_EQ(media.camera.previewFormats, std::vector<int>{3}) << each.mask;
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST_F(CameraCaptureDlgTest, WhileRecordingOnlyTheRecordButtonAndStopAreLeft)
{
    SaveAnswer chooser(home.filePath(QStringLiteral("clip.mp4")));
    auto dialog = open(CCameraCaptureDlg::VideoMask);
    button(*dialog, 1004)->click();
    ASSERT_EQ(media.camera.recordings, std::vector<QString>{home.filePath(QStringLiteral("clip.mp4"))});
    for (int id : {2, 1001, 1002})
        EXPECT_FALSE(button(*dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(button(*dialog, 1004)->isEnabled());

    button(*dialog, 1004)->click();
    EXPECT_FALSE(media.camera.recording);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Recording stopped")});
    for (int id : {2, 1001, 1002})
        EXPECT_TRUE(button(*dialog, id)->isEnabled()) << id;
}

TEST_F(CameraCaptureDlgTest, RotatingFourTimesComesBackToZero)
{
    auto dialog = open(0x7F);
    for (int turn = 0; turn < 4; ++turn)
        button(*dialog, 1007)->click();
    EXPECT_EQ(media.camera.rotationsSet, (std::vector<int>{90, 180, 270, 0}));
    button(*dialog, 1005)->click();
    EXPECT_TRUE(media.camera.mirror);
}

TEST_F(CameraCaptureDlgTest, APhotoIsNamedByTheClockCaptionedLoadedAndDeleted)
{
    struct Case
    {
        bool monthFirst;
        bool dateTime;
        QString caption;
    };
    const Case cases[] = {
        {false, true, QStringLiteral("Line 3, 07/03/2024 - 09:05:03")},
        {true, true, QStringLiteral("Line 3, 03/07/2024 - 09:05:03")},
        {false, false, QStringLiteral("Line 3")},
    };
    media.camera.photo = QImage(16, 8, QImage::Format_ARGB32);
    media.camera.photo.fill(qRgb(10, 200, 30));
    preferences.SetCameraOverlayText(QStringLiteral("Line 3"));
    preferences.SetCameraOverlayTxt(true);
    const QString expectedPath = QDir(home.path()).filePath(QStringLiteral("Pictures/CamCap2024_0307_090503.png"));
    for (const Case& each : cases) {
        preferences.SetCameraOverlayDateMonthFirst(each.monthFirst);
        preferences.SetCameraOverlayDateTime(each.dateTime);
        media.camera.photoPaths.clear();
        auto dialog = open(CCameraCaptureDlg::PhotoMask);
        button(*dialog, 1006)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_EQ(media.camera.photoPaths, std::vector<QString>{expectedPath});
        EXPECT_FALSE(QFile::exists(expectedPath));
        EXPECT_EQ(media.camera.overlayText, each.caption);
        ASSERT_EQ(dialog->GetCapturedBitmap().size(), QSize(16, 8));
        EXPECT_EQ(dialog->GetCapturedBitmap().pixel(3, 3), qRgb(10, 200, 30));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CameraCaptureDlgTest, APendingPhotoOrAFailedOneKeepsTheDialogOpen)
{
    auto dialog = open(CCameraCaptureDlg::PhotoMask);
    media.camera.photoPending = true;
    button(*dialog, 1006)->click();
    EXPECT_TRUE(media.camera.photoPaths.empty());
    media.camera.photoPending = false;
    button(*dialog, 1006)->click(); // the fake has no picture to write
    EXPECT_EQ(media.camera.photoPaths.size(), 1u);
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Image capture is pending, please wait."),
                                      QStringLiteral("Failed to take the photo.\nCheck you've a correctly installed webcam.")}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetCapturedBitmap().isNull());
}

TEST_F(CameraCaptureDlgTest, AfterAFailedSetUpEveryCaptureControlStaysDisabled)
{
    media.camera.initializeFails = true;
    auto dialog = open(0x7F);
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Error initializing capture manager"),
                                      QStringLiteral("No webcam capture device was found.")}));
    for (int id : CaptureControls)
        EXPECT_FALSE(button(*dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(button(*dialog, 2)->isEnabled());
    EXPECT_TRUE(media.camera.previewFormats.empty());
    button(*dialog, 2)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}
