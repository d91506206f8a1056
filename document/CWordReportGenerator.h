#pragma once

#include "reports/CReportAssembler.h"

#include <QString>

#include <functional>
#include <set>

class CMovrekDoc;
class CRTFWriter;
struct ZubFormatRpt;

// Writes the project's report: every section the main report work asks for goes into a part
// file of its own in a private temporary folder, in the order the report reads, and the parts
// are joined into one RTF document. A section the project cannot offer now is left out.
class CWordReportGenerator
{
public:
    explicit CWordReportGenerator(CMovrekDoc& document) : m_document(document) {}
    // The report of the access points with the ids at the path, saying so on its first page
    // when they are not every one of the project; false with
    // ErrorString, and the target left as it was, when a part or the joined document cannot
    // be written.
    bool Write(const QString& path, const std::set<long>& accessPointIds, ZubFormatRpt& format);
    QString ErrorString() const { return m_error; }

private:
    bool printed(int option) const;
    // Opens, writes and closes the part "<folder>/<name>.rtf" and joins it to the report.
    bool part(const QString& folder, const QString& name, const std::function<void(CRTFWriter&)>& write);
    bool writeParts(const QString& folder, const std::set<long>& accessPointIds, ZubFormatRpt& format);
    // Joins a part written by a section writer; false with the report's error when refused.
    bool join(const QString& path);
    bool fail(const QString& error);

    CMovrekDoc& m_document;
    CReportAssembler m_report;
    QString m_error;
};
