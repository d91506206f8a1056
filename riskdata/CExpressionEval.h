#pragma once

#include <QString>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// Evaluates the infix formula of a scoring function factor: numbers, named variables,
// the binary operators + - * / %, a leading sign, parentheses and named functions, by
// operator precedence with a value stack and an operator stack. Formulas come from
// template files that users share, so every failure is an error code, never a crash:
// stacks are checked before they are popped and nesting is bounded.
class CExpressionEval
{
public:
    enum ErrorCode : int {
        NoError = 0,
        InvalidOperator = 1,
        InvalidToken = 2,
        InvalidFunctionArguments = 3,
        InvalidFunctionName = 4,
        InvalidArgumentCount = 5,
        DivideByZero = 6,
        NotANumber = 7,
        Overflow = 8,
        MissingOperator = 9,
        MissingOperand = 10,
        NestingTooDeep = 11,
    };

    // Groups of functions beyond the basic four ("fmax", "fmin", "fdim", "abs").
    enum FunctionGroup : unsigned {
        Trigonometry = 0x01,
        Powers = 0x02,
        Rounding = 0x04,
        Time = 0x10,
        Interpolation = 0x20,
        AllGroups = 0x3F,
    };

    // Parentheses and function calls deeper than this are refused.
    static constexpr int MaxNesting = 64;

    // The operations keep no state of the evaluator, so copies can share them.
    using Operation = double (*)(double left, double right, int& error);
    using Function = double (*)(const std::vector<double>& arguments, int& error);

    struct OperatorInfo
    {
        quint8 precedence = 0;
        Operation operation = nullptr;
    };
    struct FunctionInfo
    {
        quint8 argumentCount = 0;
        Function operation = nullptr;
    };

    CExpressionEval();
    explicit CExpressionEval(unsigned groups);

    // 1 when the name is valid and new, which is then added with the value; else 0.
    int AddVariable(const std::string& name, double value);
    bool HasVariable(const std::string& name) const;
    // False when there is no such variable.
    bool SetVariableValue(const std::string& name, double value);
    // Not empty, no blank, not starting with a digit or an operator character.
    static bool IsValidVariableName(const std::string& name);

    // The value of the expression with error 0, or a code of ErrorCode; the value is
    // meaningless after an error.
    double Evaluate(const std::string& expression, int& error);
    // The text of a code, naming the token of the last error of this evaluator.
    QString GetErrorText(int code) const;
    const std::string& GetErrorToken() const { return m_errorToken; }
    int GetErrorPosition() const { return m_errorPosition; }

private:
    struct Scan;

    void addFunctionGroups(unsigned groups);
    double evaluate(const std::string& expression, int& error, int depth);
    // Steps of evaluate for one token each; false stops the scan with the error set.
    bool scanOpening(Scan& scan);
    bool scanClosing(Scan& scan);
    bool scanOperator(Scan& scan);
    bool scanNumber(Scan& scan);
    bool scanName(Scan& scan);
    bool applyTopOperator(Scan& scan, bool namesOperator);
    bool finish(Scan& scan);
    bool fail(Scan& scan, int code, const std::string& token, std::size_t position);

    static std::size_t GetTokenLength(const std::string& text, std::size_t start);
    static bool ParseNumber(const std::string& token, double& value);
    double ApplyOperator(double left, double right, char op, int& error) const;
    double EvaluateFunctionCall(const std::string& arguments, const std::string& name, int& error, int depth);
    static std::vector<std::string> SplitArguments(const std::string& arguments);
    double CallFunction(const std::string& name, const std::vector<double>& values, int& error);
    bool isOperatorChar(char c) const { return m_operators.count(c) != 0; }

    std::map<std::string, double> m_variables;
    std::unordered_map<char, OperatorInfo> m_operators;
    std::map<std::string, FunctionInfo> m_functions;
    std::string m_errorToken;
    int m_errorPosition = 0;
};
