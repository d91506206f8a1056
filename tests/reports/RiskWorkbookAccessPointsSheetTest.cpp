#include "PictureSamples.h"
#include "WorkbookSheetFixture.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

namespace {

class AccessPointsSheet : public WorkbookSheetFixture
{
protected:
    AccessPointsSheet() : WorkbookSheetFixture(QStringLiteral("Access Points")) {}

    CRiskZone& addPoint(int id, quint16 type, const QString& description)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        point->SetAccessPointType(type);
        point->SetDescription(description);
        CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }
    static MachineData machine(const QString& model, const QString& serial)
    {
        MachineData data;
        data.SetManufacturer(QStringLiteral("Hidra GmbH"));
        data.SetDescription(QStringLiteral("Hydraulic press"));
        data.SetModel(model);
        data.SetSerialNum(serial);
        data.SetManufacturerDate(QDateTime(QDate(2019, 6, 1), QTime(12, 0)));
        return data;
    }
    // Points of the types 0 to 3 and one outside them; the global one has a machine of its own.
    void samplePoints()
    {
        addPoint(1, 0, QStringLiteral("Not typed"));
        addPoint(2, 1, QStringLiteral("Whole cell"))
            .SetMachineInfo(machine(QStringLiteral("PX-200"), QStringLiteral("SN 42")));
        addPoint(3, 2, QStringLiteral("Infeed door"));
        addPoint(4, 3, QStringLiteral("Robot zone"));
        addPoint(5, 7, QStringLiteral("Odd type"));
    }
    int write(int withPictures)
    {
        return document.OutputAccessPointsSheet(sheet, QStringLiteral("Access Points"), withPictures);
    }


};

TEST_F(AccessPointsSheet, ProjectWithoutAccessPointsLeavesTheSheetEmpty)
{
    EXPECT_EQ(write(0), 0);
    EXPECT_EQ(write(1), 0);
    EXPECT_TRUE(sheet.CellsByPosition().empty());
    EXPECT_TRUE(sheet.MergedAreas().empty());
    EXPECT_EQ(sheet.Name(), "Access Points");
}

TEST_F(AccessPointsSheet, OneRowPerPointWithItsTypeAndMachine)
{
    samplePoints();
    app.texts[{"MOVREK_UI", "LABEL_APZONE"}] = QStringLiteral("Zonenzugang");
    ASSERT_EQ(write(0), 1);

    EXPECT_EQ(text(1, 3), "Access Points");
    EXPECT_EQ(texts(3, 1, 8), (QStringList{"Code", "Type", "Functional Description", "Builder",
                                           "Machine Description", "Model and serial num.:", "Manufacture date:", ""}));
    EXPECT_EQ(texts(4, 1, 7), (QStringList{"U01", "Not defined", "Not typed", "", "", "", ""}));
    EXPECT_EQ(texts(5, 1, 7), (QStringList{"G02", "Global Access Point", "Whole cell", "Hidra GmbH",
                                           "Hydraulic press", "PX-200\nSN 42", "01/06/2019"}));
    EXPECT_EQ(texts(6, 1, 3), (QStringList{"A03", "Local Access Point", "Infeed door"}));
    EXPECT_EQ(texts(7, 1, 3), (QStringList{"Z04", "Zonenzugang", "Robot zone"}));
    // A type the program does not know has no name.
    EXPECT_EQ(texts(8, 1, 3), (QStringList{"U05", "", "Odd type"}));
    EXPECT_TRUE(sheet.CellsByPosition().count({8, 2}));
    EXPECT_EQ(texts(9, 1, 3), (QStringList{"", "", ""}));
}

TEST_F(AccessPointsSheet, BoldGreyTitlesWhiteRowsCentredTypesAndFixedWidths)
{
    samplePoints();
    document.m_excelFormat.fontSize = 14.0;
    write(0);
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        const ExcelCellStyle& title = style(3, column);
        EXPECT_TRUE(title.bold);
        EXPECT_EQ(title.fill, 0xC8C8C8u);
        EXPECT_EQ(title.fontSize, 10.0);
        EXPECT_TRUE(title.wrap);
        const ExcelCellStyle& row = style(5, column);
        EXPECT_FALSE(row.bold);
        EXPECT_EQ(row.fill, 0xFFFFFFu);
        EXPECT_TRUE(row.wrap);
        EXPECT_EQ(row.borders[ExcelCellStyle::Left], Excel::xlThin);
        EXPECT_EQ(row.vertical, Excel::xlCenter);
        EXPECT_EQ(row.horizontal, column == 2 ? Excel::xlCenter : Excel::xlLeft);
    }
    // Down to the row after the last point.
    for (int row = 4; row <= 9; ++row)
        EXPECT_EQ(style(row, 2).horizontal, Excel::xlCenter) << row;
    EXPECT_EQ(sheet.CellsByPosition().count({10, 2}), 0u);
    EXPECT_EQ(sheet.ColumnWidth(5), 20.0);
    EXPECT_EQ(sheet.ColumnWidth(6), 14.0);
    EXPECT_EQ(sheet.ColumnWidth(7), 20.0);
    EXPECT_EQ(sheet.ColumnWidth(8), 20.0);
    EXPECT_EQ(document.m_excelFormat.flags, 0x7u);
    EXPECT_EQ(document.m_excelFormat.fillColor, 0xFFFFFFu);
}

TEST_F(AccessPointsSheet, MachineWithoutSerialLeavesAnEmptySecondLine)
{
    addPoint(1, 1, QStringLiteral("Cell")).SetMachineInfo(machine(QStringLiteral("X1"), QString()));
    write(0);
    EXPECT_EQ(text(4, 6), "X1\n");
}

TEST_F(AccessPointsSheet, MissingPointsTakeNoRow)
{
    addPoint(1, 2, QStringLiteral("First"));
    document.GetAccessPointsArray().Add(nullptr);
    addPoint(3, 2, QStringLiteral("Third"));
    ASSERT_EQ(write(0), 1);
    EXPECT_EQ(texts(4, 1, 3), (QStringList{"A01", "Local Access Point", "First"}));
    EXPECT_EQ(texts(5, 1, 3), (QStringList{"A03", "Local Access Point", "Third"}));
}

TEST_F(AccessPointsSheet, PicturesInTheFirstColumnOnlyWhereThereIsOne)
{
    samplePoints();
    document.GetAccessPointsArray().GetAt(2)->SetPicture(new CPicture(testBitmap()));
    document.GetAccessPointsArray().GetAt(3)->SetPicture(new CPicture());
    ASSERT_EQ(write(1), 1);

    EXPECT_EQ(texts(3, 1, 8), (QStringList{"ACCESS POINT IMAGE", "Code", "Type", "Functional Description", "Builder",
                                           "Machine Description", "Model and serial num.:", "Manufacture date:"}));
    EXPECT_EQ(texts(6, 1, 4), (QStringList{"", "A03", "Local Access Point", "Infeed door"}));
    // Column B is centred whatever it holds: the codes here.
    EXPECT_EQ(style(6, 2).horizontal, Excel::xlCenter);
    EXPECT_EQ(style(6, 3).horizontal, Excel::xlLeft);

    ASSERT_EQ(sheet.Pictures().size(), 1u);
    const CExcelWs::Picture& picture = sheet.Pictures().front();
    EXPECT_EQ(picture.row, 6);
    EXPECT_EQ(picture.column, 1);
    EXPECT_EQ(picture.top, 3.0);
    EXPECT_EQ(picture.left, 1.0);
    ASSERT_TRUE(picture.size);
    EXPECT_EQ(*picture.size, QSizeF(130, 130));
    EXPECT_EQ(sheet.RowHeight(6), 133.0);
    EXPECT_EQ(sheet.ColumnWidth(1), 25.0);
    // An empty picture or none: the row keeps its fitted height.
    for (const int row : {4, 5, 7, 8})
        EXPECT_LT(sheet.RowHeight(row), 133.0) << row;
}

} // namespace
