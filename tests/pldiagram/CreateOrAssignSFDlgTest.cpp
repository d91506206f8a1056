// Building a safety function's architecture from the layout's links: the layout view's
// AssignSFComponents and its dialog, driven as the engineer would.
#include "ManualIntervalTimer.h"
#include "SmallScreenFit.h"
#include "PopupMenuAnswer.h"
#include "SFComponentsScene.h"

#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layout/drawing/CAlertManager.h"
#include "modules/pldiagram/dialogs/CBlinkingCaption.h"
#include "modules/pldiagram/dialogs/CCreateOrAssignSFDlg.h"
#include "modules/pldiagram/dialogs/CSelectSubsystemDlg.h"
#include "platform/ColorRef.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/SBError.h"
#include "riskdata/RiskGraph.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace LayoutMatrixSpace;
using PLDiagram::CSFComponentsDlgBase;

namespace CreateOrAssignSFDlgTest {

using Dialog = CCreateOrAssignSFDlg;
constexpr long EmptyFunction = 70;
constexpr long FunctionWithComponents = 71;

// The steps that answer the component dialog and the choosers it opens.
class ComponentDialogSteps : public SFComponentsScene
{
protected:
    template <class Control>
    static Control* control(QWidget& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << "no control " << id;
        return found;
    }

    // The component dialog, opened, driven, then closed with OK or Cancel.
    Step componentDialog(std::function<void(Dialog&)> drive, bool ok = true)
    {
        return [drive, ok](QDialog& shownDialog) {
            auto* dialog = dynamic_cast<Dialog*>(&shownDialog);
            if (!dialog) {
                ADD_FAILURE() << "expected the component dialog";
                return 2;
            }
            dialog->show();
            drive(*dialog);
            control<QPushButton>(*dialog, ok ? 1 : 2)->click();
            return dialog->result() == QDialog::Accepted ? 1 : 2;
        };
    }
    // The element chooser answered with the element; offered receives the elements listed.
    Step pick(long elementId, std::vector<long>* offered = nullptr)
    {
        return [elementId, offered](QDialog& chooser) {
            auto* list = control<QListWidget>(chooser, 1227);
            if (!list)
                return 2;
            for (int row = 0; row < list->count(); ++row) {
                const auto* element = static_cast<const CLayoutElement*>(list->item(row)->data(Qt::UserRole).value<void*>());
                if (offered)
                    offered->push_back(element->GetId());
                if (element->GetId() == elementId)
                    list->item(row)->setCheckState(Qt::Checked);
            }
            control<QPushButton>(chooser, 1)->click();
            return chooser.result() == QDialog::Accepted ? 1 : 2;
        };
    }
    // The subsystem chooser answered with the subsystem.
    static Step chooseSubsystem(long subsystemId)
    {
        return [subsystemId](QDialog& shownDialog) {
            auto* chooser = dynamic_cast<CSelectSubsystemDlg*>(&shownDialog);
            if (!chooser) {
                ADD_FAILURE() << "expected the subsystem chooser";
                return 2;
            }
            chooser->show();
            auto* list = control<CustomUICtrls::CMultiLineCheckListBoxImg>(*chooser, CSelectSubsystemDlg::IDC_LIST);
            for (int row = 0; row < list->count(); ++row) {
                CustomUICtrls::CheckListItemRecord record;
                if (list->GetItemRecord(row, record) && record.id == subsystemId) {
                    list->setCurrentRow(row);
                    list->SetCheck(row, true);
                    chooser->OnCheckChange();
                }
            }
            control<QPushButton>(*chooser, 1)->click();
            return chooser->result() == QDialog::Accepted ? 1 : 2;
        };
    }
    static Step cancel()
    {
        return [](QDialog&) { return 2; };
    }
};

// Inputs 101 (subsystem 11) and 105 (subsystem 15, on PLC 801 with direct subsystem 81) feed IO
// module 501 without PL data, which drives output 201 (subsystem 21). Input 102 stands for
// subsystems 12 and 13 and feeds nothing. Input 104 (subsystem 14) feeds safety relay 601
// (direct subsystem 61), which drives auxiliary relay 301 (subsystem 31) and the tested
// category 2 output 202 (subsystem 22); the relay 301 drives output 203 (subsystem 23).
class CreateOrAssignSF : public ComponentDialogSteps
{
protected:
    void SetUp() override
    {
        ComponentDialogSteps::SetUp();
        doorSwitch = &place<CLayoutInputElement>(101, FixtureTypes::Input, QStringLiteral("Door switch"));
        curtain = &place<CLayoutInputElement>(102, FixtureTypes::Input, QStringLiteral("Light curtain"));
        mat = &place<CLayoutInputElement>(104, FixtureTypes::Input, QStringLiteral("Mat"));
        plcInput = &place<CLayoutInputElement>(105, FixtureTypes::Input, QStringLiteral("Key"));
        card = &place<CLayoutIOModule>(501, FixtureTypes::IOModule, QStringLiteral("IO card"));
        contactor = &place<CLayoutOutputElement>(201, FixtureTypes::Output, QStringLiteral("Contactor"));
        valve = &place<CLayoutOutputElement>(202, FixtureTypes::Output, QStringLiteral("Valve"));
        motor = &place<CLayoutOutputElement>(203, FixtureTypes::Output, QStringLiteral("Motor"));
        relay = &place<CLayoutSafetyRelay>(601, FixtureTypes::SafetyRelay, QStringLiteral("Relay"));
        aux = &place<CLayoutAuxRelay>(301, FixtureTypes::AuxRelay, QStringLiteral("Aux"));
        plc = &place<CLayoutPLC>(801, FixtureTypes::PLC, QStringLiteral("PLC"));
        layout->link(*doorSwitch, *card);
        layout->link(*plcInput, *card);
        layout->link(*card, *contactor);
        layout->link(*mat, *relay);
        layout->link(*relay, *aux);
        layout->link(*relay, *valve);
        layout->link(*aux, *motor);
        plcInput->SetPLC(801, 0);
        subsystem(11, {doorSwitch});
        subsystem(12, {curtain});
        subsystem(13, {curtain});
        subsystem(14, {mat});
        subsystem(15, {plcInput});
        subsystem(21, {contactor});
        PerformanceLevelCalculation::SubsistemaPLGfx& tested = subsystem(22, {valve});
        tested.SetCategory(Category2);
        tested.GetSecondChannel()->SetTest(1);
        subsystem(23, {motor});
        subsystem(31, {aux});
        directSubsystem(61, *relay);
        directSubsystem(81, *plc);
        safetyFunction(EmptyFunction, {});
        safetyFunction(FunctionWithComponents, {11});
    }

    static std::vector<long> ids(const Dialog& dialog, int kind)
    {
        std::vector<long> found;
        for (const Dialog::Entry& entry : dialog.GetList(kind))
            found.push_back(entry.subsystemId);
        return found;
    }
    static QStringList rows(const Dialog& dialog, int kind)
    {
        QStringList texts;
        for (int row = 0; row < dialog.ListBox(kind)->count(); ++row)
            texts << dialog.ListBox(kind)->item(row)->text();
        return texts;
    }
    static void select(Dialog& dialog, int kind, int row)
    {
        dialog.ListBox(kind)->setCurrentRow(row);
        dialog.ListBox(kind)->item(row)->setSelected(true);
    }

    CLayoutInputElement* doorSwitch = nullptr;
    CLayoutInputElement* curtain = nullptr;
    CLayoutInputElement* mat = nullptr;
    CLayoutInputElement* plcInput = nullptr;
    CLayoutIOModule* card = nullptr;
    CLayoutOutputElement* contactor = nullptr;
    CLayoutOutputElement* valve = nullptr;
    CLayoutOutputElement* motor = nullptr;
    CLayoutSafetyRelay* relay = nullptr;
    CLayoutAuxRelay* aux = nullptr;
    CLayoutPLC* plc = nullptr;
};

// The dialog of a function's components fits a 1366 x 768 screen with its buttons in view.
TEST_F(CreateOrAssignSF, FitsASmallScreen)
{
    answers.assign({componentDialog([](Dialog& dialog) { EXPECT_EQ(smallScreenMisfit(dialog), ""); }, false)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CreateOrAssignSF, TheResultTellsWhatHappened)
{
    EXPECT_EQ(view->AssignSFComponents(99), -1);
    EXPECT_EQ(view->AssignSFComponents(FunctionWithComponents), -4);
    EXPECT_TRUE(shown.empty()) << "neither opens the dialog";
    answers.assign({componentDialog([](Dialog&) {}, false)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    answers.assign({componentDialog([](Dialog& dialog) {
        EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "no input and no output yet";
    })});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2) << "OK cannot be pressed without components";
    EXPECT_TRUE(functionSubsystems(EmptyFunction).empty());
    EXPECT_FALSE(document->IsModified());
}

// Under IEC 62061 the function's required level is a SIL, stored as a letter that must not
// read as a PLr.
TEST_F(CreateOrAssignSF, TheFunctionsRequiredLevelReadsAsTheProjectsNormNamesIt)
{
    PerformanceLevelCalculation::FuncDataPLGfx& function = *model().GetSafetyFunctionById(EmptyFunction);
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('c');
    const struct
    {
        int norm;
        QString shown;
    } cases[] = {{RisksAssessmentSpace::RiskGraph::ISO13849, "SF PLr: c"},
                 {RisksAssessmentSpace::RiskGraph::IEC62061, "SF PLr: SIL 3"}};
    for (const auto& c : cases) {
        document->SetNormativeGraph(c.norm);
        QString shownLevel;
        answers.assign({componentDialog(
            [&shownLevel](Dialog& dialog) { shownLevel = control<QLabel>(dialog, Dialog::IDC_SF_PLR)->text(); },
            false)});
        EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
        EXPECT_EQ(shownLevel, c.shown) << c.norm;
    }
}

TEST_F(CreateOrAssignSF, AnInputBringsItsLogicAndTheOutputChosenFromThoseItDrives)
{
    std::vector<long> inputsOffered, outputsOffered;
    long created = 0;
    answers.assign({componentDialog([&](Dialog& dialog) {
                        EXPECT_TRUE(dialog.Caption(Dialog::Inputs)->IsBlinking());
                        dialog.OnAddInput();
                        EXPECT_EQ(ids(dialog, Dialog::Inputs), std::vector<long>{11});
                        EXPECT_EQ(ids(dialog, Dialog::Outputs), std::vector<long>{21});
                        ASSERT_EQ(dialog.GetList(Dialog::Logic).size(), 1u);
                        created = dialog.GetList(Dialog::Logic)[0].subsystemId;
                        EXPECT_EQ(dialog.GetList(Dialog::Logic)[0].element, card);
                        EXPECT_EQ(rows(dialog, Dialog::Logic), QStringList{QStringLiteral("IO card")});
                        EXPECT_EQ(dialog.ListBox(Dialog::Logic)->GetItemBkColor(0), RGBValue(255, 156, 70));
                        EXPECT_EQ(dialog.GetIncorrectCount(Dialog::Logic), 1);
                        EXPECT_FALSE(control<QWidget>(dialog, Dialog::IDC_MESSAGE)->isHidden())
                            << "the attention line for the logic to configure";
                        EXPECT_FALSE(dialog.Caption(Dialog::Inputs)->IsBlinking());
                        EXPECT_FALSE(dialog.Caption(Dialog::Outputs)->IsBlinking());
                        EXPECT_TRUE(dialog.OkButton()->isEnabled());
                    }),
                    pick(101, &inputsOffered), pick(201, &outputsOffered)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -3);
    EXPECT_EQ(inputsOffered, (std::vector<long>{101, 102, 104, 105}));
    EXPECT_EQ(outputsOffered, std::vector<long>{201}) << "only what the input drives";
    ASSERT_GT(created, 0);
    EXPECT_EQ(functionSubsystems(EmptyFunction), (std::vector<long>{created, 11, 21}));
    const auto* made = model().GetSBById(created);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), QStringLiteral("IO card"));
    EXPECT_TRUE(made->IsPLDirect());
    EXPECT_FALSE(made->IsCorrect());
    EXPECT_EQ(made->GetCategory(), PerformanceLevelCalculation::CategoryNotSet) << "nobody chose B";
    EXPECT_EQ(refsOf(*card), std::vector<long>{created});
    EXPECT_EQ(model().GetElById(made->GetDirectElementRef())->GetLayoutElementId(), 501);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CreateOrAssignSF, CancelTakesBackTheSubsystemsItCreated)
{
    const QByteArray before = modelBytes();
    answers.assign({componentDialog([](Dialog& dialog) { dialog.OnAddInput(); }, false), pick(101), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    EXPECT_TRUE(refsOf(*card).empty());
    EXPECT_EQ(modelBytes(), before);
    answers.assign({componentDialog([](Dialog& dialog) { dialog.OnAddInput(); }, false), pick(101), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2) << "the same again after the ids went back";
    EXPECT_EQ(modelBytes(), before);
}

TEST_F(CreateOrAssignSF, RemovingACreatedComponentDetachesIt)
{
    answers.assign({componentDialog([this](Dialog& dialog) {
                        dialog.OnAddInput();
                        const long created = dialog.GetList(Dialog::Logic).at(0).subsystemId;
                        select(dialog, Dialog::Logic, 0);
                        CLayoutObjectList selected;
                        view->GetSelectedItems(selected);
                        EXPECT_EQ(idsOf(selected), std::vector<long>{501}) << "the component's element on the layout";
                        dialog.OnRemove(Dialog::Logic);
                        EXPECT_TRUE(dialog.GetList(Dialog::Logic).empty());
                        EXPECT_EQ(model().GetSBById(created), nullptr);
                        EXPECT_TRUE(refsOf(*card).empty());
                        EXPECT_TRUE(control<QWidget>(dialog, Dialog::IDC_MESSAGE)->isHidden());
                        select(dialog, Dialog::Inputs, 0);
                        dialog.OnRemove(Dialog::Inputs);
                        EXPECT_TRUE(dialog.GetList(Dialog::Inputs).empty());
                        EXPECT_FALSE(control<QPushButton>(dialog, Dialog::IDC_REMOVE_INPUT)->isEnabled());
                        EXPECT_TRUE(dialog.Caption(Dialog::Inputs)->IsBlinking());
                        EXPECT_FALSE(dialog.OkButton()->isEnabled());
                    }),
                    pick(101), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
}

TEST_F(CreateOrAssignSF, AnElementOfSeveralSubsystemsAsksWhichOne)
{
    answers.assign({componentDialog(
                        [](Dialog& dialog) {
                            dialog.OnAddInput();
                            EXPECT_TRUE(dialog.GetList(Dialog::Inputs).empty()) << "the choice was cancelled";
                            dialog.OnAddInput();
                            EXPECT_EQ(ids(dialog, Dialog::Inputs), std::vector<long>{13});
                            EXPECT_TRUE(dialog.GetList(Dialog::Outputs).empty()) << "the curtain drives nothing";
                            EXPECT_TRUE(dialog.Caption(Dialog::Outputs)->IsBlinking());
                            EXPECT_FALSE(dialog.OkButton()->isEnabled());
                            dialog.OnAddInput();
                            EXPECT_EQ(ids(dialog, Dialog::Inputs), std::vector<long>{13}) << "added once";
                        },
                        false),
                    pick(102), cancel(), pick(102), chooseSubsystem(13), pick(102), chooseSubsystem(13)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    EXPECT_EQ(shown, (std::vector<std::string>{"CCreateOrAssignSFDlg", "LayoutMatrixUI::CDlgElementSelect",
                                               "CSelectSubsystemDlg", "LayoutMatrixUI::CDlgElementSelect",
                                               "CSelectSubsystemDlg", "LayoutMatrixUI::CDlgElementSelect",
                                               "CSelectSubsystemDlg"}));
}

TEST_F(CreateOrAssignSF, AnInputOnAPLCHasThePLCsLogicFirst)
{
    answers.assign({componentDialog([this](Dialog& dialog) {
                        dialog.OnAddInput();
                        ASSERT_EQ(dialog.GetList(Dialog::Logic).size(), 2u);
                        EXPECT_EQ(dialog.GetList(Dialog::Logic)[0], (Dialog::Entry{81, nullptr}));
                        EXPECT_EQ(dialog.GetList(Dialog::Logic)[1].element, card);
                    }),
                    pick(105), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -3);
    EXPECT_EQ(functionSubsystems(EmptyFunction).size(), 4u);
}

TEST_F(CreateOrAssignSF, ATestedOutputTakesTheDirectLogicOut)
{
    // The relay's direct subsystem 61 is proposed with the input, as the untested motor shows
    // below; the valve's test channel stands for it.
    answers.assign({componentDialog([](Dialog& dialog) {
                        dialog.OnAddInput();
                        EXPECT_EQ(ids(dialog, Dialog::Outputs), std::vector<long>{22});
                        EXPECT_TRUE(dialog.GetList(Dialog::Logic).empty());
                        EXPECT_EQ(dialog.ListBox(Dialog::Logic)->count(), 0);
                    }),
                    pick(104), pick(202)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -3);
    EXPECT_EQ(functionSubsystems(EmptyFunction), (std::vector<long>{14, 22}));
}

TEST_F(CreateOrAssignSF, TheAuxiliaryRelaysOnTheWayBecomeOutputsToo)
{
    std::vector<long> outputsOffered;
    answers.assign({componentDialog([](Dialog& dialog) {
                        dialog.OnAddInput();
                        EXPECT_EQ(ids(dialog, Dialog::Outputs), (std::vector<long>{23, 31}));
                        EXPECT_EQ(ids(dialog, Dialog::Logic), std::vector<long>{61});
                    }),
                    pick(104), pick(203, &outputsOffered)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -3);
    EXPECT_EQ(outputsOffered, (std::vector<long>{202, 203})) << "relay 301 drives a motor: no output itself";
    EXPECT_EQ(functionSubsystems(EmptyFunction), (std::vector<long>{14, 23, 31, 61}));
}

TEST_F(CreateOrAssignSF, ALogicElementIsAddedByHand)
{
    answers.assign({componentDialog(
                        [](Dialog& dialog) {
                            dialog.OnAddLogic();
                            EXPECT_EQ(ids(dialog, Dialog::Logic), std::vector<long>{61});
                            dialog.OnAddLogic();
                            EXPECT_EQ(ids(dialog, Dialog::Logic), std::vector<long>{61}) << "once";
                        },
                        false),
                    pick(601), pick(601)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
}

TEST_F(CreateOrAssignSF, ALogicComponentTakesDirectPLDataFromTheSistemaLibrary)
{
    componentsHost->sistema = [](PerformanceLevelCalculation::Subsistema& picked) {
        picked.SetName(QStringLiteral("Safety PLC"));
        picked.SetPLFrom(PLDirect);
        picked.SetPL('e');
        picked.SetDirectPFh(2e-8);
        return true;
    };
    answers.assign({componentDialog(
                        [this](Dialog& dialog) {
                            dialog.OnAddInput();
                            auto* load = control<QPushButton>(dialog, Dialog::IDC_LOAD_LIBRARY);
                            EXPECT_FALSE(load->isEnabled());
                            select(dialog, Dialog::Logic, 0);
                            EXPECT_TRUE(load->isEnabled()) << "while a logic component is selected";
                            const long created = dialog.GetList(Dialog::Logic)[0].subsystemId;
                            host->taskAnswers.push_back({1, Dialog::SistemaLibrary});
                            load->click();
                            ASSERT_EQ(componentsHost->sistemaFilters.size(), 1u);
                            EXPECT_EQ(componentsHost->sistemaFilters[0],
                                      QByteArray("WHERE PLDET='detDirect' AND MTTFDDET='detDirect' AND "
                                                 "DCAVGDET='detDirect'"));
                            EXPECT_DOUBLE_EQ(model().GetSBById(created)->GetDirectPFh(), 2e-8);
                            EXPECT_EQ(model().GetSBById(created)->GetName(), QStringLiteral("IO card"))
                                << "the name stays";
                            EXPECT_FALSE(load->isEnabled()) << "the list was refilled without selection";

                            model().GetSBById(created)->SetPLFrom(PLFromCategory);
                            select(dialog, Dialog::Logic, 0);
                            host->taskAnswers.push_back({1, Dialog::SistemaLibrary});
                            const size_t boxes = host->boxes.size();
                            load->click();
                            EXPECT_EQ(componentsHost->sistemaFilters.size(), 1u) << "no library for a non-direct one";
                            ASSERT_EQ(host->boxes.size(), boxes + 1);
                            EXPECT_TRUE(host->boxes.back().prompt.startsWith(
                                QStringLiteral("The logic component you've selected is not a direct PL component.")));
                        },
                        false),
                    pick(101), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
}

TEST_F(CreateOrAssignSF, TheListsContextMenuEditsOrLoadsLibraryData)
{
    using Seen = std::vector<std::pair<QString, bool>>;
    answers.assign({componentDialog(
                        [this](Dialog& dialog) {
                            dialog.OnAddInput();
                            Seen seen;
                            const auto menuOn = [&](int kind) {
                                seen.clear();
                                PopupMenuAnswer answer([&seen](const QAction& action) {
                                    seen.emplace_back(action.text(), action.isEnabled());
                                    return action.isEnabled() && action.text() == QStringLiteral("Load sistema data...");
                                });
                                emit dialog.ListBox(kind)->customContextMenuRequested(QPoint(2, 2));
                            };
                            menuOn(Dialog::Inputs);
                            EXPECT_EQ(seen, (Seen{{QStringLiteral("Edit..."), false},
                                                  {QStringLiteral("Load sistema data..."), false}}))
                                << "nothing selected";
                            select(dialog, Dialog::Inputs, 0);
                            menuOn(Dialog::Inputs);
                            EXPECT_EQ(seen, (Seen{{QStringLiteral("Edit..."), true},
                                                  {QStringLiteral("Load sistema data..."), false}}))
                                << "library data only for logic";
                            select(dialog, Dialog::Logic, 0);
                            const size_t asked = host->questions.size();
                            menuOn(Dialog::Logic);
                            EXPECT_EQ(seen, (Seen{{QStringLiteral("Edit..."), true},
                                                  {QStringLiteral("Load sistema data..."), true}}));
                            EXPECT_EQ(host->questions.size(), asked + 1) << "the library is asked for";
                        },
                        false),
                    pick(101), pick(201)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
}

TEST_F(CreateOrAssignSF, TheCaptionsBlinkRedAndButtonFace)
{
    answers.assign({componentDialog(
        [](Dialog& dialog) {
            PLDiagram::CBlinkingCaption* caption = dialog.Caption(Dialog::Inputs);
            auto timer = std::make_unique<ManualIntervalTimer>();
            ManualIntervalTimer* steps = timer.get();
            caption->SetTimer(std::move(timer));
            ASSERT_TRUE(caption->IsBlinking());
            EXPECT_EQ(steps->IntervalMs(), 1000);
            const auto shownColour = [caption] { return fromQColor(caption->palette().color(QPalette::Window)); };
            EXPECT_EQ(shownColour(), RGBValue(255, 0, 0));
            steps->Elapse();
            EXPECT_EQ(shownColour(), fromQColor(QPalette().color(QPalette::Button)));
            steps->Elapse();
            EXPECT_EQ(shownColour(), RGBValue(255, 0, 0));
            EXPECT_FALSE(dialog.Caption(Dialog::Logic)->IsBlinking());
            caption->SetBlinking(false);
            EXPECT_FALSE(steps->IsActive());
            EXPECT_EQ(shownColour(), fromQColor(QPalette().color(QPalette::Button)));
        },
        false)});
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
}

TEST_F(CreateOrAssignSF, AReadOnlyUserOrACertifiedProjectChangesNothing)
{
    const QByteArray before = modelBytes();
    host->SetLoggedUser(dbUserData{}, false);
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    logOnEditor();
    document->GetCertificate().fingerprint[0] = 1;
    EXPECT_EQ(view->AssignSFComponents(EmptyFunction), -2);
    EXPECT_EQ(view->AssignSFComponentsFromLogic(EmptyFunction), -2);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(modelBytes(), before);
}

// The tab's form over the document, set up as the tab sets it up, with its tree built.
struct TabForm
{
    explicit TabForm(CMovrekDoc& document)
    {
        form.SetDocument(&document);
        form.SetProfileFolder(profile.path());
        form.resize(320, 700);
        form.OnInitialUpdate();
        form.RebuildTree();
        g_pFormObj = &form;
    }
    ~TabForm() { g_pFormObj = nullptr; }

    QTemporaryDir profile;
    CPlDiagramForm form;
};

// PL data entered by hand for the element, as the element wizard leaves it: the new subsystem.
long enteredByHand(PerformanceLevelCalculation::CPLDiagramData& model, CLayoutElement& element, const char* pl,
                   double pfh)
{
    PerformanceLevelCalculation::Subsistema entered;
    entered.SetName(element.GetDescription());
    entered.SetPLFrom(PerformanceLevelCalculation::PLDirect);
    entered.SetPLDirectNoBind(QLatin1String(pl));
    entered.SetDirectPFh(pfh);
    const long id = model.TransformSBToPLGfxData(element.GetId(), &entered, 1, 0);
    EXPECT_GT(id, 0);
    element.GetSBRefs()->IdRefAdd(id);
    return id;
}

// The guard switch and the contactor it drives carry PL data entered by hand, as the element
// wizard leaves it; the tab's form shows what the engineer sees after "Components from links".
class ComponentsFromLinksVerdict : public CreateOrAssignSF
{
protected:
    void SetUp() override
    {
        CreateOrAssignSF::SetUp();
        guardSwitch = &place<CLayoutInputElement>(106, FixtureTypes::Input, QStringLiteral("Guard switch"));
        contactorK = &place<CLayoutOutputElement>(206, FixtureTypes::Output, QStringLiteral("Contactor K"));
        layout->link(*guardSwitch, *contactorK);
        switchSB = enteredByHand(model(), *guardSwitch, "e", 2.5e-8);
        contactorSB = enteredByHand(model(), *contactorK, "d", 2e-7);
        function(EmptyFunction)->SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        function(EmptyFunction)->SetDirectPLr('d');
        function(EmptyFunction)->SetNop(1000);
        tab = std::make_unique<TabForm>(*document);
    }
    void TearDown() override
    {
        tab.reset();
        CreateOrAssignSF::TearDown();
    }

    PerformanceLevelCalculation::FuncDataPLGfx* function(long id) { return model().GetSafetyFunctionById(id); }
    QString shown(CPlDiagramForm::SafetyFunctionRow row) const
    {
        return tab->form.GetRow(CPlDiagramForm::SafetyFunctionGroup, row)->GetValue().toString();
    }

    std::unique_ptr<TabForm> tab;
    CLayoutInputElement* guardSwitch = nullptr;
    CLayoutOutputElement* contactorK = nullptr;
    long switchSB = 0, contactorSB = 0;
};

TEST_F(ComponentsFromLinksVerdict, TheFunctionsPLIsShownAtOnceFromTheComponentsAdded)
{
    answers.assign({componentDialog([](Dialog& dialog) { dialog.OnAddInput(); }), pick(106), pick(206)});
    CTreeCtrlPL& tree = *tab->form.GetTree();
    QTreeWidgetItem* node = tree.FindItemByData(EmptyFunction, CTreeCtrlPL::ImageSafetyFunction, nullptr);
    ASSERT_NE(node, nullptr);
    tree.RunSafetyFunctionCommand(node, CTreeCtrlPL::ComponentsFromLinksCommand);
    ASSERT_EQ(functionSubsystems(EmptyFunction), (std::vector<long>{switchSB, contactorSB}));
    EXPECT_EQ(shown(CPlDiagramForm::SFPL), QStringLiteral("d"));
    EXPECT_EQ(shown(CPlDiagramForm::SFPFh), QStringLiteral("2.25e-07"));
    std::vector<SBError> findings;
    EXPECT_EQ(model().Verify(function(EmptyFunction), findings), 1);
    for (const SBError& finding : findings)
        ADD_FAILURE() << finding.text.toStdString();
}

// Four linked devices, none with PL data yet; the engineer opens "Components from links" on
// the empty function from the tree's popup menu.
class ComponentsFromLinksWithoutPLData : public ComponentDialogSteps
{
protected:
    void SetUp() override
    {
        ComponentDialogSteps::SetUp();
        firstSwitch = &place<CLayoutInputElement>(901, FixtureTypes::Input, QStringLiteral("Door switch 1"));
        auto& secondSwitch = place<CLayoutInputElement>(902, FixtureTypes::Input, QStringLiteral("Door switch 2"));
        auto& relay = place<CLayoutSafetyRelay>(903, FixtureTypes::SafetyRelay, QStringLiteral("Safety relay"));
        auto& contactor = place<CLayoutOutputElement>(904, FixtureTypes::Output, QStringLiteral("Contactor"));
        layout->link(*firstSwitch, relay);
        layout->link(secondSwitch, relay);
        layout->link(relay, contactor);
        safetyFunction(EmptyFunction, {});
        tab = std::make_unique<TabForm>(*document);
        tab->form.show();
    }
    void TearDown() override
    {
        tab.reset();
        ComponentDialogSteps::TearDown();
    }

    // The popup menu of the function's node, answered with "Components from links".
    void componentsFromLinks()
    {
        CTreeCtrlPL& tree = *tab->form.GetTree();
        QTreeWidgetItem* node = tree.FindItemByData(EmptyFunction, CTreeCtrlPL::ImageSafetyFunction, nullptr);
        ASSERT_NE(node, nullptr);
        tree.scrollToItem(node);
        const QPoint at = tree.visualItemRect(node).center();
        PopupMenuAnswer answer([](const QAction& action) { return action.text() == QStringLiteral("Components from links"); });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree.viewport(), &event);
        ASSERT_NE(answer.shown, nullptr);
    }

    std::unique_ptr<TabForm> tab;
    CLayoutInputElement* firstSwitch = nullptr;
};

TEST_F(ComponentsFromLinksWithoutPLData, AddingAnInputSaysToGiveTheElementsPLDataFirstInsteadOfAnEmptyChooser)
{
    // The fixture's language database lacks some sections: only this dialog's word is counted.
    const auto told = [this] {
        std::vector<QString> said;
        for (const auto& box : host->boxes)
            if (box.prompt.startsWith(QStringLiteral("No element on the layout can be chosen here")))
                said.push_back(box.prompt);
        return said;
    };
    const auto addInput = [](Dialog& dialog) { control<QPushButton>(dialog, Dialog::IDC_ADD_INPUT)->click(); };
    answers.assign({componentDialog(addInput, false)});
    componentsFromLinks();
    EXPECT_EQ(shown, std::vector<std::string>{"CCreateOrAssignSFDlg"}) << "no chooser with nothing to choose";
    ASSERT_EQ(told().size(), 1u);
    EXPECT_TRUE(told()[0].contains(QStringLiteral("right-click it on the layout and choose \"Edit PL Properties\"")));

    // Once the first door switch has its PL data, the chooser offers it, and it alone.
    enteredByHand(model(), *firstSwitch, "d", 1e-7);
    shown.clear();
    std::vector<long> offered;
    answers.assign({componentDialog(addInput, false), pick(-1, &offered)});
    componentsFromLinks();
    EXPECT_EQ(offered, std::vector<long>{901});
    EXPECT_EQ(told().size(), 1u) << "nothing more to say";
}

} // namespace CreateOrAssignSFDlgTest
