#include "reports/workbooks/ReqMatrix.h"
#include "reports/workbooks/MatrixElementTexts.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/DeviceSheet.h"
#include "reports/workbooks/WorkbookSheetNames.h"
#include "serialization/PathUtils.h"

namespace LayoutMatrixSpace {

namespace {

// "3-INPUTS-name": the device's id and the kind stay at the front when the name is cut.
XlsWorksheet* plcSheetsAdd(XlsWorkbook& workbook, const CLayoutElement& device, const char* kind,
                           const QString& shownName)
{
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(QString::number(device.GetId()), QLatin1String(kind),
                                  MakeValidExcelSheetName(shownName, true));
    return workbook.AddSheet(UniqueSheetName(workbook, name));
}

// The devices of the kind in ascending id.
CLayoutObjectList plcSheetsDevices(const CMovrekDoc& document, bool relays)
{
    CLayoutObjectList devices;
    if (relays)
        document.LayoutGetSafetyRelayLst(devices);
    else
        document.LayoutGetPLCLst(devices);
    CMovrekDoc::SortElementList(devices);
    return devices;
}

QString plcSheetsInputsTitle()
{
    return DeviceSheet::Text("XLS_SICOMP", QStringLiteral("SAFETY INPUT ELEMENTS"));
}

// The inputs title is always the program's; the outputs title defaults to the caller's.
void plcSheetsTitles(QString& inputsTitle, QString& outputsTitle)
{
    inputsTitle = plcSheetsInputsTitle();
    outputsTitle = DeviceSheet::Text("XLS_SOCOMP", outputsTitle);
}

// A row of the relay block: the text over the two columns from the column.
void plcSheetsRelayBlockRow(XlsWorksheet& sheet, int row, int column, const QString& text, const XlsFormat* format)
{
    sheet.Label(row, column, text, format);
    sheet.Merge(row, column, row, column + 1);
}

} // namespace

int ReqMatrix::EmitPLCTables(XlsWorkbook& workbook, const XlsFormat* format, QString inputsTitle,
                             QString outputsTitle, const ColorMap* colorMap)
{
    if (!m_pDoc)
        return 0;
    plcSheetsTitles(inputsTitle, outputsTitle);
    int count = 0;
    // A PLC whose address parameters nobody has set up yet still has its elements listed,
    // only without address columns.
    for (CLayoutObject* object : plcSheetsDevices(*m_pDoc, false)) {
        auto* plc = static_cast<CLayoutPLC*>(object);
        if (!plc)
            continue;
        CLayoutObjectList inputs;
        if (m_pDoc->LayoutGetInputsForPLC(plc->GetId(), inputs, elementsByPLC()) > 0) {
            CMovrekDoc::SortElementList(inputs);
            EmitInputMatrix(plcSheetsAdd(workbook, *plc, "INPUTS", plc->GetDescription()), format, inputsTitle, plc,
                            inputs, colorMap, m_nPrinting, 1, 1);
        }
        CLayoutObjectList outputs;
        if (m_pDoc->LayoutGetOutputsForPLC(plc->GetId(), outputs, 1, elementsByPLC()) > 0) {
            CMovrekDoc::SortElementList(outputs);
            EmitOutputMatrix(plcSheetsAdd(workbook, *plc, "OUTPUTS", plc->GetDescription()), format, outputsTitle,
                             plc, outputs, colorMap, m_nPrinting, 1, 1);
        }
        ++count;
    }
    return count;
}

int ReqMatrix::EmitSafetyRelayMatrix(XlsWorkbook& workbook, const XlsFormat* format, QString inputsTitle,
                                     QString outputsTitle, const ColorMap* colorMap)
{
    if (!m_pDoc)
        return 0;
    plcSheetsTitles(inputsTitle, outputsTitle);
    const CLayoutObjectList* links = &m_pDoc->GetLayoutLinkLst();
    int count = 0;
    for (CLayoutObject* object : plcSheetsDevices(*m_pDoc, true)) {
        auto* relay = static_cast<CLayoutSafetyRelay*>(object);
        if (!relay)
            continue;
        const QString name = MatrixElementTexts::Description(*relay);
        CLayoutObjectList found;
        if (relay->GetConnectedInputsList(links, found) > 0) {
            if (!EmitInputMatrix(plcSheetsAdd(workbook, *relay, "INPUTS", name), format, inputsTitle, relay, colorMap,
                                 m_nPrinting, 1, 1))
                return count;
            ++count;
        }
        found.clear();
        if (relay->GetConnectedOutputList(links, found) > 0)
            EmitOutputMatrix(plcSheetsAdd(workbook, *relay, "OUTPUTS", name), format, outputsTitle, relay, colorMap,
                             m_nPrinting, 1, 1);
    }
    return count;
}

int ReqMatrix::EmitSafetyRelayInfo(XlsWorkbook& workbook, const XlsFormat* format, const ColorMap* colorMap)
{
    if (!m_pDoc)
        return 0;
    const CLayoutObjectList relays = plcSheetsDevices(*m_pDoc, true);
    if (relays.empty())
        return 0;
    XlsWorksheet* sheet = workbook.AddSheet(
        UniqueSheetName(workbook, DeviceSheet::Text("XLS_SAFETYRELAYS", QStringLiteral("SAFETY RELAYS"))));
    const QString title = plcSheetsInputsTitle();
    int row = 1;
    int count = 0;
    for (CLayoutObject* relay : relays) {
        if (!relay)
            continue;
        row = EmitRelayInfo(sheet, format, title, static_cast<CLayoutSafetyRelay*>(relay), colorMap, m_nPrinting, 1,
                            row);
        ++count;
    }
    return count;
}

int ReqMatrix::EmitRelayInfo(XlsWorksheet* sheet, const XlsFormat*, QString, CLayoutSafetyRelay* relay,
                             const ColorMap* colorMap, int, int column, int row)
{
    if (!sheet || !relay || !colorMap)
        return row;
    sheet->SetColumnWidth(column, 20480);
    sheet->Label(row, column, DeviceSheet::Text("XLS_RELAY", QStringLiteral("Relay:")), m_xfLeft);
    const XlsCell name = sheet->Label(row, column + 1, MatrixElementTexts::Description(*relay), m_xfBoldCenter);
    AddCellBorders(&name, Xls::BorderThin);
    // Each map: a header row, then one row per parameter showing its text alone.
    const auto writeParameters = [&](CParamData::enumParamMap map, const char* key, const QString& english,
                                     const XlsFormat* rowFormat) {
        CParamData::ParamMap parameters;
        relay->GetParamMap(map, parameters);
        if (parameters.empty())
            return;
        const int header = ++row;
        plcSheetsRelayBlockRow(*sheet, header, column, DeviceSheet::Text(key, english, "CHECKMATRIX_UI"),
                               m_xfHeaderCenter);
        const XlsRange headerCells = sheet->RangeGroup(header, column, header, column + 1);
        if (map == CParamData::InputParams) {
            headerCells.SetFillStyle(Xls::FillSolid);
            headerCells.SetFillColor(Xls::ColorGrey25);
        }
        AddRangeBorders(&headerCells, Xls::BorderThin);
        for (const auto& entry : parameters)
            plcSheetsRelayBlockRow(*sheet, ++row, column, entry.second, rowFormat);
        const XlsRange rows = sheet->RangeGroup(header + 1, column, row, column + 1);
        AddRangeBorders(&rows, Xls::BorderThin);
    };
    writeParameters(CParamData::InputParams, "LABEL_INPUTPAR", QStringLiteral("INPUT PARAMETERS:"), m_xfCenter);
    writeParameters(CParamData::OutputParams, "LABEL_OUTPAR", QStringLiteral("OUTPUT PARAMETERS:"), nullptr);
    return row + 2;
}

} // namespace LayoutMatrixSpace
