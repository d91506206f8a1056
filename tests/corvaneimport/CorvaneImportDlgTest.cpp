#include "CorvaneExchangeFiles.h"
#include "CorvaneImportScene.h"
#include "DialogControl.h"
#include "FileSizeCap.h"
#include "PipeWithoutWriter.h"
#include "ScriptedFileChooser.h"
#include "TestData.h"

#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString ImportQuestion =
    QStringLiteral("The parsed XML contains errors or warnings do you want to continue and import the file?");

class CorvaneImportDlgTest : public CorvaneImportScene
{
protected:
    void SetUp() override
    {
        CorvaneImportScene::SetUp();
        dialog->show();
    }

    // The file imported as the file button does it.
    bool import(const QString& path)
    {
        dialog->SetInputFile(path);
        return dialog->DoImport();
    }

    QString status() const { return DialogControl::control<QLabel>(*dialog, 1658)->text(); }

    CorvaneExchangeFiles files;
};

TEST_F(CorvaneImportDlgTest, LinesTakeTheColourOfTheirMarkAndCountOnTheStatusLine)
{
    dialog->AddLogLines({QStringLiteral("Parsing input devices..."), QStringLiteral("WARNING: Missing category"),
                         QStringLiteral("ERROR: Invalid QentarDeviceType"),
                         QStringLiteral("ERROR: and WARNING: in one line")});
    const quint32 black = RGBValue(0, 0, 0), orange = RGBValue(255, 128, 0), red = RGBValue(255, 0, 0);
    EXPECT_EQ(dialog->GetLogLineColor(0), black);
    EXPECT_EQ(dialog->GetLogLineColor(1), orange);
    EXPECT_EQ(dialog->GetLogLineColor(2), red);
    // A line with both marks is a warning, not an error.
    EXPECT_EQ(dialog->GetLogLineColor(3), orange);
    EXPECT_EQ(dialog->GetWarningCount(), 2);
    EXPECT_EQ(dialog->GetErrorCount(), 1);
    EXPECT_EQ(status(), QStringLiteral("Warnings: 2 , Errors: 1"));
}

TEST_F(CorvaneImportDlgTest, TheHeaderIsLoggedInBlueWithBothProjectIdentifiers)
{
    const QString path = files.writeUtf8(QStringLiteral("same.xml"), CorvaneExchangeFiles::exchangeText(ProjectUuid, {}));
    ASSERT_TRUE(dialog->ParseFile(path));
    const QStringList lines = dialog->GetLogLines();
    const qsizetype first = lines.indexOf(QStringLiteral("Version: 1"));
    ASSERT_GE(first, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    const QStringList header{QStringLiteral("Version: 1"),
                             QStringLiteral("Project Name: Line 4"),
                             QStringLiteral("Corvane Project file: Line4.cvp"),
                             QStringLiteral("Layout image file: line4.png"),
                             QStringLiteral("XML Project identifier: ") + ProjectUuid,
                             QStringLiteral("Qentar Project identifier: ") + ProjectUuid};
    EXPECT_EQ(lines.mid(first, header.size()), header);
    for (int line = int(first); line < first + header.size(); ++line)
        EXPECT_EQ(dialog->GetLogLineColor(line), RGBValue(0, 128, 255)) << line;
    EXPECT_EQ(lines.value(first + header.size()), QStringLiteral("Zone count: 0"));
    EXPECT_EQ(dialog->GetWarningCount(), 0);
}

TEST_F(CorvaneImportDlgTest, AFileOfAnotherProjectGivesAWarningAndSoTheQuestion)
{
    const QString other = QStringLiteral("11111111-2222-4333-8444-555555555555");
    const QString path = files.writeUtf8(QStringLiteral("other.xml"),
                                         CorvaneExchangeFiles::exchangeText(other, CorvaneExchangeFiles::zone(
                                                                                       PressUuid, QStringLiteral("Press 2"))));
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_FALSE(import(path));
    EXPECT_TRUE(dialog->GetLogLines().contains(
        QStringLiteral("WARNING: The file was exported from another project ('%1'), not from this one ('%2').")
            .arg(other, ProjectUuid)));
    ASSERT_EQ(host->prompts(), std::vector<QString>{ImportQuestion});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    // No stops before anything changes.
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(CorvaneImportDlgTest, WarningsAloneAskAndYesGoesOn)
{
    // A safety function without a category is only a warning.
    const QString zones = CorvaneExchangeFiles::zone(
        PressUuid, QStringLiteral("Press line"),
        CorvaneExchangeFiles::function(QStringLiteral("f-1"), QStringLiteral("Guard door"), QString()));
    const QString path = files.writeUtf8(QStringLiteral("warned.xml"), CorvaneExchangeFiles::exchangeText(ProjectUuid, zones));
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_TRUE(import(path));
    EXPECT_EQ(dialog->GetErrorCount(), 0);
    EXPECT_GE(dialog->GetWarningCount(), 1);
    ASSERT_EQ(host->prompts().size(), 2u);
    EXPECT_EQ(host->prompts()[0], ImportQuestion);
    EXPECT_EQ(host->prompts()[1], QStringLiteral("Corvane File imported 1 zones were imported."));
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press line"));
}

TEST_F(CorvaneImportDlgTest, AValidFileGoesStraightToTheConversionAndMarksTheProject)
{
    const QString zones = CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("Press line"))
        + CorvaneExchangeFiles::zone(QStringLiteral("unknown-zone"), QStringLiteral("Elsewhere"));
    const QString path = files.writeUtf8(QStringLiteral("valid.xml"), CorvaneExchangeFiles::exchangeText(ProjectUuid, zones));
    ASSERT_FALSE(document->IsModified());
    EXPECT_TRUE(import(path));
    // The unknown zone's error line came after the question would have been asked.
    ASSERT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Corvane File imported 1 zones were imported.")});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
    EXPECT_TRUE(dialog->GetLogLines().contains(QStringLiteral("ERROR: The zone 'unknown-zone' is not present in Qentar")));
    EXPECT_EQ(dialog->GetErrorCount(), 1);
    EXPECT_EQ(status(), QStringLiteral("Warnings: 0 , Errors: 1"));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetCorvanePrjName(), QStringLiteral("Line4.cvp"));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
}

TEST_F(CorvaneImportDlgTest, AZoneWhoseDevicesCannotComeOverIsReportedAsFailed)
{
    // A new function whose only device brings no PL data cannot be built.
    const QString zones = CorvaneExchangeFiles::zone(
        PressUuid, QStringLiteral("Press line"),
        CorvaneExchangeFiles::function(QStringLiteral("f-1"), QStringLiteral("Guard door"), QStringLiteral("3"),
                                       CorvaneExchangeFiles::inputDevice(QStringLiteral("d-1"), SceneTypes::GuardSwitch)));
    const QString path = files.writeUtf8(QStringLiteral("failed.xml"), CorvaneExchangeFiles::exchangeText(ProjectUuid, zones));
    EXPECT_TRUE(import(path));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Corvane File imported 0 zones were imported.\n"
                                                                   "1 zones could not be converted, see the log.")});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialog->GetLogLines().contains(QStringLiteral("ERROR: Could not convert zone '%1' to Qentar...").arg(PressUuid)));
    // What it changed is the project's all the same.
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press line"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CorvaneImportDlgTest, NoMatchedZoneLeavesTheProjectAsItWasButRebuildsTheTree)
{
    const QString path = files.writeUtf8(
        QStringLiteral("none.xml"),
        CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(QStringLiteral("gone"), QStringLiteral("Gone"))));
    EXPECT_TRUE(import(path));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Corvane File imported 0 zones were imported.")});
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(document->GetCorvanePrjName().isEmpty());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
}

TEST_F(CorvaneImportDlgTest, AccentedNamesComeBackUnchangedFromBothEncodings)
{
    const QString name = QStringLiteral("Presse \u00c9lan \u2013 Stra\u00dfe & <Nord>");
    const QString escaped = QStringLiteral("Presse \u00c9lan \u2013 Stra\u00dfe &amp; &lt;Nord&gt;");
    const QString text = CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(PressUuid, escaped));
    for (const QString& path : {files.writeUtf8(QStringLiteral("utf8.xml"), text),
                                files.writeUtf16(QStringLiteral("utf16.xml"), text)}) {
        SCOPED_TRACE(qPrintable(path));
        press->SetDescription(QStringLiteral("Press"));
        EXPECT_TRUE(import(path));
        EXPECT_EQ(press->GetDescription(), name);
        EXPECT_EQ(dialog->GetWarningCount() + dialog->GetErrorCount(), 0)
            << qPrintable(dialog->GetLogLines().join(QLatin1Char('\n')));
    }
}

// A pipe would block the reading until some writer came: it is refused as a missing file is.
TEST_F(CorvaneImportDlgTest, AFileThatCannotBeOpenedIsLoggedAndChangesNothing)
{
    const QString pipePath = QDir(files.folder.path()).filePath(QStringLiteral("pipe.xml"));
    PipeWithoutWriter pipe(pipePath);
    ASSERT_TRUE(pipe.IsMade());
    ScriptedFileChooser chooser;
    for (const QString& path : {QDir(files.folder.path()).filePath(QStringLiteral("missing.xml")), pipePath}) {
        SCOPED_TRACE(path.toStdString());
        chooser.answers = {path};
        EXPECT_FALSE(pipe.WaitedFor([&] { DialogControl::control<QPushButton>(*dialog, 1655)->click(); }));
        EXPECT_EQ(dialog->GetLogLines(),
                  QStringList({QStringLiteral("Analizing file..."),
                               QStringLiteral("ERROR opening file: cannot open file %1 invalid format.").arg(path)}));
        EXPECT_EQ(dialog->GetLogLineColor(1), RGBValue(255, 0, 0));
    }
    EXPECT_TRUE(host->prompts().empty());
    EXPECT_FALSE(document->IsModified());
}

// A file far larger than any exchange file is refused before it is read, whatever it starts with.
TEST_F(CorvaneImportDlgTest, AFileLargerThanAnyExchangeFileIsRefusedUnreadAndChangesNothing)
{
    const QString path = files.writeUtf8(
        QStringLiteral("large.xml"),
        CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("Press line"))));
    {
        QFile file(path);
        // Sparse: the test writes almost nothing of it; the parser would end at the first zero.
        ASSERT_TRUE(file.resize((qint64(32) << 20) + 1));
    }
    ScriptedFileChooser chooser;
    chooser.answers = {path};
    DialogControl::control<QPushButton>(*dialog, 1655)->click();
    EXPECT_EQ(dialog->GetLogLines(),
              QStringList({QStringLiteral("Analizing file..."),
                           QStringLiteral("ERROR: The file is larger than 32 MB, file could not be imported!")}));
    EXPECT_EQ(dialog->GetLogLineColor(1), RGBValue(255, 0, 0));
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
    EXPECT_TRUE(host->prompts().empty());
    EXPECT_FALSE(document->IsModified());
}

// Each file would rename the press if it were read, or say that nothing was imported as if the
// tool had given nothing back; chosen through the file button, each is refused with one error
// line, asks nothing and changes nothing.
TEST_F(CorvaneImportDlgTest, AHostileOrForeignFileIsRefusedWithOneErrorAndChangesNothing)
{
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    const QString body = CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("&e;")))
                             .mid(declaration.size());
    QString laughs = QStringLiteral("<!ENTITY e0 \"lol\">");
    for (int level = 1; level <= 9; ++level)
        laughs += QStringLiteral("<!ENTITY e%1 \"%2\">").arg(level).arg(QStringLiteral("&e%1;").arg(level - 1).repeated(10));
    laughs += QStringLiteral("<!ENTITY e \"&e9;\">");
    const QString renaming = CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("Renamed"));
    const QString notExchange =
        QStringLiteral("ERROR: The file holds no QentarData with its QentarZones, file could not be imported!");
    const QString doctypeRefused = QStringLiteral(
        "ERROR: Parse error in file: character document type declarations are not read, file could not be imported!");
    const struct
    {
        const char* name;
        QString text;
        QString error;
    } cases[] = {
        {"an external entity",
         declaration + QStringLiteral("<!DOCTYPE QentarData [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>") + body,
         doctypeRefused},
        {"entities expanding a billion times",
         declaration + QStringLiteral("<!DOCTYPE QentarData [") + laughs + QStringLiteral("]>") + body, doctypeRefused},
        {"a document type without entities", declaration + QStringLiteral("<!DOCTYPE QentarData>") + body,
         doctypeRefused},
        {"another root",
         declaration + QStringLiteral("<OtherData><QentarZones>%1</QentarZones></OtherData>").arg(renaming), notExchange},
        {"no zone list",
         declaration + QStringLiteral("<QentarData><ID>%1</ID><Version>1</Version>%2</QentarData>").arg(ProjectUuid, renaming),
         notExchange},
    };
    ScriptedFileChooser chooser;
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        chooser.answers = {files.writeUtf8(QStringLiteral("damaged.xml"), damaged.text)};
        DialogControl::control<QPushButton>(*dialog, 1655)->click();
        const QStringList lines = dialog->GetLogLines();
        EXPECT_EQ(dialog->GetErrorCount(), 1) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(lines.value(lines.size() - 1), damaged.error);
        EXPECT_EQ(dialog->GetLogLineColor(int(lines.size()) - 1), RGBValue(255, 0, 0));
        EXPECT_TRUE(host->prompts().empty());
        EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
        EXPECT_FALSE(document->IsModified());
        EXPECT_TRUE(document->GetCorvanePrjName().isEmpty());
        host->boxes.clear();
    }
}

// A figure the tool gives as text would leave the subsystem's own in the PL computation unsaid.
TEST_F(CorvaneImportDlgTest, AFigureOfTheDeviceThatIsNoNumberIsLoggedAsAnError)
{
    const QString zones = CorvaneExchangeFiles::zone(
        PressUuid, QStringLiteral("Press line"),
        CorvaneExchangeFiles::function(
            QStringLiteral("f-1"), QStringLiteral("Guard door"), QStringLiteral("3"),
            CorvaneExchangeFiles::inputDeviceWithPL(QStringLiteral("d-1"), SceneTypes::GuardSwitch,
                                                    {{QStringLiteral("mttfd"), QStringLiteral("zwölf")},
                                                     {QStringLiteral("dcavgdet"), QStringLiteral("detDirect")},
                                                     {QStringLiteral("dcavg"), QStringLiteral("0,9 %")}})));
    ScriptedFileChooser chooser;
    chooser.answers = {files.writeUtf8(QStringLiteral("texts.xml"), CorvaneExchangeFiles::exchangeText(ProjectUuid, zones))};
    DialogControl::control<QPushButton>(*dialog, 1655)->click();
    const QStringList lines = dialog->GetLogLines();
    for (const QString& error :
         {QStringLiteral("ERROR: The property 'mttfd' holds no number it can take: 'zwölf', it is left out."),
          QStringLiteral("ERROR: The property 'dcavg' holds no number it can take: '0,9 %', it is left out.")}) {
        const qsizetype line = lines.indexOf(error);
        ASSERT_GE(line, 0) << qPrintable(error + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        EXPECT_EQ(dialog->GetLogLineColor(int(line)), RGBValue(255, 0, 0));
    }
    EXPECT_EQ(dialog->GetErrorCount(), 2);
}

TEST_F(CorvaneImportDlgTest, AProjectThatMayNotBeEditedRefusesTheConversion)
{
    const QString path = files.writeUtf8(
        QStringLiteral("locked.xml"),
        CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("Renamed"))));
    asEachWhoMayNotEdit(*document, [&] {
        EXPECT_FALSE(import(path));
        EXPECT_TRUE(dialog->GetLogLines().contains(
            QStringLiteral("ERROR: The project may not be edited, nothing was imported.")));
        EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
        EXPECT_FALSE(document->IsModified());
    });
}

TEST_F(CorvaneImportDlgTest, TheLogIsSavedAsTextAndAFailureIsShown)
{
    ScriptedFileChooser chooser;
    // An empty log has nothing to save.
    DialogControl::control<QPushButton>(*dialog, 1659)->click();
    EXPECT_EQ(chooser.asked, 0);

    dialog->AddLogLines({QStringLiteral("Analizing file..."), QStringLiteral("ERROR: something")});
    const QString path = QDir(files.folder.path()).filePath(QStringLiteral("errorlog.txt"));
    chooser.answers = {path, QString()};
    DialogControl::control<QPushButton>(*dialog, 1659)->click();
    EXPECT_EQ(chooser.request.initialDirectory, QStringLiteral("errorlog"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("Analizing file...\r\nERROR: something\r\n"));
    EXPECT_TRUE(host->prompts().empty());

    // Cancelled: the fixed message.
    DialogControl::control<QPushButton>(*dialog, 1659)->click();
    ASSERT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not save log file.")});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
}

TEST_F(CorvaneImportDlgTest, ALogSavedOnADiskThatFillsUpKeepsTheLogSavedBefore)
{
    ScriptedFileChooser chooser;
    dialog->AddLogLines({QStringLiteral("Analizing file...")});
    const QString path = QDir(files.folder.path()).filePath(QStringLiteral("errorlog.txt"));
    chooser.answers = {path, path};
    DialogControl::control<QPushButton>(*dialog, 1659)->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    ASSERT_EQ(before, QByteArray("Analizing file...\r\n"));

    dialog->AddLogLines({QStringLiteral("ERROR: something"), QStringLiteral("ERROR: something else")});
    {
        const FileSizeCap cap(rlim_t(before.size() / 2));
        ASSERT_TRUE(cap.capped());
        DialogControl::control<QPushButton>(*dialog, 1659)->click();
    }
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not save log file.")});
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    EXPECT_EQ(QDir(files.folder.path()).entryList({QStringLiteral("errorlog*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("errorlog.txt")});
}

TEST_F(CorvaneImportDlgTest, TheFileButtonImportsTheChosenFileAndCancelImportsNothing)
{
    ScriptedFileChooser chooser;
    const QString path = files.writeUtf8(
        QStringLiteral("chosen.xml"),
        CorvaneExchangeFiles::exchangeText(ProjectUuid, CorvaneExchangeFiles::zone(PressUuid, QStringLiteral("Press line"))));
    chooser.answers = {path};
    DialogControl::control<QPushButton>(*dialog, 1655)->click();
    EXPECT_EQ(chooser.request.defaultExtension, QStringLiteral("xml"));
    EXPECT_EQ(DialogControl::control<QLineEdit>(*dialog, 1087)->text(), path);
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press line"));

    press->SetDescription(QStringLiteral("Press"));
    host->boxes.clear();
    DialogControl::control<QPushButton>(*dialog, 1655)->click();
    EXPECT_EQ(chooser.asked, 2);
    // The last file is proposed again; cancelled, nothing is read.
    EXPECT_EQ(chooser.request.initialDirectory, path);
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Press"));
    EXPECT_TRUE(host->prompts().empty());
}

TEST_F(CorvaneImportDlgTest, TheSkipChoiceStaysForTheNextDialogOfTheRun)
{
    auto* skip = DialogControl::control<QCheckBox>(*dialog, 1636);
    EXPECT_FALSE(skip->isChecked());
    skip->click();
    EXPECT_TRUE(CCorvaneImportDlg::SkipNonConfiguredDevices);
    CCorvaneImportDlg next;
    next.show();
    EXPECT_TRUE(DialogControl::control<QCheckBox>(next, 1636)->isChecked());
}

TEST_F(CorvaneImportDlgTest, TheDialogOpensTheEditionsValidationLibrary)
{
    // The library of the user's language is the English one here.
    EXPECT_EQ(dialog->GetValidations().GetFileName(), QStringLiteral("tessmark_vv_en.xml"));
    EXPECT_GT(dialog->GetValidations().GetCount(), 0u);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Qentar Import from Corvane"));
}

TEST(CorvaneValidationLibraryTest, EveryKindOfDeviceThatTheImportPlacesHasTests)
{
    LayoutMatrixSpace::CXMLValidations library;
    ASSERT_EQ(library.Open(QDir(builtProgramFolder()).filePath(QStringLiteral("validations/tessmark_vv_en.xml"))), 1);
    EXPECT_EQ(library.GetManufacturer(), QStringLiteral("Tessmark"));
    EXPECT_EQ(library.GetLanguage(), QStringLiteral("en"));
    // Inputs, outputs, a safety relay, a PLC, an auxiliary relay and an I/O module.
    for (elementDbTypes type : {1, 2, 3, 4, 5, 8, 9, 10, 11, 22, 25, 30, 31, 32}) {
        SCOPED_TRACE(type);
        const LayoutMatrixSpace::ValidationParamList* tests = library.Find(type);
        ASSERT_NE(tests, nullptr);
        ASSERT_FALSE(tests->empty());
        int number = 0;
        for (const auto& test : *tests) {
            EXPECT_EQ(test->GetTestNum(), ++number);
            EXPECT_FALSE(test->GetDescription().isEmpty());
            EXPECT_FALSE(test->GetMethod().isEmpty());
        }
        EXPECT_TRUE(library.IsActive(type));
    }
    // The PLC and the I/O module are checked on their channels.
    for (elementDbTypes type : {30, 32}) {
        bool ioCheck = false;
        for (const auto& test : *library.Find(type))
            ioCheck = ioCheck || test->GetType() == LayoutMatrixSpace::ValidationParam::IOCheck;
        EXPECT_TRUE(ioCheck) << type;
    }
}

} // namespace
