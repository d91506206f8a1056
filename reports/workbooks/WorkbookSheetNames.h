#pragma once

#include <QString>

class XlsWorkbook;

// A name for a new sheet of the workbook: the given name, cut to the 31 characters a sheet
// name may have and without apostrophes at its ends, and, when a sheet of the workbook has
// that name already (whatever its case), ended by " (2)", " (3)" … within the 31 characters,
// so that the front of the name, which tells the sheets apart, stays. The characters of the
// name are taken as they are: make project texts valid first (MakeValidExcelSheetName).
QString UniqueSheetName(const XlsWorkbook& workbook, const QString& name);
