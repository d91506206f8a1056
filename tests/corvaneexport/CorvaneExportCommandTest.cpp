#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "CorvaneExportProject.h"
#include "ExchangeFileReader.h"
#include "ScopedClockAndGuids.h"

#include "app/CMenuResources.h"
#include "app/CStartup.h"
#include "app/MenuTranslator.h"
#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneExportDlg.h"
#include "exchange/dialogs/CCorvaneGridRpt.h"
#include "layoutui/CLayoutViewBasic.h"
#include "controls/grid/CTableCtrl.h"
#include "NextModalDialog.h"
#include "platform/CSettingsStore.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/measures/MCTree.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

namespace {

constexpr int CorvaneExchange = 32898;
constexpr int ExportOption = 1024;
const QString NotInstalled = QStringLiteral("ERROR: Corvane is not installed could not export file.");
const QString NoPicture =
    QStringLiteral("WARNING! No available layout image for export or current layout is a vector metafile.");
const QString OpenQuestion =
    QStringLiteral("Corvane xml file created successfully.\n?Do you want to open it with Corvane?");
const QString PendingQuestion =
    QStringLiteral("There is and import pending. If you continue you won't be able to import previous Corvane XML "
                   "files.\nDo you want to continue?");

// The export dialog as the user would drive it: opened, then OK pressed once.
struct ExportDialogScript : DocumentTestHost::ScriptedDialogs
{
    int exportShown = 0;
    int importShown = 0;
    bool pressOk = true;
    bool ImportFromCorvane(QWidget*, CMovrekDoc&) override
    {
        ++importShown;
        return false;
    }
    bool RunCorvaneExport(CMovrekDoc& document, QString& exportFile) override
    {
        ++exportShown;
        CCorvaneExportDlg dialog;
        dialog.SetDocument(&document);
        dialog.OnInitDialog();
        if (pressOk)
            dialog.OnOK();
        if (dialog.result() != QDialog::Accepted)
            return false;
        exportFile = dialog.GetExportFileName();
        return true;
    }
};

struct ClosingFrame : DocumentTestHost::RecordingFrame
{
    int closes = 0;
    QSize drawing;
    LayoutMatrixUI::CLayoutViewBasic* layout = nullptr;
    void CloseMainWindow() override { ++closes; }
    QSize AccessPointDrawingSize() const override { return drawing; }
    QImage DrawLayoutPage() override { return layout ? layout->RenderPageAtDocumentScale() : QImage(); }
};

class CorvaneExportCommand : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The measure tree of the export dialog reads its labels there.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        logOnEditor();
        document = std::make_unique<CMovrekDoc>();
        CorvaneExportProject::Fill(*document);
        document->SetDialogs(&dialogs);
        document->SetFrame(&frame);
        ASSERT_TRUE(QDir(installation.path()).mkdir(QStringLiteral("Qentar")));
        install(installation.path());
        host->boxes.clear();
    }
    void TearDown() override
    {
        CSettingsStore().DeleteKey(QStringLiteral("Corvane"));
        document->SetFrame(nullptr);
        document->SetDialogs(nullptr);
        document.reset();
        AppServicesFixture::TearDown();
    }

    static void install(const QString& folder)
    {
        ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("Corvane"), QStringLiteral("InstallationPath"), folder));
    }
    QString toolFolder() const { return QDir(installation.path()).filePath(QStringLiteral("Qentar")); }
    QString exportFile(const QString& title = QStringLiteral("Line4")) const
    {
        return QDir(toolFolder()).filePath(title + QStringLiteral("_Corvane_20240307090530.xml"));
    }
    QString projectCopy() const { return QDir(toolFolder()).filePath(QStringLiteral("demo_export.zub")); }
    // Export chosen in the task dialog, then the boxes answered in order.
    void chooseExport(std::initializer_list<int> boxAnswers)
    {
        host->taskAnswers.push_back({MsgBox::IDOK, ExportOption});
        host->boxAnswers.insert(host->boxAnswers.end(), boxAnswers);
    }
    QStringList toolFolderFiles() const { return QDir(toolFolder()).entryList(QDir::Files, QDir::Name); }

    const ScopedClockAndGuids stamps{QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))};
    QTemporaryDir installation;
    ExportDialogScript dialogs;
    ClosingFrame frame;
    std::unique_ptr<CMovrekDoc> document;
};

} // namespace

TEST_F(CorvaneExportCommand, AsksExportOrImportAndCancelChangesNothing)
{
    EXPECT_EQ(document->GetCommandEnabled(CorvaneExchange), 1);
    EXPECT_TRUE(document->OnCommand(CorvaneExchange));
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].mainInstruction, QStringLiteral("Select what to do:"));
    EXPECT_EQ(host->questions[0].content, QString());
    EXPECT_EQ(host->questions[0].options, (QStringList{"Export", "Import"}));
    EXPECT_EQ(host->questions[0].iconKind, 64u);
    EXPECT_EQ(dialogs.exportShown, 0);
    EXPECT_EQ(dialogs.importShown, 0);
    EXPECT_TRUE(toolFolderFiles().isEmpty());
    EXPECT_EQ(document->GetProjectUUID(), QString());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(host->startedPrograms.empty());
}

TEST_F(CorvaneExportCommand, TheImportAnswerOpensTheImportAndExportsNothing)
{
    host->taskAnswers.push_back({MsgBox::IDOK, ExportOption + 1});
    EXPECT_TRUE(document->OnCommand(CorvaneExchange));
    EXPECT_EQ(dialogs.importShown, 1);
    EXPECT_EQ(dialogs.exportShown, 0);
    EXPECT_TRUE(toolFolderFiles().isEmpty());
    EXPECT_EQ(document->GetProjectUUID(), QString());
}

TEST_F(CorvaneExportCommand, CancelledExportDialogChangesNothing)
{
    dialogs.pressOk = false;
    chooseExport({});
    document->OnCorvaneExport();
    EXPECT_EQ(dialogs.exportShown, 1);
    EXPECT_TRUE(toolFolderFiles().isEmpty());
    EXPECT_EQ(document->GetProjectUUID(), QString());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(CorvaneExportCommand, YesStartsTheToolWithTheFileAndClosesTheProgram)
{
    chooseExport({MsgBox::IDOK, MsgBox::IDYES});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{NoPicture, OpenQuestion}));
    EXPECT_EQ(host->boxes[1].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(toolFolderFiles(), (QStringList{"Line4_Corvane_20240307090530.xml", "demo_export.zub"}));
    ASSERT_EQ(host->startedPrograms.size(), 1u);
    EXPECT_EQ(host->startedPrograms[0],
              (QStringList{QDir(installation.path()).filePath(QStringLiteral("Corvane")), exportFile()}));
    EXPECT_EQ(frame.closes, 1);
    const ExchangeFileReader file([this] {
        QFile written(exportFile());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }());
    ASSERT_TRUE(file.parsed());
    EXPECT_EQ(file.text("QentarProjectFile"), projectCopy());
    EXPECT_EQ(document->GetProjectUUID(), ScopedClockAndGuids::Guid(1).toString(QUuid::WithoutBraces));
    EXPECT_TRUE(document->IsModified()) << "the new identifiers are the project's";
}

TEST_F(CorvaneExportCommand, NoLeavesTheProgramOpen)
{
    chooseExport({MsgBox::IDOK, MsgBox::IDNO});
    document->OnCorvaneExport();
    EXPECT_TRUE(QFile::exists(exportFile()));
    EXPECT_TRUE(host->startedPrograms.empty());
    EXPECT_EQ(frame.closes, 0);
}

TEST_F(CorvaneExportCommand, ProjectCopyLeavesTheOpenProjectItsFileTitleAndModifiedState)
{
    const QString own = QDir(installation.path()).filePath(QStringLiteral("Plant.zub"));
    document->SetPathName(own);
    document->SetTitle(QStringLiteral("Plant"));
    document->SetModifiedFlag(true);
    chooseExport({MsgBox::IDOK, MsgBox::IDNO});
    document->OnCorvaneExport();
    EXPECT_TRUE(QFile::exists(exportFile(QStringLiteral("Plant"))));
    EXPECT_TRUE(QFile::exists(projectCopy()));
    EXPECT_EQ(document->GetPathName(), own);
    EXPECT_EQ(document->GetTitle(), QStringLiteral("Plant"));
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(QFile::exists(own)) << "the user's own file is not written";

    // The copy is the project as exported, with the identifiers the file gives the tool.
    CMovrekDoc copy;
    ASSERT_TRUE(copy.OnOpenDocument(projectCopy()));
    EXPECT_EQ(copy.GetProjectUUID(), document->GetProjectUUID());
    // A project file lists its access points by id.
    const auto press = [](const CMovrekDoc& project) {
        const RisksAssessmentSpace::CAccessPoints& points = project.GetAccessPointsArray();
        for (int index = 0; index < points.GetCount(); ++index)
            if (points.GetAt(index)->GetID() == CorvaneExportProject::PressId)
                return *points.GetAt(index)->GetUUID();
        return QStringLiteral("<no press>");
    };
    EXPECT_EQ(press(copy), press(*document));
    EXPECT_FALSE(press(copy).isEmpty());
}

TEST_F(CorvaneExportCommand, SecondExportAsksAboutThePendingImport)
{
    chooseExport({MsgBox::IDOK, MsgBox::IDNO});
    document->OnCorvaneExport();
    const QString firstProject = document->GetProjectUUID();
    host->boxes.clear();
    chooseExport({MsgBox::IDNO});
    document->OnCorvaneExport();
    ASSERT_EQ(host->prompts(), std::vector<QString>{PendingQuestion});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(dialogs.exportShown, 1) << "No ends the command";
    EXPECT_EQ(document->GetProjectUUID(), firstProject);
}

TEST_F(CorvaneExportCommand, ExistingFileIsOverwrittenOnlyAfterYes)
{
    QFile earlier(exportFile());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    const QString overwrite =
        QStringLiteral("The destination file already exists, do you want to continue and overwrite the file?");

    chooseExport({MsgBox::IDNO});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), std::vector<QString>{overwrite});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION));
    QFile kept(exportFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
    kept.close();

    host->boxes.clear();
    chooseExport({MsgBox::IDYES, MsgBox::IDOK, MsgBox::IDNO});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{overwrite, NoPicture, OpenQuestion}));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("<?xml"));
}

TEST_F(CorvaneExportCommand, UnwritableFolderIsReportedAndLeavesNoFile)
{
    ASSERT_TRUE(QDir(toolFolder()).removeRecursively());
    chooseExport({MsgBox::IDOK, MsgBox::IDOK});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{NoPicture, QStringLiteral("ERROR: Could not export project to Corvane.")}));
    EXPECT_EQ(host->boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_TRUE(QDir(installation.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(document->GetProjectUUID(), QString());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(host->startedPrograms.empty());
}

TEST_F(CorvaneExportCommand, LayoutPictureIsWrittenBesideTheFile)
{
    QImage layout(8, 6, QImage::Format_RGB32);
    layout.fill(Qt::blue);
    const QString picture = QDir(installation.path()).filePath(QStringLiteral("layout.png"));
    ASSERT_TRUE(layout.save(picture));
    ASSERT_EQ(document->LoadLayoutPicture(picture), 1);
    document->SetLayoutBkgImageType(1);
    chooseExport({MsgBox::IDNO});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), std::vector<QString>{OpenQuestion});
    const QString written = QDir(toolFolder()).filePath(QStringLiteral("Line4.bmp"));
    EXPECT_EQ(QImage(written, "BMP").size(), QSize(8, 6));
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ExchangeFileReader(file.readAll()).text("QentarBackgroundFile"), written);
}

TEST_F(CorvaneExportCommand, WithoutAStoredPictureTheLayoutIsDrawnBesideTheFile)
{
    // The layout's painter reads its texts there.
    exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
    LayoutMatrixUI::CLayoutViewBasic view;
    view.SetDocument(document.get());
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1200, 900));
    frame.layout = &view;
    chooseExport({MsgBox::IDNO});
    document->OnCorvaneExport();
    frame.layout = nullptr;
    EXPECT_EQ(host->prompts(), std::vector<QString>{OpenQuestion});
    const QString written = QDir(toolFolder()).filePath(QStringLiteral("Line4.png"));
    QImage picture;
    ASSERT_TRUE(picture.load(written, "PNG"));
    // One pixel a layout unit, as the layout's own painter draws the page.
    EXPECT_EQ(picture.size(), QSize(1200, 900));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), view.RenderPageAtDocumentScale());
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ExchangeFileReader(file.readAll()).text("QentarBackgroundFile"), written);
}

TEST_F(CorvaneExportCommand, WithoutTheInstallationSettingNothingIsOffered)
{
    CSettingsStore().DeleteKey(QStringLiteral("Corvane"));
    EXPECT_EQ(document->GetCommandEnabled(CorvaneExchange), 0);
    EXPECT_TRUE(document->OnCommand(CorvaneExchange));
    EXPECT_TRUE(host->questions.empty());

    // Run anyway, the dialog says why and its OK does nothing.
    CCorvaneExportDlg dialog;
    dialog.SetDocument(document.get());
    dialog.OnInitDialog();
    EXPECT_EQ(host->prompts(), std::vector<QString>{NotInstalled});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetExportFileName(), QString());
}

TEST_F(CorvaneExportCommand, OverlongInstallationPathCountsAsMissing)
{
    install(QString(600, QLatin1Char('p')));
    EXPECT_EQ(document->GetCommandEnabled(CorvaneExchange), 1) << "the key is there";
    QString path = QStringLiteral("unchanged");
    EXPECT_EQ(host->GetCorvaneProjectInstallPath(path), 0);
    EXPECT_EQ(path, QStringLiteral("unchanged"));
    EXPECT_EQ(host->OpenCorvaneXML(QStringLiteral("/tmp/x.xml")), 0);
    chooseExport({});
    document->OnCorvaneExport();
    EXPECT_EQ(host->prompts(), std::vector<QString>{NotInstalled});
    EXPECT_TRUE(host->startedPrograms.empty());

    install(QString(519, QLatin1Char('p')));
    EXPECT_EQ(host->GetCorvaneProjectInstallPath(path), 1);
    EXPECT_EQ(path.size(), 519);
}

TEST_F(CorvaneExportCommand, ToolStartNeedsAPath)
{
    EXPECT_EQ(host->OpenCorvaneXML(QString()), 0);
    EXPECT_TRUE(host->startedPrograms.empty());
    EXPECT_EQ(host->OpenCorvaneXML(QStringLiteral("/tmp/a b \"c\".xml")), 1);
    ASSERT_EQ(host->startedPrograms.size(), 1u);
    EXPECT_EQ(host->startedPrograms[0].mid(1), QStringList{QStringLiteral("/tmp/a b \"c\".xml")})
        << "one argument whatever it holds";
}

TEST_F(CorvaneExportCommand, DialogListsTheFunctionsWithoutSubsystemsInRedWhenIncomplete)
{
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    // The second function already has its devices in the model.
    std::next(model.GetSafetyFunctionMap().begin())->second.GetPLGfxSubsystems()->IdRefGetSetNonConst().insert(1);
    CCorvaneExportDlg dialog;
    dialog.SetDocument(document.get());
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("334"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qentar Export to Corvane"));
    EXPECT_EQ(dialog.GetExportFileName(), exportFile());
    for (const char* button : {"1", "2", "1664", "1667", "1690"})
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QLatin1String(button))->icon().isNull()) << button;
    RiskAssessmentUI::MCTree* tree = dialog.GetTree();
    EXPECT_EQ(tree->objectName(), QStringLiteral("1610"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* press = tree->topLevelItem(0);
    EXPECT_TRUE(press->text(0).endsWith(QStringLiteral(" - Presse Tür & <Schutz>"))) << press->text(0).toStdString();
    EXPECT_TRUE(press->isExpanded());
    ASSERT_EQ(press->childCount(), 1);
    QTreeWidgetItem* stop = press->child(0);
    EXPECT_EQ(stop->text(0), QStringLiteral("Not-Halt & <Stopp>"));
    ASSERT_NE(tree->FindItemColor(stop), nullptr);
    EXPECT_EQ(tree->FindItemColor(stop)->text, QColor(255, 0, 0)) << "its logic list is empty";
    EXPECT_TRUE(stop->isExpanded());
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 0);

    // The standard model lists every function of an access point; refreshing reads the project again.
    document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    dialog.findChild<QPushButton*>(QStringLiteral("1690"))->click();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Tür verriegeln"));
    const auto* complete = tree->FindItemColor(tree->topLevelItem(0)->child(0));
    EXPECT_TRUE(!complete || complete->text != QColor(255, 0, 0)) << "its lists are complete";

    // The component list report of the project's standard functions.
    int functions = 0;
    for (int zone = 0; zone < tree->topLevelItemCount(); ++zone)
        functions += tree->topLevelItem(zone)->childCount();
    NextModalDialog<CCorvaneGridRpt> report([functions](CCorvaneGridRpt& grid) {
        EXPECT_EQ(grid.findChild<CustomUICtrls::CTableCtrl*>()->GetRowCount(), 1 + functions)
            << "the header and a row per function";
        grid.reject();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("1664"))->click();
}

TEST_F(CorvaneExportCommand, FileMenuOffersTheExchangeOnlyWhereTheToolIsInstalled)
{
    const auto entry = [](const QMenuBar& bar) -> QAction* {
        for (QAction* item : bar.actions().front()->menu()->actions())
            if (MenuTranslator::CommandId(item) == CorvaneExchange)
                return item;
        return nullptr;
    };
    const std::unique_ptr<QMenuBar> installed = CMenuResources::BuildMainMenu();
    CStartup::OfferCorvaneExchange(installed.get(), *host);
    ASSERT_NE(entry(*installed), nullptr);
    EXPECT_EQ(entry(*installed)->text(), QStringLiteral("Corvane E&xchange..."));

    CSettingsStore().DeleteKey(QStringLiteral("Corvane"));
    const std::unique_ptr<QMenuBar> missing = CMenuResources::BuildMainMenu();
    CStartup::OfferCorvaneExchange(missing.get(), *host);
    EXPECT_EQ(entry(*missing), nullptr);
}

TEST_F(CorvaneExportCommand, ZoneBoxesAreMirroredAtTheShownDrawing)
{
    const struct
    {
        QSize drawing;
        const char* top;
    } cases[] = {{QSize(), "200"}, {QSize(800, 1000), "700"}};
    for (const auto& c : cases) {
        frame.drawing = c.drawing;
        const QString path = QDir(toolFolder()).filePath(QStringLiteral("boxes.xml"));
        ASSERT_EQ(document->DoCorvaneExport(path), 1);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(ExchangeFileReader(file.readAll()).text("QentarZones/QentarZone/YPos"), QLatin1String(c.top))
            << c.drawing.height();
    }
}
