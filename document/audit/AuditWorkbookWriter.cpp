#include "document/audit/AuditWorkbookWriter.h"

#include "document/IDocumentFrame.h"
#include "document/audit/AuditSummary.h"
#include "document/audit/CAuditDoc.h"
#include "serialization/PathUtils.h"

namespace Audit {

namespace {

constexpr int FirstQuestionColumn = 7;
constexpr int FirstAnswerRow = 7;

// The colour of the first template criterion with the name; white without one.
quint32 criterionColor(const AuditTemplate& audit, const QString& name)
{
    for (const CriteriosDeAnalisis* criterion : audit.getCriteriosDeAnalisis()) {
        if (criterion->getCriterio() == name)
            return criterion->getColor();
    }
    return AuditWorkbookWriter::White;
}

} // namespace

bool AuditWorkbookWriter::WriteSummary(ExcelWorkbook& workbook, const QString& summarySheet)
{
    CExcelWs* summary = addNamedSheet(workbook, nullptr, MakeValidExcelSheetName(summarySheet, false));
    if (!summary)
        return false;
    setProgress(0, 1);
    GenHdr(*summary);
    GenSummaryInSheet(*summary);
    const std::list<CAuditMachine*> machines = m_audit.getMachines().pointers();
    const CExcelWs* last = summary;
    int step = 0;
    for (const CAuditMachine* machine : machines) {
        const QString name = MakeValidExcelSheetName(machine->GetName(), false);
        CExcelWs* sheet = addNamedSheet(workbook, last, name);
        if (!sheet)
            return false;
        setStatus(QStringLiteral("Writing Machine Sheet: %1, step 2 of 2").arg(name));
        GenHdrMachine(*sheet, *machine);
        GenSummaryMachineInSheet(*sheet, *machine);
        setProgress(step++, int(machines.size()));
        last = sheet;
    }
    return true;
}

bool AuditWorkbookWriter::WriteMachine(ExcelWorkbook& workbook, const QString& sheetName, const CAuditMachine& machine)
{
    CExcelWs* sheet = addNamedSheet(workbook, nullptr, MakeValidExcelSheetName(sheetName, false));
    if (!sheet)
        return false;
    GenHdrMachine(*sheet, machine);
    GenSummaryMachineInSheet(*sheet, machine);
    return true;
}

CExcelWs* AuditWorkbookWriter::addNamedSheet(ExcelWorkbook& workbook, const CExcelWs* after, const QString& name)
{
    ExcelSheets& sheets = ExcelGetSheets(workbook);
    CExcelWs* sheet = after ? sheets.Add(after, 1, Excel::xlWorksheet) : ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    return sheet && sheet->SetName(name) ? sheet : nullptr;
}

void AuditWorkbookWriter::setProgress(int step, int count)
{
    if (m_frame)
        m_frame->SetProgressBar(int(float(step) * 100.0f / float(count)));
}

void AuditWorkbookWriter::setStatus(const QString& text)
{
    if (m_frame)
        m_frame->SetStatusBarText(text);
}

void AuditWorkbookWriter::putStringOnCell(int row, int column, quint32 color, const QString& text, CExcelWs& sheet)
{
    const CExcelRange cell = ExcelGetRange(sheet.Cells(), row, column, row, column);
    m_format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    m_format.fillColor = color;
    cell.SetValue2(text);
    cell.SetWrapText(true);
    ExcelSetRangeAlignment(cell, Excel::xlCenter, Excel::xlCenter);
    ExcelApplyCellFormat(cell, m_format);
}

void AuditWorkbookWriter::GenHdr(CExcelWs& sheet)
{
    const char* const labels[] = {"Machine Name", "Model Name", "Serial Number", "Score", "Priority", "Comment"};
    int column = 1;
    for (const char* label : labels)
        putStringOnCell(2, column++, HeaderGrey, QString::fromLatin1(label), sheet);
    const CExcelRange cells = sheet.Cells();
    for (const CriteriosDeAnalisis* criterion : m_audit.getAuditTemplate()->getCriteriosDeAnalisis()) {
        const int first = column;
        for (const CScoreQuestions* question : criterion->getQuestions()) {
            putStringOnCell(2, column, criterion->getColor(), question->getQuestion(), sheet);
            ExcelGetRange(cells, 2, column, 2, column).SetOrientation(90);
            ++column;
        }
        // No columns, no title.
        if (column == first)
            continue;
        const CExcelRange title = ExcelGetRange(cells, 1, first, 1, column - 1);
        title.Merge();
        title.BorderAround(Excel::xlThin);
        putStringOnCell(1, first, criterion->getColor(), criterion->getCriterio(), sheet);
    }
}

void AuditWorkbookWriter::GenSummaryInSheet(CExcelWs& sheet)
{
    setProgress(0, 1);
    const AuditTemplate& audit = *m_audit.getAuditTemplate();
    const std::vector<SummaryColumn> columns = summaryColumns(audit);
    const std::list<CAuditMachine*> machines = m_audit.getMachines().pointers();
    int row = 3;
    for (const CAuditMachine* machine : machines) {
        setStatus(QStringLiteral("Writing Summary of Machine: %1, step 1 of 2").arg(machine->GetName()));
        const float total = m_audit.CalculateTotalScore(*machine);
        const Priorities* priority = m_audit.PriorityOf(*machine);
        putStringOnCell(row, 1, White, machine->GetName(), sheet);
        putStringOnCell(row, 2, White, machine->GetModel(), sheet);
        putStringOnCell(row, 3, White, machine->GetSerial(), sheet);
        putStringOnCell(row, 4, White, QString::asprintf("%f", double(total)), sheet);
        putStringOnCell(row, 5, priority ? priority->getColor() : White, priority ? priority->getName() : QString(), sheet);
        putStringOnCell(row, 6, White, machine->GetComment(), sheet);
        int column = FirstQuestionColumn;
        for (const SummaryColumn& question : columns) {
            const Score* score = chosenScore(
                audit, machine->GetCriterioWithCritQuestion(question.criterion->getCriterio(), question.question->getQuestion()));
            putStringOnCell(row, column++, score ? score->getColor() : White, score ? score->getName() : QString(), sheet);
        }
        setProgress(row - 3, int(machines.size()));
        ++row;
    }
    if (!columns.empty())
        ExcelGetRange(sheet.Cells(), 1, FirstQuestionColumn, 1, FirstQuestionColumn + int(columns.size()) - 1)
            .EntireColumn()
            .AutoFit();
}

void AuditWorkbookWriter::GenHdrMachine(CExcelWs& sheet, const CAuditMachine& machine)
{
    const float total = m_audit.CalculateTotalScore(machine);
    const Priorities* priority = m_audit.PriorityOf(machine);
    m_format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    const CExcelRange cells = sheet.Cells();
    ExcelGetRange(cells, 6, 2, 6, 2).SetColumnWidth(32);
    struct Row
    {
        const char* label;
        QString value;
        quint32 color;
    };
    const Row rows[] = {
        {"Machine Name:", machine.GetName(), White},
        {"Model Name:", machine.GetModel(), White},
        {"Serial Number:", machine.GetSerial(), White},
        {"Score:", QString::asprintf("%.2f", double(total)), White},
        {"Priority:", priority ? priority->getName() : QString(), priority ? priority->getColor() : White},
        {"Comment:", machine.GetComment(), White},
    };
    int row = 1;
    for (const Row& line : rows) {
        putStringOnCell(row, 1, HeaderGrey, QString::fromLatin1(line.label), sheet);
        const CExcelRange value = ExcelGetRange(cells, row, 2, row, 3);
        value.Merge();
        ExcelApplyCellFormat(value, m_format);
        putStringOnCell(row, 2, line.color, line.value, sheet);
        ++row;
    }
    putStringOnCell(1, 4, HeaderGrey, QStringLiteral("Comment"), sheet);
    const CExcelRange comment = ExcelGetRange(cells, 1, 4, 6, 4);
    comment.Merge();
    ExcelApplyCellFormat(comment, m_format);
}

void AuditWorkbookWriter::GenSummaryMachineInSheet(CExcelWs& sheet, const CAuditMachine& machine)
{
    const AuditTemplate& audit = *m_audit.getAuditTemplate();
    const CExcelRange cells = sheet.Cells();
    QString previous;
    int row = FirstAnswerRow;
    for (const Criterio* answer : machine.GetListOfCriterios().pointers()) {
        const quint32 color = criterionColor(audit, answer->getCriterio());
        if (answer->getCriterio() != previous) {
            putStringOnCell(row, 1, color, answer->getCriterio(), sheet);
        } else if (row != FirstAnswerRow) {
            const CExcelRange column = ExcelGetRange(cells, row - 1, 1, row, 1);
            column.Merge();
            column.BorderAround(Excel::xlThin);
        }
        previous = answer->getCriterio();
        putStringOnCell(row, 2, answer->getPersonnelAccess() ? PersonnelGreen : White, answer->getDesc(), sheet);
        putStringOnCell(row, 4, White, answer->getComment(), sheet);
        const Score* score = chosenScore(audit, answer);
        putStringOnCell(row, 3, score ? score->getColor() : White, score ? score->getName() : QString(), sheet);
        ++row;
    }
}

} // namespace Audit
