#include "modules/pldiagram/report/PLSubsystemBox.h"

#include "app/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElement.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/PLDiagramModuleBase.h"
#include "modules/pldiagram/report/PLChannelTables.h"
#include "modules/pldiagram/report/PLReport.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutElement;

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

// Right edges of the box's rows of two labels and two values.
const std::vector<int> FourCells{2000, 5102, 7102, 10204};

// A row of two labels and values whose first value is split into its lines; the second value
// is the caller's to write.
void splitValueRow(PLReportTable& table, const CMovrekDoc& document, const QString& firstLabel, const QString& value,
                   const QString& secondLabel)
{
    table.StartRow(FourCells);
    label(table, firstLabel);
    splitValue(table, document, value);
    label(table, secondLabel);
}

// A label that the language database gives is completed the way the box shows it.
QString completedLabel(const char* section, const char* key, const char* defaultText, const QString& prefix,
                       const QString& suffix)
{
    QString text = QString::fromLatin1(defaultText);
    if (PLDiagram::LookupText(QString::fromLatin1(section), QString::fromLatin1(key), text))
        text = prefix + text + suffix;
    return text;
}

void titleRow(PLReportTable& table, const CMovrekDoc& document, const FuncionData& entry, const SubsistemaPLGfx& subsystem)
{
    CRTFWriter& file = table.File();
    const bool breaks = document.GetRptStyle() != 1;
    const QString tag = entry.accessPoint ? entry.accessPoint->GetAccessPointTag() : QString();
    const QString name = entry.safetyFunction ? entry.safetyFunction->GetName() : QString();
    table.Paragraph().bold = true;
    table.Paragraph().alignment = PLReportTable::Centred;
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({2000, 5102, 10204});
    table.Cell(tag, PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(QStringLiteral("SF: %1.%2 - %3").arg(tag).arg(entry.id, 2, 10, QLatin1Char('0')).arg(name), PLReportTable::Centred,
               PLReportTable::Black, true);
    file.StartParagraph(QString(), false);
    file.StartParagraph(QString(), breaks);
    const QString title = Text("REPORT_MSG", "SBNAME_LABEL", "SUBSYSTEM: %s:");
    document.SplitStringInCell(&file, FillPattern(title, QStringLiteral("%s"), subsystem.GetName()), false);
    file.StartParagraph(QString(), breaks);
    table.SetShading(PLReportTable::BodyShade);
    table.Paragraph().bold = false;
    file.StartParagraph(QString(), breaks);
    table.EndCell();
    table.EndRow();
    table.Paragraph().alignment = PLReportTable::Left;
}

void dataRows(PLReportTable& table, const CMovrekDoc& document, const SubsistemaPLGfx& subsystem,
              const CLayoutElement& first, const QString& notRelevant)
{
    const bool direct = subsystem.GetPLFrom() == PLDirect;
    const sbCategories category = subsystem.GetCategory();
    const bool limited = knownCategory(category);
    const double mttfd = subsystem.GetMTTFd();
    const double dcAvg = subsystem.GetDCAvg();
    const double ccf = subsystem.GetCCF();
    const QString dash = QStringLiteral("-");

    table.StartRow({5102, 7102, 10204});
    label(table, Text("REPORT_MSG", "SBINFO_LABEL", "Information:"));
    label(table, QStringLiteral("PL:"));
    if (!direct && category >= Category2 && category <= Category4 && dcAvg < 60)
        table.Cell(QStringLiteral("?"), PLReportTable::Left, PLReportTable::Failing);
    else
        table.Cell(QString(QLatin1Char(subsystem.GetPL())), PLReportTable::Left);
    table.EndRow();

    table.StartRow(FourCells);
    label(table, completedLabel("REPORT_MSG", "LABEL_REF", "Reference:", {}, QStringLiteral(":")));
    table.Cell(first.GetProductRef(), PLReportTable::Left);
    label(table, Text("REPORT_MSG", "SBCAT_LABEL", "Category: "));
    table.Cell(QString(QLatin1Char(subsystem.GetCategoryAsChar())), PLReportTable::Left);
    table.EndRow();

    table.StartRow(FourCells);
    label(table, Text("PL_UI", "IDC_STATICFAB", "Manufacturer:"));
    table.Cell(first.GetManufacturer(), PLReportTable::Left);
    label(table, QStringLiteral("PFh:"));
    table.Cell(Exponent2(subsystem.GetPFh()), PLReportTable::Left, failingIf(subsystem.GetPFh() == 0));
    table.EndRow();

    splitValueRow(table, document, Text("PL_UI", "IDC_STATICDOCUMENTATION", "Documentation:"), first.GetDocumentation(),
                  QStringLiteral("MTTFd:"));
    if (direct)
        table.Cell(dash, PLReportTable::Left);
    else if (mttfd >= CategoryMTTFdLimit[CategoryB])
        table.Cell(FillPattern(Text("REPORT_MSG", "SBYEARS_LABEL", "%.2f years"), QStringLiteral("%.2f"), Fixed2(mttfd)),
                   PLReportTable::Left, failingIf(limited && mttfd < CategoryMTTFdLimit[category]));
    else
        table.Cell(QStringLiteral("?"), PLReportTable::Left, PLReportTable::Failing);
    table.EndRow();

    splitValueRow(table, document, Text("REPORT_MSG", "MDESC_LABEL", "Description:"), first.GetDescription(),
                  QStringLiteral("DCAvg:"));
    if (direct)
        table.Cell(dash, PLReportTable::Left);
    else
        table.Cell(dcAvg < 0 ? QStringLiteral("?") : QString::asprintf("%.0f", dcAvg), PLReportTable::Left,
                   failingIf(limited && dcAvg < CategoryDCAvgLimit[category]));
    table.EndRow();

    table.StartRow(FourCells);
    label(table, completedLabel("PL_UI", "IDC_STATICREASO", "DCAvg Reasoning:", QStringLiteral("DCAvg "), {}));
    table.Cell(subsystem.GetDCAvgReason(), PLReportTable::Left);
    label(table, QStringLiteral("CCF:"));
    if (direct)
        table.Cell(dash, PLReportTable::Left);
    else if (category >= Category2 && category <= Category4)
        table.Cell(FillPattern(Text("REPORT_MSG", "SBPOINTS_LABEL", "%d points"), QStringLiteral("%d"),
                               QString::number(int(ccf))),
                   PLReportTable::Left, failingIf(ccf < CategoryCCFLimit[category]));
    else
        table.Cell(notRelevant, PLReportTable::Left);
    table.EndRow();

    table.StartRow(FourCells);
    table.EmptyCell();
    table.EmptyCell();
    label(table, Text("PL_UI", "COL_MITIME", "Mission Time") + (direct ? QStringLiteral(" (Tm):") : QStringLiteral(" (T10d):")));
    const QString years = Text("REPORT_MSG", "SBYEARS2_LABEL", "%.0f years");
    const auto inYears = [&years](double value) {
        return FillPattern(years, QStringLiteral("%.0f"), QString::asprintf("%.0f", value));
    };
    QString shown;
    if (direct)
        shown = inYears(subsystem.GetMT());
    else if (subsystem.GetT10d() > MissionTimeYears)
        shown = QStringLiteral(">") + inYears(MissionTimeYears);
    else
        shown = inYears(subsystem.GetT10d());
    table.Cell(shown, PLReportTable::Left, failingIf(std::trunc(subsystem.GetMT()) < MissionTimeYears));
    table.EndRow();
}

void ccfMeasures(PLReportTable& table, const CMovrekDoc& document, SubsistemaPLGfx& subsystem)
{
    if (subsystem.GetMeasuresCount() == 0)
        return;
    const int size = BodyFontSize(document);
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    table.Cell(Text("REPORT_MSG", "CCF_LABEL", "Measures applied common cause failure (CCF):"), PLReportTable::Centred,
               PLReportTable::Black, true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);
    for (int i = 0; i < subsystem.GetMeasuresCount(); ++i) {
        const CCFMeasure* measure = subsystem.GetMeasureAt(i);
        if (!measure)
            continue;
        table.StartRow({1701, 10204});
        table.Cell(Fixed2(measure->GetPoints()), PLReportTable::Centred);
        table.Paragraph().alignment = PLReportTable::Left;
        table.Paragraph().fontSize = size - 5;
        splitValue(table, document, measure->GetDescription());
        table.Paragraph().fontSize = size;
        table.EndRow();
    }
}

void componentsRow(PLReportTable& table)
{
    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    table.File().StartParagraph(QString(), false);
    table.Paragraph().alignment = PLReportTable::Centred;
    table.Paragraph().bold = true;
    table.File().StartParagraph(Text("REPORT_MSG", "SBCOMP_LABEL", "Subsystem components"), true);
    table.EndCell();
    table.EndRow();
    table.Paragraph().bold = false;
    table.Paragraph().alignment = PLReportTable::Left;
    table.SetShading(PLReportTable::BodyShade);
}

void requirementsRow(PLReportTable& table, const CMovrekDoc& document, const SubsistemaPLGfx& subsystem,
                     const CLayoutElement& first)
{
    CRTFWriter& file = table.File();
    const CElementImage* picture = dynamic_cast<const CElementImage*>(&first);
    if (picture && picture->IsBitmapGeneric())
        if (const CElementImage* container = ContainerPicture(first))
            picture = container;
    const bool withPicture = picture && picture->GetImage();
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
        document.DoInsertImageLimitedHeight(&file, *picture->GetImage(), 3402, 1134);
        table.EndCell();
    }
    table.EndRow();
    table.Paragraph().alignment = PLReportTable::Left;
    table.Paragraph().fontColour = PLReportTable::Black;
}

} // namespace

std::vector<CLayoutElement*> SubsystemLayoutElements(const CPLDiagramData& model, long subsystemId)
{
    std::vector<CLayoutElement*> elements;
    const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
    if (!subsystem)
        return elements;
    std::list<long> elementIds;
    if (subsystem->IsPLDirect())
        elementIds.push_back(subsystem->GetDirectElementRef());
    else
        subsystem->GetElementsRefs(elementIds, 0);
    for (long elementId : elementIds) {
        const BElement* element = model.GetElById(elementId);
        CLayoutElement* layoutElement = element ? model.FindLayoutElementByLayoutId(element->GetLayoutElementId()) : nullptr;
        if (layoutElement && std::find(elements.begin(), elements.end(), layoutElement) == elements.end())
            elements.push_back(layoutElement);
    }
    return elements;
}

const CElementImage* ContainerPicture(const CLayoutElement& element)
{
    // Embedded safety modules are embedded safety solutions too.
    return dynamic_cast<const LayoutMatrixSpace::CLayoutESSElement*>(element.GetContainer());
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
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return {};
    return path;
}

QString FillPattern(const QString& pattern, const QString& placeholder, const QString& value)
{
    QString text = pattern;
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0)
        return value + QLatin1Char(' ') + pattern;
    return text.replace(at, placeholder.size(), value);
}

void DoPrintSBDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry, long subsystemId,
                     SubsistemaPLGfx& subsystem)
{
    const std::vector<CLayoutElement*> elements = SubsystemLayoutElements(document.GetPLGfxData(), subsystemId);
    if (elements.empty())
        return;
    const CLayoutElement& first = *elements.front();
    PLReportTable table(file, document, PLReportTable::DetailMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.leftIndent = paragraph.rightIndent = 0;
    paragraph.tableText = paragraph.keepTogether = true;
    const QString notRelevant = Text("PL_UI", "STR_NOT_RELEVANT", "Not relevant");
    titleRow(table, document, entry, subsystem);
    dataRows(table, document, subsystem, first, notRelevant);
    ccfMeasures(table, document, subsystem);
    componentsRow(table);
    DoPrintSBChannels(table, document, subsystem);
    requirementsRow(table, document, subsystem, first);
    DoPrintPLLegend(table, document);
    paragraph.leftIndent = paragraph.rightIndent = 170;
    table.Finish();
}

void DoPrintCategoryRequirement(CRTFWriter& file, const SubsistemaPLGfx& subsystem, int requirement, const QString& key)
{
    const bool met = subsystem.GetRequeriment(requirement) != 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.fontColour = met ? PLReportTable::Black : PLReportTable::Failing;
    const QString text = PLDiagram::Text(QStringLiteral("PL_UI"), key, met ? QString() : QStringLiteral("No"));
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

} // namespace PLReport
