#include "MjpegAviWriter.h"
#include "ServicesDialogHost.h"
#include "WaitUntil.h"
#include "app/CQentarLanguageDb.h"
#include "media/dialogs/CMediaBackends.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "media/dialogs/CDirectShowPlayer.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The two halves of the film: one second of each colour.
const QColor FirstHalf(220, 30, 30);
const QColor SecondHalf(30, 30, 220);
constexpr int FramesPerSecond = 10;
// Decoders start slowly on a loaded machine; waits end as soon as the frame is there.
constexpr int FrameTimeoutMs = 60000;

// Which half's colour the picture's centre shows, despite JPEG and colour conversion; none
// for another colour.
std::optional<QColor> halfShown(const QImage& frame)
{
    if (frame.isNull())
        return std::nullopt;
    const QColor centre = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    for (const QColor& half : {FirstHalf, SecondHalf})
        if (std::abs(centre.red() - half.red()) < 50 && std::abs(centre.green() - half.green()) < 50
            && std::abs(centre.blue() - half.blue()) < 50)
            return half;
    return std::nullopt;
}

class QtVideoPlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        std::vector<QImage> frames;
        for (int i = 0; i < 2 * FramesPerSecond; ++i) {
            QImage frame(64, 48, QImage::Format_RGB32);
            frame.fill(i < FramesPerSecond ? FirstHalf : SecondHalf);
            frames.push_back(frame);
        }
        film = folder.filePath(QStringLiteral("colours.avi"));
        ASSERT_TRUE(MjpegAviWriter::Write(film, frames, FramesPerSecond));
        host.SetProgramFolder(folder.path());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("imagenes")));
    }

    QTemporaryDir folder;
    QString film;
    CQentarLanguageDb languageDb;
    ServicesDialogHost host{&languageDb};
};

} // namespace

TEST_F(QtVideoPlaybackTest, TheProgramsPlaybackPlaysAnMjpegFilmThroughBothColours)
{
    const std::unique_ptr<IVideoPlayback> playback = CMediaBackends::CreateVideoPlayback();
    std::vector<QColor> seen;
    playback->SetListeners(
        [&] {
            if (const auto half = halfShown(playback->CurrentFrame()); half && (seen.empty() || seen.back() != *half))
                seen.push_back(*half);
        },
        {});
    ASSERT_TRUE(playback->Open(film)) << "no decoder plays the MJPEG AVI";
    EXPECT_NEAR(playback->Duration(), 2.0, 0.15);
    playback->Play();
    EXPECT_TRUE(WaitUntil([&] { return seen.size() >= 2; }, FrameTimeoutMs));
    ASSERT_FALSE(seen.empty());
    // Frames may be dropped, never reordered: the first colour comes first.
    EXPECT_EQ(seen.front(), FirstHalf);
    EXPECT_EQ(seen.back(), SecondHalf);
    EXPECT_EQ(playback->CurrentFrame().size(), QSize(64, 48));
}

TEST_F(QtVideoPlaybackTest, ThePlayerCapturesTheFrameOnScreen)
{
    CDirectShowPlayer player(nullptr);
    player.SetDefaultVideoFile(film);
    player.show();
    ASSERT_EQ(player.GetAviFileName(), film) << "no decoder plays the MJPEG AVI";
    auto* video = player.findChild<QWidget*>(QStringLiteral("1539"));
    ASSERT_NE(video, nullptr);
    // A frame is on screen once the video area shows a colour of the film.
    ASSERT_TRUE(WaitUntil([&] { return halfShown(video->grab().toImage()).has_value(); }, FrameTimeoutMs));
    player.findChild<QPushButton*>(QStringLiteral("1545"))->click();
    EXPECT_EQ(player.result(), QDialog::Accepted);
    const std::unique_ptr<CPicture> picture = player.GetCapturePic();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().size(), QSize(64, 48));
    EXPECT_TRUE(halfShown(picture->GetBitmap()).has_value());
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("imagenes"))).isEmpty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(QtVideoPlaybackTest, WithoutTheBackEndsLibraryTheDialogsSayTheyHaveNoCameraAndNoFilm)
{
    const QString beside = CMediaBackends::SetBackendLibrary(folder.filePath(QStringLiteral("missing.so")));
    {
        CCameraCaptureDlg camera(0, nullptr);
        camera.show();
        CDirectShowPlayer player(nullptr);
        player.SetDefaultVideoFile(film);
        player.show();
        EXPECT_TRUE(player.GetAviFileName().isEmpty());
        player.findChild<QPushButton*>(QStringLiteral("1545"))->click(); // nothing to capture
        EXPECT_EQ(player.GetCapturePic(), nullptr);
    }
    CMediaBackends::SetBackendLibrary({});
    QStringList prompts;
    for (const auto& box : host.boxes)
        prompts << box.prompt;
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("Could not instatiate capture manager"),
                                    QStringLiteral("No webcam capture device was found."),
                                    QStringLiteral("Could not render video file type.")}));
    // The library beside the dialogs' is found again: the program's playback is back.
    EXPECT_NE(CMediaBackends::CreateVideoPlayback(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(beside)) << beside.toStdString();
}
