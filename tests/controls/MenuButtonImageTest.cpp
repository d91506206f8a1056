#include "FileSizeCap.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "RecordingApp.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "controls/IPictureSources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

using CustomUICtrls::CMenuButtonImage;
using CustomUICtrls::CMenuButtonImageEvent;
using CustomUICtrls::CStaticPicture;
using CustomUICtrls::IPictureSources;

namespace {

// Answers the button's questions from a script and records them.
struct ScriptedSources : IPictureSources
{
    std::deque<QString> filesToOpen;
    std::deque<QString> filesToSave;
    QImage clipboard;
    std::deque<QImage> webImages;
    QString videoFile;
    QImage videoFrame;
    QString lastFolder = QStringLiteral("/pictures");
    QStringList asked;
    QString openFilter;
    QString openFolder;
    QString saveFolder;
    QString videoDefault;

    static QString next(std::deque<QString>& answers)
    {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString AskPictureToOpen(QWidget*, const QString& filter, const QString& folder) override
    {
        asked << QStringLiteral("open");
        openFilter = filter;
        openFolder = folder;
        return next(filesToOpen);
    }
    QString AskPictureToSave(QWidget*, const QString& folder) override
    {
        asked << QStringLiteral("save");
        saveFolder = folder;
        return next(filesToSave);
    }
    QImage ClipboardBitmap() const override { return clipboard; }
    int SearchWebImage(QWidget*, QImage& chosen) override
    {
        asked << QStringLiteral("web");
        if (webImages.empty())
            return 0;
        chosen = webImages.front();
        webImages.pop_front();
        return 1;
    }
    int AcquireVideoFrame(QWidget*, const QString& defaultFile, QString& file, CPicture& frame) override
    {
        asked << QStringLiteral("video");
        videoDefault = defaultFile;
        if (videoFrame.isNull())
            return 0;
        file = videoFile;
        frame.CreateFromTrueColorBitmap(videoFrame);
        return 1;
    }
    QString GetLastUsedImageFolder() const override { return lastFolder; }
    void SetLastUsedImageFolder(const QString& filePath) override { lastFolder = filePath; }
};

// The application's picture services: its folders, and the reduction of large pictures
// recorded and answered from a flag.
struct PictureApp : RecordingApp
{
    QTemporaryDir folder;
    std::vector<QSize> reductions;
    bool reductionFails = false;

    QString GetTempFolder() const override { return folder.filePath(QStringLiteral("temp")); }
    QString GetImagePath() const override { return folder.filePath(QStringLiteral("imagenes")) + QLatin1Char('/'); }
    uint32_t GetMaxSamplingXRes() const override { return 40; }
    uint32_t GetMaxSamplingYRes() const override { return 30; }
    CPicture* ResizePicture(CPicture* picture, int maxWidth, int maxHeight, bool ask) override
    {
        EXPECT_TRUE(ask);
        reductions.push_back({maxWidth, maxHeight});
        return reductionFails ? nullptr : picture;
    }
};

// The parent: records the button's reports and answers them.
struct ReportingParent : QWidget
{
    std::vector<int> reports;
    bool event(QEvent* event) override
    {
        if (event->type() != CMenuButtonImageEvent::EventType())
            return QWidget::event(event);
        auto* report = static_cast<CMenuButtonImageEvent*>(event);
        reports.push_back(report->Command());
        report->SetResult(7);
        return true;
    }
};

struct MenuButtonImageTest : ::testing::Test
{
    PictureApp app;
    ScriptedSources sources;
    ReportingParent parent;
    CMenuButtonImage* button = new CMenuButtonImage(&parent);
    CStaticPicture* display = new CStaticPicture(&parent);

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(app.GetTempFolder()));
        button->SetPictureSources(&sources);
        button->SetStaticCtrlForPicDisplay(display);
        button->EnableSendCustomMessagesToParent(1);
        button->resize(160, 24);
    }

    QString file(const QString& name) const { return app.folder.filePath(name); }

    QString pictureFile(const QString& name, const QImage& picture) const
    {
        const QString path = file(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    void choose(int command)
    {
        QAction* action = actionOf(command);
        ASSERT_NE(action, nullptr);
        button->UpdateMenuStates();
        ASSERT_TRUE(action->isEnabled()) << command;
        action->trigger();
    }

    QAction* actionOf(int command) const
    {
        for (QAction* action : button->GetMenu()->actions())
            if (!action->isSeparator() && action->data().toInt() == command)
                return action;
        return nullptr;
    }

    // The face, away from the drop-down arrow.
    void clickFace() { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 12)); }

    QStringList tempFiles() const
    {
        return QDir(app.GetTempFolder()).entryList(QDir::Files);
    }
};

} // namespace

TEST_F(MenuButtonImageTest, TheMenuAndItsItemStates)
{
    QStringList texts;
    for (QAction* action : button->GetMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, QStringList({"Load image from file", "Acquire photogram from video file",
                                  "Load image from Google Image Search", "Load from Clipboard", "-", "Delete",
                                  "Save as image", "-", "Grayscale", "Flip Horizontally", "Flip Vertically",
                                  "Rotate right...", "Rotate left..."}));
    EXPECT_EQ(button->text(), QStringLiteral("Load image from file"));
    EXPECT_EQ(button->GetLastCommand(), 1);
    EXPECT_EQ(button->GetButtonBitmap(), CMenuButtonImage::PictureButtonBitmap);
    EXPECT_EQ(button->GetPictureResize(), QSize(40, 30));

    const auto enabled = [&] {
        button->UpdateMenuStates();
        std::vector<int> commands;
        for (int command = 1; command <= 11; ++command)
            if (actionOf(command)->isEnabled())
                commands.push_back(command);
        return commands;
    };
    EXPECT_EQ(enabled(), std::vector<int>({1, 2, 3}));
    sources.clipboard = testBitmap();
    EXPECT_EQ(enabled(), std::vector<int>({1, 2, 3, 4}));
    sources.clipboard = QImage();
    button->SetSelectedPicture(testBitmap(), 0);
    EXPECT_EQ(enabled(), std::vector<int>({1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    button->RemovePicture();
    EXPECT_EQ(enabled(), std::vector<int>({1, 2, 3}));
}

TEST_F(MenuButtonImageTest, TheFaceLoadsAFileAndTheParentTakesIt)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_PIC")}] = QStringLiteral("Pictures|*.png||");
    const QString path = pictureFile(QStringLiteral("photo.png"), testBitmap(8, 6));
    sources.filesToOpen = {path};
    clickFace();

    EXPECT_EQ(sources.asked, QStringList({"open"}));
    EXPECT_EQ(sources.openFilter, QStringLiteral("Pictures|*.png||"));
    EXPECT_EQ(sources.openFolder, QStringLiteral("/pictures"));
    EXPECT_EQ(sources.lastFolder, path);
    EXPECT_EQ(parent.reports, std::vector<int>({1}));
    ASSERT_TRUE(button->IsPictureSelected());
    EXPECT_TRUE(samePixels(button->GetSelectedBitmap(), testBitmap(8, 6)));
    EXPECT_EQ(button->GetImageFileName(), path);
    EXPECT_TRUE(samePixels(display->GetPicture()->GetBitmap(), testBitmap(8, 6)));
    EXPECT_EQ(app.reductions, std::vector<QSize>({{40, 30}}));

    // A file that is no picture: the error, no picture, no report.
    QFile broken(file(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    sources.filesToOpen = {broken.fileName()};
    clickFace();
    EXPECT_FALSE(button->IsPictureSelected());
    EXPECT_TRUE(button->GetImageFileName().isEmpty());
    EXPECT_TRUE(display->IsEmpty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));
    EXPECT_EQ(parent.reports, std::vector<int>({1}));

    // Cancel: nothing happens.
    clickFace();
    EXPECT_EQ(parent.reports, std::vector<int>({1}));
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(MenuButtonImageTest, CommandsReportToTheParent)
{
    button->SetSelectedPicture(testBitmap(4, 3), 0);
    EXPECT_TRUE(parent.reports.empty()) << "setting a picture from outside is not reported";

    // Flip: reported as itself, and the face repeats it.
    choose(CMenuButtonImage::cmdFlipH);
    EXPECT_EQ(parent.reports, std::vector<int>({8}));
    EXPECT_EQ(button->GetSelectedBitmap().pixelColor(3, 0), QColor(Qt::red));
    EXPECT_EQ(button->text(), QStringLiteral("Load image from file")) << "an edit leaves the load command";
    choose(CMenuButtonImage::cmdRotateCW);
    EXPECT_EQ(button->GetSelectedBitmap().size(), QSize(3, 4));
    EXPECT_EQ(button->GetSelectedBitmap().pixelColor(2, 3), QColor(Qt::red)) << "top right turns to bottom right";
    EXPECT_EQ(parent.reports, std::vector<int>({8, 10}));

    // Grey reports 1.
    choose(CMenuButtonImage::cmdGrayScale);
    EXPECT_EQ(parent.reports, std::vector<int>({8, 10, 1}));
    const QColor grey = button->GetSelectedBitmap().pixelColor(0, 0);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_TRUE(samePixels(display->GetPicture()->GetBitmap(), button->GetSelectedBitmap()));

    // Save: the parent is told only when the file was written.
    const QString saved = file(QStringLiteral("out.png"));
    sources.filesToSave = {file(QStringLiteral("missing/folder/out.png")), saved};
    app.userImageFolder = QStringLiteral("/user/pictures");
    choose(CMenuButtonImage::cmdSaveAs);
    EXPECT_EQ(parent.reports, std::vector<int>({8, 10, 1}));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(sources.saveFolder, QStringLiteral("/user/pictures"));
    choose(CMenuButtonImage::cmdSaveAs);
    EXPECT_EQ(parent.reports, std::vector<int>({8, 10, 1, 6}));
    QImage written;
    ASSERT_TRUE(written.load(saved, "PNG"));
    EXPECT_TRUE(samePixels(written, button->GetSelectedBitmap()));
    EXPECT_EQ(button->text(), QStringLiteral("Load image from file")) << "save never becomes the face";

    // Delete reports 5 and leaves the load command on the face.
    choose(CMenuButtonImage::cmdFlipV);
    choose(CMenuButtonImage::cmdDelete);
    EXPECT_EQ(parent.reports, std::vector<int>({8, 10, 1, 6, 9, 5}));
    EXPECT_FALSE(button->IsPictureSelected());
    EXPECT_TRUE(display->IsEmpty());
    EXPECT_EQ(button->text(), QStringLiteral("Load image from file"));
    EXPECT_EQ(button->GetLastCommand(), 1);

    // With reporting switched off the parent hears nothing.
    button->EnableSendCustomMessagesToParent(0);
    sources.clipboard = testBitmap();
    choose(CMenuButtonImage::cmdFromClipboard);
    EXPECT_TRUE(button->IsPictureSelected());
    EXPECT_EQ(parent.reports.size(), 6u);
}

TEST_F(MenuButtonImageTest, APictureSavedOnADiskThatFillsUpKeepsTheFileThatWasThere)
{
    const QString saved = file(QStringLiteral("out.png"));
    button->SetSelectedPicture(testBitmap(4, 3), 0);
    sources.filesToSave = {saved, saved};
    choose(CMenuButtonImage::cmdSaveAs);
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();

    button->SetSelectedPicture(testBitmap(64, 48), 0);
    {
        const FileSizeCap cap(rlim_t(before.size() / 2));
        ASSERT_TRUE(cap.capped());
        choose(CMenuButtonImage::cmdSaveAs);
    }
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(parent.reports, std::vector<int>({6})) << "only the first save is reported as done";
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
    EXPECT_EQ(QDir(app.folder.path()).entryList({QStringLiteral("out*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("out.png")});
}

TEST_F(MenuButtonImageTest, TheFaceRepeatsTheLastSource)
{
    sources.webImages = {testBitmap(5, 5), testBitmap(6, 6)};
    choose(CMenuButtonImage::cmdWebSearch);
    EXPECT_EQ(parent.reports, std::vector<int>({3}));
    EXPECT_EQ(button->text(), QStringLiteral("Load image from Google Image Search"));
    EXPECT_EQ(button->GetImageFileName(), app.GetImagePath()) << "without temporary copies, the image folder";
    EXPECT_EQ(sources.lastFolder, app.GetImagePath());
    clickFace();
    EXPECT_EQ(sources.asked, QStringList({"web", "web"}));
    EXPECT_EQ(button->GetSelectedBitmap().size(), QSize(6, 6));

    // A frame of a video: the face changes and the file is offered again.
    sources.videoFile = QStringLiteral("/videos/press.avi");
    sources.videoFrame = testBitmap(7, 7);
    choose(CMenuButtonImage::cmdFromVideo);
    EXPECT_EQ(button->GetButtonBitmap(), CMenuButtonImage::VideoButtonBitmap);
    EXPECT_EQ(button->GetVideoFileName(), QStringLiteral("/videos/press.avi"));
    EXPECT_EQ(parent.reports, std::vector<int>({3, 3, 2}));
    clickFace();
    EXPECT_EQ(sources.videoDefault, QStringLiteral("/videos/press.avi"));
    EXPECT_EQ(parent.reports, std::vector<int>({3, 3, 2, 2}));

    // A cancelled command still takes the face, but reports nothing.
    sources.videoFrame = QImage();
    choose(CMenuButtonImage::cmdWebSearch);
    EXPECT_EQ(button->text(), QStringLiteral("Load image from Google Image Search"));
    EXPECT_EQ(parent.reports.size(), 4u);
}

TEST_F(MenuButtonImageTest, LargeBitmapsAreOfferedForReductionOnEveryPath)
{
    const QString path = pictureFile(QStringLiteral("large.png"), testBitmap(400, 300));
    sources.filesToOpen = {path};
    sources.clipboard = testBitmap(400, 300);
    sources.webImages = {testBitmap(400, 300)};
    sources.videoFile = QStringLiteral("/videos/a.avi");
    sources.videoFrame = testBitmap(400, 300);
    for (int command : {1, 2, 3, 4})
        choose(command);
    EXPECT_EQ(app.reductions.size(), 4u);
    EXPECT_EQ(parent.reports, std::vector<int>({1, 2, 3, 4}));

    // A metafile keeps its size.
    const QString metafile = file(QStringLiteral("plan.emf"));
    QFile emf(metafile);
    ASSERT_TRUE(emf.open(QIODevice::WriteOnly));
    emf.write(enhancedMetafile(corners(0, 0, 96, 48), corners(0, 0, 5000, 2500)));
    emf.close();
    sources.filesToOpen = {metafile};
    choose(CMenuButtonImage::cmdLoadFromFile);
    EXPECT_EQ(app.reductions.size(), 4u);
    EXPECT_TRUE(button->GetSelectedPicture()->IsEnhMetafile());
    EXPECT_TRUE(display->GetPicture()->IsEnhMetafile());

    // A reduction that fails leaves no picture and tells why.
    app.reductionFails = true;
    sources.clipboard = testBitmap(400, 300);
    choose(CMenuButtonImage::cmdFromClipboard);
    EXPECT_FALSE(button->IsPictureSelected());
    EXPECT_TRUE(display->IsEmpty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Could not resize picture, try again."));
    EXPECT_EQ(parent.reports.size(), 5u);
}

TEST_F(MenuButtonImageTest, TemporaryCopiesAreReplacedAndUsersFilesNeverDeleted)
{
    button->EnableCreationOfTempFiles(1);
    sources.clipboard = testBitmap(6, 4);
    choose(CMenuButtonImage::cmdFromClipboard);
    const QString first = button->GetImageFileName();
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("vav")));
    EXPECT_TRUE(first.endsWith(QStringLiteral(".tmp")));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(app.GetTempFolder()).absolutePath());
    CPicture copy;
    ASSERT_EQ(copy.Load(first), 1);
    EXPECT_TRUE(samePixels(copy.GetBitmap(), testBitmap(6, 4)));

    // Each new picture replaces the last copy.
    choose(CMenuButtonImage::cmdGrayScale);
    const QString second = button->GetImageFileName();
    EXPECT_NE(second, first);
    EXPECT_EQ(tempFiles(), QStringList({QFileInfo(second).fileName()}));

    // The user's own ".tmp" files, even one named like a copy in the same folder, stay when
    // replaced or deleted.
    const QString notes = pictureFile(QStringLiteral("temp/notes.tmp"), testBitmap(3, 3));
    const QString mine = pictureFile(QStringLiteral("temp/vavmine.tmp"), testBitmap(3, 3));
    sources.filesToOpen = {notes, mine};
    choose(CMenuButtonImage::cmdLoadFromFile);
    EXPECT_EQ(button->GetImageFileName(), notes);
    EXPECT_FALSE(QFile::exists(second)) << "the button's last copy went with the new load";
    choose(CMenuButtonImage::cmdDelete);
    EXPECT_TRUE(button->GetImageFileName().isEmpty());
    choose(CMenuButtonImage::cmdLoadFromFile);
    EXPECT_EQ(button->GetImageFileName(), mine);
    choose(CMenuButtonImage::cmdDelete);
    EXPECT_EQ(tempFiles(), QStringList({"notes.tmp", "vavmine.tmp"}));

    // A picture set from outside gets a copy when asked for.
    button->SetSelectedPicture(testBitmap(2, 2), 1);
    EXPECT_EQ(tempFiles().size(), 3);
    choose(CMenuButtonImage::cmdDelete);
    EXPECT_EQ(tempFiles().size(), 2);
}

TEST_F(MenuButtonImageTest, SettingAPictureFromOutside)
{
    const QString path = pictureFile(QStringLiteral("photo.png"), testBitmap(8, 6));
    sources.filesToOpen = {path};
    choose(CMenuButtonImage::cmdLoadFromFile);
    ASSERT_EQ(button->GetImageFileName(), path);

    CPicture given(testBitmap(5, 5));
    EXPECT_EQ(button->SetSelectedPicture(&given, 0), 1);
    EXPECT_NE(button->GetSelectedPicture(), &given);
    EXPECT_TRUE(samePixels(display->GetPicture()->GetBitmap(), testBitmap(5, 5)));
    EXPECT_EQ(button->GetImageFileName(), path) << "the file name stays";
    EXPECT_EQ(button->GetLastCommand(), 1);

    // Its own picture handed back stays.
    EXPECT_EQ(button->SetSelectedPicture(button->GetSelectedPicture(), 0), 1);
    EXPECT_TRUE(samePixels(button->GetSelectedBitmap(), testBitmap(5, 5)));

    // An empty picture or none empties the display too.
    const CPicture empty;
    EXPECT_EQ(button->SetSelectedPicture(&empty, 0), 1);
    EXPECT_FALSE(button->IsPictureSelected());
    EXPECT_TRUE(display->IsEmpty());
    button->SetSelectedPicture(testBitmap(), 0);
    EXPECT_EQ(button->SetSelectedPicture(QImage(), 0), 1);
    EXPECT_TRUE(display->IsEmpty());

    button->SetPictureResize(0, 50);
    EXPECT_EQ(button->GetPictureResize(), QSize(40, 30));
    button->SetPictureResize(60, 50);
    EXPECT_EQ(button->GetPictureResize(), QSize(60, 50));
}

// The web search and the film player lie above the controls; without the application that opens
// them the commands choose nothing and leave the button as it was.
TEST_F(MenuButtonImageTest, TheProgramsWebAndVideoSourcesWithoutTheApplicationChooseNothing)
{
    button->SetPictureSources(nullptr);
    button->SetSelectedPicture(testBitmap(), 0);
    const QImage before = button->GetSelectedBitmap();
    choose(CMenuButtonImage::cmdWebSearch);
    choose(CMenuButtonImage::cmdFromVideo);
    EXPECT_EQ(button->GetSelectedBitmap(), before);
    EXPECT_TRUE(parent.reports.empty());
}
