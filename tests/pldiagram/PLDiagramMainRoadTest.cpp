// The PL diagram tab's commands one after the other on the shared project, as a user works
// through them: functions per input of an output, the automatic architecture, a mapping
// template kept in a file and applied to the selection, the bill of materials, and the project
// saved and read back.
#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "OpsTestSupport.h"
#include "PLDiagramProject.h"
#include "SmallScreenFit.h"
#include "WizardScene.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CCalculateSFArchitecturesDlg.h"
#include "modules/pldiagram/dialogs/CMultipleSFFromOutput.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CElMappingDlg.h"
#include "modules/pldiagram/mapping/CMappingFile.h"
#include "modules/pldiagram/mapping/CMappingManagerDlg.h"
#include "modules/pldiagram/mapping/CListOfPLComponentsDlg.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PLDiagramMainRoadTest {

using namespace PLDiagramProject;
using PerformanceLevelCalculation::FuncDataPLGfx;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutOutputElement;

// What the road adds to the shared project. Contactor K3 on Press, fed straight by the guard
// switches S3 and S4, each of the three with a subsystem of its own. The function "Linked"
// has no subsystems: only the links from switch S5 to contactor K4 name it. Switches S6 and S7
// carry no PL data, for the mapping.
constexpr long Contactor3 = 9003, Contactor4 = 9004;
constexpr long GuardSwitch3 = 1003, GuardSwitch4 = 1004, GuardSwitch5 = 1005;
constexpr long GuardSwitch6 = 1006, GuardSwitch7 = 1007;
constexpr long Contactor3SB = 50, Switch3SB = 51, Switch4SB = 52, Switch5SB = 60, Contactor4SB = 61;
constexpr long LinkedSF = 4;

class MainRoad : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The program knows every element type the project uses: reading the saved file asks.
        std::vector<QVariantList> types;
        for (int type : {ContactorType, ValveType, AndBlockType, PlcType, AuxRelayType, IoModuleType, ContainerType,
                         SafetySolutionType})
            types.push_back({type, 100 + type, 0, 0, 0, 0, QStringLiteral("Type %1").arg(type), QStringLiteral("T")});
        insert(QStringLiteral("MATRIX_ELEMENTS"), types);
        host->LoadReferenceCaches();
        Fill(document);
        extendProject();
        document.SetDialogs(&dialogs);
        ShowWholeLayoutPage(view, document, QSize(800, 600));
        view.OnInitialUpdate();
        tabbed.SetDocument(&document);
        tabbed.OnInitialUpdate();
        g_pLayoutObj = &view;
        g_pTabbedObj = &tabbed;
        ASSERT_TRUE(folder.isValid());
        host->boxes.clear();
    }
    void TearDown() override
    {
        g_pLayoutObj = nullptr;
        g_pTabbedObj = nullptr;
        tabbed.SetDocument(nullptr);
        document.SetDialogs(nullptr);
        AppServicesFixture::TearDown();
    }

    template <class Element>
    Element& put(long id, qint16 type, int column, int row)
    {
        Element& element = layout.place<Element>(id, type);
        element.SetRect(QRect(60 + column * 160, 700 + row * 140, 80, 80));
        return element;
    }

    void extendProject()
    {
        contactor3 = &put<CLayoutOutputElement>(Contactor3, ContactorType, 2, 0);
        auto& s3 = put<CLayoutInputElement>(GuardSwitch3, GuardSwitchType, 0, 0);
        auto& s4 = put<CLayoutInputElement>(GuardSwitch4, GuardSwitchType, 0, 1);
        auto& s5 = put<CLayoutInputElement>(GuardSwitch5, GuardSwitchType, 0, 2);
        auto& k4 = put<CLayoutOutputElement>(Contactor4, ContactorType, 2, 2);
        s6 = &put<CLayoutInputElement>(GuardSwitch6, GuardSwitchType, 0, 3);
        s7 = &put<CLayoutInputElement>(GuardSwitch7, GuardSwitchType, 1, 3);
        contactor3->SetAccessPointId(PressId, 0);
        layout.link(s3, *contactor3);
        layout.link(s4, *contactor3);
        layout.link(s5, k4).SetSFRef(LinkedSF);
        layout.subsystem(Contactor3SB, true, {contactor3});
        layout.subsystem(Switch3SB, true, {&s3});
        layout.subsystem(Switch4SB, true, {&s4});
        layout.subsystem(Switch5SB, true, {&s5});
        layout.subsystem(Contactor4SB, true, {&k4});
        // The builders give ids of their own; as after reading a file, the model hands out ids
        // after those it holds.
        for (const auto& entry : model().GetMapOfElements())
            model().GetElementIdGen().MarkID(quint32(entry.first));
        for (const auto& entry : model().GetMapOfSubsystems())
            model().GetSubsystemIdGen().MarkID(quint32(entry.first));
        for (const auto& entry : model().GetSafetyFunctionMap())
            model().GetSafetyFunctionIdGen().MarkID(quint32(entry.first));
        FuncDataPLGfx linked;
        linked.SetName(QStringLiteral("Linked"));
        linked.SetAccessPointId(CellId);
        ASSERT_EQ(model().AddSafetyFunction(LinkedSF, linked), 1);
        // As the program holds a project: its results computed.
        model().ReCalculateAllSubsystems();
        model().ReCalculateAllSafetyFunctions();
    }

    PerformanceLevelCalculation::CPLDiagramData& model() { return document.GetPLGfxData(); }
    const FuncDataPLGfx* functionNamed(const QString& name)
    {
        for (const auto& entry : model().GetSafetyFunctionMap())
            if (entry.second.GetName() == name)
                return &entry.second;
        return nullptr;
    }
    std::set<long> subsystemsOf(const FuncDataPLGfx* function)
    {
        return function ? function->GetPLGfxSubsystems()->IdRefGetSet() : std::set<long>{};
    }
    void select(LayoutMatrixSpace::CLayoutElement* element)
    {
        view.LayoutMatrixUI::CLayoutBase::SelectElement(element, 1);
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    WizardDialogs dialogs;
    CPLDiagramLayout view;
    CPLGfxTabbedView tabbed;
    QTemporaryDir folder;
    CLayoutOutputElement* contactor3 = nullptr;
    CLayoutInputElement* s6 = nullptr;
    CLayoutInputElement* s7 = nullptr;
};

// Each dialog of the road is shown on a 1366 x 768 screen with its buttons in view.
void expectFitsSmallScreen(QDialog& dialog)
{
    dialog.show();
    EXPECT_EQ(smallScreenMisfit(dialog), "") << dialog.metaObject()->className();
}

// The mapping the user enters in the editor: every guard switch without PL data becomes a
// subsystem of directly given PL d.
void enterSwitchMapping(CElMappingDlg& editor)
{
    CComponentPLAssignation mapping;
    mapping.Name = QStringLiteral("Switches");
    mapping.Kind = CComponentPLAssignation::KindSubsystem;
    mapping.Condition = CComponentPLAssignation::Always;
    mapping.SubsystemData.SetPLFrom(PerformanceLevelCalculation::PLDirect);
    mapping.SubsystemData.SetPL('d');
    mapping.SubsystemData.SetPLDirectNoBind(QStringLiteral("d"));
    mapping.SubsystemData.SetName(QStringLiteral("Mapped switch"));
    editor.SetMapping(mapping);
    editor.SetElementType(GuardSwitchType);
    expectFitsSmallScreen(editor);
    editor.accept();
}

TEST_F(MainRoad, FunctionsArchitectureMappingAndBillOfMaterialsSurviveSaveAndReload)
{
    // ---- one function per input of the output, from the layout's context command
    int assignShown = 0;
    host->modal = [&assignShown](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<CMultipleSFFromOutput*>(&dialog), nullptr);
        ++assignShown;
        expectFitsSmallScreen(dialog);
        dialog.accept();
        return dialog.result();
    };
    select(contactor3);
    view.OnHandleContextCommand(CPLDiagramLayout::AssignMultipleSFCommand, contactor3->GetRect()->center());
    ASSERT_EQ(assignShown, 1);
    EXPECT_EQ(subsystemsOf(functionNamed(QStringLiteral("SF_9003_1003"))), (std::set<long>{Contactor3SB, Switch3SB}));
    EXPECT_EQ(subsystemsOf(functionNamed(QStringLiteral("SF_9003_1004"))), (std::set<long>{Contactor3SB, Switch4SB}));
    ASSERT_TRUE(functionNamed(QStringLiteral("SF_9003_1003")));
    EXPECT_EQ(functionNamed(QStringLiteral("SF_9003_1003"))->GetAccessPointId(), PressId);
    EXPECT_EQ(model().GetSFCount(), 6);

    // ---- the automatic architecture fills the function only links name
    bool architectureShown = false;
    host->modal = [&](QDialog& dialog) {
        architectureShown =
            dynamic_cast<PerformanceLevelCalculation::CCalculateSFArchitecturesDlg*>(&dialog) != nullptr;
        expectFitsSmallScreen(dialog);
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
        dialog.accept();
        return dialog.result();
    };
    const std::set<long> guardDoor = subsystemsOf(model().GetSafetyFunctionById(GuardDoorSF));
    view.OnAutoArchitecture();
    EXPECT_TRUE(architectureShown);
    EXPECT_EQ(subsystemsOf(model().GetSafetyFunctionById(LinkedSF)), (std::set<long>{Switch5SB, Contactor4SB}));
    EXPECT_EQ(subsystemsOf(model().GetSafetyFunctionById(GuardDoorSF)), guardDoor) << "filled functions are left";

    // ---- the mapping manager: a mapping added, the template saved, loaded back and applied to
    // the selected switch alone
    const QString mapFile = path(QStringLiteral("switches.map"));
    QByteArray saved, loaded;
    int hostResult = 0;
    host->boxes.clear();
    host->modal = [&](QDialog& dialog) {
        if (auto* editor = dynamic_cast<CElMappingDlg*>(&dialog)) {
            enterSwitchMapping(*editor);
            return editor->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        }
        auto& tabs = dynamic_cast<CustomUICtrls::CMultiTabDlg&>(dialog);
        auto* page = dynamic_cast<CMappingManagerDlg*>(tabs.GetDialogTabByIDD(CMappingManagerDlg::IDD));
        EXPECT_NE(page, nullptr);
        if (!page)
            return int(MsgBox::IDCANCEL);
        EXPECT_EQ(tabs.GetMFCTabCtrl()->tabText(0), QStringLiteral("PL"));
        expectFitsSmallScreen(dialog);
        page->OnAddMapping();
        EXPECT_EQ(page->MappingList()->count(), 1);
        dialogs.saveFile = mapFile;
        page->OnSaveMappings();
        saved = CMappingFile::ToBytes(page->Template());
        page->Template() = CLayoutElementToPLTemplate();
        dialogs.openFile = mapFile;
        page->OnLoadMappings();
        loaded = CMappingFile::ToBytes(page->Template());
        EXPECT_EQ(page->MappingList()->count(), 1);
        page->findChild<QCheckBox*>(QString::number(CMappingManagerDlg::IDC_PROCESS_SELECTED))->setChecked(true);
        host->boxAnswers = {MsgBox::IDYES};
        page->OnApplyMappings();
        hostResult = dialog.result();
        return hostResult;
    };
    select(s6);
    view.OnGlobalDataMapping();
    ASSERT_TRUE(QFile::exists(mapFile));
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(loaded, saved) << "the template read back is the one saved";
    EXPECT_EQ(hostResult, CMappingManagerDlg::MappingsApplied);
    ASSERT_EQ(s6->IdRefGetcount(), 1u) << "the selected switch got a subsystem";
    EXPECT_EQ(s7->IdRefGetcount(), 0u) << "a switch not selected is left";
    const long mappedSB = *s6->GetSBRefs()->IdRefGetSet().begin();
    ASSERT_TRUE(model().GetMapOfSubsystems().count(mappedSB));
    EXPECT_EQ(model().GetMapOfSubsystems()[mappedSB].GetPL(), 'd');

    // ---- the bill of materials exported as CSV
    int listed = -1;
    const QString csv = path(QStringLiteral("bom.csv"));
    host->modal = [&](QDialog& dialog) {
        auto* list = dynamic_cast<CListOfPLComponentsDlg*>(&dialog);
        EXPECT_NE(list, nullptr);
        if (!list)
            return int(MsgBox::IDCANCEL);
        expectFitsSmallScreen(*list);
        listed = list->List()->GetItemCount();
        dialogs.saveFile = csv;
        list->OnExportCSV();
        return int(MsgBox::IDOK);
    };
    view.OnBillOfMaterials();
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    ASSERT_GT(listed, 10) << "the fixture's ten rows and the road's";
    ASSERT_EQ(lines.size(), listed + 2) << "titles, a row per listed component, the end after the last CRLF";
    EXPECT_TRUE(lines[0].startsWith("PL Component Name;Ref. Count;"));
    EXPECT_TRUE(lines.back().isEmpty());
    // Matrix codes with their reference counts: the road's functions use contactor K3 twice.
    std::map<QByteArray, QByteArray> uses;
    for (const QByteArray& line : lines.mid(1, listed)) {
        EXPECT_TRUE(line.endsWith('\r'));
        const QList<QByteArray> cells = line.split(';');
        ASSERT_EQ(cells.size(), 13) << line.toStdString();
        uses[cells[6]] = cells[1];
    }
    for (const auto& [code, count] : std::map<long, const char*>{
             {Contactor3, "2"}, {GuardSwitch3, "1"}, {GuardSwitch4, "1"}, {GuardSwitch5, "1"}, {Contactor4, "1"}})
        EXPECT_EQ(uses[QByteArray::number(qlonglong(code))], count) << code;

    // ---- saved and read back into a fresh document, the model is the same
    const QString file = path(QStringLiteral("road.zub"));
    ASSERT_TRUE(document.OnSaveDocument(file));
    // Taken after saving, which restarts the model's id sequences as reading does.
    const QByteArray before = OpsTestSupport::projectBytes(document);
    CMovrekDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(file));
    EXPECT_EQ(OpsTestSupport::projectBytes(reread), before);
    const LayoutMatrixSpace::CLayoutElement* readSwitch = reread.LayoutFindElementById(GuardSwitch6);
    ASSERT_NE(readSwitch, nullptr);
    EXPECT_EQ(readSwitch->GetSBRefs()->IdRefGetSet(), (std::set<long>{mappedSB}));
}

} // namespace PLDiagramMainRoadTest
