#pragma once

#include <QString>

class CExcelWs;
class ExcelSheets;
class XlsWorkbook;

// A name for a sheet of the collection: the given name, cut to the 31 characters a sheet
// name may have and without apostrophes at its ends, and, when another sheet has that name
// already (whatever its case), ended by " (2)", " (3)" … within the 31 characters, so that
// the front of the name, which tells the sheets apart, stays. The sheet being renamed, when
// given, does not count as another. The characters of the name are taken as they are: make
// project texts valid first (MakeValidExcelSheetName).
QString UniqueSheetName(const ExcelSheets& sheets, const QString& name, const CExcelWs* renamed = nullptr);
// A name for a new sheet of the workbook, as above.
QString UniqueSheetName(const XlsWorkbook& workbook, const QString& name);
