#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/WorkbookHandOver.h"
#include "document/audit/AuditSummary.h"
#include "document/audit/AuditWorkbookWriter.h"
#include "document/audit/CAuditDoc.h"
#include "platform/CsvField.h"
#include "platform/CsvTable.h"
#include "serialization/PathUtils.h"


#include <algorithm>

namespace Audit {

namespace {

IDocumentFrame* activeFrame()
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document ? document->GetFrame() : nullptr;
}

QString csvField(QString field)
{
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    field.replace(QLatin1String("\r\n"), QLatin1String(", "));
    field.replace(QLatin1String("\n"), QLatin1String(", "));
    if (field.endsWith(QLatin1String(", ")))
        field.remove(field.size() - 2, 1);
    return field;
}

bool isPlainNumber(const QString& field)
{
    return std::all_of(field.begin(), field.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
}

// The project columns of a machine's line: the active project's title, company, person
// responsible and date.
QStringList projectFields()
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return {QString(), QString(), QString(), QString()};
    const QDate date = document->GetPrjTime().toLocalTime().date();
    return {document->GetTitle(), document->GetPrjCompany(), document->GetPrjResponsible(),
            QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year())};
}

} // namespace

std::optional<QString> CAuditDoc::CheckTabsNamesAreValidForExcelExport(const QString* summarySheet) const
{
    QStringList taken;
    if (summarySheet)
        taken << MakeValidExcelSheetName(*summarySheet, false);
    for (const CAuditMachine* machine : m_machines.pointers()) {
        const QString sheet = MakeValidExcelSheetName(machine->GetName(), false);
        if (!ExcelSheets::IsValidName(sheet) || taken.contains(sheet, Qt::CaseInsensitive))
            return machine->GetName();
        taken << sheet;
    }
    return std::nullopt;
}

int CAuditDoc::SaveAsXLSSummary(const QString* summarySheet, const QString* secondText, QString& invalidName) const
{
    if (const std::optional<QString> refused = CheckTabsNamesAreValidForExcelExport(summarySheet)) {
        invalidName = *refused;
        return 0;
    }
    if (!summarySheet || !secondText)
        return 2;
    ExcelWorkbook workbook;
    AuditWorkbookWriter writer(*this, activeFrame());
    return writer.WriteSummary(workbook, *summarySheet) && HandOverWorkbook(workbook, *summarySheet) ? 1 : 2;
}

int CAuditDoc::SaveAsXLSMachineSummary(const QString* sheetName, const QString* secondText,
                                       const CAuditMachine& machine) const
{
    if (!sheetName || !secondText)
        return 0;
    ExcelWorkbook workbook;
    AuditWorkbookWriter writer(*this, nullptr);
    return writer.WriteMachine(workbook, *sheetName, machine) && HandOverWorkbook(workbook, *sheetName) ? 1 : 0;
}

int CAuditDoc::saveRowCSV(QStringList& lines, const QStringList* fields)
{
    if (!fields)
        return 0;
    QString line;
    for (qsizetype i = 0; i < fields->size(); ++i) {
        const QString field = CsvField::Inert(csvField(fields->at(i)));
        const bool quoted = i == 0 || !isPlainNumber(field);
        if (i > 0)
            line += QLatin1Char(';');
        line += quoted ? QLatin1Char('"') + field + QLatin1Char('"') : field;
    }
    lines << line;
    return 1;
}

int CAuditDoc::SaveToCSV(const QString& path) const
{
    const std::vector<SummaryColumn> columns = summaryColumns(m_template);
    QStringList header{QStringLiteral("FileName"),     QStringLiteral("Company name"), QStringLiteral("Person Responsible"),
                       QStringLiteral("Date"),         QStringLiteral("Machine Name"), QStringLiteral("Model Name"),
                       QStringLiteral("Serial Number"), QStringLiteral("Score"),       QStringLiteral("Priority"),
                       QStringLiteral("Comment")};
    for (const SummaryColumn& column : columns)
        header << column.question->getQuestion();
    QStringList lines;
    saveRowCSV(lines, &header);
    const QStringList project = projectFields();
    for (const CAuditMachine* machine : m_machines.pointers()) {
        const float total = CalculateTotalScore(*machine);
        const Priorities* priority = PriorityOf(*machine);
        QStringList fields = project;
        fields << machine->GetName() << machine->GetModel() << machine->GetSerial()
               << QString::asprintf("%.2f", double(total)) << (priority ? priority->getName() : QString())
               << machine->GetComment();
        for (const SummaryColumn& column : columns) {
            const Score* score = chosenScore(
                m_template, machine->GetCriterioWithCritQuestion(column.criterion->getCriterio(), column.question->getQuestion()));
            fields << (score ? score->getName() : QString());
        }
        saveRowCSV(lines, &fields);
    }
    // The project's CSV form, which spreadsheet programs and editors read with its accents.
    return CsvTable::SaveText(path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) ? 1 : 0;
}

} // namespace Audit
