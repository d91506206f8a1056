#pragma once

#include "reports/spreadsheets/ExcelWorkbook.h"

#include <QString>

class IDocumentFrame;

namespace Audit {

class CAuditDoc;
class CAuditMachine;

// Lays out the audit summaries on worksheets: the summary sheet of all machines and the
// sheet of one machine. It keeps the cell format of its own workbook.
class AuditWorkbookWriter
{
public:
    // frame shows the progress of the summary; null for none.
    AuditWorkbookWriter(const CAuditDoc& audit, IDocumentFrame* frame) : m_audit(audit), m_frame(frame) {}

    // The summary sheet, then one sheet per machine after it; false when a sheet cannot be
    // given its name.
    bool WriteSummary(ExcelWorkbook& workbook, const QString& summarySheet);
    // One machine's sheet; false when it cannot be given the name.
    bool WriteMachine(ExcelWorkbook& workbook, const QString& sheetName, const CAuditMachine& machine);

    // The colours of the summaries (COLORREF).
    static constexpr quint32 HeaderGrey = 0xC8C8C8;
    static constexpr quint32 White = 0xFFFFFF;
    static constexpr quint32 PersonnelGreen = 0x00D8FF00;

private:
    void GenHdr(CExcelWs& sheet);
    void GenSummaryInSheet(CExcelWs& sheet);
    void GenHdrMachine(CExcelWs& sheet, const CAuditMachine& machine);
    void GenSummaryMachineInSheet(CExcelWs& sheet, const CAuditMachine& machine);
    void putStringOnCell(int row, int column, quint32 color, const QString& text, CExcelWs& sheet);
    // A sheet added after the given one (before the active one for null), named as given.
    static CExcelWs* addNamedSheet(ExcelWorkbook& workbook, const CExcelWs* after, const QString& name);
    void setProgress(int step, int count);
    void setStatus(const QString& text);

    const CAuditDoc& m_audit;
    IDocumentFrame* m_frame;
    ExcelCellFormat m_format;
};

} // namespace Audit
