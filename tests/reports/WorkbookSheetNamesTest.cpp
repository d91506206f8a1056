#include "reports/spreadsheets/ExcelWorkbook.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/WorkbookSheetNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SheetNameCase
{
    const char* name;
    std::vector<QString> existing;
    QString wanted;
    QString expected;
};

class UniqueSheetNames : public testing::TestWithParam<SheetNameCase>
{
};

TEST_P(UniqueSheetNames, KeepTheFrontAndFitIn31)
{
    const SheetNameCase& c = GetParam();
    XlsWorkbook workbook;
    for (const QString& name : c.existing)
        ASSERT_NE(workbook.AddSheet(name), nullptr) << name.toStdString();
    const QString unique = UniqueSheetName(workbook, c.wanted);
    EXPECT_EQ(unique, c.expected);
    EXPECT_NE(workbook.AddSheet(unique), nullptr) << "the workbook takes the name";
}

const QString longPLCName = QStringLiteral("3-INPUTS-MainControllerOfTheLineA");

INSTANTIATE_TEST_SUITE_P(
    Cases, UniqueSheetNames,
    testing::Values(
        SheetNameCase{"FreeNameStays", {"Other"}, "1-INPUTS-PLC", "1-INPUTS-PLC"},
        SheetNameCase{"LongNameIsCut", {}, longPLCName, longPLCName.left(31)},
        SheetNameCase{"RepeatGetsNumber", {"1-INPUTS-PLC"}, "1-INPUTS-PLC", "1-INPUTS-PLC (2)"},
        SheetNameCase{"RepeatIgnoresCase", {"1-inputs-plc"}, "1-INPUTS-PLC", "1-INPUTS-PLC (2)"},
        SheetNameCase{"NextFreeNumber", {"Logic", "Logic (2)", "LOGIC (3)"}, "Logic", "Logic (4)"},
        SheetNameCase{"LongRepeatCutForNumber", {longPLCName.left(31)}, longPLCName, longPLCName.left(27) + " (2)"},
        SheetNameCase{"ApostrophesAtEndsGo", {}, "'Quoted'", "Quoted"},
        SheetNameCase{"CutNeverEndsInApostrophe", {}, QString(30, 'a') + "'b", QString(30, 'a')}),
    [](const testing::TestParamInfo<SheetNameCase>& info) { return info.param.name; });

} // namespace

TEST(UniqueSheetNamesOfASheetBeingRenamed, ItsOwnNameDoesNotCountAsTaken)
{
    ExcelSheets sheets;
    CExcelWs* first = ExcelAddSheet(sheets, 1, Excel::xlWorksheet);
    CExcelWs* second = sheets.Add(first, 1, Excel::xlWorksheet);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->Name(), QStringLiteral("Sheet2"));
    EXPECT_EQ(UniqueSheetName(sheets, QStringLiteral("SHEET2"), second), QStringLiteral("SHEET2"));
    EXPECT_EQ(UniqueSheetName(sheets, QStringLiteral("SHEET2"), first), QStringLiteral("SHEET2 (2)"));
    EXPECT_EQ(UniqueSheetName(sheets, QStringLiteral("SHEET2")), QStringLiteral("SHEET2 (2)"));
}
