#include "../document/DocumentTestHost.h"
#include "DocumentLayoutBuilder.h"
#include "GoldenFile.h"
#include "MatrixLayoutFixture.h"
#include "ReadOnlyScope.h"
#include "XlsxSheetReader.h"
#include "XlsxWorkbookDump.h"

#include "layout/CLayoutInputElement.h"
#include "platform/MessageBoxStyles.h"
#include "reports/workbooks/ReqMatrix.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using Names = std::vector<QString>;

namespace {

// The application with the colours of the element types and, after the message boxes, the
// texts a test sets.
struct MatrixApp : DocumentTestHost::DocumentApp
{
    std::map<int16_t, uint32_t> colours{{FixtureTypes::Input, 43}, {FixtureTypes::Output, 10}};
    int GetLayoutElementsColorMapping(std::map<int16_t, uint32_t>& mapping) const override
    {
        mapping = colours;
        return 1;
    }
    void translate(const char* key, const QString& text, const char* section = "RODEDEZAV_UI")
    {
        texts[{QString::fromLatin1(section), QString::fromLatin1(key)}] = text;
    }
};

// What the module views hand the driver; split mode with PL matrices by default.
struct Request
{
    int printing = 0;
    std::set<long> accessPoints{1, 2};
    int splitZones = 1;
    int printPLMatrix = 1;
    int printLayoutSheet = 0;
    QImage picture;

    Request& validation()
    {
        printing = 1;
        return *this;
    }
    Request& whole()
    {
        splitZones = 0;
        return *this;
    }
    Request& withoutPL()
    {
        printPLMatrix = 0;
        return *this;
    }
    Request& of(std::set<long> ids)
    {
        accessPoints = std::move(ids);
        return *this;
    }
    // The Layout sheet asked for, with the picture the view drew.
    Request& layoutSheet(const QImage& drawn)
    {
        printLayoutSheet = 1;
        picture = drawn;
        return *this;
    }
};

class MatrixWorkbook : public ::testing::Test
{
protected:
    MatrixWorkbook() { document.SetFrame(&frame); }
    ~MatrixWorkbook() override { document.SetFrame(nullptr); }

    RisksAssessmentSpace::CRiskZone& addAccessPoint(int id, const QString& description)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(description);
        RisksAssessmentSpace::CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }
    void addInput() { DocumentLayoutBuilder(document).place<CLayoutInputElement>(1, FixtureTypes::Input); }

    int write(const Request& request)
    {
        return writer.SaveSafetyMatrixXLS(request.printing, path, &document, request.picture, request.accessPoints,
                                          GROUP_IO_BY_ACCESS_POINT, 0, 0, request.splitZones, 0,
                                          request.printPLMatrix, request.printLayoutSheet);
    }
    // The sheet names of the written workbook; none when the driver failed.
    Names sheetsWritten(const Request& request)
    {
        const int result = write(request);
        EXPECT_EQ(result, 1);
        return result == 1 ? readXlsxSheetNames(path) : Names();
    }
    // The styles of the message boxes that said the text, in order.
    std::vector<unsigned> boxesSaying(const QString& text) const
    {
        std::vector<unsigned> styles;
        for (const auto& box : app.boxes)
            if (box.prompt == text)
                styles.push_back(box.style);
        return styles;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("matrix.xlsx"));
    MatrixApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    ReqMatrix writer;
};

const Names laterSheets{QStringLiteral("ELEMENT LIST"), QStringLiteral("BOM"),
                        QStringLiteral("ELEMENT CODIFICATION TABLE")};

Names operator+(Names front, const Names& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

} // namespace

TEST_F(MatrixWorkbook, SheetsFollowTheModeThePrintingAndTheOptions)
{
    addAccessPoint(1, QStringLiteral("Infeed"));
    addAccessPoint(2, QStringLiteral("Outfeed"));
    addInput();
    const QImage picture = [] {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }();
    const Names split{QStringLiteral("A01-Infeed"), QStringLiteral("A01-Infeed-PLr"), QStringLiteral("A02-Outfeed"),
                      QStringLiteral("A02-Outfeed-PLr")};
    const Names whole{QStringLiteral("SAFETY MATRIX"), QStringLiteral("PL MATRIX")};
    const Names tests{QStringLiteral("TEST VALIDATIONS")};
    const Names layout{QStringLiteral("Layout")};
    struct Case
    {
        const char* name;
        Request request;
        Names sheets;
        bool picture;
    };
    const Case cases[] = {
        {"split", Request(), split + laterSheets, false},
        {"whole", Request().whole(), whole + laterSheets, false},
        {"validation split", Request().validation(), split + laterSheets + tests, false},
        {"validation whole", Request().validation().whole(), whole + laterSheets + tests, false},
        {"no PL split", Request().withoutPL(), Names{split[0], split[2]} + laterSheets, false},
        {"no PL whole", Request().whole().withoutPL(), Names{whole[0]} + laterSheets, false},
        {"no access point", Request().of({}), laterSheets, false},
        {"unknown access point", Request().of({2, 9}), Names{split[2], split[3]} + laterSheets, false},
        {"layout picture", Request().layoutSheet(picture), split + laterSheets + layout, true},
        {"layout without picture", Request().layoutSheet(QImage()), split + laterSheets, false},
        {"picture not asked for", [&] {
             Request drawnOnly;
             drawnOnly.picture = picture;
             return drawnOnly;
         }(), split + laterSheets, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheetsWritten(c.request), c.sheets);
        EXPECT_EQ(xlsxHasMember(path, "xl/media/image1.png"), c.picture);
    }
}

TEST_F(MatrixWorkbook, AValidationWorkbookOfAnEmptyLayoutHasNoTestSheet)
{
    addAccessPoint(1, QStringLiteral("Infeed"));
    EXPECT_EQ(sheetsWritten(Request().validation().of({1}).whole()),
              (Names{QStringLiteral("SAFETY MATRIX"), QStringLiteral("PL MATRIX")} + laterSheets));
}

TEST_F(MatrixWorkbook, PLSheetNamesShortenLongDescriptionsOnly)
{
    // 32 characters with four spaces.
    const QString longDescription = QStringLiteral("Robot cell loading station north");
    ASSERT_EQ(longDescription.size(), 32);
    addAccessPoint(1, longDescription);
    addAccessPoint(2, QStringLiteral("Press brake rear"));
    const Names sheets = sheetsWritten(Request());
    ASSERT_GE(sheets.size(), 4u);
    // The 23 first characters of the description without spaces, the name 31 long and whole.
    EXPECT_EQ(sheets[1], QStringLiteral("A01-Robotcellloadingstation-PLr"));
    EXPECT_EQ(sheets[1].size(), 31);
    EXPECT_EQ(sheets[3], QStringLiteral("A02-Press brake rear-PLr"));
    // The matrix sheet's name, 32 characters or more, loses its spaces and is cut to 31.
    EXPECT_EQ(sheets[0], QStringLiteral("A01-Robotcellloadingstationnort"));
}

TEST_F(MatrixWorkbook, TheWholeLayoutMatrixSheetKeepsItsTranslatedName)
{
    addAccessPoint(1, QStringLiteral("Infeed"));
    app.translate("XLS_SHEETNAME", QStringLiteral("MATRIZ_SEGURIDAD ÁREA"));
    app.translate("XLS_PLMATRIX", QStringLiteral("MATRIZ PL"), "PL_UI");
    EXPECT_EQ(sheetsWritten(Request().whole()),
              (Names{QStringLiteral("MATRIZ_SEGURIDAD ÁREA"), QStringLiteral("MATRIZ PL")} + laterSheets));
}

TEST_F(MatrixWorkbook, NamesThatMeetAt31CharactersStayApart)
{
    // Cut to 31, the matrix sheet's name is the one the PL sheet is given.
    addAccessPoint(1, QStringLiteral("Robot cell loading station-PLr west"));
    const Names sheets = sheetsWritten(Request().of({1}));
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_EQ(sheets[0], QStringLiteral("A01-Robotcellloadingstation-PLr"));
    EXPECT_EQ(sheets[1], QStringLiteral("A01-Robotcellloadingstation (2)"));
}

TEST_F(MatrixWorkbook, DescriptionsWithLineBreaksAndControlCharactersGiveReadableSheetNames)
{
    // A description typed over two lines, and one a damaged project or catalog brought.
    addAccessPoint(1, QStringLiteral("Infeed\r\nleft"));
    addAccessPoint(2, QStringLiteral("Out\x01" "feed\tright"));
    addInput();
    EXPECT_EQ(sheetsWritten(Request().withoutPL()),
              (Names{QStringLiteral("A01-Infeed left"), QStringLiteral("A02-Outfeed right")} + laterSheets));
}

TEST_F(MatrixWorkbook, ABillOfMaterialsThatCannotBeWrittenIsReportedOnceAndTheWorkbookGoesOn)
{
    addAccessPoint(1, QStringLiteral("Infeed"));
    // A translation that takes the bill of materials' sheet name leaves it no sheet.
    app.translate("XLS_SHEETNAME", QStringLiteral("Bom"));
    EXPECT_EQ(sheetsWritten(Request().whole().withoutPL()),
              (Names{QStringLiteral("Bom"), QStringLiteral("ELEMENT LIST"),
                     QStringLiteral("ELEMENT CODIFICATION TABLE")}));
    const std::vector<unsigned> errorBox{MsgBox::MB_OK | MsgBox::MB_ICONERROR};
    EXPECT_EQ(boxesSaying(QStringLiteral("ERROR: Could not create BOM table.")), errorBox);
}

TEST_F(MatrixWorkbook, AWrittenWorkbookResetsTheProgressBarAndAFailedOneLeavesTheOldFile)
{
    addAccessPoint(1, QStringLiteral("Infeed"));
    ASSERT_EQ(write(Request()), 1);
    EXPECT_EQ(frame.steps.filter(QStringLiteral("SetProgressBar")).last(), QStringLiteral("SetProgressBar 0"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();

    frame.steps.clear();
    {
        const ReadOnlyScope readOnly(folder.path(), path);
        EXPECT_EQ(write(Request().validation()), 0);
    }
    EXPECT_TRUE(frame.steps.filter(QStringLiteral("SetProgressBar")).isEmpty()) << "a failed write leaves the bar";
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("matrix.xlsx")});
}

TEST_F(MatrixWorkbook, WithoutADocumentNothingIsWritten)
{
    EXPECT_EQ(writer.SaveSafetyMatrixXLS(0, path, nullptr, QImage(), {}, GROUP_IO_BY_MODULE, 1, 1, 1, 1, 1, 1), 0);
    EXPECT_FALSE(QFile::exists(path));
}

namespace {

// The small matrix project of the tests, its element types coloured as the language database
// colours them.
class MatrixProjectWorkbook : public ::testing::Test
{
protected:
    MatrixProjectWorkbook()
    {
        app.driveSubFunctions = MatrixLayout::driveSubFunctions();
        app.colours = {{MatrixTypes::GuardSwitch, 43}, {MatrixTypes::LightCurtain, 44},
                       {MatrixTypes::EmergencyStop, 10}, {MatrixTypes::Contactor, 50},
                       {MatrixTypes::Drive, 51},       {MatrixTypes::Valve, 52},
                       {MatrixTypes::AndBlock, 22},    {MatrixTypes::ResetButton, 13},
                       {MatrixTypes::ResetLogic, 14},  {MatrixTypes::SafetyRelay, 45},
                       {MatrixTypes::SafetyPLC, 46},   {MatrixTypes::AuxRelay, 47},
                       {MatrixTypes::IOModule, 48},    {MatrixTypes::WarningLamp, 53}};
        project.document.SetFrame(&frame);
        // At local noon the project block shows the same days in every time zone.
        project.document.SetPrjTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        project.document.SetValidationTime(QDateTime(QDate(2024, 4, 9), QTime(12, 0)));
    }
    ~MatrixProjectWorkbook() override { project.document.SetFrame(nullptr); }

    // The view's picture of the layout.
    static QImage layoutPicture()
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("matrix.xlsx"));
    MatrixApp app;
    MatrixLayout project;
    DocumentTestHost::RecordingFrame frame;
    ReqMatrix writer;
};

} // namespace

TEST_F(MatrixProjectWorkbook, ValidationWorkbookPerAccessPointKeepsItsSheets)
{
    ASSERT_EQ(writer.SaveSafetyMatrixXLS(1, path, &project.document, layoutPicture(), {1, 2}, GROUP_IO_BY_ACCESS_POINT,
                                         1, 0, 1, 0, 1, 1),
              1);
    EXPECT_TRUE(xlsxHasMember(path, "xl/media/image1.png"));
    EXPECT_TRUE(GoldenFile::Matches(workbookDump(path), QStringLiteral("xlsx/reqmatrix-split.txt")));
}

TEST_F(MatrixProjectWorkbook, MatrixWorkbookOfTheWholeLayoutByModuleKeepsItsSheets)
{
    ASSERT_EQ(writer.SaveSafetyMatrixXLS(0, path, &project.document, QImage(), {1, 2}, GROUP_IO_BY_MODULE, 1, 1, 0, 0,
                                         1, 0),
              1);
    EXPECT_TRUE(GoldenFile::Matches(workbookDump(path), QStringLiteral("xlsx/reqmatrix-whole.txt")));
}

TEST_F(MatrixProjectWorkbook, TheSpreadsheetProgramOpensTheWorkbook)
{
    ASSERT_EQ(writer.SaveSafetyMatrixXLS(1, path, &project.document, layoutPicture(), {1, 2}, GROUP_IO_BY_ACCESS_POINT,
                                         1, 0, 1, 0, 1, 1),
              1);
    QProcess office;
    office.setProgram(QStringLiteral("soffice"));
    // A profile of its own, so that runs in parallel do not wait for each other's.
    office.setArguments({QStringLiteral("-env:UserInstallation=") +
                             QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                         QStringLiteral("--outdir"), folder.path(), path});
    office.start();
    ASSERT_TRUE(office.waitForStarted(30000)) << "soffice (libreoffice-calc-nogui) is not installed";
    ASSERT_TRUE(office.waitForFinished(120000)) << "soffice did not finish in two minutes";
    EXPECT_EQ(office.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("matrix.pdf"))).size(), 0);
}
