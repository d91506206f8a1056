// Every entry of the program's dialog factory opens its dialog: each is called with small fitting
// arguments, the dialog it shows is noted whichever way it is run (its own event loop, the
// services' modal runner or the frame's tab-dialog runner) and cancelled.
#include "FakeMedia.h"
#include "MainFrameFixture.h"
#include "RiskAssessmentBuilder.h"
#include "ScopedHome.h"
#include "SmallScreenFit.h"
#include "TestData.h"

#include "app/CDocumentDialogs.h"
#include "complib/CVDMABrowserDlg.h"
#include "controls/CInputDlg.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "exchange/dialogs/CCorvaneExportDlg.h"
#include "exchange/dialogs/CCorvaneImportDlg.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPictogram.h"
#include "layoutui/CChangePLCDlg.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CEMSDeviceEditDlg.h"
#include "layoutui/CESSDeviceEditDlg.h"
#include "layoutui/CEditGenElDataDlg.h"
#include "layoutui/IAccessorySources.h"
#include "layoutui/CElCopyFilterDlg.h"
#include "layoutui/CElementSetViewerDlg.h"
#include "layoutui/CLayChgBkImgDlg.h"
#include "layoutui/CPictogramEditDlg.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "media/dialogs/CDirectShowPlayer.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "norms/dialogs/CEN1032Dlg.h"
#include "norms/dialogs/CEN11200Dlg.h"
#include "norms/dialogs/CEN563Dlg.h"
#include "norms/dialogs/CPreCollaborativeCalcDlg.h"
#include "norms/dialogs/CRadiacionesDlg.h"
#include "norms/dialogs/CSustanciasQDlg.h"
#include "platform/CLogFont.h"
#include "platform/CppSQLite3DB.h"
#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "productdb/CProductDataReg.h"
#include "productdb/catalog/dialogs/CESSEditorDlg.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskui/CPasteHazardDlg.h"
#include "riskui/CReportOptionsDlg.h"
#include "riskui/CRiskZoneForm.h"
#include "riskui/hazards/CDlgAPCopyOptions.h"
#include "riskui/hazards/CEditModeDlg.h"
#include "riskui/hazards/CGapStatusCopyDlg.h"
#include "riskui/hazards/CHRNParamChangeDlg.h"
#include "riskui/hazards/CHRNGapStatusDlg.h"
#include "riskui/hazards/CHazardsReferencesDlg.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "riskui/hazards/CRiskSelectDlg.h"
#include "riskui/hazards/CSortHazardsDlg.h"
#include "riskui/hazards/CTaskEditor.h"
#include "riskui/hazards/CWorkModesDlg.h"
#include "riskui/measures/CChangeMCPLr.h"
#include "riskui/measures/CCopySFFilterDlg.h"
#include "riskui/measures/CDlgSelAppliedMC.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/CMCSelectDlg.h"
#include "riskui/measures/CMCUpdateDlg.h"
#include "riskui/measures/CSFAndPLrModidyDlg.h"
#include "riskui/measures/CSFEditDlg.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"
#include "serialization/CPicture.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace RisksAssessmentSpace;
using LayoutMatrixSpace::CLayoutElement;

namespace {

// Notes every dialog that opens while it lives and cancels it: those run in their own event
// loop as soon as the loop runs, those handed to a runner at once.
class DialogCanceller
{
public:
    using Matcher = std::function<bool(const QObject&)>;
    struct Shown
    {
        std::string className;
        bool expected = false;
        // Why it does not fit a 1366 x 768 screen; empty when it does.
        std::string misfit;
    };

    explicit DialogCanceller(Matcher matches) : m_matches(std::move(matches))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget* open = QApplication::activeModalWidget();
            if (!open || open == m_last)
                return;
            m_last = open;
            note(*open);
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
        });
        m_timer.start();
    }
    DialogCanceller(const DialogCanceller&) = delete;
    DialogCanceller& operator=(const DialogCanceller&) = delete;

    // A dialog a runner was handed instead of running it: the runner's Cancel, after showing it
    // when the test measures what is shown.
    int cancelRun(QWidget& dialog)
    {
        if (showHanded)
            dialog.show();
        note(dialog);
        return MsgBox::IDCANCEL;
    }

    std::vector<Shown> shown;
    // Showing a dialog runs what it does on showing (the library browser asks to load a library
    // when none is), which the test of the factory's own work must not see.
    bool showHanded = false;

private:
    void note(QWidget& dialog)
    {
        shown.push_back({dialog.metaObject()->className(), m_matches(dialog), smallScreenMisfit(dialog)});
    }

    Matcher m_matches;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

class DocumentDialogsAudit;

// One entry of the factory: the dialog class it opens and a call of it with small fitting
// arguments, giving the entry's answer after that dialog's Cancel.
struct FactoryEntry
{
    std::string entry;
    std::string row;
    std::string dialogClass;
    DialogCanceller::Matcher matches;
    std::function<bool(DocumentDialogsAudit&)> call;
    bool answerAfterCancel = false;
};

void PrintTo(const FactoryEntry& entry, std::ostream* out)
{
    *out << entry.row;
}

template <class Dialog>
FactoryEntry opens(const char* entry, std::function<bool(DocumentDialogsAudit&)> call, bool answerAfterCancel = false,
                   const char* row = nullptr)
{
    return {entry,
            row ? row : entry,
            Dialog::staticMetaObject.className(),
            [](const QObject& shown) { return dynamic_cast<const Dialog*>(&shown) != nullptr; },
            std::move(call),
            answerAfterCancel};
}

class DocumentDialogsAudit : public MainFrameFixture, public testing::WithParamInterface<FactoryEntry>
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        takeBuiltTables();
        ASSERT_TRUE(home.isValid() && films.isValid());
        // The exchange tool is installed. The settings stay in the folder Qt took for the
        // process, whatever home the test sets, so TearDown uninstalls it again.
        ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("Corvane"), QStringLiteral("InstallationPath"), films.path()));
        makeFrame();
        host->window = frame.get();
        setLibrariesLoaded(true, true);
        project.SetDialogs(&dialogs);
        RiskAssessmentBuilder::AddAccessPoint(project, 1, QStringLiteral("Loading station"),
                                              QStringLiteral("{8d3f1c2a-4b5e-4f60-9a7b-1c2d3e4f5a6b}"), 0);
        point = project.GetAccesPointById(1);
        ASSERT_NE(point, nullptr);
        mode = &RiskAssessmentBuilder::AddTask(*point, 1, QStringLiteral("Loading"), {10, 11});
        hazard = mode->GetAt(0);
        ASSERT_NE(hazard, nullptr);
        RiskAssessmentBuilder::AddMeasure(*hazard, 0, {}, 3);
        input->SetType(1, nullptr);
        input->SetId(1001);
        project.GetLayoutElementLst().push_back(input);
        offered.push_back(input);
        videoFile = QDir(films.path()).filePath(QStringLiteral("clip.avi"));
        QFile(videoFile).open(QIODevice::WriteOnly);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(films.path()).filePath(QStringLiteral("print.pdf")));
    }
    void TearDown() override
    {
        project.SetDialogs(nullptr);
        host->modal = nullptr;
        host->window = nullptr;
        CSettingsStore().DeleteKey(QStringLiteral("Corvane"));
        MainFrameFixture::TearDown();
    }

    // Calls the entry with every dialog it opens noted and cancelled, however it is run.
    bool callCancelling(const FactoryEntry& entry, DialogCanceller& canceller)
    {
        host->modal = [&](QDialog& dialog) { return canceller.cancelRun(dialog); };
        frame->SetTabDialogRunner([&](CustomUICtrls::CMultiTabDlg& dialog) { return canceller.cancelRun(dialog); });
        return entry.call(*this);
    }

    // The dialogs read their texts, and the calculators their norm tables, from the tables the
    // small database lacks: those come from the database the build made from the shipped SQL.
    void takeBuiltTables() const
    {
        const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("databases/MOVREKDATA_EN.DB"));
        ASSERT_TRUE(QFile::exists(built)) << "build the QentarDatabases target first";
        CppSQLite3DB connection;
        connection.open(readDatabasePath());
        connection.execUpdate(QStringLiteral("ATTACH DATABASE ? AS built"), {built});
        QStringList missing;
        for (CppSQLite3Query tables = connection.execQuery(QStringLiteral(
                 "SELECT name FROM built.sqlite_master WHERE type = 'table' AND name NOT IN "
                 "(SELECT name FROM main.sqlite_master WHERE type = 'table')"));
             !tables.eof(); tables.nextRow())
            missing << tables.getStringField(0);
        QString copies = QStringLiteral("BEGIN;");
        for (const QString& table : missing)
            copies += QStringLiteral("CREATE TABLE main.[%1] AS SELECT * FROM built.[%1];").arg(table);
        // The calculators read their captions by number.
        connection.execDML(copies + QStringLiteral("ALTER TABLE main.[MOVREK_UI_EN] ADD COLUMN NumID INTEGER; COMMIT;"));
    }

public:
    QWidget* view() { return frame.get(); }
    // The safety-function editor asked for the hazard's first measure.
    SafetyFunctionEditorRequest measureRequest() const
    {
        SafetyFunctionEditorRequest request;
        request.AccessPoint = point;
        request.Hazard = hazard;
        request.MeasurePosition = 0;
        return request;
    }

    QTemporaryDir home;
    ScopedHome scopedHome{home.path()};
    ScopedFakeMedia media;
    QTemporaryDir films;
    QString videoFile;
    CDocumentDialogs dialogs{[this] { return static_cast<QWidget*>(frame.get()); }};
    CMovrekDoc project;
    CRiskZone* point = nullptr;
    ModeData* mode = nullptr;
    RiskData* hazard = nullptr;
    RiskGenData hazardEntry;
    userDefHRN scoring;
    LayoutMatrixSpace::CLayoutInputElement* input = new LayoutMatrixSpace::CLayoutInputElement;
    LayoutMatrixSpace::CLayoutObjectList offered;
    LayoutMatrixSpace::CLayoutESSElement essDevice;
    LayoutMatrixSpace::CLayoutEMSElement emsDevice;
    LayoutMatrixSpace::CLayoutPictogram pictogram;
    PerformanceLevelCalculation::Subsistema subsystem;
    PerformanceLevelCalculation::BElement element;
    HRNGapData gapData;
    QPrinter printer;
};

// The factory's entries, each with the dialog it opens.
std::vector<FactoryEntry> factoryEntries()
{
    using A = DocumentDialogsAudit;
    using namespace LayoutMatrixUI;
    using namespace RiskAssessmentUI;
    using namespace NormativeDialogs;
    const auto calculator = [](HazardCalculator kind) {
        return [kind](A& f) {
            HazardCalculation calculation;
            return f.dialogs.RunHazardCalculator(kind, calculation);
        };
    };
    return {
        opens<QFontDialog>("ChooseFont",
                           [](A& f) {
                               CLogFont font;
                               quint32 colour = 0x0000ff;
                               return f.dialogs.ChooseFont(font, colour);
                           }),
        opens<CLayChgBkImgDlg>("ChooseLayoutBackgroundSource",
                               [](A& f) {
                                   int source = -1;
                                   return f.dialogs.ChooseLayoutBackgroundSource(nullptr, source);
                               }),
        opens<QFileDialog>("AskOpenFile",
                           [](A& f) {
                               return !f.dialogs.AskOpenFile(QStringLiteral("Projects|*.mvk||"), f.films.path()).isEmpty();
                           }),
        opens<QFileDialog>("AskOpenPictureFile", [](A& f) { return !f.dialogs.AskOpenPictureFile().isEmpty(); }),
        opens<CDlgElementSelect>("SelectLayoutElements",
                                 [](A& f) {
                                     std::vector<CLayoutElement*> selected;
                                     return f.dialogs.SelectLayoutElements(nullptr, f.project,
                                                                           f.input->GetRuntimeClass(), {}, selected);
                                 }),
        opens<CChangePLCDlg>("ChangeElementsPLC",
                             [](A& f) {
                                 f.dialogs.ChangeElementsPLC(f.project, f.offered);
                                 return false;
                             }),
        opens<QFileDialog>("AskSaveFileName",
                           [](A& f) {
                               return !f.dialogs
                                           .AskSaveFileName(QDir(f.films.path()).filePath(QStringLiteral("a.xml")),
                                                            QStringLiteral("*.xml"), QStringLiteral("XML|*.xml||"))
                                           .isEmpty();
                           }),
        opens<QColorDialog>("ChooseColor",
                            [](A& f) {
                                quint32 colour = 0x00ff00;
                                return f.dialogs.ChooseColor(nullptr, colour);
                            }),
        opens<CImageViewDlg>("ViewPicture",
                             [](A& f) {
                                 QImage image(8, 8, QImage::Format_RGB32);
                                 image.fill(Qt::red);
                                 return f.dialogs.ViewPicture(nullptr, CPicture(image));
                             },
                             true),
        opens<CSFEditDlgPLGfx>("ChooseGraphicSafetyFunction",
                               [](A& f) {
                                   GraphicSafetyFunctionChoice choice;
                                   return f.dialogs.ChooseGraphicSafetyFunction(nullptr, f.measureRequest(), choice);
                               }),
        opens<CSFEditDlg>("ChooseStandardSafetyFunction",
                          [](A& f) {
                              StandardSafetyFunctionChoice choice;
                              return f.dialogs.ChooseStandardSafetyFunction(nullptr, f.measureRequest(), choice);
                          }),
        opens<CSFEditDlgPLGfx>("EditGraphicSafetyFunction",
                               [](A& f) {
                                   PerformanceLevelCalculation::FuncDataPLGfx function, edited;
                                   return f.dialogs.EditGraphicSafetyFunction(nullptr, function, edited);
                               }),
        opens<CSFEditDlg>("EditStandardSafetyFunction",
                          [](A& f) {
                              PerformanceLevelCalculation::FuncData function, edited;
                              return f.dialogs.EditStandardSafetyFunction(nullptr, function, edited);
                          }),
        opens<CChangeMCPLr>("ChangeMeasurePLrs",
                            [](A& f) {
                                std::vector<MeasurePLrRecord> records;
                                return f.dialogs.ChangeMeasurePLrs(nullptr, f.project, *f.point, *f.hazard, records);
                            }),
        opens<CDlgAPCopyOptions>("ChooseAccessPointCopyOptions",
                                 [](A& f) {
                                     std::map<long, int> choices;
                                     return f.dialogs.ChooseAccessPointCopyOptions(f.project, 1, choices);
                                 }),
        opens<CWorkModesDlg>("AddAccessPointModes",
                             [](A& f) { return f.dialogs.AddAccessPointModes(f.scoring, 0, 0, *f.point); }),
        opens<CEditModeDlg>("EditAccessPointMode",
                            [](A& f) { return f.dialogs.EditAccessPointMode(*f.point, *f.mode); }),
        opens<CRiskZoneForm>("EditAccessPointData",
                             [](A& f) { return f.dialogs.EditAccessPointData(nullptr, f.project, *f.point, QImage()); }),
        opens<CRiskSelectDlg>("SelectHazards",
                              [](A& f) {
                                  RiskData created;
                                  std::vector<int> codes;
                                  return f.dialogs.SelectHazards(created, codes);
                              }),
        opens<CPasteHazardDlg>("ChooseHazardPaste",
                               [](A& f) {
                                   HazardPasteChoice choice;
                                   return f.dialogs.ChooseHazardPaste(*f.point, f.mode, choice);
                               }),
        opens<CSortHazardsDlg>("SortHazards",
                               [](A& f) {
                                   std::map<unsigned, unsigned> positions;
                                   return f.dialogs.SortHazards(nullptr, *f.point, positions);
                               }),
        opens<CCopySFFilterDlg>("FilterCopiedMeasures",
                                [](A& f) {
                                    std::vector<int> duplicated, newPLr;
                                    return f.dialogs.FilterCopiedMeasures(nullptr, f.project, f.point, *f.hazard, {0},
                                                                          false, duplicated, newPLr);
                                }),
        opens<CSFAndPLrModidyDlg>("ModifyCopiedMeasures",
                                  [](A& f) {
                                      CopiedMeasureEdits edits;
                                      return f.dialogs.ModifyCopiedMeasures(nullptr, f.scoring, f.point, f.project,
                                                                            *f.hazard, {0}, {0}, edits);
                                  }),
        opens<CEN11200Dlg>("RunHazardCalculator", calculator(HazardCalculator::Acoustic), false,
                           "RunHazardCalculator_Acoustic"),
        opens<CEN563Dlg>("RunHazardCalculator", calculator(HazardCalculator::Thermal), false,
                         "RunHazardCalculator_Thermal"),
        opens<CEN1032Dlg>("RunHazardCalculator", calculator(HazardCalculator::Vibration), false,
                          "RunHazardCalculator_Vibration"),
        opens<CRadiacionesDlg>("RunHazardCalculator", calculator(HazardCalculator::Radiation), false,
                               "RunHazardCalculator_Radiation"),
        opens<CSustanciasQDlg>("RunChemicalCalculator",
                               [](A& f) {
                                   ChemicalCalculation run;
                                   return f.dialogs.RunChemicalCalculator(run);
                               }),
        opens<CPreCollaborativeCalcDlg>("RunCollaborativeCalculator",
                                        [](A& f) {
                                            CollaborativeCalculation run;
                                            return f.dialogs.RunCollaborativeCalculator(run);
                                        }),
        opens<UniversalDbUI::CUDMDataCopyOptions>("ChooseProductCopyOptions",
                                                  [](A& f) { return f.dialogs.ChooseProductCopyOptions(nullptr, 1, 3) != 0; }),
        opens<CGapStatusCopyDlg>("ChooseSafeguardsToCopy",
                                 [](A& f) {
                                     const HRNGapData* source = nullptr;
                                     std::vector<int> positions;
                                     return f.dialogs.ChooseSafeguardsToCopy(nullptr, f.project, 1, 1, source, positions);
                                 }),
        opens<CTaskEditor>("EditTask",
                           [](A& f) {
                               CAnalisysTask task;
                               TaskEditorChoice choice;
                               return f.dialogs.EditTask(nullptr, 0, task, *f.point, choice);
                           }),
        opens<CDlgSelAppliedMC>("SelectAppliedMeasures",
                                [](A& f) {
                                    AppliedMeasureChoice choice;
                                    return f.dialogs.SelectAppliedMeasures(nullptr, f.project, f.point, choice);
                                }),
        opens<CImgGoogleSearchDlg>("SearchWebImage",
                                   [](A& f) {
                                       QImage chosen;
                                       return f.dialogs.SearchWebImage(nullptr, QString(), chosen);
                                   }),
        opens<UniversalDbUI::CUDMProductBrowserDlg>("BrowseUDMProduct",
                                                    [](A& f) {
                                                        UniversalDb::CProductDataReg chosen;
                                                        return f.dialogs.BrowseUDMProduct(nullptr, 1, chosen);
                                                    }),
        opens<CDirectShowPlayer>("CaptureVideoFrame",
                                 [](A& f) {
                                     QImage frame;
                                     return f.dialogs.CaptureVideoFrame(nullptr, f.videoFile, frame);
                                 }),
        opens<CCameraCaptureDlg>("CaptureWebcamImage",
                                 [](A& f) {
                                     QImage captured;
                                     return f.dialogs.CaptureWebcamImage(nullptr, 71, captured);
                                 }),
        opens<CHazardsReferencesDlg>("ShowHazardReferences",
                                     [](A& f) {
                                         f.dialogs.ShowHazardReferences(f.view(), *f.point, 0, 0, QString());
                                         return false;
                                     }),
        opens<CMCUpdateDlg>("EditHazardHRN",
                            [](A& f) {
                                std::map<int, int> factors;
                                int hrn = 0;
                                return f.dialogs.EditHazardHRN(nullptr, f.scoring, *f.hazard, 0, factors, hrn);
                            }),
        opens<CMCSelectDlg>("SelectHazardMeasure",
                            [](A& f) {
                                IDocumentDialogs::HazardMeasureChoice choice;
                                return f.dialogs.SelectHazardMeasure(nullptr, false, *f.hazard, f.hazardEntry, *f.point,
                                                                     1, choice);
                            }),
        opens<CMCDialog>("EditHazardMeasure",
                         [](A& f) { return f.dialogs.EditHazardMeasure(nullptr, *f.point, *f.hazard, 0, f.hazardEntry); }),
        opens<CElCopyFilterDlg>("ChooseElementCopyFlags",
                                [](A& f) {
                                    quint32 flags = 0;
                                    return f.dialogs.ChooseElementCopyFlags(ElementCopyFilterRequest(), flags);
                                }),
        opens<CPictogramEditDlg>("EditPictogram",
                                 [](A& f) {
                                     PictogramEdit edit;
                                     return f.dialogs.EditPictogram(nullptr, f.project, f.pictogram, edit);
                                 }),
        opens<CustomUICtrls::CInputDlg>("AskText",
                                        [](A& f) {
                                            TextInputRequest request;
                                            request.caption = QStringLiteral("Status");
                                            QString text;
                                            return f.dialogs.AskText(nullptr, request, text);
                                        }),
        opens<CHRNGapStatusDlg>("EditGapStatuses",
                                [](A& f) {
                                    HRNGapData edited;
                                    return f.dialogs.EditGapStatuses(nullptr, f.project, 0, 1, f.gapData, edited);
                                }),
        opens<CustomUICtrls::CMultiTabDlg>("EditHazardTablePreferences",
                                           [](A& f) { return f.dialogs.EditHazardTablePreferences(nullptr); }),
        opens<CESSDeviceEditDlg>("EditESSDevice",
                                 [](A& f) {
                                     IDocumentDialogs::DeviceEditorValues values;
                                     return f.dialogs.EditESSDevice(nullptr, f.project, f.essDevice, values)
                                            && values.accepted;
                                 }),
        opens<CEMSDeviceEditDlg>("EditEMSDevice",
                                 [](A& f) {
                                     IDocumentDialogs::DeviceEditorValues values;
                                     return f.dialogs.EditEMSDevice(nullptr, f.project, f.emsDevice, values)
                                            && values.accepted;
                                 }),
        opens<ESDCatalogData::CESSEditorDlg>("OpenCatalogEditor", [](A& f) { return f.dialogs.OpenCatalogEditor(); },
                                             true),
        opens<CHRNParamChangeDlg>("AskGlobalHRNChange", [](A& f) { return f.dialogs.AskGlobalHRNChange(f.project); }),
        opens<CReportOptionsDlg>("EditReportOptions",
                                 [](A& f) {
                                     std::set<long> accessPoints;
                                     return f.dialogs.EditReportOptions(nullptr, f.project, accessPoints);
                                 }),
        opens<QPrintDialog>("ChoosePrinter", [](A& f) { return f.dialogs.ChoosePrinter(nullptr, f.printer); }),
        opens<QPrintPreviewDialog>("ShowPrintPreview",
                                   [](A& f) { return f.dialogs.ShowPrintPreview(nullptr, f.printer, [](QPrinter*) {}); },
                                   true),
        opens<CSelectSafetyDlg>("ChooseLayoutSafetyFunction",
                                [](A& f) {
                                    long safetyFunction = -7;
                                    return f.dialogs.ChooseLayoutSafetyFunction(f.project, 1, safetyFunction);
                                }),
        opens<CDlgElementSelect>("PickLayoutElementsFromList",
                                 [](A& f) {
                                     std::vector<CLayoutElement*> selected;
                                     return f.dialogs.PickLayoutElementsFromList(
                                         f.project, f.offered, QStringLiteral("MOVREK_UI"),
                                         QStringLiteral("CAPTION_PICKTINPUT"), 1, selected);
                                 }),
        opens<CElementSetViewerDlg>("ShowElementSet",
                                    [](A& f) {
                                        return f.dialogs.ShowElementSet(nullptr, f.project, {1001},
                                                                        QStringLiteral("Check these"));
                                    }),
        opens<vdml::CVDMABrowserDlg>("LoadSubsystemFromVDMA",
                                     [](A& f) { return f.dialogs.LoadSubsystemFromVDMA(nullptr, f.subsystem, 2); }),
        opens<UniversalDbUI::CUDMProductBrowserDlg>("LoadUDMSubsystem",
                                                    [](A& f) { return f.dialogs.LoadUDMSubsystem(nullptr, f.subsystem, 1); }),
        opens<UniversalDbUI::CUDMProductBrowserDlg>(
            "LoadUDMElement", [](A& f) { return f.dialogs.LoadUDMElement(nullptr, f.subsystem, f.element, 1); }),
        opens<CCorvaneImportDlg>("ImportFromCorvane", [](A& f) { return f.dialogs.ImportFromCorvane(nullptr, f.project); }),
        opens<CCorvaneExportDlg>("RunCorvaneExport",
                                 [](A& f) {
                                     QString exportFile;
                                     return f.dialogs.RunCorvaneExport(f.project, exportFile);
                                 }),
    };
}

// The virtual entries the interface declares, read from its header beside the tests' fixtures.
std::set<std::string> declaredEntries()
{
    const QString data = QFileInfo(testDataPath()).canonicalFilePath();
    const QString header = QDir(data).filePath(QStringLiteral("../../document/IDocumentDialogs.h"));
    const QString text = QString::fromUtf8(fileBytes(header));
    std::set<std::string> names;
    static const QRegularExpression declaration(QStringLiteral(R"(\bvirtual\s+[\w:<>,\s*&]*?\b(\w+)\s*\()"));
    for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
        names.insert(match.captured(1).toStdString());
    return names;
}

TEST(DocumentDialogsAuditTable, ListsEveryEntryOfTheInterfaceOnce)
{
    std::set<std::string> listed;
    for (const FactoryEntry& entry : factoryEntries())
        listed.insert(entry.entry);
    std::set<std::string> declared = declaredEntries();
    ASSERT_GT(declared.size(), 40u) << "the interface's header was not read";
    // Not a dialog: whether the calculators are there, checked below.
    EXPECT_EQ(declared.erase("IsHazardCalculatorInstalled"), 1u);
    // The inline picture chooser is no virtual entry, but the table covers it as well.
    listed.erase("AskOpenPictureFile");
    EXPECT_EQ(listed, declared);
}

TEST(DocumentDialogsAuditTable, EveryPreCalculationHasItsCalculator)
{
    const CDocumentDialogs dialogs{[] { return nullptr; }};
    for (PreCalculationKind kind : {PreCalculationKind::Acoustic, PreCalculationKind::Thermal, PreCalculationKind::Vibration,
                                    PreCalculationKind::Radiation, PreCalculationKind::Chemical,
                                    PreCalculationKind::Collaborative})
        EXPECT_TRUE(dialogs.IsHazardCalculatorInstalled(kind)) << int(kind);
}

TEST_P(DocumentDialogsAudit, OpensItsDialogAndCancelLeavesTheEntry)
{
    const FactoryEntry& entry = GetParam();
    DialogCanceller canceller(entry.matches);
    const bool answer = callCancelling(entry, canceller);
    ASSERT_FALSE(canceller.shown.empty()) << entry.entry << " opened no dialog";
    EXPECT_EQ(canceller.shown.front().className, entry.dialogClass);
    EXPECT_TRUE(canceller.shown.front().expected) << canceller.shown.front().className << " is no " << entry.dialogClass;
    EXPECT_EQ(canceller.shown.size(), 1u) << "Cancel went on to " << canceller.shown.back().className;
    EXPECT_EQ(answer, entry.answerAfterCancel);
    for (const DialogRecorder::ShownBox& box : host->boxes)
        ADD_FAILURE() << "message box: " << box.prompt.toStdString() << " / " << box.style;
}

TEST_P(DocumentDialogsAudit, ItsDialogFitsASmallScreenWithItsButtonsInView)
{
    const FactoryEntry& entry = GetParam();
    DialogCanceller canceller(entry.matches);
    canceller.showHanded = true;
    callCancelling(entry, canceller);
    ASSERT_FALSE(canceller.shown.empty()) << entry.entry << " opened no dialog";
    EXPECT_EQ(canceller.shown.front().misfit, "") << canceller.shown.front().className;
}

// Dialogs of the layout that open the application's own choosers, not the factory's.
using LayoutChoosers = DocumentDialogsAudit;

TEST_F(LayoutChoosers, TheGenericDataEditorTakesItsProductFromTheProductBrowser)
{
    LayoutMatrixUI::CEditGenElDataDlg editor(frame.get());
    editor.m_elementType = 1;
    editor.m_data.SetDescription(QStringLiteral("Door switch"));
    editor.OnInitDialog();
    DialogCanceller canceller(
        [](const QObject& shown) { return dynamic_cast<const UniversalDbUI::CUDMProductBrowserDlg*>(&shown) != nullptr; });
    editor.OnBnClickedSelectProduct();
    ASSERT_EQ(canceller.shown.size(), 1u);
    EXPECT_TRUE(canceller.shown.front().expected) << canceller.shown.front().className;
    EXPECT_EQ(editor.DescriptionEdit()->toPlainText(), QStringLiteral("Door switch")) << "Cancel takes no product";
}

TEST_F(LayoutChoosers, TheAccessoriesSearchTheWebForThePictureOfTheReference)
{
    DialogCanceller canceller(
        [](const QObject& shown) { return dynamic_cast<const CImgGoogleSearchDlg*>(&shown) != nullptr; });
    EXPECT_EQ(LayoutMatrixUI::IAccessorySources::Current().SearchWebPicture(frame.get(), QStringLiteral("PNZ-42")),
              QString());
    ASSERT_EQ(canceller.shown.size(), 1u);
    EXPECT_TRUE(canceller.shown.front().expected) << canceller.shown.front().className;
    // The search starts on the reference at once, and finds the service not set up.
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral(
                                   "ERROR: Google API Id or Engine ID is not set! Go to Edit/Preferences to configure it.")});
}

INSTANTIATE_TEST_SUITE_P(Entries, DocumentDialogsAudit, testing::ValuesIn(factoryEntries()),
                         [](const testing::TestParamInfo<FactoryEntry>& info) { return info.param.row; });

} // namespace
