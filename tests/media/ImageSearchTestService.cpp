#include "ImageSearchTestService.h"

#include "media/CurlHandle.h"
#include "media/GoogleRequests.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/CSettingsStore.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

const QString ImageSearchServicePath = QStringLiteral("/customsearch/v1");
const QString ImageSearchSettingsSection = QStringLiteral("HazardsGridCfg");

QString servedPictureLocation(const QString& name)
{
    return QStringLiteral("/pictures/") + name;
}

} // namespace

QImage SolidPicture(const QColor& colour, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

ImageSearchTestService::ImageSearchTestService() : m_service(LoopbackHttpServer::Transport::Tls)
{
    CSettingsStore().WriteString(ImageSearchSettingsSection, QString::fromLatin1(GoogleRequests::CGoogleImgSearch::EndpointValue),
                                 m_service.HostAndPort());
    CurlHandle::SetTrustedCAFileForTests(LoopbackHttpServer::CertificateFile());
    // The pictures come from loopback, whatever the machine's interfaces say.
    CImgGoogleSearchDlg::SetConnectionCheck([] { return true; });
}

ImageSearchTestService::~ImageSearchTestService()
{
    CImgGoogleSearchDlg::SetConnectionCheck(nullptr);
    CurlHandle::SetTrustedCAFileForTests(QString());
    CSettingsStore().WriteString(ImageSearchSettingsSection, QString::fromLatin1(GoogleRequests::CGoogleImgSearch::EndpointValue),
                                 QString());
}

void ImageSearchTestService::ServePicture(const QString& name, const QImage& picture, std::chrono::milliseconds trickle)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    LoopbackHttpServer::Reply reply;
    reply.body = png;
    reply.trickle = trickle;
    m_pictures.Serve(servedPictureLocation(name), reply);
}

QString ImageSearchTestService::PictureUrl(const QString& name) const
{
    return m_pictures.Url(servedPictureLocation(name));
}

ImageSearchTestService::SearchResult ImageSearchTestService::Result(const QString& pictureName) const
{
    SearchResult result;
    result.title = pictureName;
    result.link = PictureUrl(pictureName);
    result.contextLink = m_pictures.Url(QStringLiteral("/pages/") + pictureName + QStringLiteral(".html"));
    return result;
}

QByteArray ImageSearchTestService::ResultsJson(const std::vector<SearchResult>& results)
{
    QJsonArray items;
    for (const SearchResult& result : results) {
        const QJsonObject image{{"contextLink", result.contextLink},
                                {"height", result.height},
                                {"width", result.width},
                                {"byteSize", result.byteSize}};
        items.append(QJsonObject{{"title", result.title},
                                 {"link", result.link},
                                 {"fileFormat", result.fileFormat},
                                 {"image", image}});
    }
    QJsonObject answer{{"kind", "customsearch#search"}};
    if (!items.isEmpty())
        answer.insert(QStringLiteral("items"), items);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void ImageSearchTestService::AnswerResults(const std::vector<SearchResult>& results)
{
    AnswerRaw(ResultsJson(results));
}

void ImageSearchTestService::AnswerError(int status, const QByteArray& body)
{
    LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    m_service.Serve(ImageSearchServicePath, reply);
}

void ImageSearchTestService::AnswerRaw(const QByteArray& body)
{
    AnswerError(200, body);
}

std::vector<QUrlQuery> ImageSearchTestService::Searches() const
{
    std::vector<QUrlQuery> searches;
    const QList<QByteArray> requests = m_service.Requests();
    for (qsizetype i = m_firstSearch; i < requests.size(); ++i) {
        // "GET /customsearch/v1?cx=...&q=... HTTP/1.0"
        const QList<QByteArray> requestLine = requests[i].left(requests[i].indexOf("\r\n")).split(' ');
        if (requestLine.size() < 2)
            continue;
        const QUrl target(QString::fromLatin1(requestLine[1]));
        if (target.path() == ImageSearchServicePath)
            searches.push_back(QUrlQuery(target));
    }
    return searches;
}

void ImageSearchTestService::ClearSearches()
{
    m_firstSearch = m_service.Requests().size();
}

void ImageSearchTestService::SearchAndChooseFirst(CImgGoogleSearchDlg& dialog, const QString& query)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(CImgGoogleSearchDlg::IDC_QUERY));
    auto* search = dialog.findChild<QPushButton*>(QString::number(CImgGoogleSearchDlg::IDC_BTNSEARCH));
    auto* list = dialog.findChild<QListWidget*>(QString::number(CImgGoogleSearchDlg::IDC_LISTIMAGES));
    auto* ok = dialog.findChild<QPushButton*>(QString::number(CImgGoogleSearchDlg::IDC_OK));
    if (edit && search && list && ok) {
        if (!query.isEmpty()) {
            edit->setText(query);
            search->click();
        }
        if (list->count() > 0) {
            list->setCurrentRow(0);
            // OK waits for the picture itself.
            if (QTest::qWaitFor([ok] { return ok->isEnabled(); }, 20000)) {
                ok->click();
                return;
            }
        }
    }
    ADD_FAILURE() << "no result of the search could be chosen";
    dialog.reject();
}
