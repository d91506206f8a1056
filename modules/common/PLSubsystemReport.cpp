#include "modules/common/PLSubsystemReport.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "modules/common/ModuleTexts.h"
#include "modules/common/PLReportTable.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/PLCommonBlockInterface.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/pages/PLPageControls.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

using namespace PerformanceLevelCalculation;

namespace PLReport {

namespace {

struct Requirement
{
    sbRequeriments index;
    const char* key;
};

// The requirements checked for each category, B to 4.
const std::vector<Requirement> CategoryRequirements[] = {
    {{BasicPrinciplesUsed, "STR_BASICP"}},
    {{BasicPrinciplesUsed, "STR_BASICP"}, {WellTriedPrinciples, "STR_WELLTRIEDP"}, {WellTriedComponents, "STR_WELLTRIEDC"}},
    {{BasicPrinciplesUsed, "STR_BASICP"}, {WellTriedPrinciples, "STR_WELLTRIEDP"}, {DemandRateLow, "STR_DEMANDRATELOW"}},
    {{BasicPrinciplesUsed, "STR_BASICP"}, {WellTriedPrinciples, "STR_WELLTRIEDP"}, {SingleFault, "STR_SINGLEFAULT"}},
    {{BasicPrinciplesUsed, "STR_BASICP"}, {WellTriedPrinciples, "STR_WELLTRIEDP"},
     {AccumulatedFaultsNoLoss, "STR_ACCFAULTNLOSS"}},
};

// Right edges of the box's rows of two labels and two values.
const std::vector<int> FourCells{2000, 5102, 7102, 10204};

bool knownCategory(sbCategories category)
{
    return category >= CategoryB && category <= Category4;
}

int failingIf(bool below)
{
    return below ? PLReportTable::Failing : PLReportTable::Black;
}

void label(PLReportTable& table, const QString& text)
{
    table.Cell(text, PLReportTable::Left, PLReportTable::Black, true);
}

void splitValue(PLReportTable& table, const CMovrekDoc& document, const QString& value)
{
    document.SplitStringInCell(&table.File(), value, false);
    table.EndCell();
}

// A label that the language database gives is completed the way the box shows it.
QString completedLabel(const char* section, const char* key, const char* defaultText, const QString& prefix,
                       const QString& suffix)
{
    QString text = QString::fromLatin1(defaultText);
    if (ModuleSupport::LookupText(QString::fromLatin1(section), QString::fromLatin1(key), text))
        text = prefix + text + suffix;
    return text;
}

void titleRow(PLReportTable& table, const CMovrekDoc& document, const SubsystemBox& box)
{
    CRTFWriter& file = table.File();
    const bool breaks = document.GetRptStyle() != 1;
    table.Paragraph().bold = true;
    table.Paragraph().alignment = PLReportTable::Centred;
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({2000, 5102, 10204});
    table.Cell(box.accessPointTag, PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(box.functionTitle, PLReportTable::Centred, PLReportTable::Black, true);
    file.StartParagraph(QString(), false);
    file.StartParagraph(QString(), breaks);
    const QString title = Text("REPORT_MSG", "SBNAME_LABEL", "SUBSYSTEM: %s:");
    document.SplitStringInCell(&file, SafeFormat(title, {box.subsystem->GetName()}), false);
    file.StartParagraph(QString(), breaks);
    table.SetShading(PLReportTable::BodyShade);
    table.Paragraph().bold = false;
    file.StartParagraph(QString(), breaks);
    table.EndCell();
    table.EndRow();
    table.Paragraph().alignment = PLReportTable::Left;
}

void mttfdValue(PLReportTable& table, const PLCommonSubsystemData& subsystem)
{
    const sbCategories category = subsystem.GetCategory();
    const double mttfd = subsystem.GetMTTFd();
    if (subsystem.GetPLFrom() == PLDirect)
        table.Cell(QStringLiteral("-"), PLReportTable::Left);
    else if (mttfd >= CategoryMTTFdLimit[CategoryB])
        table.Cell(SafeFormat(Text("REPORT_MSG", "SBYEARS_LABEL", "%.2f years"), {mttfd}), PLReportTable::Left,
                   failingIf(knownCategory(category) && mttfd < CategoryMTTFdLimit[category]));
    else
        table.Cell(QStringLiteral("?"), PLReportTable::Left, PLReportTable::Failing);
}

void dcAvgValue(PLReportTable& table, const PLCommonSubsystemData& subsystem)
{
    const sbCategories category = subsystem.GetCategory();
    const double dcAvg = subsystem.GetDCAvg();
    if (subsystem.GetPLFrom() == PLDirect)
        table.Cell(QStringLiteral("-"), PLReportTable::Left);
    else
        table.Cell(dcAvg < 0 ? QStringLiteral("?") : PLPageControls::WholePercent(dcAvg), PLReportTable::Left,
                   failingIf(knownCategory(category) && dcAvg < CategoryDCAvgLimit[category]));
}

void ccfValue(PLReportTable& table, const PLCommonSubsystemData& subsystem)
{
    const sbCategories category = subsystem.GetCategory();
    const double ccf = subsystem.GetCCF();
    if (subsystem.GetPLFrom() == PLDirect)
        table.Cell(QStringLiteral("-"), PLReportTable::Left);
    else if (category >= Category2 && category <= Category4)
        table.Cell(SafeFormat(Text("REPORT_MSG", "SBPOINTS_LABEL", "%d points"), {int(ccf)}), PLReportTable::Left,
                   failingIf(ccf < CategoryCCFLimit[category]));
    else
        table.Cell(Text("PL_UI", "STR_NOT_RELEVANT", "Not relevant"), PLReportTable::Left);
}

void missionTime(PLReportTable& table, const SubsystemBox& box)
{
    const PLCommonSubsystemData& subsystem = *box.subsystem;
    const bool direct = subsystem.GetPLFrom() == PLDirect;
    label(table, Text("PL_UI", "COL_MITIME", "Mission Time") + (direct ? box.directMissionTimeSuffix : QStringLiteral(" (T10d):")));
    const QString years = Text("REPORT_MSG", "SBYEARS2_LABEL", "%.0f years");
    QString shown;
    if (direct)
        shown = SafeFormat(years, {subsystem.GetMT()});
    else if (subsystem.GetT10d() > MissionTimeYears)
        shown = QStringLiteral(">") + SafeFormat(years, {MissionTimeYears});
    else
        shown = SafeFormat(years, {subsystem.GetT10d()});
    table.Cell(shown, PLReportTable::Left, failingIf(std::trunc(subsystem.GetMT()) < MissionTimeYears));
}

void dataRows(PLReportTable& table, const CMovrekDoc& document, const SubsystemBox& box)
{
    // Not const: the level is worked out from the subsystem's data as it stands now, not
    // taken from the last recalculation.
    PLCommonSubsystemData& subsystem = *box.subsystem;
    const sbCategories category = subsystem.GetCategory();

    table.StartRow({5102, 7102, 10204});
    label(table, Text("REPORT_MSG", "SBINFO_LABEL", "Information:"));
    label(table, QStringLiteral("PL:"));
    if (subsystem.GetPLFrom() != PLDirect && category >= Category2 && category <= Category4 && subsystem.GetDCAvg() < 60)
        table.Cell(QStringLiteral("?"), PLReportTable::Left, PLReportTable::Failing);
    else
        table.Cell(QString(QLatin1Char(subsystem.GetPL())), PLReportTable::Left);
    table.EndRow();

    table.StartRow(FourCells);
    label(table, completedLabel("REPORT_MSG", "LABEL_REF", "Reference:", {}, QStringLiteral(":")));
    table.Cell(box.reference, PLReportTable::Left);
    label(table, Text("REPORT_MSG", "SBCAT_LABEL", "Category: "));
    if (knownCategory(category))
        table.Cell(QString(QLatin1Char(subsystem.GetCategoryAsChar())), PLReportTable::Left);
    else
        table.Cell(Text("REPORT_MSG", "SBCATNOTSET_LABEL", "Not set"), PLReportTable::Left, PLReportTable::Failing,
                   true);
    table.EndRow();

    table.StartRow(FourCells);
    label(table, Text("PL_UI", "IDC_STATICFAB", "Manufacturer:"));
    table.Cell(box.manufacturer, PLReportTable::Left);
    label(table, QStringLiteral("PFh:"));
    table.Cell(Exponent2(subsystem.GetPFh()), PLReportTable::Left, failingIf(subsystem.GetPFh() == 0));
    table.EndRow();

    table.StartRow(FourCells);
    label(table, Text("PL_UI", "IDC_STATICDOCUMENTATION", "Documentation:"));
    splitValue(table, document, box.documentation);
    label(table, QStringLiteral("MTTFd:"));
    mttfdValue(table, subsystem);
    table.EndRow();

    // The left half of the last three rows: the description (graphic model only), the DCavg
    // reasoning, then nothing.
    std::vector<std::function<void()>> leftHalves;
    if (box.description)
        leftHalves.push_back([&] {
            label(table, Text("REPORT_MSG", "MDESC_LABEL", "Description:"));
            splitValue(table, document, *box.description);
        });
    leftHalves.push_back([&] {
        label(table, completedLabel("PL_UI", "IDC_STATICREASO", "DCAvg Reasoning:", QStringLiteral("DCAvg "), {}));
        table.Cell(subsystem.GetDCAvgReason(), PLReportTable::Left);
    });
    while (leftHalves.size() < 3)
        leftHalves.push_back([&] {
            table.EmptyCell();
            table.EmptyCell();
        });

    table.StartRow(FourCells);
    leftHalves[0]();
    label(table, QStringLiteral("DCAvg:"));
    dcAvgValue(table, subsystem);
    table.EndRow();

    table.StartRow(FourCells);
    leftHalves[1]();
    label(table, QStringLiteral("CCF:"));
    ccfValue(table, subsystem);
    table.EndRow();

    table.StartRow(FourCells);
    leftHalves[2]();
    missionTime(table, box);
    table.EndRow();

    // A category nobody set must not pass for the lowest one.
    if (!knownCategory(category)) {
        table.StartRow({10204});
        table.Cell(Text("REPORT_MSG", "SBCATNOTSET_WARNING",
                        "Warning: the category of this subsystem is not set; set it from the manufacturer's data."),
                   PLReportTable::Left, PLReportTable::Failing, true);
        table.EndRow();
    }
}

// A title row across the table, centred and bold; spaced, it follows an empty line.
void titleAcross(PLReportTable& table, const QString& title, bool spaced)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    if (spaced) {
        table.File().StartParagraph(QString(), false);
        table.Paragraph().alignment = PLReportTable::Centred;
        table.Paragraph().bold = true;
        table.File().StartParagraph(title, true);
        table.EndCell();
    } else {
        table.Cell(title, PLReportTable::Centred, PLReportTable::Black, true);
    }
    table.EndRow();
    table.Paragraph().bold = false;
    table.Paragraph().alignment = PLReportTable::Left;
    table.SetShading(PLReportTable::BodyShade);
}

void ccfMeasures(PLReportTable& table, const CMovrekDoc& document, const SubsystemBox& box)
{
    PLCommonSubsystemData& subsystem = *box.subsystem;
    if (subsystem.GetMeasuresCount() == 0)
        return;
    const int size = BodyFontSize(document);
    titleAcross(table, Text("REPORT_MSG", "CCF_LABEL", "Measures applied common cause failure (CCF):"),
                box.emphasisedMeasures);
    for (int i = 0; i < subsystem.GetMeasuresCount(); ++i) {
        const CCFMeasure* measure = subsystem.GetMeasureAt(i);
        if (!measure)
            continue;
        table.StartRow({1701, 10204});
        table.Cell(Fixed2(measure->GetPoints()), PLReportTable::Centred);
        table.Paragraph().alignment = PLReportTable::Left;
        table.Paragraph().fontSize = size - 5;
        table.Paragraph().italic = box.emphasisedMeasures;
        splitValue(table, document, measure->GetDescription());
        table.Paragraph().fontSize = size;
        table.Paragraph().italic = false;
        table.EndRow();
    }
}

void requirementsRow(PLReportTable& table, const CMovrekDoc& document, const SubsystemBox& box)
{
    CRTFWriter& file = table.File();
    const PLCommonSubsystemData& subsystem = *box.subsystem;
    const bool withPicture = bool(box.picture);
    table.StartRow(withPicture ? std::vector<int>{3401, 6236, 10204} : std::vector<int>{5669, 10204});

    table.Paragraph().alignment = PLReportTable::Left;
    file.StartParagraph(QString(), false);
    table.Paragraph().bold = true;
    file.StartParagraph(Text("REPORT_MSG", "SBCATREQ_LABEL", "Requirements of the category:"), true);
    file.StartParagraph(QString(), true);
    file.StartParagraph(QString(), true);
    table.Paragraph().bold = false;
    table.Paragraph().fontSize = BodyFontSize(document);
    if (subsystem.GetPLFrom() == PLFromCategory) {
        if (knownCategory(subsystem.GetCategory()))
            for (const Requirement& requirement : CategoryRequirements[subsystem.GetCategory()])
                DoPrintCategoryRequirement(file, subsystem, requirement.index, QString::fromLatin1(requirement.key));
        file.StartParagraph(QString(), true);
    } else {
        file.StartParagraph(Text("PL_UI", "MANUFACTUR_ENSURES_CATCON", ""), true);
    }
    table.EndCell();

    table.Paragraph().alignment = PLReportTable::Centred;
    const QString circuit = CircuitPicturePath(subsystem.GetCategory());
    CPicture circuitPicture;
    if (!circuit.isEmpty() && circuitPicture.Load(circuit))
        document.DoInsertImageLimitedHeight(&file, &circuitPicture, 2268, 1134);
    table.EndCell();
    if (withPicture) {
        box.picture(file);
        table.EndCell();
    }
    table.EndRow();
    table.Paragraph().alignment = PLReportTable::Left;
    table.Paragraph().fontColour = PLReportTable::Black;
}

} // namespace

void DoPrintSubsystemBox(CRTFWriter& file, CMovrekDoc& document, const SubsystemBox& box)
{
    PLReportTable table(file, document, PLReportTable::DetailMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.leftIndent = paragraph.rightIndent = 0;
    paragraph.tableText = paragraph.keepTogether = true;
    titleRow(table, document, box);
    dataRows(table, document, box);
    ccfMeasures(table, document, box);
    titleAcross(table, Text("REPORT_MSG", "SBCOMP_LABEL", "Subsystem components"), true);
    if (box.channels)
        box.channels(table);
    requirementsRow(table, document, box);
    DoPrintPLLegend(table, document);
    paragraph.leftIndent = paragraph.rightIndent = 170;
    table.Finish();
}

void DoPrintSubsystemsTitle(PLReportTable& table)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    table.Cell(Text("PL_UI", "IDC_FRAMSUBSYSTXT", "Subsystems:"), PLReportTable::Centred, PLReportTable::Black, true);
    table.EndRow();
}

void DoPrintSubsystemCaptions(PLReportTable& table)
{
    table.Cell(Text("MOVREK_UI", "COL_IMG", "Image"), PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(Text("REPORT_MSG", "DESC_LABEL", "Description"), PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(Text("PL_UI", "IDC_PL_SUBSYSTEMPLTAB", "PL"), PLReportTable::Centred, PLReportTable::Black, true);
}

QString CircuitPicturePath(int category)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return {};
    const QString folder = app->GetImagePath();
    const QString path = app->GetSchemaFileForCategory(category, folder);
    // The name comes from the language database: only a plain file name directly in the
    // folder is opened, never a path leading elsewhere.
    const QString prefix = QDir(folder).filePath(QStringLiteral("general_psmrs/"));
    if (path.isEmpty() || !path.startsWith(prefix))
        return {};
    const QString name = path.mid(prefix.size());
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return {};
    return path;
}

void DoPrintCategoryRequirement(CRTFWriter& file, const PLCommonSubsystemData& subsystem, int requirement,
                                const QString& key)
{
    const bool met = subsystem.GetRequeriment(sbRequeriments(requirement)) != 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.fontColour = met ? PLReportTable::Black : PLReportTable::Failing;
    const QString text = ModuleSupport::Text(QStringLiteral("PL_UI"), key, met ? QString() : QStringLiteral("No"));
    file.StartParagraph(text + QLatin1Char(' '), false);
    InsertBitmapIcon(file, met ? RequirementMetIcon : RequirementFailedIcon);
    file.StartParagraph(QString(), true);
    paragraph.fontColour = PLReportTable::Black;
}

void DoPrintPLLegend(PLReportTable& table, const CMovrekDoc& document)
{
    CRTFWriter& file = table.File();
    const int size = BodyFontSize(document);
    table.Paragraph().fontSize = size - 5;
    table.StartRow({10204});
    table.Paragraph().bold = true;
    file.StartParagraph(QString(), false);
    file.StartParagraph(Text("REPORT_MSG", "LEGEND_LABEL", "Legend: "), false);
    file.StartParagraph(QString(), true);
    table.Paragraph().bold = false;
    IAppInterface* app = IAppInterface::instance();
    file.StartParagraph(app ? app->GetPSMRSLegend() : QString(), false);
    table.EndCell();
    table.EndRow();
    table.Paragraph().fontSize = size;
}

std::vector<ReportedChannel> ReportedChannels(sbCategories category)
{
    const ReportedChannel first{false, Text("REPORT_MSG", "STR_CH1", "Channel 1")};
    switch (category) {
    case CategoryB:
    case Category1:
        return {first};
    case Category2:
        return {first, {true, Text("REPORT_MSG", "STR_CHTEST", "Test Channel")}};
    case Category3:
    case Category4:
        return {first, {true, Text("REPORT_MSG", "STR_CH2", "Channel 2")}};
    default:
        return {};
    }
}

void DoPrintChannelHeader(PLReportTable& table, const PLChannelInterface& channel, const QString& name)
{
    CRTFWriter& file = table.File();
    table.Paragraph().alignment = PLReportTable::Left;
    file.StartTableRow();
    table.SetShading(PLReportTable::HeaderShade);
    file.StartTableCell(4536);
    table.SetShading(PLReportTable::BodyShade);
    file.StartTableCell(10204);

    table.Paragraph().bold = true;
    InsertBitmapIcon(file, channel.IsTestCh() ? TestChannelIcon : ChannelIcon);
    file.StartParagraph(name, false);
    file.EndTableCell();
    table.Paragraph().bold = false;
    const double mttfd = channel.GetMTTFd();
    if (mttfd > 0)
        table.Cell(Fixed2(mttfd) + QStringLiteral(" (MTTFd)"), PLReportTable::Centred,
                   mttfd < MinimumMTTFd ? PLReportTable::Failing : PLReportTable::Black, true);
    else
        table.Cell(Text("REPORT_MSG", "MTTFDNOAPPLY_LABEL", "(MTTFd) Not applicable"), PLReportTable::Centred,
                   PLReportTable::Black, true);
    table.EndRow();
}

void StartBlockGridRow(PLReportTable& table)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.File().StartTableRow();
    table.File().StartTableCell(BlockGrid[0]);
    table.SetShading(PLReportTable::BodyShade);
    for (size_t i = 1; i < std::size(BlockGrid); ++i)
        table.File().StartTableCell(BlockGrid[i]);
}

void MTTFdCell(PLReportTable& table, const CMovrekDoc& document, bool faultExcluded, double mttfd)
{
    if (faultExcluded)
        FaultExcludedCell(table, document);
    else
        table.Cell(Fixed2(mttfd), PLReportTable::Centred, mttfd < MinimumMTTFd ? PLReportTable::Failing : PLReportTable::Black);
}

QString ReportedBlockName(const QString& name)
{
    // The editors number the blocks they make "BL01", "BL2"...: a reader knows them as blocks.
    static const QRegularExpression given(QStringLiteral("^BL(\\d{1,4})$"));
    const QRegularExpressionMatch numbered = given.match(name.trimmed());
    if (!numbered.hasMatch())
        return name;
    return QStringLiteral("%1 %2").arg(Text("PL_UI", "STR_BLOCK", "Block")).arg(numbered.captured(1).toInt());
}

void DoPrintBlockRow(PLReportTable& table, const CMovrekDoc& document, const PLCommonBlockInterface& block,
                     bool faultExcluded)
{
    StartBlockGridRow(table);
    table.EmptyCell();
    InsertBitmapIcon(table.File(), BlockIcon);
    table.Cell(ReportedBlockName(block.GetName()), PLReportTable::Left);
    table.EmptyCell();
    const double mttfd = block.GetMTTFd();
    MTTFdCell(table, document, faultExcluded || mttfd == -1.0, mttfd);
    table.Cell(Fixed2(block.GetdDC()), PLReportTable::Centred);
    table.Cell(QStringLiteral("-"), PLReportTable::Centred);
    table.Cell(QStringLiteral("-"), PLReportTable::Centred);
    table.Cell(block.GetReference(), PLReportTable::Centred);
    table.EndRow();
}

} // namespace PLReport
