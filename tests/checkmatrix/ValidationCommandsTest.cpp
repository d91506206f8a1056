#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "ValidationViewScene.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"

#include <QMenu>

#include <set>

namespace ValidationCommandsTest {

using namespace LayoutMatrixSpace;
using View = CValidationView;
using Commands = std::set<int>;

Commands operator+(Commands set, const Commands& more)
{
    set.insert(more.begin(), more.end());
    return set;
}

// What the menu offers whatever is selected and whoever looks.
const Commands Always = {View::DisplayZonesCommand, View::DisplayElementsCommand};
// What it offers an editor of a project with access points and elements besides.
const Commands EditorAlways = {View::DisplayZonesCommand, View::DisplayElementsCommand, View::ZoneMeasuresMenuCommand,
                               View::MeasuresWorkbookCommand, View::RestartMenuCommand};

class ValidationCommands : public ValidationViewScene
{
protected:
    void SetUp() override
    {
        ValidationViewScene::SetUp();
        ASSERT_EQ(view->CreateContextMenu(), 1);
    }

    // A new view, whose menu takes the language database's and the program's state as it is now.
    void rebuildView()
    {
        view = std::make_unique<View>();
        ShowWholeLayoutPage(*view, document(), QSize(400, 300));
        view->SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
        ASSERT_EQ(view->CreateContextMenu(), 1);
    }

    // The menu shown at a right click with the item the chooser takes chosen.
    QMenu* openMenu(const PopupMenuAnswer::Chooser& choose = {})
    {
        PopupMenuAnswer answer(choose ? choose : [](const QAction&) { return false; });
        view->OnContextMenu(view.get(), view->mapToGlobal(QPoint(5, 5)));
        shownItems = answer.items;
        return answer.shown;
    }

    Commands enabledMenuItems()
    {
        Commands enabled;
        QMenu* menu = openMenu();
        if (!menu) {
            ADD_FAILURE() << "no menu shown";
            return enabled;
        }
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled.insert(action->data().toInt());
        return enabled;
    }

    QAction* item(int command)
    {
        for (QAction* action : openMenu()->actions())
            if (action->data().toInt() == command)
                return action;
        ADD_FAILURE() << "no item " << command;
        return nullptr;
    }

    int edit(CLayoutElement* element) { return view->EditElement(element, nullptr, 1, nullptr); }

    QStringList shownItems;
};

TEST_F(ValidationCommands, MenuListsTheValidationCommandsInOrderWithTheirDefaultTexts)
{
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QStringList expected = {"32791", "32771", "32772", "32779", "|", "32778", "|", "32774", "32775", "32780"};
    EXPECT_EQ(shownItems, expected);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Validar la selección actual automáticamente"))
        << "a text without a row keeps the resource's";
    EXPECT_EQ(view->CreateContextMenu(), 0) << "built once";
}

TEST_F(ValidationCommands, MenuTakesItsTextsFromTheModulesMenuSection)
{
    insert("CHECKMATRIX_MNU", {{2002, 0, -1, "Context"},
                               {32791, -1, 2002, "Validate the current selection automatically"},
                               {32780, -1, 2002, "Restart Validation"}});
    rebuildView();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Validate the current selection automatically"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Safety Matrix Validation"));
}

TEST_F(ValidationCommands, ShippedRowsGiveTheMenuItsEnglishTexts)
{
    loadShippedCommandRows();
    rebuildView();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Validate the current selection automatically", "Safety Matrix Validation",
                                  "Element Test Validation", "Zone Measures Validation", "",
                                  "Generate corrective measures validation report ", "", "Display Zones",
                                  "Display Elements", "Restart Validation"}));
}

TEST_F(ValidationCommands, MenuItemsFollowTheSelectionAndTheRightToEdit)
{
    struct Case
    {
        const char* name;
        std::vector<CLayoutObject*> selection;
        Commands editor;
    };
    const MatrixLayout& m = *matrix;
    const Commands selectionCommands = {View::ValidateSelectionCommand};
    const Commands testCommands = {View::ValidateSelectionCommand, View::ElementTestCommand};
    const Case cases[] = {
        {"nothing", {}, EditorAlways},
        {"input", {m.doorSwitch}, testCommands + Commands{View::SafetyMatrixCommand}},
        {"output", {m.contactor}, testCommands},
        {"container", {m.valveIsland}, testCommands},
        {"PLC", {m.plc}, testCommands},
        {"logic block", {m.logic}, selectionCommands},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->UnSelectAll();
        for (CLayoutObject* object : c.selection)
            view->SelectElement(object, 0);
        logOnEditor();
        EXPECT_EQ(enabledMenuItems(), EditorAlways + c.editor);
        asEachWhoMayNotEdit(document(), [&] { EXPECT_EQ(enabledMenuItems(), Always); });
        document().GetCertificate().fingerprint[0] = 0;
    }
}

TEST_F(ValidationCommands, DisplaySwitchesAreCheckedWhileOnAndFlipWhenChosen)
{
    ASSERT_NE(item(View::DisplayZonesCommand), nullptr);
    EXPECT_TRUE(item(View::DisplayZonesCommand)->isChecked());
    EXPECT_TRUE(item(View::DisplayElementsCommand)->isChecked());
    select({matrix->contactor});
    openMenu([](const QAction& action) { return action.data().toInt() == View::DisplayElementsCommand; });
    EXPECT_FALSE(view->IsDisplayElementsEnabled());
    EXPECT_EQ(view->GetSelectedCount(), 0) << "the selection is cleared";
    EXPECT_FALSE(item(View::DisplayElementsCommand)->isChecked());
    openMenu([](const QAction& action) { return action.data().toInt() == View::DisplayZonesCommand; });
    EXPECT_FALSE(view->IsDisplayAccessPointsEnabled());
    EXPECT_FALSE(view->IsDisplayElementsEnabled()) << "the other switch stays as it was";
}

TEST_F(ValidationCommands, RestartAndWorkbookItemsCarryTheProgramsPictures)
{
    host->LoadUIBitmaps(16, 16, 16, 16);
    ASSERT_FALSE(host->GetHBITMAPFromResourceId(23).isNull());
    ASSERT_FALSE(host->GetHBITMAPFromResourceId(24).isNull());
    rebuildView();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    Commands withPicture;
    for (const QAction* action : menu->actions())
        if (!action->icon().isNull())
            withPicture.insert(action->data().toInt());
    EXPECT_EQ(withPicture, (Commands{View::MeasuresWorkbookCommand, View::RestartMenuCommand}));
}

TEST_F(ValidationCommands, ToolbarCommandsFollowProjectContentsSelectionAndRights)
{
    EXPECT_TRUE(enables(View::RestartCommand));
    EXPECT_TRUE(enables(View::ZoneMeasuresCommand));
    EXPECT_TRUE(enables(View::MeasuresBulkEditCommand));
    EXPECT_FALSE(enables(View::ValidateSelectionCommand)) << "nothing selected";
    select({matrix->doorSwitch});
    EXPECT_TRUE(enables(View::ValidateSelectionCommand));
    asEachWhoMayNotEdit(document(), [&] {
        EXPECT_FALSE(enables(View::RestartCommand));
        EXPECT_FALSE(enables(View::ValidateSelectionCommand));
        EXPECT_TRUE(enables(View::ZoneMeasuresCommand)) << "the measures' state follows the access points only";
    });
}

TEST_F(ValidationCommands, ToolbarMeasureCommandsNeedAccessPoints)
{
    CMovrekDoc empty;
    DocumentLayoutBuilder(empty).place<CLayoutOutputElement>(9901, FixtureTypes::Output);
    view->SetDocument(&empty);
    EXPECT_FALSE(enables(View::ZoneMeasuresCommand));
    EXPECT_FALSE(enables(View::MeasuresBulkEditCommand));
    EXPECT_TRUE(enables(View::RestartCommand)) << "an element is enough to restart";
    view->SetDocument(&document());
}

// ---------------------------------------------------------------- editing one element

TEST_F(ValidationCommands, EditElementOpensTheDialogOfTheElementsKindAndMethod)
{
    struct Case
    {
        const char* name;
        CLayoutElement* element;
        int method;
        const char* dialog;
        int onOK;
    };
    auto& ess = DocumentLayoutBuilder(document()).place<CLayoutESSElement>(26001, FixtureTypes::Embedded);
    auto& pictogram = DocumentLayoutBuilder(document()).place<CLayoutPictogram>(40001, 40);
    const MatrixLayout& m = *matrix;
    const Case cases[] = {
        {"input step by step", m.doorSwitch, CValidableElement::StepByStep, "CEasyValidationDlg", 1},
        {"input fast", m.doorSwitch, CValidableElement::FastMethod, "CMatrixValDlg", 1},
        {"logic block", m.logic, CValidableElement::StepByStep, "CLogicValidationDlg", 1},
        {"reset logic block", m.resetLogic, CValidableElement::FastMethod, "CLogicValidationDlg", 1},
        {"embedded device", &ess, CValidableElement::StepByStep, "CValESDDeviceStepByStep", 0},
        {"container", m.valveIsland, CValidableElement::StepByStep, "CElTestValidation", 1},
        {"output", m.contactor, CValidableElement::FastMethod, "CElTestValidation", 1},
        {"PLC", m.plc, CValidableElement::StepByStep, "CElTestValidation", 1},
        {"safety relay", m.relay, CValidableElement::FastMethod, "CElTestValidation", 1},
        {"reset", m.resetButton, CValidableElement::StepByStep, "CElTestValidation", 1},
        {"pictogram", &pictogram, CValidableElement::StepByStep, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document().SetValidationMethod(quint8(c.method));
        const QStringList expected = c.dialog ? QStringList{QString::fromLatin1(c.dialog)} : QStringList{};
        for (const int button : {MsgBox::IDOK, MsgBox::IDCANCEL}) {
            answer = button;
            ran.clear();
            view->UnSelectAll();
            document().SetModifiedFlag(false);
            const int result = edit(c.element);
            EXPECT_EQ(ran, expected);
            const int expectedResult = button == MsgBox::IDOK ? c.onOK : 0;
            EXPECT_EQ(result, expectedResult) << button;
            EXPECT_EQ(document().IsModified(), expectedResult == 1) << button;
            EXPECT_EQ(view->GetSelectedItem(), c.element) << "selected after the dialog, also without one";
        }
    }
}

TEST_F(ValidationCommands, NothingOpensForWhoMayNotEdit)
{
    answer = MsgBox::IDOK;
    select({matrix->doorSwitch});
    asEachWhoMayNotEdit(document(), [&] {
        const QByteArray before = layoutBytes();
        for (CLayoutElement* element : {static_cast<CLayoutElement*>(matrix->doorSwitch),
                                        static_cast<CLayoutElement*>(matrix->valveIsland),
                                        static_cast<CLayoutElement*>(matrix->logic)}) {
            EXPECT_EQ(edit(element), 0);
            EXPECT_FALSE(view->ElementTestValidation(element, nullptr));
        }
        EXPECT_EQ(view->ValidateSelection(), 0u);
        EXPECT_EQ(layoutBytes(), before);
    });
    EXPECT_TRUE(ran.isEmpty()) << ran.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(document().IsModified());
    EXPECT_EQ(edit(nullptr), 0);
}

TEST_F(ValidationCommands, FastModeMatrixWritesTheFunctionalCheckAndCommentBackOnOKOnly)
{
    document().SetValidationMethod(CValidableElement::FastMethod);
    auto* input = matrix->doorSwitch;
    input->SetFuncValidation(1);
    input->SetFuncValComment(QStringLiteral("Before"));
    // The user unticks the check and clears the comment.
    script = [](QDialog& dialog) {
        if (auto* safetyMatrix = qobject_cast<CMatrixValDlg*>(&dialog)) {
            safetyMatrix->SetFunctional(0);
            safetyMatrix->SetComment(QString());
        }
    };
    answer = MsgBox::IDCANCEL;
    EXPECT_EQ(edit(input), 0);
    EXPECT_EQ(input->GetFuncvalidation(), 1);
    EXPECT_EQ(input->GetFuncValComment(), QStringLiteral("Before"));
    answer = MsgBox::IDOK;
    EXPECT_EQ(edit(input), 1);
    EXPECT_EQ(input->GetFuncvalidation(), 0);
    EXPECT_EQ(input->GetFuncValComment(), QString());
}

TEST_F(ValidationCommands, ContextCommandsOpenTheirDialogsOnlyForAFittingSelection)
{
    answer = MsgBox::IDCANCEL;
    select({matrix->logic});
    view->OnHandleContextCommand(View::SafetyMatrixCommand, QPoint());
    view->OnHandleContextCommand(View::ElementTestCommand, QPoint());
    EXPECT_TRUE(ran.isEmpty()) << "a logic block is neither input nor output";
    document().SetValidationMethod(CValidableElement::StepByStep);
    select({matrix->doorSwitch});
    view->OnHandleContextCommand(View::SafetyMatrixCommand, QPoint());
    view->OnHandleContextCommand(View::ElementTestCommand, QPoint());
    EXPECT_EQ(ran, (QStringList{"CEasyValidationDlg", "CElTestValidation"}));
    ran.clear();
    exec(QStringLiteral("CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                        "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    // The workbook asks for its file whatever the selection; cancelled, it writes nothing.
    ScriptedFileChooser chooser;
    for (const int command : {View::ZoneMeasuresMenuCommand, View::MeasuresWorkbookCommand, 4711})
        view->OnHandleContextCommand(command, QPoint());
    EXPECT_EQ(ran, QStringList{"CMCValidationDlg"}) << "the measures of the access points, whatever is selected";
    EXPECT_EQ(chooser.asked, 1);
    for (const QString& prompt : host->prompts())
        ADD_FAILURE() << prompt.toStdString();
}

// ---------------------------------------------------------------- automatic validation

class AutomaticValidation : public ValidationCommands
{
protected:
    // A container of two outputs with tests and one without.
    CLayoutContainer& containerOfTwoTested()
    {
        DocumentLayoutBuilder layout(document());
        auto& container = layout.place<CLayoutContainer>(34501, FixtureTypes::Container);
        for (long id : {9501, 9502, 9503}) {
            auto& output = layout.place<CLayoutOutputElement>(id, FixtureTypes::Output, &container);
            if (id != 9503)
                addTest(output, ValidationParam::Normal);
            tested.push_back(&output);
        }
        return container;
    }

    std::vector<CLayoutOutputElement*> tested;
};

TEST_F(AutomaticValidation, ContainerCountsItsElementsWithTests)
{
    document().SetValidationMethod(CValidableElement::FastMethod);
    select({&containerOfTwoTested()});
    EXPECT_EQ(view->ValidateSelection(), 2u);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("2 elements were validated")});
    EXPECT_EQ(host->boxes.front().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
    for (CLayoutOutputElement* output : {tested[0], tested[1]}) {
        EXPECT_EQ(output->GetValidationParams().front()->GetPassed(), 1);
        EXPECT_EQ(output->GetFuncvalidation(), 1);
        EXPECT_EQ(output->GetDrawingValidation(), 1);
        EXPECT_EQ(output->GetSoftValidation(), 1);
    }
    EXPECT_EQ(tested[2]->GetFuncvalidation(), 0) << "an element without tests stays as it was";
    EXPECT_TRUE(document().IsModified());
}

TEST_F(AutomaticValidation, TheCommandsRunItAndAnEmptyOrUntestedSelectionShowsNothing)
{
    document().SetValidationMethod(CValidableElement::FastMethod);
    view->OnViewCommand(View::ValidateSelectionCommand);
    select({&DocumentLayoutBuilder(document()).place<CLayoutOutputElement>(9601, FixtureTypes::Output)});
    view->OnHandleContextCommand(View::ValidateSelectionCommand, QPoint());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FALSE(document().IsModified());
    select({&containerOfTwoTested()});
    view->OnHandleContextCommand(View::ValidateSelectionCommand, QPoint());
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("2 elements were validated")});
}

// These follow the input's outputs and resets as the pairs collected from the layout give them.
class StepByStepAutomaticValidation : public AutomaticValidation
{
protected:
    void SetUp() override
    {
        AutomaticValidation::SetUp();
        document().SetValidationMethod(CValidableElement::StepByStep);
        DocumentLayoutBuilder layout(document());
        input = &layout.place<CLayoutInputElement>(1901, FixtureTypes::Input);
        addTest(*input, ValidationParam::Normal);
        block = &layout.place<CLayoutLogicBlock>(15901, FixtureTypes::Logic);
        first = &layout.place<CLayoutOutputElement>(9701, FixtureTypes::Output);
        second = &layout.place<CLayoutOutputElement>(9702, FixtureTypes::Output);
        reset = &layout.place<CLayoutResetElement>(21901, FixtureTypes::Reset);
        toBlock = &layout.link(*input, *block);
        layout.link(*block, *first);
        layout.link(*block, *second);
        resetLink = &layout.link(*reset, *input);
    }

    CLayoutInputElement* input = nullptr;
    CLayoutLogicBlock* block = nullptr;
    CLayoutOutputElement* first = nullptr;
    CLayoutOutputElement* second = nullptr;
    CLayoutResetElement* reset = nullptr;
    CLayoutLink* toBlock = nullptr;
    CLayoutLink* resetLink = nullptr;
};

TEST_F(StepByStepAutomaticValidation, InputCountsItselfAndEachOutputItActsOn)
{
    select({input});
    EXPECT_EQ(view->ValidateSelection(), 3u);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("3 elements were validated")});
    EXPECT_EQ(toBlock->HasValStepByStepCompleted(first->GetId()), 1);
    EXPECT_EQ(toBlock->HasValStepByStepCompleted(second->GetId()), 1);
}

TEST_F(StepByStepAutomaticValidation, ResetLinkedToTheValidatedInputGetsItsLinkValidated)
{
    ASSERT_EQ(resetLink->GetValidation(), 0);
    select({input});
    view->ValidateSelection();
    EXPECT_EQ(resetLink->GetValidation(), 1);
}

} // namespace ValidationCommandsTest
