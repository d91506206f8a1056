// Which access points a report is of, and how a report of some of them says so: an engineer
// handed part of an assessment must not take it for the whole.
#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <algorithm>
#include <iterator>

namespace {

// The file name keeps its tags short: past this many the rest are counted.
constexpr qsizetype FileSuffixTags = 4;

} // namespace

std::set<long> CMovrekDoc::GetAccessPointIds() const
{
    std::set<long> ids;
    const RisksAssessmentSpace::CAccessPoints& points = GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i))
            ids.insert(point->GetID());
    return ids;
}

std::set<long> CMovrekDoc::ReportProposedAccessPoints(const std::set<long>& selectedIds) const
{
    const std::set<long> every = GetAccessPointIds();
    std::set<long> selected;
    std::set_intersection(selectedIds.begin(), selectedIds.end(), every.begin(), every.end(),
                          std::inserter(selected, selected.end()));
    return selected.size() > 1 ? selected : every;
}

bool CMovrekDoc::IsPartialReport(const std::set<long>& accessPointIds) const
{
    const std::set<long> every = GetAccessPointIds();
    return std::any_of(every.begin(), every.end(), [&](long id) { return accessPointIds.count(id) == 0; });
}

QStringList CMovrekDoc::ReportedAccessPointTags(const std::set<long>& accessPointIds) const
{
    QStringList tags;
    const RisksAssessmentSpace::CAccessPoints& points = GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i);
            point && accessPointIds.count(point->GetID()))
            tags << point->GetAccessPointTag();
    return tags;
}

QString CMovrekDoc::ReportScopeFileSuffix(const std::set<long>& accessPointIds) const
{
    if (!IsPartialReport(accessPointIds))
        return QString();
    const QStringList tags = ReportedAccessPointTags(accessPointIds);
    QStringList shown = tags.mid(0, FileSuffixTags);
    if (tags.size() > FileSuffixTags)
        shown << QStringLiteral("+%1").arg(tags.size() - FileSuffixTags);
    QString suffix = QLatin1Char('_') + shown.join(QLatin1Char('_'));
    SanitizeFileName(suffix, false);
    return suffix;
}

void CMovrekDoc::DoPrintReportScope(CRTFWriter* file, const std::set<long>& accessPointIds) const
{
    if (!file || !IsPartialReport(accessPointIds))
        return;
    RTFSetDefaultFormat(file);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const bool bold = paragraph.bold;
    paragraph.bold = true;
    const QString text = SafeFormat(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_REPORTSCOPE"),
                                               QStringLiteral("Access points in this report: %s of %s")),
                                    {ReportedAccessPointTags(accessPointIds).join(QStringLiteral(", ")),
                                     QString::number(GetAccessPointIds().size())});
    file->StartParagraph(text, true);
    paragraph.bold = bold;
    file->StartParagraph(QString(), true);
}
