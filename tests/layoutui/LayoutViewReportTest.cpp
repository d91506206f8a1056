#include "ShownLayoutView.h"
#include "GoldenFile.h"

#include "DocumentLayoutBuilder.h"
#include "tests/document/DocumentTestHost.h"
#include "tests/support/MouseInput.h"
#include "tests/support/NextModalDialog.h"
#include "tests/support/PrintingTestSupport.h"
#include "tests/support/ReadOnlyScope.h"
#include "tests/support/RtfReader.h"
#include "tests/support/TestData.h"

#include "document/CPrintWorkList.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPaperSelDlg.h"
#include "reports/CReportAssembler.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using LayoutMatrixUI::CLayoutViewBasic;
using RiskAssessmentUI::CPaperSelDlg;

namespace {

// The paper list's entries the tests choose.
constexpr int A4Landscape = 5;
constexpr int A4Portrait = 6;

// A4 landscape less the margins, and the stand-alone export's height: the page's usable box.
constexpr int UsableWidth = 16839 - 850 - 850;
constexpr int UsableHeight = 11907 - 2551 - 567 - 567;

// The report's paper of the size with its margins, as the report's parts give it.
RTF_DOCUMENT_FORMAT reportPaper(int width, int height)
{
    RTF_DOCUMENT_FORMAT format;
    format.paperWidth = width;
    format.paperHeight = height;
    format.marginLeft = format.marginRight = 850;
    format.marginTop = format.marginBottom = 567;
    return format;
}

// A layout view whose writing of the page can be followed by something that spoils the file.
class ReportView : public CLayoutViewBasic
{
public:
    std::function<void()> afterWriting;

    void WriteLayoutToRTF(RTF_FILEDATA* file, RTF_DOCUMENT_FORMAT& format, int legendCount, double legendFraction,
                          int newSection, int heading) override
    {
        CLayoutViewBasic::WriteLayoutToRTF(file, format, legendCount, legendFraction, newSection, heading);
        if (afterWriting)
            afterWriting();
    }
};

// A project with a name, description, company and date, one input on its layout, shown in the
// layout view.
struct ReportScene
{
    ReportScene()
    {
        document.SetDialogs(&dialogs);
        document.SetPrjName(QStringLiteral("Press line 4"));
        document.SetProjectDescription(QStringLiteral("Cell {A} with two robots"));
        document.SetPrjCompany(QStringLiteral("M\u00FCller Maschinenbau"));
        // Local noon: the same day in every time zone.
        document.SetPrjTime(QDateTime(QDate(2026, 3, 7), QTime(12, 0)));
        input = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(101, 1);
        input->SetRect(QRect(400, 900, 500, 400));
        layout.layOutWithDocumentFonts();
        ShowWholeLayoutPage(view, document, QSize(500, 600));
    }

    // Exports through the paper dialog answered with the entry, or cancelled for -1.
    int save(int paperEntry, const QString& file)
    {
        NextModalDialog<CPaperSelDlg> answer([paperEntry](CPaperSelDlg& shown) {
            shown.findChild<QComboBox*>(QString::number(CPaperSelDlg::IDC_PAPER))->setCurrentIndex(std::max(paperEntry, 0));
            const int button = paperEntry >= 0 ? CPaperSelDlg::IDC_OK : CPaperSelDlg::IDC_CANCEL;
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(button)), Qt::LeftButton);
        });
        return view.SaveLayoutToRTF(file);
    }
    QString path(const QString& name = QStringLiteral("layout.rtf")) const { return folder.filePath(name); }
    // The drawing of the layout page as the report's part writes it.
    QImage reportDrawing(const QString& name)
    {
        RTF_DOCUMENT_FORMAT format = reportPaper(16839, 11907);
        CRTFWriter file;
        EXPECT_EQ(file.Open(path(name), QStringLiteral("Times New Roman;Arial"), document.BuildColorList(), format),
                  CRTFWriter::Success);
        view.WriteLayoutToRTF(&file, format, 0, 0.1, 1, 1);
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        const std::vector<RtfReader::Picture> pictures = RtfReader::fromFile(path(name)).pictures();
        return pictures.size() == 1 ? pictures[0].image : QImage();
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    ReportView view;
    QTemporaryDir folder;
    LayoutMatrixSpace::CLayoutInputElement* input = nullptr;
};

// The PDF the word processor makes of the RTF file, in the folder; empty, with the failure
// reported, when it makes none.
QString convertedToPdf(const QString& rtf, const QString& folder)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "soffice (libreoffice-writer-nogui) is needed to check the file it reads";
        return {};
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    QProcess convert;
    convert.setProcessEnvironment(environment);
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(home.filePath("profile")).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                            QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, rtf});
    if (!convert.waitForFinished(300000)) {
        ADD_FAILURE() << "soffice did not finish";
        return {};
    }
    const QString output = QString::fromLocal8Bit(convert.readAll());
    const QString pdf = QDir(folder).filePath(QFileInfo(rtf).completeBaseName() + QStringLiteral(".pdf"));
    if (convert.exitCode() != 0 || !QFile::exists(pdf)) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return pdf;
}

// The row's source with the project date masked.
QByteArray maskedDate(QByteArray row)
{
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d"));
    return QString::fromLatin1(row).replace(date, QStringLiteral("##/##/####")).toLatin1();
}

// The reviewed fragment of the name in tests/data/rtf (regenerated as GoldenFile.h says).
::testing::AssertionResult golden(const QByteArray& written, const char* name)
{
    return GoldenFile::Matches(written, QStringLiteral("rtf/%1").arg(QLatin1String(name)));
}

} // namespace

TEST(LayoutViewReport, TheExportIsOneLandscapePageOfTitleDrawingAndTitleBlock)
{
    ReportScene s;
    s.document.SetRptStyle(0);
    ASSERT_EQ(s.save(A4Landscape, s.path()), 1);
    EXPECT_EQ(s.app.openedWithWord, QStringList{s.path() + QStringLiteral(" ask")});
    EXPECT_TRUE(s.app.boxes.empty());

    const RtfReader rtf = RtfReader::fromFile(s.path());
    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.value("paperw"), 16839);
    EXPECT_EQ(rtf.value("paperh"), 11907);
    EXPECT_EQ(rtf.value("pgwsxn"), 16839);
    EXPECT_EQ(rtf.value("pghsxn"), 11907);
    EXPECT_EQ(rtf.count("lndscpsxn"), 1);
    EXPECT_EQ(rtf.value("ansicpg"), 1252);
    EXPECT_EQ(rtf.value("deflang"), 1031);
    EXPECT_EQ(rtf.count("sect"), 0) << "no section of its own in the stand-alone file";
    EXPECT_EQ(rtf.count("outlinelevel"), 0) << "no heading";
    EXPECT_EQ(rtf.count("footer"), 0);

    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].edges(), std::vector<int>{UsableWidth});
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("INPUT AND OUTPUT ELEMENT DISTRIBUTION"));
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
    EXPECT_TRUE(rows[0].has("trpaddl70"));
    EXPECT_EQ(rows[1].edges(), std::vector<int>{UsableWidth}) << "no legend column";
    EXPECT_TRUE(rows[1].cells[0].has("clvmgf"));
    EXPECT_TRUE(rows[1].cells[0].has("clcbpat3"));
    EXPECT_TRUE(rows[1].has("trpaddt0"));
    EXPECT_EQ(rows[2].edges(), std::vector<int>({2649, 5677, 12489, 14003, UsableWidth}));
    EXPECT_TRUE(rows[2].has(QByteArray("trrh") + QByteArray::number(int(UsableHeight * 0.1))));
    EXPECT_TRUE(rows[2].cells[0].has("clvertalc"));
    EXPECT_TRUE(rows[2].cells[1].has("clvertalt"));
    const QStringList texts{rows[2].cells[1].text, rows[2].cells[2].text, rows[2].cells[3].text, rows[2].cells[4].text};
    EXPECT_EQ(texts, QStringList({QStringLiteral("Project Name:\n\nPress line 4"),
                                  QStringLiteral("Project description:\n\nCell {A} with two robots"),
                                  QStringLiteral("Company:\n\nM\u00FCller Maschinenbau"),
                                  QStringLiteral("Date:\n\n07/03/2026")}));

    // Sizes follow the unit u = H x 0.025 / 20: the title and the title block 1.5 u.
    const int unit = int(UsableHeight * 0.025 / 20);
    EXPECT_TRUE(rows[0].source.contains("\\fs" + QByteArray::number(int(unit * 1.5)) + "\\b\\"));
    EXPECT_TRUE(rows[2].source.contains("\\fs" + QByteArray::number(int(unit * 1.5)) + "\\b0\\"));
    const std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthGoal, UsableWidth);
    EXPECT_EQ(pictures[0].heightGoal, UsableHeight);
    EXPECT_EQ(pictures[0].image.size(), QSize(UsableWidth * 200 / 1440, UsableHeight * 200 / 1440)) << "200 dpi";
    const QImage& drawing = pictures[0].image;
    int drawn = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            drawn += drawing.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 0) << "the input is drawn";

    EXPECT_TRUE(golden(rows[0].source, "layout-title-row.rtf"));
    EXPECT_TRUE(golden(maskedDate(rows[2].source), "layout-title-block.rtf"));
}

TEST(LayoutViewReport, TheSectionTurnsAsTheLayoutsPaperWhateverPaperWasChosen)
{
    const struct
    {
        int layoutOption; // the project's layout paper, 0 for the default A4 landscape
        int paperEntry;
        int width;
        int height;
        bool landscape;
    } cases[] = {
        {0, A4Portrait, 16839, 11907, true},
        {207, A4Landscape, 11907, 16839, false},
        {207, A4Portrait, 11907, 16839, false},
    };
    for (const auto& c : cases) {
        ReportScene s;
        if (c.layoutOption) {
            CPrintWorkList& works = s.document.GetPrintWork();
            works.RemoveAll();
            works.Add(std::make_unique<CPrintWorkWord>());
            works.AddOption(CPrintWorkList::MainReportKind, c.layoutOption, QString());
        }
        ASSERT_EQ(s.save(c.paperEntry, s.path()), 1);
        const RtfReader rtf = RtfReader::fromFile(s.path());
        EXPECT_EQ(rtf.value("pgwsxn"), c.width) << c.layoutOption << " " << c.paperEntry;
        EXPECT_EQ(rtf.value("pghsxn"), c.height) << c.layoutOption << " " << c.paperEntry;
        EXPECT_EQ(rtf.count("lndscpsxn"), c.landscape ? 1 : 0) << c.layoutOption << " " << c.paperEntry;
        EXPECT_EQ(rtf.rows().back().edges().back(), c.width - 1700);
    }
}

TEST(LayoutViewReport, TheReportsDrawingShowsNoSelectionAndLeavesTheSelectionAsItWas)
{
    ReportScene s;
    const QImage unselected = s.reportDrawing(QStringLiteral("plain.rtf"));
    ASSERT_FALSE(unselected.isNull());
    s.view.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    const QPoint onInput = s.view.DocToClient(s.input->GetCenterPoint());
    SendMouse(s.view.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, onInput);
    SendMouse(s.view.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, onInput);
    ASSERT_EQ(s.view.GetSelectedItem(), s.input) << "the user selected the input";
    EXPECT_EQ(s.reportDrawing(QStringLiteral("selected.rtf")), unselected) << "no handles on paper";
    EXPECT_EQ(s.view.GetSelectedItem(), s.input);
}

TEST(LayoutViewReport, TheReportsDrawingHoldsAnElementBeyondThePageInItsProportions)
{
    ReportScene s;
    // A square dropped across the page's right edge (the page is 1900 wide).
    auto& beyond = s.layout.place<LayoutMatrixSpace::CLayoutInputElement>(102, 1);
    beyond.SetRect(QRect(1700, 1200, 600, 600));
    const QImage drawing = s.reportDrawing(QStringLiteral("beyond.rtf"));
    ASSERT_FALSE(drawing.isNull());
    // The painted columns and rows: the drawing is centred on white, the square whole and square.
    int left = drawing.width(), right = -1, top = drawing.height(), bottom = -1;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_LT(right, drawing.width() - 1) << "nothing runs into the picture's edge";
    // Page and square span 2300 x 2970 units, fitted by the height and centred: the inputs'
    // ink runs from the first input's left (400) to the square's right (2300).
    const double scale = double(drawing.height()) / 2970;
    const double margin = (drawing.width() - 2300 * scale) / 2;
    EXPECT_NEAR(left, margin + 400 * scale, 3) << left << ".." << right;
    EXPECT_NEAR(right + 1, margin + 2300 * scale, 3) << left << ".." << right;
}

TEST(LayoutViewReport, TheWordProcessorMakesOneLandscapePageOfTheExport)
{
    ReportScene s;
    ASSERT_EQ(s.save(A4Landscape, s.path()), 1);
    const QString pdf = convertedToPdf(s.path(), s.folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(fileBytes(pdf)));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "the page is turned";
}

TEST(LayoutViewReport, InTheReportTheDrawingSharesThePageOfItsTitleUnderThePageFrame)
{
    struct Case
    {
        int fontSize;
        QSize logo;
    };
    for (const Case c : {Case{9, QSize()}, Case{16, QSize(100, 300)}}) {
        SCOPED_TRACE(c.fontSize);
        ReportScene s;
        s.document.SetReportGlobalFontsize(c.fontSize);
        if (!c.logo.isEmpty()) {
            QImage logo(c.logo, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            ASSERT_TRUE(logo.save(s.path(QStringLiteral("logo.png"))));
            ASSERT_NE(s.document.SetLogoPicture(s.path(QStringLiteral("logo.png"))), 0);
        }
        // The report's first part gives every page its header and footer.
        CRTFWriter information;
        ASSERT_EQ(s.document.OpenReportPart(information, s.path(QStringLiteral("information.rtf"))), 1);
        s.document.DoPrintHeaderandFooter(&information);
        information.StartParagraph(QStringLiteral("Project information"), false);
        ASSERT_EQ(s.document.CloseReportPart(information), 1);
        CRTFWriter layout;
        RTF_DOCUMENT_FORMAT format = reportPaper(s.document.GetLayoutWidth(), s.document.GetLayoutHeight());
        ASSERT_EQ(layout.Open(s.path(), QStringLiteral("Times New Roman;Arial"), s.document.BuildColorList(), format),
                  CRTFWriter::Success);
        s.document.GenerateListTable(&layout, 0, 1);
        s.view.WriteLayoutToRTF(&layout, format, 0, 0.1, 1, 1);
        ASSERT_EQ(layout.Close(), CRTFWriter::Success);
        CReportAssembler report;
        ASSERT_TRUE(report.AddPart(s.path(QStringLiteral("information.rtf"))));
        ASSERT_TRUE(report.AddPart(s.path()));
        ASSERT_TRUE(report.Save(s.path(QStringLiteral("report.rtf"))));

        const QString pdf = convertedToPdf(s.path(QStringLiteral("report.rtf")), s.folder.path());
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(PdfPageCount(pdf), 2) << "the information, then the layout's heading, title, drawing and title block";
    }
}

TEST(LayoutViewReport, TheReportsPageHasItsHeadingItsReserveAndASectionOfItsOwn)
{
    ReportScene s;
    s.document.SetRptStyle(1);
    RTF_DOCUMENT_FORMAT format = reportPaper(11907, 16839);
    CRTFWriter file;
    ASSERT_EQ(file.Open(s.path(), QStringLiteral("Times New Roman;Arial"), s.document.BuildColorList(), format),
              CRTFWriter::Success);
    file.StartParagraph(QStringLiteral("Before"), false);
    file.GetParagraphFormat().fontSize = 20;
    s.view.WriteLayoutToRTF(&file, format, 0, 0.1, 1, 1);
    EXPECT_EQ(file.GetParagraphFormat().fontSize, 20);
    EXPECT_EQ(file.GetParagraphFormat().leftIndent, 0);
    EXPECT_FALSE(file.GetParagraphFormat().tableText);
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingLeft, 70);
    file.StartParagraph(QStringLiteral("After"), true);
    ASSERT_EQ(file.Close(), CRTFWriter::Success);

    const RtfReader rtf = RtfReader::fromFile(s.path());
    ASSERT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.count("sect"), 2) << "the layout's section and the one after it";
    EXPECT_EQ(rtf.count("lndscpsxn"), 1);
    EXPECT_EQ(rtf.count("footer"), 1);
    EXPECT_TRUE(rtf.text().startsWith(QStringLiteral("BeforeLayout\n"))) << rtf.text().toStdString();
    EXPECT_TRUE(rtf.text().endsWith(QStringLiteral("|After")));
    const std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // The report's header and footer take their room from the drawing.
    EXPECT_GT(s.document.ReportPageFrameExcess(567, 567), 0);
    EXPECT_EQ(pictures[0].heightGoal, 11907 - 3118 - 567 - 567 - s.document.ReportPageFrameExcess(567, 567));
}

TEST(LayoutViewReport, TheLegendListsTheTypesOnTheLayoutBesideTheDrawing)
{
    ReportScene s;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    s.app.elementTypes[1] = MatrixTableItem{0, 101, 0, 0, QStringLiteral("Emergency stop"), QStringLiteral("I")};
    s.app.elementTypes[2] = MatrixTableItem{1, 201, 0, 0, QStringLiteral("Contactor"), QStringLiteral("O")};
    s.app.elementPictures[1] = picture;
    s.app.elementPictures[2] = picture;
    CRTFWriter file;
    RTF_DOCUMENT_FORMAT format;
    format.paperWidth = 16839;
    format.paperHeight = 11907;
    ASSERT_EQ(file.Open(s.path(), QStringLiteral("Times New Roman;Arial"), s.document.BuildColorList(), format),
              CRTFWriter::Success);
    s.view.WriteLayoutToRTF(&file, format, 1, 0.1, 0, 0);
    ASSERT_EQ(file.Close(), CRTFWriter::Success);

    const std::vector<RtfReader::Row> rows = RtfReader::fromFile(s.path()).rows();
    ASSERT_EQ(rows.size(), 5u) << "title, drawing with the legend's heading, one type, closing row, title block";
    const int width = 16839;
    const int drawing = width - int(width * 0.1);
    EXPECT_EQ(rows[1].edges(), std::vector<int>({drawing, width}));
    EXPECT_EQ(rows[1].cells[1].text, QStringLiteral("ELEMENTS LEGEND"));
    const int bodySize = int(int((11907 - 2551) * 0.025 / 20) * 1.25);
    EXPECT_TRUE(rows[1].source.contains("\\fs" + QByteArray::number(bodySize) + "\\b0 ")) << "1.25 u";
    EXPECT_EQ(rows[2].edges(), std::vector<int>({drawing, drawing + 567, width}));
    EXPECT_TRUE(rows[2].cells[0].has("clvmrg"));
    EXPECT_EQ(rows[2].cells[2].text, QStringLiteral("Emergency stop"));
    EXPECT_TRUE(rows[3].cells[0].has("clvmrg")) << "both types had a picture";
    EXPECT_EQ(rows[3].edges(), std::vector<int>({drawing, width}));
}

TEST(LayoutViewReport, TheTitleBlockFitsTheLogoIntoItsFirstColumnAndReadsZerosWithoutADate)
{
    ReportScene s;
    s.document.SetPrjTime(QDateTime());
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString logoFile = s.path(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoFile));
    ASSERT_NE(s.document.SetLogoPicture(logoFile), 0);
    ASSERT_EQ(s.save(A4Landscape, s.path()), 1);

    const RtfReader rtf = RtfReader::fromFile(s.path());
    EXPECT_EQ(rtf.rows().back().cells[4].text, QStringLiteral("Date:\n\n00/00/0000"));
    const std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 2u);
    // The row is 0.1 H high; the logo takes that less 40 u, its width following.
    const int height = int(UsableHeight * 0.1) - 40 * int(UsableHeight * 0.025 / 20);
    EXPECT_EQ(pictures[1].heightGoal, height);
    EXPECT_EQ(pictures[1].widthGoal, height * 3);
    EXPECT_LE(pictures[1].widthGoal, int(UsableWidth * 0.175));
}

TEST(LayoutViewReport, CancelOrAFileThatCannotBeWrittenLeavesNoFileAndOffersNothing)
{
    ReportScene s;
    s.app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("ERROR_FILE_INUSE")}] = QStringLiteral("File in use.");
    EXPECT_EQ(s.save(-1, s.path()), 0);
    EXPECT_TRUE(s.app.boxes.empty());

    const QString missing = s.path(QStringLiteral("none/layout.rtf"));
    EXPECT_EQ(s.save(A4Landscape, missing), 0);
    ASSERT_EQ(s.app.boxes.size(), 1u);
    EXPECT_TRUE(s.app.boxes[0].prompt.startsWith(QStringLiteral("File in use.")));
    EXPECT_TRUE(s.app.boxes[0].prompt.contains(missing));

    // The folder is taken away while the page is written: the file cannot be put there.
    const QString inner = s.path(QStringLiteral("inner"));
    ASSERT_TRUE(QDir().mkpath(inner));
    std::optional<ReadOnlyScope> readOnly;
    s.view.afterWriting = [&] { readOnly.emplace(inner, inner + QStringLiteral("/layout.rtf")); };
    EXPECT_EQ(s.save(A4Landscape, inner + QStringLiteral("/layout.rtf")), 0);
    readOnly.reset();
    EXPECT_EQ(s.app.boxes.size(), 2u);
    EXPECT_TRUE(QDir(inner).isEmpty());
    EXPECT_TRUE(s.app.openedWithWord.isEmpty());
    EXPECT_FALSE(QFile::exists(s.path()));
}

TEST(LayoutViewReport, TheLayoutDocumentCommandSavesUnderTheChosenNameEvenForAReadOnlyUser)
{
    ReportScene s;
    s.app.canEdit = false;
    s.app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_RTF")}] =
        QStringLiteral("Rich Text Format (*.rtf)|*.rtf||");
    s.dialogs.saveFile = s.path(QStringLiteral("chosen.rtf"));
    NextModalDialog<CPaperSelDlg> answer([](CPaperSelDlg& shown) { shown.accept(); });
    EXPECT_TRUE(s.view.OnViewCommand(CLayoutViewBasic::ExportLayoutDocumentCommand));
    EXPECT_EQ(s.dialogs.saveFileRequests, QStringList{QStringLiteral("Press line 4|*.rtf|Rich Text Format (*.rtf)|*.rtf||")});
    EXPECT_TRUE(RtfReader::fromFile(s.dialogs.saveFile).isWellFormed());
    EXPECT_FALSE(s.document.IsModified()) << "writing the layout changes nothing of the project";
}

