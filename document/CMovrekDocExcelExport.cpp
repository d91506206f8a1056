#include "document/CMovrekDoc.h"

#include "document/WorkbookHandOver.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

using namespace RisksAssessmentSpace;

namespace {

constexpr quint32 HeaderGrey = 0xC8C8C8;

// A band's description in a cell filled with its colour; an empty cell for no band.
void putBand(CExcelWs& sheet, int row, int column, const userDefHRN& scoring, int band)
{
    quint32 colour = 0;
    QString text;
    if (band <= 0 || !scoring.GetHRNColorByCode(band, colour, text))
        return;
    ExcelCell& cell = sheet.Cell(row, column);
    cell.text = text;
    cell.style.fill = colour;
    cell.style.wrap = true;
}

QString hazardName(int code)
{
    QString name;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskDescByCode(code, name);
    return name;
}

} // namespace

int CMovrekDoc::OnExcelExport() const
{
    ExcelWorkbook workbook;
    CExcelWs* sheet = ExcelGetSheets(workbook).Add(nullptr, 1, Excel::xlWorksheet);
    const QString title = QStringLiteral("Assessment");
    if (!sheet || !sheet->SetName(title))
        return 0;
    const QStringList headers{QStringLiteral("Access point"), QStringLiteral("Mode or step"), QStringLiteral("Code"),
                              QStringLiteral("Hazard"),       QStringLiteral("Description"), QStringLiteral("Applicable"),
                              QStringLiteral("Initial HRN"),  QStringLiteral("Corrective measures"),
                              QStringLiteral("Final HRN"),    QStringLiteral("Current safeguards"),
                              QStringLiteral("Gap HRN")};
    for (int column = 0; column < headers.size(); ++column) {
        ExcelCell& cell = sheet->Cell(1, column + 1);
        cell.text = headers[column];
        cell.style.bold = true;
        cell.style.fill = HeaderGrey;
    }
    int row = 2;
    for (const auto& point : AccessPoints) {
        const auto& generics = point->GetGenericRiskData();
        for (const auto& mode : point->GetModesLst()) {
            const QString modeName = mode->GetTaskId() > 0
                                         ? point->GetHazardTaskName(mode->GetTaskId()) + QStringLiteral(" / ")
                                               + mode->GetDescription()
                                         : mode->GetDescription();
            for (int i = 0; i < mode->GetCount() && size_t(i) < generics.size(); ++i, ++row) {
                const RiskData& hazard = *mode->GetAt(i);
                const int code = generics[size_t(i)]->GetCode();
                sheet->Cell(row, 1).text = point->GetDescription();
                sheet->Cell(row, 2).text = modeName;
                sheet->Cell(row, 3).text = QString::number(code);
                sheet->Cell(row, 4).text = hazardName(code);
                sheet->Cell(row, 5).text = hazard.GetDescription();
                sheet->Cell(row, 6).text = hazard.IsApplied() ? QStringLiteral("Yes") : QStringLiteral("No");
                putBand(*sheet, row, 7, m_hrnFactors, hazard.GetHRNi());
                sheet->Cell(row, 8).text = QString::number(hazard.GetMCCount());
                putBand(*sheet, row, 9, m_hrnFactors, hazard.GetHRNf());
                sheet->Cell(row, 10).text = QString::number(hazard.GetGapData().GetStatusCount());
                putBand(*sheet, row, 11, m_hrnFactors, hazard.GetGapData().GetHRN());
            }
        }
    }
    for (int column = 1; column <= headers.size(); ++column)
        sheet->AutoFitColumn(column);
    return HandOverWorkbook(workbook, GetPrjName().isEmpty() ? title : GetPrjName()) ? 1 : 0;
}
