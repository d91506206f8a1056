// The PLC and safety relay editors: texts, fields handed back after OK, keys that never close
// them, connected elements, the parameter mapping and the relay's triggered functions.
#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "MatrixLayoutFixture.h"
#include "TestData.h"

#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLPLCParamManager.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CPLCConDlg.h"
#include "layoutui/CPLCsDbManager.h"
#include "layoutui/CSFTableEditor.h"
#include "layoutui/CSafetyRelayConDlg.h"
#include "modules/common/ModuleTexts.h"
#include "modules/reqmatrix/dialogs/CLabelColorPicker.h"
#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"
#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"
#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <memory>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CParamElementEditDlg;
using LayoutMatrixUI::CPLCEditDlg;
using LayoutMatrixUI::CSafeRelayEditDlg;

namespace PLCAndRelayEditorsTest {

using ParamMap = CParamData::ParamMap;

// The language database as the host would answer: only the keys a test puts in.
std::map<std::pair<QString, QString>, QString> g_texts;

int lookup(const QString* section, const QString* key, QString* text)
{
    const auto found = g_texts.find({*section, *key});
    if (found == g_texts.end())
        return 0;
    *text = found->second;
    return 1;
}

// The matrix layout with an editor logged on; dialogs the editors run are answered by the
// script, which sees each one and gives its result.
class ParamElementEditors : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        layout = std::make_unique<MatrixLayout>();
        view.SetDocument(&layout->document);
        g_pfnUIGetCtrlText = lookup;
        host->modal = [this](QDialog& dialog) {
            ranDialogs.push_back(dialog.metaObject()->className());
            return script ? script(dialog) : int(MsgBox::IDCANCEL);
        };
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        g_texts.clear();
    }

    std::unique_ptr<CPLCEditDlg> openPLC()
    {
        layout->plc->GetParamMap(CParamData::InputParams, plcInputs);
        layout->plc->GetParamMap(CParamData::OutputParams, plcOutputs);
        auto editor = std::make_unique<CPLCEditDlg>();
        editor->SetLayoutView(&view);
        editor->SetPLC(layout->plc);
        editor->SetParamMaps(&plcInputs, &plcOutputs);
        editor->OnInitDialog();
        return editor;
    }
    std::unique_ptr<CSafeRelayEditDlg> openRelay(CLayoutSafetyRelay* relay)
    {
        auto editor = std::make_unique<CSafeRelayEditDlg>();
        editor->SetLayoutView(&view);
        editor->SetRelay(relay);
        relay->GetParamMap(CParamData::InputParams, editor->InputMap());
        relay->GetParamMap(CParamData::OutputParams, editor->OutputMap());
        editor->InputValues().Replace(relay->GetRelayParamValuesInput());
        editor->OutputValues().Replace(relay->GetRelayParamValuesOutput());
        editor->OnInitDialog();
        return editor;
    }
    template <class Control = QPushButton>
    static Control& control(const CParamElementEditDlg& editor, const char* name)
    {
        auto* found = editor.Find<Control>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    static void chooseAccessPoint(CParamElementEditDlg& editor, int id)
    {
        CustomUICtrls::CComboBoxImg& points = *editor.AccessPointCombo();
        for (int item = 0; item < points.GetCount(); ++item)
            if (points.GetItemData(item) == id)
                points.SetCurSel(item);
    }
    static QByteArray bytesOf(CLayoutElement& element)
    {
        return storedBytes([&element](CArchive& ar) { element.Serialize(ar); });
    }
    // The mapping tool hands back a template giving door switches the parameter value.
    static int mapDoorSwitches(QDialog& dialog)
    {
        auto* mapping = qobject_cast<LayoutMatrixUI::CPLCTemplateManagerDlg*>(&dialog);
        if (!mapping)
            return MsgBox::IDCANCEL;
        XMLElementPLCParams record;
        record.SetInputParams({{1, QStringLiteral("I9.9")}});
        record.SetOverWriteCondition(1);
        CXMLPLCParamManager& library = mapping->GetTemplate();
        library.Add(elementDbTypes(MatrixTypes::GuardSwitch));
        library.Set(elementDbTypes(MatrixTypes::GuardSwitch), record);
        return MsgBox::IDOK;
    }
    QString doorSwitchAddress() const
    {
        const QString* value = layout->doorSwitch->GetPLCParams()->Get(1);
        return value ? *value : QString();
    }

    std::unique_ptr<MatrixLayout> layout;
    LayoutMatrixUI::CLayoutViewBasic view;
    ParamMap plcInputs;
    ParamMap plcOutputs;
    std::function<int(QDialog&)> script;
    std::vector<std::string> ranDialogs;
};

TEST_F(ParamElementEditors, TitlesWithoutTheirKeysAreTheEditorsOwnAndTheKeysReplaceThem)
{
    EXPECT_EQ(openPLC()->windowTitle(), QStringLiteral("PLC I/O"));
    EXPECT_EQ(openRelay(layout->relay)->windowTitle(), QStringLiteral("Safety Relay"));
    g_texts[{"RODEDEZAV_UI", "CAPTION_PLCPROP"}] = QStringLiteral("PLC Information");
    g_texts[{"RODEDEZAV_UI", "CAPTION_RELAYPROP"}] = QStringLiteral("Information for Safety Relay");
    EXPECT_EQ(openPLC()->windowTitle(), QStringLiteral("PLC Information"));
    EXPECT_EQ(openRelay(layout->relay)->windowTitle(), QStringLiteral("Information for Safety Relay"));
}

// Labels found in the database get a colon; those always translated show their default.
TEST_F(ParamElementEditors, LabelsTakeFoundTextsWithAColonAndAlwaysTranslatedOnesTheirDefaults)
{
    g_texts[{"RODEDEZAV_UI", "COL_MATRIX"}] = QStringLiteral("Código");
    g_texts[{"RODEDEZAV_UI", "LABEL_CALLTIME"}] = QStringLiteral("Ciclo (ms):");
    g_texts[{"RODEDEZAV_UI", "PANE_LOGIC"}] = QStringLiteral("Lógica");
    const auto plc = openPLC();
    EXPECT_EQ(control<QLabel>(*plc, "MatrixCodeLabel").text(), QStringLiteral("Código:"));
    EXPECT_EQ(control<QLabel>(*plc, "LocationLabel").text(), QStringLiteral("Location:"));
    EXPECT_EQ(control<QLabel>(*plc, "ManufacturerDescriptionLabel").text(),
              QStringLiteral("Manufacturer's Description:"));
    EXPECT_EQ(control(*plc, "Logic").text(), QStringLiteral("Lógica"));
    EXPECT_EQ(control(*plc, "IOModules").text(), QStringLiteral("I/O Modules"));
    EXPECT_EQ(control(*plc, "FromDatabase").text(), QStringLiteral(" From Database"));
    EXPECT_EQ(control(*plc, "ParameterMapping").text(), QStringLiteral("Parameter Mapping"));
    EXPECT_EQ(control<QGroupBox>(*plc, "ConnectedElements").title(), QStringLiteral("Connected Elements:"));
    EXPECT_FALSE(control(*plc, "Cancel").isVisibleTo(plc.get())) << "the close box cancels";

    const auto relay = openRelay(layout->relay);
    EXPECT_EQ(control<QLabel>(*relay, "ManufacturerDescriptionLabel").text(),
              QStringLiteral("Manufaturer's Description:"));
    EXPECT_EQ(control(*relay, "TriggeredFunctions").text(), QStringLiteral("Triggered Functions"));
    EXPECT_EQ(relay->findChild<QPushButton*>(QStringLiteral("Logic")), nullptr);
}

TEST_F(ParamElementEditors, OKHandsBackWhatThePLCEditorShowsAndLeavesThePLCToTheCaller)
{
    const auto editor = openPLC();
    EXPECT_EQ(control<QLineEdit>(*editor, "Description").text(), QStringLiteral("Safety PLC"));
    EXPECT_EQ(control<QLineEdit>(*editor, "UserCode").text(), QStringLiteral("PLC1"));
    EXPECT_EQ(control<QLineEdit>(*editor, "CallTime").text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(*editor, "MaxScanCycleTime").text(), QStringLiteral("20"));
    EXPECT_EQ(editor->AccessPointCombo()->GetItemData(editor->AccessPointCombo()->GetCurSel()), -1);
    EXPECT_EQ(control<QLineEdit>(*editor, "UserCode").maxLength(), 32);
    EXPECT_EQ(control<QLineEdit>(*editor, "Description").maxLength(), 255);

    const QByteArray before = bytesOf(*layout->plc);
    control<QLineEdit>(*editor, "UserCode").setText(QStringLiteral("PLC-A"));
    control<QLineEdit>(*editor, "Location").setText(QStringLiteral("Cabinet 2"));
    control<QLineEdit>(*editor, "CallTime").setText(QStringLiteral("4294967295"));
    control<QLineEdit>(*editor, "MaxScanCycleTime").setText(QStringLiteral("25"));
    control<QCheckBox>(*editor, "ExcludeFromMatrix").setChecked(true);
    editor->ColorPicker()->SetColor(0x00FF00);
    chooseAccessPoint(*editor, 2);
    control(*editor, "OK").click();

    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const ElementEditValues& values = editor->Values();
    EXPECT_EQ(values.id, 30001);
    EXPECT_EQ(values.userCode, QStringLiteral("PLC-A"));
    EXPECT_EQ(values.location, QStringLiteral("Cabinet 2"));
    EXPECT_EQ(values.description, QStringLiteral("Safety PLC"));
    EXPECT_EQ(values.accessPoint, 2);
    EXPECT_EQ(values.labelColor, 0x00FF00u);
    EXPECT_TRUE(values.excludeFromMatrix);
    EXPECT_EQ(editor->CallTime(), 4294967295u);
    EXPECT_EQ(editor->MaxScanCycleTime(), 25u);
    EXPECT_EQ(bytesOf(*layout->plc), before);
}

// The picker's entry for other colours takes the key's caption and runs the full chooser.
TEST_F(ParamElementEditors, TheLabelColourIsChosenInTheFullChooserOnlyOnOK)
{
    g_texts[{"RODEDEZAV_UI", "OTHER_COLOR"}] = QStringLiteral("More colours...");
    const auto editor = openRelay(layout->relay);
    LayoutMatrixUI::CLabelColorPicker& picker = *editor->ColorPicker();
    EXPECT_EQ(picker.GetColor(), layout->relay->GetLabelColor());
    EXPECT_EQ(picker.GetOtherCaption(), QStringLiteral("More colours..."));
    const quint32 original = picker.GetColor();
    ASSERT_NE(original, RGBValue(10, 20, 30));
    for (const int answer : {int(MsgBox::IDCANCEL), int(MsgBox::IDOK)}) {
        script = [answer](QDialog& dialog) {
            auto* chooser = qobject_cast<QColorDialog*>(&dialog);
            EXPECT_NE(chooser, nullptr);
            if (chooser)
                chooser->setCurrentColor(QColor(10, 20, 30));
            return answer;
        };
        picker.ChooseOtherColor();
        EXPECT_EQ(picker.GetColor(), answer == MsgBox::IDOK ? RGBValue(10, 20, 30) : original);
    }
    EXPECT_EQ(ranDialogs.size(), 2u);
    control(*editor, "OK").click();
    EXPECT_EQ(editor->Values().labelColor, RGBValue(10, 20, 30));
}

TEST_F(ParamElementEditors, ATimeThatIsNoUnsignedNumberKeepsTheEditorOpenWithTheTablesStored)
{
    for (const char* entry : {"abc", "-1", "4294967296", ""}) {
        SCOPED_TRACE(entry);
        const auto editor = openPLC();
        editor->Tables().Add(CParamData::InputParams);
        const size_t boxes = host->prompts().size();
        control<QLineEdit>(*editor, "MaxScanCycleTime").setText(QString::fromLatin1(entry));
        control(*editor, "OK").click();
        EXPECT_NE(editor->result(), QDialog::Accepted);
        ASSERT_EQ(host->prompts().size(), boxes + 1);
        EXPECT_EQ(host->prompts().back(), QStringLiteral("Please enter a positive integer."));
        EXPECT_EQ(plcInputs.size(), 3u);
        EXPECT_EQ(plcInputs.at(3), QString());
    }
}

// Enter and Escape in a field or in a table cell being edited leave both editors open.
TEST_F(ParamElementEditors, EnterAndEscapeNeverCloseTheEditors)
{
    std::vector<std::unique_ptr<CParamElementEditDlg>> editors;
    editors.push_back(openPLC());
    editors.push_back(openRelay(layout->relay));
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor->windowTitle().toStdString());
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(&control<QLineEdit>(*editor, "Description"), key);
            CustomUICtrls::CListCtrlEx& table = *editor->Tables().Table(CParamData::InputParams);
            ASSERT_TRUE(table.DisplayEditor(0, 1));
            QTest::keyClick(table.GetEditor(), key);
            QTest::keyClick(&table, key);
            EXPECT_TRUE(editor->isVisible());
        }
        EXPECT_NE(editor->result(), QDialog::Accepted);
        editor->close();
        EXPECT_EQ(editor->result(), QDialog::Rejected) << "the close box cancels";
    }
}

TEST_F(ParamElementEditors, EachConnectionButtonOpensThePLCsListForItsClasses)
{
    const struct
    {
        const char* button;
        std::vector<const CRuntimeClass*> allowed;
    } cases[] = {
        {"Inputs", {CLayoutInputElement::staticClass()}},
        {"Logic", {CLayoutLogicBlock::staticClass()}},
        {"Outputs", {CLayoutOutputElement::staticClass(), CLayoutAuxRelay::staticClass()}},
        {"IOModules", {CLayoutIOModule::staticClass()}},
    };
    const std::vector<const CRuntimeClass*> classes = {CLayoutInputElement::staticClass(),
                                                       CLayoutLogicBlock::staticClass(),
                                                       CLayoutOutputElement::staticClass(),
                                                       CLayoutAuxRelay::staticClass(), CLayoutIOModule::staticClass()};
    const auto editor = openPLC();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        int runs = 0;
        script = [&](QDialog& dialog) {
            auto* connections = qobject_cast<LayoutMatrixUI::CPLCConDlg*>(&dialog);
            EXPECT_NE(connections, nullptr);
            if (!connections)
                return int(MsgBox::IDCANCEL);
            ++runs;
            EXPECT_EQ(connections->GetPLC(), layout->plc);
            for (const CRuntimeClass* runtimeClass : classes)
                EXPECT_EQ(connections->IsClassAllowed(runtimeClass) != 0,
                          std::count(test.allowed.begin(), test.allowed.end(), runtimeClass) != 0)
                    << runtimeClass->ClassName();
            return int(MsgBox::IDOK);
        };
        control(*editor, test.button).click();
        EXPECT_EQ(runs, 1);
        EXPECT_NE(editor->result(), QDialog::Accepted) << "the connection list's result is not used";
    }
}

TEST_F(ParamElementEditors, TheRelaysConnectionButtonsListItsSourcesAndItsTargets)
{
    const auto editor = openRelay(layout->relay);
    QString listed;
    script = [&](QDialog& dialog) {
        auto* connections = qobject_cast<LayoutMatrixUI::CSafetyRelayConDlg*>(&dialog);
        EXPECT_NE(connections, nullptr);
        if (!connections)
            return int(MsgBox::IDCANCEL);
        for (int row = 0; row < connections->GetList()->count(); ++row)
            listed += connections->GetList()->item(row)->text() + QLatin1Char('|');
        return int(MsgBox::IDOK);
    };
    control(*editor, "Inputs").click();
    EXPECT_TRUE(listed.contains(QStringLiteral("2001"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("9002")));
    listed.clear();
    control(*editor, "Outputs").click();
    EXPECT_TRUE(listed.contains(QStringLiteral("9002"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("2001")));
}

// A successful mapping closes the editor as OK with what it shows and a replaced flag of 0, even
// after the parameters came from the database.
TEST_F(ParamElementEditors, ASuccessfulParameterMappingClosesAsOKWithTheReplacedFlagCleared)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("GenericPLCs.mdb"));
    ASSERT_TRUE(QFile::copy(testProgramFolder() + QStringLiteral("/../bin/PLCs/GenericPLCs.mdb"), copy));
    ASSERT_EQ(host->GetPLCsDb().Open(copy), 1);
    const auto editor = openPLC();
    ParamMap definitions;
    script = [&](QDialog& dialog) {
        if (auto* manager = qobject_cast<LayoutMatrixUI::CPLCsDbManager*>(&dialog)) {
            manager->GetManufacturerCombo()->setCurrentIndex(0);
            manager->OnCbnSelchangeManufacturer();
            return int(MsgBox::IDOK);
        }
        return mapDoorSwitches(dialog);
    };
    control(*editor, "FromDatabase").click();
    ASSERT_EQ(editor->Replaced(), 1);
    chooseAccessPoint(*editor, 1);
    editor->ColorPicker()->SetColor(0x123456);

    control(*editor, "ParameterMapping").click();

    EXPECT_EQ(ranDialogs, (std::vector<std::string>{"LayoutMatrixUI::CPLCsDbManager",
                                                    "LayoutMatrixUI::CPLCTemplateManagerDlg"}));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->Replaced(), 0);
    EXPECT_EQ(editor->Values().accessPoint, 1);
    EXPECT_EQ(editor->Values().labelColor, 0x123456u);
    EXPECT_EQ(plcInputs, (ParamMap{{1, "Input terminal"}, {2, "Input filter time (ms)"}}));
    EXPECT_EQ(doorSwitchAddress(), QStringLiteral("I9.9"));
    EXPECT_TRUE(layout->document.IsModified());
}

TEST_F(ParamElementEditors, ACancelledOrRefusedMappingLeavesTheEditorOpenAndTheElementsAsTheyWere)
{
    const auto editor = openPLC();
    editor->Tables().Add(CParamData::OutputParams);
    script = [](QDialog&) { return int(MsgBox::IDCANCEL); };
    control(*editor, "ParameterMapping").click();
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(plcOutputs.size(), 2u) << "the tables were stored before the tool ran";
    EXPECT_EQ(doorSwitchAddress(), QStringLiteral("I0.0"));

    script = mapDoorSwitches;
    asEachWhoMayNotEdit(layout->document, [&] {
        const QByteArray before = bytesOf(*layout->doorSwitch);
        control(*editor, "ParameterMapping").click();
        EXPECT_NE(editor->result(), QDialog::Accepted);
        EXPECT_EQ(bytesOf(*layout->doorSwitch), before);
    });
}

TEST_F(ParamElementEditors, WithoutItsElementAnEditorOffersNoDataActionsAndRunsNoTool)
{
    CPLCEditDlg plc;
    plc.SetLayoutView(&view);
    plc.SetParamMaps(&plcInputs, &plcOutputs);
    plc.OnInitDialog();
    CSafeRelayEditDlg relay;
    relay.SetLayoutView(&view);
    relay.OnInitDialog();
    const char* const dataButtons[] = {"ProductData", "PictureButton", "PastePicture", "WebImageSearch",
                                       "ValidationConfiguration"};
    for (const CParamElementEditDlg* editor :
         {static_cast<CParamElementEditDlg*>(&plc), static_cast<CParamElementEditDlg*>(&relay)})
        for (const char* name : dataButtons)
            EXPECT_FALSE(control(*editor, name).isEnabled()) << name;
    control(plc, "ParameterMapping").click();
    control(relay, "Inputs").click();
    relay.OnTriggeredFunctions();
    EXPECT_TRUE(ranDialogs.empty());
    EXPECT_EQ(plc.AccessPointCombo()->GetItemData(plc.AccessPointCombo()->GetCurSel()), -1);
}

TEST_F(ParamElementEditors, TriggeredFunctionsIsEnabledOnlyWhenThePLDiagramComputesTheLevels)
{
    for (int module : {1, 0}) {
        SCOPED_TRACE(module);
        layout->document.SetPLCalculationModule(module);
        EXPECT_EQ(control(*openRelay(layout->relay), "TriggeredFunctions").isEnabled(), module == 1);
    }
}

TEST_F(ParamElementEditors, ARelayWithoutLinkedIOsOrSafetyFunctionsIsRefusedWithoutATableEditor)
{
    CLayoutSafetyRelay unlinked;
    unlinked.SetId(25002);
    const auto editor = openRelay(&unlinked);
    const size_t before = host->prompts().size();
    editor->OnTriggeredFunctions();
    EXPECT_TRUE(ranDialogs.empty());
    const std::vector<QString> shown = host->prompts();
    ASSERT_EQ(shown.size(), before + 1);
    const QString refusal = QStringLiteral("No IOs are linked to the the element, you must link at least and IOs "
                                           "pair to edit Safety function relations.");
    EXPECT_EQ(shown.back(), refusal);
    EXPECT_EQ(host->boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_NE(editor->result(), QDialog::Accepted);

    // A safety function in its table is reason enough to open the editor.
    unlinked.GetSFTable().Add(1, 2001, 9002);
    editor->OnTriggeredFunctions();
    EXPECT_EQ(ranDialogs, std::vector<std::string>{"LayoutMatrixUI::CSFTableEditor"});
    const std::vector<QString> after = host->prompts();
    EXPECT_EQ(std::count(after.begin(), after.end(), refusal), 1);
}

TEST_F(ParamElementEditors, AChangedSafetyFunctionTableIsTakenAndClosesTheEditorAsOK)
{
    ASSERT_EQ(layout->relay->GetSFTable().GetCount(), 0);
    const auto editor = openRelay(layout->relay);
    script = [](QDialog& dialog) {
        EXPECT_NE(qobject_cast<LayoutMatrixUI::CSFTableEditor*>(&dialog), nullptr);
        return int(MsgBox::IDOK);
    };
    control(*editor, "TriggeredFunctions").click();
    EXPECT_EQ(ranDialogs.size(), 1u) << "one linked input opens the table editor";
    EXPECT_NE(editor->result(), QDialog::Accepted) << "OK without a change leaves the relay editor open";

    editor->Tables().Add(CParamData::InputParams);
    chooseAccessPoint(*editor, 1);
    script = [](QDialog& dialog) {
        auto* table = qobject_cast<LayoutMatrixUI::CSFTableEditor*>(&dialog);
        if (!table)
            return int(MsgBox::IDCANCEL);
        table->GetSFTable().Add(MatrixLayout::RelayFunction, 2001, 9002);
        return int(MsgBox::IDOK);
    };
    editor->OnTriggeredFunctions();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(layout->relay->GetSFTable().Exists(MatrixLayout::RelayFunction, {2001, 9002}));
    EXPECT_EQ(editor->Values().accessPoint, 1);
    EXPECT_EQ(editor->InputMap(), (ParamMap{{0, "Input S12"}, {1, ""}}));
    EXPECT_EQ(editor->OutputValues().GetMap(), (ParamMap{{0, "13-14"}}));
}

TEST_F(ParamElementEditors, WhoMayNotEditChangesNoSafetyFunctionTable)
{
    const auto editor = openRelay(layout->relay);
    script = [](QDialog& dialog) {
        if (auto* table = qobject_cast<LayoutMatrixUI::CSFTableEditor*>(&dialog))
            table->GetSFTable().Add(MatrixLayout::RelayFunction, 2001, 9002);
        return int(MsgBox::IDOK);
    };
    asEachWhoMayNotEdit(layout->document, [&] {
        const QByteArray before = bytesOf(*layout->relay);
        editor->OnTriggeredFunctions();
        EXPECT_EQ(bytesOf(*layout->relay), before);
        EXPECT_NE(editor->result(), QDialog::Accepted);
    });
}

} // namespace PLCAndRelayEditorsTest
