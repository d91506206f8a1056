#include "modules/checkmatrix/reports/CElementSheetSections.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/COutputFeedbackInfo.h"
#include "layout/CValidableElement.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "reports/CRTFWriter.h"
#include "serialization/SafeFormat.h"

#include <algorithm>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutESSElement;
using LayoutMatrixSpace::CLayoutPLC;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;
using LayoutMatrixSpace::PLCCfgParams;

namespace {

constexpr int ParameterNumberEdge = 567;
constexpr int NameMargin = 850;
// The title rows of the input parameters keep this much room below and right of their text.
constexpr int TitleRowMargin = 70;
// The kinds of a PLC's parameter descriptions.
constexpr int InputParameters = 0;
constexpr int OutputParameters = 1;

// The PLC's description of the parameter; empty when it has none.
QString parameterName(const CLayoutPLC& plc, int index, int kind)
{
    QString name;
    return plc.GetParam(quint32(index), kind, name) ? name : QString();
}

const QString* parameterValue(const PLCCfgParams& parameters, int index)
{
    return parameters.Get(quint32(index));
}

} // namespace

const CLayoutPLC* CElementSheetSections::WiredPLC(const CLayoutTypedElement* element) const
{
    if (!element || element->GetPLCParams()->ParamsAreEmpty())
        return nullptr;
    return m_report.Document().LayoutGetPLCById(element->GetPLC());
}

void CElementSheetSections::ParameterTitleCell(CRTFWriter& rtf, int edge, const QString& title, const CLayoutPLC& plc)
{
    const QString label = Label(CheckMatrixModule::RodeUi, QStringLiteral("XLS_LOGIC"), QStringLiteral("LOGIC"));
    const QString code = plc.GetUserCode();
    rtf.StartTableCell(edge);
    const qlonglong id = plc.GetId();
    rtf.StartParagraph(code.isEmpty() ? SafeFormat(QStringLiteral("%s (%s: %04d)"), {title, label, id})
                                      : SafeFormat(QStringLiteral("%s (%s: %04d , %s)"), {title, label, id, code}),
                       false);
    if (!plc.GetDescription().isEmpty()) {
        RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
        const bool bold = paragraph.bold;
        paragraph.bold = false;
        rtf.StartParagraph(plc.GetDescription(), true);
        paragraph.bold = bold;
    }
    rtf.EndTableCell();
}

void CElementSheetSections::ParameterCells(CRTFWriter& rtf, const QString* value, const QString& name, int numberEdge,
                                           int nameEdge, int valueEdge, int index)
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.bold = true;
    paragraph.alignment = Centred;
    Cell(rtf, numberEdge, value ? QString::number(index) : QString());
    paragraph.bold = false;
    paragraph.alignment = Left;
    SplitCell(rtf, nameEdge, value ? name : QString());
    if (valueEdge > 0) {
        paragraph.alignment = Centred;
        Cell(rtf, valueEdge, value ? *value : QString());
    }
}

// ---------------------------------------------------------------- embedded safety solutions

int CElementSheetSections::WriteEmbeddedSolutionsSection(CRTFWriter& rtf, CLayoutESSElement* essd, int e1, int e2,
                                                         int e3, int width)
{
    if (!essd || essd->GetCount() == 0)
        return 0;
    const KeptFormats kept = StartSection(rtf, 3, RowMargins);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();

    const QString& rode = CheckMatrixModule::RodeUi;
    rtf.StartTableRow();
    Cell(rtf, width, UpperIfFound(rode, QStringLiteral("LABEL_ESS"),
                                  QStringLiteral("EMBEDDED SAFETY SOLUTIONS TEST VALIDATIONS")));
    rtf.EndTableRow();

    rtf.StartTableRow();
    Cell(rtf, e1 / 2, Upper(Label(rode, QStringLiteral("COL_MATRIX"), QStringLiteral("Matrix Code"))));
    Cell(rtf, e1, Label(rode, QStringLiteral("XLS_USERCODE"), QStringLiteral("User Code")));
    Cell(rtf, e2, Upper(Label(rode, QStringLiteral("COL_TYPE"), QStringLiteral("Type"))));
    paragraph.alignment = Left;
    Cell(rtf, e3, Upper(Label(rode, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Funtional Description"))));
    paragraph.alignment = Centred;
    Cell(rtf, width, Upper(Label(rode, QStringLiteral("COL_STATUS"), QStringLiteral("Status"))));
    rtf.EndTableRow();

    cell.cellColourIndex = WhiteBackground;
    paragraph.bold = false;
    const QString failText = StatusMarking::FailText();
    const QString passText = StatusMarking::PassText();
    // Matrix code, user code, kind, description and the test results of the validation data.
    const auto writeRow = [&](const QString& tag, const QString& code, const QString& kind, const QString& description,
                              const CValidableElement* data) {
        rtf.StartTableRow();
        Cell(rtf, e1 / 2, tag);
        Cell(rtf, e1, code);
        Cell(rtf, e2, kind);
        paragraph.alignment = Left;
        Cell(rtf, e3, description);
        paragraph.alignment = Centred;
        if (data) {
            const qulonglong failed = data->GetCountOfFailedTest();
            cell.cellColourIndex = failed > 0 ? StatusMarking::FailColour() : StatusMarking::PassColour();
            Cell(rtf, width, SafeFormat(QStringLiteral("%s %d / %s %d"),
                                        {failText, failed, passText, qulonglong(data->GetCountOfPassedTest())}));
            cell.cellColourIndex = WhiteBackground;
        } else {
            Cell(rtf, width, QString());
        }
        rtf.EndTableRow();
    };

    const int count = essd->GetCount();
    for (const CLayoutElement* element : essd->GetContainedElements()) {
        if (!element)
            continue;
        QString tag;
        essd->GetSubTagId(element->GetId(), tag);
        QString kind;
        if (element->IsInput())
            kind = Label(rode, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"));
        else if (element->IsOutput())
            kind = Label(rode, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output"));
        writeRow(tag, element->GetUserCode(), kind, element->GetDescription(),
                 dynamic_cast<const CValidableElement*>(element));
    }
    const QString generic = Label(rode, QStringLiteral("ELEMENT_GENERIC"), QStringLiteral("Generic"));
    const auto& model = m_report.Document().GetPLGfxData();
    for (long id : essd->IdRefGetSet())
        if (const auto* subsystem = model.GetSBById(id))
            writeRow(QString::number(essd->GetId()), essd->GetUserCode(), generic, subsystem->GetName(), subsystem);

    EndSection(rtf, kept, LeftIndent | FontSize | VerticalAlignment | RowMargins);
    paragraph.alignment = Centred;
    cell.cellColourIndex = WhiteBackground;
    return count;
}

// ---------------------------------------------------------------- input and output parameters

bool CElementSheetSections::WriteInputParametersSection(CRTFWriter& rtf, CLayoutElement* input, int width)
{
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(input);
    const CLayoutPLC* plc = WiredPLC(typed);
    if (!plc)
        return false;
    const PLCCfgParams& parameters = *typed->GetPLCParams();
    const QString title =
        UpperTitle(CheckMatrixModule::RodeUi, QStringLiteral("LABEL_INPUTPAR"), QStringLiteral("INPUT PARAMETERS"));

    const KeptFormats kept = StartSection(rtf, 4, LeftIndent);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    cell.verticalAlignment = Middle;

    const RTF_TABLEROW_FORMAT keptRow = row;
    row.cellPaddingBottom = row.cellPaddingRight = TitleRowMargin;
    rtf.StartTableRow();
    Cell(rtf, ParameterNumberEdge, QStringLiteral("#"));
    ParameterTitleCell(rtf, width, title, *plc);
    rtf.EndTableRow();
    row = keptRow;

    paragraph.leftIndent = ValueIndent;
    cell.cellColourIndex = WhiteBackground;
    for (int index = 1; index <= parameters.GetCount(); ++index) {
        rtf.StartTableRow();
        ParameterCells(rtf, parameterValue(parameters, index), parameterName(*plc, index, InputParameters), ParameterNumberEdge,
                       width - NameMargin, width, index);
        rtf.EndTableRow();
    }

    EndSection(rtf, kept, LeftIndent | FontSize);
    return true;
}

bool CElementSheetSections::WriteOutputParametersSection(CRTFWriter& rtf, CLayoutElement* output, int width)
{
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(output);
    const CLayoutPLC* plc = WiredPLC(typed);
    if (!plc)
        return false;
    const PLCCfgParams& parameters = *typed->GetPLCParams();
    const auto* feedbackInfo = dynamic_cast<const LayoutMatrixSpace::COutputFeedbackInfo*>(output);
    const PLCCfgParams feedback = feedbackInfo ? *feedbackInfo->GetPLCFeedbackParams() : PLCCfgParams();
    if (parameters.GetCount() == 0 && feedback.GetCount() == 0)
        return false;
    const QString& rode = CheckMatrixModule::RodeUi;
    const QString title = UpperTitle(rode, QStringLiteral("LABEL_OUTPAR"), QStringLiteral("OUTPUT PARAMETERS"));
    const QString feedbackTitle =
        UpperTitle(rode, QStringLiteral("LABEL_FOUTPAR"), QStringLiteral("OUTPUT FEEDBACK PARAMETERS"));
    const int half = width / 2;

    const KeptFormats kept = StartSection(rtf, 4, RowMargins | LeftIndent);
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    cell.verticalAlignment = Middle;

    rtf.StartTableRow();
    Cell(rtf, ParameterNumberEdge, QStringLiteral("#"));
    ParameterTitleCell(rtf, half - SpacerHalfWidth, title, *plc);
    Spacer(rtf, half + SpacerHalfWidth, false);
    Cell(rtf, half + ParameterNumberEdge, QStringLiteral("#"));
    ParameterTitleCell(rtf, width, feedbackTitle, *plc);
    rtf.EndTableRow();

    cell.cellColourIndex = WhiteBackground;
    const int rows = std::max(parameters.GetCount(), feedback.GetCount());
    for (int index = 1; index <= rows; ++index) {
        rtf.StartTableRow();
        ParameterCells(rtf, parameterValue(parameters, index), parameterName(*plc, index, OutputParameters),
                       ParameterNumberEdge, half - NameMargin, half - SpacerHalfWidth, index);
        Spacer(rtf, half + SpacerHalfWidth, false);
        ParameterCells(rtf, parameterValue(feedback, index), parameterName(*plc, index, InputParameters),
                       half + ParameterNumberEdge, width - NameMargin, width, index);
        rtf.EndTableRow();
    }

    EndSection(rtf, kept, RowMargins | LeftIndent | FontSize);
    return true;
}

// ---------------------------------------------------------------- PLC parameters

void CElementSheetSections::WritePLCParametersSection(CRTFWriter& rtf, CLayoutPLC* plc, int labelWidth, int width)
{
    if (!plc)
        return;
    const int outputCount = plc->GetNumOfParams(OutputParameters);
    const int inputCount = plc->GetNumOfParams(InputParameters);
    if (outputCount == 0 && inputCount == 0)
        return;
    const int half = (width - 2 * labelWidth) / 2;
    const QString& rode = CheckMatrixModule::RodeUi;
    const QString inputTitle = UpperTitle(rode, QStringLiteral("LABEL_INPUTPAR"), QStringLiteral("INPUT PARAMETERS"));
    const QString outputTitle =
        Upper(Label(rode, QStringLiteral("LABEL_OUTPAR"), QStringLiteral("OUTPUT PARAMETERS")));

    rtf.StartParagraph(QString(), true);
    const KeptFormats kept = StartSection(rtf, 4, RowMargins | LeftIndent);

    const int leftEdge = half + labelWidth - SpacerHalfWidth;
    const int spacerEdge = half + labelWidth + SpacerHalfWidth;
    const int rightNumberEdge = half + 2 * labelWidth + SpacerHalfWidth;
    rtf.StartTableRow();
    Cell(rtf, labelWidth, QStringLiteral("#"));
    Cell(rtf, leftEdge, outputTitle);
    Spacer(rtf, spacerEdge, false);
    Cell(rtf, rightNumberEdge, QStringLiteral("#"));
    Cell(rtf, width, inputTitle);
    rtf.EndTableRow();

    rtf.GetTableCellFormat().cellColourIndex = WhiteBackground;
    // A description's number and text; both empty where the PLC describes no such index.
    const auto describe = [&](int index, int kind, int numberEdge, int nameEdge) {
        QString name;
        const bool described = plc->GetParam(quint32(index), kind, name);
        ParameterCells(rtf, described ? &name : nullptr, name, numberEdge, nameEdge, 0, index);
    };
    for (int index = 1; index <= std::max(outputCount, inputCount); ++index) {
        rtf.StartTableRow();
        describe(index, OutputParameters, labelWidth, leftEdge);
        Spacer(rtf, spacerEdge, false);
        describe(index, InputParameters, rightNumberEdge, width);
        rtf.EndTableRow();
    }

    // One flag keeps a paragraph both whole and with what follows: the next sheet runs free.
    EndSection(rtf, kept, RowMargins | LeftIndent | FontSize);
}
