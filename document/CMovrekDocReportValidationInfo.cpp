#include "document/CMovrekDoc.h"

#include "document/ReportProjectFacts.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CResponsibleData.h"

namespace {

constexpr int ValidationInfoLabelEdge = 3402;
constexpr int ValidationInfoPadding = 43;
constexpr int ValidationSignatureWidth = 5103;
constexpr int ValidationSignatureHeight = 850;

} // namespace

QSize CMovrekDoc::ValidationSignatureBox(const QSize& pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return {};
    const float ratio = float(pixels.height()) / float(pixels.width());
    if (ValidationSignatureWidth * ratio < ValidationSignatureHeight)
        return QSize(ValidationSignatureWidth, int(ValidationSignatureWidth * ratio));
    return QSize(int(ValidationSignatureHeight / ratio), ValidationSignatureHeight);
}

void CMovrekDoc::DoPrintProjectAndValInfo(CRTFWriter* file, int tableRightEdge, int)
{
    if (!file)
        return;
    const QString report = QStringLiteral("REPORT_MSG");
    const QString ui = QStringLiteral("MOVREK_UI");
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const int savedPadding = row.cellPaddingRight;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = ValidationInfoPadding;
    ReportProjectFacts::SetFramedCell(file->GetTableCellFormat(), 2);
    paragraph.fontSize = 18;
    paragraph.paragraphBreak = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    paragraph.fontNumber = 1;
    // The section goes on where it is: its format is restated without a page break.
    file->GetSectionFormat().sectionBreak = 1;
    file->StartSection();

    DoPrintLineSeparator(file, 2);
    paragraph.leftIndent = 170;
    file->StartParagraph(QString(), true);
    paragraph.bold = true;
    file->StartParagraph(
        ReportText(report, QStringLiteral("LABEL_VALPRJINFO"), QStringLiteral("Project Validation Report:")), true);
    paragraph.bold = false;
    file->StartParagraph(QString(), true);
    file->StartParagraph(QString(), true);

    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.alignment = 1;
    ReportProjectFacts::WriteTitleRow(
        *file, tableRightEdge, ReportText(ui, QStringLiteral("IDC_SPROJECTDATA"), QStringLiteral("Project Data:")).toUpper());
    const auto rowOf = [&](const char* key, const char* label, const QString& value) {
        DoPrintLabelAndValueRow(file, tableRightEdge,
                                ReportText(report, QString::fromLatin1(key), QString::fromLatin1(label)), value, true, 2);
    };
    const RisksAssessmentSpace::CResponsibleData& responsible = m_defaultRespVal;
    rowOf("PRJNAME_LABEL", "Project Name:", GetPrjName());
    rowOf("COMPANYPRJ_LABEL", "Company in charge of Project:", responsible.getCompany());
    rowOf("AUTH_LABEL", "Project author:", responsible.getName());
    rowOf("PRJDATE_LABEL", "Project Date:", ReportProjectFacts::DayMonthYear(GetPrjTime()));
    rowOf("FILE_NAME", "File name:", GetTitle());
    rowOf("LASTM_LABEL", "Last modification:", ReportProjectFacts::LastModification(GetPathName()));
    rowOf("PRINTDATE_LABEL", "Print Date:", ReportProjectFacts::DayMonthYear(now()));
    rowOf("SOFTVER_LABEL", "Software Version:", ReportProjectFacts::ProgramVersion());
    rowOf("ISOVER_LABEL", "Standard Version:", ReportStandardsText(GetNormativeGraph()));

    paragraph.alignment = 1;
    ReportProjectFacts::WriteTitleRow(*file, tableRightEdge,
                                      ReportText(ui, QStringLiteral("IDC_SMACHINEDATA"), QStringLiteral("Machine Data:")));
    rowOf("MODSN_LABEL", "Model and serial num.:", Machine.GetModel() + QLatin1Char('-') + Machine.GetSerialNum());
    rowOf("MDESC_LABEL", "Description:", Machine.GetDescription());
    rowOf("FABNAME_LABEL", "Manufacturer name:", Machine.GetManufacturer());
    rowOf("LABEL_VALDATE", "Validation Date:", ReportProjectFacts::MonthYear(GetValidationTime()));

    // The signature row: two empty paragraphs under the label leave room to sign by hand.
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    paragraph.alignment = 2;
    file->StartTableRow();
    cell.cellColourIndex = 2;
    file->StartTableCell(ValidationInfoLabelEdge);
    cell.cellColourIndex = 3;
    file->StartTableCell(tableRightEdge);
    paragraph.bold = true;
    file->StartParagraph(ReportText(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("LABEL_SIGNED"), QStringLiteral("Signed:")),
                         false);
    file->StartParagraph(QByteArray(), true, -1, 0);
    file->StartParagraph(QByteArray(), true, -1, 0);
    file->EndTableCell();
    paragraph.bold = false;
    paragraph.leftIndent = 0;
    paragraph.alignment = 1;
    const QImage* signature = responsible.getSignature();
    const QSize box = signature ? ValidationSignatureBox(signature->size()) : QSize();
    if (!box.isEmpty())
        DoInsertImageFixedSizeForBitmaps(file, *signature, box.width(), box.height());
    file->EndTableCell();
    file->EndTableRow();

    paragraph.tableText = false;
    paragraph.keepTogether = false;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = savedPadding;
    DoPrintLineSeparator(file, 2);
}
