#include "media/GoogleRequests.h"

#include "platform/CSettingsStore.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <algorithm>
#include <climits>
#include <iterator>

namespace GoogleRequests {

namespace {

using json = nlohmann::json;

const QString SettingsSection = QStringLiteral("HazardsGridCfg");
// The longest query text a request URL takes.
constexpr qsizetype MaxQueryLength = 1023;
constexpr int LastResult = 100;
constexpr int MinimumCount = 10;

const char* const SizeParameters[] = {"",
                                      "&imgSize=ICON",
                                      "&imgSize=SMALL",
                                      "&imgSize=MEDIUM",
                                      "&imgSize=HUGE",
                                      "&imgSize=LARGE",
                                      "&imgSize=XLARGE",
                                      "&imgSize=XXLARGE"};

json parse(const QByteArray& response)
{
    return json::parse(response.begin(), response.end(), nullptr, false);
}

// A missing member, or a member of something that is no object, reads as null.
const json& member(const json& value, const char* name)
{
    static const json null;
    if (!value.is_object())
        return null;
    const auto found = value.find(name);
    return found == value.end() ? null : *found;
}

bool hasError(const json& answer)
{
    return answer.is_object() && answer.contains("error");
}

// Values of another type than expected read as an empty text or 0.
QString text(const json& value)
{
    return value.is_string() ? Utf8ToCString(value.get_ref<const std::string&>().c_str()) : QString();
}

int integer(const json& value)
{
    return value.is_number() ? int(std::clamp(value.get<double>(), double(INT_MIN), double(INT_MAX))) : 0;
}

QByteArray encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

bool CGoogleRequest::IsErrorResponse(const QByteArray& response) const
{
    return !response.isEmpty() && hasError(parse(response));
}

QString CGoogleRequest::GetErrorMessage(const QByteArray& response) const
{
    const json answer = response.isEmpty() ? json() : parse(response);
    if (hasError(answer)) {
        const json& code = member(answer["error"], "code");
        const json& message = member(answer["error"], "message");
        if (!code.is_null() && !message.is_null())
            return QStringLiteral("ERROR: %1 Status code %2:").arg(text(message)).arg(integer(code));
    }
    return JSONRequest::GetErrorMessage(response);
}

int CGoogleRequest::GetJSON(const QString& url, QByteArray& response)
{
    if (ApiKey().isEmpty()) {
        response = "ERROR: Google API Id or Engine ID is not set!";
        return WebResult::KeyOrEngineMissing;
    }
    return Request(url, response, QStringLiteral("GET"), QStringLiteral("application/json"));
}

QString& CGoogleRequest::ApiKey()
{
    static QString key;
    return key;
}

CGoogleImgSearch::CGoogleImgSearch(const std::optional<QString>& apiKey, const std::optional<QString>& engineId)
{
    if (apiKey)
        ApiKey() = *apiKey;
    if (apiKey && engineId)
        m_engineId = *engineId;
}

int CGoogleImgSearch::Search(const QString& query, QByteArray& response, int count, int searchType, int size,
                             int start, QString site)
{
    if (m_engineId.isEmpty())
        return WebResult::KeyOrEngineMissing;
    const QByteArray queryText = encoded(query);
    if (queryText.size() > MaxQueryLength) {
        response = "ERROR: Search expression is invalid!";
        return WebResult::InvalidQuery;
    }
    const int number = start != 1 && LastResult - start < MinimumCount ? LastResult - start : count;
    QByteArray url = "https://" + Endpoint(CSettingsStore()).toUtf8() + "/customsearch/v1?cx=" + encoded(m_engineId)
                     + "&q=" + queryText + (searchType == ImageSearchType ? "&searchType=image" : "")
                     + (size >= 0 && size < int(std::size(SizeParameters)) ? SizeParameters[size] : "")
                     + "&key=" + encoded(ApiKey()) + "&num=" + QByteArray::number(number);
    if (start != 1)
        url += "&start=" + QByteArray::number(start);
    if (!site.isEmpty())
        url += "&siteSearch=" + encoded(site) + "&siteSearchFilter=i";
    return GetJSON(QString::fromLatin1(url), response);
}

std::vector<CGoogleImgSearch::imgSearchResult> CGoogleImgSearch::ParseResults(const QByteArray& response)
{
    std::vector<imgSearchResult> results;
    const json answer = response.isEmpty() ? json() : parse(response);
    const json& items = member(answer, "items");
    if (!items.is_array())
        return results;
    for (const json& item : items) {
        const json& image = member(item, "image");
        if (image.is_null())
            continue;
        const json* values[] = {&member(item, "title"),  &member(item, "link"),  &member(item, "fileFormat"),
                                &member(image, "height"), &member(image, "width"), &member(image, "byteSize"),
                                &member(image, "contextLink")};
        if (std::any_of(std::begin(values), std::end(values), [](const json* value) { return value->is_null(); }))
            continue;
        imgSearchResult result{text(*values[0]), text(*values[1]), text(*values[6]), text(*values[2]),
                               integer(*values[3]), integer(*values[4]), integer(*values[5])};
        if (result.link.startsWith(QLatin1String("x-raw-image://")))
            continue;
        results.push_back(std::move(result));
    }
    return results;
}

QString CGoogleImgSearch::Endpoint(const CSettingsStore& settings)
{
    const QString value = settings.GetString(SettingsSection, QString::fromLatin1(EndpointValue));
    const QUrl url(QStringLiteral("https://") + value, QUrl::StrictMode);
    const bool hostAndPortOnly = url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && !url.hasQuery()
                                 && !url.hasFragment() && url.userInfo().isEmpty();
    return hostAndPortOnly ? url.authority(QUrl::FullyEncoded) : QString::fromLatin1(DefaultEndpoint);
}

} // namespace GoogleRequests
