#pragma once

#include "LoopbackHttpServer.h"
#include "RecordingApp.h"

#include <QColor>
#include <QImage>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

class CImgGoogleSearchDlg;

// A picture of one colour.
QImage SolidPicture(const QColor& colour, int width, int height);

// The web image search on loopback while it lives: the program's searches go to a TLS server
// of the test that answers as the test says and notes every search, the pictures of the
// results come from a plain HTTP server, and the search dialogs count the network as up.
class ImageSearchTestService
{
public:
    struct SearchResult
    {
        QString title;
        QString link;
        QString contextLink;
        QString fileFormat = QStringLiteral("image/png");
        int width = 1;
        int height = 1;
        int byteSize = 1;
    };

    ImageSearchTestService();
    ~ImageSearchTestService();
    ImageSearchTestService(const ImageSearchTestService&) = delete;
    ImageSearchTestService& operator=(const ImageSearchTestService&) = delete;

    // Serves the picture as PNG; a trickle sends it a byte at a time with that pause.
    void ServePicture(const QString& name, const QImage& picture, std::chrono::milliseconds trickle = {});
    QString PictureUrl(const QString& name) const;
    // A result whose link is the picture of that name (served or not), shown on a page of the
    // same server.
    SearchResult Result(const QString& pictureName) const;
    static QByteArray ResultsJson(const std::vector<SearchResult>& results);

    void AnswerResults(const std::vector<SearchResult>& results);
    void AnswerError(int status, const QByteArray& body);
    void AnswerRaw(const QByteArray& body);

    // The query items of the searches made, in order.
    std::vector<QUrlQuery> Searches() const;
    void ClearSearches();

    // In an open search dialog: searches the query (an empty one leaves the dialog's own search)
    // and takes the first result once its picture has loaded, as a user would.
    static void SearchAndChooseFirst(CImgGoogleSearchDlg& dialog, const QString& query);

private:
    LoopbackHttpServer m_pictures;
    LoopbackHttpServer m_service;
    // Searches before this one were cleared.
    qsizetype m_firstSearch = 0;
};

// The application of the search tests: a key and an engine id until a test clears them.
class ImageSearchApp : public RecordingApp
{
public:
    QString key = QStringLiteral("test-key");
    QString engine = QStringLiteral("test-engine");

    QString GetGoogleAPIKey() const override { return key; }
    QString GetSearchEngineId() const override { return engine; }
};

class ImageSearchTestFixture : public ::testing::Test
{
protected:
    ImageSearchApp app;
    ImageSearchTestService service;
};
