#include "LinkDialogScene.h"
#include "MouseInput.h"
#include "NextModalDialog.h"
#include "SafetyFunctionChoice.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/grid/cell_multi_cell.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CSFTableEditor.h"
#include "riskui/measures/CSFTableGrid.h"

#include <QPushButton>

using namespace LinkDialogTesting;
using LayoutMatrixSpace::CSafeFunctionTable;
using LayoutMatrixUI::CDlgElementSelect;
using LayoutMatrixUI::CSelectSafetyDlg;
using LayoutMatrixUI::CSFTableEditor;

namespace {

// Safety relay 600 on A01 fed by the inputs 100 and 101 and driving the outputs 200 and 201
// (inside container 300); its table gives "Stop" (3) the pair 100 -> 200. New safety functions
// made in the selection dialog are called "Muting".
class SFTableEditor : public LinkDialogScene
{
protected:
    SFTableEditor()
    {
        document.SetFrame(&frame);
        relay.SetAccessPointId(1, 0);
        for (LayoutMatrixSpace::CLayoutElement* source : {static_cast<LayoutMatrixSpace::CLayoutElement*>(&input),
                                                          static_cast<LayoutMatrixSpace::CLayoutElement*>(&input2)})
            EXPECT_EQ(document.AddLink(source, &relay, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        for (LayoutMatrixSpace::CLayoutElement* target : {static_cast<LayoutMatrixSpace::CLayoutElement*>(&output),
                                                          static_cast<LayoutMatrixSpace::CLayoutElement*>(&contained1)})
            EXPECT_EQ(document.AddLink(&relay, target, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        relay.GetSFTable().Add(3, 100, 200);
        CSelectSafetyDlg::m_lSFId = 0;
        CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;
        dialogs.safetyFunction = [](GraphicSafetyFunctionChoice& choice) {
            choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
            choice.Edited.SetName(QStringLiteral("Muting"));
            choice.Edited.SetAccessPointId(1);
            return true;
        };
    }
    ~SFTableEditor() override { document.SetFrame(nullptr); }

    std::unique_ptr<CSFTableEditor> open()
    {
        auto editor = std::make_unique<CSFTableEditor>(&relay, &relay.GetSFTable());
        editor->SetDocument(&document);
        editor->OnInitDialog();
        return editor;
    }
    // The step that picks the element in the element selection dialog, which shows tags
    // without containers, noting the tags offered.
    std::function<void(CDlgElementSelect&)> pick(const LayoutMatrixSpace::CLayoutElement& element,
                                                 QStringList* offered = nullptr)
    {
        const QString tag = element.ComposeTag(0, nullptr);
        return [tag, offered](CDlgElementSelect& dialog) {
            auto* list =
                dialog.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QString::number(CDlgElementSelect::IDC_ELEMENT_LIST));
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->count(); ++row) {
                const QString rowTag = list->item(row)->text().section(QLatin1Char('-'), 0, 0);
                if (offered)
                    *offered << rowTag;
                if (rowTag == tag)
                    list->item(row)->setCheckState(Qt::Checked);
            }
            dialog.findChild<QPushButton*>(QString::number(CDlgElementSelect::IDC_OK))->click();
            if (dialog.isVisible())
                dialog.reject();
        };
    }
    static std::function<void(CSelectSafetyDlg&)> choose(long id)
    {
        return [id](CSelectSafetyDlg& dialog) { chooseSafetyFunction(dialog, id); };
    }
    static std::function<void(QDialog&)> cancel()
    {
        return [](QDialog& dialog) { dialog.reject(); };
    }
    static std::map<long, CSafeFunctionTable::IOPairs> table(CSFTableEditor& editor)
    {
        return {editor.GetSFTable().GetTable().begin(), editor.GetSFTable().GetTable().end()};
    }
    long madeFunction() const
    {
        for (const auto& [id, function] : std::as_const(document).GetPLGfxData().GetSafetyFunctionMap())
            if (function.GetName() == QStringLiteral("Muting"))
                return id;
        return -1;
    }
    // The row of the safety function in the grid; -1 when it has none.
    static int rowOf(CSFTableEditor& editor, long sfId)
    {
        for (int row = 1; row < editor.GetGrid()->GetRowCount(); ++row)
            if (editor.GetGrid()->GetSafetyFunctionIdByRow(unsigned(row)) == sfId)
                return row;
        return -1;
    }

    DocumentTestHost::RecordingFrame frame;
    LayoutMatrixSpace::CLayoutSafetyRelay& relay =
        layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(600, FixtureTypes::SafetyRelay);
};

TEST_F(SFTableEditor, EditsACopyOfTheRelaysTable)
{
    const auto editor = open();
    EXPECT_EQ(editor->GetGrid()->GetNonFixedRowCount(), 1);
    EXPECT_TRUE(editor->GetDeleteAllButton()->isEnabled());
    {
        ModalDialogScript script;
        script.then(choose(3)).then(pick(input2)).then(pick(contained1));
        editor->OnAddRelation();
    }
    EXPECT_EQ(table(*editor), (std::map<long, CSafeFunctionTable::IOPairs>{{3, {{100, 200}, {101, 201}}}}));
    EXPECT_EQ(relay.GetSFTable().GetIOs(3), (CSafeFunctionTable::IOPairs{{100, 200}})) << "the relay's own is untouched";
    EXPECT_TRUE(editor->GetCreatedSFs().empty());

    CSFTableEditor empty(&relay, nullptr);
    empty.SetDocument(&document);
    empty.OnInitDialog();
    EXPECT_EQ(empty.GetSFTable().GetCount(), 0);
    EXPECT_FALSE(empty.GetDeleteAllButton()->isEnabled());
}

TEST_F(SFTableEditor, OffersTheRelaysLinkedInputsAndOutputs)
{
    const auto editor = open();
    QStringList inputs;
    QStringList outputs;
    {
        ModalDialogScript script;
        script.then(pick(input, &inputs));
        EXPECT_EQ(editor->AskForElement(CSFTableEditor::AskInput), 100);
    }
    {
        ModalDialogScript script;
        script.then(pick(contained1, &outputs));
        EXPECT_EQ(editor->AskForElement(CSFTableEditor::AskOutput), 201);
    }
    inputs.sort();
    outputs.sort();
    QStringList expectedInputs{input.ComposeTag(0, nullptr), input2.ComposeTag(0, nullptr)};
    QStringList expectedOutputs{output.ComposeTag(0, nullptr), contained1.ComposeTag(0, nullptr)};
    expectedInputs.sort();
    expectedOutputs.sort();
    EXPECT_EQ(inputs, expectedInputs);
    EXPECT_EQ(outputs, expectedOutputs);
    {
        ModalDialogScript script;
        script.then<CDlgElementSelect>(cancel());
        EXPECT_EQ(editor->AskForElement(CSFTableEditor::AskInput), -1);
    }
    CSFTableEditor unlinked(&logic, nullptr);
    unlinked.SetDocument(&document);
    const NoModalDialog none;
    EXPECT_EQ(unlinked.AskForElement(CSFTableEditor::AskInput), -1) << "nothing to offer, nothing asked";
}

TEST_F(SFTableEditor, ARelationTheTableHasIsRefusedWithAMessage)
{
    const auto editor = open();
    {
        ModalDialogScript script;
        script.then(choose(3)).then(pick(input)).then(pick(output));
        editor->OnAddRelation();
    }
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("The specified IO relation is already defined for the selected safety function!"));
    EXPECT_EQ(table(*editor), (std::map<long, CSafeFunctionTable::IOPairs>{{3, {{100, 200}}}}));
}

TEST_F(SFTableEditor, NoneEndsTheAddWithoutAMessage)
{
    const auto editor = open();
    {
        ModalDialogScript script;
        script.then(choose(CSelectSafetyDlg::NoneEntry));
        editor->OnAddRelation();
    }
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(table(*editor).size(), 1u);
}

TEST_F(SFTableEditor, CreatedSafetyFunctionsLeaveWithTheirRelations)
{
    const struct
    {
        const char* name;
        std::function<void(CSFTableEditor&, long made)> undo;
        bool kept;
    } cases[] = {
        {"OK keeps it", [](CSFTableEditor& editor, long) { editor.accept(); }, true},
        {"Cancel, Yes",
         [this](CSFTableEditor& editor, long) {
             app.boxAnswers = {MsgBox::IDYES};
             editor.reject();
         },
         false},
        {"Cancel, No",
         [this](CSFTableEditor& editor, long) {
             app.boxAnswers = {MsgBox::IDNO};
             editor.reject();
         },
         true},
        {"its last pair deleted",
         [this](CSFTableEditor& editor, long made) {
             app.boxAnswers = {MsgBox::IDYES};
             EXPECT_EQ(editor.OnPairClick(unsigned(rowOf(editor, made)), 0), 0);
         },
         false},
        {"its row deleted",
         [this](CSFTableEditor& editor, long made) {
             app.boxAnswers = {MsgBox::IDYES};
             const unsigned row = unsigned(rowOf(editor, made));
             EXPECT_EQ(editor.OnIconClickHandler(1, row, editor.GetGrid()->GetColumnIndexById(0), nullptr), 1);
         },
         false},
        {"Delete All",
         [this](CSFTableEditor& editor, long) {
             app.boxAnswers = {MsgBox::IDYES};
             editor.GetDeleteAllButton()->click();
         },
         false},
    };
    for (const auto& c : cases) {
        const auto editor = open();
        {
            ModalDialogScript script;
            script.then(choose(CSelectSafetyDlg::AddNewEntry)).then(pick(input2)).then(pick(output));
            editor->OnAddRelation();
        }
        const long made = madeFunction();
        ASSERT_GE(made, 1) << c.name;
        EXPECT_EQ(editor->GetCreatedSFs(), std::vector<long>{made}) << c.name;
        ASSERT_GE(rowOf(*editor, made), 1) << c.name;
        frame.steps.clear();
        c.undo(*editor, made);
        EXPECT_EQ(madeFunction() == made, c.kept) << c.name;
        EXPECT_EQ(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")), !c.kept) << c.name;
        EXPECT_NE(std::as_const(document).GetPLGfxData().GetSafetyFunctionById(3), nullptr) << c.name;
        if (madeFunction() >= 1)
            document.DeleteSafetyFunction(madeFunction(), nullptr);
        app.boxes.clear();
    }
}

TEST_F(SFTableEditor, AFunctionCreatedForARelationThatNeverCameIsDeletedAtOnce)
{
    const auto editor = open();
    {
        ModalDialogScript script;
        script.then(choose(CSelectSafetyDlg::AddNewEntry)).then<CDlgElementSelect>(cancel());
        editor->OnAddRelation();
    }
    EXPECT_EQ(madeFunction(), -1);
    EXPECT_TRUE(editor->GetCreatedSFs().empty());
}

TEST_F(SFTableEditor, DeletingThePairsOfAnExistingFunctionKeepsTheFunction)
{
    const auto editor = open();
    {
        ModalDialogScript script;
        script.then(choose(3)).then(pick(input2)).then(pick(contained1));
        editor->OnAddRelation();
    }
    const unsigned row = unsigned(rowOf(*editor, 3));
    const struct
    {
        int answer;
        unsigned index;
        long result;
        std::map<long, CSafeFunctionTable::IOPairs> left;
        size_t questions;
    } cases[] = {
        {MsgBox::IDNO, 0, 1, {{3, {{100, 200}, {101, 201}}}}, 1},
        {MsgBox::IDYES, 5, 1, {{3, {{100, 200}, {101, 201}}}}, 0},
        {MsgBox::IDYES, 0, 0, {{3, {{101, 201}}}}, 1},
        {MsgBox::IDYES, 0, 0, {}, 1},
    };
    for (const auto& c : cases) {
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        EXPECT_EQ(editor->OnPairClick(row, c.index), c.result);
        EXPECT_EQ(table(*editor), c.left);
        EXPECT_EQ(app.boxes.size(), c.questions);
    }
    EXPECT_EQ(app.boxes.back().prompt, QStringLiteral("Are you sure you want to delete the IO relation between elements "
                                                      "101 and 201?"));
    EXPECT_NE(std::as_const(document).GetPLGfxData().GetSafetyFunctionById(3), nullptr);
    EXPECT_EQ(editor->GetGrid()->GetNonFixedRowCount(), 0);
    EXPECT_FALSE(editor->GetDeleteAllButton()->isEnabled());
}

TEST_F(SFTableEditor, TheGridsPairClickReachesTheEditor)
{
    const auto editor = open();
    CustomUICtrls::NMTABLECELL record;
    record.hdr.code = CustomUICtrls::TableNotify::SubCellClick;
    record.row = rowOf(*editor, 3);
    auto* pairs = dynamic_cast<CustomUICtrls::cell_multi_cell*>(
        editor->GetGrid()->GetCell(unsigned(record.row), editor->GetGrid()->GetColumnIndexById(1)));
    ASSERT_NE(pairs, nullptr);
    record.cell = pairs->GetSubCell(0, 1);
    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(editor->GetGrid()->NotifyParent(record), 0);
    EXPECT_EQ(editor->GetSFTable().GetCount(), 0);
}

TEST_F(SFTableEditor, TheIconsOfARowDeleteItsFunctionAndAddAPair)
{
    const auto editor = open();
    editor->resize(760, 480);
    editor->show();
    RiskAssessmentUI::CSFTableGrid* grid = editor->GetGrid();
    const int row = rowOf(*editor, 3);
    const auto clickIcon = [&](int column) {
        CustomUICtrls::base_cell_table* cell = grid->GetCell(unsigned(row), unsigned(column));
        ASSERT_NE(cell, nullptr);
        const QPoint at = cell->GetIconRect(grid->GetCellRect(row, column)).center();
        // The grid's first click makes the cell active; the next one is the cell's.
        for (int click = 0; click < 2; ++click) {
            SendMouse(grid->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
            SendMouse(grid->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        }
    };
    app.boxAnswers = {MsgBox::IDNO};
    clickIcon(int(grid->GetColumnIndexById(RiskAssessmentUI::CSFTableGrid::colSafetyFunction)));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("Are you sure you want to delete the safety function and all of its reations?"));
    {
        ModalDialogScript script;
        script.then(pick(input2)).then(pick(contained1));
        clickIcon(int(grid->GetColumnIndexById(RiskAssessmentUI::CSFTableGrid::colIOs)));
    }
    EXPECT_EQ(table(*editor), (std::map<long, CSafeFunctionTable::IOPairs>{{3, {{100, 200}, {101, 201}}}}));
    auto* pairs = dynamic_cast<CustomUICtrls::cell_multi_cell*>(grid->GetCell(unsigned(row), 1));
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->GetSubRowsCount(), 2u) << "the row shows the new pair";
    editor->hide();
}

TEST_F(SFTableEditor, CancelWithAnEmptyGridAsksNothing)
{
    CSFTableEditor editor(&relay, nullptr);
    editor.SetDocument(&document);
    editor.OnInitDialog();
    editor.reject();
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST_F(SFTableEditor, AUserWhoMayNotEditChangesNothing)
{
    app.canEdit = false;
    app.boxAnswers = {MsgBox::IDYES, MsgBox::IDYES, MsgBox::IDYES};
    const auto editor = open();
    EXPECT_FALSE(editor->GetAddButton()->isEnabled());
    EXPECT_FALSE(editor->GetDeleteAllButton()->isEnabled());
    const unsigned row = unsigned(rowOf(*editor, 3));
    {
        const NoModalDialog none;
        editor->OnAddRelation();
        EXPECT_EQ(editor->OnIconClickHandler(1, row, editor->GetGrid()->GetColumnIndexById(0), nullptr), 0);
        EXPECT_EQ(editor->OnIconClickHandler(1, row, editor->GetGrid()->GetColumnIndexById(1), nullptr), 0);
        EXPECT_EQ(editor->OnPairClick(row, 0), 1);
        editor->OnDeleteAll();
    }
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(table(*editor), (std::map<long, CSafeFunctionTable::IOPairs>{{3, {{100, 200}}}}));
}

} // namespace
