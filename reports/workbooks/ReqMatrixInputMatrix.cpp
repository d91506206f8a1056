#include "reports/workbooks/ReqMatrix.h"
#include "reports/workbooks/MatrixElementTexts.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/DeviceSheet.h"

namespace LayoutMatrixSpace {

namespace {

// The input table of one PLC or safety relay, one row per input element in id order. Its
// columns are those of the reset rows that may follow it: code, user code, zone, description,
// reference, IO addresses, channels, location, module, slot, the device's input parameters,
// then from F the fault component reference, the reset, the drawing pages and, in validation
// workbooks, six validation columns.
class InputMatrixSheet : public DeviceSheet
{
public:
    InputMatrixSheet(const ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, int col0, int row0,
                     const CParamData* device, bool printing)
        : DeviceSheet(writer, sheet, colorMap, col0, row0),
          m_device(device),
          m_printing(printing),
          m_f(col0 + 10 + (device ? device->GetNumOfParams(CParamData::InputParams) : 0))
    {
    }

    // The row after the last input row.
    int Write(const DeviceRows& deviceRows, const QString& title, const CLayoutObjectList& inputs,
              const PLCCfgParams* sharedValues)
    {
        if (m_printing)
            EmitProjectInformation(&m_sheet, m_nPrinting ? XLS_PRINT_VALIDATION : XLS_PRINT_MATRIX, m_row0, m_col0);
        WriteDeviceBlock(deviceRows);
        writeHeaders(title);
        int row = Header2();
        for (CLayoutObject* object : inputs) {
            if (const auto* input = dynamic_cast<const CLayoutInputElement*>(object))
                writeRow(++row, *input, sharedValues ? *sharedValues : *input->GetPLCParams());
        }
        WriteFrame(row, LastColumn());
        return row + 1;
    }

    int LastColumn() const { return m_f + (m_printing ? 9 : 3); }

private:
    void writeHeaders(const QString& title)
    {
        const int c = m_col0;
        const int f = m_f;
        WriteTitle(c, f + 3, title);
        ElementHeaders("XLS_INPUTDESC", QStringLiteral("INPUT COMPONENT DESCRIPTION"));
        GroupHeader(c + 4, c + 9, Text("XLS_ELEMENT", QStringLiteral("ELEMENT")));
        SubHeader(c + 4, Text("XLS_REF", QStringLiteral("REFERENCE")), true, 0, false);
        SubHeader(c + 5, Text("XLS_INPUT", QStringLiteral("INPUT")), true, 1024, false);
        SubHeader(c + 6, Text("XLS_CHANNEL", QStringLiteral("CHANNEL")), true, 1024, false);
        SubHeader(c + 7, Text("XLS_LOCATION", QStringLiteral("LOCATION")), true, 0, false);
        SubHeader(c + 8, Text("XLS_MODULE", QStringLiteral("MODULE")), true, 1024, false);
        SubHeader(c + 9, Text("XLS_SLOT", QStringLiteral("SLOT")), true, 1024, true);
        ParameterHeaders(c + 10, m_device, CParamData::InputParams);
        HeaderOver(f, Text("XLS_COMPREFFAULT", QStringLiteral("COMPONENT REFERENCE FOR FAULT")), true, 2048, true);
        HeaderOver(f + 1, Text("XLS_RESET", QStringLiteral("RESET")), true, 1024, true);
        DrawingPagesHeaders(f + 2);
        if (m_printing)
            ValidationHeaders(f + 4, "XLS_FUNCVAL", QStringLiteral("FUNCTIONAL VALIDATION"), 6144);
        SetHeaderHeights();
    }

    void writeRow(int row, const CLayoutInputElement& input, const PLCCfgParams& values)
    {
        const int c = m_col0;
        const int f = m_f;
        const elementAddInfo& info = *input.GetAddInfo();
        const auto cell = [&](int column, const QString& text) { m_sheet.Label(row, column, text, m_xfCenter); };
        WriteElementCells(row, input);
        QString addresses;
        info.GetIOsString(addresses);
        cell(c + 5, addresses);
        cell(c + 6, MatrixElementTexts::Channels(info));
        cell(c + 7, input.GetLocationName());
        cell(c + 8, info.GetModule());
        cell(c + 9, info.GetSlot());
        if (m_device)
            WriteParameterCells(row, c + 10, *m_device, values, CParamData::InputParams);
        cell(f, info.GetCompRefFault());
        cell(f + 1, input.IsAutoReset() ? QStringLiteral("AUTO") : QString());
        cell(f + 2, info.GetAutomatismPage());
        cell(f + 3, info.GetElectricalPage());
        if (m_printing)
            WriteValidationCells(row, f + 4, input, input.GetFuncvalidation());
    }

    const CParamData* m_device;
    const bool m_printing;
    const int m_f;
};

// The elements of the list that are reset elements, by id.
ReqMatrix::ElementsById inputMatrixResets(const CLayoutObjectList& elements)
{
    ReqMatrix::ElementsById resets;
    for (CLayoutObject* element : elements) {
        if (element->IsReset())
            resets[static_cast<CLayoutElement*>(element)->GetId()] = element;
    }
    return resets;
}

} // namespace

int ReqMatrix::EmitInputMatrix(XlsWorksheet* sheet, const XlsFormat*, QString title, CLayoutPLC* plc,
                               const CLayoutObjectList& inputs, const ColorMap* colorMap, int printing, int col0,
                               int row0)
{
    if (!sheet || !colorMap)
        return 0;
    InputMatrixSheet writer(*this, *sheet, *colorMap, col0, row0, plc, printing != 0);
    int row = writer.Write({}, title, inputs, nullptr);
    // The reset elements assigned to the PLC continue its table.
    CLayoutObjectList assigned;
    if (plc && m_pDoc)
        m_pDoc->LayoutGetLinkElementsForPLC(plc->GetId(), assigned, elementsByPLC());
    ElementsById resets = inputMatrixResets(assigned);
    int column = col0;
    EmitResetList(sheet, plc, colorMap, resets, column, row);
    return 1;
}

int ReqMatrix::EmitInputMatrix(XlsWorksheet* sheet, const XlsFormat*, QString title, CLayoutSafetyRelay* relay,
                               const ColorMap* colorMap, int printing, int col0, int row0)
{
    if (!sheet || !colorMap)
        return 0;
    CLayoutObjectList inputs;
    if (relay && m_pDoc) {
        relay->GetConnectedInputsList(&m_pDoc->GetLayoutLinkLst(), inputs);
        CMovrekDoc::SortElementList(inputs);
    }
    InputMatrixSheet writer(*this, *sheet, *colorMap, col0, row0, relay, printing != 0);
    writer.Write(relay ? DeviceSheet::RelayRows(*relay) : DeviceSheet::DeviceRows(), title, inputs,
                 relay ? &relay->GetRelayParamValuesInput() : nullptr);
    return 1;
}

} // namespace LayoutMatrixSpace
