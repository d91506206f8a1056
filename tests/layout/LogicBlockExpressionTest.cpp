// Parsing, checking, rewriting and converting logic-block expressions.
#include "LogicExpressionTestSupport.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

#include <memory>

using namespace LogicTest;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;

namespace {

constexpr int Op = LogicParam::Operator;
constexpr int Id = LogicParam::Operand;
constexpr int Par = LogicParam::Parenthesis;

// offending: the text the offending token gets, or null when it must stay untouched.
struct ParseCase
{
    const char* text;
    int code;
    Tokens tokens;
    const char* offending;
};

class ParseStringToExpr : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseStringToExpr, GivesCodeTokensAndOffendingToken)
{
    const ParseCase& c = GetParam();
    // A former expression is replaced whatever the outcome.
    CLogicBlockExpression expression = builtExpression({{Id, "99"}, {Op, "OR"}, {Id, "98"}});
    LogicParam offending{7, QStringLiteral("untouched")};
    EXPECT_EQ(expression.ParseStringToExpr(QString::fromUtf8(c.text), offending), c.code);
    EXPECT_EQ(tokensOf(expression), c.tokens);
    EXPECT_EQ(offending.Val, c.offending ? QString::fromUtf8(c.offending) : QStringLiteral("untouched"));
    EXPECT_EQ(offending.OpType, 7) << "the kind of the offending token is never set";
}

const Tokens SampleTokens{{Par, "("}, {Id, "12"}, {Op, "AND"}, {Id, "14"}, {Par, ")"}, {Op, "OR"}, {Id, "15"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseStringToExpr,
    testing::Values(
        ParseCase{"(12 and 14) or 15", 0, SampleTokens, nullptr},
        ParseCase{"(12 AND 14 )OR 15", 0, SampleTokens, nullptr},
        ParseCase{"12\tand\n14", 0, {{Id, "12"}, {Op, "AND"}, {Id, "14"}}, nullptr},
        ParseCase{"not (12 xor 14)", 0, {{Op, "NOT"}, {Par, "("}, {Id, "12"}, {Op, "XOR"}, {Id, "14"}, {Par, ")"}},
                  nullptr},
        // Operators may stand anywhere: only operands and parentheses are placed.
        ParseCase{"12 AND", 0, {{Id, "12"}, {Op, "AND"}}, nullptr},
        ParseCase{"NOT NOT 12", 0, {{Op, "NOT"}, {Op, "NOT"}, {Id, "12"}}, nullptr},
        ParseCase{"(and 12)", 0, {{Par, "("}, {Op, "AND"}, {Id, "12"}, {Par, ")"}}, nullptr},
        // An operand is any token that begins with a number above 0 of 32 bits.
        ParseCase{"15.df02", 0, {{Id, "15.DF02"}}, nullptr},
        ParseCase{"+7 or 12x", 0, {{Id, "+7"}, {Op, "OR"}, {Id, "12X"}}, nullptr},
        ParseCase{"2147483647", 0, {{Id, "2147483647"}}, nullptr},
        ParseCase{"((12))", 0, {{Par, "("}, {Par, "("}, {Id, "12"}, {Par, ")"}, {Par, ")"}}, nullptr},
        ParseCase{"12(", 1, {}, "("},
        ParseCase{"(12)(14)", 1, {}, "("},
        ParseCase{"12)", 2, {}, ")"},
        ParseCase{"(12))", 2, {}, ")"},
        ParseCase{"()", 3, {}, ")"},
        ParseCase{")12", 3, {}, ")"},
        ParseCase{"(12 AND)", 3, {}, ")"},
        ParseCase{"12 14", 4, {}, "14"},
        ParseCase{"(12) 14", 4, {}, "14"},
        ParseCase{"0", 5, {}, "0"},
        ParseCase{"-3", 5, {}, "-3"},
        ParseCase{"a", 5, {}, "A"},
        ParseCase{"12 and foo", 5, {}, "FOO"},
        ParseCase{"2147483648", 5, {}, "2147483648"},
        ParseCase{"99999999999.DF01", 5, {}, "99999999999.DF01"},
        ParseCase{"12 &", 5, {}, "&"},
        ParseCase{"(12", 6, {{Par, "("}, {Id, "12"}}, nullptr},
        ParseCase{"12 AND (14", 6, {{Id, "12"}, {Op, "AND"}, {Par, "("}, {Id, "14"}}, nullptr},
        ParseCase{"", 6, {}, nullptr},
        ParseCase{" \t ", 6, {}, nullptr}));

TEST(LogicExpressionText, SeparatesTokensAndParsesBack)
{
    struct TextCase
    {
        const char* typed;
        const char* text;
    };
    for (const TextCase& c : {TextCase{"(12 and 14) or 15", "(12 AND 14 )OR 15"},
                              TextCase{"not (12 xor 14)", "NOT (12 XOR 14 )"}, TextCase{"12", "12"},
                              TextCase{"((12)) and 15.df02", "((12 ))AND 15.DF02"}}) {
        SCOPED_TRACE(c.typed);
        CLogicBlockExpression expression = parsedExpression(QString::fromUtf8(c.typed));
        QString text;
        EXPECT_EQ(expression.ComputeExp(text), 1);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(expression.GetExpression(), text);
        EXPECT_EQ(tokensOf(parsedExpression(text)), tokensOf(expression));
    }
}

TEST(LogicExpressionText, IsBuiltOnlyWhenAskedAndTrimmed)
{
    CLogicBlockExpression expression = parsedExpression(QStringLiteral("12 OR 14"));
    EXPECT_EQ(expression.GetExpression(), QString()) << "parsing does not build the text";
    QString text;
    expression.ComputeExp(text);
    expression.AddParam(LogicParam{Op, QStringLiteral("AND")});
    EXPECT_EQ(expression.GetExpression(), QStringLiteral("12 OR 14")) << "editing does not refresh the text";

    expression.AddParam(LogicParam{Id, QStringLiteral("15 \t")});
    expression.ComputeExp(text);
    EXPECT_EQ(text, QStringLiteral("12 OR 14 AND 15"));

    CLogicBlockExpression empty;
    EXPECT_EQ(empty.ComputeExp(text), 1);
    EXPECT_EQ(text, QString());
}

TEST(LogicExpressionValidity, NeedsAnOperandAndBalancedParentheses)
{
    struct ValidityCase
    {
        Tokens tokens;
        int valid;
    };
    const ValidityCase cases[] = {
        {{}, 0},
        {{{Id, "12"}}, 1},
        {{{Id, "12"}, {Op, "AND"}}, 1},
        {{{Op, "NOT"}, {Op, "NOT"}, {Id, "12"}}, 1},
        {{{Op, "AND"}}, 0},
        {{{Par, "("}, {Par, ")"}}, 0},
        {{{Par, "("}, {Id, "12"}}, 0},
        {{{Id, "12"}, {Par, ")"}}, 0},
        // Only the counts are compared, not the order.
        {{{Par, ")"}, {Id, "12"}, {Par, "("}}, 1},
    };
    for (const ValidityCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tokens.size()));
        EXPECT_EQ(builtExpression(c.tokens).IsValid(), c.valid);
    }
}

TEST(LogicExpressionInputs, ListsIdsWithTheirDetectionFields)
{
    struct InputCase
    {
        Tokens tokens;
        CLogicBlockExpression::InputMap inputs;
    };
    const InputCase cases[] = {
        {{{Id, "12"}, {Op, "AND"}, {Id, "12.DF01"}, {Op, "AND"}, {Id, "14"}}, {{12, {0, 1}}, {14, {0}}}},
        {{{Id, "15.DF02"}}, {{15, {2}}}},
        // Too short a suffix, or one that is no "DF" in upper case, names the element itself.
        {{{Id, "15.DF"}, {Id, "16.X12"}, {Id, "17.df03"}}, {{15, {0}}, {16, {0}}, {17, {0}}}},
        {{{Id, "+7"}, {Id, "012"}}, {{7, {0}}, {12, {0}}}},
        // Numbers beyond 32 bits name nothing; neither do operators or parentheses.
        {{{Id, "99999999999"}, {Id, "15.DF99999999999"}, {Op, "12"}, {Par, "("}}, {}},
        {{}, {}},
    };
    for (const InputCase& c : cases) {
        CLogicBlockExpression::InputMap inputs{{1, {1}}};
        EXPECT_EQ(builtExpression(c.tokens).GetInputListAsNumbers(inputs), int(c.inputs.size()));
        EXPECT_EQ(inputs, c.inputs);
    }
}

TEST(LogicExpressionInputs, RemovesOnlyTheOperandsOfThatElement)
{
    struct RemoveCase
    {
        Tokens tokens;
        long id;
        int removed;
        Tokens left;
    };
    const RemoveCase cases[] = {
        {{{Id, "12"}, {Op, "AND"}, {Id, "14"}}, 12, 1, {{Op, "AND"}, {Id, "14"}}},
        {{{Id, "12"}, {Op, "AND"}, {Id, "14"}}, 99, 0, {{Id, "12"}, {Op, "AND"}, {Id, "14"}}},
        {{{Par, "("}, {Id, "12.DF01"}, {Op, "OR"}, {Id, "12"}, {Par, ")"}}, 12, 2, {{Par, "("}, {Op, "OR"}, {Par, ")"}}},
        // The number after the "." is no element id; "012" is element 12 as the input list says.
        {{{Id, "15.12"}, {Op, "OR"}, {Id, "012"}}, 12, 1, {{Id, "15.12"}, {Op, "OR"}}},
        {{{Op, "12"}, {Par, "12"}}, 12, 0, {{Op, "12"}, {Par, "12"}}},
    };
    for (const RemoveCase& c : cases) {
        CLogicBlockExpression expression = builtExpression(c.tokens);
        EXPECT_EQ(expression.RemoveParamInput(c.id), c.removed);
        EXPECT_EQ(tokensOf(expression), c.left);
    }
}

TEST(LogicExpressionInputs, RenumbersKeepingDetectionFields)
{
    struct RenumberCase
    {
        Tokens tokens;
        int changed;
        Tokens renumbered;
        const char* text; // the stored text afterwards; null: as before
    };
    const RenumberCase cases[] = {
        {{{Id, "12.DF01"}, {Op, "OR"}, {Id, "12"}}, 2, {{Id, "30.DF01"}, {Op, "OR"}, {Id, "30"}}, "30.DF01 OR 30"},
        {{{Id, "+12"}, {Id, "12X"}, {Id, "12X.DF02"}}, 3, {{Id, "30"}, {Id, "30"}, {Id, "30.DF02"}}, "30 30 30.DF02"},
        {{{Id, "14"}, {Id, "120"}, {Op, "12"}, {Id, "99999999999"}}, 0,
         {{Id, "14"}, {Id, "120"}, {Op, "12"}, {Id, "99999999999"}}, nullptr},
    };
    for (const RenumberCase& c : cases) {
        CLogicBlockExpression expression = builtExpression(c.tokens);
        const QString before = expression.GetExpression();
        EXPECT_EQ(expression.ReplaceInputId(12, 30), c.changed);
        EXPECT_EQ(tokensOf(expression), c.renumbered);
        EXPECT_EQ(expression.GetExpression(), c.text ? QString::fromLatin1(c.text) : before);
    }
}

TEST(LogicExpressionTryvo, ConvertsOperatorsAndInputNumbers)
{
    const CLogicBlockExpression::TryvoPairs pairs{{12, 3}, {14, 4}};
    struct TryvoCase
    {
        Tokens tokens;
        CLogicBlockExpression::TryvoPairs pairs;
        int result;
        const char* text; // on success
    };
    const TryvoCase cases[] = {
        {tokensOf(parsedExpression(QStringLiteral("NOT (12 XOR 14)"))), pairs, 1, "! (3 ^ 4 )"},
        {tokensOf(parsedExpression(QStringLiteral("12 AND 14 OR 12"))), pairs, 1, "3 & 4 | 3"},
        {tokensOf(parsedExpression(QStringLiteral("12 AND 14"))), {}, 1, "12 & 14"},
        {{{Id, "12"}, {Op, "xor"}, {Id, "14"}}, pairs, 1, "3 ^ 4"},
        {{}, pairs, 1, ""},
        {{{Id, "12.DF01"}}, {}, 0, nullptr},
        {{{Id, "12"}, {Op, "OR"}, {Id, "99"}}, pairs, 0, nullptr},
        {{{Id, "12"}, {Op, "NAND"}, {Id, "14"}}, pairs, 0, nullptr},
        {{{Id, "12"}, {7, "?"}}, {}, 0, nullptr},
    };
    for (const TryvoCase& c : cases) {
        QString text;
        EXPECT_EQ(builtExpression(c.tokens).ConvertExpToTryvo(text, c.pairs), c.result);
        if (c.text) {
            EXPECT_EQ(text, QString::fromUtf8(c.text));
        }
    }
}

// Elements 12 (user code K1) and 14 (none) on the layout, 20 (C20) in cabinet 7.
class LogicExpressionUserCodes : public testing::Test
{
protected:
    LogicExpressionUserCodes()
    {
        k1.SetId(12);
        k1.SetUserCode(QStringLiteral("K1"));
        noCode.SetId(14);
        cabinet.SetId(7);
        auto inside = std::make_unique<CLayoutOutputElement>();
        inside->SetId(20);
        inside->SetUserCode(QStringLiteral("C20"));
        inside->SetContainer(&cabinet);
        cabinet.Add(inside.release());
        objects = {&k1, &cabinet, &noCode};
    }

    int userCodeText(const QString& typed, QString& text, int& missing) const
    {
        return parsedExpression(typed).ComputeExp(text, missing, objects, QStringLiteral("?"));
    }

    CLayoutInputElement k1;
    CLayoutInputElement noCode;
    CLayoutContainer cabinet;
    CLayoutObjectList objects;
};

TEST_F(LogicExpressionUserCodes, ReplaceOperandsAndCountMissingCodes)
{
    struct CodeCase
    {
        const char* typed;
        int result;
        const char* text;
        int missing;
    };
    for (const CodeCase& c : {CodeCase{"12 OR 14", 1, "K1 OR ?", 1}, CodeCase{"(20 AND 12.DF01)", 1, "(C20 AND K1 )", 0},
                              CodeCase{"14 OR 14", 1, "? OR ?", 2}}) {
        SCOPED_TRACE(c.typed);
        QString text = QStringLiteral("old");
        int missing = -1;
        EXPECT_EQ(userCodeText(QString::fromUtf8(c.typed), text, missing), c.result);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(missing, c.missing);
    }
}

TEST_F(LogicExpressionUserCodes, FailWithAnEmptyTextForAnElementNotFound)
{
    // 99 is nowhere and 7 is the cabinet, which never matches by its own id.
    for (const char* typed : {"12 OR 99", "7"}) {
        QString text = QStringLiteral("old");
        int missing = 0;
        EXPECT_EQ(userCodeText(QString::fromUtf8(typed), text, missing), 0) << typed;
        EXPECT_EQ(text, QString());
    }
    QString text = QStringLiteral("old");
    int missing = -1;
    EXPECT_EQ(CLogicBlockExpression().ComputeExp(text, missing, objects, QStringLiteral("?")), 1);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(missing, 0);
}

TEST(LogicExpressionBuilding, AddsRemovesAndCountsTokens)
{
    CLogicBlockExpression expression;
    LogicParam last{7, QStringLiteral("kept")};
    EXPECT_EQ(expression.GetLastParam(last), 0);
    EXPECT_EQ(last.Val, QStringLiteral("kept"));
    EXPECT_EQ(expression.GetLastParamType(), -1);
    expression.RemoveLastParam();
    EXPECT_EQ(expression.GetParamCount(), 0);

    const auto first = expression.AddParam(LogicParam{Par, QStringLiteral("(")});
    expression.AddParam(LogicParam{Id, QStringLiteral("12")});
    const auto position = expression.AddParam(LogicParam{Op, QStringLiteral("and")});
    EXPECT_EQ(position->Val, QStringLiteral("and"));
    EXPECT_EQ(first, expression.GetParameters().begin());
    expression.AddParam(LogicParam{Id, QStringLiteral("12")});
    EXPECT_EQ(expression.GetParamCount(), 4);
    EXPECT_EQ(expression.GetParamCount(QStringLiteral("12")), 2);
    EXPECT_EQ(expression.GetParamCount(QStringLiteral("AND")), 0) << "texts are compared with their case";
    EXPECT_EQ(expression.GetLastParamType(), Id);
    ASSERT_EQ(expression.GetLastParam(last), 1);
    EXPECT_EQ(last, (LogicParam{Id, QStringLiteral("12")}));

    expression.RemoveLastParam();
    EXPECT_EQ(expression.GetLastParamType(), Op);
    expression.GetParameters().front().Val = QStringLiteral("[");
    EXPECT_EQ(tokensOf(expression), (Tokens{{Par, "["}, {Id, "12"}, {Op, "and"}}));
    expression.Reset();
    EXPECT_EQ(expression.GetParamCount(), 0);
}

TEST(LogicExpressionBuilding, CopiesTokens)
{
    const CLogicBlockExpression source = parsedExpression(QStringLiteral("(12 OR 14)"));
    CLogicBlockExpression copy(source);
    EXPECT_EQ(tokensOf(copy), tokensOf(source));

    CLogicBlockExpression assigned = parsedExpression(QStringLiteral("99"));
    assigned = source;
    EXPECT_EQ(tokensOf(assigned), tokensOf(source));
    assigned.RemoveLastParam();
    EXPECT_EQ(source.GetParamCount(), 5) << "a copy has tokens of its own";

    const CLogicBlockExpression& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetParamCount(), 4);
}

} // namespace
