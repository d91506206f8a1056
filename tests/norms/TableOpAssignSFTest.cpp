// What every norm calculator shares beyond its inputs: the safety function assigned from it
// through the project's editors, the manual information, the pictures and the result record.
#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <optional>

using NormativeDialogs::CTableOpDlg;
using NormativeDialogs::RequiredLevel;
using NormativeDialogs::TableOpResult;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using Values = RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace {

constexpr int AssignTemplate = 177;

// A calculator with the common controls only, and the drive type it would preset.
class AssigningCalculator : public CTableOpDlg
{
public:
    explicit AssigningCalculator(const Values* values = nullptr, bool withAssignButton = true)
        : CTableOpDlg(AssignTemplate, nullptr, values, nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(MakeDescription());
        layout->addWidget(MakeResultText());
        layout->addWidget(MakeInfoEdit());
        buttons = MakeOkCancelRow();
        if (withAssignButton)
            buttons->layout()->addWidget(MakeAssignSFButton());
        layout->addWidget(buttons);
    }
    void SetOperation(const QString&) override {}
    int GetIEC61800Type() const override { return driveType; }
    using CTableOpDlg::CheckPictureResolution;
    using CTableOpDlg::SetGeneralImage;

    void clickAssign() { findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IdAssignSF))->click(); }

    QWidget* buttons = nullptr;
    int driveType = -1;
};

// What an editor was opened with, read while it is open.
struct EditorStart
{
    long current = 0;
    int startOption = -1;
    int driveType = -1;
    bool editing = false;
    std::optional<RequiredLevel> level;
    std::optional<QString> definitionName;
};

// The project's safety-function editors and text input as the test scripts them; an editor
// without a script is cancelled.
struct ScriptedEditors : DocumentTestHost::ScriptedDialogs
{
    std::function<bool(GraphicSafetyFunctionChoice&)> graphic;
    std::function<bool(StandardSafetyFunctionChoice&)> standard;
    std::vector<EditorStart> starts;
    std::optional<QString> typedText;
    std::vector<TextInputRequest> textRequests;

    bool ChooseGraphicSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& request,
                                     GraphicSafetyFunctionChoice& choice) override
    {
        record(request, request.GraphicDefinition);
        return graphic && graphic(choice);
    }
    bool ChooseStandardSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& request,
                                      StandardSafetyFunctionChoice& choice) override
    {
        record(request, request.StandardDefinition);
        return standard && standard(choice);
    }
    bool AskText(QWidget*, const TextInputRequest& request, QString& text) override
    {
        textRequests.push_back(request);
        if (!typedText)
            return false;
        text = *typedText;
        return true;
    }

private:
    template <class Definition>
    void record(const SafetyFunctionEditorRequest& request, const Definition* definition)
    {
        EditorStart start{request.Current, request.StartOption, request.IEC61800Type, request.EditingMeasure, {}, {}};
        if (request.StartLevel)
            start.level = *request.StartLevel;
        if (definition)
            start.definitionName = definition->GetName();
        starts.push_back(start);
    }
};

void expectLevel(const RequiredLevel& level, const RequiredLevel& expected)
{
    EXPECT_EQ((std::vector<int>{level.PLr, level.Frequency, level.Severity, level.Probability, level.Category,
                                level.ProbSILW}),
              (std::vector<int>{expected.PLr, expected.Frequency, expected.Severity, expected.Probability,
                                expected.Category, expected.ProbSILW}));
}

// A calculator for a measure of hazard on access point 4 of the active project.
class TableOpAssignSF : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        document.SetFrame(&frame);
        document.SetDialogs(&editors);
        accessPoint.SetID(4);
    }
    void TearDown() override
    {
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
        AppServicesFixture::TearDown();
    }
    void open(AssigningCalculator& calculator)
    {
        calculator.SetAccessPoint(&accessPoint);
        calculator.SetMCData(&measure, &hazard);
        calculator.OnInitDialog();
    }

    CMovrekDoc document;
    DocumentTestHost::RecordingFrame frame;
    ScriptedEditors editors;
    RisksAssessmentSpace::CRiskZone accessPoint;
    RisksAssessmentSpace::RiskData hazard;
    RisksAssessmentSpace::MCData measure;
};

} // namespace

TEST_F(TableOpAssignSF, ThePLDiagramEditorReopensOnWhatItWasAcceptedWith)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    measure.SetSFId(0);
    AssigningCalculator calculator;
    calculator.driveType = 7;
    calculator.SetEditingMeasure(true);
    open(calculator);

    const RequiredLevel chosen{4, 1, 2, 1, 3, 2};
    editors.graphic = [&](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::CopyOfExisting;
        choice.Chosen = 12;
        choice.Level = chosen;
        choice.DirectPLr = 0;
        choice.Edited.SetName(QStringLiteral("Light curtain"));
        choice.Copied = std::make_unique<FuncDataPLGfx>();
        choice.Copied->SetName(QStringLiteral("Original"));
        return true;
    };
    calculator.clickAssign();
    ASSERT_EQ(editors.starts.size(), 1u);
    EXPECT_EQ(editors.starts[0].current, 0);
    EXPECT_EQ(editors.starts[0].startOption, -1);
    EXPECT_EQ(editors.starts[0].driveType, 7);
    EXPECT_TRUE(editors.starts[0].editing);
    EXPECT_FALSE(editors.starts[0].level);
    EXPECT_FALSE(editors.starts[0].definitionName);
    const TableOpResult& result = calculator.GetResult();
    EXPECT_EQ((std::vector<int>{result.bSFAccepted, result.bCopiedSF, result.bCreateNewSF, result.nExistingSF}),
              (std::vector<int>{1, 1, 0, 12}));
    expectLevel(result.GetRequiredLevel(), chosen);
    // The editor's texts over the copy's; the access point of the measure where it named none.
    EXPECT_EQ(result.sfDataPLDiagram.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(result.sfDataPLDiagram.GetAccessPointId(), 4);

    // The second opening starts at the option, function and risk graph of the first.
    editors.graphic = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::ExistingFunction;
        choice.Chosen = 9;
        choice.Level = {2, 0, 1, 0, 1, 1};
        return true;
    };
    calculator.clickAssign();
    ASSERT_EQ(editors.starts.size(), 2u);
    EXPECT_EQ(editors.starts[1].startOption, int(GraphicSafetyFunctionChoice::CopyOfExisting));
    EXPECT_EQ(editors.starts[1].definitionName, QStringLiteral("Light curtain"));
    ASSERT_TRUE(editors.starts[1].level);
    expectLevel(*editors.starts[1].level, chosen);
    EXPECT_EQ((std::vector<int>{result.bSFAccepted, result.bCopiedSF, result.bCreateNewSF, result.nExistingSF}),
              (std::vector<int>{1, 0, 0, 9}));

    // An existing function is reopened by its id, and a cancelled editor keeps what was accepted.
    editors.graphic = nullptr;
    calculator.clickAssign();
    ASSERT_EQ(editors.starts.size(), 3u);
    EXPECT_EQ(editors.starts[2].startOption, int(GraphicSafetyFunctionChoice::ExistingFunction));
    EXPECT_EQ(editors.starts[2].current, 9);
    EXPECT_FALSE(editors.starts[2].definitionName);
    EXPECT_EQ(result.bSFAccepted, 1);
    EXPECT_EQ(result.nExistingSF, 9);
    EXPECT_TRUE(host->prompts().empty());
}

TEST_F(TableOpAssignSF, TheStandardEditorReopensOnTheAcceptedDefinition)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    measure.SetSFId(6);
    AssigningCalculator calculator;
    open(calculator);

    // Cancelled at first: nothing is accepted and the next opening is a first one again.
    calculator.clickAssign();
    EXPECT_EQ(calculator.GetResult().bSFAccepted, 0);
    const RequiredLevel chosen{3, 2, 1, 2, 2, 0};
    editors.standard = [&](StandardSafetyFunctionChoice& choice) {
        choice.CreationOption = StandardSafetyFunctionChoice::NewFunction;
        choice.Level = chosen;
        choice.DirectPLr = 1;
        choice.Edited.SetName(QStringLiteral("Interlock"));
        return true;
    };
    calculator.clickAssign();
    const TableOpResult& result = calculator.GetResult();
    EXPECT_EQ((std::vector<int>{result.bSFAccepted, result.bDirectPLr, result.bCreateNewSF, result.bCopiedSF,
                                result.nExistingSF}),
              (std::vector<int>{1, 1, 1, 0, -1}));
    EXPECT_EQ(result.sfData.GetName(), QStringLiteral("Interlock"));

    // A copy whose data the editor could not give: said, and the rest taken.
    editors.standard = [](StandardSafetyFunctionChoice& choice) {
        choice.CreationOption = StandardSafetyFunctionChoice::CopyOfExisting;
        choice.Chosen = 2;
        choice.Level = {5, 1, 1, 1, 4, 0};
        choice.Edited.SetName(QStringLiteral("Interlock copy"));
        return true;
    };
    calculator.clickAssign();
    ASSERT_EQ(editors.starts.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(editors.starts[i].current, 6) << i;
        EXPECT_FALSE(editors.starts[i].definitionName) << i;
        EXPECT_FALSE(editors.starts[i].level) << i;
    }
    EXPECT_EQ(editors.starts[2].definitionName, QStringLiteral("Interlock"));
    ASSERT_TRUE(editors.starts[2].level);
    // The standard risk graph has no W.
    EXPECT_EQ(editors.starts[2].level->Frequency, chosen.Frequency);
    EXPECT_EQ(editors.starts[2].level->Severity, chosen.Severity);
    EXPECT_EQ(editors.starts[2].level->Probability, chosen.Probability);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Could not get data from copied SF")});
    EXPECT_EQ((std::vector<int>{result.bSFAccepted, result.bCopiedSF, result.nExistingSF, result.nPLr}),
              (std::vector<int>{1, 1, 2, 5}));
    EXPECT_EQ(result.sfData.GetName(), QStringLiteral("Interlock copy"));
}

TEST_F(TableOpAssignSF, NoEditorOpensReadOnlyOrWithoutAMeasure)
{
    editors.graphic = [](GraphicSafetyFunctionChoice&) { return true; };
    AssigningCalculator readOnly;
    readOnly.SetReadOnly(true);
    open(readOnly);
    readOnly.OnBnClickedAssignSF();
    AssigningCalculator noMeasure;
    noMeasure.OnInitDialog();
    noMeasure.clickAssign();
    EXPECT_TRUE(editors.starts.empty());
    EXPECT_EQ(readOnly.GetResult().bSFAccepted, 0);
    EXPECT_EQ(noMeasure.GetResult().bSFAccepted, 0);
}

TEST_F(TableOpAssignSF, ManualInfoSitsLeftOfTheAssignButtonOrCancelAndIsWrittenAtOnce)
{
    for (const bool withAssign : {true, false}) {
        AssigningCalculator calculator(nullptr, withAssign);
        open(calculator);
        auto* row = qobject_cast<QHBoxLayout*>(calculator.buttons->layout());
        ASSERT_TRUE(row);
        QWidget* manual = calculator.findChild<QWidget*>(QString::number(CTableOpDlg::IdManualInfo));
        QWidget* neighbour =
            calculator.findChild<QWidget*>(QString::number(withAssign ? CTableOpDlg::IdAssignSF : CTableOpDlg::IdCancel));
        ASSERT_TRUE(manual && neighbour);
        EXPECT_EQ(row->indexOf(manual) + 1, row->indexOf(neighbour)) << withAssign;
        EXPECT_FALSE(manual->isHidden());
    }

    measure.SetManualInfoStr(QStringLiteral("Old note"));
    AssigningCalculator calculator;
    open(calculator);
    auto* manual = calculator.findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(CTableOpDlg::IdManualInfo));
    manual->click();
    ASSERT_EQ(editors.textRequests.size(), 1u);
    EXPECT_EQ(editors.textRequests[0].text, QStringLiteral("Old note"));
    EXPECT_EQ(editors.textRequests[0].limit, 8192);
    EXPECT_EQ(measure.GetManualInfoStr(), QStringLiteral("Old note")) << "cancelled";
    EXPECT_FALSE(document.IsModified());
    editors.typedText = QStringLiteral("Lock the cabinet\nKey kept by the supervisor");
    manual->click();
    calculator.reject();
    EXPECT_EQ(measure.GetManualInfoStr(), QStringLiteral("Lock the cabinet\nKey kept by the supervisor"));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(TableOpAssignSF, APictureIsReducedOnlyAboveTwiceTheSamplingAreaAndWhenAccepted)
{
    const int maxX = int(host->GetMaxSamplingXRes());
    const int maxY = int(host->GetMaxSamplingYRes());
    const int twiceArea = 2 * maxX * maxY;
    const CPicture exact(QImage(twiceArea, 1, QImage::Format_RGB32));
    const CPicture above(QImage(twiceArea + 1, 1, QImage::Format_RGB32));
    const CPicture tall(QImage(maxX, 2 * maxY + 1, QImage::Format_RGB32));
    AssigningCalculator calculator;
    open(calculator);

    EXPECT_FALSE(calculator.CheckPictureResolution(nullptr, 0, true));
    EXPECT_FALSE(calculator.CheckPictureResolution(&exact, 0, true));
    EXPECT_FALSE(calculator.CheckPictureResolution(&above, 0, false));
    EXPECT_TRUE(host->prompts().empty());

    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES, MsgBox::IDNO};
    EXPECT_FALSE(calculator.CheckPictureResolution(&above, 1, true));
    EXPECT_EQ(calculator.GetResult().bResizePicture2, 0) << "refused";
    EXPECT_TRUE(calculator.CheckPictureResolution(&above, 1, true));
    EXPECT_EQ(calculator.GetResult().bResizePicture2, 1);
    EXPECT_FALSE(calculator.CheckPictureResolution(&tall, 2, true));
    EXPECT_EQ(calculator.GetResult().bResizePicture3, 0);
    EXPECT_EQ(calculator.GetResult().bResizePicture1, 1) << "untouched";
    const QString question = QStringLiteral("The resolution for selected picture is too high (%1x%2), do you want to "
                                            "optimize it to %3x%4 for the report (recommended)?");
    EXPECT_EQ(host->prompts(), (std::vector<QString>{question.arg(twiceArea + 1).arg(1).arg(maxX).arg(maxY),
                                                     question.arg(twiceArea + 1).arg(1).arg(maxX).arg(maxY),
                                                     question.arg(maxX).arg(2 * maxY + 1).arg(maxX).arg(maxY)}));
}

TEST_F(TableOpAssignSF, TheGeneralImageIsTheMeasuresOnlyAfterACalculation)
{
    QImage general(6, 4, QImage::Format_RGB32);
    general.fill(qRgb(10, 200, 30));
    const CPicture source(general);
    measure.CopyToPicture1(&source);
    Values saved;
    saved.SetDialogId(AssignTemplate);
    const QVariant value(850);
    saved.AddItem(1071, &value, 1);
    for (const bool calculated : {false, true}) {
        AssigningCalculator calculator(calculated ? &saved : nullptr);
        open(calculator);
        CPicture picture;
        CustomUICtrls::CStaticPicture view;
        EXPECT_EQ(calculator.SetGeneralImage(picture, view), calculated);
        EXPECT_EQ(view.GetEmptyImageStr(), QStringLiteral("General Image"));
        EXPECT_EQ(view.GetPicture()->GetHandle() != nullptr, calculated);
        ASSERT_EQ(picture.GetHandle() != nullptr, calculated);
        if (calculated) {
            EXPECT_EQ(picture.GetBitmap().pixel(5, 3), qRgb(10, 200, 30));
        }
    }
    measure.FreePicture1();
    AssigningCalculator without(&saved);
    open(without);
    CPicture picture;
    CustomUICtrls::CStaticPicture view;
    EXPECT_FALSE(without.SetGeneralImage(picture, view));
}

TEST_F(TableOpAssignSF, TheInformationEditIsLightYellowWhileItCanBeTypedIn)
{
    AssigningCalculator calculator;
    open(calculator);
    auto* info = calculator.findChild<QPlainTextEdit*>(QString::number(CTableOpDlg::IdInfo));
    info->resize(120, 60);
    const QImage shown = info->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 4, shown.height() - 4), QColor(255, 255, 225));
    EXPECT_NE(info->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 225));
}

TEST_F(TableOpAssignSF, AResultRecordCopiesDeepAndSurvivesSelfAssignment)
{
    TableOpResult result;
    result.nPLr = 4;
    result.bSFAccepted = 1;
    result.strResult = QStringLiteral("S = 850 mm");
    result.sfDataPLDiagram.SetName(QStringLiteral("Light curtain"));
    result.savedValues.SetDialogId(AssignTemplate);
    const QVariant value(850);
    result.savedValues.AddItem(1071, &value, 1);
    TableOpResult& same = result;
    result = same;
    EXPECT_EQ(result.nPLr, 4);
    EXPECT_EQ(result.strResult, QStringLiteral("S = 850 mm"));
    EXPECT_EQ(result.sfDataPLDiagram.GetName(), QStringLiteral("Light curtain"));
    ASSERT_TRUE(result.savedValues.GetItem(1071));
    EXPECT_EQ(result.savedValues.GetDialogId(), quint32(AssignTemplate));

    TableOpResult copy;
    copy = result;
    const QVariant changed(900);
    copy.savedValues.UpdateValue(1071, changed);
    copy.sfDataPLDiagram.SetName(QStringLiteral("Two-hand control"));
    EXPECT_EQ(result.savedValues.GetItem(1071)->GetValue(), value);
    EXPECT_EQ(result.sfDataPLDiagram.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(copy.savedValues.GetItem(1071)->GetValue(), changed);
    EXPECT_EQ((std::vector<int>{copy.nPLr, copy.bSFAccepted}), (std::vector<int>{4, 1}));
}
