#include "FileSizeCap.h"
#include "ImageSearchTestService.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dialog with its protected members within reach of the checks.
class SearchDialog : public CImgGoogleSearchDlg
{
public:
    using CImgGoogleSearchDlg::CImgGoogleSearchDlg;
    using CImgGoogleSearchDlg::m_bcheckURL;

    template <class Control>
    Control* control(int id) const
    {
        return findChild<Control*>(QString::number(id));
    }
    QListWidget* list() const { return control<QListWidget>(IDC_LISTIMAGES); }
    QPushButton* button(int id) const { return control<QPushButton>(id); }
    QPoint itemCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }
    // The colour in the middle of the row's thumbnail.
    QColor thumbnailCentre(int row) const
    {
        const QImage thumbnail = list()->item(row)->icon().pixmap(ThumbnailSize, ThumbnailSize).toImage();
        return thumbnail.pixelColor(ThumbnailSize / 2, ThumbnailSize / 2);
    }
    void doubleClick(int row) const { QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(row)); }
    void rightClick(int row) const
    {
        const QPoint at = itemCentre(row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &event);
    }
};

// Records the links the desktop was asked to open, instead of opening them.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* Schemes[] = {"http", "https", "javascript", "file"};
    OpenedLinks()
    {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

bool waitForSearchDialog(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20000);
}

class ImageSearchDialog : public ImageSearchTestFixture
{
};

} // namespace

TEST_F(ImageSearchDialog, ASearchShowsTheThumbnailsOfItsOwnCacheAndOkTakesOnlyALoadedPicture)
{
    service.ServePicture(QStringLiteral("red.png"), SolidPicture(Qt::red, 60, 40));
    service.ServePicture(QStringLiteral("green.png"), SolidPicture(Qt::green, 30, 50));
    service.AnswerResults({service.Result(QStringLiteral("red.png")), service.Result(QStringLiteral("green.png")),
                           service.Result(QStringLiteral("gone.png"))});
    const QString query = QStringLiteral("press brake");
    SearchDialog dialog(&query, true);
    dialog.show();

    ASSERT_EQ(service.Searches().size(), 1u) << "searched as it opened";
    EXPECT_EQ(service.Searches()[0].queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), query);
    ASSERT_EQ(dialog.list()->count(), 3);
    dialog.control<QCheckBox>(SearchDialog::IDC_CHECKVIEWLINKURL)->click();
    EXPECT_EQ(dialog.list()->item(1)->text(), service.PictureUrl(QStringLiteral("green.png"))) << "links shown";
    ASSERT_TRUE(waitForSearchDialog([&] { return dialog.thumbnailCentre(0) == QColor(Qt::red) && dialog.thumbnailCentre(1) == QColor(Qt::green); }));
    // The wide picture is fitted between white bands, inside the grey frame.
    const QImage thumbnail = dialog.list()->item(0)->icon().pixmap(150, 150).toImage();
    EXPECT_EQ(thumbnail.pixelColor(75, 10), QColor(Qt::white));
    EXPECT_EQ(thumbnail.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));

    // The picture that cannot be had keeps its placeholder and is never taken.
    QPushButton* ok = dialog.button(SearchDialog::IDC_OK);
    dialog.list()->setCurrentRow(2);
    EXPECT_FALSE(ok->isEnabled());
    dialog.doubleClick(2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.GetImage().isNull());

    dialog.list()->setCurrentRow(1);
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetImage().size(), QSize(30, 50));
    EXPECT_EQ(dialog.GetImage().pixelColor(15, 25), QColor(Qt::green));
    EXPECT_EQ(dialog.getUrlImage(), service.PictureUrl(QStringLiteral("green.png")));
    SearchDialog::m_bcheckURL = false;
}

TEST_F(ImageSearchDialog, APictureStillLoadingIsNeverHandedOver)
{
    service.ServePicture(QStringLiteral("slow.png"), SolidPicture(Qt::blue, 40, 40), std::chrono::milliseconds(100));
    service.AnswerResults({service.Result(QStringLiteral("slow.png"))});
    const QString query = QStringLiteral("guard");
    SearchDialog dialog(&query, true);
    dialog.show();
    ASSERT_EQ(dialog.list()->count(), 1);

    dialog.list()->setCurrentRow(0);
    EXPECT_FALSE(dialog.button(SearchDialog::IDC_OK)->isEnabled());
    dialog.doubleClick(0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.button(SearchDialog::IDC_CANCEL)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.GetImage().isNull());
    EXPECT_TRUE(dialog.getUrlImage().isEmpty());
}

TEST_F(ImageSearchDialog, PagesRunFromTheFirstResultToTheNinetyFirstAndBack)
{
    service.ServePicture(QStringLiteral("red.png"), SolidPicture(Qt::red, 8, 8));
    service.AnswerResults({service.Result(QStringLiteral("red.png"))});
    const QString query = QStringLiteral("light curtain");
    SearchDialog dialog(&query, false);
    dialog.show();
    EXPECT_TRUE(service.Searches().empty()) << "no search asked for";
    QPushButton* previous = dialog.button(SearchDialog::IDC_BTNPREVPAGE);
    QPushButton* next = dialog.button(SearchDialog::IDC_BTNNEXTPAGE);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());

    // Enter in the query searches and keeps the dialog open.
    QTest::keyClick(dialog.control<QLineEdit>(SearchDialog::IDC_QUERY), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(service.Searches().size(), 1u);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    for (int page = 1; page < 10; ++page)
        next->click();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    for (int page = 1; page < 10; ++page)
        previous->click();
    EXPECT_FALSE(previous->isEnabled());

    QStringList pages;
    for (const QUrlQuery& search : service.Searches())
        pages << search.queryItemValue(QStringLiteral("start")) + QLatin1Char('/') + search.queryItemValue(QStringLiteral("num"));
    EXPECT_EQ(pages, (QStringList{"/10", "11/10", "21/10", "31/10", "41/10", "51/10", "61/10", "71/10", "81/10",
                                  "91/9", "81/10", "71/10", "61/10", "51/10", "41/10", "31/10", "21/10", "11/10",
                                  "/10"}));
}

TEST_F(ImageSearchDialog, ASearchWithoutResultsEmptiesTheListAndTellsWhy)
{
    struct Case
    {
        const char* name;
        std::function<void(ImageSearchTestService&)> answer;
        QString told;
    };
    const std::vector<Case> cases = {
        {"error answer", [](ImageSearchTestService& s) { s.AnswerError(403, R"({"error":{"code":403,"message":"Daily limit"}})"); },
         QStringLiteral("ERROR: Daily limit Status code 403:")},
        {"no results", [](ImageSearchTestService& s) { s.AnswerResults({}); },
         QStringLiteral("No images were found with the specified search parameters")},
        {"items without size", [](ImageSearchTestService& s) { s.AnswerRaw(R"({"items":[{"title":"t","link":"http://x/a.png","fileFormat":"png","image":{"height":1,"width":1,"contextLink":"http://x"}}]})"); },
         QStringLiteral("No images were found with the specified search parameters")},
    };
    service.ServePicture(QStringLiteral("red.png"), SolidPicture(Qt::red, 8, 8));
    for (const Case& c : cases) {
        service.AnswerResults({service.Result(QStringLiteral("red.png")), service.Result(QStringLiteral("red.png"))});
        const QString query = QStringLiteral("valve");
        SearchDialog dialog(&query, true);
        dialog.show();
        ASSERT_EQ(dialog.list()->count(), 2) << c.name;
        ASSERT_TRUE(waitForSearchDialog([&] { return dialog.thumbnailCentre(0) == QColor(Qt::red); })) << c.name;
        dialog.list()->setCurrentRow(0);
        ASSERT_TRUE(dialog.button(SearchDialog::IDC_OK)->isEnabled()) << c.name;

        c.answer(service);
        app.boxes.clear();
        dialog.button(SearchDialog::IDC_BTNSEARCH)->click();
        EXPECT_EQ(dialog.list()->count(), 0) << c.name;
        EXPECT_FALSE(dialog.button(SearchDialog::IDC_OK)->isEnabled()) << c.name;
        EXPECT_EQ(app.prompts(), std::vector<QString>{c.told}) << c.name;
    }
}

TEST_F(ImageSearchDialog, WithoutKeyOrEngineIdNothingIsAsked)
{
    app.key.clear();
    const QString query = QStringLiteral("valve");
    SearchDialog dialog(&query, true);
    dialog.show();
    EXPECT_TRUE(service.Searches().empty());
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("ERROR: Google API Id or Engine ID is not set! Go to "
                                                                 "Edit/Preferences to configure it.")});
    EXPECT_EQ(dialog.list()->count(), 0);
}

TEST_F(ImageSearchDialog, TheContextMenuActsOnTheChosenResultAndOpensOnlyWebLinks)
{
    service.ServePicture(QStringLiteral("red.png"), SolidPicture(Qt::red, 8, 8));
    ImageSearchTestService::SearchResult web = service.Result(QStringLiteral("red.png"));
    web.contextLink = QStringLiteral("https://maker.example/press/page.html");
    ImageSearchTestService::SearchResult hostile = service.Result(QStringLiteral("red.png"));
    hostile.link = QStringLiteral("javascript:alert(1)");
    hostile.contextLink = QStringLiteral("file:///etc/passwd");
    service.AnswerResults({web, hostile});
    const QString query = QStringLiteral("press");
    SearchDialog::m_strDomain.clear();
    SearchDialog dialog(&query, true);
    dialog.show();
    ASSERT_EQ(dialog.list()->count(), 2);
    OpenedLinks links;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    auto menuChoice = [&](int row, int command) {
        dialog.list()->setCurrentRow(row);
        PopupMenuAnswer answer([command](const QAction& action) { return action.data().toInt() == command; });
        dialog.rightClick(row);
        return answer.items;
    };

    EXPECT_EQ(menuChoice(0, -1), (QStringList{"0", "1", "3", "2", "4", "5"})) << "dismissed";
    EXPECT_EQ(clipboard->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(clipboard->image().isNull());

    menuChoice(0, SearchDialog::MnuCopyImageUrl);
    EXPECT_EQ(clipboard->text(), web.link);
    menuChoice(0, SearchDialog::MnuSearchDomain);
    EXPECT_EQ(dialog.control<QLineEdit>(SearchDialog::IDC_DOMAIN)->text(), QStringLiteral("maker.example"));
    EXPECT_EQ(service.Searches().size(), 1u) << "no search runs";
    menuChoice(0, SearchDialog::MnuOpenImageUrl);
    menuChoice(0, SearchDialog::MnuOpenSourceUrl);

    app.boxes.clear();
    menuChoice(1, SearchDialog::MnuOpenImageUrl);
    menuChoice(1, SearchDialog::MnuOpenSourceUrl);
    menuChoice(1, SearchDialog::MnuSearchDomain);
    EXPECT_EQ(app.boxes.size(), 2u) << "the user is shown each link that is not opened";
    EXPECT_EQ(dialog.control<QLineEdit>(SearchDialog::IDC_DOMAIN)->text(), QStringLiteral("maker.example"))
        << "a file link has no host";
    EXPECT_EQ(links.opened, (QList<QUrl>{QUrl(web.link), QUrl(web.contextLink)}));

    dialog.control<QPushButton>(SearchDialog::IDC_CLEARDOMAIN)->click();
    EXPECT_TRUE(dialog.control<QLineEdit>(SearchDialog::IDC_DOMAIN)->text().isEmpty());
    EXPECT_TRUE(SearchDialog::m_strDomain.isEmpty());
}

TEST_F(ImageSearchDialog, ADownloadedPictureThatCannotBeWrittenIsSaidAndKeepsTheFileThatWasThere)
{
    service.ServePicture(QStringLiteral("red.png"), SolidPicture(Qt::red, 60, 40));
    service.AnswerResults({service.Result(QStringLiteral("red.png"))});
    const QString query = QStringLiteral("press");
    SearchDialog dialog(&query, true);
    dialog.show();
    ASSERT_EQ(dialog.list()->count(), 1);
    ASSERT_TRUE(waitForSearchDialog([&] { return dialog.thumbnailCentre(0) == QColor(Qt::red); }));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("red.jpeg"));
    ScriptedFileChooser chooser;
    chooser.answers = {folder.filePath(QStringLiteral("missing/red.jpeg")), path, path};
    auto download = [&dialog] {
        dialog.list()->setCurrentRow(0);
        PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == SearchDialog::MnuDownloadFile; });
        dialog.rightClick(0);
    };
    const QString notWritten =
        QStringLiteral("ERROR: Could not open file for writing. Verify you've permissions to open the file.");

    app.boxes.clear();
    download();
    ASSERT_EQ(app.prompts(), std::vector<QString>{notWritten});
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    download();
    EXPECT_EQ(app.boxes.size(), 1u) << "a picture written is no failure";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    EXPECT_EQ(QImage::fromData(before, "JPEG").size(), QSize(60, 40));

    // A disk that fills up part way leaves the picture saved before whole.
    {
        const FileSizeCap cap(rlim_t(before.size() / 2));
        ASSERT_TRUE(cap.capped());
        download();
    }
    EXPECT_EQ(app.prompts(), (std::vector<QString>{notWritten, notWritten}));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("red.jpeg")});
}

#include "ImageSearchDlgTest.moc"
