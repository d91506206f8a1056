#include "modules/checkmatrix/reports/CMValidationReport.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CResponsibleData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <algorithm>
#include <array>

using namespace RisksAssessmentSpace;
using CheckMatrixModule::Text;

namespace {

// Catalogue measure types whose pictures are drawings that need more height.
constexpr int TallPictureTypes[] = {505, 514};
constexpr int TallPictureHeight = 2551;
constexpr int CompactPictureHeight = 2268;
constexpr int FullPictureHeight = 1701;
constexpr int CompactPictureWidth = 2835;
constexpr int SignatureWidth = 2835;
constexpr int SignatureHeight = 1134;

// The column plan of the full layout, with or without the implementation columns.
struct FullColumns
{
    bool implementation;
    int measure;
    int gap;
    int implementationLabel;
    int implementationDate;
    int validationLabel;
    int validationHeader;
    int measurePictureWidth2;
    int measurePictureWidth3;
    int validationPictureMiddle;
};
constexpr FullColumns WithImplementation{true, 3345, 3486, 4620, 6831, 7965, 9072, 1672, 1115, 8503};
constexpr FullColumns WithoutImplementation{false, 4989, 5130, 0, 0, 6264, 9072, 2494, 1663, 7624};
constexpr int ImplementationPictureMiddle = 5158;

// The headings and labels of the blocks, each with its key and English default.
enum class Label { Measures, Implementation, Validation, Date, Solution, Information };

QString label(Label which)
{
    struct Entry
    {
        const QString& section;
        const char* key;
        const char* english;
    };
    static const Entry entries[] = {
        {CheckMatrixModule::ReportMsg, "MC_LABEL", "Corrective Measures"},
        {CheckMatrixModule::CheckMatrixUi, "IDC_IMPLMC", "Implemented corrective measures"},
        {CheckMatrixModule::CheckMatrixUi, "TAB_NAME", "Validation"},
        {CheckMatrixModule::MovrekUi, "IDC_SPRJDATE", "Date:"},
        {CheckMatrixModule::CheckMatrixUi, "LABEL_SOLUTIONNONCONFORM", "Solution to non-conformities:"},
        {CheckMatrixModule::ReportMsg, "AINFO_LABEL", "Additional information:"},
    };
    const Entry& entry = entries[int(which)];
    const QString text = Text(entry.section, QLatin1String(entry.key), QLatin1String(entry.english));
    // The information text follows its label in the same paragraph.
    return which == Label::Information ? text + QLatin1Char(' ') : text;
}


} // namespace

// ---- the measure cell

void CMValidationReport::writeMeasureCell(CRTFWriter& rtf, MCData& measure, const CRiskZone* accessPoint,
                                          int k) const
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 0;
    paragraph.bold = true;
    QString number = SafeFormat(Text(CheckMatrixModule::ReportMsg, QStringLiteral("MCNUM_LABEL"),
                                     QStringLiteral("Corrective measure num. %d")),
                                {k + 1});
    if (!measure.GetRefElement().isEmpty())
        number += QStringLiteral(", ") + measure.GetRefElement();
    rtf.StartParagraph(number + QStringLiteral(": "), true);
    paragraph.bold = false;
    QString chosen;
    const QString separator = QStringLiteral(", ");
    if (measure.GetMCsAsString(chosen, &separator, 0))
        document().SplitStringInCell(&rtf, chosen, true);
    else
        rtf.StartParagraph(
            Text(CheckMatrixModule::ReportMsg, QStringLiteral("NOAPPLY2_LABEL"), QStringLiteral("Not applied")), false);
    rtf.StartParagraph(QString(), true);
    if (!measure.GetResultStr().isEmpty()) {
        paragraph.bold = true;
        document().SplitStringInCell(
            &rtf, Text(CheckMatrixModule::ReportMsg, QStringLiteral("MCRESULT_LABEL"), QStringLiteral("Result:")), true);
        paragraph.bold = false;
        document().SplitStringInCell(&rtf, measure.GetResultStr(), true);
    }
    if (accessPoint && measure.GetSFId() != 0)
        writeRequiredLevel(rtf, measure, *accessPoint);
    paragraph.bold = false;
}

void CMValidationReport::writeRequiredLevel(CRTFWriter& rtf, const MCData& measure, const CRiskZone& accessPoint) const
{
    CMovrekDoc& doc = document();
    const PerformanceLevelCalculation::CommonSFData* function = nullptr;
    quint32 number = measure.GetSFId();
    switch (doc.GetPLCalculationModule()) {
    case 0:
        if (const PerformanceLevelCalculation::FuncData* standard = accessPoint.GetSFByCode(measure.GetSFId())) {
            function = standard;
            number = standard->GetCode();
        }
        break;
    case 1:
        function = doc.GetPLGfxData().GetSafetyFunctionById(long(measure.GetSFId()));
        break;
    default:
        return;
    }
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.bold = true;
    const QString level =
        Text(CheckMatrixModule::ReportMsg, QStringLiteral("PLR_LEVEL"), QStringLiteral("Assigned PLr = %c"));
    if (!function) {
        rtf.StartParagraph(SafeFormat(level, {QStringLiteral("-")}), true);
        return;
    }
    const QString required = doc.GetRequiredLevelText(function->GetPLr());
    rtf.StartParagraph(doc.GetNormativeGraph() == 0 ? SafeFormat(level, {required})
                                                    : SafeFormat(level, {required, int(function->GetCategory())}),
                       true);
    rtf.StartParagraph(QString(), true);
    rtf.StartParagraph(Text(CheckMatrixModule::PlUi, QStringLiteral("IDC_STATICFUNCNAME"),
                            QStringLiteral("Safety Function Name:"))
                           + QLatin1Char(' '),
                       true);
    paragraph.bold = false;
    rtf.StartParagraph(QString::asprintf("%s.%02u - ", qPrintable(accessPoint.GetAccessPointTag()), number)
                           + function->GetName(),
                       true);
}

void CMValidationReport::labelledLines(CRTFWriter& rtf, const QString& label, const QString& text,
                                       bool linesInNewParagraph) const
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 0;
    paragraph.bold = true;
    rtf.StartParagraph(label, true);
    paragraph.bold = false;
    document().SplitStringInCell(&rtf, text, linesInNewParagraph);
}

// ---- state, dates and pictures

QString CMValidationReport::stateText(MCData& measure)
{
    switch (measure.GetMCValData()->getStatus()) {
    case 1:
        return StatusMarking::PassText();
    case 2:
        return StatusMarking::FailText();
    default:
        return Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("OPT_NOTTESTED"), QStringLiteral("Not Tested"));
    }
}

void CMValidationReport::declareStateCell(CRTFWriter& rtf, MCData& measure, int rightEdge) const
{
    const int status = measure.GetMCValData()->getStatus();
    declareCell(rtf, rightEdge,
                status == 1   ? StatusMarking::PassColour()
                : status == 2 ? StatusMarking::FailColour()
                              : StatusMarking::BlankColour);
}

QString CMValidationReport::recordDate(const MCValidationData& record, bool implementation) const
{
    const QDate date = record.isDateDefault() ? (implementation ? document().GetImplementationTime()
                                                                : document().GetValidationTime())
                                                    .toLocalTime()
                                                    .date()
                                              : record.getDate().date();
    if (!date.isValid())
        return QStringLiteral("00/00/0000");
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

int CMValidationReport::pictureHeight(const MCData& measure, bool compact)
{
    for (int type : TallPictureTypes)
        if (measure.HasMCType(type))
            return TallPictureHeight;
    return compact ? CompactPictureHeight : FullPictureHeight;
}

void CMValidationReport::insertPicture(CRTFWriter& rtf, const QImage* picture, int width, int height) const
{
    rtf.GetParagraphFormat().alignment = 1;
    rtf.StartParagraph(QString(), true);
    if (picture && !picture->isNull())
        document().DoInsertImageLimitedHeight(&rtf, *picture, unsigned(width), unsigned(height));
    rtf.EndTableCell();
}

void CMValidationReport::measurePictureCells(CRTFWriter& rtf, const MCData& measure,
                                             const std::vector<int>& rightEdges, int width, int height) const
{
    std::vector<const CPicture*> pictures;
    for (const CPicture* picture : {measure.GetPicture1(), measure.GetPicture2(), measure.GetPicture3()})
        if (picture)
            pictures.push_back(picture);
    for (size_t i = 0; i < rightEdges.size(); ++i)
        declareCell(rtf, rightEdges[i], 3);
    for (size_t i = 0; i < rightEdges.size(); ++i) {
        rtf.GetParagraphFormat().alignment = 1;
        rtf.StartParagraph(QString(), true);
        if (i < pictures.size())
            document().DoInsertImageLimitedHeight(&rtf, pictures[i], unsigned(width), unsigned(height));
        rtf.EndTableCell();
    }
}

void CMValidationReport::recordPictureCells(CRTFWriter& rtf, const MCValidationData& record, int middleEdge,
                                            int rightEdge, int width, int height) const
{
    std::vector<const QImage*> pictures;
    if (record.HasMCPic1Picture())
        pictures.push_back(record.getMCPic1());
    if (record.HasMCPic2Picture())
        pictures.push_back(record.getMCPic2());
    if (pictures.size() == 2) {
        declareCell(rtf, middleEdge, 3);
        declareCell(rtf, rightEdge, 3);
    } else {
        declareCell(rtf, rightEdge, 3);
    }
    for (size_t i = 0; i < std::max<size_t>(pictures.size(), 1); ++i)
        insertPicture(rtf, i < pictures.size() ? pictures[i] : nullptr, width, height);
}

// ---- full layout

void CMValidationReport::WriteCMBlockFull(CRTFWriter& rtf, MCData* measure, CRiskZone* accessPoint, int k, bool gap)
{
    if (!measure)
        return;
    startTable(rtf, 0);
    writeFullRows(rtf, *measure, accessPoint, k, gap);
    endTable(rtf);
}

void CMValidationReport::writeFullRows(CRTFWriter& rtf, MCData& measure, const CRiskZone* accessPoint, int k,
                                       bool gap) const
{
    const FullColumns& c = document().isImplSameVal() ? WithoutImplementation : WithImplementation;
    MCValidationData& implementation = *measure.GetMCImplData();
    MCValidationData& validation = *measure.GetMCValData();

    rtf.StartTableRow();
    declareCell(rtf, c.measure, 2);
    declareGapCell(rtf, c.gap);
    if (c.implementation)
        declareCell(rtf, c.implementationDate, 2);
    declareCell(rtf, c.validationHeader, 2);
    declareStateCell(rtf, measure, RightEdge);
    textCell(rtf, label(Label::Measures), 1);
    emptyCell(rtf);
    if (c.implementation)
        textCell(rtf, label(Label::Implementation), 1);
    textCell(rtf, label(Label::Validation), 1);
    textCell(rtf, stateText(measure), 1);
    rtf.EndTableRow();

    rtf.StartTableRow();
    declareCell(rtf, c.measure, 3, CRTFWriter::MergeFirst);
    declareGapCell(rtf, c.gap);
    if (c.implementation) {
        declareCell(rtf, c.implementationLabel, 2);
        declareCell(rtf, c.implementationDate, 3);
    }
    declareCell(rtf, c.validationLabel, 2);
    declareCell(rtf, RightEdge, 3);
    writeMeasureCell(rtf, measure, accessPoint, k);
    rtf.EndTableCell();
    emptyCell(rtf);
    if (c.implementation) {
        textCell(rtf, label(Label::Date), 0);
        textCell(rtf, recordDate(implementation, true), 0);
    }
    textCell(rtf, label(Label::Date), 0);
    textCell(rtf, recordDate(validation, false), 0);
    rtf.EndTableRow();

    rtf.StartTableRow();
    declareCell(rtf, c.measure, 3, CRTFWriter::MergeNext);
    declareGapCell(rtf, c.gap);
    if (c.implementation)
        declareCell(rtf, c.implementationDate, 3, CRTFWriter::MergeFirst);
    declareCell(rtf, RightEdge, 3, CRTFWriter::MergeFirst);
    rtf.EndTableCell();
    emptyCell(rtf);
    if (c.implementation)
        linesCell(rtf,
                  implementation.getDesc().isEmpty()
                      ? Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_ALLCMIMPLEMENTED"),
                             QStringLiteral("All proposed corrective measures have been implemented."))
                      : implementation.getDesc(),
                  0);
    linesCell(rtf, validation.getDesc(), 0);
    rtf.EndTableRow();

    const bool information = !measure.GetInfoStr().isEmpty();
    if (information || gap) {
        const bool implementationSolution = c.implementation && gap;
        const bool validationSolution = !c.implementation && gap;
        rtf.StartTableRow();
        declareCell(rtf, c.measure, 3, information ? CRTFWriter::NoMerge : CRTFWriter::MergeNext);
        declareGapCell(rtf, c.gap);
        if (c.implementation)
            declareCell(rtf, c.implementationDate, 3,
                        implementationSolution ? CRTFWriter::NoMerge : CRTFWriter::MergeNext);
        declareCell(rtf, RightEdge, 3, validationSolution ? CRTFWriter::NoMerge : CRTFWriter::MergeNext);
        if (information) {
            labelledLines(rtf, label(Label::Information), measure.GetInfoStr(), false);
        }
        rtf.EndTableCell();
        emptyCell(rtf);
        const auto solutionCell = [&](const MCValidationData& record, bool own) {
            if (own) {
                labelledLines(rtf, label(Label::Solution), record.getDescGap(), true);
            }
            rtf.EndTableCell();
        };
        if (c.implementation)
            solutionCell(implementation, implementationSolution);
        solutionCell(validation, validationSolution);
        rtf.EndTableRow();
    }

    // Pictures are centred in their rows, and so is all that follows them.
    rtf.GetTableCellFormat().verticalAlignment = 1;
    const int height = pictureHeight(measure, false);
    const int count = measure.GetPictureCount();
    rtf.StartTableRow();
    if (count == 3)
        measurePictureCells(rtf, measure, {c.measurePictureWidth3, 2 * c.measurePictureWidth3, c.measure}, 992,
                            height);
    else if (count == 2)
        measurePictureCells(rtf, measure, {c.measurePictureWidth2, c.measure}, 1417, height);
    else
        measurePictureCells(rtf, measure, {c.measure}, 3118, height);
    declareGapCell(rtf, c.gap);
    emptyCell(rtf);
    if (c.implementation)
        recordPictureCells(rtf, implementation, ImplementationPictureMiddle, c.implementationDate,
                           implementation.GetImageCount() == 2 ? 1417 : 3118, height);
    recordPictureCells(rtf, validation, c.validationPictureMiddle, RightEdge,
                       validation.GetImageCount() == 2 ? 1417 : 3118, height);
    rtf.EndTableRow();
}

// ---- compact layout

void CMValidationReport::WriteCMBlockCompact(CRTFWriter& rtf, MCData* measure, CRiskZone* accessPoint, int k,
                                             bool gap)
{
    if (!measure)
        return;
    startTable(rtf, 0);
    writeCompactMeasureTable(rtf, *measure, accessPoint, k);
    const bool implementationShown = !document().isImplSameVal();
    if (implementationShown)
        writeCompactRecordTable(rtf, *measure, *measure->GetMCImplData(), true, gap);
    writeCompactRecordTable(rtf, *measure, *measure->GetMCValData(), false, gap && !implementationShown);
    endTable(rtf);
}

void CMValidationReport::writeCompactMeasureTable(CRTFWriter& rtf, MCData& measure, const CRiskZone* accessPoint,
                                                  int k) const
{
    textRow(rtf, {RightEdge}, {label(Label::Measures)}, 2, 1);
    rtf.StartTableRow();
    declareCell(rtf, RightEdge, 3);
    writeMeasureCell(rtf, measure, accessPoint, k);
    rtf.EndTableCell();
    rtf.EndTableRow();
    if (!measure.GetInfoStr().isEmpty()) {
        rtf.StartTableRow();
        declareCell(rtf, RightEdge, 3);
        labelledLines(rtf, label(Label::Information), measure.GetInfoStr(), false);
        rtf.EndTableCell();
        rtf.EndTableRow();
    }
    // Pictures are centred in their rows, and so is all that follows them.
    rtf.GetTableCellFormat().verticalAlignment = 1;
    const int count = measure.GetPictureCount();
    rtf.StartTableRow();
    measurePictureCells(rtf, measure,
                        count == 3   ? std::vector<int>{3402, 6804, RightEdge}
                        : count == 2 ? std::vector<int>{5103, RightEdge}
                                     : std::vector<int>{RightEdge},
                        CompactPictureWidth, pictureHeight(measure, true));
    rtf.EndTableRow();
}

void CMValidationReport::writeCompactRecordTable(CRTFWriter& rtf, const MCData& measure,
                                                 const MCValidationData& record, bool implementation,
                                                 bool withSolution) const
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 0;
    rtf.StartParagraph(QString(), true);
    textRow(rtf, {RightEdge}, {implementation ? label(Label::Implementation) : label(Label::Validation)}, 2, 1);
    rtf.StartTableRow();
    declareCell(rtf, 992, 2);
    declareCell(rtf, RightEdge, 3);
    textCell(rtf, label(Label::Date), 1);
    textCell(rtf, recordDate(record, implementation), 0);
    rtf.EndTableRow();
    rtf.StartTableRow();
    declareCell(rtf, RightEdge, 3);
    linesCell(rtf, record.getDesc(), 0);
    rtf.EndTableRow();
    if (withSolution) {
        rtf.StartTableRow();
        declareCell(rtf, RightEdge, 3);
        labelledLines(rtf, label(Label::Solution), record.getDescGap(), true);
        rtf.EndTableCell();
        rtf.EndTableRow();
    }
    rtf.StartTableRow();
    recordPictureCells(rtf, record, 5103, RightEdge, CompactPictureWidth, pictureHeight(measure, true));
    rtf.EndTableRow();
}

// ---- responsibles

void CMValidationReport::WriteCMResponsibles(CRTFWriter& rtf, const CResponsibleData& validation,
                                             const CResponsibleData& implementation)
{
    const bool implementationShown = !document().isImplSameVal();
    const RTF_TABLEROW_FORMAT keptRow = rtf.GetTableRowFormat();
    startTable(rtf, 0);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();

    constexpr int LabelEdge = 1275;
    constexpr int ImplementationEdge = 4961;
    constexpr int GapEdge = 5244;
    constexpr int ValidationLabelEdge = 6520;
    const QString validationHeader =
        Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_VALDATA"), QStringLiteral("Validation Information:"))
            .chopped(1);
    rtf.StartTableRow();
    if (implementationShown) {
        declareCell(rtf, ImplementationEdge, 2);
        declareGapCell(rtf, GapEdge);
        declareCell(rtf, RightEdge, 2);
        textCell(rtf,
                 Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_IMPLDATA"),
                      QStringLiteral("Implement Information:"))
                     .chopped(1),
                 1);
        emptyCell(rtf);
    } else {
        declareCell(rtf, RightEdge, 2);
    }
    textCell(rtf, validationHeader, 1);
    rtf.EndTableRow();

    const std::pair<QString, QString> keys[] = {
        {CheckMatrixModule::MovrekUi, QStringLiteral("LABEL_CO")},
        {CheckMatrixModule::CheckMatrixUi, QStringLiteral("IDC_DEPARTMENT")},
        {CheckMatrixModule::MovrekUi, QStringLiteral("IDC_SRESPONSABLE")},
        {CheckMatrixModule::CheckMatrixUi, QStringLiteral("IDC_EMAIL")},
    };
    const QString defaults[] = {QStringLiteral("Company:"), QStringLiteral("Department:"),
                                QStringLiteral("Responsible:"), QStringLiteral("Email:")};
    const auto fields = [](const CResponsibleData& person) {
        return std::array<QString, 4>{person.getCompany(), person.getDepartment(), person.getName(), person.getMail()};
    };
    const std::array<QString, 4> implementer = fields(implementation);
    const std::array<QString, 4> validator = fields(validation);
    for (size_t i = 0; i < std::size(keys); ++i) {
        const QString label = Text(keys[i].first, keys[i].second, defaults[i]);
        rtf.StartTableRow();
        if (implementationShown) {
            declareCell(rtf, LabelEdge, 3);
            declareCell(rtf, ImplementationEdge, 3);
            declareGapCell(rtf, GapEdge);
            declareCell(rtf, ValidationLabelEdge, 3);
            textCell(rtf, label, 0);
            textCell(rtf, implementer[i], 0);
            emptyCell(rtf);
        } else {
            declareCell(rtf, LabelEdge, 3);
        }
        declareCell(rtf, RightEdge, 3);
        textCell(rtf, label, 0);
        textCell(rtf, validator[i], 0);
        rtf.EndTableRow();
    }

    const QString signature =
        Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_SIGNATURE"), QStringLiteral("Signature"))
        + QLatin1Char(':');
    const auto signatureCell = [&](const CResponsibleData& person) {
        paragraph.alignment = 0;
        rtf.StartParagraph(signature, true);
        rtf.StartParagraph(QString(), true);
        paragraph.alignment = 1;
        rtf.StartParagraph(QString(), true);
        if (person.HasSignature())
            document().DoInsertImageLimitedHeight(&rtf, *person.getSignature(), SignatureWidth, SignatureHeight);
        rtf.EndTableCell();
    };
    rtf.StartTableRow();
    if (implementationShown) {
        declareCell(rtf, ImplementationEdge, 3);
        declareGapCell(rtf, GapEdge);
    }
    declareCell(rtf, RightEdge, 3);
    if (implementationShown) {
        signatureCell(implementation);
        emptyCell(rtf);
    }
    signatureCell(validation);
    rtf.EndTableRow();

    endTable(rtf);
    rtf.GetTableRowFormat() = keptRow;
}
