#include "LoopbackHttpServer.h"
#include "PipeWithoutWriter.h"
#include "media/CImageDownloadCache.h"
#include "media/CurlHandle.h"
#include "media/ImageCacheNotifyEvent.h"
#include "media/ImageCachePlaceholders.h"
#include "media/UrlDownload.h"
#include "serialization/ImageUtils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr unsigned AppMessage = 1034;

// Receives the cache's notifications, as a registered window would.
class NotifyRecorder : public QObject
{
public:
    explicit NotifyRecorder(unsigned message) : m_message(message) {}

    std::vector<quintptr> wParams;
    std::vector<qintptr> lParams;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Type(m_message))
            return QObject::event(event);
        const auto* notify = static_cast<ImageCacheNotifyEvent*>(event);
        wParams.push_back(notify->wParam());
        lParams.push_back(notify->lParam());
        return true;
    }

private:
    unsigned m_message;
};

// Delivers what the worker posts until the condition holds. The time limit only ends a test
// that would otherwise wait for ever: a loaded machine may take long, never that long.
bool WaitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

QImage Picture(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    SaveImageToBytes(image, bytes, "PNG");
    return bytes;
}

// Time that moves only when the test moves it; the worker reads it from its own thread.
class SteppedClock : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::fromMSecsSinceEpoch(m_msecs.load(), Qt::UTC); }
    void Advance(qint64 msecs) { m_msecs += msecs; }

private:
    std::atomic<qint64> m_msecs = 1700000000000;
};

class ImageDownloadCacheTest : public ::testing::Test
{
protected:
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString WritePicture(const QString& name, const QImage& image) { return WriteFile(name, PngBytes(image)); }

    // Returns once every entry asked for before has been through a whole pass of the worker and
    // the window has had what the pass posted. A pass takes its entries in no fixed order, so a
    // first new picture proves a pass that holds them all has begun, a second that it has ended.
    void FinishPendingPasses(CImageDownloadCache& cache, const NotifyRecorder& window)
    {
        for (int barrier = 0; barrier < 2; ++barrier) {
            const std::size_t told = window.wParams.size();
            cache.GetImage(WritePicture(QStringLiteral("barrier%1-%2.png").arg(m_barriers++).arg(barrier), Picture(2, 2)));
            ASSERT_TRUE(WaitUntil([&] { return window.wParams.size() > told; }));
        }
    }

    // Waits until the key's picture is handed out.
    static QImage WaitForPicture(CImageDownloadCache& cache, const QString& key)
    {
        QImage picture;
        WaitUntil([&] { return !(picture = cache.GetImage(key, true)).isNull(); });
        return picture;
    }

    QTemporaryDir m_dir;
    int m_barriers = 0;
};

// The application's own cache: 64 entries, its message, thumbnails of 128 x 128.
std::unique_ptr<CImageDownloadCache> ApplicationCache(ImageCacheEnvironment environment = {.isConnected = [] { return true; }})
{
    return std::make_unique<CImageDownloadCache>(64, AppMessage, 1, 128, 128, std::move(environment));
}

TEST(ImageCachePlaceholdersTest, AreDistinctTransparentPicturesOfTheirSizes)
{
    const struct { const QImage& picture; int side; } cases[] = {
        {ImageCachePlaceholders::Missing(), 256},
        {ImageCachePlaceholders::Loading(), 225},
        {ImageCachePlaceholders::Offline(), 196},
    };
    for (const auto& [picture, side] : cases) {
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << side;
        EXPECT_GT(qAlpha(picture.pixel(side / 2, side / 2 + side / 8)), 0) << side;
    }
}

TEST_F(ImageDownloadCacheTest, KeysThatAreNeitherUrlNorExistingPathAnswerMissingAndAddNoEntry)
{
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    for (const QString& key : {QString(), QString(""), m_dir.filePath("absent.png"), QString("no/such/relative.png")}) {
        EXPECT_EQ(cache->GetImage(key), ImageCachePlaceholders::Missing()) << key.toStdString();
        EXPECT_TRUE(cache->GetImage(key, true).isNull()) << key.toStdString();
    }
    const QString path = WritePicture("real.png", Picture(20, 10));
    cache->GetImage(path);
    ASSERT_TRUE(WaitUntil([&] { return !window.wParams.empty(); }));
    EXPECT_EQ(window.wParams, std::vector<quintptr>{1});
}

TEST_F(ImageDownloadCacheTest, LocalFileIsLoadingThenReadyAndEveryRegisteredWindowIsTold)
{
    auto cache = ApplicationCache();
    NotifyRecorder first(AppMessage), second(AppMessage);
    auto gone = std::make_unique<NotifyRecorder>(AppMessage);
    ASSERT_TRUE(cache->RegisterNotifyWindow(&first));
    ASSERT_TRUE(cache->RegisterNotifyWindow(gone.get()));
    ASSERT_TRUE(cache->RegisterNotifyWindow(&second));
    gone.reset();

    const QImage original = Picture(40, 30, Qt::red);
    const QString path = WritePicture("photo.png", original);
    EXPECT_EQ(cache->GetImage(path), ImageCachePlaceholders::Loading());

    ASSERT_TRUE(WaitUntil([&] { return !first.wParams.empty() && !second.wParams.empty(); }));
    for (const NotifyRecorder* window : {&first, &second}) {
        EXPECT_EQ(window->wParams, std::vector<quintptr>{1});
        EXPECT_EQ(window->lParams, std::vector<qintptr>{0});
    }
    EXPECT_EQ(cache->GetImage(path).convertToFormat(QImage::Format_ARGB32), original);
    EXPECT_EQ(cache->GetImage(path, true).size(), original.size());
}

TEST_F(ImageDownloadCacheTest, FileAskedForAgainBeforeItIsLoadedAnswersMissing)
{
    LoopbackHttpServer server;
    // A slow download holds the worker, so the file stays queued behind it.
    server.Serve("/slow.png", {200, PngBytes(Picture(8, 8)), std::chrono::milliseconds(10)});
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    cache->GetImage(server.Url("/slow.png"));
    ASSERT_TRUE(WaitUntil([&] { return server.Hits("/slow.png") == 1; }));

    const QString path = WritePicture("queued.png", Picture(16, 16));
    EXPECT_EQ(cache->GetImage(path), ImageCachePlaceholders::Loading());
    EXPECT_EQ(cache->GetImage(path), ImageCachePlaceholders::Missing());
    EXPECT_TRUE(cache->GetImage(path, true).isNull());
    EXPECT_EQ(cache->GetImage(server.Url("/slow.png")), ImageCachePlaceholders::Loading());

    EXPECT_EQ(WaitForPicture(*cache, path).size(), QSize(16, 16));
    ASSERT_TRUE(WaitUntil([&] { return window.wParams.size() == 2; }));
    EXPECT_EQ(window.wParams, (std::vector<quintptr>{2, 2}));
}

TEST_F(ImageDownloadCacheTest, RegistrationIsOnceAndFixesTheMessage)
{
    CImageDownloadCache cache;
    NotifyRecorder window(2000);
    EXPECT_FALSE(cache.RegisterNotifyWindow(nullptr));
    cache.SetNotifyMessage(2000);
    EXPECT_TRUE(cache.RegisterNotifyWindow(&window));
    EXPECT_FALSE(cache.RegisterNotifyWindow(&window));
    cache.SetNotifyMessage(3000);

    cache.GetImage(WritePicture("a.png", Picture(5, 5)));
    ASSERT_TRUE(WaitUntil([&] { return !window.wParams.empty(); }));
    EXPECT_EQ(window.wParams, std::vector<quintptr>{1});
}

TEST_F(ImageDownloadCacheTest, LargePicturesShrinkToTheThumbnailOnlyWhenAsked)
{
    const struct { bool applicationCache; QSize size; QSize stored; } cases[] = {
        {true, {1000, 800}, {128, 128}},
        {true, {180, 180}, {180, 180}}, // 32,400 pixels: not more than twice 128 x 128
        {true, {182, 182}, {128, 128}},
        {false, {1000, 800}, {1000, 800}},
    };
    for (const auto& [applicationCache, size, stored] : cases) {
        auto cache = applicationCache ? ApplicationCache() : std::make_unique<CImageDownloadCache>();
        const QString path = WritePicture(QStringLiteral("p%1x%2.png").arg(size.width()).arg(size.height()),
                                          Picture(size.width(), size.height()));
        cache->GetImage(path);
        EXPECT_EQ(WaitForPicture(*cache, path).size(), stored) << size.width() << (applicationCache ? " app" : " default");
    }
}

TEST_F(ImageDownloadCacheTest, UnreadableFileBecomesMissingWithoutNotification)
{
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    const QString broken = WriteFile("broken.png", "not a picture at all");
    const QString folder = m_dir.path();
    cache->GetImage(broken);
    cache->GetImage(folder);
    FinishPendingPasses(*cache, window);

    // Only the two pictures that mark the passes were told.
    EXPECT_EQ(window.wParams, (std::vector<quintptr>{3, 4}));
    for (const QString& key : {broken, folder}) {
        EXPECT_EQ(cache->GetImage(key), ImageCachePlaceholders::Missing());
        EXPECT_TRUE(cache->GetImage(key, true).isNull());
    }
}

// A product database may name a pipe as a picture: the worker must not wait on it for a writer,
// holding back every picture asked for after it.
TEST_F(ImageDownloadCacheTest, APipeNamedAsAPictureIsMissingWithoutHoldingTheWorker)
{
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    const QString path = m_dir.filePath(QStringLiteral("pipe.png"));
    PipeWithoutWriter pipe(path);
    ASSERT_TRUE(pipe.IsMade());
    EXPECT_FALSE(pipe.WaitedFor([&] {
        cache->GetImage(path);
        FinishPendingPasses(*cache, window);
    }));
    EXPECT_EQ(cache->GetImage(path), ImageCachePlaceholders::Missing());
}

TEST_F(ImageDownloadCacheTest, FileDeletedAfterLoadingAnswersMissing)
{
    auto cache = ApplicationCache();
    const QString path = WritePicture("short-lived.png", Picture(12, 12));
    cache->GetImage(path);
    ASSERT_FALSE(WaitForPicture(*cache, path).isNull());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(cache->GetImage(path), ImageCachePlaceholders::Missing());
    EXPECT_TRUE(cache->GetImage(path, true).isNull());
}

TEST_F(ImageDownloadCacheTest, FullCacheDropsTheQuarterAskedForLeastRecently)
{
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    std::vector<QString> keys;
    for (int i = 0; i < 64; ++i)
        keys.push_back(WritePicture(QStringLiteral("k%1.png").arg(i), Picture(4, 4)));

    for (int i = 0; i < 63; ++i)
        cache->GetImage(keys[i]);
    ASSERT_TRUE(WaitUntil([&] { return window.wParams.size() == 63; }));
    cache->GetImage(keys[0]); // now keys 1..16 are the oldest
    cache->GetImage(keys[63]);
    ASSERT_TRUE(WaitUntil([&] { return window.wParams.size() == 64; }));
    EXPECT_EQ(window.wParams.back(), 48u);

    // Probe the kept ones first: asking for a dropped key enters it again.
    EXPECT_FALSE(cache->GetImage(keys[0], true).isNull());
    for (int i = 17; i < 64; ++i)
        EXPECT_FALSE(cache->GetImage(keys[i], true).isNull()) << i;
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(cache->GetImage(keys[i]), ImageCachePlaceholders::Loading()) << i;
}

TEST_F(ImageDownloadCacheTest, UrlIsDownloadedAndShrunkLikeAFile)
{
    LoopbackHttpServer server;
    const QImage original = Picture(300, 300, Qt::blue);
    server.Serve("/big.png", {200, PngBytes(original), {}});
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);

    EXPECT_EQ(cache->GetImage(server.Url("/big.png")), ImageCachePlaceholders::Loading());
    ASSERT_TRUE(WaitUntil([&] { return !window.wParams.empty(); }));
    const QImage stored = cache->GetImage(server.Url("/big.png"));
    EXPECT_EQ(stored.size(), QSize(128, 128));
    EXPECT_EQ(stored.pixelColor(64, 64), QColor(Qt::blue));
    EXPECT_EQ(server.Hits("/big.png"), 1);
}

TEST_F(ImageDownloadCacheTest, DownloadsUpToTheLimitSucceedAndFailuresBecomeMissing)
{
    LoopbackHttpServer server;
    // A decoder stops at the picture's end, so padding only makes the download longer.
    const QByteArray png = PngBytes(Picture(10, 10));
    const qsizetype limit = CImageDownloadCache::DownloadLimit;
    server.Serve("/under.png", {200, png + QByteArray(limit - 1 - png.size(), '\0'), {}});
    server.Serve("/at.png", {200, png + QByteArray(limit - png.size(), '\0'), {}});
    server.Serve("/garbage.png", {200, "not a picture", {}});
    server.Serve("/error.png", {500, png, {}});
    server.Serve("/cut.png", {200, png, {}, png.size() + 1});

    const struct { QString url; bool loads; } cases[] = {
        {server.Url("/under.png"), true},
        {server.Url("/at.png"), false},
        {server.Url("/garbage.png"), false},
        {server.Url("/error.png"), false},
        {server.Url("/cut.png"), false},
        {server.Url("/unknown.png"), false},
        {QStringLiteral("http://127.0.0.1:1/closed.png"), false},
    };
    auto cache = ApplicationCache();
    for (const auto& item : cases)
        cache->GetImage(item.url);
    for (const auto& [url, loads] : cases) {
        // Loading, or offline before the worker's first network check: still pending.
        const auto settled = [&] {
            const QImage answer = cache->GetImage(url);
            return answer != ImageCachePlaceholders::Loading() && answer != ImageCachePlaceholders::Offline();
        };
        ASSERT_TRUE(WaitUntil(settled)) << url.toStdString();
        if (loads)
            EXPECT_EQ(cache->GetImage(url).size(), QSize(10, 10));
        else
            EXPECT_EQ(cache->GetImage(url), ImageCachePlaceholders::Missing()) << url.toStdString();
    }
    // A broken transfer is not tried again.
    EXPECT_EQ(server.Hits("/cut.png"), 1);
}

TEST_F(ImageDownloadCacheTest, WithoutNetworkAUrlWaitsOfflineUntilTheNextCheckFindsItBack)
{
    LoopbackHttpServer server;
    server.Serve("/later.png", {200, PngBytes(Picture(6, 6)), {}});
    SteppedClock clock;
    std::atomic<bool> online = false;
    std::atomic<int> checks = 0;
    auto cache = ApplicationCache({.isConnected = [&] { ++checks; return online.load(); }, .clock = &clock});
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    const QString url = server.Url("/later.png");

    EXPECT_EQ(cache->GetImage(url), ImageCachePlaceholders::Loading());
    FinishPendingPasses(*cache, window);
    EXPECT_EQ(cache->GetImage(url), ImageCachePlaceholders::Offline());
    EXPECT_TRUE(cache->GetImage(url, true).isNull());

    // Back online, but not more than 10 seconds after the last check: nobody has looked yet.
    online = true;
    clock.Advance(10000);
    FinishPendingPasses(*cache, window);
    EXPECT_EQ(cache->GetImage(url), ImageCachePlaceholders::Offline());
    EXPECT_EQ(server.Hits("/later.png"), 0);
    EXPECT_EQ(checks, 1);

    clock.Advance(1);
    EXPECT_EQ(WaitForPicture(*cache, url).size(), QSize(6, 6));
    EXPECT_EQ(server.Hits("/later.png"), 1);
    EXPECT_EQ(checks, 2);
}

TEST_F(ImageDownloadCacheTest, OnlyHttpAndHttpsAddressesReachTheNetworkRedirectsIncluded)
{
    LoopbackHttpServer server;
    const QString fileUrl = QUrl::fromLocalFile(WritePicture("local.png", Picture(9, 9))).toString();
    const QString ftpUrl = QStringLiteral("ftp://127.0.0.1:%1/local.png").arg(server.Port());
    server.Redirect("/to-file.png", 302, fileUrl.toUtf8());
    server.Redirect("/to-ftp.png", 302, ftpUrl.toUtf8());
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);

    for (const QString& key : {fileUrl, ftpUrl}) {
        EXPECT_EQ(cache->GetImage(key), ImageCachePlaceholders::Missing()) << key.toStdString();
        EXPECT_TRUE(cache->GetImage(key, true).isNull()) << key.toStdString();
    }
    const QString redirected[] = {server.Url("/to-file.png"), server.Url("/to-ftp.png")};
    for (const QString& url : redirected)
        cache->GetImage(url);
    FinishPendingPasses(*cache, window);

    for (const QString& url : redirected)
        EXPECT_EQ(cache->GetImage(url), ImageCachePlaceholders::Missing()) << url.toStdString();
    // The two redirects were all the server saw, and only the two pictures marking the passes
    // were told: the other keys made no entry.
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(window.wParams, (std::vector<quintptr>{3, 4}));
}

TEST(UrlDownloadTest, RefusesEveryOtherScheme)
{
    LoopbackHttpServer server;
    QTemporaryDir folder;
    const QString picture = folder.filePath("local.png");
    ASSERT_TRUE(Picture(3, 3).save(picture));
    UrlDownload download(CImageDownloadCache::DownloadLimit);
    for (const QString& url : {QUrl::fromLocalFile(picture).toString(),
                               QStringLiteral("ftp://127.0.0.1:%1/local.png").arg(server.Port())}) {
        QByteArray bytes;
        EXPECT_EQ(download.Fetch(url, bytes), UrlDownload::Result::Failed) << url.toStdString();
        EXPECT_TRUE(bytes.isEmpty()) << url.toStdString();
    }
    EXPECT_EQ(server.Connections(), 0);
}

TEST(UrlDownloadTest, AnEncryptedAddressIsNeverRedirectedToAPlainOne)
{
    LoopbackHttpServer encrypted(LoopbackHttpServer::Transport::Tls);
    LoopbackHttpServer plain;
    CurlHandle::SetTrustedCAFileForTests(LoopbackHttpServer::CertificateFile());
    encrypted.Serve("/there.png", {200, "over tls"});
    encrypted.Redirect("/stays.png", 302, encrypted.Url("/there.png").toUtf8());
    encrypted.Redirect("/leaves.png", 302, plain.Url("/leak.png").toUtf8());
    plain.Serve("/leak.png", {200, "in the clear"});
    plain.Serve("/plain.png", {200, "plain"});
    plain.Redirect("/up.png", 302, encrypted.Url("/there.png").toUtf8());
    plain.Redirect("/along.png", 302, plain.Url("/plain.png").toUtf8());
    const struct
    {
        QString url;
        UrlDownload::Result result;
        QByteArray bytes;
    } cases[] = {
        {encrypted.Url("/stays.png"), UrlDownload::Result::Complete, "over tls"},
        {encrypted.Url("/leaves.png"), UrlDownload::Result::Failed, {}},
        // A plain address has nothing to lose: it may go on in the clear or move to TLS.
        {plain.Url("/up.png"), UrlDownload::Result::Complete, "over tls"},
        {plain.Url("/along.png"), UrlDownload::Result::Complete, "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        UrlDownload download(CImageDownloadCache::DownloadLimit);
        QByteArray bytes;
        EXPECT_EQ(download.Fetch(c.url, bytes), c.result);
        if (c.result == UrlDownload::Result::Complete) {
            EXPECT_EQ(bytes, c.bytes);
        }
    }
    CurlHandle::SetTrustedCAFileForTests({});
    EXPECT_EQ(plain.Hits("/leak.png"), 0);
}

TEST_F(ImageDownloadCacheTest, PictureWhoseLoadThrowsIsMissingAndTheWorkerGoesOn)
{
    LoopbackHttpServer server;
    const QByteArray tooBig = "too big to decode";
    server.Serve("/huge.png", {200, tooBig, {}});
    auto cache = ApplicationCache({.isConnected = [] { return true; }, .decode = [&](QIODevice& device) {
                                       if (device.peek(tooBig.size()) == tooBig)
                                           throw std::bad_alloc();
                                       return ImageCacheEnvironment::ReadPicture(device);
                                   }});
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    const QString keys[] = {WriteFile("huge.png", tooBig), server.Url("/huge.png")};
    for (const QString& key : keys)
        cache->GetImage(key);
    FinishPendingPasses(*cache, window);

    for (const QString& key : keys)
        EXPECT_EQ(cache->GetImage(key), ImageCachePlaceholders::Missing()) << key.toStdString();
    EXPECT_EQ(window.wParams, (std::vector<quintptr>{3, 4}));
}

TEST_F(ImageDownloadCacheTest, DestroyingTheCacheAbortsADownloadInProgress)
{
    LoopbackHttpServer server;
    // Five minutes of trickling if nobody stops it: a cache that waited for the end would
    // leave the reply sent whole.
    server.Serve("/endless.png", {200, QByteArray(3000, 'x'), std::chrono::milliseconds(100)});
    auto cache = ApplicationCache();
    NotifyRecorder window(AppMessage);
    cache->RegisterNotifyWindow(&window);
    cache->GetImage(server.Url("/endless.png"));
    ASSERT_TRUE(WaitUntil([&] { return server.Hits("/endless.png") == 1; }));

    cache.reset();
    EXPECT_EQ(server.RepliesSentWhole("/endless.png"), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.wParams.empty());
}

} // namespace
