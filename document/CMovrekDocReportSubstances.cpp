#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/ExpData.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"

#include <QString>

using namespace RisksAssessmentSpace;

namespace {

constexpr int SubstanceTableWidth = 10206;
// Right edges of name, R phrases, daily limit, short-term limit, daily and short-term exposure.
constexpr int SubstanceTableEdges[] = {2835, 4253, 5953, 7653, 8930, SubstanceTableWidth};

// A limit in both units; "-" for a unit without a limit.
QString substanceLimitText(double ppm, double mg)
{
    const auto one = [](double value, const char* unit) {
        return value == SustanciaData::NoLimit ? QStringLiteral("-") : QString::asprintf("%g %s", value, unit);
    };
    return one(ppm, "ppm") + QStringLiteral(" / ") + one(mg, "mg/m3");
}

} // namespace

int CMovrekDoc::DoPrintSustancias(CRTFWriter* file, const RiskData& hazard)
{
    const auto& substances = hazard.GetSubstances();
    if (!file || substances.empty())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const auto text = [this](const char* key, const char* english) {
        return ReportText(QStringLiteral("REPORT_MSG"), QString::fromLatin1(key), QString::fromLatin1(english));
    };
    const auto headerCell = [&](const QString& label) {
        paragraph.bold = true;
        file->StartParagraph(label, false);
        paragraph.bold = false;
        file->EndTableCell();
    };
    ReportBoxedCellFormat(file, 2);
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.alignment = 1;
    paragraph.leftIndent = 0;

    file->StartTableRow();
    file->StartTableCell(SubstanceTableWidth);
    headerCell(text("SUST_TITLE", "Hazardous substances"));
    file->EndTableRow();

    file->StartTableRow();
    for (const int edge : SubstanceTableEdges)
        file->StartTableCell(edge);
    headerCell(text("SUST_NAME", "Substance"));
    headerCell(text("SUST_RPHRASES", "R phrases"));
    headerCell(text("SUST_VLAED", "Daily limit (8-hour TWA)"));
    headerCell(text("SUST_VLAEC", "Short-term limit (STEL)"));
    headerCell(text("SUST_ED", "Daily exposure (ED)"));
    headerCell(text("SUST_EC", "Short-term exposure (EC)"));
    file->EndTableRow();

    file->GetTableCellFormat().cellColourIndex = 3;
    paragraph.keepTogether = false;
    for (const auto& substance : substances) {
        file->StartTableRow();
        for (const int edge : SubstanceTableEdges)
            file->StartTableCell(edge);
        const QString texts[] = {substance->GetName(),
                                 substance->GetFrasesR(),
                                 substanceLimitText(substance->GetVLAEDppm(), substance->GetVLAEDmg()),
                                 substanceLimitText(substance->GetVLAECppm(), substance->GetVLAECmg()),
                                 QString::asprintf("%g", double(substance->GetED())),
                                 QString::asprintf("%g", double(substance->GetEC()))};
        for (const QString& cellText : texts) {
            file->StartParagraph(cellText, false);
            file->EndTableCell();
        }
        file->EndTableRow();
    }

    // The exposure periods: a time and one concentration per substance, in their order.
    const auto& exposures = hazard.GetExposures();
    if (!exposures.empty()) {
        const int columns = int(substances.size()) + 1;
        const int width = SubstanceTableWidth / columns;
        const auto startRow = [&] {
            file->StartTableRow();
            for (int c = 1; c < columns; ++c)
                file->StartTableCell(c * width);
            file->StartTableCell(SubstanceTableWidth);
        };
        file->GetTableCellFormat().cellColourIndex = 2;
        paragraph.keepTogether = true;
        startRow();
        headerCell(text("SUST_EXPTIME", "Exposure time"));
        for (const auto& substance : substances)
            headerCell(substance->GetName());
        file->EndTableRow();
        file->GetTableCellFormat().cellColourIndex = 3;
        paragraph.keepTogether = false;
        for (const auto& exposure : exposures) {
            startRow();
            file->StartParagraph(QString::asprintf("%g", double(exposure->GetTime())), false);
            file->EndTableCell();
            for (int s = 0; s < int(substances.size()); ++s) {
                file->StartParagraph(s < exposure->GetCisCount() ? QString::asprintf("%g", double(exposure->GetCiAt(s)))
                                                                 : QStringLiteral("-"),
                                     false);
                file->EndTableCell();
            }
            file->EndTableRow();
        }
    }
    paragraph.alignment = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    return 1;
}
