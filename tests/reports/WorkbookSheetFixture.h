#pragma once

#include "DocumentTestHost.h"
#include "WorksheetTexts.h"
#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelWorkbook.h"

#include <gtest/gtest.h>

// A document with its application and clock, and one sheet of a workbook to write into.
class WorkbookSheetFixture : public testing::Test
{
protected:
    explicit WorkbookSheetFixture(const QString& sheetName) : sheet(sheets, sheetName) {}

    QString text(int row, int column) const { return WorksheetTexts::Cell(sheet, row, column); }
    QStringList texts(int row, int firstColumn, int lastColumn) const
    {
        return WorksheetTexts::Row(sheet, row, firstColumn, lastColumn);
    }
    const ExcelCellStyle& style(int row, int column) const { return sheet.CellsByPosition().at({row, column}).style; }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    ExcelSheets sheets;
    CExcelWs sheet;
};
