// The factor dialog of the HRN scoring template: name and abbreviation checks, values with
// their sort, the formula of the function factor and its ranges.
#include "ServicesRecordingHost.h"
#include "tests/riskdata/FactorValuesSupport.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "riskui/hrn/CHRNFactorNameEditDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using RiskAssessmentUI::CHRNFactorNameEditDlg;
using RisksAssessmentSpace::mapOfFactors;
using RisksAssessmentSpace::min_max_range;

namespace {

constexpr int FactorFunctionId = 4;
const QStringList FactorAbbreviations
    = {QStringLiteral("FE"), QStringLiteral("NP"), QStringLiteral("DPH"), QStringLiteral("R")};
const QStringList FactorNames
    = {QStringLiteral("Frequency"), QStringLiteral("Persons"), QStringLiteral("Loss"), QStringLiteral("Result")};
const QString FactorAbbreviationRefusal = QStringLiteral(
    "The abbreviation must not be empty, must not have spaces , must not start with a digit, and must be unique.");

CHRNFactorNameEditDlg::FuncRangeVector factorRanges(std::initializer_list<std::pair<double, double>> bounds)
{
    CHRNFactorNameEditDlg::FuncRangeVector ranges;
    char name = 'A';
    for (const auto& [min, max] : bounds)
        ranges.push_back(std::make_unique<min_max_range>(QString(QLatin1Char(name++)), min, max, 0));
    return ranges;
}

class HRNFactorDlgTest : public ::testing::Test {
protected:
    void SetUp() override { host.LoadUIIcons(16, 16); }

    // Existing factor 2 ("NP", "Persons") of a template whose function factor is 4 ("R").
    std::unique_ptr<CHRNFactorNameEditDlg> valueFactor(const mapOfFactors& values)
    {
        return show(std::make_unique<CHRNFactorNameEditDlg>(FactorFunctionId, 2, 3, "FE*NP", FactorNames[1],
            FactorAbbreviations[1], &values, &ranges, FactorAbbreviations, &FactorNames, &evaluator));
    }

    // The function factor 4 ("R", "Result") itself.
    std::unique_ptr<CHRNFactorNameEditDlg> functionFactor(const std::string& formula)
    {
        return show(std::make_unique<CHRNFactorNameEditDlg>(FactorFunctionId, FactorFunctionId, -1, formula,
            FactorNames[3], FactorAbbreviations[3], nullptr, &ranges, FactorAbbreviations, &FactorNames, &evaluator));
    }

    static std::unique_ptr<CHRNFactorNameEditDlg> show(std::unique_ptr<CHRNFactorNameEditDlg> dialog)
    {
        dialog->show();
        return dialog;
    }

    template <typename Widget> static Widget* control(const CHRNFactorNameEditDlg& dialog, int id)
    {
        Widget* widget = dialog.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    static void click(const CHRNFactorNameEditDlg& dialog, int id)
    {
        QTest::mouseClick(control<QPushButton>(dialog, id), Qt::LeftButton);
    }

    static void setText(const CHRNFactorNameEditDlg& dialog, int id, const QString& text)
    {
        control<QLineEdit>(dialog, id)->setText(text);
    }

    // OK pressed: true when the dialog closed with OK.
    static bool pressOk(CHRNFactorNameEditDlg& dialog)
    {
        click(dialog, 1);
        return dialog.result() == QDialog::Accepted && !dialog.isVisible();
    }

    QString lastBox() const { return host.boxes.empty() ? QString() : host.boxes.back().prompt; }

    static QStringList column(const CustomUICtrls::CListCtrlEx* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->GetItemCount(); ++row)
            texts << list->GetItemText(row, column);
        return texts;
    }

    ServicesRecordingHost host;
    CExpressionEval evaluator {CExpressionEval::AllGroups};
    CHRNFactorNameEditDlg::FuncRangeVector ranges = factorRanges({{0.0, 1.0}, {1.0, 3.0}});
};

} // namespace

TEST_F(HRNFactorDlgTest, OpensWithTheFactorsTextsIconAndValues)
{
    const mapOfFactors values = factorWith({1.0, 2.5});
    const auto dialog = valueFactor(values);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Factor Description and Abbreviation"));
    EXPECT_EQ(control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdAbbreviation)->text(), QStringLiteral("NP"));
    EXPECT_EQ(control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdAbbreviation)->maxLength(), 4);
    EXPECT_EQ(control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdName)->maxLength(), 64);
    const auto* icons = control<CustomUICtrls::CComboBoxImg>(*dialog, CHRNFactorNameEditDlg::IdIcon);
    ASSERT_EQ(icons->GetCount(), 23);
    EXPECT_EQ(icons->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(icons->GetItemData(0), -1);
    EXPECT_EQ(icons->itemText(4), QStringLiteral("Icon_3 "));
    EXPECT_EQ(icons->GetCurSel(), 4);
    EXPECT_EQ(column(dialog->ValueList(), 0), (QStringList {QStringLiteral("1"), QStringLiteral("2.5")}));
    EXPECT_EQ(column(dialog->ValueList(), 1), (QStringList {QStringLiteral("v1"), QStringLiteral("v2")}));
    // The other factors' abbreviations, each but the last followed by a comma.
    EXPECT_EQ(control<QLabel>(*dialog, CHRNFactorNameEditDlg::IdFactorsLabel)->text(), QStringLiteral("\nFE, DPH, R"));
    // Value mode: the value side is enabled, the function side is not, and another factor is
    // the function factor already.
    EXPECT_TRUE(control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindValues)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindFunction)->isEnabled());
    EXPECT_TRUE(dialog->ValueList()->isEnabled());
    EXPECT_FALSE(dialog->RangeList()->isEnabled());
    EXPECT_FALSE(control<QPlainTextEdit>(*dialog, CHRNFactorNameEditDlg::IdFormula)->isEnabled());
    // The ranges of the function factor are no business of this factor's values, yet copied.
    EXPECT_EQ(dialog->m_ranges.size(), 2u);
    EXPECT_NE(dialog->m_ranges.front().get(), ranges.front().get());
}

TEST_F(HRNFactorDlgTest, AbbreviationCases)
{
    const struct {
        const char* abbreviation;
        bool accepted;
    } cases[] = {
        {"ABCD", true},
        {"NP", true},
        {"1AB", false},
        {"A B", false},
        {"FE", false},
        {"", false},
        {"+A", false},
    };
    const mapOfFactors values = factorWith({1.0, 2.0});
    for (const auto& each : cases) {
        host.boxes.clear();
        const auto dialog = valueFactor(values);
        setText(*dialog, CHRNFactorNameEditDlg::IdAbbreviation, QString::fromLatin1(each.abbreviation));
        EXPECT_EQ(pressOk(*dialog), each.accepted) << each.abbreviation;
        EXPECT_EQ(lastBox() == FactorAbbreviationRefusal, !each.accepted) << each.abbreviation;
        if (each.accepted) {
            EXPECT_EQ(dialog->m_values.GetAbbreviation(), QString::fromLatin1(each.abbreviation));
        }
    }
    // The edit takes no fifth character.
    const auto dialog = valueFactor(values);
    auto* edit = control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdAbbreviation);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("ABCDE"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABCD"));
}

TEST_F(HRNFactorDlgTest, NameCases)
{
    const mapOfFactors values = factorWith({1.0, 2.0});
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"", "The description field could not be empty."},
        {"Loss", "The entered description 'Loss' is already in use."},
        {"Persons", nullptr},
        {"Exposed persons", nullptr},
    };
    for (const auto& each : cases) {
        host.boxes.clear();
        const auto dialog = valueFactor(values);
        setText(*dialog, CHRNFactorNameEditDlg::IdName, QString::fromLatin1(each.name));
        EXPECT_EQ(pressOk(*dialog), each.refusal == nullptr) << each.name;
        if (each.refusal) {
            EXPECT_EQ(lastBox(), QString::fromLatin1(each.refusal));
            continue;
        }
        EXPECT_EQ(dialog->GetName(), QString::fromLatin1(each.name));
        EXPECT_EQ(dialog->m_values.GetName(), QString::fromLatin1(each.name));
        EXPECT_EQ(dialog->m_nameChanged, QString::fromLatin1(each.name) != FactorNames[1]);
    }
}

TEST_F(HRNFactorDlgTest, UnsortedValuesAskAtOkAndSortAscending)
{
    const auto dialog = valueFactor(factorWith({1.0, 5.0, 2.0}));
    host.boxAnswers = {MsgBox::IDNO};
    EXPECT_FALSE(pressOk(*dialog));
    EXPECT_EQ(lastBox(), QStringLiteral("The numerical factor values are not sorted.\nContinue anyway?"));
    EXPECT_EQ(host.boxes.back().style & MsgBox::MB_TYPEMASK, unsigned(MsgBox::MB_YESNO));
    EXPECT_FALSE(dialog->m_valuesChanged);

    click(*dialog, CHRNFactorNameEditDlg::IdSortValuesUp);
    EXPECT_EQ(
        column(dialog->ValueList(), 0), (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}));
    EXPECT_TRUE(dialog->m_valuesChanged);
    host.boxes.clear();
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(dialog->m_values.GetValue(3), 5.0);
}

TEST_F(HRNFactorDlgTest, DescendingSortOfDescendingValuesChangesNothing)
{
    const auto dialog = valueFactor(factorWith({5.0, 2.0, 1.0}));
    click(*dialog, CHRNFactorNameEditDlg::IdSortValuesDown);
    EXPECT_FALSE(dialog->m_valuesChanged);
    EXPECT_EQ(
        column(dialog->ValueList(), 0), (QStringList {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(HRNFactorDlgTest, ValuesAreAddedEditedAndDeleted)
{
    const auto dialog = valueFactor(mapOfFactors());
    // Right after opening the kind decides, whatever the rows; without a row it asks nothing.
    EXPECT_TRUE(control<QPushButton>(*dialog, CHRNFactorNameEditDlg::IdDeleteValue)->isEnabled());
    click(*dialog, CHRNFactorNameEditDlg::IdDeleteValue);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(pressOk(*dialog));
    EXPECT_EQ(
        lastBox(), QStringLiteral("List of factors values could not be empty, you must create at least one value."));

    click(*dialog, CHRNFactorNameEditDlg::IdAddValue);
    ASSERT_EQ(dialog->ValueList()->GetItemCount(), 1);
    EXPECT_EQ(dialog->ValueList()->GetItemText(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(dialog->ValueList()->GetEditColumn(), 1);
    auto* text = control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdTextEditor);
    text->setText(QStringLiteral("Rarely"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the editor ends the edit, not the dialog";
    EXPECT_EQ(dialog->m_values.GetFactor(1)->GetDescription(), QStringLiteral("Rarely"));

    ASSERT_TRUE(dialog->ValueList()->DisplayEditor(0, 0));
    auto* number = control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdNumberEditor);
    number->setText(QStringLiteral("0.5"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(dialog->m_values.GetValue(1), 0.5);
    EXPECT_EQ(dialog->ValueList()->GetItemText(0, 0), QStringLiteral("0.5"));
    // Escape keeps the old text and value.
    ASSERT_TRUE(dialog->ValueList()->DisplayEditor(0, 0));
    number->setText(QStringLiteral("9"));
    QTest::keyClick(number, Qt::Key_Escape);
    EXPECT_EQ(dialog->m_values.GetValue(1), 0.5);
    EXPECT_EQ(dialog->ValueList()->GetItemText(0, 0), QStringLiteral("0.5"));

    dialog->ValueList()->setCurrentIndex(dialog->ValueList()->Model()->index(0, 0));
    host.boxAnswers = {MsgBox::IDNO};
    click(*dialog, CHRNFactorNameEditDlg::IdDeleteValue);
    EXPECT_EQ(lastBox(), QStringLiteral("Delete factor value corresponding to 'Rarely'?"));
    EXPECT_EQ(dialog->ValueList()->GetItemCount(), 1);
    host.boxAnswers = {MsgBox::IDYES};
    click(*dialog, CHRNFactorNameEditDlg::IdDeleteValue);
    EXPECT_EQ(dialog->ValueList()->GetItemCount(), 0);
    EXPECT_TRUE(dialog->m_values.IsEmpty());
    EXPECT_TRUE(dialog->m_valuesChanged);
    EXPECT_FALSE(control<QPushButton>(*dialog, CHRNFactorNameEditDlg::IdDeleteAllValues)->isEnabled());
}

TEST_F(HRNFactorDlgTest, FunctionFactorOpensOnItsFormulaAndRanges)
{
    const auto dialog = functionFactor("FE * NP");
    EXPECT_TRUE(control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindFunction)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindFunction)->isEnabled());
    EXPECT_FALSE(dialog->ValueList()->isEnabled());
    EXPECT_TRUE(dialog->RangeList()->isEnabled());
    EXPECT_EQ(column(dialog->RangeList(), 1), (QStringList {QStringLiteral("0.00"), QStringLiteral("1.00")}));
    EXPECT_EQ(column(dialog->RangeList(), 2), (QStringList {QStringLiteral("1.00"), QStringLiteral("3.00")}));
    EXPECT_TRUE(pressOk(*dialog));
    // Blanks go; the ranges were adjacent already.
    EXPECT_EQ(dialog->m_formula, QStringLiteral("FE*NP"));
    EXPECT_TRUE(dialog->m_formulaChanged);
    EXPECT_FALSE(dialog->m_rangesChanged);
}

TEST_F(HRNFactorDlgTest, FormulaWithAnUnknownAbbreviationFailsWithTheEvaluatorsText)
{
    const auto dialog = functionFactor("FE+XX");
    EXPECT_FALSE(pressOk(*dialog));
    CExpressionEval expected(CExpressionEval::AllGroups);
    for (const char* name : {"FE", "NP", "DPH"})
        expected.AddVariable(name, 1.0);
    int error = 0;
    expected.Evaluate("FE+XX", error);
    ASSERT_NE(error, 0);
    EXPECT_EQ(lastBox(), QStringLiteral("Formula is incorrect, error is:\n\n") + expected.GetErrorText(error));
    // The factor's own abbreviation is no variable of its formula.
    control<QPlainTextEdit>(*dialog, CHRNFactorNameEditDlg::IdFormula)->setPlainText(QStringLiteral("R*2"));
    EXPECT_FALSE(pressOk(*dialog));
}

TEST_F(HRNFactorDlgTest, RefusedFormulaLeavesNoVariableBehindForTheAbbreviation)
{
    const auto dialog = functionFactor("FE+XX");
    setText(*dialog, CHRNFactorNameEditDlg::IdAbbreviation, QStringLiteral("Q"));
    EXPECT_FALSE(pressOk(*dialog));
    setText(*dialog, CHRNFactorNameEditDlg::IdAbbreviation, QStringLiteral("R"));
    control<QPlainTextEdit>(*dialog, CHRNFactorNameEditDlg::IdFormula)->setPlainText(QStringLiteral("FE+DPH"));
    EXPECT_TRUE(pressOk(*dialog)) << lastBox().toStdString();
    EXPECT_FALSE(dialog->m_nameChanged);
}

TEST_F(HRNFactorDlgTest, RangesMustBeAdjacentAndDistinct)
{
    const struct {
        std::initializer_list<std::pair<double, double>> bounds;
        const char* refusal;
    } cases[] = {
        {{{0.0, 1.0}, {1.0, 3.0}}, nullptr},
        {{{1.0, 3.0}, {0.0, 1.0}}, nullptr},
        {{{0.0, 1.0}, {1.5, 3.0}}, "The range 'B' is not adjacent with the previous one. Please correct the values."},
    };
    for (const auto& each : cases) {
        ranges = factorRanges(each.bounds);
        const auto dialog = functionFactor("FE*NP");
        EXPECT_EQ(pressOk(*dialog), each.refusal == nullptr);
        if (each.refusal) {
            EXPECT_EQ(lastBox(), QString::fromLatin1(each.refusal));
        } else {
            EXPECT_EQ(dialog->m_ranges.front()->GetMin(), 0.0);
        }
    }
    ranges = factorRanges({{0.0, 1.0}, {1.0, 3.0}});
    ranges.back()->SetDescription(QStringLiteral("A"));
    const auto dialog = functionFactor("FE*NP");
    EXPECT_FALSE(pressOk(*dialog));
    EXPECT_EQ(lastBox(),
        QStringLiteral("There are duplicated descriptions for the range 'A'.Please change descriptions to "
                       "avoid repetitions."));
    EXPECT_EQ(dialog->RangeList()->currentIndex().row(), 1);
}

TEST_F(HRNFactorDlgTest, NewRangesFollowTheLastOne)
{
    const auto dialog = functionFactor("FE*NP");
    click(*dialog, CHRNFactorNameEditDlg::IdAddRange);
    ASSERT_EQ(dialog->RangeList()->GetItemCount(), 3);
    EXPECT_EQ(dialog->RangeList()->GetItemText(2, 1), QStringLiteral("3.00"));
    EXPECT_EQ(dialog->RangeList()->GetItemText(2, 2), QStringLiteral("5.00"));
    EXPECT_EQ(dialog->RangeList()->GetEditRow(), 2);
    EXPECT_EQ(dialog->RangeList()->GetEditColumn(), 0);
    EXPECT_TRUE(dialog->m_rangesChanged);

    host.boxAnswers = {MsgBox::IDYES};
    click(*dialog, CHRNFactorNameEditDlg::IdDeleteAllRanges);
    EXPECT_TRUE(dialog->m_ranges.empty());
    EXPECT_FALSE(control<QPushButton>(*dialog, CHRNFactorNameEditDlg::IdDeleteRange)->isEnabled());
    click(*dialog, CHRNFactorNameEditDlg::IdAddRange);
    ASSERT_EQ(dialog->m_ranges.size(), 1u);
    EXPECT_EQ(dialog->m_ranges.front()->GetMin(), 0.0);
    EXPECT_EQ(dialog->m_ranges.front()->GetMax(), 1.0);
    EXPECT_EQ(dialog->m_ranges.front()->GetDescription(), QStringLiteral("Empty"));
}

TEST_F(HRNFactorDlgTest, RangeEditsKeepTheRangesApart)
{
    const auto dialog = functionFactor("FE*NP");
    auto* number = control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdNumberEditor);
    const auto editBound = [&](int row, int column, const QString& value) {
        EXPECT_TRUE(dialog->RangeList()->DisplayEditor(row, column));
        number->setText(value);
        QTest::keyClick(number, Qt::Key_Return);
    };
    // The first range's maximum into the second range: refused, text and bounds kept.
    editBound(0, 2, QStringLiteral("2"));
    EXPECT_EQ(dialog->RangeList()->GetItemText(0, 2), QStringLiteral("1.00"));
    EXPECT_EQ(dialog->m_ranges[0]->GetMax(), 1.0);
    EXPECT_FALSE(dialog->m_rangesChanged);
    // The second range's maximum raised: taken.
    editBound(1, 2, QStringLiteral("4"));
    EXPECT_EQ(dialog->m_ranges[1]->GetMax(), 4.0);
    EXPECT_EQ(dialog->RangeList()->GetItemText(1, 2), QStringLiteral("4"));
    EXPECT_TRUE(dialog->m_rangesChanged);
    // A description another range has is refused.
    ASSERT_TRUE(dialog->RangeList()->DisplayEditor(1, 0));
    auto* text = control<QLineEdit>(*dialog, CHRNFactorNameEditDlg::IdTextEditor);
    text->setText(QStringLiteral("A"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(dialog->m_ranges[1]->GetDescription(), QStringLiteral("B"));
    EXPECT_EQ(dialog->RangeList()->GetItemText(1, 0), QStringLiteral("B"));
}

TEST_F(HRNFactorDlgTest, KindRadioSwitchesTheSides)
{
    // A new factor of a template without a function factor.
    const auto dialog = show(std::make_unique<CHRNFactorNameEditDlg>(
        0, 5, -1, "", QString(), QString(), nullptr, nullptr, FactorAbbreviations, nullptr, &evaluator));
    auto* function = control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindFunction);
    ASSERT_TRUE(function->isEnabled());
    EXPECT_EQ(control<CustomUICtrls::CComboBoxImg>(*dialog, CHRNFactorNameEditDlg::IdIcon)->GetCurSel(), 0);
    QTest::mouseClick(function, Qt::LeftButton);
    EXPECT_EQ(dialog->m_kind, CHRNFactorNameEditDlg::KindFunction);
    EXPECT_TRUE(dialog->RangeList()->isEnabled());
    EXPECT_FALSE(dialog->ValueList()->isEnabled());
    EXPECT_EQ(dialog->focusWidget(), control<QPlainTextEdit>(*dialog, CHRNFactorNameEditDlg::IdFormula));
    setText(*dialog, CHRNFactorNameEditDlg::IdName, QStringLiteral("Hazard rating"));
    setText(*dialog, CHRNFactorNameEditDlg::IdAbbreviation, QStringLiteral("HR"));
    // An empty formula is refused without a message.
    host.boxes.clear();
    EXPECT_FALSE(pressOk(*dialog));
    EXPECT_TRUE(host.boxes.empty());
    QTest::mouseClick(control<QRadioButton>(*dialog, CHRNFactorNameEditDlg::IdKindValues), Qt::LeftButton);
    EXPECT_EQ(dialog->m_kind, CHRNFactorNameEditDlg::KindValues);
    EXPECT_FALSE(dialog->RangeList()->isEnabled());
}
