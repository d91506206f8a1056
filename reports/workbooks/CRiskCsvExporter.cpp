#include "reports/workbooks/CRiskCsvExporter.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/CsvTable.h"
#include "reports/workbooks/RiskDataSheet.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QDir>
#include <QFileInfo>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

CRiskCsvExporter::CRiskCsvExporter(CMovrekDoc& document)
    : m_document(document)
{
}

QString CRiskCsvExporter::AskFileName() const
{
    IDocumentDialogs* dialogs = m_document.GetDialogs();
    if (!dialogs)
        return {};
    const QString filter = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_CSV"), QString());
    const QString reports = IAppInterface::instance() ? IAppInterface::instance()->GetReportsPath() : QString();
    const QString project = QFileInfo(m_document.GetPathName()).completeBaseName();
    const QString proposed = project.isEmpty()  ? reports
                             : reports.isEmpty() ? project + QStringLiteral(".csv")
                                                 : QDir(reports).filePath(project + QStringLiteral(".csv"));
    return dialogs->AskSaveFileName(proposed, QStringLiteral("*.csv"), filter);
}

std::vector<QStringList> CRiskCsvExporter::Rows() const
{
    const RisksAssessmentSpace::userDefHRN& scoring = m_document.GetHRNFactorsObj();
    const QString notAssigned = RiskDataSheet::NotAssignedText();
    std::vector<QStringList> rows{RiskDataSheet::TitleTexts(scoring)};
    const RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
    for (int position = 0; position < points.GetCount(); ++position) {
        const CRiskZone* point = points.GetAt(position);
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            if (!mode)
                continue;
            for (int h = 0; h < int(point->GetRiskCount()); ++h) {
                const RiskData* hazard = mode->GetAt(h);
                if (!hazard)
                    continue;
                QStringList row{RiskDataSheet::AccessPointText(*point), mode->DisplayText(),
                                point->GetHazardTaskName(mode->GetTaskId()), RiskDataSheet::HazardText(*point, h),
                                hazard->GetDescription()};
                for (int stage : RiskDataSheet::Stages) {
                    row << RiskDataSheet::FactorTexts(scoring, stage, *hazard, notAssigned);
                    if (hazard->IsApplied()) {
                        const RiskDataSheet::StageResult result = RiskDataSheet::Result(scoring, stage, *hazard, notAssigned);
                        row << result.description << result.value;
                    } else {
                        row << QString() << QString();
                    }
                }
                QString text;
                hazard->GetAllMCStrings(text);
                row << text;
                hazard->GetGapData().GetAllStatusAsString(text);
                rows.push_back(row << text);
            }
        }
    }
    return rows;
}

int CRiskCsvExporter::WriteFile(const QString& path) const
{
    CsvTable table(QStringLiteral(";"));
    for (const QStringList& row : Rows())
        table.AddRow(row);
    return table.Save(path) ? 1 : 0;
}
