// The report of the components the Corvane export hands over, and its CSV file.
#include "../document/DocumentTestHost.h"
#include "CorvaneListsFixture.h"
#include "CsvFormulaCells.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneGridRpt.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using DialogControl::control;
using PerformanceLevelCalculation::FuncData;
using RisksAssessmentSpace::CRiskZone;

namespace {

class CorvaneGridReport : public CorvaneListsFixture
{
protected:
    void SetUp() override
    {
        CorvaneListsFixture::SetUp();
        document = std::make_unique<CMovrekDoc>();
        document->SetDialogs(&dialogs);
        CRiskZone& press = addAccessPoint(1, QStringLiteral("Press"));
        addFunction(press, 1, QStringLiteral("Guard"), {SecondInputType, SecondInputType}, {TypeOfKind(7)},
                    {TypeOfKind(1), 77});
        addFunction(press, 2, QStringLiteral("Stop \"A\"; reset"), {TypeOfKind(0)}, {}, {TypeOfKind(10)});
        CRiskZone& cell = addAccessPoint(2, QStringLiteral("Robot cell"));
        addFunction(cell, 1, QStringLiteral("Muting"), {}, {}, {});
        // A function of the graphic model is not the report's.
        auto& graphic = document->GetPLGfxData().GetSafetyFunctionMap()[5];
        graphic.SetAccessPointId(1);
        graphic.SetName(QStringLiteral("Graphic"));
        graphic.AddXMLInputComponentToList(TypeOfKind(0), QString());
    }
    void TearDown() override { document->SetDialogs(nullptr); }

    CRiskZone& addAccessPoint(int id, const QString& description)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        point->SetDescription(description);
        CRiskZone& added = *point;
        document->GetAccessPointsArray().Add(std::move(point));
        return added;
    }
    static void addFunction(CRiskZone& point, quint32 code, const QString& name, const std::vector<int>& inputs,
                            const std::vector<int>& logic, const std::vector<int>& outputs)
    {
        FuncData function;
        function.SetName(name);
        FuncData& added = *point.GetSFByPos(point.AddSF(code, function));
        for (int type : inputs)
            added.AddXMLInputComponentToList(type, QString());
        for (int type : logic)
            added.AddXMLLogicComponentToList(type, QString());
        for (int type : outputs)
            added.AddXMLOutputComponentToList(type, QString());
    }
    CCorvaneGridRpt& open(const CMovrekDoc* of)
    {
        report = std::make_unique<CCorvaneGridRpt>();
        report->SetDocument(of);
        report->OnInitDialog();
        report->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(report.get()));
        return *report;
    }
    QString cell(int row, int col) const
    {
        const CustomUICtrls::base_cell_table* found = report->GetGrid()->GetCell(unsigned(row), unsigned(col));
        return found ? found->GetText() : QStringLiteral("<none>");
    }
    QStringList row(int index) const
    {
        QStringList cells;
        for (int col = 0; col < CCorvaneGridRpt::ColumnCount; ++col)
            cells << cell(index, col);
        return cells;
    }
    void save() { control<QPushButton>(*report, CCorvaneGridRpt::IDC_SAVE)->click(); }

    QTemporaryDir files;
    DocumentTestHost::ScriptedDialogs dialogs;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<CCorvaneGridRpt> report;
};

const QStringList CorvaneReportHeader{"Zone", "Safety Function", "Inputs", "Logic", "Outputs"};

TEST_F(CorvaneGridReport, ListsEveryStandardFunctionUnderItsAccessPointWithItsComponents)
{
    open(document.get());
    ASSERT_EQ(report->GetGrid()->GetRowCount(), 4);
    EXPECT_EQ(row(0), CorvaneReportHeader);
    // A type used twice is named twice, each name on a line of its own; unnamed types go.
    EXPECT_EQ(row(1), (QStringList{"Press", "Guard", "Door switch\nDoor switch\n", "Kind 7\n", "Kind 1\n"}));
    EXPECT_EQ(row(2), (QStringList{"Press", "Stop \"A\"; reset", "Kind 0\n", "", "Kind 10\n"}));
    EXPECT_EQ(row(3), (QStringList{"Robot cell", "Muting", "", "", ""}));
    // The two-line cell is as tall as its lines.
    EXPECT_GT(report->GetGrid()->GetRowHeight(1), report->GetGrid()->GetRowHeight(3));
}

TEST_F(CorvaneGridReport, WithoutADocumentOnlyTheHeaderIsShown)
{
    open(nullptr);
    ASSERT_EQ(report->GetGrid()->GetRowCount(), 1);
    EXPECT_EQ(row(0), CorvaneReportHeader);
    save();
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();
}

TEST_F(CorvaneGridReport, TheCsvKeepsAMultiLineCellInOneQuotedField)
{
    const QString path = QDir(files.path()).filePath(QStringLiteral("report.csv"));
    dialogs.saveFile = path;
    open(document.get());
    save();
    ASSERT_EQ(dialogs.saveFileRequests, QStringList{"|*.csv|CSV Files (*.csv)|*.csv||"});
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              QStringLiteral("Zone;Safety Function;Inputs;Logic;Outputs\r\n"
                             "Press;Guard;\"Door switch\nDoor switch\n\";\"Kind 7\n\";\"Kind 1\n\"\r\n"
                             "Press;\"Stop \"\"A\"\"; reset\";\"Kind 0\n\";;\"Kind 10\n\"\r\n"
                             "Robot cell;Muting;;;\r\n"));
    // Read back as CSV, each grid row is one record of five fields.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 4);
}

TEST_F(CorvaneGridReport, TheCsvWritesNamesThatLookLikeFormulasAsText)
{
    CRiskZone& bay = addAccessPoint(3, QStringLiteral("Loading bay"));
    quint32 code = 0;
    for (const QString& name : CsvFormulaCells::Texts())
        addFunction(bay, ++code, name, {}, {}, {});
    dialogs.saveFile = QDir(files.path()).filePath(QStringLiteral("report.csv"));
    open(document.get());
    save();
    QFile file(dialogs.saveFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CsvFormulaCells::ExpectWrittenInert(QString::fromUtf8(file.readAll()));
}

TEST_F(CorvaneGridReport, ACancelledOrFailedSaveWritesNothingAndAFailureIsTold)
{
    open(document.get());
    save();
    EXPECT_EQ(dialogs.saveFileRequests.size(), 1);
    EXPECT_TRUE(QDir(files.path()).isEmpty());
    EXPECT_TRUE(host->boxes.empty()) << FirstBox();

    dialogs.saveFile = QDir(files.path()).filePath(QStringLiteral("missing/report.csv"));
    save();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("ERROR: The report could not be saved.\n")));
    EXPECT_TRUE(host->boxes[0].prompt.contains(dialogs.saveFile));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_FALSE(QFile::exists(dialogs.saveFile));
    // The grid is as it was.
    EXPECT_EQ(report->GetGrid()->GetRowCount(), 4);
}

} // namespace
