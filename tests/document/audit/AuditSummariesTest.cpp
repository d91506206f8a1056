#include "../DocumentTestHost.h"
#include "TestData.h"
#include "../WorkbookApp.h"
#include "XlsxSheetReader.h"

#include "document/audit/CAuditDoc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace Audit;
using DocumentTestHost::DocumentApp;
using DocumentTestHost::FixedClock;
using DocumentTestHost::RecordingFrame;

constexpr quint32 Grey = 0x808080u;
constexpr quint32 Orange = 0x40C0FFu; // COLORREF: red FF, green C0, blue 40

CScoreQuestions offeringQuestion(const QString& text, const std::vector<const Score*>& offered, bool personnel)
{
    CScoreQuestions made(text, {}, personnel);
    for (const Score* score : offered)
        made.addAnswer(*score);
    return made;
}

// Scores High (3, 1.5 more with personnel, red) and Low (1, green); ranges Urgent 4 to 10
// and Later 2 to 3; criteria Guards (two questions), Empty (none) and Controls (one).
AuditTemplate sampleTemplate()
{
    Score high(QStringLiteral("High"), 3.0f, 1.5f, 0x0000FFu, QStringLiteral("Act now"));
    Score low(QStringLiteral("Low"), 1.0f, 0x00FF00u);
    Priorities urgent(QStringLiteral("Urgent"), 4.0f, 10.0f, 0xFF0000u);
    Priorities later(QStringLiteral("Later"), 2.0f, 3.0f, 0x00FFFFu);
    CriteriosDeAnalisis guards(QStringLiteral("Guards"), Grey);
    CScoreQuestions fixed = offeringQuestion(QStringLiteral("Fixed guards in place?"), {&high, &low}, true);
    CScoreQuestions doors = offeringQuestion(QStringLiteral("Doors interlocked?"), {&low}, false);
    guards.setQuestions({&fixed, &doors});
    CriteriosDeAnalisis empty(QStringLiteral("Empty"), 0x00FFFFu);
    CriteriosDeAnalisis controls(QStringLiteral("Controls"), Orange);
    CScoreQuestions stop = offeringQuestion(QStringLiteral("Stop reachable?"), {&high, &low}, false);
    controls.setQuestions({&stop});
    AuditTemplate made;
    made.setScores({&high, &low});
    made.setPriorities({&urgent, &later});
    made.setCriteriosDeAnalisis({&guards, &empty, &controls});
    return made;
}

Criterio answer(const QString& criterion, const QString& question, const QString& chosen, bool personnel = false)
{
    Criterio made;
    made.setCriterio(criterion);
    made.setDesc(question);
    made.setPrioridad(chosen);
    made.setPersonnelAccess(personnel ? 1 : 0);
    made.setComment(QStringLiteral("Seen ") + question);
    return made;
}

CAuditMachine* addMachine(CAuditDoc& audit, const QString& name, const std::vector<Criterio>& answers)
{
    auto* machine = new CAuditMachine(name, name + QStringLiteral(" model"), name + QStringLiteral(" serial"));
    machine->SetComment(name + QStringLiteral(" comment"));
    for (Criterio given : answers)
        machine->AddCriterios({&given});
    return audit.addMachine(machine);
}

// Press: High with personnel (4.5) and Low (1): 5.5; three Guards rows, one of a question the
// template does not offer, then Controls unanswered: no range while questions lack answers.
// Saw: High with personnel alone, 4.5, Urgent.
void fillSample(CAuditDoc& audit)
{
    audit.setAuditTemplate(sampleTemplate());
    addMachine(audit, QStringLiteral("Press"),
               {answer("Guards", "Fixed guards in place?", "High", true), answer("Guards", "Doors interlocked?", "Low"),
                answer("Guards", "Not in the template?", "High"), answer("Controls", "Stop reachable?", "")});
    addMachine(audit, QStringLiteral("Saw"), {answer("Guards", "Fixed guards in place?", "High", true)});
}

struct AuditSummaries : ::testing::Test
{
    WorkbookApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RecordingFrame frame;
    CAuditDoc& audit = document.GetAuditDocument();
    const QString summaryName = QStringLiteral("Summary");
    const QString unused = QStringLiteral("unused");

    AuditSummaries() { document.SetFrame(&frame); }

    QStringList leftFiles() const { return QDir(app.tempFolder).entryList(QDir::Files); }
    // The file handed over; fails the test unless there is exactly one.
    QString written() const
    {
        EXPECT_EQ(app.opened.size(), 1u);
        return app.opened.empty() ? QString() : app.opened.front();
    }
};

struct ExpectedCell
{
    quint32 row, column; // from 0
    const char* text;
    const char* fill;    // RRGGBB
    int rotation = 0;
};

void expectCells(const QString& path, int sheet, const std::vector<ExpectedCell>& expected)
{
    const XlsxCells cells = readXlsxSheet(path, sheet);
    const std::vector<XlsxStyle> styles = readXlsxStyles(path);
    for (const ExpectedCell& cell : expected) {
        const auto found = cells.find({cell.row, cell.column});
        ASSERT_NE(found, cells.end()) << "sheet " << sheet << " row " << cell.row << " column " << cell.column;
        EXPECT_EQ(found->second.text, QString::fromUtf8(cell.text)) << cell.row << "," << cell.column;
        ASSERT_LT(size_t(found->second.style), styles.size());
        const XlsxStyle& style = styles[size_t(found->second.style)];
        EXPECT_EQ(style.fill, QString::fromLatin1(cell.fill)) << cell.row << "," << cell.column;
        EXPECT_EQ(style.rotation, cell.rotation) << cell.row << "," << cell.column;
        EXPECT_EQ(style.fontName, "Arial");
        EXPECT_EQ(style.top, "thin");
        EXPECT_EQ(style.horizontal, "center");
        EXPECT_TRUE(style.wrap);
    }
}

TEST_F(AuditSummaries, TheSummaryWorkbookHoldsASheetPerMachineAfterTheSummary)
{
    fillSample(audit);
    QString invalid = QStringLiteral("untouched");
    ASSERT_EQ(audit.SaveAsXLSSummary(&summaryName, &unused, invalid), 1);
    EXPECT_EQ(invalid, "untouched");
    const QString path = written();
    EXPECT_TRUE(path.startsWith(app.tempFolder + QLatin1Char('/')));
    EXPECT_TRUE(path.endsWith(".xlsx"));
    EXPECT_EQ(readXlsxSheetNames(path), (std::vector<QString>{"Summary", "Press", "Saw"}));
    EXPECT_EQ(readXlsxMergedRanges(path, 1), (std::vector<QString>{"G1:H1"}));
    expectCells(path, 1,
                {{0, 6, "Guards", "808080"}, {0, 8, "Controls", "FFC040"},
                 {1, 0, "Machine Name", "C8C8C8"}, {1, 3, "Score", "C8C8C8"}, {1, 5, "Comment", "C8C8C8"},
                 {1, 6, "Fixed guards in place?", "808080", 90}, {1, 7, "Doors interlocked?", "808080", 90},
                 {1, 8, "Stop reachable?", "FFC040", 90},
                 {2, 0, "Press", "FFFFFF"}, {2, 1, "Press model", "FFFFFF"}, {2, 2, "Press serial", "FFFFFF"},
                 {2, 3, "5.500000", "FFFFFF"}, {2, 4, "", "FFFFFF"}, {2, 5, "Press comment", "FFFFFF"},
                 {2, 6, "High", "FF0000"}, {2, 7, "Low", "00FF00"}, {2, 8, "", "FFFFFF"},
                 {3, 0, "Saw", "FFFFFF"}, {3, 3, "4.500000", "FFFFFF"}, {3, 4, "Urgent", "0000FF"},
                 {3, 6, "High", "FF0000"}, {3, 7, "", "FFFFFF"}});
    EXPECT_EQ(readXlsxSheet(path, 1).count({1, 9}), 0u) << "the criterion without questions has no column";
    // Question columns fit their widest text: "Controls" is wider than "High".
    const std::map<quint32, double> widths = readXlsxColumnWidths(path, 1);
    ASSERT_EQ(widths.count(6), 1u);
    ASSERT_EQ(widths.count(8), 1u);
    EXPECT_GT(widths.at(8), widths.at(6));
    EXPECT_EQ(widths.count(5), 0u);
    EXPECT_EQ(frame.steps, (QStringList{"SetProgressBar 0", "SetProgressBar 0",
                                        "SetStatusBarText Writing Summary of Machine: Press, step 1 of 2",
                                        "SetProgressBar 0",
                                        "SetStatusBarText Writing Summary of Machine: Saw, step 1 of 2",
                                        "SetProgressBar 50",
                                        "SetStatusBarText Writing Machine Sheet: Press, step 2 of 2",
                                        "SetProgressBar 0",
                                        "SetStatusBarText Writing Machine Sheet: Saw, step 2 of 2",
                                        "SetProgressBar 50"}));
}

TEST_F(AuditSummaries, AMachineSheetShowsItsHeaderAndOneRowPerAnswer)
{
    fillSample(audit);
    const CAuditMachine& press = *audit.getMachines().front();
    ASSERT_EQ(audit.SaveAsXLSMachineSummary(&summaryName, &unused, press), 1);
    const QString path = written();
    EXPECT_EQ(readXlsxSheetNames(path), (std::vector<QString>{"Summary"}));
    EXPECT_EQ(readXlsxMergedRanges(path),
              (std::vector<QString>{"B1:C1", "B2:C2", "B3:C3", "B4:C4", "B5:C5", "B6:C6", "D1:D6", "A7:A9"}));
    expectCells(path, 1,
                {{0, 0, "Machine Name:", "C8C8C8"}, {0, 1, "Press", "FFFFFF"}, {0, 3, "Comment", "C8C8C8"},
                 {1, 1, "Press model", "FFFFFF"}, {2, 1, "Press serial", "FFFFFF"},
                 {3, 0, "Score:", "C8C8C8"}, {3, 1, "5.50", "FFFFFF"},
                 {4, 0, "Priority:", "C8C8C8"}, {4, 1, "", "FFFFFF"},
                 {5, 0, "Comment:", "C8C8C8"}, {5, 1, "Press comment", "FFFFFF"},
                 {6, 0, "Guards", "808080"}, {6, 1, "Fixed guards in place?", "00FFD8"},
                 {6, 2, "High", "FF0000"}, {6, 3, "Seen Fixed guards in place?", "FFFFFF"},
                 {7, 1, "Doors interlocked?", "FFFFFF"}, {7, 2, "Low", "00FF00"},
                 {8, 1, "Not in the template?", "FFFFFF"}, {8, 2, "", "FFFFFF"},
                 {9, 0, "Controls", "FFC040"}, {9, 1, "Stop reachable?", "FFFFFF"}, {9, 2, "", "FFFFFF"}});
    const XlsxCells cells = readXlsxSheet(path);
    EXPECT_EQ(cells.at({7, 0}).text, "") << "a merged row writes no name";
    // Column B is 32 characters wide; the file adds the cell's margin.
    const std::map<quint32, double> widths = readXlsxColumnWidths(path);
    ASSERT_EQ(widths.count(1), 1u);
    EXPECT_NEAR(widths.at(1), 32.71, 0.01);
    EXPECT_TRUE(frame.steps.isEmpty()) << frame.steps.join('\n').toStdString();
}

TEST_F(AuditSummaries, SheetNamesTheWorkbookWouldRefuseNameTheLaterMachine)
{
    // Each pair is refused with its second name.
    const QStringList pairs[] = {
        {"Line-1", "Line/1"},
        {"A", "a"},
        {"Press", "SUMMARY"},
        {"Press", ""},
        {"Press", "?*"},
        {QString(31, 'x') + "1", QString(31, 'x') + "2"},
    };
    for (const QStringList& names : pairs) {
        audit.emptyMachines();
        for (const QString& name : names)
            addMachine(audit, name, {});
        QString invalid = QStringLiteral("untouched");
        EXPECT_EQ(audit.SaveAsXLSSummary(&summaryName, &unused, invalid), 0) << names.join(',').toStdString();
        EXPECT_EQ(invalid, names.back());
    }
    EXPECT_TRUE(app.opened.empty());
    EXPECT_TRUE(leftFiles().isEmpty());
}

TEST_F(AuditSummaries, WorkbooksThatCannotBeWrittenOrHandedOverLeaveNoFile)
{
    fillSample(audit);
    const CAuditMachine& press = *audit.getMachines().front();
    QString invalid;
    EXPECT_EQ(audit.SaveAsXLSSummary(nullptr, &unused, invalid), 2);
    EXPECT_EQ(audit.SaveAsXLSSummary(&summaryName, nullptr, invalid), 2);
    EXPECT_EQ(audit.SaveAsXLSMachineSummary(nullptr, &unused, press), 0);
    EXPECT_EQ(audit.SaveAsXLSMachineSummary(&summaryName, nullptr, press), 0);
    const QString refusedName = QStringLiteral("[]");
    EXPECT_EQ(audit.SaveAsXLSMachineSummary(&refusedName, &unused, press), 0);
    EXPECT_TRUE(app.opened.empty());

    app.openAnswer = 0;
    EXPECT_EQ(audit.SaveAsXLSSummary(&summaryName, &unused, invalid), 2);
    EXPECT_EQ(audit.SaveAsXLSMachineSummary(&summaryName, &unused, press), 0);
    EXPECT_EQ(app.opened.size(), 2u);
    EXPECT_TRUE(leftFiles().isEmpty());

    app.openAnswer = 1;
    app.tempFolder = app.temporary.filePath("missing");
    EXPECT_EQ(audit.SaveAsXLSSummary(&summaryName, &unused, invalid), 2);
    app.tempFolder.clear();
    EXPECT_EQ(audit.SaveAsXLSMachineSummary(&summaryName, &unused, press), 0);
    EXPECT_EQ(app.opened.size(), 2u);
}

TEST(AuditCSVRow, QuotesAllButPlainNumbersAndJoinsLines)
{
    QStringList lines{"before"};
    const QStringList fields{"12", "1.5", "-1.5", "1,5", "", "a\r\nb", "c\n", "say \"hi\"", "x\ny\r\n"};
    EXPECT_EQ(CAuditDoc::saveRowCSV(lines, &fields), 1);
    EXPECT_EQ(lines, (QStringList{"before", R"("12";1.5;"-1.5";"1,5";;"a, b";"c ";"say ""hi""";"x, y ")"}));
    EXPECT_EQ(CAuditDoc::saveRowCSV(lines, nullptr), 0);
    EXPECT_EQ(lines.size(), 2);
}

// The file form of the project's CSV: a UTF-8 byte order mark, then the lines in UTF-8,
// each ending in CR LF.
QByteArray csvFileLines(const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += (line + QStringLiteral("\r\n")).toUtf8();
    return bytes;
}

TEST_F(AuditSummaries, TheCSVFileHoldsAHeaderAndALinePerMachine)
{
    fillSample(audit);
    document.SetTitle(QStringLiteral("Plant Ü"));
    document.SetPrjCompany(QStringLiteral("ACME; Ltd"));
    document.SetPrjResponsible(QStringLiteral("Ana"));
    document.SetPrjTime(QDateTime(QDate(2026, 3, 7), QTime(12, 0), Qt::LocalTime));
    const QString path = app.temporary.filePath("audit.csv");
    ASSERT_EQ(audit.SaveToCSV(path), 1);
    const QString project = R"("Plant Ü";"ACME; Ltd";"Ana";"07/03/2026")";
    EXPECT_EQ(fileBytes(path),
              csvFileLines({R"("FileName";"Company name";"Person Responsible";"Date";"Machine Name";"Model Name";)"
                          R"("Serial Number";"Score";"Priority";"Comment";"Fixed guards in place?";)"
                          R"("Doors interlocked?";"Stop reachable?")",
                          project + R"(;"Press";"Press model";"Press serial";5.50;;"Press comment";"High";"Low";)",
                          project + R"(;"Saw";"Saw model";"Saw serial";4.50;"Urgent";"Saw comment";"High";;)"}));
}

TEST_F(AuditSummaries, ACSVFileWithoutCriteriaHasTenHeaderFields)
{
    addMachine(audit, QStringLiteral("Press"), {});
    document.SetFrame(nullptr);
    const QString path = app.temporary.filePath("bare.csv");
    ASSERT_EQ(audit.SaveToCSV(path), 1);
    EXPECT_EQ(fileBytes(path),
              csvFileLines({R"("FileName";"Company name";"Person Responsible";"Date";"Machine Name";"Model Name";)"
                          R"("Serial Number";"Score";"Priority";"Comment")",
                          R"("";;;;"Press";"Press model";"Press serial";0.00;;"Press comment")"}));
}

TEST_F(AuditSummaries, ACSVFileThatCannotBeWrittenIsNotMade)
{
    fillSample(audit);
    EXPECT_EQ(audit.SaveToCSV(app.temporary.filePath("missing/audit.csv")), 0);
    EXPECT_FALSE(QFile::exists(app.temporary.filePath("missing/audit.csv")));
    // A folder in the file's place stays a folder.
    ASSERT_TRUE(QDir(app.temporary.path()).mkdir("taken.csv"));
    EXPECT_EQ(audit.SaveToCSV(app.temporary.filePath("taken.csv")), 0);
    EXPECT_TRUE(QFileInfo(app.temporary.filePath("taken.csv")).isDir());
}

} // namespace
