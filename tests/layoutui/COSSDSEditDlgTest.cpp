#include "layoutui/COSSDSEditDlg.h"
#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "NextModalDialog.h"
#include "controls/CCheckComboBox.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::COSSDSEditDlg;

namespace {

constexpr long Scanner = 100;
constexpr long OtherInput = 101;
constexpr long Logic = 400;
constexpr long Motor = 200;
constexpr long Brake = 201;

// A scanner 100 that reaches the output 200 "Motor" directly and the output 201 "Brake" through
// the logic block 400, which the input 101 also feeds; the link from the block to the brake
// carries field 1 of input 101. A basic layout view shows the layout.
class OSSDEditor : public ::testing::Test
{
protected:
    OSSDEditor()
    {
        motor.SetDescription(QStringLiteral("Motor"));
        brake.SetDescription(QStringLiteral("Brake"));
        layout.link(scanner, motor);
        layout.link(scanner, logic);
        layout.link(other, logic);
        blockToBrake = &layout.link(logic, brake);
        blockToBrake->ConnectOSDD(OtherInput, 1);
        view.SetDocument(&document);
        dialog.SetDocument(&document);
        dialog.SetLayoutView(&view);
        dialog.SetInputElement(&scanner);
    }

    // The dialog opened on the scanner's fields of the names given.
    void open(std::initializer_list<const char*> names)
    {
        CollectionOfOSSDs fields;
        for (const char* name : names)
            fields.Add(name);
        dialog.SetOSDDs(fields);
        dialog.OnInitDialog();
    }
    CustomUICtrls::CListCtrlExMultiLine& fields() { return *dialog.GetFieldList(); }
    CustomUICtrls::CListCtrlExMultiLine& assignments() { return *dialog.GetAssignmentList(); }
    std::vector<std::pair<QString, QString>> fieldRows()
    {
        std::vector<std::pair<QString, QString>> rows;
        for (int row = 0; row < fields().GetItemCount(); ++row)
            rows.emplace_back(fields().GetItemText(row, 0), fields().GetItemText(row, 1));
        return rows;
    }
    std::vector<QStringList> assignmentRows()
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < assignments().GetItemCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < 4; ++column)
                texts << assignments().GetItemText(row, column);
            rows.push_back(texts);
        }
        return rows;
    }
    int rowOf(long outputId) { return assignments().FindItem(CustomUICtrls::CListCtrlEx::FindParam, {}, outputId); }
    // Ticks exactly the fields at those positions in the cell editor of the output's row.
    void assign(long outputId, std::set<int> ticked)
    {
        ASSERT_TRUE(assignments().DisplayEditor(rowOf(outputId), COSSDSEditDlg::ColumnField));
        CustomUICtrls::CCheckComboBox& combo = *dialog.GetFieldCombo();
        for (int index = 0; index < combo.count(); ++index)
            combo.SetCheck(index, ticked.count(index) ? 1 : 0);
        assignments().HideEditor(1);
    }
    void selectField(int row)
    {
        fields().SelectItem(row, true);
        dialog.OnNMClickList2(row);
    }
    std::vector<std::pair<long, std::set<long>>> linkFields(const CLayoutLink& link)
    {
        CLinkOSSDMap::Map map;
        link.CopyOSSDsMap(map);
        return {map.begin(), map.end()};
    }
    CLayoutLink& directLink() { return *static_cast<CLayoutLink*>(document.GetLayoutLinkLst().front()); }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& scanner = layout.place<CLayoutInputElement>(Scanner, FixtureTypes::Input);
    CLayoutInputElement& other = layout.place<CLayoutInputElement>(OtherInput, FixtureTypes::Input);
    CLayoutLogicBlock& logic = layout.place<CLayoutLogicBlock>(Logic, FixtureTypes::Logic);
    CLayoutOutputElement& motor = layout.place<CLayoutOutputElement>(Motor, FixtureTypes::Output);
    CLayoutOutputElement& brake = layout.place<CLayoutOutputElement>(Brake, FixtureTypes::Output);
    CLayoutLink* blockToBrake = nullptr;
    LayoutMatrixUI::CLayoutViewBasic view;
    COSSDSEditDlg dialog{nullptr};
};

TEST_F(OSSDEditor, ListsTheFieldsAndEveryLinkIntoTheOutputsTheInputReaches)
{
    directLink().ConnectOSDD(Scanner, 2);
    open({"Near", "Far"});

    EXPECT_EQ(fieldRows(), (std::vector<std::pair<QString, QString>>{{"DF01", "Near"}, {"DF02", "Far"}}));
    QString motorTag, brakeTag;
    motor.GetTagId(motorTag, 1);
    brake.GetTagId(brakeTag, 1);
    EXPECT_EQ(assignmentRows(), (std::vector<QStringList>{{motorTag, "Motor", "Direct", "DF02"},
                                                          {brakeTag, "Brake", "400", "Not assigned"}}));
    EXPECT_EQ(dialog.LinkOfRow(rowOf(Brake)), blockToBrake);
    EXPECT_TRUE(dialog.GetAssignmentList()->isEnabled());
}

TEST_F(OSSDEditor, NewFieldsTakeTheNextCodeAfterTheHighestInUse)
{
    open({});
    EXPECT_FALSE(dialog.GetAssignmentList()->isEnabled()) << "no field to assign yet";

    dialog.OnBnClickedBtadd();
    EXPECT_EQ(fields().GetEditor(), dialog.GetDescriptionEditor()) << "the new field's description opens at once";
    fields().HideEditor(0);
    dialog.OnBnClickedBtadd();
    fields().HideEditor(0);
    selectField(0);
    dialog.OnBnClickedBtdel();
    dialog.OnBnClickedBtadd();
    fields().HideEditor(0);

    EXPECT_EQ(fieldRows(), (std::vector<std::pair<QString, QString>>{{"DF02", ""}, {"DF03", ""}}));
    EXPECT_EQ(dialog.GetOSSDs()->GetCount(), 2);
    EXPECT_TRUE(dialog.GetOSSDs()->Exists(3));
    ASSERT_EQ(dialog.GetFieldCombo()->count(), 2);
    EXPECT_EQ(dialog.GetFieldCombo()->itemText(1), "DF03");
}

TEST_F(OSSDEditor, EnterCommitsADescriptionAndEscapeDropsItWithoutClosingTheDialog)
{
    open({"Near"});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    ASSERT_TRUE(fields().DisplayEditor(0, COSSDSEditDlg::ColumnDescription));
    dialog.GetDescriptionEditor()->setText(QStringLiteral("Warning field"));
    QTest::keyClick(dialog.GetDescriptionEditor(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(fields().GetItemText(0, 1), "Warning field");
    EXPECT_EQ(dialog.GetOSSDs()->Get(1)->GetName(), "Warning field");

    ASSERT_TRUE(fields().DisplayEditor(0, COSSDSEditDlg::ColumnDescription));
    dialog.GetDescriptionEditor()->setText(QStringLiteral("Dropped"));
    QTest::keyClick(dialog.GetDescriptionEditor(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fields().GetItemText(0, 1), "Warning field");
    EXPECT_EQ(dialog.GetOSSDs()->Get(1)->GetName(), "Warning field");
}

TEST_F(OSSDEditor, TheCellShowsWhatTheLinkHoldsAfterEveryEdit)
{
    open({"Near", "Far", "Slow"});
    const struct
    {
        std::set<int> ticked;
        std::set<long> held;
        const char* cell;
    } cases[] = {
        {{0, 2}, {1, 3}, "DF01;DF03"},
        // DF01 stays ticked: the link already carries it, and the cell still follows.
        {{0, 1}, {1, 2}, "DF01;DF02"},
        {{}, {}, "Not assigned"},
    };
    for (const auto& step : cases) {
        assign(Brake, step.ticked);
        EXPECT_EQ(assignments().GetItemText(rowOf(Brake), COSSDSEditDlg::ColumnField), step.cell);
        std::vector<std::pair<long, std::set<long>>> expected{{OtherInput, {1}}};
        if (!step.held.empty())
            expected.insert(expected.begin(), {Scanner, step.held});
        EXPECT_EQ(linkFields(*blockToBrake), expected) << step.cell;
    }
}

TEST_F(OSSDEditor, DeletingAFieldTakesItOffEveryListedLink)
{
    open({"Near", "Far"});
    assign(Motor, {0, 1});
    assign(Brake, {0});
    selectField(0);
    dialog.OnBnClickedBtdel();

    EXPECT_EQ(linkFields(directLink()), (std::vector<std::pair<long, std::set<long>>>{{Scanner, {2}}}));
    EXPECT_EQ(linkFields(*blockToBrake), (std::vector<std::pair<long, std::set<long>>>{{OtherInput, {1}}}));
    EXPECT_EQ(assignments().GetItemText(rowOf(Motor), COSSDSEditDlg::ColumnField), "DF02");
    EXPECT_EQ(assignments().GetItemText(rowOf(Brake), COSSDSEditDlg::ColumnField), "Not assigned");
    EXPECT_EQ(fieldRows(), (std::vector<std::pair<QString, QString>>{{"DF02", "Far"}}));
}

TEST_F(OSSDEditor, DeleteAllLeavesTheFieldsOfOtherInputsOnTheLinks)
{
    open({"Near", "Far"});
    assign(Motor, {1});
    assign(Brake, {0, 1});
    dialog.OnBnClickedBtdel2();

    EXPECT_EQ(linkFields(directLink()), (std::vector<std::pair<long, std::set<long>>>{}));
    EXPECT_EQ(linkFields(*blockToBrake), (std::vector<std::pair<long, std::set<long>>>{{OtherInput, {1}}}));
    EXPECT_EQ(assignments().GetItemText(rowOf(Brake), COSSDSEditDlg::ColumnField), "Not assigned");
    EXPECT_EQ(dialog.GetOSSDs()->GetCount(), 0);
    EXPECT_EQ(fields().GetItemCount(), 0);
    EXPECT_FALSE(dialog.GetAssignmentList()->isEnabled());
}

TEST_F(OSSDEditor, CancelPutsBackWhatEveryListedLinkHeld)
{
    directLink().ConnectOSDD(Scanner, 1);
    blockToBrake->ConnectOSDD(Scanner, 2);
    const auto directBefore = linkFields(directLink());
    const auto brakeBefore = linkFields(*blockToBrake);
    open({"Near", "Far"});
    assign(Motor, {1});
    selectField(1);
    dialog.OnBnClickedBtdel();
    blockToBrake->DisconnectInputOSDD(OtherInput);

    dialog.OnBnClickedCancel();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(linkFields(directLink()), directBefore);
    EXPECT_EQ(linkFields(*blockToBrake), brakeBefore);
}

TEST_F(OSSDEditor, ARowHighlightsTheRoutesFromTheInputToItsOutputAndTheLink)
{
    open({"Near"});
    view.SelectElement(&other, 1, 0);
    assignments().setCurrentIndex(assignments().model()->index(rowOf(Brake), 0));

    CLayoutObjectList selected;
    view.GetSelectedItems(selected);
    const std::set<CLayoutObject*> shown(selected.begin(), selected.end());
    EXPECT_EQ(shown, (std::set<CLayoutObject*>{&scanner, &logic, &brake, blockToBrake}));
}

TEST_F(OSSDEditor, OKWritesTheFieldsBackToTheInputAndMarksTheProject)
{
    scanner.GetOSSDs().Add("Near");
    NextModalDialog<COSSDSEditDlg> answer([](COSSDSEditDlg& shown) {
        shown.OnBnClickedBtadd();
        shown.GetFieldList()->HideEditor(0);
        shown.SetOSDDDescription(2, QStringLiteral("Far"));
        shown.accept();
    });
    EXPECT_EQ(COSSDSEditDlg::EditInputOSSDs(nullptr, document, &view, scanner), MsgBox::IDOK);
    ASSERT_EQ(scanner.GetOSSDs().GetCount(), 2);
    EXPECT_EQ(scanner.GetOSSDs().Get(2)->GetName(), "Far");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(OSSDEditor, AReadOnlyUserOnlySeesTheFieldsAndAssignments)
{
    app.canEdit = false;
    scanner.GetOSSDs().Add("Near");
    directLink().ConnectOSDD(Scanner, 1);
    const auto directBefore = linkFields(directLink());
    NextModalDialog<COSSDSEditDlg> answer([&](COSSDSEditDlg& shown) {
        EXPECT_FALSE(shown.findChild<QWidget*>("1574")->isEnabled());
        EXPECT_FALSE(shown.findChild<QWidget*>("1157")->isEnabled());
        EXPECT_FALSE(shown.findChild<QWidget*>("1158")->isEnabled());
        EXPECT_FALSE(shown.GetFieldList()->DisplayEditor(0, COSSDSEditDlg::ColumnDescription));
        EXPECT_FALSE(shown.GetAssignmentList()->DisplayEditor(0, COSSDSEditDlg::ColumnField));
        shown.OnBnClickedBtadd();
        shown.GetFieldList()->SelectItem(0, true);
        shown.OnBnClickedBtdel();
        shown.OnBnClickedBtdel2();
        shown.GetFieldCombo()->SetCheck(0, 0);
        EXPECT_EQ(shown.AssignOSDDToLink(shown.LinkOfRow(0)), 0);
        shown.accept();
    });
    EXPECT_EQ(COSSDSEditDlg::EditInputOSSDs(nullptr, document, &view, scanner), MsgBox::IDOK);
    EXPECT_EQ(scanner.GetOSSDs().GetCount(), 1);
    EXPECT_EQ(linkFields(directLink()), directBefore);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
