#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "ReqMatrixProject.h"
#include "ScopedClockAndGuids.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"
#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"
#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"
#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace EditElementDispatchTest {

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CPLCEditDlg;
using LayoutMatrixUI::CSafeRelayEditDlg;

// The device editors the document opens for embedded devices, each closed with OK or Cancel.
struct DeviceDialogs : DocumentTestHost::ScriptedDialogs
{
    QStringList opened;
    bool accept = false;

    bool EditESSDevice(QWidget*, CMovrekDoc&, CLayoutESSElement&, DeviceEditorValues& values) override
    {
        opened << QStringLiteral("EditESSDevice");
        values.accepted = accept;
        return true;
    }
    bool EditEMSDevice(QWidget*, CMovrekDoc&, CLayoutEMSElement&, DeviceEditorValues& values) override
    {
        opened << QStringLiteral("EditEMSDevice");
        values.accepted = accept;
        return true;
    }
};

QString expressionOf(CLayoutLogicBlock& block)
{
    QString text;
    block.GetLogicExp().ComputeExp(text);
    return text.simplified();
}

// The general data each of the module's element editors hands back; null for the others.
ElementEditValues* valuesOf(QDialog& dialog)
{
    if (auto* editor = qobject_cast<CEditInElementDlg*>(&dialog))
        return &editor->Values();
    if (auto* editor = qobject_cast<CContainerEditDlg*>(&dialog))
        return &editor->Values();
    if (auto* editor = qobject_cast<CPLCEditDlg*>(&dialog))
        return &editor->Values();
    if (auto* editor = qobject_cast<CSafeRelayEditDlg*>(&dialog))
        return &editor->Values();
    if (auto* editor = qobject_cast<CEditIOModuleDlg*>(&dialog))
        return &editor->Values();
    return nullptr;
}

// The matrix view over the requirements matrix project with an ESS and an EMS device, a
// pictogram and a bridge besides, an editor logged on. Every editor run through the
// program's services is written down by its class and closed with `answer`; an editor that
// hands values back keeps the element's identifier unless `script` changes it.
class EditElementDispatch : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        project = std::make_unique<ReqMatrixProject>();
        DocumentLayoutBuilder layout(document());
        essDevice = &layout.place<CLayoutESSElement>(26001, FixtureTypes::Embedded);
        emsDevice = &layout.place<CLayoutEMSElement>(27001, 27);
        pictogram = &layout.place<CLayoutPictogram>(40001, 40);
        bridge = &layout.place<CLayoutBridge>(13001, FixtureTypes::Bridge);
        document().SetDialogs(&dialogs);
        document().SetFrame(&frame);
        ShowWholeLayoutPage(view, document(), QSize(400, 300));
        view.OnInitialUpdate();
        host->modal = [this](QDialog& dialog) {
            ran << QString::fromLatin1(dialog.metaObject()->className());
            if (ElementEditValues* values = valuesOf(dialog)) {
                values->id = edited->GetId();
                if (script)
                    script(dialog, *values);
            }
            return answer;
        };
        document().SetModifiedFlag(false);
        frame.steps.clear();
    }

    void TearDown() override
    {
        document().SetFrame(nullptr);
        document().SetDialogs(nullptr);
    }

    CMovrekDoc& document() { return project->document; }

    int edit(CLayoutElement* element, int selectAfter = 0)
    {
        edited = element;
        return view.EditElement(element, nullptr, selectAfter, nullptr);
    }

    // Every editor that ran, the module's and the document's.
    QStringList editorsRun() const
    {
        QStringList all = ran + dialogs.opened;
        for (size_t i = 0; i < dialogs.editedPictograms.size(); ++i)
            all << QStringLiteral("EditPictogram");
        return all;
    }

    void closeEditorsWith(int button)
    {
        answer = button;
        dialogs.accept = button == MsgBox::IDOK;
        dialogs.pictogramEdit.reset();
        if (dialogs.accept)
            dialogs.pictogramEdit = PictogramEdit{2, QStringLiteral("Hot surface"), QStringLiteral("Hall"), nullptr};
        ran.clear();
        dialogs.opened.clear();
        dialogs.editedPictograms.clear();
        frame.steps.clear();
        document().SetModifiedFlag(false);
    }

    QByteArray projectBytes()
    {
        const ScopedClockAndGuids stamps;
        return storedBytes([this](CArchive& ar) { document().Serialize(ar); });
    }

    DocumentTestHost::RecordingFrame frame;
    DeviceDialogs dialogs;
    std::unique_ptr<ReqMatrixProject> project;
    CMatrixView view;
    CLayoutESSElement* essDevice = nullptr;
    CLayoutEMSElement* emsDevice = nullptr;
    CLayoutPictogram* pictogram = nullptr;
    CLayoutBridge* bridge = nullptr;

    CLayoutElement* edited = nullptr;
    int answer = MsgBox::IDCANCEL;
    std::function<void(QDialog&, ElementEditValues&)> script;
    QStringList ran;
};

TEST_F(EditElementDispatch, OpensTheEditorOfEachClassAndCountsWhatItDid)
{
    struct Case
    {
        const char* name;
        CLayoutElement* element;
        const char* editor;
        int onOK;
        int onCancel;
    };
    const ReqMatrixProject& p = *project;
    const Case cases[] = {
        {"input", p.leftDoor, "CEditInElementDlg", 1, 0},
        {"output", p.contactor, "CEditInElementDlg", 1, 0},
        {"reset element", p.resetButton, "CEditInElementDlg", 1, 0},
        {"auxiliary relay", p.auxRelay, "CEditInElementDlg", 1, 0},
        {"container", p.valveIsland, "CContainerEditDlg", 1, 0},
        {"ESS device", essDevice, "EditESSDevice", 1, 1},
        {"EMS device", emsDevice, "EditEMSDevice", 1, 1},
        {"reset logic block", p.resetLogic, "LayoutMatrixUI::CResetLogicBlockDlg", 1, 1},
        {"logic block", p.doorLogic, "LayoutMatrixUI::CLogicBlockDlg", 1, 1},
        {"pictogram", pictogram, "EditPictogram", 1, 0},
        {"PLC", p.plc, "LayoutMatrixUI::CPLCEditDlg", 1, 0},
        {"safety relay", p.relay, "LayoutMatrixUI::CSafeRelayEditDlg", 1, 0},
        {"bridge", bridge, "LayoutMatrixUI::CElementLinkEditDlg", 1, 0},
        {"IO module", p.inputModule, "CEditIOModuleDlg", 1, 0},
    };
    for (const Case& c : cases) {
        for (const int button : {int(MsgBox::IDOK), int(MsgBox::IDCANCEL)}) {
            SCOPED_TRACE(std::string(c.name) + (button == MsgBox::IDOK ? " OK" : " Cancel"));
            closeEditorsWith(button);
            const int expected = button == MsgBox::IDOK ? c.onOK : c.onCancel;
            EXPECT_EQ(edit(c.element), expected);
            EXPECT_EQ(editorsRun(), QStringList{QString::fromLatin1(c.editor)});
            EXPECT_EQ(document().IsModified(), expected == 1);
            EXPECT_EQ(frame.steps.contains(QStringLiteral("RedrawLayoutViews")), expected == 1) << frame.steps.join(',').toStdString();
        }
    }
}

TEST_F(EditElementDispatch, OpensNoEditorForWhoMayNotEditNorForNoElement)
{
    answer = MsgBox::IDOK;
    EXPECT_EQ(edit(nullptr), 0);
    const ReqMatrixProject& p = *project;
    // The first store of a project built in memory completes the PL model's function lists.
    projectBytes();
    asEachWhoMayNotEdit(document(), [&] {
        const QByteArray before = projectBytes();
        for (CLayoutElement* element : std::initializer_list<CLayoutElement*>{
                 p.leftDoor, p.contactor, p.valveIsland, essDevice, p.doorLogic, p.resetLogic, pictogram, p.plc,
                 p.relay, bridge, p.ioModule})
            EXPECT_EQ(edit(element, 1), 0) << element->GetId();
        EXPECT_EQ(projectBytes(), before);
    });
    EXPECT_TRUE(editorsRun().isEmpty()) << editorsRun().join(',').toStdString();
}

// The identifier goes back to its type's sequence and the new one is taken; only an input's
// new identifier is written into the logic expressions that named the old one.
TEST_F(EditElementDispatch, RenumbersThroughTheIdGeneratorAndRewritesTheExpressionsOfAnInput)
{
    struct Case
    {
        const char* name;
        CLayoutTypedElement* element;
        long newId;
        const char* doorLogic;
    };
    const Case cases[] = {
        {"output 9001 to 9005", project->contactor, 9005, "12 OR 13"},
        {"input 12 to 15", project->leftDoor, 15, "15 OR 13"},
    };
    CIdGenerator& ids = document().GetLayoutIdGenerator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long oldId = c.element->GetId();
        ids.AddGenForType(c.element->GetType(), quint32(oldId));
        ids.MarkID(c.element->GetType(), oldId);
        ASSERT_EQ(ids.FindId(oldId), 1);
        closeEditorsWith(MsgBox::IDOK);
        script = [&c](QDialog&, ElementEditValues& values) { values.id = c.newId; };

        EXPECT_EQ(edit(c.element), 1);
        EXPECT_EQ(c.element->GetId(), c.newId);
        EXPECT_EQ(ids.FindId(oldId), 0);
        EXPECT_EQ(ids.FindId(c.newId), 1);
        EXPECT_EQ(expressionOf(*project->doorLogic), QString::fromLatin1(c.doorLogic));
        EXPECT_EQ(expressionOf(*project->logic), QStringLiteral("1001 AND 3001"));
    }
}

TEST_F(EditElementDispatch, WritesTheGeneralDataAnElementEditorHandsBack)
{
    closeEditorsWith(MsgBox::IDOK);
    script = [](QDialog& dialog, ElementEditValues& values) {
        values.accessPoint = 2;
        values.description = QStringLiteral("Left door, hall side");
        values.location = QStringLiteral("Hall 2");
        values.reference = QStringLiteral("GS-210");
        values.manufacturer = QStringLiteral("Switchworks");
        values.manufacturerDescription = QStringLiteral("Guard switch 2NC 1NO");
        values.userCode = QStringLiteral("S12A");
        values.excludeFromMatrix = true;
        values.labelColor = 0x00336699;
        auto& editor = static_cast<CEditInElementDlg&>(dialog);
        editor.SetAutoReset(true);
        editor.SetPLCConfig(false);
    };
    CLayoutInputElement& door = *project->leftDoor;
    ASSERT_EQ(edit(&door), 1);
    EXPECT_EQ(door.GetId(), ReqMatrixProject::LeftDoorId);
    EXPECT_EQ(door.GetAccessPointId(), 2);
    EXPECT_EQ(door.GetDescription(), QStringLiteral("Left door, hall side"));
    EXPECT_EQ(door.GetLocationName(), QStringLiteral("Hall 2"));
    EXPECT_EQ(door.GetProductRef(), QStringLiteral("GS-210"));
    EXPECT_EQ(door.GetManufacturer(), QStringLiteral("Switchworks"));
    EXPECT_EQ(door.GetManufacturerDescription(), QStringLiteral("Guard switch 2NC 1NO"));
    EXPECT_EQ(door.GetUserCode(), QStringLiteral("S12A"));
    EXPECT_EQ(door.IsExcludedFromMatrix(), 1);
    EXPECT_EQ(door.GetLabelColor(), 0x00336699u);
    EXPECT_EQ(door.IsAutoReset(), 1);
    EXPECT_EQ(door.IsPLCConfig(), 0);
    EXPECT_EQ(expressionOf(*project->doorLogic), QStringLiteral("12 OR 13"));
}

TEST_F(EditElementDispatch, SelectsTheElementAgainAlsoAfterCancel)
{
    closeEditorsWith(MsgBox::IDCANCEL);
    view.UnSelectAll();
    EXPECT_EQ(edit(project->contactor, 1), 0);
    EXPECT_EQ(view.GetSelectedCount(), 1);
    EXPECT_EQ(view.GetSelectedItem(), project->contactor);
    EXPECT_FALSE(document().IsModified());
}

TEST_F(EditElementDispatch, ShowsAnIOModuleWhosePLCIsGoneWithoutPLC)
{
    CLayoutIOModule& module = *project->outputModule;
    module.SetPLC(30099);
    long shownPLC = 0;
    closeEditorsWith(MsgBox::IDCANCEL);
    script = [&](QDialog&, ElementEditValues&) { shownPLC = module.GetPLC(); };
    EXPECT_EQ(edit(&module), 0);
    EXPECT_EQ(shownPLC, -1);

    closeEditorsWith(MsgBox::IDOK);
    script = [](QDialog& dialog, ElementEditValues& values) {
        auto& editor = static_cast<CEditIOModuleDlg&>(dialog);
        editor.SetSlot(QStringLiteral("7"));
        editor.SetModule(QStringLiteral("OUT7"));
        values.userCode = QStringLiteral("OUT7");
        values.labelColor = 0x00FF0000;
    };
    EXPECT_EQ(edit(project->ioModule), 1);
    EXPECT_EQ(project->ioModule->GetPLC(), 30001) << "a module whose PLC exists keeps it";
    EXPECT_EQ(project->ioModule->GetSlot(), QStringLiteral("7"));
    EXPECT_EQ(project->ioModule->GetModule(), QStringLiteral("OUT7"));
    EXPECT_EQ(project->ioModule->GetUserCode(), QStringLiteral("OUT7"));
    EXPECT_EQ(project->ioModule->GetLabelColor(), 0x00FF0000u);
}

TEST_F(EditElementDispatch, AContainerTakesTheBackgroundColourOfItsEditor)
{
    CLayoutContainer& island = *project->valveIsland;
    island.SetBkColor(0x00C0C0C0);
    quint32 offered = 0;
    closeEditorsWith(MsgBox::IDOK);
    script = [&](QDialog& dialog, ElementEditValues& values) {
        auto& editor = static_cast<CContainerEditDlg&>(dialog);
        offered = editor.BkColor();
        editor.SetBkColor(0x0000FF00);
        values.description = QStringLiteral("Valve island 2");
        values.accessPoint = 1;
    };
    EXPECT_EQ(edit(&island), 1);
    EXPECT_EQ(offered, 0x00C0C0C0u);
    EXPECT_EQ(island.GetBkColor(), 0x0000FF00u);
    EXPECT_EQ(island.GetDescription(), QStringLiteral("Valve island 2"));
}

// The PLC takes its times and parameters; the elements on it lose the values of parameters it
// no longer has, all of them once its parameters were replaced.
TEST_F(EditElementDispatch, APLCTakesItsTimesAndItsElementsFollowItsParameters)
{
    closeEditorsWith(MsgBox::IDOK);
    script = [](QDialog& dialog, ElementEditValues&) {
        auto& editor = static_cast<CPLCEditDlg&>(dialog);
        editor.SetCallTime(15);
        editor.SetMaxScanCycleTime(40);
        editor.SetReplaced(1);
    };
    CLayoutPLC& plc = *project->plc;
    ASSERT_EQ(edit(&plc), 1);
    EXPECT_EQ(plc.GetCallTime(), 15u);
    EXPECT_EQ(plc.GetMSCT(), 40u);
    EXPECT_EQ(plc.GetNumOfParams(CParamData::InputParams), 2) << "the working maps are stored back";
    EXPECT_EQ(project->doorSwitch->GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(project->contactor->GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(project->contactor->GetPLCFeedbackParams()->GetCount(), 0);
    EXPECT_EQ(project->lightCurtain->GetPLCParams()->GetCount(), 1) << "the curtain is on no PLC";
}

// The relay's editor works on copies; after OK its maps and values replace the relay's whole.
TEST_F(EditElementDispatch, ASafetyRelayTakesTheMapsAndValuesOfItsEditorWhole)
{
    CLayoutSafetyRelay& relay = *project->relay;
    closeEditorsWith(MsgBox::IDOK);
    CSafeRelayEditDlg::ParamMap offeredOutputs;
    script = [&](QDialog& dialog, ElementEditValues&) {
        auto& editor = static_cast<CSafeRelayEditDlg&>(dialog);
        offeredOutputs = editor.OutputMap();
        editor.OutputMap() = {{2, QStringLiteral("Output 23-24")}};
        editor.OutputValues().Clear();
        editor.OutputValues().Add(2, QStringLiteral("23-24"));
        editor.InputValues().Set(1, QStringLiteral("S22"));
    };
    ASSERT_EQ(edit(&relay), 1);
    EXPECT_EQ(offeredOutputs, (CSafeRelayEditDlg::ParamMap{{1, QStringLiteral("Output 13-14")}}));
    CParamData::ParamMap outputs;
    relay.GetParamMap(CParamData::OutputParams, outputs);
    EXPECT_EQ(outputs, (CParamData::ParamMap{{2, QStringLiteral("Output 23-24")}}));
    CParamData::ParamMap inputs;
    relay.GetParamMap(CParamData::InputParams, inputs);
    EXPECT_EQ(inputs, (CParamData::ParamMap{{1, QStringLiteral("Input S12")}}));
    EXPECT_EQ(relay.GetRelayParamValuesOutput().GetMap(), (PLCCfgParams::Map{{2, QStringLiteral("23-24")}}));
    EXPECT_EQ(relay.GetRelayParamValuesInput().GetMap(), (PLCCfgParams::Map{{1, QStringLiteral("S22")}}));
}

} // namespace EditElementDispatchTest
