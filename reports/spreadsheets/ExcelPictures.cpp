#include "reports/spreadsheets/ExcelPictures.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

PicturePlacement FitPictureInRange(int, double, double)
{
    return {};
}

int ExcelAddPicture(const QByteArray&, CExcelWs&, const CExcelRange&, const PicturePlacement&)
{
    return 0;
}

int ExcelInsertPictureInRange(CExcelWs&, const CExcelRange&, const CPicture*, const QString&)
{
    return 0;
}

int ExcelInsertPictureInCell(CExcelWs&, const CExcelRange&, const CPicture*, const QString&, float, float, float,
                             float, float)
{
    return 0;
}

void ExcelSetColumnWidth(const CExcelRange& range, int width)
{
    range.SetColumnWidth(double(width));
}
