#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "reports/CSelection.h"
#include "serialization/SafeFormat.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

constexpr int NormsTextEdge = 3402;
constexpr int NormsFullEdge = 10206;

} // namespace

void CMovrekDoc::DoPrintListOfNorms(const QString& baseName, WordAutomation::CSelection* selection,
                                    int firstAccessPoint, int endAccessPoint)
{
    std::map<int, QString> norms;
    // The access points from first up to end, not included, are the positions first + 1 to
    // end; a range reaching past the project is cut to its access points.
    const int first = std::max(firstAccessPoint, 0);
    const int end = std::min(endAccessPoint, GetAccessPointsArray().GetCount());
    if (end > first)
        GetListOfNorms(first + 1, end, norms);
    printListOfNorms(baseName, selection, norms);
}

void CMovrekDoc::DoPrintListOfNorms(const QString& baseName, WordAutomation::CSelection* selection,
                                    const std::set<long>& accessPointIds)
{
    std::map<int, QString> norms;
    const RisksAssessmentSpace::CAccessPoints& points = GetAccessPointsArray();
    for (int position = 1; position <= points.GetCount(); ++position) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(position - 1);
        if (!point || !IsReportedAccessPoint(*point, accessPointIds))
            continue;
        std::map<int, QString> ofPoint;
        GetListOfNorms(position, position, ofPoint);
        // A norm of several access points keeps the text it was first found with.
        norms.insert(ofPoint.begin(), ofPoint.end());
    }
    printListOfNorms(baseName, selection, norms);
}

void CMovrekDoc::printListOfNorms(const QString& baseName, WordAutomation::CSelection* selection,
                                  const std::map<int, QString>& norms)
{
    if (norms.empty())
        return;
    const QString path = SafeFormat(QStringLiteral("%s_%s.rtf"), {baseName, QStringLiteral("Norms")});
    CRTFWriter file;
    if (!OpenReportPart(file, path))
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    paragraph.bold = false;
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.alignment = 1;
    cell.cellColourIndex = 2;

    file.StartTableRow();
    file.StartTableCell(NormsFullEdge);
    paragraph.bold = true;
    file.StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("REPORT_LSTNORMS"),
                                   QStringLiteral("List of used normatives")),
                        false);
    file.EndTableCell();
    file.EndTableRow();

    paragraph.colourOn = false;
    paragraph.bold = false;
    cell.cellWrap = true;
    cell.cellColourIndex = 3;
    paragraph.alignment = 0;
    // Each norm's code beside its title; a list where no norm has a title is one column wide.
    const IAppInterface* app = IAppInterface::instance();
    std::vector<std::pair<QString, QString>> rows;
    bool titled = false;
    for (const auto& [id, norm] : norms) {
        QString code, title;
        if (!app || !app->GetNormById(id, code, title))
            title.clear();
        titled = titled || !title.trimmed().isEmpty();
        rows.emplace_back(norm, title);
    }
    for (const auto& [norm, title] : rows) {
        file.StartTableRow();
        if (titled)
            file.StartTableCell(NormsTextEdge);
        file.StartTableCell(NormsFullEdge);
        file.StartParagraph(norm, false);
        file.EndTableCell();
        if (titled) {
            file.StartParagraph(title, false);
            file.EndTableCell();
        }
        file.EndTableRow();
    }
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (file.Close() == CRTFWriter::Success && selection)
        selection->InsertFile(path);
    QFile::remove(path);
}
