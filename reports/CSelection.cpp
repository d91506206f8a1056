#include "reports/CSelection.h"

#include "reports/CReportAssembler.h"

namespace WordAutomation {

bool CSelection::InsertFile(const QString& fileName)
{
    return m_report.AddPart(fileName);
}

} // namespace WordAutomation
