// Proposing a safety function's components from a logic block's expression: the layout view's
// AssignSFComponentsFromLogic and its dialog.
#include "SFComponentsScene.h"
#include "SmallScreenFit.h"

#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "modules/pldiagram/dialogs/CBlinkingCaption.h"
#include "modules/pldiagram/dialogs/CCreateOrAssignSFFromLogicDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace LayoutMatrixSpace;

namespace CreateOrAssignSFFromLogicDlgTest {

using Dialog = CCreateOrAssignSFFromLogicDlg;
constexpr long EmptyFunction = 70;
constexpr long FunctionWithComponents = 71;
constexpr int Complete = 0, Unprepared = 1; // the blocks' places in the combo

// Block 401 ("101 AND 102.DF01", on PLC 801) is fed by IO module 501 (subsystems 51 and 52),
// which inputs 101 (subsystems 11 and 12) and 102 (subsystem 13) feed; it drives output 201
// (subsystem 21), which auxiliary relay 301 (subsystem 31) also drives. PLC 801 stands for the
// direct subsystem 81 and the channel subsystem 82. Block 402 ("103 OR 104 OR 999", on PLC 802
// without PL data) names inputs without PL data and drives nothing. Block 403 is not valid.
class CreateFromLogic : public SFComponentsScene
{
protected:
    void SetUp() override
    {
        SFComponentsScene::SetUp();
        auto& first = place<CLayoutInputElement>(101, FixtureTypes::Input);
        auto& second = place<CLayoutInputElement>(102, FixtureTypes::Input);
        place<CLayoutInputElement>(103, FixtureTypes::Input);
        place<CLayoutInputElement>(104, FixtureTypes::Input);
        auto& module = place<CLayoutIOModule>(501, FixtureTypes::IOModule);
        auto& output = place<CLayoutOutputElement>(201, FixtureTypes::Output);
        auto& aux = place<CLayoutAuxRelay>(301, FixtureTypes::AuxRelay);
        auto& plc = place<CLayoutPLC>(801, FixtureTypes::PLC);
        place<CLayoutPLC>(802, FixtureTypes::PLC);
        block(401, "101 AND 102.DF01", 801);
        block(402, "103 OR 104 OR 999", 802);
        block(403, "101", -1).SetValidStatus(0);
        layout->link(first, module);
        layout->link(second, module);
        layout->link(module, *complete);
        layout->link(*complete, output);
        layout->link(aux, output);
        subsystem(11, {&first});
        subsystem(12, {&first});
        subsystem(13, {&second});
        subsystem(51, {&module});
        subsystem(52, {&module});
        subsystem(21, {&output}, false);
        subsystem(31, {&aux});
        directSubsystem(81, plc);
        subsystem(82, {&plc});
        safetyFunction(EmptyFunction, {});
        safetyFunction(FunctionWithComponents, {11, 21});
    }

    CLayoutLogicBlock& block(long id, const char* expression, long plcId)
    {
        auto& added = place<CLayoutLogicBlock>(id, FixtureTypes::Logic);
        LogicParam offending;
        EXPECT_EQ(added.GetLogicExp().ParseStringToExpr(QString::fromLatin1(expression), offending), 0);
        QString text;
        added.GetLogicExp().ComputeExp(text);
        added.SetValidStatus(1);
        added.SetPLC(plcId, 0);
        if (id == 401)
            complete = &added;
        return added;
    }

    // The dialog over the function as the layout view prepares it, shown.
    std::unique_ptr<Dialog> open(long functionId)
    {
        auto dialog = std::make_unique<Dialog>(view.get(), document.get());
        dialog->GetWorkingCopy().Copy(*model().GetSafetyFunctionById(functionId), 1, 1, 0);
        dialog->LoadListsFromSF();
        dialog->show();
        // What the fixture's small language database lacks was reported on the way.
        host->boxes.clear();
        return dialog;
    }
    static CustomUICtrls::CComboBoxImg* blocks(Dialog& dialog)
    {
        return dialog.findChild<CustomUICtrls::CComboBoxImg*>(QString::number(Dialog::IDC_LOGIC_BLOCK));
    }
    static QPushButton* control(Dialog& dialog, int id)
    {
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        EXPECT_NE(button, nullptr) << "no button " << id;
        return button;
    }
    static QString counts(Dialog& dialog)
    {
        return dialog.findChild<QLabel*>(QString::number(Dialog::IDC_COUNTS))->text();
    }
    static QString message(Dialog& dialog)
    {
        return dialog.findChild<QLabel*>(QString::number(Dialog::IDC_MESSAGE))->text();
    }
    // The subsystem ids of the list's entries, 0 for an element without PL data.
    static std::vector<long> ids(const Dialog& dialog, int kind)
    {
        std::vector<long> found;
        for (const Dialog::SFComponentEntry& entry : dialog.GetList(kind))
            found.push_back(entry.subsystemId);
        return found;
    }
    static std::vector<quint32> backgrounds(const Dialog& dialog, int kind)
    {
        std::vector<quint32> colours;
        for (int row = 0; row < dialog.ListBox(kind)->count(); ++row)
            colours.push_back(dialog.ListBox(kind)->GetItemBkColor(row));
        return colours;
    }
    static void select(Dialog& dialog, int kind, int row)
    {
        dialog.ListBox(kind)->setCurrentRow(row);
        dialog.ListBox(kind)->item(row)->setSelected(true);
    }

    CLayoutLogicBlock* complete = nullptr;
};

// The dialog fits a 1366 x 768 screen with its buttons in view.
TEST_F(CreateFromLogic, FitsASmallScreen)
{
    auto dialog = open(EmptyFunction);
    EXPECT_EQ(smallScreenMisfit(*dialog), "");
}

TEST_F(CreateFromLogic, TheComboListsTheValidBlocksAndNothingIsChosenAtFirst)
{
    auto dialog = open(EmptyFunction);
    CustomUICtrls::CComboBoxImg* combo = blocks(*dialog);
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetAddTxt(Complete), QStringLiteral("101 AND 102.DF01"));
    EXPECT_TRUE(dialog->Caption(Dialog::Inputs)->IsBlinking()) << "the function has no input";
    EXPECT_FALSE(dialog->Caption(Dialog::Outputs)->IsBlinking());
    EXPECT_FALSE(dialog->Caption(Dialog::Logic)->IsBlinking());
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    EXPECT_EQ(counts(*dialog), QStringLiteral("Inputs: 0 , Logic: 0 , Outputs: 0"));
}

TEST_F(CreateFromLogic, ABlockProposesItsInputsOutputsIOModulesAndDirectPLC)
{
    auto dialog = open(EmptyFunction);
    blocks(*dialog)->SetCurSel(Complete);
    EXPECT_EQ(ids(*dialog, Dialog::Inputs), (std::vector<long>{11, 12, 13})) << "input 101 twice, one per subsystem";
    EXPECT_EQ(ids(*dialog, Dialog::Logic), (std::vector<long>{51, 81}))
        << "IO module 501 once, by its lower subsystem; PLC 801 only by its direct subsystem";
    EXPECT_EQ(ids(*dialog, Dialog::Outputs), (std::vector<long>{21, 31}));
    const quint32 window = fromQColor(QPalette().color(QPalette::Base));
    EXPECT_EQ(backgrounds(*dialog, Dialog::Outputs), (std::vector<quint32>{RGBValue(255, 156, 70), window}))
        << "subsystem 21 is not correct";
    EXPECT_EQ(counts(*dialog), QStringLiteral("Inputs: 3 , Logic: 2 , Outputs: 2"));
    EXPECT_TRUE(message(*dialog).isEmpty());
    EXPECT_FALSE(dialog->Caption(Dialog::Inputs)->IsBlinking());
    EXPECT_FALSE(dialog->Caption(Dialog::Outputs)->IsBlinking());
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
    dialog->OkButton()->click();
    EXPECT_EQ(dialog->GetWorkingCopy().GetPLGfxSubsystems()->IdRefGetSet(),
              (std::set<long>{11, 12, 13, 21, 31, 51, 81}));
    EXPECT_TRUE(functionSubsystems(EmptyFunction).empty()) << "the dialog changes no function";
}

TEST_F(CreateFromLogic, ElementsWithoutPLDataAreRedAndKeepOKDisabled)
{
    auto dialog = open(EmptyFunction);
    blocks(*dialog)->SetCurSel(Complete);
    host->boxAnswers.push_back(MsgBox::IDYES);
    blocks(*dialog)->SetCurSel(Unprepared);
    EXPECT_EQ(ids(*dialog, Dialog::Inputs), (std::vector<long>{0, 0})) << "element 999 does not exist";
    EXPECT_EQ(ids(*dialog, Dialog::Logic), std::vector<long>{0}) << "the PLC without PL data";
    EXPECT_EQ(dialog->GetMissingCount(Dialog::Inputs), 2);
    EXPECT_EQ(dialog->GetMissingCount(Dialog::Logic), 1);
    EXPECT_EQ(backgrounds(*dialog, Dialog::Inputs), (std::vector<quint32>{RGBValue(255, 0, 0), RGBValue(255, 0, 0)}));
    EXPECT_EQ(dialog->ListBox(Dialog::Inputs)->item(1)->text(), QStringLiteral("104")) << "its tag";
    EXPECT_FALSE(message(*dialog).isEmpty());
    EXPECT_TRUE(dialog->Caption(Dialog::Inputs)->IsBlinking());
    EXPECT_TRUE(dialog->Caption(Dialog::Outputs)->IsBlinking()) << "inputs without any output";
    EXPECT_FALSE(dialog->OkButton()->isEnabled());

    select(*dialog, Dialog::Inputs, 1);
    control(*dialog, Dialog::IDC_REMOVE_INPUT)->click();
    ASSERT_EQ(dialog->ListBox(Dialog::Inputs)->count(), 1);
    EXPECT_EQ(dialog->ListBox(Dialog::Inputs)->item(0)->text(), QStringLiteral("103")) << "the selected row went";
    select(*dialog, Dialog::Logic, 0);
    control(*dialog, Dialog::IDC_REMOVE_LOGIC)->click();
    select(*dialog, Dialog::Inputs, 0);
    control(*dialog, Dialog::IDC_REMOVE_INPUT)->click();
    EXPECT_TRUE(message(*dialog).isEmpty());
    EXPECT_FALSE(control(*dialog, Dialog::IDC_REMOVE_INPUT)->isEnabled());
    EXPECT_FALSE(dialog->OkButton()->isEnabled()) << "no input left";
}

TEST_F(CreateFromLogic, AnsweringNoToAnotherBlockKeepsTheLists)
{
    auto dialog = open(EmptyFunction);
    blocks(*dialog)->SetCurSel(Complete);
    EXPECT_TRUE(host->boxes.empty()) << "the first choice asks nothing";
    host->boxAnswers.push_back(MsgBox::IDNO);
    blocks(*dialog)->SetCurSel(Unprepared);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(blocks(*dialog)->GetCurSel(), Complete);
    EXPECT_EQ(ids(*dialog, Dialog::Inputs), (std::vector<long>{11, 12, 13}));
    blocks(*dialog)->SetCurSel(-1);
    host->boxAnswers.push_back(MsgBox::IDYES);
    blocks(*dialog)->SetCurSel(-1);
    EXPECT_TRUE(dialog->GetList(Dialog::Inputs).empty()) << "nothing chosen: the function's own subsystems";
}

TEST_F(CreateFromLogic, ABlockThatLostItsValidityIsRefused)
{
    auto dialog = open(FunctionWithComponents);
    EXPECT_TRUE(dialog->OkButton()->isEnabled()) << "the function's own input and output";
    complete->SetValidStatus(0);
    blocks(*dialog)->SetCurSel(Complete);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("ERROR: Logic block '"))) << host->boxes[0].prompt.toStdString();
    EXPECT_EQ(ids(*dialog, Dialog::Inputs), std::vector<long>{11});
    EXPECT_EQ(ids(*dialog, Dialog::Outputs), std::vector<long>{21});
    EXPECT_TRUE(ids(*dialog, Dialog::Logic).empty());
}

TEST_F(CreateFromLogic, ADoubleClickEditsTheComponentsSubsystem)
{
    auto dialog = open(EmptyFunction);
    blocks(*dialog)->SetCurSel(Complete);
    answers.assign({[](QDialog&) { return 2; }, [](QDialog&) { return 1; }, [](QDialog&) { return 2; }});
    select(*dialog, Dialog::Inputs, 0);
    dialog->EditComponent(Dialog::Inputs);
    EXPECT_EQ(shown, std::vector<std::string>{"CChannelsDlg"}) << "subsystem 11 has channels";
    EXPECT_EQ(dialog->ListBox(Dialog::Inputs)->currentRow(), 0) << "cancelled: nothing refilled";
    select(*dialog, Dialog::Inputs, 2);
    dialog->EditComponent(Dialog::Inputs);
    EXPECT_TRUE(dialog->ListBox(Dialog::Inputs)->selectedItems().isEmpty()) << "refilled after the change";
    EXPECT_EQ(ids(*dialog, Dialog::Inputs), (std::vector<long>{11, 12, 13}));
    select(*dialog, Dialog::Logic, 1);
    dialog->EditComponent(Dialog::Logic);
    EXPECT_EQ(shown, (std::vector<std::string>{"CChannelsDlg", "CChannelsDlg", "CSBTabDlg"}))
        << "subsystem 81 is direct: its own dialog";

    host->boxAnswers.push_back(MsgBox::IDYES);
    blocks(*dialog)->SetCurSel(Unprepared);
    select(*dialog, Dialog::Inputs, 0);
    dialog->EditComponent(Dialog::Inputs);
    EXPECT_EQ(shown.size(), 3u) << "a row without PL data opens nothing";
}

TEST_F(CreateFromLogic, TheViewAttachesWhatWasConfirmed)
{
    EXPECT_EQ(view->AssignSFComponentsFromLogic(99), -1);
    EXPECT_TRUE(shown.empty());
    const auto chooseComplete = [](bool ok) {
        return [ok](QDialog& shownDialog) {
            auto* dialog = dynamic_cast<Dialog*>(&shownDialog);
            if (!dialog)
                return 2;
            dialog->show();
            blocks(*dialog)->SetCurSel(Complete);
            control(*dialog, ok ? 1 : 2)->click();
            return dialog->result() == QDialog::Accepted ? 1 : 2;
        };
    };
    const QByteArray before = modelBytes();
    answers.assign({chooseComplete(false)});
    EXPECT_EQ(view->AssignSFComponentsFromLogic(FunctionWithComponents), -2) << "its dialog opens all the same";
    EXPECT_EQ(modelBytes(), before);
    answers.assign({chooseComplete(true)});
    EXPECT_EQ(view->AssignSFComponentsFromLogic(FunctionWithComponents), -3);
    EXPECT_EQ(functionSubsystems(FunctionWithComponents), (std::vector<long>{11, 12, 13, 21, 31, 51, 81}));
    EXPECT_EQ(shown, (std::vector<std::string>{"CCreateOrAssignSFFromLogicDlg", "CCreateOrAssignSFFromLogicDlg"}));
    EXPECT_TRUE(document->IsModified());
}

} // namespace CreateOrAssignSFFromLogicDlgTest
