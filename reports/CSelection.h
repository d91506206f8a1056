#pragma once

#include <QString>

class CReportAssembler;

namespace WordAutomation {

// The place in the report being joined where a writer inserts a finished part: the end of
// the report, as the parts come in order.
class CSelection
{
public:
    explicit CSelection(CReportAssembler& report) : m_report(report) {}
    // Appends the part file; false when the report refuses it (its error says why).
    bool InsertFile(const QString& fileName);

private:
    CReportAssembler& m_report;
};

} // namespace WordAutomation
