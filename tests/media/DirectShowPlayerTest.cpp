#include "FakeMedia.h"
#include "WaitUntil.h"
#include "ServicesDialogHost.h"
#include "app/CQentarLanguageDb.h"
#include "media/dialogs/CDirectShowPlayer.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

class DirectShowPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        host.SetProgramFolder(folder.path());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("imagenes")));
        film = folder.filePath(QStringLiteral("film.avi"));
        QFile file(film);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The player shown on the test's film.
    std::unique_ptr<CDirectShowPlayer> open()
    {
        auto player = std::make_unique<CDirectShowPlayer>(nullptr);
        player->SetDefaultVideoFile(film);
        player->show();
        return player;
    }
    template <class Control>
    static Control* control(QWidget& player, int id)
    {
        auto* found = player.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static QStringList timeFields(QWidget& player)
    {
        QStringList texts;
        for (int id : {1008, 1012, 1014, 1016})
            texts << control<QLineEdit>(player, id)->text();
        return texts;
    }

    QTemporaryDir folder;
    QString film;
    CQentarLanguageDb languageDb;
    ServicesDialogHost host{&languageDb};
    ScopedFakeMedia media;
};

} // namespace

TEST_F(DirectShowPlayerTest, TheTimerShowsThePositionInTheFieldsAndOnTheSlider)
{
    struct Case
    {
        double duration;
        double position;
        QStringList fields;
        int slider;
    };
    const Case cases[] = {
        {4000, 3725.5, {"01", "02", "05", "50"}, 930},
        {120, 30, {"00", "00", "30", "00"}, 249},
    };
    for (const Case& each : cases) {
        media.film.duration = each.duration;
        media.film.position = each.position;
        auto player = open();
        EXPECT_EQ(media.film.opened, film);
        EXPECT_TRUE(media.film.playing);
        auto* slider = control<QSlider>(*player, 1540);
        EXPECT_TRUE(WaitUntil([&] { return slider->value() == each.slider; }, 10000)) << slider->value();
        EXPECT_EQ(timeFields(*player), each.fields);
    }
}

TEST_F(DirectShowPlayerTest, TheSliderAndTheSpinButtonsSeekWithinTheFilm)
{
    media.film.duration = 120;
    auto player = open();
    control<QPushButton>(*player, 1543)->click(); // pause: the timer leaves the slider alone
    auto* slider = control<QSlider>(*player, 1540);
    slider->setValue(500);
    ASSERT_FALSE(media.film.seeks.empty());
    EXPECT_NEAR(media.film.seeks.back(), 60.06, 0.005);
    slider->setValue(999);
    EXPECT_DOUBLE_EQ(media.film.seeks.back(), 120);

    struct Case
    {
        int spin;
        int steps;
        double from;
        double to;
    };
    const Case cases[] = {
        {1015, 1, 30, 31},     {1013, -1, 90, 30},  {1017, 1, 30, 30.03},
        {1009, 1, 100, 120},   {1013, -1, 30, 0}, // beyond either end: clamped
    };
    for (const Case& each : cases) {
        media.film.position = each.from;
        auto* spin = control<QSpinBox>(*player, each.spin);
        each.steps > 0 ? spin->stepUp() : spin->stepDown();
        EXPECT_NEAR(media.film.seeks.back(), each.to, 1e-9) << each.spin << " from " << each.from;
        EXPECT_EQ(spin->value(), 0);
    }
    EXPECT_EQ(timeFields(*player), (QStringList{"00", "00", "00", "00"}));
}

TEST_F(DirectShowPlayerTest, TheSpeedButtonsSetARateOnlyWhenItChanges)
{
    auto player = open();
    control<QPushButton>(*player, 1546)->click();
    control<QPushButton>(*player, 1546)->click();
    control<QPushButton>(*player, 1547)->click();
    control<QPushButton>(*player, 1548)->click();
    EXPECT_EQ(media.film.ratesSet, (std::vector<double>{2.0, 1.0, 0.5}));
}

TEST_F(DirectShowPlayerTest, TheFrameOnScreenIsCapturedThroughAFileThatIsDeleted)
{
    media.film.frame = QImage(6, 4, QImage::Format_ARGB32);
    media.film.frame.fill(qRgb(200, 100, 50));
    auto player = open();
    control<QPushButton>(*player, 1545)->click();
    EXPECT_EQ(player->result(), QDialog::Accepted);
    EXPECT_EQ(player->GetAviFileName(), film);
    const std::unique_ptr<CPicture> picture = player->GetCapturePic();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetBitmap().size(), QSize(6, 4));
    EXPECT_EQ(picture->GetBitmap().pixel(5, 3), qRgb(200, 100, 50));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("imagenes"))).isEmpty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DirectShowPlayerTest, TheFrameFileHoldsItsBitsAtOffset54)
{
    QImage frame(3, 2, QImage::Format_ARGB32);
    frame.fill(qRgb(1, 2, 3));
    frame.setPixel(0, 0, qRgb(10, 20, 30));
    const QString path = folder.filePath(QStringLiteral("frame.bmp"));
    ASSERT_TRUE(CDirectShowPlayer::CaptureFrame(frame, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 54 + 3 * 2 * 4);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 2), 78u);  // file size
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 10), 54u); // offset of the bits
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 14), 40u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 32u);
    // The first pixel written is the top left one, blue first.
    EXPECT_EQ(bytes.mid(54, 3), QByteArray("\x1e\x14\x0a", 3));
    EXPECT_FALSE(CDirectShowPlayer::CaptureFrame(QImage(), path));
}

TEST_F(DirectShowPlayerTest, AMissingOrUnplayableFilmLeavesAnEmptyPlayer)
{
    struct Case
    {
        bool exists;
        QString message;
    };
    const Case cases[] = {
        {true, QStringLiteral("Could not render video file type.")},
        {false, QStringLiteral("Reference to video '%1' is not valid, video file does not exist")},
    };
    media.film.openFails = true;
    for (const Case& each : cases) {
        host.boxes.clear();
        if (!each.exists)
            film = folder.filePath(QStringLiteral("gone.avi"));
        auto player = open();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, each.exists ? each.message : each.message.arg(film));
        EXPECT_TRUE(player->GetAviFileName().isEmpty());
        control<QPushButton>(*player, 1545)->click(); // nothing to capture
        control<QPushButton>(*player, 2)->click();
        EXPECT_EQ(player->result(), QDialog::Rejected);
        EXPECT_EQ(player->GetCapturePic(), nullptr);
    }
}
