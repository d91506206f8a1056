#include "RiskWorkbookHost.h"

#include "platform/MessageBoxStyles.h"
#include "reports/workbooks/RiskSheetName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr int Basic = 1024;
constexpr int Detailed = 1025;
constexpr int DetailedWithPictures = 1026;

class RiskWorkbookCommand : public ::testing::Test
{
protected:
    RiskWorkbookHost host;

    void choose(int option) { host.app.taskAnswers.push_back({MsgBox::IDOK, option}); }
};

} // namespace

TEST_F(RiskWorkbookCommand, TheChoiceOffersTheThreeKindsInOrderAndCancelDoesNothing)
{
    host.build();
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.questions.size(), 1u);
    const TaskDialogRequest& asked = host.app.questions[0];
    EXPECT_EQ(asked.mainInstruction, QStringLiteral("Select the type of report you want:"));
    EXPECT_EQ(asked.options,
              (QStringList{QStringLiteral("Basic Excel report (no Excel installation required)."),
                           QStringLiteral("Generate detailed Excel report (written as a spreadsheet file)"),
                           QStringLiteral("Generate detailed Excel report with embedded images (written as a "
                                          "spreadsheet file)")}));
    EXPECT_EQ(asked.iconKind, unsigned(MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(asked.commonButtons, unsigned(MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON));
    EXPECT_TRUE(host.app.boxes.empty()) << "no question after Cancel";
    EXPECT_TRUE(host.app.opened.empty());
    EXPECT_TRUE(host.dialogs.saveFileRequests.isEmpty());

    // An id the dialog does not offer does nothing either.
    choose(1027);
    host.document.OnExcelExport();
    EXPECT_TRUE(host.app.boxes.empty());
    EXPECT_TRUE(host.app.opened.empty());
}

TEST(RiskWorkbookSheetName, TheDocumentsTitleWithoutItsExtensionMadeAValidName)
{
    const struct
    {
        const char* title;
        const char* name;
    } cases[] = {
        {"Line 3.zub", "Line 3"},
        {".zub", ".zub"},
        {"Press.line.3.zub", "Press.line.3"},
        {"Cell [A]: infeed", "Cell A  infeed"},
        {"Forming press line three in north hall B.zub", "Formingpresslinethreeinnorthhal"},
        {"???.zub", "Risk Assessment"},
        {"___", "Risk Assessment"},
        {"", "Risk Assessment"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RiskSheetNameFromTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.name)) << c.title;
}

TEST_F(RiskWorkbookCommand, TheDetailedWorkbookIsNamedAfterTheTitleAndHandedOver)
{
    host.build();
    host.document.SetTitle(QStringLiteral("Line 3.zub"));
    choose(Detailed);
    host.app.boxAnswers.push_back(MsgBox::IDYES);
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.boxes.size(), 1u);
    EXPECT_EQ(host.app.boxes[0].prompt,
              QStringLiteral("Do you want to include non applicable hazards on the report?"));
    EXPECT_EQ(host.app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    ASSERT_EQ(host.app.opened.size(), 1u);
    EXPECT_TRUE(QFileInfo(host.app.opened[0]).fileName().startsWith(QStringLiteral("Line 3-")));
    const std::vector<QString> tabs = readXlsxSheetNames(host.app.opened[0]);
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[2], QStringLiteral("Line 3"));
    EXPECT_TRUE(host.dialogs.saveFileRequests.isEmpty()) << "the detailed workbook asks for no file";
}

TEST_F(RiskWorkbookCommand, ATitleOfNoValidSheetCharactersStillGivesTheWorkbook)
{
    host.build();
    host.app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_RISKASSESSMENT")}] =
        QStringLiteral("Risikobeurteilung");
    for (const QString& title : {QStringLiteral("???.zub"), QStringLiteral("___.zub")}) {
        host.app.opened.clear();
        host.document.SetTitle(title);
        choose(Detailed);
        host.app.boxAnswers.push_back(MsgBox::IDYES);
        host.document.OnExcelExport();
        ASSERT_EQ(host.app.opened.size(), 1u) << qPrintable(title);
        const std::vector<QString> tabs = readXlsxSheetNames(host.app.opened[0]);
        ASSERT_EQ(tabs.size(), 6u);
        EXPECT_EQ(tabs[2], QStringLiteral("Risikobeurteilung"));
    }
}

TEST_F(RiskWorkbookCommand, PicturesWithNoToTheQuestionLeaveOutTheHazardsThatDoNotApply)
{
    RiskWorkbookFixture& sample = host.build();
    const QString notApplied = sample.hazard(0, 1, 2).GetDescription();
    choose(DetailedWithPictures);
    host.app.boxAnswers.push_back(MsgBox::IDNO);
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.opened.size(), 1u);
    const QString file = host.app.opened[0];
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(file, 3, sample.appliedHazardDescriptions.first()));
    EXPECT_FALSE(RiskWorkbookHost::sheetHolds(file, 3, notApplied));
    EXPECT_TRUE(xlsxHasMember(file, "xl/media/image1.png"));
}

TEST_F(RiskWorkbookCommand, TheBasicWorkbookGoesToTheChosenFileAndIsOpened)
{
    host.build();
    host.app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_XLS")}] =
        QStringLiteral("Workbooks (*.xlsx)|*.xlsx||");
    host.app.reportsPath = host.app.tempFolder;

    // Cancel in the save dialog: no question, nothing written.
    choose(Basic);
    host.document.OnExcelExport();
    ASSERT_EQ(host.dialogs.saveFileRequests.size(), 1);
    EXPECT_EQ(host.dialogs.saveFileRequests[0],
              QDir(host.app.tempFolder).absolutePath() + QStringLiteral("/|*.xlsx|Workbooks (*.xlsx)|*.xlsx||"));
    EXPECT_TRUE(host.app.boxes.empty());

    const QString file = host.path(QStringLiteral("basic.xlsx"));
    host.dialogs.saveFile = file;
    choose(Basic);
    host.app.boxAnswers.push_back(MsgBox::IDNO);
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.boxes.size(), 2u) << "the question, then where the file went";
    EXPECT_EQ(host.app.boxes[1].prompt, QStringLiteral("The file was written to:\n") + QDir::toNativeSeparators(file));
    EXPECT_EQ(host.app.opened, std::vector<QString>{file});
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(RiskWorkbookCommand, ABasicWorkbookThatCannotBeWrittenIsReportedAndNotOpened)
{
    host.build();
    host.dialogs.saveFile = host.path(QStringLiteral("missing/basic.xlsx"));
    choose(Basic);
    host.app.boxAnswers.push_back(MsgBox::IDYES);
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.boxes.size(), 2u);
    EXPECT_EQ(host.app.boxes[1].prompt,
              QStringLiteral("Could not open file for writing, check you've writting permissions"));
    EXPECT_EQ(host.app.boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(host.app.opened.empty());
}

TEST_F(RiskWorkbookCommand, AHazardDescriptionLongerThanACellHoldsIsCutAndMarkedInTheWorkbook)
{
    RiskWorkbookFixture& sample = host.build();
    // The first applied hazard: the first of the operation mode of the first access point.
    RisksAssessmentSpace::RiskData* hazard = &sample.hazard(0, 1, 0);
    const QString head = hazard->GetDescription();
    ASSERT_EQ(head, sample.appliedHazardDescriptions.first());
    hazard->SetDescription(head + QString(40000, QLatin1Char('x')));
    choose(Detailed);
    host.app.boxAnswers.push_back(MsgBox::IDYES);
    host.document.OnExcelExport();
    ASSERT_EQ(host.app.boxes.size(), 1u) << "only the question, no failure";
    ASSERT_EQ(host.app.opened.size(), 1u);
    QString written;
    for (const auto& [place, cell] : readXlsxSheet(host.app.opened[0], 3))
        if (cell.text.startsWith(head))
            written = cell.text;
    EXPECT_EQ(written.size(), 32767);
    EXPECT_TRUE(written.endsWith(QStringLiteral("x [\u2026]"))) << qPrintable(written.right(20));
}
