#include "modules/checkmatrix/reports/CMValidationWorkbook.h"

#include "modules/checkmatrix/CheckMatrixModule.h"

#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"

#include <array>
#include <utility>
#include <vector>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

enum Column { AccessPointColumn, HazardColumn, DescriptionColumn, ModeColumn, MeasureColumn, InfoColumn,
              ValidatedColumn, CommentColumn, Columns };

QString text(const QString& section, const char* key, const char* english)
{
    return CheckMatrixModule::Text(section, QString::fromLatin1(key), QString::fromLatin1(english));
}

// The cell formats of the sheet: bold wrapped text for the header, and for the data text or
// general by column, centred or left as the column reads best.
class SheetFormats
{
public:
    explicit SheetFormats(XlsWorkbook& workbook)
    {
        XlsFont* bold = workbook.AddFont(QStringLiteral("Arial"));
        bold->weight = Xls::BoldWeight;
        for (int column = 0; column < Columns; ++column) {
            m_header[column] = make(workbook, bold, column, Xls::FormatText);
            const bool general = column == MeasureColumn || column == InfoColumn || column == CommentColumn;
            m_data[column] = make(workbook, nullptr, column, general ? Xls::FormatGeneral : Xls::FormatText);
        }
    }
    const XlsFormat* Header(int column) const { return m_header[column]; }
    const XlsFormat* Data(int column) const { return m_data[column]; }

private:
    static XlsFormat* make(XlsWorkbook& workbook, const XlsFont* font, int column, Xls::NumberFormat number)
    {
        XlsFormat* format = workbook.AddFormat(font);
        format->numberFormat = number;
        format->vertical = Xls::VAlignCenter;
        format->wrap = true;
        format->horizontal = column == ModeColumn || column == ValidatedColumn ? Xls::HAlignCenter : Xls::HAlignLeft;
        return format;
    }

    const XlsFormat* m_header[Columns] = {};
    const XlsFormat* m_data[Columns] = {};
};

// "%02d.%d - " and the description of the hazard code at the position in the access point.
QString hazardText(const CRiskZone& point, int position)
{
    QString description;
    const auto& entries = point.GetGenericRiskData();
    const auto* services = RisksAssessmentSpace::RiskDataServices::instance();
    if (size_t(position) >= entries.size() || !entries[size_t(position)] || !services
        || !services->GetRiskDescByCode(entries[size_t(position)]->GetCode(), description))
        description = QStringLiteral("<ERROR:Unknow hazard code>");
    return QString::asprintf("%02d.%d - ", point.GetID(), position + 1) + description;
}

// The hazards of the mode that are assessed: applied, or with a measure applied.
std::vector<std::pair<int, const RiskData*>> assessedHazards(const CRiskZone& point, const ModeData& mode)
{
    std::vector<std::pair<int, const RiskData*>> hazards;
    for (int position = 0; position < int(point.GetRiskCount()); ++position) {
        const RiskData* hazard = mode.GetAt(position);
        if (hazard && (hazard->IsApplied() || hazard->HasMCApplied()))
            hazards.emplace_back(position, hazard);
    }
    return hazards;
}

class SheetWriter
{
public:
    SheetWriter(XlsWorksheet& sheet, const SheetFormats& formats) : m_sheet(sheet), m_formats(formats) {}

    void WriteHeader()
    {
        const QString headers[Columns] = {
            text(CheckMatrixModule::MovrekUi, "IDC_STATICZONE", "Access Point"),
            text(CheckMatrixModule::MovrekUi, "IDC_STATICDEFRISK", "Danger"),
            text(CheckMatrixModule::MovrekUi, "COL_NAME_DESC", "Description"),
            text(CheckMatrixModule::MovrekUi, "IDC_STATICMODO", "Mode:"),
            text(CheckMatrixModule::MovrekUi, "IDC_DLGCAPTIONMCSELECT", "Corrective Measure:"),
            text(CheckMatrixModule::MovrekUi, "IDC_STATICADDINFO", "Additional Information:"),
            text(CheckMatrixModule::CheckMatrixUi, "XLS_COLVAL", "Validated"),
            text(CheckMatrixModule::CheckMatrixUi, "LABEL_COMMENTS", "Commnents"),
        };
        for (int column = 0; column < Columns; ++column)
            m_sheet.Label(0, column, headers[column], m_formats.Header(column));
    }

    void WriteAccessPoint(const CRiskZone& point)
    {
        const QString pointText = QString::asprintf("%02d - ", point.GetID()) + point.GetDescription();
        for (const auto& mode : point.GetModesLst()) {
            if (!mode)
                continue;
            const QString modeText = mode->DisplayText();
            for (const auto& [position, hazard] : assessedHazards(point, *mode))
                writeHazard({pointText, hazardText(point, position), hazard->GetDescription(), modeText}, *hazard);
        }
    }

private:
    // Columns A to D once, merged over the rows of the hazard's measures.
    void writeHazard(const std::array<QString, 4>& block, const RiskData& hazard)
    {
        const int first = m_row;
        for (int column = AccessPointColumn; column <= ModeColumn; ++column)
            m_sheet.Label(first, column, block[size_t(column)], m_formats.Data(column));
        const RisksAssessmentSpace::MCList* measures = hazard.GetMCData();
        if (!measures || measures->empty()) {
            ++m_row;
            return;
        }
        for (const auto& measure : *measures)
            if (measure)
                writeMeasure(*measure);
        for (int column = ModeColumn; column >= AccessPointColumn; --column)
            m_sheet.Merge(first, column, m_row - 1, column);
    }

    void writeMeasure(const MCData& measure)
    {
        QString measureText;
        measure.GetMCsAsString(measureText, nullptr, 1);
        const QString validated = measure.IsValidated()
                                      ? text(CheckMatrixModule::MovrekUi, "IDC_YES", "")
                                      : text(CheckMatrixModule::MovrekUi, "IDC_NO", "");
        m_sheet.Label(m_row, MeasureColumn, measureText, m_formats.Data(MeasureColumn));
        m_sheet.Label(m_row, InfoColumn, measure.GetInfoStr(), m_formats.Data(InfoColumn));
        m_sheet.Label(m_row, ValidatedColumn, validated, m_formats.Data(ValidatedColumn));
        m_sheet.Label(m_row, CommentColumn, measure.GetValComment(), m_formats.Data(CommentColumn));
        ++m_row;
    }

    XlsWorksheet& m_sheet;
    const SheetFormats& m_formats;
    int m_row = 1;
};

} // namespace

CMValidationWorkbook::CMValidationWorkbook(const CMovrekDoc& document) : m_document(document) {}

bool CMValidationWorkbook::SaveCMValidationToXLS(const QString& fileName) const
{
    XlsWorkbook workbook;
    XlsWorksheet* sheet = workbook.AddSheet(text(CheckMatrixModule::CheckMatrixUi, "XLS_SHEETNAME",
                                                 "Corrective Measures"));
    if (!sheet)
        return false;
    const SheetFormats formats(workbook);
    SheetWriter writer(*sheet, formats);
    writer.WriteHeader();
    const RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
    for (int i = 0; i < points.GetSize(); ++i)
        if (const CRiskZone* point = points.GetAt(i))
            writer.WriteAccessPoint(*point);
    return workbook.SaveAs(fileName);
}
