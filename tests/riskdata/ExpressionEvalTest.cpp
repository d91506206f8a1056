#include "riskdata/CExpressionEval.h"

#include "ScopedClockAndGuids.h"


#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ValueCase
{
    const char* expression;
    double value;
};

struct ErrorCase
{
    const char* expression;
    int error;
    const char* token;
};

// Variables FE = 2.5 and LO = 2, as a scoring template sets them.
CExpressionEval withVariables(unsigned groups = 0)
{
    CExpressionEval evaluator(groups);
    evaluator.AddVariable("FE", 2.5);
    evaluator.AddVariable("LO", 2.0);
    return evaluator;
}

void expectValues(CExpressionEval& evaluator, std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& c : cases) {
        int error = -1;
        const double value = evaluator.Evaluate(c.expression, error);
        EXPECT_EQ(error, 0) << c.expression << ": " << evaluator.GetErrorText(error).toStdString();
        EXPECT_DOUBLE_EQ(value, c.value) << c.expression;
    }
}

void expectErrors(CExpressionEval& evaluator, std::initializer_list<ErrorCase> cases)
{
    for (const ErrorCase& c : cases) {
        int error = 0;
        evaluator.Evaluate(c.expression, error);
        EXPECT_EQ(error, c.error) << c.expression;
        EXPECT_EQ(evaluator.GetErrorToken(), c.token) << c.expression;
    }
}

} // namespace

TEST(ExpressionEval, PrecedenceSignsAndNumbers)
{
    CExpressionEval evaluator = withVariables();
    expectValues(evaluator, {
                                {"2+3*4", 14},       {"(2+3)*4", 20},     {"8-3-2", 3},        {"8/4/2", 1},
                                {"7%3", 1},          {"-7%3", -1},        {"3*-2", -6},        {"1,5*2", 3},
                                {"2e3", 2000},       {"2e-3", 0.002},     {"1.5E+2", 150},     {"+3", 3},
                                {"-(2)", -2},        {"- 2", -2},         {"--2", 2},          {" 42 ", 42},
                                {"2*(3+(4-1))", 12}, {"FE*LO", 5},        {"-FE", -2.5},       {"2*-LO", -4},
                                {"-FE*LO", -5},      {"FE-1", 1.5},       {"10-(2*3)", 4},     {"0.5", 0.5},
                            });
}

TEST(ExpressionEval, FunctionCallsNestAndSplitAtTheirOwnCommas)
{
    CExpressionEval evaluator = withVariables();
    expectValues(evaluator, {
                                {"abs(abs(-3))", 3},
                                {"fmax(fmin(1,2),3)", 3},
                                {"fmin(fmax(FE, LO), 10) * 2", 5},
                                {"fdim(5,3)+fdim(3,5)", 2},
                                {"fmax((1+2)*3, abs(-4))", 9},
                                {"fmax(1,,2)", 2},
                            });
}

TEST(ExpressionEval, ErrorsNameTheirToken)
{
    CExpressionEval evaluator = withVariables();
    expectErrors(evaluator, {
                                {"x+1", CExpressionEval::InvalidToken, "x"},
                                {"2^3", CExpressionEval::InvalidToken, "2^3"},
                                {"2e", CExpressionEval::InvalidToken, "2e"},
                                {"1..2", CExpressionEval::InvalidToken, "1..2"},
                                {"foo(1)", CExpressionEval::InvalidFunctionName, "foo"},
                                {"sqrt(4)", CExpressionEval::InvalidFunctionName, "sqrt"},
                                {"abs(1,2)", CExpressionEval::InvalidArgumentCount, "abs"},
                                {"fmax(1,5,2)", CExpressionEval::InvalidArgumentCount, "fmax"},
                                {"abs(2", CExpressionEval::InvalidFunctionArguments, "abs"},
                                {"abs(x)", CExpressionEval::InvalidFunctionArguments, "x"},
                                {"fmax(1 2, 3)", CExpressionEval::InvalidFunctionArguments, "1 2"},
                                {"2*(3", CExpressionEval::InvalidOperator, "("},
                                {"2)", CExpressionEval::InvalidOperator, ")"},
                                {"2(3)", CExpressionEval::MissingOperator, "("},
                                {"(2)3", CExpressionEval::MissingOperator, "3"},
                                {"2 3", CExpressionEval::MissingOperator, "3"},
                                {"FE LO", CExpressionEval::MissingOperator, "LO"},
                                {"", CExpressionEval::MissingOperand, ""},
                                {"   ", CExpressionEval::MissingOperand, ""},
                                {"2*", CExpressionEval::MissingOperand, "*"},
                                {"*2", CExpressionEval::MissingOperand, "*"},
                                {"-", CExpressionEval::MissingOperand, "-"},
                                {"()", CExpressionEval::MissingOperand, ")"},
                                {"(2+)", CExpressionEval::MissingOperand, ")"},
                                {"1/0", CExpressionEval::DivideByZero, "/"},
                                {"5%(2-2)", CExpressionEval::DivideByZero, "%"},
                                {"fmax(1/0, 2)", CExpressionEval::InvalidFunctionArguments, "1/0"},
                            });
}

TEST(ExpressionEval, NestingIsBounded)
{
    CExpressionEval evaluator;
    const auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    int error = -1;
    EXPECT_EQ(evaluator.Evaluate(nested(CExpressionEval::MaxNesting, "(", ")"), error), 1);
    EXPECT_EQ(error, 0);
    evaluator.Evaluate(nested(CExpressionEval::MaxNesting + 1, "(", ")"), error);
    EXPECT_EQ(error, CExpressionEval::NestingTooDeep);
    EXPECT_EQ(evaluator.Evaluate(nested(CExpressionEval::MaxNesting, "abs(", ")"), error), 1);
    EXPECT_EQ(error, 0);
    // A shared template file may hold anything: a hundred thousand levels end in an error.
    evaluator.Evaluate(nested(100000, "abs(", ")"), error);
    EXPECT_EQ(error, CExpressionEval::NestingTooDeep);
    evaluator.Evaluate(nested(100000, "(", ")"), error);
    EXPECT_EQ(error, CExpressionEval::NestingTooDeep);
}

TEST(ExpressionEval, FunctionGroups)
{
    CExpressionEval evaluator(CExpressionEval::AllGroups);
    expectValues(evaluator, {
                                {"deg2rad(180)", std::numbers::pi},
                                {"rad2deg(deg2rad(90))", 90},
                                {"deg2centdeg(90)", 100},
                                {"rad2centdeg(deg2rad(90))", 100},
                                {"atan2(1,1)", std::numbers::pi / 4},
                                {"sqrt(16)+cbrt(27)", 7},
                                {"pow(2,10)", 1024},
                                {"hypot(3,4)", 5},
                                {"dot(1,2,3,4)", 11},
                                {"round(2.5)+round(-2.5)", 0},
                                {"round(2.5)", 3},
                                {"ceil(1.2)+floor(1.8)+trunc(-1.7)", 2},
                                {"log10(1000)+log2(8)", 6},
                                {"lerp(0,10,0.25)", 2.5},
                                {"linter(0,0,10,100,5)", 50},
                                {"dist(0,0,3,4)", 5},
                            });
    expectErrors(evaluator, {
                                {"log(0)", CExpressionEval::DivideByZero, ""},
                                {"log(-1)", CExpressionEval::NotANumber, ""},
                                {"exp(1000)", CExpressionEval::Overflow, ""},
                                {"pow(10,400)", CExpressionEval::Overflow, ""},
                                {"hypot(1.5e308,1.5e308)", CExpressionEval::Overflow, ""},
                            });
    int error = -1;
    {
        const ScopedClockAndGuids clock(QDateTime::fromSecsSinceEpoch(1600000000));
        EXPECT_EQ(evaluator.Evaluate("time()", error), 1600000000.0);
    }
    EXPECT_EQ(error, 0);
    CExpressionEval trigonometryOnly(CExpressionEval::Trigonometry);
    trigonometryOnly.Evaluate("sqrt(4)", error);
    EXPECT_EQ(error, CExpressionEval::InvalidFunctionName);
}

TEST(ExpressionEval, ErrorTexts)
{
    CExpressionEval evaluator;
    const struct
    {
        const char* expression;
        const char* text;
    } cases[] = {
        {"2*(3", "Invalid operator '('"},
        {"x", "Invalid token 'x'"},
        {"abs(2", "Invalid function arguments 'abs'"},
        {"foo(1)", "Invalid function name 'foo'"},
        {"abs(1,2)", "Invalid number of arguments for function 'abs'"},
        {"1/0", "Divide by zero error on expression"},
        {"2(3)", "Missing operator before '('"},
        {"", "An operand is missing in the expression"},
    };
    for (const auto& c : cases) {
        int error = 0;
        evaluator.Evaluate(c.expression, error);
        EXPECT_EQ(evaluator.GetErrorText(error).toStdString(), c.text) << c.expression;
    }
    EXPECT_EQ(evaluator.GetErrorText(0), QString());
    EXPECT_EQ(evaluator.GetErrorText(CExpressionEval::NotANumber),
              QStringLiteral("An operation gave a not valid numeric result (NaN)."));
    EXPECT_EQ(evaluator.GetErrorText(CExpressionEval::Overflow), QStringLiteral("An operation gave an Overflow error"));
    EXPECT_EQ(evaluator.GetErrorText(99), QStringLiteral("Unknown error"));
}

TEST(ExpressionEval, Variables)
{
    const struct
    {
        const char* name;
        bool valid;
    } names[] = {{"", false}, {"2x", false}, {"a b", false}, {"-x", false}, {"*x", false},
                 {"FE", true}, {"sin", true}, {"a+b", true}, {"_x1", true}};
    for (const auto& n : names)
        EXPECT_EQ(CExpressionEval::IsValidVariableName(n.name), n.valid) << n.name;

    CExpressionEval evaluator;
    EXPECT_EQ(evaluator.AddVariable("FE", 2.0), 1);
    EXPECT_EQ(evaluator.AddVariable("FE", 9.0), 0);
    EXPECT_EQ(evaluator.AddVariable("2x", 1.0), 0);
    EXPECT_FALSE(evaluator.HasVariable("2x"));
    EXPECT_FALSE(evaluator.SetVariableValue("LO", 1.0));
    EXPECT_FALSE(evaluator.HasVariable("fe"));
    int error = -1;
    EXPECT_EQ(evaluator.Evaluate("FE", error), 2.0);
    EXPECT_TRUE(evaluator.SetVariableValue("FE", 3.0));
    EXPECT_EQ(evaluator.Evaluate("FE*2", error), 6.0);
}

TEST(ExpressionEval, CopiesOutliveTheirSource)
{
    auto source = std::make_unique<CExpressionEval>(CExpressionEval::Powers);
    source->AddVariable("FE", 3.0);
    CExpressionEval copy;
    copy = *source;
    source.reset();
    int error = -1;
    EXPECT_EQ(copy.Evaluate("pow(FE,2)+1/2", error), 9.5);
    EXPECT_EQ(error, 0);
}
