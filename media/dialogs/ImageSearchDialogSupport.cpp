#include "media/dialogs/ImageSearchDialogSupport.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>

bool ImageSearchKeysPresent(const QString& missingText)
{
    const IAppInterface* app = IAppInterface::instance();
    if (app && !app->GetGoogleAPIKey().isEmpty() && !app->GetSearchEngineId().isEmpty())
        return true;
    RiskAssessmentUI::AppMessageBox(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_MISSINGGOOGLEAPIENGINEID"), missingText),
        MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    return false;
}

ImageSearchAnswer RunImageSearch(const QString& query, int size, int start, const QString& site)
{
    ImageSearchAnswer answer;
    const IAppInterface* app = IAppInterface::instance();
    const QString key = app ? app->GetGoogleAPIKey() : QString();
    const QString engineId = app ? app->GetSearchEngineId() : QString();
    CWaitCursor wait;
    GoogleRequests::CGoogleImgSearch search(key, engineId);
    QByteArray response;
    answer.code = search.Search(query, response, 10, GoogleRequests::CGoogleImgSearch::ImageSearchType, size, start, site);
    if (answer.code == 0)
        answer.results = GoogleRequests::CGoogleImgSearch::ParseResults(response);
    else
        answer.error = QString::fromUtf8(response);
    return answer;
}

void TranslateDomainLabel(QLabel* label)
{
    if (RiskAssessmentUI::TranslateControl(label, MovrekUi, QStringLiteral("LABEL_DOMAIN")))
        label->setText(label->text() + QLatin1Char(':'));
}
