#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ValidationViewScene.h"
#include "tests/document/DocumentTestHost.h"

#include "document/CPrintWorkList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "modules/common/ModuleTexts.h"
#include "platform/CImageList.h"
#include "reports/CRTFWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ValidationReportFrameTest {

using namespace LayoutMatrixSpace;

// The view with the two report entries of the host seen from outside: each run of the
// step-by-step report and every matrix workbook asked for are written down.
class RecordingValidationView : public CValidationView
{
public:
    struct WorkbookCall
    {
        int printing = -1;
        GroupIOBy grouping = GROUP_IO_BY_MODULE;
        int a = -1, b = -1, c = -1, d = -1, e = -1, f = -1;
    };

    std::vector<int> runs;
    std::vector<QString> runTargets;
    std::vector<WorkbookCall> workbooks;
    int workbookAnswer = 1;

    int SaveSafetyMatrixXLS(int printing, const QString&, CMovrekDoc*, const QImage&, std::set<long>,
                            GroupIOBy groupBy, int a, int d, int e, int f, int b, int c) override
    {
        workbooks.push_back({printing, groupBy, a, b, c, d, e, f});
        return workbookAnswer;
    }

protected:
    void RunStepValidationReport(CValidationReport&, const QString& target, int option) override
    {
        runs.push_back(option);
        runTargets.push_back(target);
    }
};

// Whether each piece occurs in the source after the one before it.
bool inOrder(const QByteArray& source, std::initializer_list<const char*> pieces)
{
    qsizetype at = 0;
    for (const char* piece : pieces) {
        at = source.indexOf(piece, at);
        if (at < 0)
            return false;
    }
    return true;
}

class ValidationReportFrame : public ValidationViewScene
{
protected:
    void SetUp() override
    {
        ValidationViewScene::SetUp();
        exec(QStringLiteral("CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        g_pfnUIGetCtrlText = RtfReportCells::hostText;
        format.Font = QStringLiteral("Arial");
        format.FontSize = 10;
        report = std::make_unique<CValidationReport>(document(), format);
        ASSERT_TRUE(report->IsValid());
    }
    void TearDown() override
    {
        report.reset();
        g_pfnUIGetCtrlText = nullptr;
        StatusMarking::SetMarked(true);
        ValidationViewScene::TearDown();
    }

    // A part of the run written by write after it was opened, read back.
    RtfReader writtenPart(const std::function<void(CRTFWriter&, int width)>& write, bool landscape = false)
    {
        const QString path = report->PartPath(QStringLiteral("Qentar_E0001.rtf"));
        CRTFWriter rtf;
        const int width = report->OpenReportPart(rtf, path, landscape);
        EXPECT_GT(width, 0);
        write(rtf, width);
        EXPECT_EQ(rtf.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }

    ZubFormatRpt format;
    std::unique_ptr<CValidationReport> report;
};

// ---------------------------------------------------------------- parts

TEST_F(ValidationReportFrame, PartsAreA4WithTheReportFontsTurnedAsAsked)
{
    struct Case
    {
        bool landscape;
        int width, paperWidth, paperHeight;
    };
    for (const Case& c : {Case{false, 10207, 11907, 16839}, Case{true, 15139, 16839, 11907}}) {
        SCOPED_TRACE(c.landscape);
        int answered = 0;
        const RtfReader read = writtenPart([&](CRTFWriter& rtf, int width) {
            answered = width;
            rtf.StartParagraph(QStringLiteral("body"), true);
        }, c.landscape);
        EXPECT_EQ(answered, c.width);
        EXPECT_EQ(read.value("paperw"), c.paperWidth);
        EXPECT_EQ(read.value("paperh"), c.paperHeight);
        EXPECT_EQ(read.count("landscape"), c.landscape ? 1 : 0);
        EXPECT_EQ(read.value("margl"), 850);
        EXPECT_EQ(read.value("margr"), 850);
        EXPECT_EQ(read.value("margt"), 567);
        EXPECT_EQ(read.value("margb"), 567);
        EXPECT_EQ(read.fonts(), (QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Arial")}));
        // The body is in the report font at its size in half points.
        const auto paragraphs = read.paragraphs();
        ASSERT_FALSE(paragraphs.empty());
        EXPECT_TRUE(paragraphs.back().has("f1"));
        EXPECT_TRUE(paragraphs.back().has("fs20"));
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ValidationReportFrame, PartThatCannotBeOpenedIsReportedOnceAndAnswersZero)
{
    CRTFWriter rtf;
    EXPECT_EQ(report->OpenReportPart(rtf, report->PartPath(QStringLiteral("missing/Qentar_E0001.rtf")), false), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(report->OpenReportPart(rtf, QString(), false), 0);
    EXPECT_EQ(host->boxes.size(), 1u) << "no name is no file and no message";
}

TEST_F(ValidationReportFrame, FooterShowsTheValidationDateYearFirstAndThePageOfPages)
{
    struct Case
    {
        QDateTime time;
        const char* shown;
    };
    // Local noon keeps the day whatever the zone the test runs in.
    const Case cases[] = {{QDateTime(QDate(2024, 3, 5), QTime(12, 0)), "2024/03/05"},
                          {QDateTime(), "0000/00/00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        document().SetValidationTime(c.time);
        const RtfReader read = writtenPart([&](CRTFWriter& rtf, int width) {
            report->WritePageHeaderFooter(rtf, width);
            rtf.StartParagraph(QStringLiteral("body"), true);
        });
        const QByteArray footer = read.source().mid(read.source().indexOf("{\\footer"));
        ASSERT_FALSE(footer.isEmpty());
        EXPECT_TRUE(footer.contains(c.shown));
        EXPECT_TRUE(inOrder(footer, {"Page ", "\\chpgn ", " of}", "NUMPAGES"}));
        EXPECT_TRUE(footer.contains("\\cellx7371"));
        EXPECT_TRUE(footer.contains("\\cellx10207"));
        bool numPages = false;
        for (const RtfReader::Field& field : read.fields())
            numPages = numPages || field.instruction.trimmed() == QStringLiteral("NUMPAGES");
        EXPECT_TRUE(numPages);
        const QByteArray header = read.source().mid(read.source().indexOf("{\\header"));
        EXPECT_TRUE(header.contains("\\cellx1701"));
    }
}

TEST_F(ValidationReportFrame, TranslatedPageTextTakesThePageNumberWhereItsPlaceholderStands)
{
    insert(QStringLiteral("CHECKMATRIX_UI"), {{"RPT_PAGENUM", "Seite %s von"}});
    const RtfReader read = writtenPart([&](CRTFWriter& rtf, int width) { report->WritePageHeaderFooter(rtf, width); });
    EXPECT_TRUE(inOrder(read.source(), {"Seite ", "\\chpgn ", " von}", "NUMPAGES"}));
}

// ---------------------------------------------------------------- element pictures

class ElementPictures : public ValidationReportFrame
{
protected:
    // The pictures of the part the element's picture was inserted into, and the answer.
    std::pair<std::vector<RtfReader::Picture>, bool> inserted(CLayoutElement* element)
    {
        bool answer = false;
        const RtfReader read = writtenPart([&](CRTFWriter& rtf, int) {
            rtf.StartParagraph(QString(), true);
            answer = report->InsertElementPicture(rtf, element, 1134);
        });
        return {read.pictures(), answer};
    }

    // Four times as wide as high, so the width asked keeps the picture under the height limit.
    static QImage filled(QColor colour)
    {
        QImage image(32, 8, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(ElementPictures, CompleteElementInColourIncompleteInGreyWithoutGreyNothing)
{
    CLayoutOutputElement* contactor = matrix->contactor;
    struct Case
    {
        const char* name;
        bool complete;
        bool withGrey;
        bool inserted;
        bool inColour;
    };
    const Case cases[] = {{"complete", true, true, true, true},
                          {"incomplete", false, true, true, false},
                          {"incomplete without grey", false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contactor->SetGenericBitmap(filled(Qt::red), c.withGrey ? filled(QColor(128, 128, 128)) : QImage());
        if (c.complete)
            contactor->ValidateAll();
        else
            contactor->ResetValidation();
        const auto [pictures, answer] = inserted(contactor);
        EXPECT_EQ(answer, c.inserted);
        ASSERT_EQ(pictures.size(), c.inserted ? 1u : 0u);
        if (c.inserted) {
            EXPECT_EQ(pictures[0].widthGoal, 1134);
            const QImage* expected = c.inColour ? contactor->GetImage() : contactor->GetGrayScaleImage();
            ASSERT_NE(expected, nullptr);
            // The picture is stored as inserted, give or take a step of rounding.
            const QColor got = pictures[0].image.pixelColor(8, 4);
            const QColor want = expected->pixelColor(8, 4);
            EXPECT_NEAR(got.red(), want.red(), 2);
            EXPECT_NEAR(got.green(), want.green(), 2);
            EXPECT_NEAR(got.blue(), want.blue(), 2);
        }
    }
}

TEST_F(ElementPictures, UntypedElementShowsItsTypePictureOnLightGrey)
{
    // The container's type has the first picture of the program's list: blue on its left
    // half, white (see-through) on its right.
    exec(QStringLiteral("UPDATE [MATRIX_ELEMENTS_EN] SET IDBMPResource = 1034 WHERE Id = %1;")
             .arg(matrix->valveIsland->GetType()));
    host->LoadReferenceCaches();
    CImageList& pictures = host->GetLayoutElementsImageList();
    ASSERT_TRUE(host->LoadLayoutElImages(QStringLiteral("SharedRes"), pictures, 0));
    ASSERT_EQ(host->LayoutElementIdToImgIndex(int(matrix->valveIsland->GetType())), 0);
    QImage typePicture(32, 32, QImage::Format_RGB32);
    typePicture.fill(Qt::white);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            typePicture.setPixel(x, y, qRgb(0, 0, 255));
    pictures.Create(QSize(32, 32));
    pictures.Add(typePicture, qRgb(255, 255, 255));

    const auto [inserted_, answer] = inserted(matrix->valveIsland);
    EXPECT_TRUE(answer);
    ASSERT_EQ(inserted_.size(), 1u);
    const QImage& shown = inserted_[0].image;
    const auto near = [](QColor got, QColor want) {
        return std::abs(got.red() - want.red()) <= 3 && std::abs(got.green() - want.green()) <= 3
            && std::abs(got.blue() - want.blue()) <= 3;
    };
    EXPECT_TRUE(near(shown.pixelColor(1, shown.height() / 2), QColor(0, 0, 255)));
    EXPECT_TRUE(near(shown.pixelColor(shown.width() - 2, shown.height() / 2), QColor(192, 192, 192)))
        << std::hex << shown.pixel(shown.width() - 2, shown.height() / 2);
    CRTFWriter unused;
    EXPECT_FALSE(report->InsertElementPicture(unused, nullptr, 100));
}

// ---------------------------------------------------------------- the run and the join

TEST_F(ValidationReportFrame, RunJoinsItsPartsIntoTheTargetAndLeavesNoFileBehind)
{
    QStandardPaths::setTestModeEnabled(true);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QStringList before = documents.entryList(QDir::Files);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("report.rtf"));
    DocumentTestHost::RecordingFrame frame;
    document().SetFrame(&frame);
    QString folder;
    // The project's steps describe other tests than their inputs': the user agrees to mend them.
    host->boxAnswers = {MsgBox::IDYES};
    {
        CValidationReport run(document(), format);
        folder = QFileInfo(run.PartPath(QStringLiteral("x"))).absolutePath();
        const bool joined = run.RunParts(target, false, [&](QStringList& parts) {
            EXPECT_FALSE(StatusMarking::IsMarked());
            for (const char* text : {"first part", "second part"}) {
                const QString path = run.PartPath(QStringLiteral("Qentar_SF%1.rtf").arg(parts.size(), 4, 10, QLatin1Char('0')));
                CRTFWriter rtf;
                ASSERT_GT(run.OpenReportPart(rtf, path, false), 0);
                rtf.StartParagraph(QString::fromLatin1(text), true);
                ASSERT_EQ(rtf.Close(), CRTFWriter::Success);
                parts << path;
                run.SetProgress(50);
            }
        });
        EXPECT_TRUE(joined);
        EXPECT_TRUE(QDir(folder).exists());
    }
    document().SetFrame(nullptr);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(documents.entryList(QDir::Files), before);
    QStandardPaths::setTestModeEnabled(false);
    const QString text = RtfReader::fromFile(target).text();
    EXPECT_LT(text.indexOf(QStringLiteral("first part")), text.indexOf(QStringLiteral("second part")));
    EXPECT_GE(text.indexOf(QStringLiteral("first part")), 0);
    QStringList progress = frame.steps.filter(QStringLiteral("SetProgressBar"));
    EXPECT_EQ(progress, (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 50"),
                                     QStringLiteral("SetProgressBar 50"), QStringLiteral("SetProgressBar 100"),
                                     QStringLiteral("SetProgressBar 0")}));
    EXPECT_EQ(host->boxes.size(), 1u) << "the question alone";
}

TEST_F(ValidationReportFrame, RunWritesNothingWhenTheUserKeepsTheStepsAsTheyAre)
{
    QTemporaryDir out;
    for (int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        host->boxAnswers = {answer};
        bool called = false;
        EXPECT_FALSE(report->RunParts(out.filePath(QStringLiteral("r.rtf")), true, [&](QStringList&) { called = true; }));
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("r.rtf"))));
}

TEST_F(ValidationReportFrame, RunWritesNothingForALayoutWithoutElements)
{
    CMovrekDoc empty;
    CValidationReport run(empty, format);
    QTemporaryDir out;
    bool called = false;
    EXPECT_FALSE(run.RunParts(out.filePath(QStringLiteral("r.rtf")), true, [&](QStringList&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("r.rtf"))));
}

TEST_F(ValidationReportFrame, RunSetsTheStatusMarkingOfItsReport)
{
    QTemporaryDir out;
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        bool seen = !marked;
        host->boxAnswers = {MsgBox::IDYES};
        report->RunParts(out.filePath(QStringLiteral("r.rtf")), marked,
                         [&](QStringList&) { seen = StatusMarking::IsMarked(); });
        EXPECT_EQ(seen, marked);
        EXPECT_EQ(StatusMarking::PassColour(), marked ? 4 : 3);
    }
}

// Elements and safety functions chosen together: both reports reach the target, each with its
// own header part although both name it alike.
TEST_F(ValidationReportFrame, TheReportsOfOneCallAllReachTheTarget)
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("r.rtf"));
    for (const char* text : {"element report", "safety-function report"}) {
        host->boxAnswers = {MsgBox::IDYES};
        EXPECT_TRUE(report->RunParts(target, true, [&](QStringList& parts) {
            const QString path = report->PartPath(QStringLiteral("Qentar_VALHDRd.rtf"));
            CRTFWriter rtf;
            ASSERT_GT(report->OpenReportPart(rtf, path, false), 0);
            rtf.StartParagraph(QString::fromLatin1(text), true);
            ASSERT_EQ(rtf.Close(), CRTFWriter::Success);
            parts << path;
        }));
    }
    const QString joined = RtfReader::fromFile(target).text();
    const qsizetype elements = joined.indexOf(QStringLiteral("element report"));
    EXPECT_GE(elements, 0);
    EXPECT_GT(joined.indexOf(QStringLiteral("safety-function report")), elements);
}

TEST_F(ValidationReportFrame, JoinOfARefusedPartIsReportedAndAnEmptyListSilentlyWritesNothing)
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("r.rtf"));
    EXPECT_FALSE(report->Join({}, target));
    EXPECT_TRUE(host->boxes.empty());
    const QString broken = report->PartPath(QStringLiteral("Qentar_VALHDRd.rtf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a report part");
    file.close();
    EXPECT_FALSE(report->Join({broken}, target));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Could not open file for writing")));
    EXPECT_FALSE(QFile::exists(target));
}

// ---------------------------------------------------------------- what the host asks the view

class HostReports : public ValidationReportFrame
{
protected:
    void SetUp() override
    {
        ValidationReportFrame::SetUp();
        recording.SetDocument(&document());
    }
    int saveViewData(CPrintWorkBase& work)
    {
        RTF_DOCUMENT_FORMAT documentFormat;
        return recording.SaveViewData(target, {}, format, documentFormat, &work, 0);
    }
    RecordingValidationView recording;
    const QString target = QStringLiteral("/nonexistent/report.rtf");
};

TEST_F(HostReports, StepReportsRunInAscendingOptionOrderWithTheSameTarget)
{
    CPrintWorkWord work;
    work.SetKind(300);
    for (int option : {304, 301, 307, 303, 302, 300})
        work.AddOption(option, QString());
    EXPECT_EQ(saveViewData(work), 1);
    EXPECT_EQ(recording.runs, (std::vector<int>{301, 302, 303, 304}));
    EXPECT_EQ(recording.runTargets, std::vector<QString>(4, target));
}

TEST_F(HostReports, OnlyWordWorksOfTheReportKindsAreAnswered)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CPrintWorkBase> work;
        int kind;
        int answer;
    };
    std::vector<Case> cases;
    cases.push_back({"step report, word", std::make_unique<CPrintWorkWord>(), 300, 1});
    cases.push_back({"step report, workbook", std::make_unique<CPrintWorkExcel>(), 300, 0});
    cases.push_back({"step report, coded", std::make_unique<CPrintWorkCoded>(), 300, 0});
    cases.push_back({"measures, workbook", std::make_unique<CPrintWorkExcel>(), 305, 0});
    cases.push_back({"other kind", std::make_unique<CPrintWorkWord>(), 306, 0});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.work->SetKind(c.kind);
        EXPECT_EQ(saveViewData(*c.work), c.answer);
    }
    EXPECT_TRUE(recording.runs.empty());
}

TEST_F(HostReports, WorkbookOptionsChooseGroupingAndSwitches)
{
    using Call = RecordingValidationView::WorkbookCall;
    struct Case
    {
        const char* name;
        std::vector<int> options;
        Call expected;
    };
    const Case cases[] = {
        {"by access point", {410, 411, 412, 413, 418}, {1, GROUP_IO_BY_ACCESS_POINT, 1, 1, 1, 1, 0, 0}},
        {"access point wins", {410, 414, 415, 416, 417}, {1, GROUP_IO_BY_ACCESS_POINT, 0, 0, 0, 0, 0, 0}},
        {"by module", {414, 416, 419}, {1, GROUP_IO_BY_MODULE, 1, 0, 0, 0, 1, 0}},
        {"module switches", {414, 415, 417, 420}, {1, GROUP_IO_BY_MODULE, 0, 1, 1, 0, 0, 1}},
        {"no grouping", {411, 412, 413, 415, 416, 417, 419, 420}, {1, GROUP_IO_BY_ACCESS_POINT, 0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPrintWorkExcel work;
        work.SetKind(422);
        for (int option : c.options)
            work.AddOption(option);
        recording.workbooks.clear();
        EXPECT_EQ(recording.SaveViewDataExcel(target, {}, &work, 0), 1);
        ASSERT_EQ(recording.workbooks.size(), 1u);
        const Call& got = recording.workbooks[0];
        EXPECT_EQ(got.printing, c.expected.printing);
        EXPECT_EQ(got.grouping, c.expected.grouping);
        EXPECT_EQ((std::array<int, 6>{got.a, got.b, got.c, got.d, got.e, got.f}),
                  (std::array<int, 6>{c.expected.a, c.expected.b, c.expected.c, c.expected.d, c.expected.e,
                                      c.expected.f}));
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(HostReports, WorkbookAnswerIsPassedOnAndAFailedWriteReported)
{
    struct Case
    {
        int written, answer;
        size_t boxes;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{0, 0, 1}, Case{2, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.written);
        host->boxes.clear();
        recording.workbookAnswer = c.written;
        CPrintWorkExcel work;
        work.SetKind(422);
        EXPECT_EQ(recording.SaveViewDataExcel(target, {}, &work, 0), c.answer);
        ASSERT_EQ(host->boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Could not open file for writing")));
        }
    }
    recording.workbooks.clear();
    CPrintWorkExcel matrix;
    matrix.SetKind(409);
    CPrintWorkWord word;
    word.SetKind(422);
    EXPECT_EQ(recording.SaveViewDataExcel(target, {}, &matrix, 0), 0);
    EXPECT_EQ(recording.SaveViewDataExcel(target, {}, &word, 0), 0);
    EXPECT_TRUE(recording.workbooks.empty());
}

} // namespace ValidationReportFrameTest
