#include "layout/ReqMatrix.h"

#include "layout/PLCCfgParams.h"

#include <xlsxwriter.h>

namespace LayoutMatrixSpace {

qint32 ReqMatrix::EmitPLCAddressCells(quint32 row, quint32 firstColumn, lxw_worksheet* worksheet,
                                      const CParamData* controllerParams, const PLCCfgParams* elementValues,
                                      CParamData::enumParamMap map, lxw_format* cellFormat)
{
    if (!controllerParams)
        return 0;
    CParamData::ParamMap params;
    controllerParams->GetParamMap(map, params);
    quint64 column = firstColumn;
    for (const auto& entry : params) {
        const QString* value = elementValues ? elementValues->Get(entry.first) : nullptr;
        // Past the sheet's last column the 16-bit column would wrap onto the first ones.
        if (column < LXW_COL_MAX) {
            worksheet_write_string(worksheet, row, lxw_col_t(column), value ? value->toUtf8().constData() : "",
                                   cellFormat);
        }
        ++column;
    }
    return qint32(params.size());
}

} // namespace LayoutMatrixSpace
