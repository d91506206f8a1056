// The review's summary page of one corrective measure.
#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "PictureSamples.h"

#include "app/CProgramResources.h"
#include "app/dbUserData.h"
#include "controls/CColorStaticST.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "controls/CWndStackedCtrl.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CMCSummaryTabDlg.h"
#include "serialization/CPicture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CMCSummaryTabDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

// The project's dialogs: the file dialog and the web image search answer what the test set.
struct SummaryDialogs : DocumentTestHost::ScriptedDialogs
{
    QImage webImage;
    int webSearches = 0;
    bool SearchWebImage(QWidget*, const QString&, QImage& chosen) override
    {
        ++webSearches;
        chosen = webImage;
        return !webImage.isNull();
    }
};

// Access point 3 "Press" with task 5 and a mode of it holding two hazards; the second hazard
// ("Crush", index 1) has a measure with options, result, texts and a picture, which leads to
// function 5 of the access point (PL c) and, in the diagram model, to diagram function 5 (PL e).
class MCSummaryTab : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The page and its picture menus read these sections too.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("REPORT_MSG", {{"TASK_LABEL", "Job"}});
        document = std::make_unique<CMovrekDoc>();
        document->SetFrame(&frame);
        document->SetDialogs(&dialogs);
        document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);

        auto made = std::make_unique<CRiskZone>();
        made->SetID(3);
        made->SetDescription(QStringLiteral("Press"));
        made->GetHazardTasks().Add(5, QStringLiteral("Cleaning"), QStringLiteral("Clean the rollers"), QStringLiteral("hands"));
        made->AddRiskCode(10, 1);
        made->AddRiskCode(11, 1);
        made->GetGenericRiskData()[1]->SetInitialDetailPicture(testBitmap(8, 6), 320, 240);
        made->GetGenericRiskData()[1]->SetUseInitialImg(0);
        made->AddMode(1, 5, QStringLiteral("Own words"), nullptr, 0, 0, 0, 0, nullptr);
        point = made.get();
        document->GetAccessPointsArray().Add(std::move(made));
        mode = point->GetModesLst().front().get();
        hazard = mode->GetAt(1);
        hazard->SetDescription(QStringLiteral("Crush"));
        hazard->AllocateMCArray(1);
        measure = hazard->GetMCAt(0);
        measure->AddOption(1);
        measure->AddOption(99);
        measure->AddOption(2);
        measure->SetPlrOrSIL(4, 0);
        measure->SetSFId(5);
        measure->SetRefElement(QStringLiteral("-K1"));
        measure->SetResultStr(QStringLiteral("Line one\r\n\r\nLine two"));
        measure->SetInfoStr(QStringLiteral("Bolted"));
        measure->SetManualInfoStr(QStringLiteral("Check monthly"));
        CPicture picture;
        ASSERT_TRUE(picture.CreateFromTrueColorBitmap(testBitmap(8, 6)));
        ASSERT_TRUE(measure->CopyToPicture2(&picture));

        FuncData standard;
        describe(standard, QStringLiteral("Guard door"), 'c');
        // A count of operations with more digits than fifteen, shown as the function holds it.
        standard.SetNop(157.0 / 3.0);
        point->AddSF(5, standard);
        FuncDataPLGfx& diagram = document->GetPLGfxData().GetSafetyFunctionMap()[5];
        describe(diagram, QStringLiteral("Diagram door"), 'e');
        document->SetModifiedFlag(false);
        host->boxes.clear();
    }
    void TearDown() override
    {
        document->SetDialogs(nullptr);
        document->SetFrame(nullptr);
    }

    static void describe(CommonSFData& function, const QString& name, char pl)
    {
        function.SetName(name);
        function.SetType(QStringLiteral("Stop function"));
        function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        function.SetDirectPLr(pl);
        function.SetEvent(name + QStringLiteral(" opens"));
        function.SetRunningOnTime(QStringLiteral("80 ms"));
        function.SetPriority(QStringLiteral("High"));
    }

    // The page shown with the measure of the fixture selected.
    std::unique_ptr<CMCSummaryTabDlg> open()
    {
        auto page = std::make_unique<CMCSummaryTabDlg>();
        page->show();
        page->SetMeasure(measure, 3, 1, mode, hazard);
        return page;
    }

    template <class Control>
    static Control* control(const QWidget& page, int id)
    {
        auto* found = page.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static QPlainTextEdit* row(const CMCSummaryTabDlg& page, int id)
    {
        return qobject_cast<QPlainTextEdit*>(page.SFTexts()->GetCtrl(id));
    }
    static CustomUICtrls::CMenuButtonImage* pictureButton(const CMCSummaryTabDlg& page, int id)
    {
        return control<CustomUICtrls::CMenuButtonImage>(page, id);
    }
    FuncData& standardFunction() const { return *point->GetSFByCode(5); }
    FuncDataPLGfx& diagramFunction() { return document->GetPLGfxData().GetSafetyFunctionMap()[5]; }
    // A picture file the load button can be given.
    QString pictureFile()
    {
        const QString path = QDir(files.path()).filePath(QStringLiteral("schema.png"));
        EXPECT_TRUE(testBitmap(16, 12).save(path));
        return path;
    }

    DocumentTestHost::RecordingFrame frame;
    SummaryDialogs dialogs;
    std::unique_ptr<CMovrekDoc> document;
    CRiskZone* point = nullptr;
    ModeData* mode = nullptr;
    RiskData* hazard = nullptr;
    MCData* measure = nullptr;
    QTemporaryDir files;
};

TEST_F(MCSummaryTab, ShowsTheHazardTheMeasureAndItsFunction)
{
    const auto page = open();
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_ZONE)->text(), QStringLiteral("Press"));
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_TASK)->text(), QStringLiteral("Cleaning, Clean the rollers"));
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_TASK_LABEL)->text(), QStringLiteral("Job:"));
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_MODE_LABEL)->text(), QStringLiteral("Mode / Step:"));
    // Mode 1 is described by the language database.
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_MODE)->text(), QStringLiteral("Normal"));
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_HAZARD)->toPlainText(), QStringLiteral("2 - Crush"));
    EXPECT_FALSE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_INITIAL_PICTURE)->IsEmpty());
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_FINAL_PICTURE)->IsEmpty());
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_HAZARD_KIND)->pixmap().toImage(),
              QPixmap::fromImage(CProgramResources::LoadIcon(548, QSize(32, 32))).toImage());

    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_MC_PLR)->text(), QStringLiteral("d"));
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_REFERENCE)->text(), QStringLiteral("-K1"));
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->toPlainText(), QStringLiteral("Bolted"));
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_MANUAL)->toPlainText(), QStringLiteral("Check monthly"));
    // The options, then the result after two line breaks with its empty line kept once.
    EXPECT_EQ(CMCSummaryTabDlg::MeasureOptionsAndResult(*measure),
              QStringLiteral("\r\n-Guard\r\n!! ERROR: ID no encontrado !!\r\n-Fixed guard\r\n\r\nLine one\r\n\r\nLine two\r\n"));
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_OPTIONS)->toPlainText(),
              QStringLiteral("\n-Guard\n!! ERROR: ID no encontrado !!\n-Fixed guard\n\nLine one\n\nLine two\n"));
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_MC_PICTURE1)->IsEmpty());
    EXPECT_FALSE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_MC_PICTURE2)->IsEmpty());

    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text(), QStringLiteral("Guard door"));
    EXPECT_EQ(control<QComboBox>(*page, CMCSummaryTabDlg::IDC_SF_TYPE)->currentText(), QStringLiteral("Stop function"));
    EXPECT_FALSE(control<QComboBox>(*page, CMCSummaryTabDlg::IDC_SF_TYPE)->isEnabled());
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_SF_PL)->text(), QStringLiteral("c"));
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_NOP)->text(), QStringLiteral("52.333333333333336"));
    EXPECT_EQ(row(*page, CMCSummaryTabDlg::RowEvent)->toPlainText(), QStringLiteral("Guard door opens"));
    EXPECT_EQ(row(*page, CMCSummaryTabDlg::RowRunningOnTime)->toPlainText(), QStringLiteral("80 ms"));
    EXPECT_EQ(row(*page, CMCSummaryTabDlg::RowPriority)->toPlainText(), QStringLiteral("High"));
    EXPECT_TRUE(row(*page, CMCSummaryTabDlg::RowEvent)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)->isEnabled());
    // Without a picture there is nothing to remove.
    EXPECT_FALSE(control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_REMOVE_PICTURE)->isEnabled());
    // Showing changes nothing.
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(standardFunction().GetEvent(), QStringLiteral("Guard door opens"));
}

// A name longer than its field reads from its first letter, as the other texts of the page.
TEST_F(MCSummaryTab, ALongNameShowsItsBeginning)
{
    standardFunction().SetName(QStringLiteral("Interlocking of the loading door with guard locking"));
    const auto page = open();
    for (const int id : {CMCSummaryTabDlg::IDC_SF_NAME, CMCSummaryTabDlg::IDC_TASK, CMCSummaryTabDlg::IDC_MODE}) {
        const auto* edit = control<QLineEdit>(*page, id);
        ASSERT_FALSE(edit->text().isEmpty()) << id;
        EXPECT_EQ(edit->cursorPosition(), 0) << id;
    }
}

TEST_F(MCSummaryTab, TheHeaderFollowsModeTaskAndHazardIndex)
{
    const auto page = open();
    point->AddMode(4, 9, QStringLiteral("Setting up"), nullptr, 0, 0, 0, 0, nullptr);
    ModeData* ownMode = point->GetModesLst().back().get();
    hazard->SetKeyGroup(7);
    // A mode the user described shows its own words; a task the access point lacks leaves "-";
    // an index past the hazard records leaves both pictures empty.
    page->SetMeasure(measure, 3, 5, ownMode, hazard);
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_MODE)->text(), QStringLiteral("Setting up"));
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_TASK)->text(), QStringLiteral("-"));
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_HAZARD)->toPlainText(), QStringLiteral("6 - Crush"));
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_INITIAL_PICTURE)->IsEmpty());
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_HAZARD_KIND)->pixmap().toImage(),
              QPixmap::fromImage(CProgramResources::LoadIcon(550, QSize(32, 32))).toImage());
    // The final picture repeats the initial one when the hazard says so.
    point->GetGenericRiskData()[1]->SetUseInitialImg(1);
    page->SetMeasure(measure, 3, 1, mode, hazard);
    EXPECT_FALSE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_FINAL_PICTURE)->IsEmpty());
    // An access point the project lacks: its texts and pictures stay empty, no function is found.
    page->SetMeasure(measure, 42, 1, mode, hazard);
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_TASK)->text(), QStringLiteral("-"));
    EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_FINAL_PICTURE)->IsEmpty());
    EXPECT_TRUE(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text().isEmpty());
    EXPECT_FALSE(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->isEnabled());
}

TEST_F(MCSummaryTab, TheFunctionsLetterIsRedWhenItFallsShortOfTheMeasure)
{
    const struct
    {
        const char* name;
        int measureLevel; // 0: no PLr
        char functionPL;  // 0: no function
        quint32 colour;
    } cases[] = {
        {"d over c", 4, 'c', CMCSummaryTabDlg::ShortfallColour}, {"d over d", 4, 'd', CMCSummaryTabDlg::NormalColour},
        {"d under e", 4, 'e', CMCSummaryTabDlg::NormalColour},   {"no PLr", 0, 'c', CMCSummaryTabDlg::NormalColour},
        {"d without function", 4, 0, CMCSummaryTabDlg::ShortfallColour},
    };
    const auto page = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        measure->SetPlrOrSIL(c.measureLevel, 0);
        measure->SetSFId(c.functionPL ? 5 : 77);
        standardFunction().SetDirectPLr(c.functionPL);
        page->SetMeasure(measure, 3, 1, mode, hazard);
        const auto* letter = control<CustomUICtrls::CColorStaticST>(*page, CMCSummaryTabDlg::IDC_SF_PL);
        EXPECT_EQ(letter->GetTextColor(), c.colour);
        EXPECT_EQ(letter->text(), QString(QLatin1Char(c.functionPL ? c.functionPL : '-')));
    }
    // Without a function everything of it is empty and closed.
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_NOP)->text(), QStringLiteral("0"));
    EXPECT_TRUE(row(*page, CMCSummaryTabDlg::RowEvent)->toPlainText().isEmpty());
    EXPECT_FALSE(row(*page, CMCSummaryTabDlg::RowEvent)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)->isEnabled());
}

// Under IEC 62061 the stored letters of the measure and of its function are SILs: SIL 3 must not
// read as PLr c.
TEST_F(MCSummaryTab, UnderIEC62061TheLevelsReadAsSILs)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    document->GetPLGfxData().GetSafetyFunctionMap()[5].SetDirectPLr('c');
    measure->SetPlrOrSIL(3, 0);
    const auto page = open();
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_MC_PLR)->text(), QStringLiteral("SIL 3"));
    EXPECT_EQ(control<QLabel>(*page, CMCSummaryTabDlg::IDC_SF_PL)->text(), QStringLiteral("SIL 3"));
}

TEST_F(MCSummaryTab, EveryKeystrokeReachesTheProjectAndMarksItModified)
{
    const auto page = open();
    const struct
    {
        const char* name;
        std::function<QWidget*()> edit;
        std::function<QString()> stored;
    } cases[] = {
        {"additional information", [&] { return control<QWidget>(*page, CMCSummaryTabDlg::IDC_ADDINFO); },
         [&] { return measure->GetInfoStr(); }},
        {"manual", [&] { return control<QWidget>(*page, CMCSummaryTabDlg::IDC_MANUAL); },
         [&] { return measure->GetManualInfoStr(); }},
        {"reference", [&] { return control<QWidget>(*page, CMCSummaryTabDlg::IDC_REFERENCE); },
         [&] { return measure->GetRefElement(); }},
        {"reaction", [&] { return row(*page, CMCSummaryTabDlg::RowReaction); },
         [&] { return standardFunction().GetReaction(); }},
        {"conditions", [&] { return row(*page, CMCSummaryTabDlg::RowConditions); },
         [&] { return standardFunction().GetConditions(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = c.stored();
        QWidget* edit = c.edit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_X);
        EXPECT_EQ(c.stored(), before + QStringLiteral("x"));
        EXPECT_TRUE(document->IsModified());
        document->SetModifiedFlag(false);
    }
    // Selecting the measure again shows what was typed and stores nothing.
    page->SetMeasure(measure, 3, 1, mode, hazard);
    EXPECT_EQ(row(*page, CMCSummaryTabDlg::RowConditions)->toPlainText(), QStringLiteral("x"));
    EXPECT_FALSE(document->IsModified());
}

// The standard model's file form keeps no response time or priority: typed there, they would
// be lost once the project is saved and opened again, so only the diagram model takes them.
TEST_F(MCSummaryTab, TheResponseTimeAndPriorityAreTypedInTheDiagramModelOnly)
{
    const struct
    {
        const char* name;
        int module;
        bool kept;
    } cases[] = {{"standard", CMovrekDoc::StandardPLModel, false}, {"diagram", CMovrekDoc::PLDiagramModel, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document->SetPLCalculationModule(c.module);
        const CommonSFData& shown = c.module == CMovrekDoc::PLDiagramModel
                                        ? static_cast<const CommonSFData&>(diagramFunction())
                                        : standardFunction();
        const auto page = open();
        for (int id : {int(CMCSummaryTabDlg::RowRunningOnTime), int(CMCSummaryTabDlg::RowPriority)}) {
            SCOPED_TRACE(id);
            QPlainTextEdit* edit = row(*page, id);
            EXPECT_EQ(edit->isReadOnly(), !c.kept);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_X);
            edit->setPlainText(edit->toPlainText() + QStringLiteral("y"));
        }
        EXPECT_FALSE(row(*page, CMCSummaryTabDlg::RowEvent)->isReadOnly());
        EXPECT_EQ(shown.GetRunningOnTime(), c.kept ? QStringLiteral("80 msxy") : QStringLiteral("80 ms"));
        EXPECT_EQ(shown.GetPriority(), c.kept ? QStringLiteral("Highxy") : QStringLiteral("High"));
        EXPECT_EQ(document->IsModified(), c.kept);
        document->SetModifiedFlag(false);
    }
}

TEST_F(MCSummaryTab, NoMeasureClosesTheEditsButKeepsTheTexts)
{
    const auto page = open();
    page->SetMeasure(nullptr, 3, 1, mode, hazard);
    EXPECT_EQ(page->GetAccessPointId(), -1);
    for (int id : {int(CMCSummaryTabDlg::IDC_OPTIONS), int(CMCSummaryTabDlg::IDC_ADDINFO), int(CMCSummaryTabDlg::IDC_MANUAL),
                   int(CMCSummaryTabDlg::IDC_MC_BUTTON1), int(CMCSummaryTabDlg::IDC_MC_BUTTON2),
                   int(CMCSummaryTabDlg::IDC_MC_BUTTON3), int(CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)})
        EXPECT_FALSE(control<QWidget>(*page, id)->isEnabled()) << id;
    EXPECT_FALSE(row(*page, CMCSummaryTabDlg::RowEvent)->isEnabled());
    EXPECT_EQ(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->toPlainText(), QStringLiteral("Bolted"));
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text(), QStringLiteral("Guard door"));
    // Whatever still reaches a text belongs to no measure.
    control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->setPlainText(QStringLiteral("Lost"));
    row(*page, CMCSummaryTabDlg::RowEvent)->setPlainText(QStringLiteral("Lost"));
    EXPECT_EQ(measure->GetInfoStr(), QStringLiteral("Bolted"));
    EXPECT_EQ(standardFunction().GetEvent(), QStringLiteral("Guard door opens"));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(MCSummaryTab, TheFunctionsPictureLoadsAndGoesInTheActivePLModelOnly)
{
    const struct
    {
        const char* name;
        int module;
    } cases[] = {{"standard", CMovrekDoc::StandardPLModel}, {"diagram", CMovrekDoc::PLDiagramModel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document->SetPLCalculationModule(c.module);
        const auto page = open();
        CommonSFData& shown = c.module == CMovrekDoc::PLDiagramModel ? static_cast<CommonSFData&>(diagramFunction())
                                                                      : standardFunction();
        CommonSFData& other = c.module == CMovrekDoc::PLDiagramModel ? static_cast<CommonSFData&>(standardFunction())
                                                                      : diagramFunction();
        EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text(), shown.GetName());
        dialogs.openFile = pictureFile();
        dialogs.openFileRequests.clear();
        control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)->click();
        ASSERT_EQ(dialogs.openFileRequests.size(), 1);
        EXPECT_TRUE(dialogs.openFileRequests.front().endsWith(QStringLiteral("ElectricSchema")));
        ASSERT_NE(shown.GetPicture(), nullptr);
        EXPECT_EQ(other.GetPicture(), nullptr);
        EXPECT_FALSE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_SF_PICTURE)->IsEmpty());
        EXPECT_TRUE(document->IsModified());
        document->SetModifiedFlag(false);

        QPushButton* remove = control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_REMOVE_PICTURE);
        ASSERT_TRUE(remove->isEnabled());
        remove->click();
        EXPECT_EQ(shown.GetPicture(), nullptr);
        EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(*page, CMCSummaryTabDlg::IDC_SF_PICTURE)->IsEmpty());
        EXPECT_TRUE(document->IsModified());
        document->SetModifiedFlag(false);
    }
}

TEST_F(MCSummaryTab, AFileThatIsNoPictureKeepsTheFunctionsPicture)
{
    CPicture kept;
    ASSERT_TRUE(kept.CreateFromTrueColorBitmap(testBitmap(8, 6)));
    standardFunction().SetPicture(&kept);
    const auto page = open();
    EXPECT_TRUE(control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_REMOVE_PICTURE)->isEnabled());
    const QString path = QDir(files.path()).filePath(QStringLiteral("notes.png"));
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    dialogs.openFile = path;
    control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not load the picture file.")});
    ASSERT_NE(standardFunction().GetPicture(), nullptr);
    EXPECT_EQ(standardFunction().GetPicture()->GetImageSize(), QSize(8, 6));
    EXPECT_FALSE(document->IsModified());
    // Cancel in the file dialog changes nothing either.
    dialogs.openFile.clear();
    control<QPushButton>(*page, CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE)->click();
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_NE(standardFunction().GetPicture(), nullptr);
}

TEST_F(MCSummaryTab, MeasurePicturesGoIntoTheMeasureAndMarkTheProject)
{
    RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetGoogleAPIKey(QStringLiteral("key"));
    preferences.SetSearchEngineID(QStringLiteral("engine"));
    host->SetPreferences(preferences);
    dialogs.webImage = testBitmap(10, 8);
    const auto page = open();
    CustomUICtrls::CMenuButtonImage* first = pictureButton(*page, CMCSummaryTabDlg::IDC_MC_BUTTON1);
    emit first->GetMenu()->aboutToShow();
    QAction* search = nullptr;
    for (QAction* action : first->GetMenu()->actions())
        if (action->data().toInt() == CustomUICtrls::CMenuButtonImage::cmdWebSearch)
            search = action;
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());

    first->OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdWebSearch);
    EXPECT_EQ(dialogs.webSearches, 1);
    ASSERT_TRUE(measure->HasFirstPicture());
    EXPECT_EQ(measure->GetPicture1Size(), QSize(10, 8));
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(false);

    pictureButton(*page, CMCSummaryTabDlg::IDC_MC_BUTTON2)->OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdDelete);
    EXPECT_FALSE(measure->HasSecondPicture());
    EXPECT_TRUE(measure->HasFirstPicture());
    EXPECT_TRUE(document->IsModified());

    // Without an engine id the search is neither offered nor run.
    preferences.SetSearchEngineID(QString());
    host->SetPreferences(preferences);
    emit first->GetMenu()->aboutToShow();
    EXPECT_FALSE(search->isVisible());
    pictureButton(*page, CMCSummaryTabDlg::IDC_MC_BUTTON3)->OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdWebSearch);
    EXPECT_EQ(dialogs.webSearches, 1);
    EXPECT_FALSE(measure->HasThirdPicture());
    // A button of no picture is not the page's.
    CustomUICtrls::CMenuButtonImage stranger;
    EXPECT_EQ(page->OnMenuButtonImageMsg(CustomUICtrls::CMenuButtonImage::cmdDelete, &stranger), -1);
}

TEST_F(MCSummaryTab, AReaderChangesNothing)
{
    const struct
    {
        const char* name;
        bool reader;
        bool certified;
    } cases[] = {{"reader", true, false}, {"certified", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbUserData user;
        user.Perfil = c.reader ? 2 : 1;
        host->SetLoggedUser(user, true);
        document->GetCertificate().fingerprint[0] = c.certified ? 0x5A : 0;
        const auto page = open();
        for (int id : {int(CMCSummaryTabDlg::IDC_MC_BUTTON1), int(CMCSummaryTabDlg::IDC_MC_BUTTON2),
                       int(CMCSummaryTabDlg::IDC_MC_BUTTON3), int(CMCSummaryTabDlg::IDC_SF_LOAD_PICTURE),
                       int(CMCSummaryTabDlg::IDC_SF_REMOVE_PICTURE)})
            EXPECT_FALSE(control<QWidget>(*page, id)->isEnabled()) << id;
        EXPECT_TRUE(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->isReadOnly());
        EXPECT_TRUE(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_REFERENCE)->isReadOnly());
        EXPECT_TRUE(row(*page, CMCSummaryTabDlg::RowEvent)->isReadOnly());
        // What reaches the controls all the same is not stored.
        control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_MANUAL)->setPlainText(QStringLiteral("Changed"));
        row(*page, CMCSummaryTabDlg::RowEvent)->setPlainText(QStringLiteral("Changed"));
        dialogs.openFile = pictureFile();
        dialogs.openFileRequests.clear();
        page->OnLoadSFPicture();
        page->OnRemoveSFPicture();
        pictureButton(*page, CMCSummaryTabDlg::IDC_MC_BUTTON2)->OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdDelete);
        EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
        EXPECT_EQ(measure->GetManualInfoStr(), QStringLiteral("Check monthly"));
        EXPECT_EQ(standardFunction().GetEvent(), QStringLiteral("Guard door opens"));
        EXPECT_TRUE(measure->HasSecondPicture());
        // The button shows the measure's picture again.
        EXPECT_TRUE(pictureButton(*page, CMCSummaryTabDlg::IDC_MC_BUTTON2)->IsPictureSelected());
        EXPECT_FALSE(document->IsModified());
    }
    document->GetCertificate().fingerprint[0] = 0;
}

TEST_F(MCSummaryTab, AGivenProjectIsReadInPlaceOfTheActiveOne)
{
    CMovrekDoc other;
    auto page = std::make_unique<CMCSummaryTabDlg>();
    page->SetDocument(&other);
    // Shown before the page is: the review fills it as it builds its tabs.
    page->SetMeasure(measure, 3, 1, mode, hazard);
    EXPECT_TRUE(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text().isEmpty());
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_TASK)->text(), QStringLiteral("-"));
    // The other project's user may edit, but the page never reaches the active project.
    control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->setPlainText(QStringLiteral("Other"));
    EXPECT_TRUE(other.IsModified());
    EXPECT_FALSE(document->IsModified());
    page->SetDocument(nullptr);
    page->SetMeasure(measure, 3, 1, mode, hazard);
    EXPECT_EQ(control<QLineEdit>(*page, CMCSummaryTabDlg::IDC_SF_NAME)->text(), QStringLiteral("Guard door"));
    // Without any project nothing may be changed.
    document->SetFrame(nullptr);
    page->SetMeasure(measure, 3, 1, mode, hazard);
    EXPECT_TRUE(control<QPlainTextEdit>(*page, CMCSummaryTabDlg::IDC_ADDINFO)->isReadOnly());
    EXPECT_FALSE(control<QWidget>(*page, CMCSummaryTabDlg::IDC_MC_BUTTON1)->isEnabled());
    document->SetFrame(&frame);
}

TEST_F(MCSummaryTab, RowLabelsEndInOneColon)
{
    insert("PL_UI", {{"IDC_STATICFUNCEVENT", "Trigger:"}, {"IDC_STATICPRIORITY", "Rank"}});
    host->LoadReferenceCaches();
    const auto page = open();
    const CustomUICtrls::CWndStackedCtrl& rows = *page->SFTexts();
    ASSERT_EQ(rows.GetCtrlCount(), 9);
    EXPECT_EQ(rows.GetLabelOfCtrl(CMCSummaryTabDlg::RowEvent)->text(), QStringLiteral("Trigger:"));
    EXPECT_EQ(rows.GetLabelOfCtrl(CMCSummaryTabDlg::RowPriority)->text(), QStringLiteral("Rank:"));
    EXPECT_EQ(rows.GetLabelOfCtrl(CMCSummaryTabDlg::RowReaction)->text(), QStringLiteral("Reaction:"));
    EXPECT_EQ(rows.GetBuiltCtrl(CMCSummaryTabDlg::RowAfterLast), nullptr);
}

TEST_F(MCSummaryTab, RowsAreTwoIconsHighUnlessTheStackIsTall)
{
    const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    const int border = CustomUICtrls::CWndStackedCtrl::GetBorderWidth();
    const int threshold = 11 * icon + 8 * border;
    EXPECT_EQ(CMCSummaryTabDlg::SFRowHeight(0), 2 * icon);
    EXPECT_EQ(CMCSummaryTabDlg::SFRowHeight(threshold), 2 * icon);
    EXPECT_EQ(CMCSummaryTabDlg::SFRowHeight(threshold + 1), threshold + 1 - 9 * icon + 8 * border);
}

} // namespace
