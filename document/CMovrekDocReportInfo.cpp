#include "document/CMovrekDoc.h"

#include "document/ReportProjectFacts.h"
#include "reports/CRTFWriter.h"
#include "riskdata/MachineData.h"

namespace {

constexpr int ReportInfoLabelEdge = 3402;
constexpr int ReportInfoTableEdge = 10206;

bool reportInfoHasMachine(const RisksAssessmentSpace::MachineData& machine)
{
    using M = RisksAssessmentSpace::MachineData;
    for (const M::TextField field : {M::Model, M::Serial, M::Description, M::Manufacturer, M::Location, M::IntendedUse,
                                     M::ProductProduced, M::ProductInput, M::ProductOutput, M::ProductionRate})
        if (!machine.GetText(field).isEmpty())
            return true;
    return false;
}

} // namespace

QString CMovrekDoc::ReportStandardsText(int normativeGraph)
{
    switch (normativeGraph) {
    case 0:
        return QStringLiteral("ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010");
    case 2:
        return QStringLiteral("IEC 62061; ISO 12100:2010");
    default:
        return QStringLiteral("ANSI/B11.0; ANSI/RIA TR15.306; ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010");
    }
}

void CMovrekDoc::DoPrintLabelAndValueRow(CRTFWriter* file, int valueRightEdge, const QString& label,
                                         const QString& value, bool split, int labelAlignment)
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    file->StartTableRow();
    ReportProjectFacts::SetFramedCell(cell, 2);
    file->StartTableCell(ReportInfoLabelEdge);
    cell.cellColourIndex = 3;
    file->StartTableCell(valueRightEdge);
    const int alignment = paragraph.alignment;
    paragraph.alignment = labelAlignment;
    paragraph.bold = true;
    file->StartParagraph(label, false);
    file->EndTableCell();
    paragraph.bold = false;
    paragraph.alignment = 0;
    ReportProjectFacts::WriteLastCell(*this, *file, value, split);
    paragraph.alignment = alignment;
}

void CMovrekDoc::DoPrintReportInfo(CRTFWriter* file, int pageBreak)
{
    if (!file || m_reportInfoPrinted)
        return;
    const QString report = QStringLiteral("REPORT_MSG");
    const QString ui = QStringLiteral("MOVREK_UI");
    const int level = GetPrintHeadingStartingLevel();

    RTFSetDefaultFormat(file);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    ReportProjectFacts::SetFramedCell(file->GetTableCellFormat(), 2);
    paragraph.paragraphBreak = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (pageBreak) {
        paragraph.paragraphBreak = 1;
        file->StartParagraph(QByteArray(), false, -1, 0);
        paragraph.paragraphBreak = 0;
        file->StartParagraph(QString(), true);
    }
    DoPrintLineSeparator(file, 2);
    paragraph.leftIndent = 0;
    paragraph.keepTogether = true;

    if (!GetHeadingIsInTemplate())
        DoPrintTableHeader(file, ReportText(report, QStringLiteral("PRJINFO_LABEL"), QStringLiteral("Project Information:")),
                           level, nullptr, 0);
    // A table's subtitle: a heading of the next level, or the table's first row.
    const auto subtitle = [&](const char* key, const char* english) {
        const QString text = ReportText(ui, QString::fromLatin1(key), QString::fromLatin1(english));
        if (GetPrintAdditionalHeadings())
            DoPrintTableHeader(file, text, level + 1, nullptr, 0);
        paragraph.tableText = true;
        if (!GetPrintAdditionalHeadings())
            ReportProjectFacts::WriteTitleRow(*file, ReportInfoTableEdge, text);
    };
    subtitle("IDC_SPROJECTDATA", "Project Data:");

    const auto row = [&](const QString& section, const char* key, const char* label, const QString& value) {
        DoPrintLabelAndValueRow(file, ReportInfoTableEdge,
                                ReportText(section, QString::fromLatin1(key), QString::fromLatin1(label)), value, true);
    };
    row(report, "PRJNAME_LABEL", "Project Name:", GetPrjName());
    if (!m_projectDescription.isEmpty())
        row(ui, "LABEL_PRJDESC", "Project description:", m_projectDescription);
    if (!GetPrjCompany().isEmpty())
        row(report, "COMPANYPRJ_LABEL", "Company in charge of Project:", GetPrjCompany());
    if (!GetPrjResponsible().isEmpty())
        row(report, "AUTH_LABEL", "Project author:", GetPrjResponsible());
    row(report, "PRJDATE_LABEL", "Project Date:", ReportProjectFacts::DayMonthYear(GetPrjTime()));
    row(report, "FILE_NAME", "File name:", GetTitle());
    row(report, "LASTM_LABEL", "Last modification:", ReportProjectFacts::LastModification(GetPathName()));
    row(report, "PRINTDATE_LABEL", "Print Date:", ReportProjectFacts::DayMonthYear(now()));
    row(report, "SOFTVER_LABEL", "Software Version:", ReportProjectFacts::ProgramVersion());
    row(report, "ISOVER_LABEL", "Standard Version:", ReportStandardsText(GetNormativeGraph()));
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    file->StartParagraph(QString(), true);

    const RisksAssessmentSpace::MachineData& machine = Machine;
    if (reportInfoHasMachine(machine)) {
        paragraph.keepTogether = true;
        subtitle("IDC_SMACHINEDATA", "Machine Data:");
        row(report, "MODSN_LABEL", "Model and serial num.:", machine.GetModel() + QLatin1Char('-') + machine.GetSerialNum());
        row(report, "MDESC_LABEL", "Description:", machine.GetDescription());
        row(report, "FABNAME_LABEL", "Manufacturer name:", machine.GetManufacturer());
        row(ui, "IDC_SMACHINEBUILDDATE", "Build Date:", ReportProjectFacts::Year(machine.GetManufactureDate()));
        using M = RisksAssessmentSpace::MachineData;
        const struct
        {
            M::TextField field;
            const char* section;
            const char* key;
            const char* label;
        } limitRows[] = {
            {M::Location, "RODEDEZAV_UI", "COL_LOC", "Location"},
            {M::IntendedUse, "MOVREK_UI", "LABEL_INTENDEDUSE", "Intended Use"},
            {M::ProductProduced, "MOVREK_UI", "LABEL_PRODUCTPRO", "Product Produced"},
            {M::ProductInput, "MOVREK_UI", "LABEL_PRODUCTIN", "Product Input"},
            {M::ProductOutput, "MOVREK_UI", "LABEL_PRODUCTOUT", "Product Output"},
            {M::ProductionRate, "MOVREK_UI", "LABEL_PRORATE", "Product Rate"},
        };
        for (const auto& limit : limitRows)
            DoPrintMachineLimitRow(file, ReportInfoTableEdge, machine.GetText(limit.field),
                                   QString::fromLatin1(limit.key), QString::fromLatin1(limit.label),
                                   QString::fromLatin1(limit.section), true);
        paragraph.tableText = false;
        paragraph.keepTogether = false;
        file->StartParagraph(QString(), true);
    }
    m_reportInfoPrinted = 1;
}
