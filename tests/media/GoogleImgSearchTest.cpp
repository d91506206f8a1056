#include "TestData.h"
#include "TlsRequestFixture.h"
#include "TraceRecorder.h"
#include "media/GoogleRequests.h"
#include "platform/CSettingsStore.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include <optional>

namespace {

using GoogleRequests::CGoogleImgSearch;
using Result = CGoogleImgSearch::imgSearchResult;
using Items = QList<std::pair<QString, QString>>;

const QString Section = QStringLiteral("HazardsGridCfg");
const QString SearchPath = QStringLiteral("/customsearch/v1");

// The search service is the TLS loopback server for the test's length.
class GoogleImgSearchTest : public TlsRequestFixture
{
protected:
    GoogleImgSearchTest()
    {
        CSettingsStore().WriteString(Section, QString::fromLatin1(CGoogleImgSearch::EndpointValue), server.HostAndPort());
        Answer(QStringLiteral("media/search-ok.json"));
    }
    ~GoogleImgSearchTest() override
    {
        CSettingsStore().WriteString(Section, QString::fromLatin1(CGoogleImgSearch::EndpointValue), {});
    }

    void Answer(const QString& fixture, int status = 200)
    {
        server.Serve(SearchPath, {status, fileBytes(testDataPath(fixture))});
    }

    // The query items of the last request, decoded, in their order.
    Items LastQuery() const
    {
        const QByteArray target = RecordedRequest::From(server.Requests().constLast()).Target();
        return QUrlQuery(QString::fromLatin1(target.mid(target.indexOf('?') + 1))).queryItems(QUrl::FullyDecoded);
    }
};

TEST_F(GoogleImgSearchTest, SearchIsAGetWithTheJsonContentTypeAsItsOnlyHeaderLine)
{
    CGoogleImgSearch search(QStringLiteral("key1"), QStringLiteral("cx1"));
    QByteArray response;
    EXPECT_EQ(search.Search(QStringLiteral("press brake"), response, 10, 1, 0, 1, {}), 0);
    EXPECT_EQ(response, fileBytes(testDataPath(QStringLiteral("media/search-ok.json"))));
    const RecordedRequest request = OnlyRequest();
    EXPECT_TRUE(request.requestLine.startsWith("GET /customsearch/v1?")) << request.requestLine.constData();
    EXPECT_TRUE(request.requestLine.endsWith(" HTTP/1.0"));
    EXPECT_EQ(request.host, server.HostAndPort().toLatin1());
    EXPECT_EQ(request.headers, QList<QByteArray>{"Content-Type: application/json"});
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(GoogleImgSearchTest, QueryCarriesTheOptionsInItsOrderAndEveryValueWhole)
{
    struct Case
    {
        QString key;
        QString engine;
        QString query;
        int type;
        int size;
        int start;
        QString site;
        Items items;
    };
    const auto q = [](const char* name, const QString& value) { return std::pair(QString::fromLatin1(name), value); };
    const QString key = QStringLiteral("k1");
    const QString cx = QStringLiteral("cx1");
    const Case cases[] = {
        {key, cx, QStringLiteral("valve"), 1, 0, 1, {},
         {q("cx", cx), q("q", "valve"), q("searchType", "image"), q("key", key), q("num", "10")}},
        {key, cx, QStringLiteral("valve"), 1, 0, 11, {},
         {q("cx", cx), q("q", "valve"), q("searchType", "image"), q("key", key), q("num", "10"), q("start", "11")}},
        {key, cx, QStringLiteral("valve"), 1, 0, 91, {},
         {q("cx", cx), q("q", "valve"), q("searchType", "image"), q("key", key), q("num", "9"), q("start", "91")}},
        {key, cx, QStringLiteral("valve"), 1, 8, 1, {},
         {q("cx", cx), q("q", "valve"), q("searchType", "image"), q("key", key), q("num", "10")}},
        {key, cx, QStringLiteral("valve"), 1, 4, 1, {},
         {q("cx", cx), q("q", "valve"), q("searchType", "image"), q("imgSize", "HUGE"), q("key", key), q("num", "10")}},
        {key, cx, QStringLiteral("valve"), 0, 2, 1, QStringLiteral("example.com"),
         {q("cx", cx), q("q", "valve"), q("imgSize", "SMALL"), q("key", key), q("num", "10"), q("siteSearch", "example.com"),
          q("siteSearchFilter", "i")}},
        {key, cx, QStringLiteral("a&num=100#x"), 1, 0, 1, {},
         {q("cx", cx), q("q", "a&num=100#x"), q("searchType", "image"), q("key", key), q("num", "10")}},
        {QStringLiteral("k&y z/+"), QStringLiteral("c?x#1"), QStringLiteral("Schutzt\u00fcr 50%"), 1, 0, 1,
         QStringLiteral("a.de&start=5"),
         {q("cx", "c?x#1"), q("q", "Schutzt\u00fcr 50%"), q("searchType", "image"), q("key", "k&y z/+"), q("num", "10"),
          q("siteSearch", "a.de&start=5"), q("siteSearchFilter", "i")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString() + " start " + std::to_string(c.start));
        CGoogleImgSearch search(c.key, c.engine);
        QByteArray response;
        EXPECT_EQ(search.Search(c.query, response, 10, c.type, c.size, c.start, c.site), 0);
        EXPECT_EQ(LastQuery(), c.items);
    }
    const QByteArray huge = RecordedRequest::From(server.Requests().value(4)).Target();
    EXPECT_TRUE(huge.contains("&searchType=image&imgSize=HUGE&key=")) << huge.constData();
}

TEST_F(GoogleImgSearchTest, TheProgramsKeyIsTheLastOneGiven)
{
    { CGoogleImgSearch first(QStringLiteral("first-key"), QStringLiteral("cx1")); }
    CGoogleImgSearch withoutKey(std::nullopt, QStringLiteral("cx1"));
    QByteArray response = "untouched";
    EXPECT_EQ(withoutKey.Search(QStringLiteral("valve"), response, 10, 1, 0, 1, {}), 1);
    EXPECT_EQ(response, "untouched") << "an engine id is kept only together with a key";
    CGoogleImgSearch search(QStringLiteral("second-key"), QStringLiteral("cx1"));
    EXPECT_EQ(CGoogleImgSearch(std::nullopt, std::nullopt).Search(QStringLiteral("valve"), response, 10, 1, 0, 1, {}), 1);
    EXPECT_EQ(search.Search(QStringLiteral("valve"), response, 10, 1, 0, 1, {}), 0);
    EXPECT_TRUE(LastQuery().contains(std::pair(QStringLiteral("key"), QStringLiteral("second-key"))));
}

TEST_F(GoogleImgSearchTest, RefusedSearchesGiveTheirCodeAndText)
{
    struct Case
    {
        QString key;
        QString query;
        const char* fixture;
        int code;
        QByteArray text;
        bool sent;
    };
    const QByteArray noMessage = fileBytes(testDataPath(QStringLiteral("media/search-error-nomessage.json")));
    const Case cases[] = {
        {QString(), QStringLiteral("valve"), nullptr, 1, "ERROR: Google API Id or Engine ID is not set!", false},
        {QStringLiteral("k"), QString(1024, QLatin1Char('a')), nullptr, 3, "ERROR: Search expression is invalid!", false},
        {QStringLiteral("k"), QString(342, QChar(0xfc)), nullptr, 3, "ERROR: Search expression is invalid!", false},
        {QStringLiteral("k"), QStringLiteral("valve"), "media/search-error-403.json", 8,
         "ERROR: Requests from this client are blocked. Status code 403:", true},
        {QStringLiteral("k"), QStringLiteral("valve"), "media/search-error-nomessage.json", 8, noMessage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.constData());
        if (c.fixture)
            Answer(QString::fromLatin1(c.fixture), 403);
        const qsizetype before = server.Requests().size();
        CGoogleImgSearch search(c.key, QStringLiteral("cx1"));
        QByteArray response;
        EXPECT_EQ(search.Search(c.query, response, 10, 1, 0, 1, {}), c.code);
        EXPECT_EQ(response, c.text);
        EXPECT_EQ(server.Requests().size(), before + (c.sent ? 1 : 0));
    }
}

TEST_F(GoogleImgSearchTest, TheLongestQueryThatFitsIsSent)
{
    CGoogleImgSearch search(QStringLiteral("k"), QStringLiteral("cx1"));
    QByteArray response;
    EXPECT_EQ(search.Search(QString(1023, QLatin1Char('a')), response, 10, 1, 0, 1, {}), 0);
    EXPECT_EQ(LastQuery().value(1).second.size(), 1023);
}

TEST_F(GoogleImgSearchTest, AnAnswerThatIsNotJsonIsASearchWithoutResults)
{
    Answer(QStringLiteral("media/search-not-json.txt"), 404);
    CGoogleImgSearch search(QStringLiteral("k"), QStringLiteral("cx1"));
    QByteArray response;
    EXPECT_EQ(search.Search(QStringLiteral("valve"), response, 10, 1, 0, 1, {}), 0);
    EXPECT_EQ(response, fileBytes(testDataPath(QStringLiteral("media/search-not-json.txt"))));
    EXPECT_TRUE(CGoogleImgSearch::ParseResults(response).empty());
}

TEST_F(GoogleImgSearchTest, TheKeyReachesNoTraceAndNoErrorText)
{
    const QString key = QStringLiteral("Sk-Geheim-4711");
    const TraceRecorder traces;
    std::vector<QByteArray> responses;
    const auto search = [&] {
        CGoogleImgSearch search(key, QStringLiteral("cx1"));
        QByteArray response;
        EXPECT_NE(search.Search(QStringLiteral("valve"), response, 10, 1, 0, 1, {}), 0);
        responses.push_back(response);
    };
    Answer(QStringLiteral("media/search-error-403.json"), 403);
    search();
    server.Serve(SearchPath, {200, "{\"items\": []", {}, 4096});
    search();
    CurlHandle::SetTrustedCAFileForTests({});
    search();
    CSettingsStore().WriteString(Section, QString::fromLatin1(CGoogleImgSearch::EndpointValue),
                                 QStringLiteral("127.0.0.1:1"));
    search();
    EXPECT_TRUE(LastQuery().contains(std::pair(QStringLiteral("key"), key)));
    for (const QByteArray& response : responses) {
        EXPECT_FALSE(response.isEmpty());
        EXPECT_FALSE(response.contains(key.toLatin1())) << response.constData();
    }
    for (const QString& line : TraceRecorder::lines())
        EXPECT_FALSE(line.contains(key)) << line.toStdString();
}

TEST(GoogleImgSearchEndpointTest, OnlyAHostAndPortReplaceThePublicService)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "www.googleapis.com"},
        {"127.0.0.1:4433", "127.0.0.1:4433"},
        {"search.example.com", "search.example.com"},
        {"evil.example.com/collect?", "www.googleapis.com"},
        {"user@evil.example.com", "www.googleapis.com"},
        {"a b", "www.googleapis.com"},
    };
    const QTemporaryDir folder;
    CSettingsStore settings(QStringLiteral("Software\\Qentar\\Qentar"), folder.path());
    for (const auto& [value, endpoint] : cases) {
        settings.WriteString(Section, QString::fromLatin1(CGoogleImgSearch::EndpointValue), QString::fromUtf8(value));
        EXPECT_EQ(CGoogleImgSearch::Endpoint(settings), QString::fromLatin1(endpoint)) << value;
    }
}

TEST(GoogleImgSearchParseTest, FixturesGiveTheirRecords)
{
    const auto parse = [](const char* fixture) {
        return CGoogleImgSearch::ParseResults(fileBytes(testDataPath(QString::fromLatin1(fixture))));
    };
    const std::vector<Result> ok{
        {QStringLiteral("Press brake with light curtain"),
         QStringLiteral("https://images.example.com/press/brake-light-curtain.jpg"),
         QStringLiteral("https://www.example.com/machines/press-brake.html"), QStringLiteral("image/jpeg"), 768, 1024,
         183455},
        {QStringLiteral("Schutzzaun f\u00fcr Roboterzelle"), QStringLiteral("https://bilder.example.de/zaun/schutzzaun-gr%C3%BCn.png"),
         QStringLiteral("https://www.example.de/produkte/schutzzaun"), QStringLiteral("image/png"), 480, 640, 96021},
        {QStringLiteral("Two-hand control station"), QStringLiteral("http://www.example.org/img/two-hand.gif"),
         QStringLiteral("http://www.example.org/safety/two-hand.html"), QStringLiteral("image/gif"), 200, 300, 12288},
    };
    EXPECT_EQ(parse("media/search-ok.json"), ok);
    EXPECT_TRUE(parse("media/search-no-bytesize.json").empty());
    const std::vector<Result> raw{{QStringLiteral("Guard locking device on a fence"),
                                   QStringLiteral("https://images.example.com/guard-locking.jpg"),
                                   QStringLiteral("https://www.example.com/guard-locking.html"), QStringLiteral("image/jpeg"),
                                   600, 900, 75110}};
    EXPECT_EQ(parse("media/search-raw-image.json"), raw);
    EXPECT_TRUE(parse("media/search-error-403.json").empty());
    EXPECT_TRUE(parse("media/search-error-nomessage.json").empty());
    EXPECT_TRUE(parse("media/search-not-json.txt").empty());
}

TEST(GoogleImgSearchParseTest, ValuesOfAnotherTypeReadAsEmptyOrZero)
{
    const char* const image = R"("image": {"contextLink": "c", "height": 7.9, "width": "640", "byteSize": 5})";
    const std::pair<QByteArray, std::vector<Result>> cases[] = {
        {QByteArray(R"({"items": [{"title": 5, "link": "l", "fileFormat": true, )") + image + "}]}",
         {{QString(), QStringLiteral("l"), QStringLiteral("c"), QString(), 7, 0, 5}}},
        {R"({"items": [{"title": "t", "link": "l", "fileFormat": "f", "image": null}]})", {}},
        {R"({"items": [{"title": "t", "link": "l", "image": {"height": 1, "width": 1, "byteSize": 1, "contextLink": "c"}}]})",
         {}},
        {R"({"items": {"title": "t"}})", {}},
        {R"({"items": [3, "x", null]})", {}},
        {R"([{"items": []}])", {}},
        {"", {}},
    };
    for (const auto& [answer, records] : cases)
        EXPECT_EQ(CGoogleImgSearch::ParseResults(answer), records) << answer.constData();
}

TEST(GoogleImgSearchParseTest, OnlyAnObjectWithAnErrorIsAnErrorAnswer)
{
    const GoogleRequests::CGoogleRequest client;
    const std::tuple<QByteArray, bool, QString> cases[] = {
        {R"({"error": {"code": 403, "message": "Daily Limit"}})", true, QStringLiteral("ERROR: Daily Limit Status code 403:")},
        {R"({"error": {"code": 400}})", true, QStringLiteral(R"({"error": {"code": 400}})")},
        {R"({"error": null})", true, QStringLiteral(R"({"error": null})")},
        {R"({"error": "quota"})", true, QStringLiteral(R"({"error": "quota"})")},
        {R"({"items": []})", false, QStringLiteral(R"({"items": []})")},
        {R"([{"error": {}}])", false, QStringLiteral(R"([{"error": {}}])")},
        {"error", false, QStringLiteral("error")},
        {"", false, QString()},
    };
    for (const auto& [answer, isError, message] : cases) {
        EXPECT_EQ(client.IsErrorResponse(answer), isError) << answer.constData();
        EXPECT_EQ(client.GetErrorMessage(answer), message) << answer.constData();
    }
}

} // namespace
