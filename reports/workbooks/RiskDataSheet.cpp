#include "reports/workbooks/RiskDataSheet.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "reports/spreadsheets/Biff8Palette.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/WorkbookUserLocale.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using RisksAssessmentSpace::CAccessPoints;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskDataServices;
using RisksAssessmentSpace::userDefHRN;

namespace {

const QString riskDataUi = QStringLiteral("MOVREK_UI");
const QString riskDataReport = QStringLiteral("REPORT_MSG");
// The colours the sheet's own fonts and formats name; no band may redefine them.
constexpr std::array<int, 4> riskDataFixedColors{Xls::ColorBlack, Xls::ColorWhite, Xls::ColorGrey25,
                                                 Xls::ColorLightYellow};
// Where the first band's colour has always been, so small templates keep their indices.
constexpr int riskDataFirstBandColor = 33;

bool riskDataIsFixedColor(int index)
{
    return std::find(riskDataFixedColors.begin(), riskDataFixedColors.end(), index) != riskDataFixedColors.end();
}

// The palette indices bands may take, in the order they take them.
std::vector<int> riskDataBandSlots()
{
    std::vector<int> places;
    for (int index = riskDataFirstBandColor; index <= Biff8Palette::Last; ++index)
        if (!riskDataIsFixedColor(index))
            places.push_back(index);
    for (int index = Biff8Palette::First; index < riskDataFirstBandColor; ++index)
        if (!riskDataIsFixedColor(index))
            places.push_back(index);
    return places;
}

// The bands a result is classified into, by id, with their colours (0x00BBGGRR).
std::vector<std::pair<int, quint32>> riskDataBands(const userDefHRN& scoring)
{
    std::vector<std::pair<int, quint32>> bands;
    const auto add = [&](int id) { bands.emplace_back(id, scoring.GetHRNColor(id)); };
    if (scoring.HasFunctionFactor()) {
        for (const auto& [code, value] : scoring.GetHRNMatrixValues())
            add(code);
    } else {
        for (const auto& [id, band] : scoring.GetHRNMap())
            add(id);
    }
    return bands;
}

int riskDataNearestColor(const Biff8Palette& palette, quint32 rgb)
{
    const auto channel = [](quint32 colour, int shift) { return int((colour >> shift) & 0xFFu); };
    int nearest = Biff8Palette::First;
    long long best = std::numeric_limits<long long>::max();
    for (int index = Biff8Palette::First; index <= Biff8Palette::Last; ++index) {
        const quint32 other = palette.Rgb(index).value_or(0);
        long long distance = 0;
        for (int shift : {0, 8, 16}) {
            const long long d = channel(rgb, shift) - channel(other, shift);
            distance += d * d;
        }
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

QString riskDataHazardType(int code)
{
    QString text;
    const RiskDataServices* services = RiskDataServices::instance();
    if (!services || !services->GetRiskDescByCode(code, text))
        return QStringLiteral("<ERROR:Unknow hazard code>");
    return text;
}

QString riskDataTwoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

const int RiskDataSheet::Stages[3] = {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap};

RiskDataSheet::RiskDataSheet(CMovrekDoc& document, XlsWorkbook& workbook)
    : m_document(document), m_scoring(document.GetHRNFactorsObj()), m_workbook(workbook),
      m_factors(m_scoring.GetFactorsCount())
{
}

std::map<int, int> RiskDataSheet::BandColorIndices(const userDefHRN& scoring, Biff8Palette& palette)
{
    const std::vector<int> places = riskDataBandSlots();
    size_t nextSlot = 0;
    std::map<quint32, int> slotOfColor;
    std::map<int, int> indices;
    for (const auto& [id, colorRef] : riskDataBands(scoring)) {
        // Swapping red and blue turns the COLORREF back into 0xRRGGBB.
        const quint32 rgb = Biff8Palette::ToColorRef(colorRef);
        const auto shared = slotOfColor.find(rgb);
        if (shared != slotOfColor.end()) {
            indices[id] = shared->second;
        } else if (nextSlot < places.size()) {
            const int slot = places[nextSlot++];
            palette.SetColor(slot, quint8(rgb >> 16), quint8(rgb >> 8), quint8(rgb));
            slotOfColor.emplace(rgb, slot);
            indices[id] = slot;
        } else {
            indices[id] = riskDataNearestColor(palette, rgb);
        }
    }
    return indices;
}

bool RiskDataSheet::Write(int withNonApplicable)
{
    m_sheet = m_workbook.AddSheet(QStringLiteral("HAZARD REPORT"));
    if (!m_sheet)
        return false;
    makeFormats();
    m_notAssigned = NotAssignedText();
    writeTitles();

    IDocumentFrame* frame = m_document.GetFrame();
    if (frame)
        frame->SetProgressBar(0);
    const CAccessPoints& points = m_document.GetAccessPointsArray();
    const int count = points.GetCount();
    for (int position = 0; position < count; ++position) {
        const CRiskZone* point = points.GetAt(position);
        if (!point)
            continue;
        writeAccessPoint(*point, withNonApplicable);
        if (frame)
            frame->SetProgressBar(int(double(position + 1) * 100.0 / count));
    }

    const XlsRange table = m_sheet->RangeGroup(TitleRow, 0, m_row, ColumnCount(m_factors) - 1);
    for (Xls::BorderSide side : {Xls::BorderTop, Xls::BorderBottom, Xls::BorderLeft, Xls::BorderRight})
        table.SetBorder(side, Xls::BorderThin);
    m_sheet->FitToText(ColumnCount(m_factors), m_row + 1, MaxColumnWidth);
    return true;
}

void RiskDataSheet::makeFormats()
{
    XlsFont* regular = m_workbook.AddFont(QStringLiteral("Calibri"));
    regular->height = 220;
    const auto format = [&](const XlsFont* font, int fill, Xls::HAlign horizontal) {
        XlsFormat* made = m_workbook.AddFormat(font);
        made->fillPattern = Xls::FillSolid;
        made->fillColorIndex = fill;
        made->horizontal = horizontal;
        made->vertical = Xls::VAlignCenter;
        made->wrap = true;
        return made;
    };

    m_document.LevelFormats.clear();
    for (const auto& [band, index] : BandColorIndices(m_scoring, m_workbook.Palette()))
        m_document.LevelFormats[band] = format(regular, index, Xls::HAlignCenter);
    m_data = format(regular, Xls::ColorGrey25, Xls::HAlignCenter);
    m_description = format(regular, Xls::ColorLightYellow, Xls::HAlignLeft);

    XlsFont* bold = m_workbook.AddFont(QStringLiteral("Calibri"));
    bold->height = 220;
    bold->weight = Xls::BoldWeight;
    m_title = format(bold, Xls::ColorWhite, Xls::HAlignCenter);
}

QString RiskDataSheet::NotAssignedText()
{
    return IAppInterface::TextOf(riskDataReport, QStringLiteral("NOASSIGN_LABEL"), QStringLiteral("Not assigned"));
}

QStringList RiskDataSheet::TitleTexts(const userDefHRN& scoring)
{
    // Each title looked up on its own: a missing key leaves its cell empty, never repeats
    // the title before it.
    QStringList titles{
        IAppInterface::TextOf(riskDataUi, QStringLiteral("IDC_STATICZONE"), QString()),
        IAppInterface::TextOf(riskDataUi, QStringLiteral("IDC_STATICMODO"), QString()),
        IAppInterface::TextOf(riskDataUi, QStringLiteral("LABEL_TASK"), QStringLiteral("Task")),
        IAppInterface::TextOf(riskDataUi, QStringLiteral("COL_RISK"), QStringLiteral("Hazard:")),
        IAppInterface::TextOf(riskDataUi, QStringLiteral("COL_NAME_DESC"), QStringLiteral("Description:")),
    };
    const QString result = IAppInterface::TextOf(riskDataUi, QStringLiteral("IDC_HRN"), QStringLiteral("Result HRN:"));
    for (int stage : Stages) {
        for (const auto& [id, factor] : scoring.GetFactorsMap())
            titles << (factor ? factor->GetName() : QString());
        titles << result << (stage == userDefHRN::HRNGap ? QStringLiteral("HRNGap") : userDefHRN::GetHRNAbbreviation(stage));
    }
    titles << IAppInterface::TextOf(riskDataReport, QStringLiteral("MC_LABEL"), QStringLiteral("Corrective Measures (MC)"))
           << IAppInterface::TextOf(riskDataReport, QStringLiteral("CURSAFEG_LABEL"), QStringLiteral("Current safeguards:"));
    return titles;
}

QString RiskDataSheet::AccessPointText(const CRiskZone& point)
{
    return riskDataTwoDigits(point.GetID()) + QStringLiteral(" - ") + point.GetDescription();
}

QString RiskDataSheet::HazardText(const CRiskZone& point, int hazardIndex)
{
    const auto& entry = point.GetGenericRiskData()[size_t(hazardIndex)];
    const QString type = riskDataHazardType(entry ? entry->GetCode() : -1);
    const QString position = riskDataTwoDigits(point.GetID()) + QLatin1Char('.') + QString::number(hazardIndex + 1);
    return position + QStringLiteral(" - ") + type;
}

QStringList RiskDataSheet::FactorTexts(const userDefHRN& scoring, int stage, const RiskData& hazard,
                                       const QString& notAssigned)
{
    QStringList texts;
    for (const auto& [id, factor] : scoring.GetFactorsMap())
        texts << WorkbookFactorText(scoring, id, hazard.GetFactorValue(stage, id), notAssigned);
    return texts;
}

RiskDataSheet::StageResult RiskDataSheet::Result(const userDefHRN& scoring, int stage, const RiskData& hazard,
                                                 const QString& notAssigned)
{
    const std::map<int, int>* chosen = hazard.GetFactorsIdMap(stage);
    const double hrn = chosen ? scoring.CalculateHRNFromIds(*chosen) : 0.0;
    // An HRN that cannot be computed (a factor not scored yet) is no result in any stage, and
    // the file would otherwise hold "nan" where a figure belongs. A gap not scored (0 or
    // below) is shown as not assigned too, and so is the gap of a hazard left out of the gap
    // analysis: its factors still follow the initial ones, and their HRN is no result of it.
    if (std::isnan(hrn) || (stage == userDefHRN::HRNGap && (!hazard.GetGapData().IsApplied() || !(hrn > 0.0))))
        return {false, -1, notAssigned, notAssigned};
    StageResult result;
    result.scored = true;
    quint32 colour = 0;
    if (!scoring.GetNearestHRNDesc(hrn, result.band, colour, result.description))
        result.description.clear();
    result.value = WorkbookFigure(hrn);
    result.hrn = hrn;
    return result;
}

void RiskDataSheet::writeTitles()
{
    const QStringList titles = TitleTexts(m_scoring);
    for (int column = 0; column < titles.size(); ++column) {
        const XlsCell cell = m_sheet->Label(TitleRow, column, titles[column], m_title);
        if (column >= FirstStageColumn)
            cell.SetNumberFormat(Xls::FormatText);
    }
}

void RiskDataSheet::writeAccessPoint(const CRiskZone& point, int withNonApplicable)
{
    const QString pointText = AccessPointText(point);
    for (const auto& mode : point.GetModesLst()) {
        if (!mode)
            continue;
        const QString modeText = mode->DisplayText();
        const QString task = point.GetHazardTaskName(mode->GetTaskId());
        for (int h = 0; h < int(point.GetRiskCount()); ++h) {
            const RiskData* hazard = mode->GetAt(h);
            if (!hazard || (!hazard->IsApplied() && !withNonApplicable))
                continue;
            ++m_row;
            const QString where[] = {pointText, modeText, task};
            for (int column = 0; column < 3; ++column) {
                const XlsCell cell = m_sheet->Label(m_row, column, where[column], m_data);
                cell.SetNumberFormat(Xls::FormatText);
                cell.SetHorizontal(Xls::HAlignLeft);
            }
            writeHazard(point, h, *hazard);
        }
    }
}

void RiskDataSheet::writeHazard(const CRiskZone& point, int hazardIndex, const RiskData& hazard)
{
    writePlain(3, HazardText(point, hazardIndex), Xls::FormatText, Xls::HAlignLeft);
    const XlsCell named = m_sheet->Cell(m_row, 3);
    named.SetFontColor(Xls::ColorBlack);
    named.SetFillColor(Xls::ColorGrey25);
    named.SetFillStyle(Xls::FillSolid);

    m_sheet->Label(m_row, 4, hazard.GetDescription(), m_description).SetNumberFormat(Xls::FormatText);

    for (int stage : Stages)
        writeStage(stage, stageColumn(stage), hazard);

    const int measures = ColumnCount(m_factors) - 2;
    QString text;
    hazard.GetAllMCStrings(text);
    writePlain(measures, text, Xls::FormatGeneral, Xls::HAlignLeft);
    hazard.GetGapData().GetAllStatusAsString(text);
    writePlain(measures + 1, text, Xls::FormatGeneral, Xls::HAlignLeft);
}

void RiskDataSheet::writeStage(int stage, int firstColumn, const RiskData& hazard)
{
    int column = firstColumn;
    for (const QString& text : FactorTexts(m_scoring, stage, hazard, m_notAssigned))
        writePlain(column++, text, Xls::FormatText, Xls::HAlignCenter);
    writeResult(stage, column, hazard);
}

void RiskDataSheet::writeResult(int stage, int column, const RiskData& hazard)
{
    const auto cell = [&](int at, const QString& text, const XlsFormat* format, Xls::NumberFormat numbers) {
        m_sheet->Label(m_row, at, text, format).SetNumberFormat(numbers);
    };
    if (!hazard.IsApplied()) {
        cell(column, QString(), m_title, Xls::FormatText);
        cell(column + 1, QString(), m_title, Xls::FormatText);
        return;
    }
    const StageResult result = Result(m_scoring, stage, hazard, m_notAssigned);
    const XlsFormat* format = m_title;
    if (result.scored) {
        const auto found = m_document.LevelFormats.find(result.band);
        format = found != m_document.LevelFormats.end() ? found->second : m_data;
    }
    cell(column, result.description, format, Xls::FormatText);
    // A scored HRN is a number the spreadsheet can sort and compute with; a gap not scored
    // stays the not-assigned text.
    if (result.scored)
        m_sheet->Number(m_row, column + 1, result.hrn, result.value, format).SetNumberFormat(Xls::FormatHRN);
    else
        cell(column + 1, result.value, format, Xls::FormatHRN);
}

void RiskDataSheet::writePlain(int column, const QString& text, Xls::NumberFormat numbers, Xls::HAlign horizontal)
{
    const XlsCell cell = m_sheet->Label(m_row, column, text, nullptr);
    cell.SetNumberFormat(numbers);
    cell.SetHorizontal(horizontal);
    cell.SetVertical(Xls::VAlignCenter);
    cell.SetWrap(true);
}
