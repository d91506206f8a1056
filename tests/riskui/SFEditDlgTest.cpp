// The safety-function editor of the standard PL model, alone and through the dialog factory.
#include "../document/DocumentTestHost.h"
#include "ReadOnlyScope.h"
#include "SFEditorTestSupport.h"
#include "TestData.h"

#include "app/CDocumentDialogs.h"
#include "document/CMovrekDoc.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/CCalcNop.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CSFEditDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUuid>

using PerformanceLevelCalculation::FuncData;
using RiskAssessmentUI::CCalcNop;
using RiskAssessmentUI::CCategoriasDlg;
using RiskAssessmentUI::CSFEditDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

class SFEditDlgTest : public SFEditorFixture
{
protected:
    void SetUp() override
    {
        SFEditorFixture::SetUp();
        host->LoadReferenceCaches();
        document = std::make_unique<CMovrekDoc>();
        document->SetFrame(&frame);
        document->SetDialogs(&factory);
        document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        point.SetID(3);
        addFunction(5, QStringLiteral("Guard"), 2, 3);
        addFunction(6, QStringLiteral("Stop"), 1, 4);
        hazard = std::make_unique<RiskData>(document->GetHRNFactorsObj());
        hazard->AllocateMCArray(1);
        host->boxes.clear();
    }
    void TearDown() override
    {
        document->SetDialogs(nullptr);
        document->SetFrame(nullptr);
    }

    FuncData& addFunction(quint32 code, const QString& name, int severity, int frequency)
    {
        FuncData function;
        function.SetName(name);
        function.SetEvent(name + QStringLiteral(" opens"));
        function.SetLesion(severity);
        function.SetFreq(frequency);
        function.SetNop(1200);
        FuncData& added = *point.GetSFByPos(point.AddSF(code, function));
        added.AddXMLInputComponentToList(7, name + QStringLiteral(" switch"));
        return added;
    }

    // The editor shown on the access point and hazard given.
    std::unique_ptr<CSFEditDlg> open(CRiskZone* at, RiskData* on, int withoutMeasure,
                                     const std::function<void(CSFEditDlg&)>& preset = {})
    {
        auto dialog = std::make_unique<CSFEditDlg>();
        dialog->SetAccessPoint(at);
        dialog->SetRiskData(on, withoutMeasure);
        if (preset)
            preset(*dialog);
        dialog->show();
        return dialog;
    }
    static void chooseOption(CSFEditDlg& dialog, int radio)
    {
        sfControl<QRadioButton>(dialog, radio)->click();
    }
    static void pick(CSFEditDlg& dialog, int list, int index)
    {
        sfControl<QComboBox>(dialog, list)->setCurrentIndex(index);
        if (list == CSFEditDlg::IDC_COMBO_SHARE)
            dialog.OnCbnSelchangeCombo1();
        else
            dialog.OnCbnSelchangeCombo3();
    }
    static bool enabled(const CSFEditDlg& dialog, int id) { return sfControl<QWidget>(dialog, id)->isEnabled(); }
    static QString nameShown(const CSFEditDlg& dialog) { return sfControl<QLineEdit>(dialog, CSFEditDlg::IDC_FUNCNAME)->text(); }

    // A standard template of one function with two subsystems.
    QString writeTemplate()
    {
        FuncData function;
        function.SetName(QStringLiteral("Two-hand control"));
        function.SetReaction(QStringLiteral("Press stops"));
        function.AddSubsistema(new PerformanceLevelCalculation::Subsistema);
        function.AddSubsistema(new PerformanceLevelCalculation::Subsistema);
        const QString path = QDir(files.path()).filePath(QStringLiteral("two-hand.tpl"));
        EXPECT_EQ(CMovrekDoc::SaveStandardSafetyTemplate(function, path), 1);
        return path;
    }

    DocumentTestHost::RecordingFrame frame;
    SFEditorFactory factory;
    std::unique_ptr<CMovrekDoc> document;
    CRiskZone point;
    std::unique_ptr<RiskData> hazard;
    QTemporaryDir files;
};

TEST_F(SFEditDlgTest, CreationOptionsEnableTheirControls)
{
    CRiskZone empty;
    struct Case
    {
        const char* name;
        bool withPoint;
        bool withFunctions;
        bool withHazard;
        int withoutMeasure;
        int radio;
        // share list, copy list, load template, name, Assign PLr, share radio
        std::array<bool, 6> expected;
    };
    const Case cases[] = {
        {"new", true, true, true, 0, CSFEditDlg::IDC_RADIO_NEW, {false, false, false, true, true, true}},
        {"share", true, true, true, 0, CSFEditDlg::IDC_RADIO_SHARE, {true, false, false, false, true, true}},
        {"share without measure", true, true, true, 1, CSFEditDlg::IDC_RADIO_SHARE, {true, false, false, false, false, true}},
        {"copy", true, true, true, 0, CSFEditDlg::IDC_RADIO_COPY, {false, true, false, true, true, true}},
        {"import", true, true, true, 1, CSFEditDlg::IDC_RADIO_IMPORT, {false, false, true, true, true, true}},
        // The share radio is disabled: the click leaves a new function.
        {"no functions, share", true, false, true, 0, CSFEditDlg::IDC_RADIO_SHARE, {false, false, false, true, true, false}},
        {"no functions, copy", true, false, true, 0, CSFEditDlg::IDC_RADIO_COPY, {false, false, false, true, true, false}},
        {"no access point", false, false, true, 0, CSFEditDlg::IDC_RADIO_NEW, {false, false, false, true, true, false}},
        {"no hazard", true, true, false, 0, 0, {false, true, false, true, false, false}},
    };
    const int ids[] = {CSFEditDlg::IDC_COMBO_SHARE, CSFEditDlg::IDC_COMBO_COPY, CSFEditDlg::IDC_BTLOAD,
                       CSFEditDlg::IDC_FUNCNAME, CSFEditDlg::IDC_ASSIGNPLBUTTON, CSFEditDlg::IDC_RADIO_SHARE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = open(c.withPoint ? (c.withFunctions ? &point : &empty) : nullptr, c.withHazard ? hazard.get() : nullptr,
                           c.withoutMeasure);
        if (c.radio != 0)
            chooseOption(*dialog, c.radio);
        std::array<bool, 6> shown{};
        for (size_t index = 0; index < shown.size(); ++index)
            shown[index] = enabled(*dialog, ids[index]);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(sfControl<QWidget>(*dialog, CSFEditDlg::IDC_COMBO_SHARE)->isVisibleTo(dialog.get()), c.withPoint);
        EXPECT_EQ(sfControl<QWidget>(*dialog, CSFEditDlg::IDC_RADIO_NEW)->isEnabled(), c.withHazard);
        EXPECT_EQ(sfControl<QWidget>(*dialog, CSFEditDlg::IDC_BTMCDETAIL)->isVisibleTo(dialog.get()),
                  c.withHazard && !c.withoutMeasure);
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(SFEditDlgTest, FitsASmallScreenWithItsButtonsAndTextsInReach)
{
    // As the program's own font, and as a larger one of a screen scaled up, opened on the small
    // screen.
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const auto enlarged = [scale](CDialogExPos& d) {
            d.SetWorkArea(QRect(QPoint(0, 0), SmallScreenArea));
            d.setFont(scaledFont(d.font(), scale));
        };
        auto dialog = open(&point, hazard.get(), 0, enlarged);
        // Framed as the window system frames it once shown, OK and Cancel above a task bar.
        EXPECT_EQ(openedOutsideSmallScreen(*dialog), "");
        expectEditorFitsSmallScreen(*dialog);
    }
}

TEST_F(SFEditDlgTest, StartsFromTheFunctionAsked)
{
    // A code the access point lacks: warned once, a new function with empty texts.
    auto missing = open(&point, hazard.get(), 0, [](CSFEditDlg& dialog) { dialog.SetSF(9u); });
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_TRUE(host->prompts()[0].startsWith(QStringLiteral("Warning: The correction measure you're editing")));
    EXPECT_EQ(missing->GetSFCreationOption(), CSFEditDlg::CreateNew);
    EXPECT_TRUE(sfControl<QRadioButton>(*missing, CSFEditDlg::IDC_RADIO_NEW)->isChecked());
    EXPECT_EQ(nameShown(*missing), QString());
    EXPECT_EQ(missing->GetZoneCode(), 0u);

    // The measure's function is shared, its texts and devices shown.
    auto shared = open(&point, hazard.get(), 0, [](CSFEditDlg& dialog) { dialog.SetSF(6u); });
    EXPECT_EQ(shared->GetSFCreationOption(), CSFEditDlg::ShareExisting);
    EXPECT_EQ(sfControl<QComboBox>(*shared, CSFEditDlg::IDC_COMBO_SHARE)->currentText(), QStringLiteral("Stop"));
    EXPECT_EQ(shared->GetExistingSFPos(), 1);
    EXPECT_EQ(shared->GetZoneCode(), 6u);
    EXPECT_EQ(nameShown(*shared), QStringLiteral("Stop"));
    EXPECT_EQ(shared->GetInputDevices()->size(), 1u);
    // The shared function's answers are shown, not taken.
    EXPECT_EQ(shared->GetLesion() + shared->GetFreq() + shared->GetProb(), 0);

    // A copy is named apart and cannot turn into a new or shared one.
    auto copied = open(&point, hazard.get(), 0, [](CSFEditDlg& dialog) {
        dialog.SetSF(5u);
        dialog.SetSFCreationOption(CSFEditDlg::CopyExisting);
    });
    EXPECT_EQ(nameShown(*copied), QStringLiteral("Guard_copy"));
    EXPECT_FALSE(enabled(*copied, CSFEditDlg::IDC_RADIO_NEW));
    EXPECT_FALSE(enabled(*copied, CSFEditDlg::IDC_RADIO_SHARE));
    EXPECT_EQ(copied->GetCopiedSF(), point.GetSFByCode(5));
    EXPECT_EQ(copied->GetLesion(), 2);
    EXPECT_EQ(host->prompts().size(), 1u);
}

TEST_F(SFEditDlgTest, OKAsksForALevelOnlyWhereOneCanBeAssigned)
{
    auto needed = open(&point, hazard.get(), 0);
    sfControl<QLineEdit>(*needed, CSFEditDlg::IDC_FUNCNAME)->setText(QStringLiteral("Light curtain"));
    needed->OnEnChangeFuncname();
    sfButton(*needed, CSFEditDlg::IDC_OK)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Please enter PLr before continuing.")});
    EXPECT_TRUE(needed->isVisible());
    assignLevelE(*needed);
    EXPECT_EQ(needed->GetPLr(), 5);
    EXPECT_EQ(needed->GetLesion(), 2);
    EXPECT_EQ(needed->GetFreq(), 4);
    EXPECT_EQ(needed->GetProb(), 6);
    sfButton(*needed, CSFEditDlg::IDC_OK)->click();
    EXPECT_EQ(needed->result(), QDialog::Accepted);

    // Sharing without a measure, and editing without a hazard, need no level.
    auto sharing = open(&point, hazard.get(), 1, [](CSFEditDlg& dialog) { dialog.SetSF(5u); });
    sfButton(*sharing, CSFEditDlg::IDC_OK)->click();
    EXPECT_EQ(sharing->result(), QDialog::Accepted);
    auto editing = open(nullptr, nullptr, 0, [this](CSFEditDlg& dialog) { dialog.SetSF(point.GetSFByCode(5)); });
    EXPECT_FALSE(sfControl<QWidget>(*editing, CSFEditDlg::IDC_ASSIGNPLBUTTON)->isVisibleTo(editing.get()));
    EXPECT_FALSE(sfControl<QWidget>(*editing, CSFEditDlg::IDC_BTLOADPIC)->isVisibleTo(editing.get()));
    sfControl<QLineEdit>(*editing, CSFEditDlg::IDC_FUNCNAME)->clear();
    editing->OnEnChangeFuncname();
    EXPECT_FALSE(enabled(*editing, CSFEditDlg::IDC_OK));
    sfControl<QLineEdit>(*editing, CSFEditDlg::IDC_FUNCNAME)->setText(QStringLiteral("Guard door"));
    editing->OnEnChangeFuncname();
    sfButton(*editing, CSFEditDlg::IDC_OK)->click();
    EXPECT_EQ(editing->result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts().size(), 1u);
}

TEST_F(SFEditDlgTest, ProposesTheLevelFromTheBuiltInScoring)
{
    struct Case
    {
        int norm;
        int exposure;
        int harm;
        bool userScoring;
        int severity; // 0: no proposal, the risk graph stays closed
        int frequency;
    };
    const Case cases[] = {
        {0, 5, 2, false, 1, 4}, {0, 4, 3, false, 2, 3},  {0, 6, 1, false, 1, 4},
        {2, 2, 7, false, 3, 4}, {2, 5, 3, false, 2, 5},  {2, 3, 1, false, 1, 4},
        {1, 1, 4, false, 2, 4}, {0, 5, 2, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "norm " << c.norm << " FE " << c.exposure << " DPH " << c.harm);
        document->SetNormativeGraph(c.norm);
        const QUuid scoring = c.userScoring ? QUuid::createUuid() : QUuid();
        document->GetHRNFactorsObj().SetGUID(&scoring);
        hazard->SetFactorValue(RisksAssessmentSpace::userDefHRN::HRNFinal, 1, c.exposure, nullptr, 0);
        hazard->SetFactorValue(RisksAssessmentSpace::userDefHRN::HRNFinal, 3, c.harm, nullptr, 0);
        // The category of the hazard's measures that have a safety function.
        hazard->GetMCAt(0)->SetCategory(PerformanceLevelCalculation::Category3);
        hazard->GetMCAt(0)->SetSFId(5);
        int opened = 0;
        std::unique_ptr<CSFEditDlg> dialog;
        if (c.severity != 0) {
            NextModalDialog<CCategoriasDlg> graph([&](CCategoriasDlg& shown) {
                ++opened;
                shown.reject();
            });
            dialog = open(&point, hazard.get(), 0, [](CSFEditDlg& d) { d.SetAutoPopulatePLrFromRiskData(1); });
            QCoreApplication::processEvents();
        } else {
            dialog = open(&point, hazard.get(), 0, [](CSFEditDlg& d) { d.SetAutoPopulatePLrFromRiskData(1); });
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        EXPECT_EQ(opened, c.severity != 0 ? 1 : 0);
        EXPECT_EQ(dialog->GetLesion(), c.severity);
        EXPECT_EQ(dialog->GetFreq(), c.frequency);
        EXPECT_EQ(dialog->GetProb(), 0);
        EXPECT_EQ(dialog->GetCategory(), c.severity != 0 ? int(PerformanceLevelCalculation::Category3) : 0);
        dialog->reject();
    }
    // Editing a measure proposes nothing.
    document->GetHRNFactorsObj().SetGUID(nullptr);
    auto editing = open(&point, hazard.get(), 0, [](CSFEditDlg& d) {
        d.SetAutoPopulatePLrFromRiskData(1);
        d.EnableIsEditingMC(1);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(editing->GetLesion(), 0);
}

TEST_F(SFEditDlgTest, NopCalculatorGivesWholeOperationsRoundedUp)
{
    auto dialog = open(&point, hazard.get(), 0, [](CSFEditDlg& d) { d.SetSF(5u); });
    NextModalDialog<CCalcNop> calculator([](CCalcNop& shown) {
        EXPECT_EQ(shown.GetHDop(), 24);
        sfControl<QLineEdit>(shown, CCalcNop::IDC_DAYS)->setText(QStringLiteral("250"));
        sfControl<QLineEdit>(shown, CCalcNop::IDC_HOURS)->setText(QStringLiteral("8"));
        sfControl<QLineEdit>(shown, CCalcNop::IDC_CYCLE)->setText(QStringLiteral("7"));
        // The calculator's single-precision result with all its digits, not 1.02857e+06.
        EXPECT_EQ(sfControl<QLabel>(shown, CCalcNop::IDC_NOP)->text(), QStringLiteral("1028571.4375"));
        sfButton(shown, CCalcNop::IDC_OK)->click();
    });
    sfButton(*dialog, CSFEditDlg::IDC_CALCNOP)->click();
    // 250 days of 8 hours at one cycle in 7 s: 1028571.43 operations, up to the next whole one
    // as more operations give the lower MTTFd.
    EXPECT_EQ(dialog->GetNop(), 1028572.0);
    EXPECT_EQ(sfControl<QLineEdit>(*dialog, CSFEditDlg::IDC_NOP)->text(), QStringLiteral("1028572"));

    // A nop outside the range keeps the dialog open.
    sfControl<QLineEdit>(*dialog, CSFEditDlg::IDC_NOP)->setText(QStringLiteral("-3"));
    sfButton(*dialog, CSFEditDlg::IDC_OK)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Number of operations per Year (nop):\n"
                                                                "Please enter a number between 0 and 2147483647.")})
        << "the message names the field it refuses";
}

TEST_F(SFEditDlgTest, ReadOnlyUsersNeitherImportNorLoadPictures)
{
    factory.openFile = writeTemplate();
    auto dialog = open(&point, hazard.get(), 0);
    chooseOption(*dialog, CSFEditDlg::IDC_RADIO_IMPORT);
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    for (int button : {int(CSFEditDlg::IDC_BTLOAD), int(CSFEditDlg::IDC_BTLOADPIC), int(CSFEditDlg::IDC_BTNGOOGLEIMG)}) {
        SCOPED_TRACE(button);
        host->boxes.clear();
        dialog->findChild<QPushButton*>(QString::number(button))->click();
        EXPECT_EQ(host->prompts(),
                  std::vector<QString>{QStringLiteral("You don't have permission to edit this information.")});
    }
    EXPECT_EQ(factory.openAsked, 0);
    EXPECT_EQ(nameShown(*dialog), QString());
}

// What the factory hands the document for each creation option.
TEST_F(SFEditDlgTest, TheFactoryFillsTheChoice)
{
    const QString templatePath = writeTemplate();
    struct Case
    {
        const char* name;
        int radio;
        int list;
        int item;
        long chosen;
        quint32 code;
        QString editedName;
        const char* copiedName;
        int loadedSubsystems; // -1: none loaded
    };
    const Case cases[] = {
        {"new", CSFEditDlg::IDC_RADIO_NEW, 0, -1, CRiskZone::NullPosition, 0, QStringLiteral("Light curtain"), nullptr, -1},
        {"share", CSFEditDlg::IDC_RADIO_SHARE, CSFEditDlg::IDC_COMBO_SHARE, 1, 1, 6, QStringLiteral("Stop"), nullptr, -1},
        {"copy", CSFEditDlg::IDC_RADIO_COPY, CSFEditDlg::IDC_COMBO_COPY, 0, 0, 0, QStringLiteral("Guard"), "Guard", -1},
        {"import", CSFEditDlg::IDC_RADIO_IMPORT, 0, -1, CRiskZone::NullPosition, 0, QStringLiteral("Two-hand control"),
         nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        factory.openFile = templatePath;
        StandardSafetyFunctionChoice choice;
        bool answered = false;
        {
            NextModalDialog<CSFEditDlg> editor([&](CSFEditDlg& shown) {
                chooseOption(shown, c.radio);
                if (c.list != 0)
                    pick(shown, c.list, c.item);
                if (c.radio == CSFEditDlg::IDC_RADIO_NEW) {
                    sfControl<QLineEdit>(shown, CSFEditDlg::IDC_FUNCNAME)->setText(c.editedName);
                    shown.OnEnChangeFuncname();
                }
                if (c.radio == CSFEditDlg::IDC_RADIO_IMPORT)
                    sfButton(shown, CSFEditDlg::IDC_BTLOAD)->click();
                assignLevelE(shown);
                sfButton(shown, CSFEditDlg::IDC_OK)->click();
            });
            const SafetyFunctionEditorRequest request{&point, hazard.get(), 0, false, -1, 0};
            answered = factory.ChooseStandardSafetyFunction(nullptr, request, choice);
        }
        ASSERT_TRUE(answered);
        EXPECT_EQ(choice.Chosen, c.chosen);
        EXPECT_EQ(choice.Edited.GetCode(), c.code);
        EXPECT_EQ(choice.Edited.GetName(), c.editedName);
        EXPECT_EQ(choice.Level.PLr, 5);
        EXPECT_EQ(choice.Level.Severity, 2);
        EXPECT_EQ(choice.Copied ? choice.Copied->GetName().toStdString() : std::string(), c.copiedName ? c.copiedName : "");
        EXPECT_EQ(choice.Loaded ? int(choice.Loaded->GetSubsistemas()->size()) : -1, c.loadedSubsystems);
    }
    EXPECT_TRUE(host->boxes.empty());
}

// A calculator's second opening: the editor starts on the definition and risk graph accepted
// before instead of the measure's function.
TEST_F(SFEditDlgTest, TheFactoryStartsFromAGivenDefinitionAndRiskGraph)
{
    FuncData accepted;
    accepted.SetName(QStringLiteral("Interlock"));
    const NormativeDialogs::RequiredLevel level{3, 2, 1, 2, 2, 0};
    SafetyFunctionEditorRequest request{&point, hazard.get(), 6, false};
    request.StandardDefinition = &accepted;
    request.StartLevel = &level;
    QString name;
    std::vector<int> graph;
    StandardSafetyFunctionChoice choice;
    {
        NextModalDialog<CSFEditDlg> editor([&](CSFEditDlg& shown) {
            name = nameShown(shown);
            graph = {shown.GetFreq(), shown.GetProb(), shown.GetLesion()};
            shown.reject();
        });
        EXPECT_FALSE(factory.ChooseStandardSafetyFunction(nullptr, request, choice));
    }
    EXPECT_EQ(name, QStringLiteral("Interlock"));
    EXPECT_EQ(graph, (std::vector<int>{2, 2, 1}));
}

// The document's assignment through the real factory makes the function the user described.
TEST_F(SFEditDlgTest, TheDocumentCreatesTheChosenFunction)
{
    MCData& measure = *hazard->GetMCAt(0);
    const QUuid userScoring = QUuid::createUuid();
    document->GetHRNFactorsObj().SetGUID(&userScoring);
    {
        NextModalDialog<CSFEditDlg> editor([](CSFEditDlg& shown) {
            sfControl<QLineEdit>(shown, CSFEditDlg::IDC_FUNCNAME)->setText(QStringLiteral("Light curtain"));
            shown.OnEnChangeFuncname();
            sfControl<QPlainTextEdit>(shown, CSFEditDlg::IDC_REACTION)->setPlainText(QStringLiteral("Drive stops"));
            assignLevelE(shown);
            sfButton(shown, CSFEditDlg::IDC_OK)->click();
        });
        EXPECT_EQ(document->DoAssignSFFunction(nullptr, &point, hazard.get(), &measure, 0), 1);
    }
    EXPECT_EQ(measure.GetSFId(), 7u);
    const FuncData* made = point.GetSFByCode(measure.GetSFId());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(made->GetReaction(), QStringLiteral("Drive stops"));
    EXPECT_EQ(measure.GetPLr(), 5);
    EXPECT_TRUE(document->IsModified());
}

} // namespace

namespace {

// A standard template is read back whole; a write that fails keeps the file there was.
TEST_F(SFEditDlgTest, StandardTemplatesAreReadBackAndNeverHalfWritten)
{
    const QString path = writeTemplate();
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(written.left(5), QByteArray("TPX\0\3", 5));
    FuncData read;
    ASSERT_EQ(host->ImportSafetyFunctionTemplate(path, read), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Two-hand control"));
    EXPECT_EQ(read.GetReaction(), QStringLiteral("Press stops"));
    EXPECT_EQ(read.GetSubsistemas() ? read.GetSubsistemas()->size() : 0u, 2u);

    FuncData other;
    other.SetName(QStringLiteral("Other"));
    {
        ReadOnlyScope locked(files.path(), path);
        EXPECT_EQ(CMovrekDoc::SaveStandardSafetyTemplate(other, path), 0);
    }
    EXPECT_EQ(fileBytes(path), written);
}

// Without edit rights the document's safety-function operations change nothing.
TEST_F(SFEditDlgTest, ReadOnlyDocumentRefusesSafetyFunctionChanges)
{
    dbUserData reader;
    reader.Perfil = 2;
    host->SetLoggedUser(reader, true);
    MCData& measure = *hazard->GetMCAt(0);
    EXPECT_EQ(document->DoAssignSFFunction(nullptr, &point, hazard.get(), &measure, 0), 0);
    EXPECT_EQ(document->DoEditSafetyFunction(nullptr, 5, &point), 0);
    EXPECT_EQ(document->DeleteSafetyFunction(5, &point), 0);
    EXPECT_EQ(document->AssignAnalisysPLrToSF(5, &point), 0);
    EXPECT_EQ(point.GetSFCount(), 2);
    EXPECT_EQ(measure.GetSFId(), 0u);
    EXPECT_FALSE(document->IsModified());
    // No editor was opened.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
