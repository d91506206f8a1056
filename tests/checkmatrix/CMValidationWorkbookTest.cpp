#include "AppServicesFixture.h"
#include "RiskAssessmentBuilder.h"
#include "RtfReportCells.h"
#include "ScriptedFileChooser.h"
#include "XlsxSheetReader.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/reports/CMValidationWorkbook.h"
#include "modules/common/ModuleTexts.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace CMValidationWorkbookTest {

using namespace RisksAssessmentSpace;
using RiskAssessmentBuilder::AddAccessPoint;
using RiskAssessmentBuilder::AddMeasure;
using RiskAssessmentBuilder::AddTask;

// Hazard code 10 is known to the language database, 99 is not; mode 2 has a standard name.
class MeasuresWorkbook : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert(QStringLiteral("MOVREK_UI"), {{"IDC_YES", "Yes"}, {"IDC_NO", "No"}});
        g_pfnUIGetCtrlText = RtfReportCells::hostText;
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("measures.xlsx"));
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        AppServicesFixture::TearDown();
    }

    CRiskZone& accessPoint(int id, const QString& description)
    {
        AddAccessPoint(document, id, description, QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(id, 2, 10, QLatin1Char('0')), id);
        CAccessPoints& points = document.GetAccessPointsArray();
        return *points.GetAt(points.GetSize() - 1);
    }

    // One access point, one mode: a hazard of code 10 with three measures (the second
    // validated), an unknown code 99 without measures, and a hazard of code 10 not applied.
    void buildPress()
    {
        CRiskZone& press = accessPoint(3, QStringLiteral("Press"));
        ModeData& mode = AddTask(press, 2, QStringLiteral("Setting"), {10, 99, 10});
        for (int i = 0; i < 3; ++i) {
            MCData& measure = AddMeasure(*mode.GetAt(0), 0, {2}, 3);
            measure.SetInfoStr(QStringLiteral("info %1").arg(i + 1));
            measure.SetValidationComment(QStringLiteral("comment %1").arg(i + 1));
            measure.SetValidated(i == 1);
        }
        mode.GetAt(0)->SetDescription(QStringLiteral("Crushing"));
        mode.GetAt(1)->SetDescription(QStringLiteral("Unknown"));
        mode.GetAt(2)->SetApplied(0);
    }

    XlsxCells saved()
    {
        EXPECT_TRUE(CMValidationWorkbook(document).SaveCMValidationToXLS(path));
        return readXlsxSheet(path);
    }

    static QString at(const XlsxCells& cells, quint32 row, quint32 column)
    {
        const auto it = cells.find({row, column});
        return it == cells.end() ? QString() : it->second.text;
    }

    CMovrekDoc document;
    QTemporaryDir folder;
    QString path;
};

TEST_F(MeasuresWorkbook, ProjectWithoutAccessPointsGivesTheHeaderRowAlone)
{
    const XlsxCells cells = saved();
    EXPECT_EQ(readXlsxSheetNames(path), std::vector<QString>{QStringLiteral("Corrective Measures")});
    const QStringList headers = {"Access Point", "Danger", "Description", "Mode:", "Corrective Measure:",
                                 "Additional Information:", "Validated", "Commnents"};
    ASSERT_EQ(cells.size(), size_t(headers.size()));
    const std::vector<XlsxStyle> styles = readXlsxStyles(path);
    for (int column = 0; column < headers.size(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(at(cells, 0, quint32(column)), headers[column]);
        const XlsxStyle& style = styles.at(size_t(cells.at({0, quint32(column)}).style));
        EXPECT_TRUE(style.bold);
        EXPECT_TRUE(style.wrap);
        EXPECT_EQ(style.numberFormat, QStringLiteral("@"));
    }
    EXPECT_TRUE(readXlsxMergedRanges(path).empty());
}

TEST_F(MeasuresWorkbook, HazardBlockTakesOneRowPerMeasureWithItsFirstFourColumnsMerged)
{
    buildPress();
    const XlsxCells cells = saved();
    // Three rows of measures, then the unknown hazard's single row; the unapplied hazard is left out.
    EXPECT_EQ(at(cells, 1, 0), QStringLiteral("03 - Press"));
    EXPECT_EQ(at(cells, 1, 1), QStringLiteral("03.1 - O'Brien hazard"));
    EXPECT_EQ(at(cells, 1, 2), QStringLiteral("Crushing"));
    EXPECT_EQ(at(cells, 1, 3), QStringLiteral("Maintenance"));
    for (quint32 row = 2; row <= 3; ++row)
        for (quint32 column = 0; column < 4; ++column)
            EXPECT_EQ(at(cells, row, column), QString()) << row << "," << column;
    for (quint32 row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(at(cells, row, 4).contains(QStringLiteral("Fixed guard")));
        EXPECT_EQ(at(cells, row, 5), QStringLiteral("info %1").arg(row));
        EXPECT_EQ(at(cells, row, 6), row == 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
        EXPECT_EQ(at(cells, row, 7), QStringLiteral("comment %1").arg(row));
    }
    EXPECT_EQ(at(cells, 4, 1), QStringLiteral("03.2 - <ERROR:Unknow hazard code>"));
    EXPECT_EQ(at(cells, 4, 2), QStringLiteral("Unknown"));
    EXPECT_EQ(at(cells, 4, 4), QString());
    EXPECT_EQ(at(cells, 5, 0), QString()) << "the unapplied hazard is not listed";
    EXPECT_EQ(readXlsxMergedRanges(path),
              (std::vector<QString>{QStringLiteral("D2:D4"), QStringLiteral("C2:C4"), QStringLiteral("B2:B4"),
                                    QStringLiteral("A2:A4")}));
}

TEST_F(MeasuresWorkbook, UnappliedHazardWithAnAppliedMeasureIsListedAndTheValidatedColumnHoldsOnlyTheTwoTexts)
{
    buildPress();
    CRiskZone& press = *document.GetAccessPointsArray().GetAt(0);
    RiskData& unapplied = *press.GetModesLst().front()->GetAt(2);
    AddMeasure(unapplied, 0, {2}, 3);
    ASSERT_TRUE(unapplied.HasMCApplied());
    const XlsxCells cells = saved();
    EXPECT_EQ(at(cells, 5, 1), QStringLiteral("03.3 - O'Brien hazard"));
    int validatedCells = 0;
    for (const auto& [place, cell] : cells) {
        if (place.first > 0 && place.second == 6) {
            ++validatedCells;
            EXPECT_TRUE(cell.text == QStringLiteral("Yes") || cell.text == QStringLiteral("No")) << cell.text.toStdString();
        }
    }
    EXPECT_EQ(validatedCells, 4);
}

TEST_F(MeasuresWorkbook, UnwritablePathWritesNothing)
{
    buildPress();
    const QString unwritable = folder.filePath(QStringLiteral("missing/measures.xlsx"));
    EXPECT_FALSE(CMValidationWorkbook(document).SaveCMValidationToXLS(unwritable));
    EXPECT_FALSE(QFile::exists(unwritable));
}

// ---------------------------------------------------------------- the view's command

class MeasuresWorkbookCommand : public MeasuresWorkbook
{
protected:
    void SetUp() override
    {
        MeasuresWorkbook::SetUp();
        host->document = &document;
        view.SetDocument(&document);
        buildPress();
    }
    void TearDown() override
    {
        host->document = nullptr;
        MeasuresWorkbook::TearDown();
    }
    CValidationView view;
    ScriptedFileChooser chooser;
};

TEST_F(MeasuresWorkbookCommand, ChosenFileIsWrittenAsXlsx)
{
    // No spreadsheet program can be found, so the workbook is not offered to open.
    const QByteArray path_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()));
    insert(QStringLiteral("MOVREK_UI"), {{"FILE_FILTER_XLS", "Excel Files (*.xlsx)|*.xlsx||"}});
    chooser.answers = {path};
    view.OnGenerateCMValidationWorkbook();
    qputenv("PATH", path_);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(chooser.request.defaultExtension, QStringLiteral("xlsx"));
    EXPECT_EQ(chooser.request.filter, QStringLiteral("Excel Files (*.xlsx)|*.xlsx||"));
    EXPECT_EQ(at(readXlsxSheet(path), 1, 0), QStringLiteral("03 - Press"));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(MeasuresWorkbookCommand, FailedWriteIsReportedAndCancelDoesNothing)
{
    chooser.answers = {folder.filePath(QStringLiteral("missing/measures.xlsx"))};
    view.OnGenerateCMValidationWorkbook();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt,
              QStringLiteral("Could not open file for writing, check you've writting permissions"));
    EXPECT_TRUE(host->boxes[0].style & MsgBox::MB_ICONEXCLAMATION);
    host->boxes.clear();
    view.OnGenerateCMValidationWorkbook();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace CMValidationWorkbookTest
