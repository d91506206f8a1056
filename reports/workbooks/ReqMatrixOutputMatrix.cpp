#include "reports/workbooks/ReqMatrix.h"

#include "document/CMovrekDoc.h"
#include "layout/COutputFeedbackInfo.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/DeviceSheet.h"

namespace LayoutMatrixSpace {

namespace {

// The output table of one PLC or safety relay: the outputs and auxiliary relays it drives,
// one row each. F is the first column after the element's columns and the device's output
// parameters.
class OutputMatrixSheet : public DeviceSheet
{
public:
    OutputMatrixSheet(const ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, int col0, int row0,
                      const CParamData* device, bool relay, bool printing)
        : DeviceSheet(writer, sheet, colorMap, col0, row0),
          m_device(device),
          m_relay(relay),
          m_printing(printing),
          m_f(col0 + 9 + (device ? device->GetNumOfParams(CParamData::OutputParams) : 0))
    {
    }

    void Write(const DeviceRows& deviceRows, const QString& title, const CLayoutObjectList& outputs,
               const PLCCfgParams* sharedValues)
    {
        if (m_printing)
            EmitProjectInformation(&m_sheet, m_nPrinting ? XLS_PRINT_VALIDATION : XLS_PRINT_MATRIX, m_row0, m_col0);
        WriteDeviceBlock(deviceRows);
        writeHeaders(title);
        const int lastRow = writeRows(outputs, sharedValues);
        WriteFrame(lastRow, m_f + (m_printing ? 10 : 4));
    }

private:
    void writeHeaders(const QString& title)
    {
        const int c = m_col0;
        const int f = m_f;
        WriteTitle(c, f + 4, title);
        ElementHeaders("XLS_OUTPUTDESC", QStringLiteral("OUTPUT COMPONENT DESCRIPTION"));
        GroupHeader(c + 4, c + 8, Text("XLS_ELEMENT", QStringLiteral("ELEMENT")));
        SubHeader(c + 4, Text("XLS_REF", QStringLiteral("REFERENCE")), true, 0, false);
        SubHeader(c + 5,
                  m_relay ? Text("XLS_INPUT", QStringLiteral("INPUT")) : Text("XLS_OUTPUT", QStringLiteral("OUTPUT")),
                  true, 1024, false);
        SubHeader(c + 6, Text("XLS_LOCATION", QStringLiteral("LOCATION")), true, 0, false);
        SubHeader(c + 7, Text("XLS_MODULE", QStringLiteral("MODULE")), true, 1024, false);
        SubHeader(c + 8, Text("XLS_SLOT", QStringLiteral("SLOT")), true, 1024, true);
        ParameterHeaders(c + 9, m_device, CParamData::OutputParams);
        GroupHeader(f, f + 1, Text("XLS_FBDISCREPANCY", QStringLiteral("FEEDBACK DISCREPANCY")));
        SubHeader(f, Text("XLS_FBREFERENCES", QStringLiteral("FEEDBACK REFERENCES")), true, 2048, false);
        SubHeader(f + 1, Text("XLS_FBDTOFB", QStringLiteral("DISCREPANCY TIME BETWEEN OUTPUT AND FEEDBACK (ms)")),
                  true, 2048, true);
        HeaderOver(f + 2, Text("XLS_CTRLSTOPT", QStringLiteral("CONTROLLED STOP TIME (ms):")), true, 1256, true);
        DrawingPagesHeaders(f + 3);
        if (m_printing)
            ValidationHeaders(f + 5, "XLS_FVAL", QStringLiteral("FEEDBACK VALIDATION"), m_relay ? 5120 : 6144);
        SetHeaderHeights();
    }

    // The last row written, or the second header row without any.
    int writeRows(const CLayoutObjectList& outputs, const PLCCfgParams* sharedValues)
    {
        const int count = int(outputs.size());
        SetProgress(0, count);
        int row = Header2();
        int done = 0;
        for (CLayoutObject* object : outputs) {
            const auto* element = dynamic_cast<const CLayoutTypedElement*>(object);
            const auto* feedback = dynamic_cast<const COutputFeedbackInfo*>(object);
            if (element && feedback && (element->IsOutput() || element->IsAuxRelay()))
                writeRow(++row, *element, *feedback, sharedValues ? *sharedValues : *element->GetPLCParams());
            SetProgress(++done, count);
        }
        return row;
    }

    void writeRow(int row, const CLayoutTypedElement& element, const COutputFeedbackInfo& feedback,
                  const PLCCfgParams& values)
    {
        const int c = m_col0;
        const int f = m_f;
        const elementAddInfo& info = *feedback.GetAddInfo();
        const auto cell = [&](int column, const QString& text) { m_sheet.Label(row, column, text, m_xfCenter); };
        WriteElementCells(row, element);
        QString addresses;
        info.GetIOsString(addresses);
        cell(c + 5, addresses);
        cell(c + 6, element.GetLocationName());
        cell(c + 7, info.GetModule());
        cell(c + 8, info.GetSlot());
        if (m_device)
            WriteParameterCells(row, c + 9, *m_device, values, CParamData::OutputParams);
        cell(f, info.GetFbckDiscRefs());
        cell(f + 1, QString::number(info.GetFbckDiscTime()));
        cell(f + 2, QString::number(info.GetCtrlStopTime()));
        cell(f + 3, info.GetAutomatismPage());
        cell(f + 4, info.GetElectricalPage());
        if (m_printing)
            WriteValidationCells(row, f + 5, element, feedback.GetFeebackVal());
    }

    const CParamData* m_device;
    const bool m_relay;
    const bool m_printing;
    const int m_f;
};

} // namespace

int ReqMatrix::EmitOutputMatrix(XlsWorksheet* sheet, const XlsFormat*, QString title, CLayoutPLC* plc,
                                const CLayoutObjectList& outputs, const ColorMap* colorMap, int printing, int col0,
                                int row0)
{
    if (!sheet || !colorMap)
        return 0;
    OutputMatrixSheet writer(*this, *sheet, *colorMap, col0, row0, plc, false, printing != 0);
    writer.Write(plc ? DeviceSheet::PLCRows(*plc) : DeviceSheet::DeviceRows(), title, outputs, nullptr);
    return 1;
}

int ReqMatrix::EmitOutputMatrix(XlsWorksheet* sheet, const XlsFormat*, QString title, CLayoutSafetyRelay* relay,
                                const ColorMap* colorMap, int printing, int col0, int row0)
{
    if (!sheet || !colorMap)
        return 0;
    CLayoutObjectList outputs;
    if (relay && m_pDoc) {
        relay->GetConnectedOutputList(&m_pDoc->GetLayoutLinkLst(), outputs);
        relay->GetConnectedAuxRelayList(&m_pDoc->GetLayoutLinkLst(), outputs);
    }
    OutputMatrixSheet writer(*this, *sheet, *colorMap, col0, row0, relay, true, printing != 0);
    writer.Write(relay ? DeviceSheet::RelayRows(*relay) : DeviceSheet::DeviceRows(), title, outputs,
                 relay ? &relay->GetRelayParamValuesOutput() : nullptr);
    return 1;
}

} // namespace LayoutMatrixSpace
