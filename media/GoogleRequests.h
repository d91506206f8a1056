#pragma once

#include "media/JSONRequest.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class CSettingsStore;

// The client of the Google Custom Search JSON API, for image searches.
namespace GoogleRequests {

// Holds the program's API key (one for every request object, replaced by each search object
// made with a key) and recognises the service's error answers.
class CGoogleRequest : public JSONRequest
{
public:
    // True for a JSON object with the member "error".
    bool IsErrorResponse(const QByteArray& response) const override;
    // "ERROR: <message> Status code <code>:" when the error holds both, else the answer itself.
    QString GetErrorMessage(const QByteArray& response) const override;
    // A GET asking for JSON; 1 with a message when there is no API key.
    virtual int GetJSON(const QString& url, QByteArray& response);

protected:
    static QString& ApiKey();
};

class CGoogleImgSearch : public CGoogleRequest
{
public:
    struct imgSearchResult
    {
        QString title;
        QString link;        // the image file
        QString contextLink; // the page that shows it
        QString fileFormat;
        int height = 0;
        int width = 0;
        int byteSize = 0;

        bool operator==(const imgSearchResult&) const = default;
    };

    // The search type that asks for images.
    static constexpr int ImageSearchType = 1;
    // Searches go to the host (with an optional port) of this settings value of the preferences
    // section, or to the public service when it is unset or more than a host and port.
    static constexpr const char* EndpointValue = "SearchHost";
    static constexpr const char* DefaultEndpoint = "www.googleapis.com";

    // A given key becomes the program's key; the engine id is kept only when both are given.
    explicit CGoogleImgSearch(const std::optional<QString>& apiKey = std::nullopt,
                              const std::optional<QString>& engineId = std::nullopt);

    // Asks for `count` results from the 1-based `start` (never past the service's 100th), of a
    // size code 0-7 (0: any size), on the site if one is given. 1 without an engine id (the
    // response untouched) or key, 3 for a query too long for a URL; on 0 the response holds the
    // JSON answer.
    int Search(const QString& query, QByteArray& response, int count, int searchType, int size, int start,
               QString site);
    // The found images of an answer, in its order; items lacking a value, or whose link is a raw
    // image, are left out. Anything unreadable gives fewer or no records.
    static std::vector<imgSearchResult> ParseResults(const QByteArray& response);
    // The host[:port] searches go to.
    static QString Endpoint(const CSettingsStore& settings);

private:
    QString m_engineId;
};

} // namespace GoogleRequests
