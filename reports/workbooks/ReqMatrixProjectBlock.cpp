#include "reports/workbooks/ReqMatrix.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/ReportProjectFacts.h"
#include "reports/spreadsheets/XlsWorksheet.h"

namespace LayoutMatrixSpace {

namespace {

// A label of the block in the language of the program.
QString projectBlockLabel(const char* key, const char* english)
{
    QString text = QString::fromUtf8(english);
    IAppInterface::instance()->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QString::fromLatin1(key), text);
    return text;
}

// A label and its value, which spans the columns up to lastColumn.
void projectBlockRow(XlsWorksheet& sheet, const XlsFormat* format, int row, int column, int lastColumn,
                     const QString& label, const QString& value)
{
    sheet.Label(row, column, label, format);
    sheet.Label(row, column + 1, value, format);
    sheet.Merge(row, column + 1, row, lastColumn);
}

} // namespace

int ReqMatrix::EmitProjectInformation(XlsWorksheet* sheet, XLSPrinting printing, int row, int column)
{
    if (!sheet)
        return 0;
    const XlsFormat* format = m_xfBoldLeftNoBorder;
    const bool project = printing == XLS_PRINT_MATRIX || printing == XLS_PRINT_PLMATRIX;
    if (project || printing == XLS_PRINT_VALIDATION) {
        const QString responsible = project ? m_pDoc->GetPrjResponsible() : m_pDoc->GetResponsibleVal();
        const QString company = project ? m_pDoc->GetPrjCompany() : m_pDoc->GetCompanyVal();
        const QDateTime time = project ? m_pDoc->GetPrjTime() : m_pDoc->GetValidationTime();
        projectBlockRow(*sheet, format, row, column, column + 2,
                        projectBlockLabel("IDC_SRESPONSABLE", "Responsible:"), responsible);
        projectBlockRow(*sheet, format, row + 1, column, column + 2, projectBlockLabel("IDC_COMPANY", "Company:"),
                        company);
        projectBlockRow(*sheet, format, row + 2, column, column + 2, projectBlockLabel("IDC_SPRJDATE", "Date:"),
                        ReportProjectFacts::DayMonthYear(time));
    }
    projectBlockRow(*sheet, format, row, column + 3, column + 6,
                    projectBlockLabel("IDC_SMACHINEMODEL", "Machine Model:"), m_pDoc->GetPrjMachineModel());
    projectBlockRow(*sheet, format, row + 1, column + 3, column + 6,
                    projectBlockLabel("IDC_SMACHINESERIALNUM", "Serial Number:"), m_pDoc->GetPrjMachineSerial());
    projectBlockRow(*sheet, format, row + 2, column + 3, column + 6,
                    projectBlockLabel("LABEL_PRJDESC", "Project Description:"), m_pDoc->GetProjectDescription());

    const XlsRange block = sheet->RangeGroup(row, column, row + 2, column + 6);
    AddRangeBorders(&block, Xls::BorderMedium);
    for (const int labels : {column, column + 3}) {
        const XlsRange range = sheet->RangeGroup(row, labels, row + 2, labels);
        range.SetFillStyle(Xls::FillSolid);
        range.SetFillColor(Xls::ColorGrey25);
    }
    return 1;
}

} // namespace LayoutMatrixSpace
