#include "riskdata/CExpressionEval.h"

#include "platform/IClock.h"
#include "platform/Windows1252.h"
#include "serialization/AsciiDigit.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Arguments = std::vector<double>;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr char OperatorChars[] = "+-*/%";
// The sign in front of a parenthesis or a name; it binds tighter than any binary operator.
constexpr char Negation = '~';
constexpr quint8 NegationPrecedence = 3;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isStaticOperatorChar(char c)
{
    return c != '\0' && std::char_traits<char>::find(OperatorChars, sizeof(OperatorChars) - 1, c) != nullptr;
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// The result, with error 8 when it overflowed to +infinity.
double checkOverflow(double value, int& error)
{
    if (value == Infinity)
        error = CExpressionEval::Overflow;
    return value;
}

template <double (*F)(double)>
double logarithm(const Arguments& a, int& error)
{
    if (a[0] > 0)
        return F(a[0]);
    if (a[0] == 0) {
        error = CExpressionEval::DivideByZero;
        return Infinity;
    }
    error = CExpressionEval::NotANumber;
    return NaN;
}

double naturalLog(double x)
{
    return std::log(x);
}
double binaryLog(double x)
{
    return std::log2(x);
}
double decimalLog(double x)
{
    return std::log10(x);
}

double divide(double left, double right, int& error)
{
    if (right == 0) {
        error = CExpressionEval::DivideByZero;
        return Infinity;
    }
    return left / right;
}

double remainder(double left, double right, int& error)
{
    if (right == 0) {
        error = CExpressionEval::DivideByZero;
        return Infinity;
    }
    return std::fmod(left, right);
}

struct FunctionRow
{
    const char* name;
    quint8 argumentCount;
    CExpressionEval::Function operation;
};

const FunctionRow BasicFunctions[] = {
    {"fmax", 2, [](const Arguments& a, int&) { return std::fmax(a[0], a[1]); }},
    {"fmin", 2, [](const Arguments& a, int&) { return std::fmin(a[0], a[1]); }},
    {"fdim", 2, [](const Arguments& a, int& e) { return checkOverflow(std::fdim(a[0], a[1]), e); }},
    {"abs", 1, [](const Arguments& a, int&) { return std::fabs(a[0]); }},
};

const FunctionRow TrigonometryFunctions[] = {
    {"rad2deg", 1, [](const Arguments& a, int&) { return a[0] * 57.29577951308232; }},
    {"rad2centdeg", 1, [](const Arguments& a, int&) { return a[0] * 200.0 / std::numbers::pi; }},
    {"deg2rad", 1, [](const Arguments& a, int&) { return a[0] * std::numbers::pi / 180.0; }},
    {"deg2centdeg", 1, [](const Arguments& a, int&) { return a[0] * 200.0 / 180.0; }},
    {"sin", 1, [](const Arguments& a, int&) { return std::sin(a[0]); }},
    {"sinh", 1, [](const Arguments& a, int&) { return std::sinh(a[0]); }},
    {"cos", 1, [](const Arguments& a, int&) { return std::cos(a[0]); }},
    {"cosh", 1, [](const Arguments& a, int&) { return std::cosh(a[0]); }},
    {"tan", 1, [](const Arguments& a, int&) { return std::tan(a[0]); }},
    {"asin", 1, [](const Arguments& a, int&) { return std::asin(a[0]); }},
    {"acos", 1, [](const Arguments& a, int&) { return std::acos(a[0]); }},
    {"atan", 1, [](const Arguments& a, int&) { return std::atan(a[0]); }},
    {"atan2", 2, [](const Arguments& a, int&) { return std::atan2(a[0], a[1]); }},
};

const FunctionRow PowerFunctions[] = {
    {"sqrt", 1, [](const Arguments& a, int&) { return std::sqrt(a[0]); }},
    {"cbrt", 1, [](const Arguments& a, int&) { return std::cbrt(a[0]); }},
    {"pow", 2, [](const Arguments& a, int& e) { return checkOverflow(std::pow(a[0], a[1]), e); }},
    {"hypot", 2, [](const Arguments& a, int& e) { return checkOverflow(std::hypot(a[0], a[1]), e); }},
    {"dot", 4, [](const Arguments& a, int&) { return a[0] * a[2] + a[1] * a[3]; }},
};

const FunctionRow RoundingFunctions[] = {
    {"ceil", 1, [](const Arguments& a, int&) { return std::ceil(a[0]); }},
    {"floor", 1, [](const Arguments& a, int&) { return std::floor(a[0]); }},
    {"trunc", 1, [](const Arguments& a, int&) { return std::trunc(a[0]); }},
    {"round", 1, [](const Arguments& a, int&) { return std::round(a[0]); }},
    {"exp", 1, [](const Arguments& a, int& e) { return checkOverflow(std::exp(a[0]), e); }},
    {"log", 1, logarithm<naturalLog>},
    {"log2", 1, logarithm<binaryLog>},
    {"log10", 1, logarithm<decimalLog>},
};

const FunctionRow TimeFunctions[] = {
    {"time", 0, [](const Arguments&, int&) { return double(IClock::Current().Now().toSecsSinceEpoch()); }},
};

const FunctionRow InterpolationFunctions[] = {
    {"lerp", 3, [](const Arguments& a, int&) { return (1.0 - a[2]) * a[0] + a[2] * a[1]; }},
    {"linter", 5, [](const Arguments& a, int&) { return (a[3] - a[1]) / (a[2] - a[0]) * (a[4] - a[0]) + a[1]; }},
    {"dist", 4, [](const Arguments& a, int&) { return std::sqrt(std::pow(a[0] - a[2], 2) + std::pow(a[1] - a[3], 2)); }},
};

template <std::size_t N>
void addRows(std::map<std::string, CExpressionEval::FunctionInfo>& functions, const FunctionRow (&rows)[N])
{
    for (const FunctionRow& row : rows)
        functions[row.name] = {row.argumentCount, row.operation};
}

} // namespace

struct CExpressionEval::Scan
{
    enum class Last { None, Operand, Operator, Opening, Closing };

    Scan(const std::string& text, int& error, int depth) : text(text), error(error), depth(depth) {}

    const std::string& text;
    int& error;
    int depth;
    std::size_t position = 0;
    std::vector<double> values;
    std::vector<char> operators;
    Last last = Last::None;
    int openParentheses = 0;

    bool afterOperand() const { return last == Last::Operand || last == Last::Closing; }
};

CExpressionEval::CExpressionEval()
{
    m_operators = {
        {'+', {1, [](double l, double r, int&) { return l + r; }}},
        {'-', {1, [](double l, double r, int&) { return l - r; }}},
        {'*', {2, [](double l, double r, int&) { return l * r; }}},
        {'/', {2, divide}},
        {'%', {2, remainder}},
    };
    addRows(m_functions, BasicFunctions);
}

CExpressionEval::CExpressionEval(unsigned groups) : CExpressionEval()
{
    addFunctionGroups(groups);
}

void CExpressionEval::addFunctionGroups(unsigned groups)
{
    if (groups & Trigonometry)
        addRows(m_functions, TrigonometryFunctions);
    if (groups & Powers)
        addRows(m_functions, PowerFunctions);
    if (groups & Rounding)
        addRows(m_functions, RoundingFunctions);
    if (groups & Time)
        addRows(m_functions, TimeFunctions);
    if (groups & Interpolation)
        addRows(m_functions, InterpolationFunctions);
}

// ---------------------------------------------------------------- variables

int CExpressionEval::AddVariable(const std::string& name, double value)
{
    if (!IsValidVariableName(name) || HasVariable(name))
        return 0;
    m_variables.emplace(name, value);
    return 1;
}

bool CExpressionEval::HasVariable(const std::string& name) const
{
    return m_variables.count(name) != 0;
}

bool CExpressionEval::SetVariableValue(const std::string& name, double value)
{
    const auto found = m_variables.find(name);
    if (found == m_variables.end())
        return false;
    found->second = value;
    return true;
}

bool CExpressionEval::IsValidVariableName(const std::string& name)
{
    if (name.empty() || isAsciiDigit(name.front()) || isStaticOperatorChar(name.front()))
        return false;
    for (const char c : name) {
        if (isBlank(c))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- evaluation

double CExpressionEval::Evaluate(const std::string& expression, int& error)
{
    return evaluate(expression, error, 0);
}

double CExpressionEval::evaluate(const std::string& expression, int& error, int depth)
{
    Scan scan{expression, error, depth};
    error = NoError;
    if (depth > MaxNesting) {
        fail(scan, NestingTooDeep, {}, 0);
        return NaN;
    }
    while (scan.position < expression.size()) {
        const char c = expression[scan.position];
        const char next = scan.position + 1 < expression.size() ? expression[scan.position + 1] : '\0';
        bool scanned = true;
        if (isBlank(c))
            ++scan.position;
        else if (c == '(')
            scanned = scanOpening(scan);
        else if (c == ')')
            scanned = scanClosing(scan);
        else if (isAsciiDigit(c) || c == '.'
                 || (isSign(c) && !scan.afterOperand() && (isAsciiDigit(next) || next == '.')))
            scanned = scanNumber(scan);
        else if (isOperatorChar(c))
            scanned = scanOperator(scan);
        else
            scanned = scanName(scan);
        if (!scanned)
            return NaN;
    }
    return finish(scan) ? scan.values.back() : NaN;
}

bool CExpressionEval::fail(Scan& scan, int code, const std::string& token, std::size_t position)
{
    scan.error = code;
    m_errorToken = token;
    m_errorPosition = int(position);
    return false;
}

bool CExpressionEval::scanOpening(Scan& scan)
{
    // "2(3)" is no product: an operand needs an operator after it.
    if (scan.afterOperand())
        return fail(scan, MissingOperator, "(", scan.position);
    if (++scan.openParentheses > MaxNesting)
        return fail(scan, NestingTooDeep, "(", scan.position);
    scan.operators.push_back('(');
    scan.last = Scan::Last::Opening;
    ++scan.position;
    return true;
}

bool CExpressionEval::scanClosing(Scan& scan)
{
    if (scan.last == Scan::Last::Opening || scan.last == Scan::Last::Operator)
        return fail(scan, MissingOperand, ")", scan.position);
    while (!scan.operators.empty() && scan.operators.back() != '(') {
        if (!applyTopOperator(scan, false))
            return false;
    }
    if (scan.operators.empty())
        return fail(scan, InvalidOperator, ")", scan.position);
    scan.operators.pop_back();
    --scan.openParentheses;
    scan.last = Scan::Last::Closing;
    ++scan.position;
    return true;
}

bool CExpressionEval::scanOperator(Scan& scan)
{
    const char op = scan.text[scan.position];
    if (!scan.afterOperand()) {
        // A sign before a parenthesis or a name; a sign before a digit is part of the number.
        if (!isSign(op))
            return fail(scan, MissingOperand, std::string(1, op), scan.position);
        if (op == '-')
            scan.operators.push_back(Negation);
    } else {
        const quint8 precedence = m_operators.at(op).precedence;
        while (!scan.operators.empty()) {
            const char top = scan.operators.back();
            const quint8 topPrecedence =
                top == '(' ? 0 : (top == Negation ? NegationPrecedence : m_operators.at(top).precedence);
            if (topPrecedence < precedence || !applyTopOperator(scan, false))
                break;
        }
        if (scan.error != NoError)
            return false;
        scan.operators.push_back(op);
    }
    scan.last = Scan::Last::Operator;
    ++scan.position;
    return true;
}

bool CExpressionEval::scanNumber(Scan& scan)
{
    const std::size_t length = GetTokenLength(scan.text, scan.position);
    const std::string token = scan.text.substr(scan.position, length);
    if (scan.afterOperand())
        return fail(scan, MissingOperator, token, scan.position);
    double value = 0.0;
    if (!ParseNumber(token, value))
        return fail(scan, InvalidToken, token, scan.position);
    scan.values.push_back(value);
    scan.last = Scan::Last::Operand;
    scan.position += length;
    return true;
}

bool CExpressionEval::scanName(Scan& scan)
{
    const std::size_t length = GetTokenLength(scan.text, scan.position);
    const std::string name = scan.text.substr(scan.position, length);
    if (scan.afterOperand())
        return fail(scan, MissingOperator, name, scan.position);
    const std::size_t opening = scan.position + length;
    if (const auto variable = m_variables.find(name); variable != m_variables.end()) {
        scan.values.push_back(variable->second);
        scan.position = opening;
    } else if (opening < scan.text.size() && scan.text[opening] == '(') {
        std::size_t closing = opening;
        for (int balance = 0; closing < scan.text.size(); ++closing) {
            if (scan.text[closing] == '(')
                ++balance;
            else if (scan.text[closing] == ')' && --balance == 0)
                break;
        }
        if (closing >= scan.text.size())
            return fail(scan, InvalidFunctionArguments, name, opening);
        const double value =
            EvaluateFunctionCall(scan.text.substr(opening + 1, closing - opening - 1), name, scan.error, scan.depth + 1);
        if (scan.error != NoError) {
            m_errorPosition = int(closing + 1);
            return false;
        }
        scan.values.push_back(value);
        scan.position = closing + 1;
    } else {
        return fail(scan, InvalidToken, name, scan.position);
    }
    scan.last = Scan::Last::Operand;
    return true;
}

bool CExpressionEval::applyTopOperator(Scan& scan, bool namesOperator)
{
    const char op = scan.operators.back();
    scan.operators.pop_back();
    const std::string token = namesOperator ? std::string(1, op == Negation ? '-' : op) : std::string();
    const std::size_t operands = op == Negation ? 1 : 2;
    if (scan.values.size() < operands)
        return fail(scan, MissingOperand, std::string(1, op == Negation ? '-' : op), scan.position);
    const double right = scan.values.back();
    if (op == Negation) {
        scan.values.back() = -right;
        return true;
    }
    scan.values.pop_back();
    double& left = scan.values.back();
    left = ApplyOperator(left, right, op, scan.error);
    return scan.error == NoError || fail(scan, scan.error, token, scan.position);
}

bool CExpressionEval::finish(Scan& scan)
{
    while (!scan.operators.empty()) {
        if (scan.operators.back() == '(')
            return fail(scan, InvalidOperator, "(", scan.text.size());
        if (!applyTopOperator(scan, true))
            return false;
    }
    if (scan.values.empty())
        return fail(scan, MissingOperand, {}, scan.text.size());
    scan.error = NoError;
    return true;
}

// ---------------------------------------------------------------- tokens and calls

std::size_t CExpressionEval::GetTokenLength(const std::string& text, std::size_t start)
{
    std::size_t end = start;
    if (end < text.size() && isSign(text[end]))
        ++end;
    const std::size_t body = end;
    // Digits and decimal separators only, with a digit: a number whose exponent sign follows.
    const auto isMantissa = [&](std::size_t to) {
        bool digit = false;
        for (std::size_t i = body; i < to; ++i) {
            if (isAsciiDigit(text[i]))
                digit = true;
            else if (text[i] != '.' && text[i] != ',')
                return false;
        }
        return digit;
    };
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (isSign(c) && end > body && (text[end - 1] == 'e' || text[end - 1] == 'E') && isMantissa(end - 1))
            continue;
        if (isBlank(c) || c == '(' || c == ')' || isStaticOperatorChar(c))
            break;
    }
    return end - start;
}

// [sign] digits [(. or ,) digits] [(e or E) [sign] digits], with a digit in the mantissa.
bool CExpressionEval::ParseNumber(const std::string& token, double& value)
{
    std::string normalized;
    std::size_t i = 0;
    if (i < token.size() && isSign(token[i])) {
        if (token[i] == '-')
            normalized += '-';
        ++i;
    }
    bool mantissaDigits = false;
    for (; i < token.size() && isAsciiDigit(token[i]); ++i, mantissaDigits = true)
        normalized += token[i];
    if (i < token.size() && (token[i] == '.' || token[i] == ',')) {
        normalized += '.';
        for (++i; i < token.size() && isAsciiDigit(token[i]); ++i, mantissaDigits = true)
            normalized += token[i];
    }
    if (!mantissaDigits)
        return false;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        normalized += 'e';
        ++i;
        if (i < token.size() && isSign(token[i]))
            normalized += token[i++];
        const std::size_t digits = i;
        for (; i < token.size() && isAsciiDigit(token[i]); ++i)
            normalized += token[i];
        if (i == digits)
            return false;
    }
    if (i != token.size())
        return false;
    double parsed = 0.0;
    const char* last = normalized.data() + normalized.size();
    const auto [end, status] = std::from_chars(normalized.data(), last, parsed);
    if (status != std::errc() || end != last)
        return false;
    value = parsed;
    return true;
}

double CExpressionEval::ApplyOperator(double left, double right, char op, int& error) const
{
    const auto found = m_operators.find(op);
    if (found == m_operators.end()) {
        error = InvalidOperator;
        return Infinity;
    }
    error = NoError;
    return found->second.operation(left, right, error);
}

double CExpressionEval::EvaluateFunctionCall(const std::string& arguments, const std::string& name, int& error,
                                             int depth)
{
    std::vector<double> values;
    for (const std::string& argument : SplitArguments(arguments)) {
        int argumentError = NoError;
        const double value = evaluate(argument, argumentError, depth);
        if (argumentError != NoError) {
            error = argumentError == NestingTooDeep ? NestingTooDeep : InvalidFunctionArguments;
            m_errorToken = argument;
            return Infinity;
        }
        values.push_back(value);
    }
    return CallFunction(name, values, error);
}

// Cut at the commas outside nested parentheses; blank and empty pieces are dropped.
std::vector<std::string> CExpressionEval::SplitArguments(const std::string& arguments)
{
    std::vector<std::string> pieces;
    std::string piece;
    int balance = 0;
    const auto keep = [&] {
        const std::size_t first = piece.find_first_not_of(" \t\r\n");
        if (first != std::string::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(" \t\r\n") - first + 1));
        piece.clear();
    };
    for (const char c : arguments) {
        if (c == '(')
            ++balance;
        else if (c == ')')
            --balance;
        if (c == ',' && balance == 0)
            keep();
        else
            piece += c;
    }
    keep();
    return pieces;
}

double CExpressionEval::CallFunction(const std::string& name, const std::vector<double>& values, int& error)
{
    const auto found = m_functions.find(name);
    if (found == m_functions.end() || values.size() != found->second.argumentCount) {
        error = found == m_functions.end() ? InvalidFunctionName : InvalidArgumentCount;
        m_errorToken = name;
        return Infinity;
    }
    error = NoError;
    const double value = found->second.operation(values, error);
    if (error != NoError)
        m_errorToken.clear();
    return value;
}

QString CExpressionEval::GetErrorText(int code) const
{
    const QString token = fromWindows1252(QByteArrayView(m_errorToken.data(), qsizetype(m_errorToken.size())));
    const auto quoted = [&](const char* text) { return QString::fromLatin1(text) + token + QLatin1Char('\''); };
    switch (code) {
    case NoError:
        return {};
    case InvalidOperator:
        return quoted("Invalid operator '");
    case InvalidToken:
        return quoted("Invalid token '");
    case InvalidFunctionArguments:
        return quoted("Invalid function arguments '");
    case InvalidFunctionName:
        return quoted("Invalid function name '");
    case InvalidArgumentCount:
        return quoted("Invalid number of arguments for function '");
    case DivideByZero:
        return QStringLiteral("Divide by zero error on expression");
    case NotANumber:
        return QStringLiteral("An operation gave a not valid numeric result (NaN).");
    case Overflow:
        return QStringLiteral("An operation gave an Overflow error");
    case MissingOperator:
        return quoted("Missing operator before '");
    case MissingOperand:
        return QStringLiteral("An operand is missing in the expression");
    case NestingTooDeep:
        return QStringLiteral("The expression is nested too deeply");
    default:
        return QStringLiteral("Unknown error");
    }
}
