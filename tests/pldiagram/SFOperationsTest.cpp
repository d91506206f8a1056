#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "OpsTestSupport.h"
#include "DocumentLayoutBuilder.h"
#include "PLDiagramProject.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "controls/CInputDlg.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "plcalc/BloquePLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/layout/CSelectComponentNodes.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SFOperationsTest {

using namespace PLDiagramProject;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CSFEditDlgPLGfx;

// The project fixture in the tab: the layout shown, the form with its tree, an editor logged on.
class SFOperations : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The hazard lists the tree's access points read.
        insert("LISTADO_RIESGOS", {{DescribedHazardCode, 1, "Crushing"}});
        const QVariant none;
        insert("MC_RIESGOS", {{DescribedOption, 0, 1, 1, 0, 0, none, none, "Fixed guard"}});
        host->LoadReferenceCaches();
        logOnEditor();
        Fill(document);
        // Stored once, as saving the project does, the id sequences follow the ids in use.
        storedBytes([this](CArchive& ar) { model().Serialize(ar); });
        document.SetDialogs(&dialogs);
        host->document = &document;
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.OnInitialUpdate();
        document.GetAlertManagerPL().Stop();
        g_pLayoutObj = &view;
        form.SetDocument(&document);
        form.SetProfileFolder(profile.path());
        form.resize(320, 700);
        form.OnInitialUpdate();
        form.OnUpdate(nullptr, 1, nullptr);
        g_pFormObj = &form;
        // The small language database lacks the layout's menu texts: what that reported is no
        // concern here.
        host->boxes.clear();
        // The template dialog's remembered choice, as another test may have left it.
        g_bLoadInputComponents = g_bLoadLogicComponents = g_bLoadOutputComponents = 1;
    }
    void TearDown() override
    {
        g_pFormObj = nullptr;
        g_pLayoutObj = nullptr;
        g_nTemplateLoadFilter = 13;
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
    }

    CPLDiagramData& model() { return document.GetPLGfxData(); }
    LayoutMatrixSpace::CLayoutElement* element(long id) { return document.LayoutFindElementById(id); }
    // A new safety function on Press holding the subsystems given.
    long addFunction(std::initializer_list<long> subsystems)
    {
        FuncDataPLGfx function;
        function.SetAccessPointId(PressId);
        const long id = model().AddSafetyFunction(function);
        EXPECT_GT(id, 0);
        for (long subsystem : subsystems)
            model().GetSafetyFunctionById(id)->GetPLGfxSubsystems()->IdRefAdd(subsystem);
        return id;
    }
    void logOnReader() const
    {
        dbUserData reader;
        reader.Perfil = 2;
        host->SetLoggedUser(reader, true);
    }
    void select(std::initializer_list<long> ids)
    {
        view.UnSelectAll();
        for (long id : ids)
            view.LayoutMatrixUI::CLayoutBase::SelectElement(element(id), 0);
    }

    CMovrekDoc document;
    DocumentTestHost::ScriptedDialogs dialogs;
    CPLDiagramLayout view;
    CPlDiagramForm form;
    QTemporaryDir profile;
    DocumentTestHost::RecordingFrame frame;
};

TEST_F(SFOperations, LinkingTellsWhatAFunctionLacksAndCountsTheLinks)
{
    const long empty = addFunction({});
    const long inputsOnly = addFunction({GuardSwitchesSB});
    const struct
    {
        long id;
        int result;
        int count;
        const char* why;
    } cases[] = {
        {999, 0, -7, "no such function: the count stays"},
        {empty, 3, -7, "no subsystems: the count stays"},
        {inputsOnly, 2, 0, "inputs without outputs"},
    };
    for (const auto& c : cases) {
        int count = -7;
        EXPECT_EQ(view.LinkSafetyFunctionElements(c.id, count), c.result) << c.why;
        EXPECT_EQ(count, c.count) << c.why;
    }

    const size_t linksBefore = document.GetLayoutLinkLst().size();
    int count = -7;
    EXPECT_EQ(view.LinkSafetyFunctionElements(GuardDoorSF, count), 1);
    EXPECT_GT(count, 0);
    EXPECT_EQ(document.GetLayoutLinkLst().size(), linksBefore + size_t(count)) << "every link made is counted";
}

TEST_F(SFOperations, TheTemplateFilterPassesTheChosenComponentKinds)
{
    LayoutMatrixSpace::CLayoutElement* input = element(GuardSwitch1);
    LayoutMatrixSpace::CLayoutElement* output = element(Contactor1);
    LayoutMatrixSpace::CLayoutElement* logic = element(SafetyPlc);
    LayoutMatrixSpace::CLayoutElement* other = element(AndBlock);
    ASSERT_TRUE(input->IsInput() && output->IsOutput() && logic->IsLogicSB());
    ASSERT_FALSE(other->IsInput() || other->IsOutput() || other->IsLogicSB());
    const LayoutMatrixSpace::CLayoutObject* link = document.GetLayoutLinkLst().front();

    const struct
    {
        int filter;
        int input, output, logic, other;
    } cases[] = {
        {13, 1, 1, 1, 1},
        {4, 0, 0, 1, 1},
        {1, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        g_nTemplateLoadFilter = c.filter;
        std::vector<std::pair<long, int>> passed;
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(input, &passed), c.input) << c.filter;
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(output, &passed), c.output) << c.filter;
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(logic, &passed), c.logic) << c.filter;
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(other, &passed), c.other) << c.filter;
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(link, &passed), 0) << "a link is no element";
        EXPECT_EQ(int(passed.size()), c.input + c.output + c.logic + c.other);
        EXPECT_EQ(passed.back(), std::make_pair(AndBlock, 0));
        EXPECT_EQ(CPLDiagramLayout::TemplateLoadFilter(other, nullptr), 0) << "no list";
    }
}

TEST_F(SFOperations, ATemplateWithLayoutLoadsTheComponentsChosen)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("guard.tpl"));
    // Guard switches and contactors, the contactors of a type the test's language database lists
    // (a template refuses element types the program does not know).
    for (long contactor : {Contactor1, Contactor2})
        element(contactor)->SetType(FixtureTypes::Output, nullptr);
    const long saved = addFunction({GuardSwitchesSB, ContactorsSB});
    ASSERT_TRUE(document.SaveSafetyAsTemplate(model().GetSafetyFunctionById(saved), path));
    ASSERT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(path), '!');

    const QByteArray before = OpsTestSupport::projectBytes(document);
    host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    EXPECT_EQ(view.LoadSafetyFunctionTemplate(CellId, path), 0);
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before) << "Cancel loads nothing";
    EXPECT_EQ(g_nTemplateLoadFilter, 13);

    host->modal = [](QDialog& dialog) {
        auto* nodes = dynamic_cast<CSelectComponentNodes*>(&dialog);
        if (!nodes)
            return int(MsgBox::IDCANCEL);
        nodes->show();
        nodes->findChild<QCheckBox*>(QString::number(CSelectComponentNodes::IDC_OUTPUT))->setChecked(false);
        nodes->accept();
        return int(MsgBox::IDOK);
    };
    const int functions = model().GetSFCount();
    const long loaded = view.LoadSafetyFunctionTemplate(CellId, path);
    ASSERT_GT(loaded, 0);
    EXPECT_EQ(g_nTemplateLoadFilter, CSelectComponentNodes::InputComponents | CSelectComponentNodes::LogicComponents);
    EXPECT_EQ(model().GetSFCount(), functions + 1);
    std::list<long> outputs;
    model().GetSafetyFunctionOutputSBs(loaded, outputs);
    EXPECT_TRUE(outputs.empty()) << "the outputs were left out";

    EXPECT_EQ(view.LoadSafetyFunctionTemplate(CellId, QDir(folder.path()).filePath(QStringLiteral("none.tpl"))), 0);
}

TEST_F(SFOperations, AnElementGetsANewOrAnExistingFunction)
{
    // The editor lists the functions of the active document, the one in a frame.
    document.SetFrame(&frame);
    LayoutMatrixSpace::CLayoutElement* relay = element(AuxRelay);
    // A new function: the editor's definition and required level, on the element's access point.
    host->modal = [](QDialog& dialog) {
        auto* editor = dynamic_cast<CSFEditDlgPLGfx*>(&dialog);
        if (!editor)
            return int(MsgBox::IDCANCEL);
        editor->SetDefaultZone(PressId);
        editor->show();
        editor->m_name = QStringLiteral("Relay check");
        return int(MsgBox::IDOK);
    };
    const long created = view.CreateSafetyFunctionForElement(&view, relay);
    ASSERT_GT(created, 0);
    const FuncDataPLGfx* function = model().GetSafetyFunctionById(created);
    EXPECT_EQ(function->GetName(), QStringLiteral("Relay check"));
    EXPECT_EQ(function->GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_EQ(long(function->GetAccessPointId()), long(PressId)) << "the editor's access point";
    EXPECT_TRUE(function->GetPLGfxSubsystems()->IdRefExists(AuxRelaySB));
    std::set<unsigned> places;
    for (const auto& [id, each] : model().GetSafetyFunctionMap()) {
        if (each.GetAccessPointId() == function->GetAccessPointId()) {
            EXPECT_TRUE(places.insert(each.GetApOrder()).second) << "a place of its own on the access point";
        }
    }

    // An existing function keeps its level but takes the definition and the subsystems.
    const char levelBefore = model().GetSafetyFunctionById(GuardDoorSF)->GetDirectPLr();
    const int optionBefore = model().GetSafetyFunctionById(GuardDoorSF)->GetPLrOption();
    long shared = 0;
    host->modal = [&shared](QDialog& dialog) {
        auto* editor = dynamic_cast<CSFEditDlgPLGfx*>(&dialog);
        if (!editor)
            return int(MsgBox::IDCANCEL);
        editor->SetSF(long(GuardDoorSF));
        editor->show();
        editor->m_documentation = QStringLiteral("Checked by the relay");
        shared = editor->GetExistingSFId();
        return int(MsgBox::IDOK);
    };
    EXPECT_EQ(view.CreateSafetyFunctionForElement(&view, relay), GuardDoorSF);
    ASSERT_EQ(shared, GuardDoorSF);
    const FuncDataPLGfx* guardDoor = model().GetSafetyFunctionById(GuardDoorSF);
    EXPECT_EQ(guardDoor->GetDirectPLr(), levelBefore);
    EXPECT_EQ(int(guardDoor->GetPLrOption()), optionBefore);
    EXPECT_EQ(guardDoor->GetDocumentation(), QStringLiteral("Checked by the relay"));
    EXPECT_TRUE(guardDoor->GetPLGfxSubsystems()->IdRefExists(AuxRelaySB));

    const QByteArray before = OpsTestSupport::projectBytes(document);
    host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    EXPECT_EQ(view.CreateSafetyFunctionForElement(&view, relay), 0) << "Cancel";
    EXPECT_EQ(view.CreateSafetyFunctionForElement(&view, nullptr), 0);
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
}

TEST_F(SFOperations, AssigningSelectsTheFunctionInTheTree)
{
    host->modal = [](QDialog& dialog) {
        auto* editor = dynamic_cast<CSFEditDlgPLGfx*>(&dialog);
        if (!editor)
            return int(MsgBox::IDCANCEL);
        editor->SetDefaultZone(PressId);
        editor->show();
        editor->m_name = QStringLiteral("Stop by relay");
        return int(MsgBox::IDOK);
    };
    select({AuxRelay});
    EXPECT_EQ(view.AssignSafetyFunction(&view), 1);
    CTreeCtrlPL* tree = PLDiagram::Tree();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0).contains(QStringLiteral("Stop by relay")), true);

    view.UnSelectAll();
    EXPECT_EQ(view.AssignSafetyFunction(&view), 0) << "nothing selected";
}

TEST_F(SFOperations, SelectingInTheTreeNeedsTheFunctionAndTheTree)
{

    EXPECT_EQ(view.SelectSafetyFunctionInTree(EmergencyStopSF), 1);
    CTreeCtrlPL* tree = PLDiagram::Tree();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(CTreeCtrlPL::ImageOf(tree->currentItem()), int(CTreeCtrlPL::ImageSafetyFunction));
    EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toLongLong(), EmergencyStopSF);
    EXPECT_EQ(view.SelectSafetyFunctionInTree(999), 0);
    g_pFormObj = nullptr;
    EXPECT_EQ(view.SelectSafetyFunctionInTree(EmergencyStopSF), 0) << "no tree";
}

TEST_F(SFOperations, PairingNeedsTwoElementsOfOneTypeWithoutPLData)
{
    const QByteArray before = OpsTestSupport::projectBytes(document);
    for (const std::vector<long>& selection : {std::vector<long>{GuardSwitch1}, {GuardSwitch1, GuardSwitch2, Contactor1}}) {
        view.UnSelectAll();
        for (long id : selection)
            view.LayoutMatrixUI::CLayoutBase::SelectElement(element(id), 0);
        view.PairElementsWithTemplate(&view);
        EXPECT_TRUE(host->boxes.empty()) << selection.size() << " selected: nothing at all";
        EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
    }
    select({GuardSwitch1, Contactor1});
    view.PairElementsWithTemplate(&view);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().prompt,
              QStringLiteral("The elements are not of the same type or they already have PL data."));
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty()) << "no template is asked for";
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
}

// Two new guard switches without PL data, paired with subsystem templates written from a
// further guard switch.
TEST_F(SFOperations, PairingTakesOnlyCategory3TemplatesOfOneElementPerChannel)
{
    DocumentLayoutBuilder layout(document);
    for (long id : {1101L, 1102L, 1103L})
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(id, GuardSwitchType);
    QTemporaryDir folder;
    // A template of the category with the number of elements in each channel, all standing on 1103.
    const auto templateOf = [&](const char* name, PerformanceLevelCalculation::sbCategories category,
                                int firstChannel) {
        PerformanceLevelCalculation::SubsistemaPLGfx subsystem;
        subsystem.SetCategory(category);
        PerformanceLevelCalculation::BloquePLGfx first, second;
        for (int i = 0; i < firstChannel + 1; ++i) {
            const long elementId = 900 + long(model().GetElCount());
            model().GetMapOfElements()[elementId].SetLayoutElementId(1103);
            (i < firstChannel ? first : second).AddElementRefToBl(elementId);
        }
        subsystem.GetFirstChannelGfx()->AddBlock(first);
        subsystem.GetSecondChannelGfx()->AddBlock(second);
        const long id = 800 + long(model().GetSBCount());
        model().GetMapOfSubsystems()[id] = subsystem;
        element(1103)->GetSBRefs()->IdRefAdd(id);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        EXPECT_TRUE(model().SaveSBDataToOldTemplateFile(id, path)) << name;
        // The template is all the test wants of it.
        element(1103)->GetSBRefs()->IdRefRemove(id);
        model().GetMapOfSubsystems().erase(id);
        return path;
    };
    const struct
    {
        QString path;
        const char* message;
    } refused[] = {
        {templateOf("category2.tpl", PerformanceLevelCalculation::Category2, 1),
         "The template component you have selected is not designed for Category 3 or 4."
         "\nThis tool only works with Category 3 and 4 templates."},
        {templateOf("crowded.tpl", PerformanceLevelCalculation::Category3, 2),
         "The template component you have selected does not have 1 element per channel or is a component with "
         "direct PL."},
    };
    const QString pair = templateOf("pair.tpl", PerformanceLevelCalculation::Category3, 1);
    const QByteArray before = OpsTestSupport::projectBytes(document);
    for (const auto& c : refused) {
        host->boxes.clear();
        dialogs.openFile = c.path;
        select({1101, 1102});
        view.PairElementsWithTemplate(&view);
        ASSERT_EQ(host->boxes.size(), 1u) << c.message;
        EXPECT_EQ(host->boxes.front().prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONERROR, unsigned(MsgBox::MB_ICONERROR));
        EXPECT_EQ(OpsTestSupport::projectBytes(document), before) << "nothing created";
    }

    // A category 3 template of one element per channel becomes the pair's component, renamed.
    host->boxes.clear();
    dialogs.openFile = pair;
    host->modal = [](QDialog& dialog) {
        auto* naming = dynamic_cast<CustomUICtrls::CInputDlg*>(&dialog);
        if (!naming)
            return int(MsgBox::IDCANCEL);
        naming->m_inputText = QStringLiteral("Door pair");
        return int(MsgBox::IDOK);
    };
    const int subsystems = model().GetSBCount();
    select({1101, 1102});
    view.PairElementsWithTemplate(&view);
    ASSERT_EQ(model().GetSBCount(), subsystems + 1);
    const long paired = element(1101)->GetSBRefs()->IdRefGetFirst();
    ASSERT_GT(paired, 0);
    EXPECT_EQ(element(1102)->GetSBRefs()->IdRefGetFirst(), paired);
    EXPECT_EQ(model().GetSBById(paired)->GetName(), QStringLiteral("Door pair"));
}

TEST_F(SFOperations, AReaderOrACertifiedProjectIsLeftUnchanged)
{
    const auto runAll = [this] {
        int count = -7;
        EXPECT_EQ(view.LinkSafetyFunctionElements(GuardDoorSF, count), 0);
        EXPECT_EQ(count, -7);
        EXPECT_EQ(view.CreateSafetyFunctionForElement(&view, element(AuxRelay)), 0);
        select({Contactor1});
        view.AssignMultipleSafetyFunctions(&view);
        select({AuxRelay});
        EXPECT_EQ(view.AssignSafetyFunction(&view), 0);
        EXPECT_EQ(view.LoadSafetyFunctionTemplate(CellId, QStringLiteral("/nonexistent.tpl")), 0);
        select({GuardSwitch1, GuardSwitch2});
        view.PairElementsWithTemplate(&view);
    };
    int opened = 0;
    host->modal = [&opened](QDialog&) {
        ++opened;
        return int(MsgBox::IDOK);
    };
    const QByteArray before = OpsTestSupport::projectBytes(document);
    logOnReader();
    runAll();
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
    EXPECT_EQ(opened, 0) << "no dialog opens for a reader";

    logOnEditor();
    document.GetCertificate().fingerprint[0] = 1;
    ASSERT_TRUE(document.IsCertified());
    runAll();
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
    EXPECT_EQ(opened, 0) << "no dialog opens on a certified project";
    EXPECT_TRUE(host->boxes.empty());
}

} // namespace SFOperationsTest
