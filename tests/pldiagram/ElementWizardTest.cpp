// The element wizard of the PL diagram layout: every source of PL data with the sensor count
// it sets, the steps back, and Cancel at every step leaving the project as it was.
#include "WizardScene.h"

#include "RtfReportCells.h"

#include "app/dbUserData.h"
#include "layout/CIdRefList.h"
#include "modules/pldiagram/dialogs/CPLAndSFEditDlg.h"
#include "modules/pldiagram/report/PLReport.h"
#include "modules/pldiagram/report/PLSubsystemBox.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <QRadioButton>

using namespace LayoutMatrixSpace;

namespace {

constexpr const char* TypeChoice = "CSelectElementTypeDlg";
constexpr const char* SubsystemDialog = "CSBTabDlg";
constexpr const char* ChannelEditor = "CChannelsDlg";
constexpr const char* SensorCount = "CSelectSensorsDlg";
constexpr const char* DataManager = "CPLAndSFEditDlg";
constexpr int Unchanged = 7; // the channel-count choice the scene starts with

class ElementWizard : public WizardScene
{
public:
    using WizardScene::dialogs;
    using WizardScene::wizardHost;
    using WizardScene::cancelAny;
    using WizardScene::channelStep;
    using WizardScene::giveOneElement;
    using WizardScene::makeDirect;
    using WizardScene::sensorStep;
    using WizardScene::subsystemStep;
    using WizardScene::typeChoice;
    using WizardScene::placeSubsystemOnOutput;
    using Steps = std::vector<Step>;

    Step channelsWithOneElement(long layoutId)
    {
        return channelStep(1, [layoutId](Subsistema& s) { giveOneElement(s, layoutId); });
    }
    // A subsystem template file of the output's subsystem 40.
    QString writeTemplate(const QString& name)
    {
        placeSubsystemOnOutput();
        document->GetPLGfxData().GetSBById(40)->SetName(name);
        const QString path = QDir(dir.path()).filePath(QStringLiteral("guard.tpl"));
        EXPECT_NE(document->GetPLGfxData().SaveSBDataToOldTemplateFile(40, path), 0);
        return path;
    }
    int boxesSaying(const QString& text) const
    {
        return int(std::count_if(host->boxes.begin(), host->boxes.end(),
                                 [&text](const DialogRecorder::ShownBox& box) { return box.prompt == text; }));
    }
};

// ---- every source

struct SourceCase
{
    const char* name;
    void (*prepare)(ElementWizard&);
    ElementWizard::Steps (*steps)(ElementWizard&);
    std::vector<std::string> dialogs;
    int channelOption; // the channel-count choice the channel editor opened with; -1: not opened
};

class EverySource : public ElementWizard, public ::testing::WithParamInterface<SourceCase>
{
};

TEST_P(EverySource, GivesTheElementASubsystemAfterTheStepsItsDataNeed)
{
    const SourceCase& c = GetParam();
    if (c.prepare)
        c.prepare(*this);
    EXPECT_EQ(runWizard(*input, c.steps(*this)), 1);
    EXPECT_EQ(shown, c.dialogs);
    if (c.channelOption >= 0) {
        ASSERT_EQ(channelOptionsSeen.size(), 1u);
        EXPECT_EQ(channelOptionsSeen.front(), c.channelOption) << "the sensor count presets the channel choice";
    }
    const PerformanceLevelCalculation::SubsistemaPLGfx* made = madeSubsystem(*input);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(input->GetSBRefs()->IdRefGetcount(), 1u);
    EXPECT_EQ(input->GetAccessPointId(), 1);
    EXPECT_TRUE(document->IsModified());
}

const SourceCase SourceCases[] = {
    {"EnteredManually", nullptr,
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(0), w.subsystemStep(1), w.channelsWithOneElement(101)};
     },
     {TypeChoice, SubsystemDialog, ChannelEditor}, Unchanged},
    {"SistemaComputedFailingTheNorm",
     [](ElementWizard& w) { w.wizardHost->sistema = [](Subsistema& s) { s.SetName(QStringLiteral("Guard")); return true; }; },
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(1), w.sensorStep(1, 1), w.subsystemStep(1), w.channelsWithOneElement(101)};
     },
     {TypeChoice, SensorCount, SubsystemDialog, ChannelEditor}, 1},
    {"SistemaDirect",
     [](ElementWizard& w) { w.wizardHost->sistema = [](Subsistema& s) { ElementWizard::makeDirect(s); return true; }; },
     [](ElementWizard& w) -> ElementWizard::Steps { return {w.typeChoice(1)}; }, {TypeChoice}, -1},
    {"TemplateFile", [](ElementWizard& w) { w.dialogs.openFile = w.writeTemplate(QStringLiteral("Guard")); },
     [](ElementWizard& w) -> ElementWizard::Steps {
         // The template's element stood for another layout element: the user links it anew.
         return {w.typeChoice(2), w.sensorStep(1, 0), w.subsystemStep(1), w.channelStep(1, [](Subsistema& s) {
                     s.DeleteChannels();
                     ElementWizard::giveOneElement(s, 101);
                 })};
     },
     {TypeChoice, SensorCount, SubsystemDialog, ChannelEditor}, 0},
    {"VDMASubsystem", [](ElementWizard& w) { w.dialogs.vdmaSubsystem = [](Subsistema&) { return true; }; },
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(3), w.subsystemStep(1), w.channelsWithOneElement(101)};
     },
     {TypeChoice, SubsystemDialog, ChannelEditor}, 0},
    {"VDMAElement",
     [](ElementWizard& w) {
         w.wizardHost->vdmaElement = [](Subsistema& s, BElement& e) {
             s.SetCategory(PerformanceLevelCalculation::Category1);
             e.SetName(QStringLiteral("Switch"));
             return true;
         };
     },
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(4), w.subsystemStep(1), w.channelStep(1)};
     },
     {TypeChoice, SubsystemDialog, ChannelEditor}, -1},
    {"ProductDatabaseSubsystem", [](ElementWizard& w) { w.dialogs.udmSubsystem = [](Subsistema&) { return true; }; },
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(5), w.subsystemStep(1), w.channelsWithOneElement(101)};
     },
     {TypeChoice, SubsystemDialog, ChannelEditor}, 0},
    {"ProductDatabaseElement",
     [](ElementWizard& w) {
         w.dialogs.udmElement = [](Subsistema& s, BElement& e) {
             s.SetCategory(PerformanceLevelCalculation::Category1);
             e.SetName(QStringLiteral("Switch"));
             return true;
         };
     },
     [](ElementWizard& w) -> ElementWizard::Steps {
         return {w.typeChoice(6), w.subsystemStep(1), w.channelStep(1)};
     },
     {TypeChoice, SubsystemDialog, ChannelEditor}, -1},
};

INSTANTIATE_TEST_SUITE_P(Sources, EverySource, ::testing::ValuesIn(SourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(ElementWizard, EntryByHandTakesTheElementsTextsAndTheChoicesOfTheFirstStep)
{
    EXPECT_EQ(runWizard(*input, {typeChoice(0, 1, 1), subsystemStep(1), channelsWithOneElement(101)}), 1);
    EXPECT_EQ(signalsGiven, std::vector<int>{2});
    EXPECT_EQ(directPLGiven, std::vector<bool>{false}) << "an electromechanic component has its PL computed";
    EXPECT_EQ(sourceKindsGiven, std::vector<int>{0});
    EXPECT_EQ(namesSeen, std::vector<QString>{QStringLiteral("Light curtain")});
    const PerformanceLevelCalculation::SubsistemaPLGfx* made = madeSubsystem(*input);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(made->GetManufacturer(), QStringLiteral("Sick"));
    EXPECT_EQ(made->GetReference(), QStringLiteral("C4000"));
}

// A data sheet gives the PL and PFHd of a component, not its category: the subsystem entered by
// hand leaves it unset, and the report says so instead of printing category B.
TEST_F(ElementWizard, AComponentEnteredFromItsDataSheetReportsItsCategoryAsNotSet)
{
    const auto dataSheet = [](Subsistema& s) {
        makeDirect(s);
        s.SetPL('e');
    };
    ASSERT_EQ(runWizard(*output, {typeChoice(0), subsystemStep(1, dataSheet)}), 1);
    EXPECT_EQ(directPLGiven, std::vector<bool>{true});
    const long madeId = *output->GetSBRefs()->IdRefGetSet().rbegin();
    PerformanceLevelCalculation::SubsistemaPLGfx* made = document->GetPLGfxData().GetSBById(madeId);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCategory(), PerformanceLevelCalculation::CategoryNotSet);

    PerformanceLevelCalculation::FuncDataPLGfx function;
    function.SetName(QStringLiteral("Guard door"));
    function.SetAccessPointId(1);
    function.GetPLGfxSubsystems()->IdRefAdd(madeId);
    const long functionId = document->GetPLGfxData().AddSafetyFunction(function);
    ASSERT_GT(functionId, 0);
    const FuncionData entry{functionId, document->GetPLGfxData().GetSafetyFunctionById(functionId),
                            document->GetAccesPointById(1), 0};
    QTemporaryDir folder;
    const auto box = [&](const QString& name) {
        return RtfReportCells::writtenPart(*document, folder.filePath(name), [&](CRTFWriter& file) {
            PLReport::DoPrintSBDetail(file, *document, entry, madeId, *made);
        });
    };
    const RtfReader unset = box(QStringLiteral("unset.rtf"));
    EXPECT_EQ(RtfReportCells::valueAfter(unset, QStringLiteral("Category:")).first, QStringLiteral("Not set"));
    EXPECT_TRUE(unset.text().contains(QStringLiteral("the category of this subsystem is not set")));

    // Set on the category page, B is B.
    made->SetCategory(PerformanceLevelCalculation::CategoryB);
    const RtfReader set = box(QStringLiteral("set.rtf"));
    EXPECT_EQ(RtfReportCells::valueAfter(set, QStringLiteral("Category:")).first, QStringLiteral("B"));
    EXPECT_FALSE(set.text().contains(QStringLiteral("not set")));
}

TEST_F(ElementWizard, LibrariesAreAskedForTheElementsFunctionWithoutAFilter)
{
    dialogs.vdmaSubsystem = [](Subsistema&) { return false; };
    wizardHost->sistema = [](Subsistema&) { return false; };
    EXPECT_EQ(runWizard(*output, {typeChoice(3), typeChoice(1), cancelAny()}), 0);
    EXPECT_EQ(dialogs.vdmaFunctionType, 4);
    EXPECT_EQ(wizardHost->sistemaFilterPassed, 0);
}

// ---- the type choice's opening

TEST_F(ElementWizard, TheTypeChoiceOpensWithTheSignalsTheIOModuleLinkConsumes)
{
    std::vector<bool> twoSignals;
    const Step record = [&twoSignals](QDialog& dialog) {
        dialog.show();
        twoSignals.push_back(dialog.findChild<QRadioButton*>(QStringLiteral("1560"))->isChecked());
        return 2;
    };
    EXPECT_EQ(runWizard(*input, {record}), 0);
    EXPECT_EQ(runWizard(*looseInput, {record}), 0);
    EXPECT_EQ(twoSignals, (std::vector<bool>{true, false}));
}

// ---- going back

struct BackCase
{
    const char* name;
    void (*prepare)(ElementWizard&);
    ElementWizard::Steps (*steps)(ElementWizard&);
    std::vector<std::string> dialogs;
};

TEST_F(ElementWizard, BackReturnsToTheStepItsSourceAllows)
{
    const BackCase cases[] = {
        {"channels back to the subsystem after a manual entry", nullptr,
         [](ElementWizard& w) -> Steps {
             return {w.typeChoice(0), w.subsystemStep(1), w.channelStep(11), w.subsystemStep(1), w.channelStep(2)};
         },
         {TypeChoice, SubsystemDialog, ChannelEditor, SubsystemDialog, ChannelEditor}},
        {"channels back to the type choice after a library",
         [](ElementWizard& w) { w.dialogs.vdmaSubsystem = [](Subsistema&) { return true; }; },
         [](ElementWizard& w) -> Steps {
             return {w.typeChoice(3), w.subsystemStep(1), w.channelStep(11), w.cancelAny()};
         },
         {TypeChoice, SubsystemDialog, ChannelEditor, TypeChoice}},
        {"subsystem back to the type choice", nullptr,
         [](ElementWizard& w) -> Steps { return {w.typeChoice(0), w.subsystemStep(10), w.cancelAny()}; },
         {TypeChoice, SubsystemDialog, TypeChoice}},
        {"sensor count back to the type choice",
         [](ElementWizard& w) { w.wizardHost->sistema = [](Subsistema&) { return true; }; },
         [](ElementWizard& w) -> Steps { return {w.typeChoice(1), w.sensorStep(10), w.cancelAny()}; },
         {TypeChoice, SensorCount, TypeChoice}},
    };
    const QByteArray before = modelBytes();
    for (const BackCase& c : cases) {
        shown.clear();
        if (c.prepare)
            c.prepare(*this);
        EXPECT_EQ(runWizard(*input, c.steps(*this)), 0) << c.name;
        EXPECT_EQ(shown, c.dialogs) << c.name;
        EXPECT_EQ(modelBytes(), before) << c.name;
    }
}

// The element takes its access point only when the wizard ends: back at the type choice, the
// one chosen before is still chosen and the engineer may go on at once.
TEST_F(ElementWizard, BackToTheTypeChoiceKeepsTheChosenAccessPoint)
{
    input->SetAccessPointId(-1, 0);
    QString offered;
    bool okEnabled = false;
    const Step recordAndCancel = [&](QDialog& dialog) {
        dialog.show();
        offered = dialog.findChild<QComboBox*>(QString::number(CSelectElementTypeDlg::IDC_ACCESSPOINT))->currentText();
        okEnabled = dialog.findChild<QPushButton*>(QStringLiteral("1"))->isEnabled();
        return 2;
    };
    EXPECT_EQ(runWizard(*input, {typeChoice(0), subsystemStep(10), recordAndCancel}), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{TypeChoice, SubsystemDialog, TypeChoice}));
    EXPECT_EQ(offered, QStringLiteral("A01 - Press"));
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(input->GetAccessPointId(), -1) << "nothing is written before the wizard ends";
}

TEST_F(ElementWizard, ASecondManualEntryKeepsWhatTheUserChanged)
{
    const auto rename = [](Subsistema& s) { s.SetName(QStringLiteral("Renamed")); };
    EXPECT_EQ(runWizard(*input, {typeChoice(0), subsystemStep(10, rename), typeChoice(0), subsystemStep(2)}), 0);
    EXPECT_EQ(namesSeen, (std::vector<QString>{QStringLiteral("Light curtain"), QStringLiteral("Renamed")}));
}

// ---- imports that fail

TEST_F(ElementWizard, AFailedImportReturnsToTheTypeChoice)
{
    for (int source : {1, 3, 4, 5, 6}) {
        shown.clear();
        traces.clear();
        EXPECT_EQ(runWizard(*input, {typeChoice(source), cancelAny()}), 0) << source;
        EXPECT_EQ(shown, (std::vector<std::string>{TypeChoice, TypeChoice})) << source;
        const bool browserMissing = source == 3 || source >= 5;
        EXPECT_EQ(traces.filter(QStringLiteral("not available yet")).size(), browserMissing ? 1 : 0) << source;
    }
    EXPECT_TRUE(input->GetSBRefs()->IdRefGetSet().empty());
}

TEST_F(ElementWizard, AForeignOrDamagedTemplateIsToldAndChangesNothing)
{
    QFile real(writeTemplate(QStringLiteral("Guard")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray template_ = real.readAll();
    const std::pair<const char*, QByteArray> cases[] = {
        {"foreign", QByteArray("not a template")},
        {"cut short", template_.left(template_.size() / 2)},
    };
    const QByteArray before = modelBytes();
    for (const auto& [name, bytes] : cases) {
        shown.clear();
        host->boxes.clear();
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name) + QStringLiteral(".tpl"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs.openFile = path;
        EXPECT_EQ(runWizard(*input, {typeChoice(2), cancelAny()}), 0) << name;
        EXPECT_EQ(shown, (std::vector<std::string>{TypeChoice, TypeChoice})) << name;
        EXPECT_EQ(boxesSaying(QStringLiteral("The file you have selected does not belong to a subsystem.")), 1) << name;
        EXPECT_EQ(modelBytes(), before) << name;
    }
    Subsistema kept;
    kept.SetName(QStringLiteral("Kept"));
    EXPECT_EQ(view->LoadSubsystemTemplate(kept), 0);
    EXPECT_EQ(kept.GetName(), QStringLiteral("Kept")) << "a damaged file leaves the subsystem as it was";
}

// ---- Cancel

TEST_F(ElementWizard, CancelAtAnyStepLeavesTheProjectAsItWas)
{
    wizardHost->sistema = [](Subsistema&) { return true; };
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"type choice", {cancelAny()}},
        {"sensor count", {typeChoice(1), sensorStep(2)}},
        {"subsystem dialog", {typeChoice(0), subsystemStep(2)}},
        {"channel editor", {typeChoice(0), subsystemStep(1), channelStep(2, [](Subsistema& s) { giveOneElement(s, 101); })}},
    };
    const QByteArray before = modelBytes();
    for (const auto& [name, steps] : cases) {
        EXPECT_EQ(runWizard(*input, steps), 0) << name;
        EXPECT_EQ(modelBytes(), before) << name;
        EXPECT_FALSE(document->IsModified()) << name;
    }
}

TEST_F(ElementWizard, AReadOnlyUserOrACertifiedProjectGetsNoDialog)
{
    const QByteArray before = modelBytes();
    host->SetLoggedUser(dbUserData{}, false);
    EXPECT_EQ(runWizard(*input, {}), 0);
    logOnEditor();
    document->GetCertificate().fingerprint[0] = 1;
    EXPECT_EQ(runWizard(*input, {}), 0);
    EXPECT_EQ(view->EditComponentSB(1, input, nullptr, 0), 0);
    EXPECT_EQ(view->EditPLElement(1), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(modelBytes(), before);
}

// ---- an element that has PL data

TEST_F(ElementWizard, AnElementWithPLDataOpensTheDataManager)
{
    placeSubsystemOnOutput();
    EXPECT_EQ(runWizard(*output, {[](QDialog&) { return 1; }}), 1) << "OK ends the edit";
    EXPECT_EQ(runWizard(*output, {cancelAny()}), 1) << "so does Cancel";
    EXPECT_EQ(shown, (std::vector<std::string>{DataManager, DataManager}));
}

// ---- on a small screen

// Each step of the wizard, the PL data manager and the element editor fit a 1366 x 768 screen
// with their buttons in view.
TEST_F(ElementWizard, EveryDialogFitsASmallScreen)
{
    measureFit = true;
    wizardHost->sistema = [](Subsistema& s) {
        s.SetName(QStringLiteral("Guard"));
        return true;
    };
    // Electromechanic components, whose PL is computed from their channels.
    EXPECT_EQ(runWizard(*input, {typeChoice(0, 1), subsystemStep(1), channelsWithOneElement(101)}), 1);
    EXPECT_EQ(runWizard(*looseInput, {typeChoice(1, 1), sensorStep(1, 1), subsystemStep(1), channelsWithOneElement(102)}),
              1);
    placeSubsystemOnOutput();
    EXPECT_EQ(runWizard(*output, {cancelAny()}), 1);
    answers.assign({cancelAny()});
    EXPECT_EQ(view->EditPLElement(1), nullptr);

    std::set<std::string> measured;
    for (const auto& [dialog, misfit] : misfits) {
        measured.insert(dialog);
        EXPECT_EQ(misfit, "") << dialog;
    }
    EXPECT_EQ(measured, (std::set<std::string>{TypeChoice, SubsystemDialog, ChannelEditor, SensorCount, DataManager,
                                               "CustomUICtrls::CMultiTabDlg"}));
}

// ---- editing an existing subsystem

TEST_F(ElementWizard, ChannelsOnlyEditingBackedOutChangesNothing)
{
    placeSubsystemOnOutput();
    const QByteArray before = modelBytes();
    answers.assign({channelStep(11)});
    EXPECT_EQ(view->EditComponentSB(40, output, nullptr, 1), 0);
    EXPECT_EQ(shown, std::vector<std::string>{ChannelEditor});
    answers.assign({subsystemStep(1), channelStep(11), subsystemStep(2)});
    shown.clear();
    EXPECT_EQ(view->EditComponentSB(40, nullptr, nullptr, 0), 0) << "the output is found for the subsystem";
    EXPECT_EQ(shown, (std::vector<std::string>{SubsystemDialog, ChannelEditor, SubsystemDialog}));
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ElementWizard, ChannelsOnlyEditingConfirmedWritesTheSubsystemBack)
{
    placeSubsystemOnOutput();
    answers.assign({channelStep(1, [](Subsistema& s) {
        s.SetName(QStringLiteral("Valve"));
        s.SetDocumentation(QStringLiteral("see drawing 7"));
    })});
    EXPECT_EQ(view->EditComponentSB(40, output, nullptr, 1), 1);
    EXPECT_EQ(document->GetPLGfxData().GetSBById(40)->GetName(), QStringLiteral("Valve"));
    EXPECT_EQ(output->GetDocumentation(), QStringLiteral("see drawing 7"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ElementWizard, TheElementEditorWritesOnlyAfterOK)
{
    placeSubsystemOnOutput();
    const QByteArray before = modelBytes();
    answers.assign({cancelAny()});
    EXPECT_EQ(view->EditPLElement(1), nullptr);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_EQ(view->EditPLElement(99), nullptr) << "no dialog for an element the model lacks";
    answers.assign({[](QDialog&) { return 1; }});
    EXPECT_EQ(view->EditPLElement(1), document->GetPLGfxData().GetElById(1));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(shown, (std::vector<std::string>{"CustomUICtrls::CMultiTabDlg", "CustomUICtrls::CMultiTabDlg"}));
}

// ---- subsystem templates

TEST_F(ElementWizard, ASubsystemTemplateIsProposedInTheTemplatesFolderAndReadBack)
{
    placeSubsystemOnOutput();
    document->GetPLGfxData().GetSBById(40)->SetName(QStringLiteral("Door/guard"));
    host->SetTPLPath(dir.path());
    dialogs.saveFile = QDir(dir.path()).filePath(QStringLiteral("door.tpl"));
    EXPECT_EQ(view->SaveSubsystemTemplate(40), 1);
    EXPECT_EQ(QFileInfo(dialogs.proposedSaveName).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_FALSE(QFileInfo(dialogs.proposedSaveName).fileName().contains(QLatin1Char('/')));
    EXPECT_EQ(view->SaveSubsystemTemplate(41), 0) << "no subsystem of that id";

    dialogs.openFile = dialogs.saveFile;
    Subsistema read;
    EXPECT_EQ(view->LoadSubsystemTemplate(read), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Door/guard"));
    EXPECT_EQ(dialogs.askedFolder, dir.path());
    dialogs.openFile.clear();
    EXPECT_EQ(view->LoadSubsystemTemplate(read), 0) << "Cancel";
    EXPECT_EQ(boxesSaying(QStringLiteral("The file you have selected does not belong to a subsystem.")), 0);
    EXPECT_EQ(boxesSaying(QStringLiteral("ERROR: Could not save template file.")), 0);
}

} // namespace
