#include "RiskWorkbookHost.h"

#include "document/CPrintWorkList.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The main frame with the module views the test opens: each writes a marker file and
// records what it was given.
struct ModuleFrame : DocumentTestHost::RecordingFrame
{
    std::set<int> openViews;
    int answer = 1;
    struct Call
    {
        int kind;
        QString path;
        std::set<long> accessPoints;
        CPrintWorkBase* work;
    };
    std::vector<Call> calls;

    int SaveModuleWorkbook(int kind, const QString& path, const std::set<long>& accessPoints,
                           CPrintWorkBase* work) override
    {
        if (!openViews.count(kind))
            return -1;
        calls.push_back({kind, path, accessPoints, work});
        return answer;
    }
};

class RiskWorkbookReportWorks : public ::testing::Test
{
protected:
    RiskWorkbookReportWorks()
    {
        host.document.SetFrame(&modules);
        host.build();
    }

    static std::unique_ptr<CPrintWorkExcel> work(int kind, std::set<int> options, const QString& file)
    {
        auto made = std::make_unique<CPrintWorkExcel>();
        made->SetKind(kind);
        for (const int option : options)
            made->AddOption(option);
        made->SetFile(file);
        return made;
    }

    RiskWorkbookHost host;
    ModuleFrame modules;
};

} // namespace

TEST_F(RiskWorkbookReportWorks, EachWorkbookOfAWorkGoesToAFileOfItsOwn)
{
    const QString file = host.path(QStringLiteral("risk.xlsx"));
    const auto both = work(QentarPrint::RiskWorkbooks, {QentarPrint::RiskAssessmentWorkbook, QentarPrint::RiskAssessmentWorkbookPictures,
                                           QentarPrint::RiskAssessmentWorkbookPicturesNA}, file);
    EXPECT_EQ(host.document.GenerateReportsForExcel(both.get(), {}), 1);
    const QString withPictures = host.path(QStringLiteral("risk406.xlsx"));
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(QFile::exists(withPictures));
    EXPECT_FALSE(xlsxHasMember(file, "xl/media/image1.png")) << "the first without pictures";
    EXPECT_TRUE(xlsxHasMember(withPictures, "xl/media/image1.png"));
    // The sheet is named after the document's title, as the command names it.
    EXPECT_EQ(readXlsxSheetNames(file).at(2), QStringLiteral("Press line 3"));
    // Only the work with the flag lists the hazard that does not apply.
    const QString notApplied = host.sample->hazard(0, 1, 2).GetDescription();
    EXPECT_FALSE(RiskWorkbookHost::sheetHolds(file, 3, notApplied));
    EXPECT_TRUE(RiskWorkbookHost::sheetHolds(withPictures, 3, notApplied));
    EXPECT_TRUE(host.app.opened.empty()) << "report works hand nothing over";
}

TEST_F(RiskWorkbookReportWorks, WorksThatAskForNothingOrAreOfAnotherKindWriteNothing)
{
    const QString file = host.path(QStringLiteral("risk.xlsx"));
    const struct
    {
        const char* name;
        int kind;
        std::set<int> options;
    } cases[] = {
        {"risk work without options", QentarPrint::RiskWorkbooks, {}},
        {"risk work with flags only", QentarPrint::RiskWorkbooks, {QentarPrint::RiskAssessmentWorkbookNA, QentarPrint::RiskDataWorkbookNA}},
        {"the group of workbooks", QentarPrint::Workbooks, {QentarPrint::RiskAssessmentWorkbook}},
        {"a Word work's kind", 0, {QentarPrint::RiskAssessmentWorkbook}},
    };
    for (const auto& c : cases) {
        const auto made = work(c.kind, c.options, file);
        EXPECT_EQ(host.document.GenerateReportsForExcel(made.get(), {}), 0) << c.name;
        EXPECT_FALSE(QFile::exists(file)) << c.name;
    }
    EXPECT_TRUE(host.app.boxes.empty());
}

TEST_F(RiskWorkbookReportWorks, AStoredPathThatIsNoWorkbookIsRefusedAndAnOldOneWrittenAsNew)
{
    const QString notes = host.path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(QFile(notes).open(QIODevice::WriteOnly));
    for (const int kind : {QentarPrint::RiskWorkbooks, QentarPrint::MatrixWorkbook}) {
        const auto refused = work(kind, {QentarPrint::RiskAssessmentWorkbook}, notes);
        modules.openViews = {QentarPrint::MatrixWorkbook};
        EXPECT_EQ(host.document.GenerateReportsForExcel(refused.get(), {}), 0);
    }
    EXPECT_EQ(QFile(notes).size(), 0) << "the file is left alone";
    EXPECT_TRUE(modules.calls.empty());
    ASSERT_EQ(host.app.boxes.size(), 2u);
    EXPECT_EQ(host.app.boxes[0].prompt, QStringLiteral("The report work's file '") + notes
                                            + QStringLiteral("' is not a workbook (.xlsx or .xls): nothing was "
                                                             "written."));
    EXPECT_EQ(host.app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    const auto old = work(QentarPrint::RiskWorkbooks, {QentarPrint::RiskAssessmentWorkbook}, host.path(QStringLiteral("old.XLS")));
    EXPECT_EQ(host.document.GenerateReportsForExcel(old.get(), {}), 1);
    EXPECT_TRUE(QFile::exists(host.path(QStringLiteral("old.xlsx"))));
    EXPECT_FALSE(QFile::exists(host.path(QStringLiteral("old.XLS"))));
}

TEST_F(RiskWorkbookReportWorks, AWorkAnswersOneOnlyWhenEveryWorkbookWasWritten)
{
    // The second workbook's file is taken by a folder: the basic workbook is written, the
    // detailed one cannot be.
    const QString file = host.path(QStringLiteral("data.xlsx"));
    ASSERT_TRUE(QDir(host.app.tempFolder).mkdir(QStringLiteral("data404.xlsx")));
    const auto both = work(QentarPrint::RiskWorkbooks, {QentarPrint::RiskDataWorkbook, QentarPrint::RiskAssessmentWorkbook}, file);
    EXPECT_EQ(host.document.GenerateReportsForExcel(both.get(), {}), 0);
    EXPECT_TRUE(QFile::exists(file));

    // A never-saved project with its default title takes that title; a project without a
    // title, or with one of nothing a sheet name may hold, still gets its detailed workbook.
    const struct
    {
        const char* title;
        const char* sheet;
    } titles[] = {{"Untitled", "Untitled"}, {"", "Risk Assessment"}, {"???.zub", "Risk Assessment"}};
    for (const auto& t : titles) {
        host.document.SetTitle(QString::fromUtf8(t.title));
        const QString written = host.path(QStringLiteral("new.xlsx"));
        const auto detailed = work(QentarPrint::RiskWorkbooks, {QentarPrint::RiskAssessmentWorkbook}, written);
        EXPECT_EQ(host.document.GenerateReportsForExcel(detailed.get(), {}), 1) << t.title;
        EXPECT_EQ(readXlsxSheetNames(written).at(2), QString::fromUtf8(t.sheet)) << t.title;
        QFile::remove(written);
    }
}

TEST_F(RiskWorkbookReportWorks, TheModulesWorkbooksAreWrittenByTheirOpenViews)
{
    const QString file = host.path(QStringLiteral("matrix.xls"));
    const auto matrix = work(QentarPrint::MatrixWorkbook, {410, 412}, file);
    const auto validation = work(QentarPrint::ValidationWorkbook, {}, file);
    EXPECT_EQ(host.document.GenerateReportsForExcel(matrix.get(), {1, 2}), 0) << "no view of the module";
    modules.openViews = {QentarPrint::MatrixWorkbook, QentarPrint::ValidationWorkbook};
    EXPECT_EQ(host.document.GenerateReportsForExcel(matrix.get(), {1, 2}), 1);
    modules.answer = 0;
    EXPECT_EQ(host.document.GenerateReportsForExcel(validation.get(), {3}), 0);
    ASSERT_EQ(modules.calls.size(), 2u);
    EXPECT_EQ(modules.calls[0].kind, QentarPrint::MatrixWorkbook);
    EXPECT_EQ(modules.calls[0].path, host.path(QStringLiteral("matrix.xlsx")));
    EXPECT_EQ(modules.calls[0].accessPoints, (std::set<long>{1, 2}));
    EXPECT_EQ(modules.calls[0].work, matrix.get());
    EXPECT_EQ(modules.calls[1].kind, QentarPrint::ValidationWorkbook);

    host.document.SetFrame(nullptr);
    EXPECT_EQ(host.document.GenerateReportsForExcel(matrix.get(), {1}), 0) << "no main frame";
}

TEST_F(RiskWorkbookReportWorks, AReportRunWritesEveryExcelWorkForItsAccessPoints)
{
    CPrintWorkList& works = host.document.GetPrintWork();
    works.Add(work(QentarPrint::RiskWorkbooks, {QentarPrint::RiskDataWorkbook, QentarPrint::RiskAssessmentWorkbook}, host.path(QStringLiteral("run.xlsx"))));
    works.Add(work(QentarPrint::MatrixWorkbook, {410}, QString()));
    modules.openViews = {QentarPrint::MatrixWorkbook};
    const std::set<quint32> chosen{2, 4};
    host.document.SetListAPsToPrintExcel(chosen);
    host.document.SetListAPsToPrintExcel(host.document.GetListAPsToPrintExcel());
    EXPECT_EQ(host.document.GetListAPsToPrintExcel(), chosen);

    const QString report = host.path(QStringLiteral("Plant.rtf"));
    EXPECT_EQ(host.document.RunExcelReportWorks(report, {2, 4}), 1);
    EXPECT_TRUE(QFile::exists(host.path(QStringLiteral("run.xlsx"))));
    EXPECT_EQ(readXlsxSheetNames(host.path(QStringLiteral("run404.xlsx"))).size(), 6u);
    ASSERT_EQ(modules.calls.size(), 1u);
    EXPECT_EQ(modules.calls[0].accessPoints, (std::set<long>{2, 4}));
    // A work that names no file writes beside the report, and keeps naming none.
    EXPECT_EQ(modules.calls[0].path, host.path(QStringLiteral("Plant_Matrix.xlsx")));
    EXPECT_TRUE(works.GetWork(QentarPrint::MatrixWorkbook)->GetFile().isEmpty());

    modules.openViews.clear();
    EXPECT_EQ(host.document.RunExcelReportWorks(report, {2, 4}), 0) << "the matrix workbook was not written";
}
