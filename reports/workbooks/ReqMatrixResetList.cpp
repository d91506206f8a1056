#include "reports/workbooks/ReqMatrix.h"
#include "reports/workbooks/MatrixElementTexts.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/DeviceSheet.h"
#include "reports/workbooks/MatrixSheetTable.h"

namespace LayoutMatrixSpace {

namespace {

// "3,4", "3", ",4" or empty: a channel below 0 is none.


// The validation columns a validation workbook's table carries on every row.
constexpr int ResetListValidationColumns = 6;

} // namespace

int ReqMatrix::EmitResetList(XlsWorksheet* sheet, CLayoutPLC* plc, const ColorMap* colorMap, ElementsById& resets,
                             int& column, int& row)
{
    if (!sheet || !colorMap)
        return 0;
    const int firstColumn = column;
    for (const auto& [id, object] : resets) {
        if (!object || !object->IsReset())
            continue;
        const auto* reset = static_cast<const CLayoutResetElement*>(object);
        const elementAddInfo& info = *reset->GetAddInfo();
        sheet
            ->Label(row, column++, QStringLiteral("R%1").arg(reset->GetId(), 4, 10, QLatin1Char('0')), m_xfHeaderCenter)
            .SetFillColor(MatrixSheetTable::PaletteIndexOf(*colorMap, reset->GetType()));
        const auto text = [&](const QString& value) { return sheet->Label(row, column++, value, m_xfCenter); };
        const auto rotated = [&](const QString& value) { text(value).SetRotation(90); };
        text(reset->GetUserCode());
        text(MatrixElementTexts::AccessPoint(m_pDoc, reset->GetAccessPointId()));
        text(MatrixElementTexts::Description(*reset));
        text(reset->GetProductRef());
        QString modules;
        info.GetIOsString(modules);
        rotated(modules);
        text(MatrixElementTexts::Channels(info));
        text(reset->GetLocationName());
        rotated(info.GetModule());
        rotated(info.GetSlot());
        if (plc) {
            const int parameters = plc->GetNumOfParams(CParamData::InputParams);
            if (reset->GetPLCParams()->GetCount() == parameters) {
                column += EmitPLCAddressCells(row, column, sheet, plc, reset->GetPLCParams(), CParamData::InputParams,
                                              m_xfCenter);
            } else if (parameters > 0) {
                const XlsRange addresses = sheet->RangeGroup(row, column, row, column + parameters - 1);
                AddRangeBorders(&addresses, Xls::BorderThin);
                column += parameters;
            }
        }
        text(info.GetCompRefFault());
        text(QString());
        text(info.GetAutomatismPage());
        text(info.GetElectricalPage());
        if (m_nPrinting) {
            const XlsRange validation = sheet->RangeGroup(row, column, row, column + ResetListValidationColumns - 1);
            AddRangeBorders(&validation, Xls::BorderThin);
        }
        column = firstColumn;
        ++row;
    }
    return 1;
}

} // namespace LayoutMatrixSpace
