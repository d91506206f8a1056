#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CMovrekDoc;

// The risk assessment of a project as one CSV table: the columns of the workbook's hazard
// report, one row for each hazard of every mode of every access point. A hazard that is not
// applied keeps its factors but no results.
class CRiskCsvExporter
{
public:
    explicit CRiskCsvExporter(CMovrekDoc& document);

    // The save dialog of the document's dialogs, in the reports folder with the project's
    // name; empty when cancelled or without dialogs.
    QString AskFileName() const;
    // Non-zero when the whole file was written; a failed write keeps the file that was there.
    int WriteFile(const QString& path) const;
    // The table written: the title row, then the hazards.
    std::vector<QStringList> Rows() const;

private:
    CMovrekDoc& m_document;
};
