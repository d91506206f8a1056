#include "DocumentLayoutBuilder.h"
#include "FixedTextMeasurer.h"
#include "MatrixLayoutFixture.h"
#include "RecordingApp.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

struct LogicMatrix : ReqMatrix
{
    using ReqMatrix::EmitLogic;

    LogicMatrix(CMovrekDoc& document, XlsWorkbook& book)
    {
        m_pDoc = &document;
        m_strNoUserCode = QStringLiteral("<none>");
        PrepareFonts(book);
    }
};

// Access points 1 and 2. Logic block 40 takes inputs 12 (point 1) and 14 (point 2) and
// switches output 20 on and output 22 off, both of point 1; logic block 41 takes input 14 and
// switches output 21 of point 2 on; reset 50 goes through reset logic block 60 into input 12.
struct LogicSheet : ::testing::Test
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    LogicMatrix writer{document, book};
    const ReqMatrix::ColorMap colours{{LogicType, 43}};

    LogicSheet()
    {
        for (const int id : {1, 2}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
            point->SetID(id);
            document.GetAccessPointsArray().Add(std::move(point));
        }
        first = &input(12, 1, "S12");
        second = &input(14, 2, "");
        auto& on = output(20, 1);
        auto& off = output(22, 1);
        auto& other = output(21, 2);

        doors = &block<CLayoutLogicBlock>(40, "Doors", "12 AND 14");
        doors->SetUserCode(QStringLiteral("LB-DOORS"));
        layout.link(*first, *doors);
        layout.link(*second, *doors);
        layout.link(*doors, on).SetSWType(CLayoutLink::LogicOnLink);
        layout.link(*doors, off).SetSWType(CLayoutLink::SwitchedOffLink);
        auto& guard = block<CLayoutLogicBlock>(41, "Guard", "14");
        layout.link(*second, guard);
        layout.link(guard, other).SetSWType(CLayoutLink::LogicOnLink);

        auto& reset = layout.place<CLayoutResetElement>(50, ResetType);
        reset.SetUserCode(QStringLiteral("RST"));
        auto& resetLogic = block<CLayoutResetLogicBlock>(60, "Reset doors", "50");
        layout.link(reset, resetLogic);
        layout.link(resetLogic, *first);
    }
    void TearDown() override { document.LayoutSetLabelDisplayOpt(0); }

    CLayoutInputElement& input(long id, int accessPoint, const char* userCode)
    {
        auto& element = layout.place<CLayoutInputElement>(id, InputType);
        element.SetAccessPointId(accessPoint, 0);
        element.SetUserCode(QString::fromLatin1(userCode));
        return element;
    }
    CLayoutOutputElement& output(long id, int accessPoint)
    {
        auto& element = layout.place<CLayoutOutputElement>(id, OutputType);
        element.SetAccessPointId(accessPoint, 0);
        element.SetUserCode(QStringLiteral("K%1").arg(id));
        return element;
    }
    template <class Block>
    Block& block(long id, const char* description, const char* expression)
    {
        auto& element = layout.place<Block>(id, LogicType);
        element.SetDescription(QString::fromLatin1(description));
        LogicParam offending;
        EXPECT_EQ(element.GetLogicExp().ParseStringToExpr(QString::fromLatin1(expression), offending),
                  CLogicBlockExpression::Parsed);
        return element;
    }

    // The logic sheet written for the access points: its rows of texts below the headers.
    std::vector<QStringList> rows(const std::set<long>& accessPoints, GroupIOBy groupBy = GROUP_IO_BY_ACCESS_POINT)
    {
        EXPECT_EQ(writer.EmitLogic(book, nullptr, QStringLiteral("Logic"), colours, accessPoints, groupBy), 1);
        std::vector<QStringList> texts;
        if (book.Sheets().empty())
            return texts;
        const XlsWorksheet& sheet = *book.Sheets().back();
        for (int row = 3; !sheet.Text(row, 1).isEmpty(); ++row) {
            QStringList cells;
            for (int column = 1; column <= 6; ++column)
                cells.append(sheet.Text(row, column));
            texts.push_back(cells);
        }
        return texts;
    }
    static QStringList codes(const std::vector<QStringList>& rows)
    {
        QStringList firstColumn;
        for (const QStringList& row : rows)
            firstColumn.append(row.front());
        return firstColumn;
    }

    CLayoutInputElement* first = nullptr;
    CLayoutInputElement* second = nullptr;
    CLayoutLogicBlock* doors = nullptr;
};

TEST_F(LogicSheet, OneRowPerBlockWithItsExpressionInputsAndSwitchedOutputs)
{
    const auto written = rows({});

    const XlsWorksheet& sheet = *book.Sheets().front();
    EXPECT_EQ(sheet.Name(), "Logic");
    EXPECT_EQ(sheet.Text(1, 1), "Logic");
    QStringList headers;
    for (int column = 1; column <= 6; ++column)
        headers.append(sheet.Text(2, column));
    EXPECT_EQ(headers,
              (QStringList{"CODE", "DESCRIPTION", "EXPRESSION", "INPUTS", "ON OUTPUTS", "OFF OUTPUTS"}));
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], (QStringList{"L40", "Doors", "12 AND 14", "12,14", "20", "22"}));
    EXPECT_EQ(written[1], (QStringList{"L41", "Guard", "14", "14", "21", ""}));
    // A reset logic block resets inputs and switches no output.
    EXPECT_EQ(written[2], (QStringList{"RL60", "Reset doors", "50", "R50", "", ""}));
    // The code cell takes the colour of the block's type.
    EXPECT_EQ(sheet.Model().CellsByPosition().at({4, 2}).style.fill, book.ColorRef(43));
}

TEST_F(LogicSheet, ShowsTheBlocksActingOnTheAccessPointsGiven)
{
    struct Case
    {
        std::set<long> accessPoints;
        QStringList codes;
    };
    const std::vector<Case> cases{
        {{}, {"L40", "L41", "RL60"}},
        {{1}, {"L40", "RL60"}},
        {{2}, {"L41"}},
        {{1, 2}, {"L40", "L41", "RL60"}},
    };
    for (const Case& c : cases) {
        XlsWorkbook fresh;
        LogicMatrix other(document, fresh);
        ASSERT_EQ(other.EmitLogic(fresh, nullptr, QStringLiteral("Logic"), colours, c.accessPoints,
                                  GROUP_IO_BY_ACCESS_POINT),
                  1);
        const XlsWorksheet& sheet = *fresh.Sheets().front();
        QStringList shown;
        for (int row = 3; !sheet.Text(row, 1).isEmpty(); ++row)
            shown.append(sheet.Text(row, 1));
        EXPECT_EQ(shown, c.codes) << c.codes.join(',').toStdString();
    }
}

TEST_F(LogicSheet, BlocksOfNoAccessPointShownAreLeftOutAndWithoutBlocksThereIsNoSheet)
{
    EXPECT_EQ(writer.EmitLogic(book, nullptr, QStringLiteral("Logic"), colours, {3}, GROUP_IO_BY_ACCESS_POINT), 0);
    EXPECT_TRUE(book.Sheets().empty());

    CMovrekDoc withoutLogic;
    DocumentLayoutBuilder(withoutLogic).place<CLayoutInputElement>(12, InputType);
    LogicMatrix other(withoutLogic, book);
    EXPECT_EQ(other.EmitLogic(book, nullptr, QStringLiteral("Logic"), colours, {}, GROUP_IO_BY_ACCESS_POINT), 0);
    EXPECT_TRUE(book.Sheets().empty());
}

TEST_F(LogicSheet, BlocksActingOnElementsOfNoAccessPointStandOnEverySheet)
{
    auto& loose = layout.place<CLayoutOutputElement>(23, OutputType);
    auto& lamp = block<CLayoutLogicBlock>(42, "Lamp", "12");
    layout.link(*first, lamp);
    layout.link(lamp, loose).SetSWType(CLayoutLink::LogicOnLink);

    EXPECT_EQ(codes(rows({2})), (QStringList{"L41", "L42"}));
}

TEST_F(LogicSheet, UserCodesWhenTheLayoutShowsThem)
{
    document.LayoutSetLabelDisplayOpt(1);
    const auto written = rows({});

    EXPECT_EQ(book.Sheets().front()->Text(2, 1), "USER CODE");
    ASSERT_EQ(written.size(), 3u);
    // Input 14 has no user code: the expression names it with the writer's placeholder, the
    // inputs column by its tag.
    EXPECT_EQ(written[0], (QStringList{"LB-DOORS", "Doors", "S12 AND <none>", "S12,14", "K20", "K22"}));
    EXPECT_EQ(written[1].front(), "L41") << "a block without user code keeps its tag";
    EXPECT_EQ(written[2].mid(2, 2), (QStringList{"RST", "RST"}));
}

TEST_F(LogicSheet, EachRowIsAsHighAsItsTallestText)
{
    // Lines of 15 pixels: one line takes 15 x (15 + 14) twips, each further line or width of
    // 1104 pixels another 15 x (15 + 6).
    FixedTextMeasurer measurer(15, 7);
    document.LayoutFindElementById(41)->SetDescription(QStringLiteral("Guard\nrear"));
    measurer.SetSize(QStringLiteral("50"), QSize(2300, 15));

    ASSERT_EQ(rows({}).size(), 3u);
    const std::map<int, double> expected{{4, 435 / 20.0}, {5, 750 / 20.0}, {6, 1065 / 20.0}};
    EXPECT_EQ(book.Sheets().front()->Model().RowHeights(), expected);
}

TEST_F(LogicSheet, InputsFollowTheMatrixRowsOrder)
{
    // Input 14 is wired to an IO module, input 12 to none: by module 14 comes first.
    auto& module = layout.place<CLayoutIOModule>(30, FixtureTypes::IOModule);
    layout.link(*second, module);

    EXPECT_EQ(rows({1}, GROUP_IO_BY_MODULE).front()[3], "14,12");
    XlsWorkbook byAccessPoint;
    LogicMatrix other(document, byAccessPoint);
    other.EmitLogic(byAccessPoint, nullptr, QStringLiteral("Logic"), colours, {1}, GROUP_IO_BY_ACCESS_POINT);
    EXPECT_EQ(byAccessPoint.Sheets().front()->Text(3, 4), "12,14");
}

TEST(LogicSheetOfTheMatrixProject, EachAccessPointGetsTheBlocksActingOnIt)
{
    RecordingApp app;
    MatrixLayout project;
    const ReqMatrix::ColorMap colours;

    XlsWorkbook press;
    LogicMatrix pressWriter(project.document, press);
    ASSERT_EQ(pressWriter.EmitLogic(press, nullptr, QStringLiteral("A01-Press-Logic"), colours, {1},
                                    GROUP_IO_BY_ACCESS_POINT),
              1);
    const XlsWorksheet& sheet = *press.Sheets().front();
    EXPECT_EQ(sheet.Name(), "A01-Press-Logic");
    EXPECT_EQ(sheet.Text(3, 1), "L15001");
    EXPECT_EQ(sheet.Text(3, 3), "1001 AND 3001");
    EXPECT_EQ(sheet.Text(3, 4), "1001,3001");
    EXPECT_EQ(sheet.Text(3, 5), "9001");
    EXPECT_EQ(sheet.Text(4, 1), "RL24001");
    EXPECT_EQ(sheet.Text(4, 4), "R21001");
    EXPECT_TRUE(sheet.Text(5, 1).isEmpty());

    // The robot cell's curtain goes through a safety relay: no logic there.
    XlsWorkbook cell;
    LogicMatrix cellWriter(project.document, cell);
    EXPECT_EQ(cellWriter.EmitLogic(cell, nullptr, QStringLiteral("Z02-Robot cell-Logic"), colours, {2},
                                   GROUP_IO_BY_ACCESS_POINT),
              0);
    EXPECT_TRUE(cell.Sheets().empty());
}

} // namespace
