#include "riskui/measures/MeasureTreeTexts.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>
#include <set>

namespace MeasureTreeTexts {

QString Text(const QString& key, const QString& english)
{
    return IAppInterface::TextOf(Section, key, english);
}

QString LevelName(const CMovrekDoc* project, int level)
{
    if (project && project->GetPLGfxData().RequiredLevelsAreSIL())
        return project->GetMeasureLevelText(level);
    QString name = QStringLiteral("-");
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetPLrByCode(level, name);
    return name;
}

QString PathText(const std::vector<int>& path)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    QString text;
    for (const int option : path) {
        QString description;
        if (services && services->GetMCDescriptionByID(option, description))
            text += QStringLiteral("\r\n-") + description;
        else
            text += QStringLiteral("\r\n!! ERROR: ID no encontrado !!");
    }
    return text;
}

std::vector<int> Ancestors(int option)
{
    std::vector<int> ancestors;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return ancestors;
    std::set<int> seen{option};
    for (int parent = services->GetMCRootId(option); parent >= 1 && seen.insert(parent).second;
         parent = services->GetMCRootId(parent))
        ancestors.push_back(parent);
    std::reverse(ancestors.begin(), ancestors.end());
    return ancestors;
}

QString OptionDescription(int option)
{
    QString text;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->GetMCDescriptionByID(option, text))
        return QStringLiteral("<Unknow Measure>");
    return text;
}

QString AccessPointLabel(const RisksAssessmentSpace::CRiskZone& point)
{
    const QString tag = point.GetAccessPointTag(); // a shared text: copied first
    return QStringLiteral("%1 - %2").arg(tag, point.GetDescription());
}

QStringList TextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        if (i > start)
            lines << text.mid(start, i - start);
        start = i + 1;
    }
    return lines;
}

} // namespace MeasureTreeTexts
