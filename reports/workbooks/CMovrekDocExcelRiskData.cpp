#include "document/CMovrekDoc.h"

#include "document/IDocumentFrame.h"
#include "platform/CWaitCursor.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/RiskDataSheet.h"

int CMovrekDoc::SaveRiskDataToXLS(const QString& fileName, int withNonApplicable)
{
    const CWaitCursor wait;
    bool written = false;
    {
        XlsWorkbook workbook;
        written = RiskDataSheet(*this, workbook).Write(withNonApplicable) && workbook.SaveAs(fileName);
    }
    // The band formats went with their workbook.
    LevelFormats.clear();
    if (IDocumentFrame* frame = GetFrame())
        frame->SetProgressBar(0);
    return written ? 1 : 0;
}
