#include "reports/workbooks/ReqMatrix.h"

#include "layout/PLCCfgParams.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorksheet.h"

namespace LayoutMatrixSpace {

qint32 ReqMatrix::EmitPLCAddressCells(int row, int firstColumn, XlsWorksheet* worksheet,
                                      const CParamData* controllerParams, const PLCCfgParams* elementValues,
                                      CParamData::enumParamMap map, const XlsFormat* cellFormat)
{
    if (!controllerParams)
        return 0;
    CParamData::ParamMap params;
    controllerParams->GetParamMap(map, params);
    qint64 column = firstColumn;
    for (const auto& entry : params) {
        const QString* value = elementValues ? elementValues->Get(entry.first) : nullptr;
        // Cells past the sheet's last column would make the workbook unwritable.
        if (worksheet && column >= 0 && column < CExcelWs::MaxColumns)
            worksheet->Label(row, int(column), value ? *value : QString(), cellFormat);
        ++column;
    }
    return qint32(params.size());
}

} // namespace LayoutMatrixSpace
