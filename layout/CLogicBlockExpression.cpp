#include "layout/CLogicBlockExpression.h"

#include "layout/CLayoutContainer.h"
#include "platform/CArchive.h"

#include <QStringView>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLogicBlockExpression, CObject, 2)

namespace {

// A kind byte and the shortest string form (the one-byte length of an empty 8-bit text).
constexpr quint64 SmallestStoredToken = 2;

// The signed decimal number a text begins with, read as atol reads it: blanks skipped, an
// optional sign, digits up to the first other character, 0 when there are none. A number
// beyond 32 bits has no value.
std::optional<qint32> logicLeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

// The id of an operand: the number before its first ".".
std::optional<qint32> logicOperandId(const LogicParam& token)
{
    return logicLeadingNumber(token.Val);
}

bool isLogicOperator(const QString& text)
{
    return text == u"AND" || text == u"OR" || text == u"NOT" || text == u"XOR";
}

bool isLogicParenthesis(const LogicParam& token)
{
    return token.Val == u"(" || token.Val == u")";
}

// Writes the tokens through textOf with a blank after each token but the last and the
// parentheses; false as soon as textOf refuses a token, with the text written so far.
template <class TextOf>
bool joinLogicTokens(const CLogicBlockExpression::ParamList& tokens, QString& text, TextOf textOf)
{
    text.clear();
    for (auto token = tokens.begin(); token != tokens.end(); ++token) {
        QString part;
        if (!textOf(*token, part))
            return false;
        text += part;
        if (std::next(token) != tokens.end() && !isLogicParenthesis(*token))
            text += u' ';
    }
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    return true;
}

// The tokens of a text: runs of characters between white space.
std::vector<QString> logicWords(const QString& text)
{
    std::vector<QString> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text[i].isSpace();
        if (!blank && start < 0)
            start = i;
        else if (blank && start >= 0) {
            words.push_back(text.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

// The grammar the parser checks: what a token may follow.
class LogicTokenReader
{
public:
    explicit LogicTokenReader(CLogicBlockExpression::ParamList& tokens) : m_tokens(tokens) {}

    // Appends the token, or gives the error code that refuses it.
    int Read(const QString& word)
    {
        if (word == u"(") {
            if (!startsOperand())
                return CLogicBlockExpression::OpenAfterOperand;
            ++m_opened;
            return append(LogicParam::Parenthesis, word);
        }
        if (word == u")") {
            if (!endsOperand())
                return CLogicBlockExpression::CloseMisplaced;
            if (m_closed >= m_opened)
                return CLogicBlockExpression::CloseWithoutOpen;
            ++m_closed;
            return append(LogicParam::Parenthesis, word);
        }
        if (const auto number = logicLeadingNumber(word); number && *number > 0) {
            if (!startsOperand())
                return CLogicBlockExpression::OperandAfterOperand;
            return append(LogicParam::Operand, word);
        }
        if (isLogicOperator(word))
            return append(LogicParam::Operator, word);
        return CLogicBlockExpression::UnknownToken;
    }

    bool Balanced() const { return m_opened == m_closed; }

private:
    int append(LogicParam::Kind kind, const QString& word)
    {
        m_tokens.push_back(LogicParam{kind, word});
        return CLogicBlockExpression::Parsed;
    }
    // First, after "(" or after an operator.
    bool startsOperand() const
    {
        return m_tokens.empty() || m_tokens.back().OpType == LogicParam::Operator || m_tokens.back().Val == u"(";
    }
    // After an operand or after ")".
    bool endsOperand() const
    {
        return !m_tokens.empty() && (m_tokens.back().OpType == LogicParam::Operand || m_tokens.back().Val == u")");
    }

    CLogicBlockExpression::ParamList& m_tokens;
    int m_opened = 0;
    int m_closed = 0;
};

const CLayoutElement* findLogicInput(const CLayoutObjectList& objects, long id)
{
    for (CLayoutObject* object : objects) {
        // A container is looked into and never matches by its own id.
        if (const auto* container = dynamic_cast<const CLayoutContainer*>(object)) {
            if (const CLayoutElement* element = container->FindById(id))
                return element;
        } else if (const auto* element = dynamic_cast<const CLayoutElement*>(object); element && element->GetId() == id) {
            return element;
        }
    }
    return nullptr;
}

QString tryvoOperator(const QString& text)
{
    static const std::pair<const char16_t*, const char16_t*> operators[] = {
        {u"AND", u"&"}, {u"OR", u"|"}, {u"XOR", u"^"}, {u"NOT", u"!"}};
    for (const auto& [name, symbol] : operators) {
        if (text.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(symbol);
    }
    return QString();
}

} // namespace

CLogicBlockExpression::CLogicBlockExpression()
{
    RegisterObjectClass(*this);
}

CLogicBlockExpression::CLogicBlockExpression(const CLogicBlockExpression& source)
    : CObject(), ISerializableObject(source)
{
    RegisterObjectClass(*this);
    DeepCopy(source);
}

CLogicBlockExpression& CLogicBlockExpression::operator=(const CLogicBlockExpression& source)
{
    DeepCopy(source);
    return *this;
}

CLogicBlockExpression::~CLogicBlockExpression() = default;

void CLogicBlockExpression::DeepCopy(const CLogicBlockExpression& source)
{
    if (&source == this)
        return;
    m_params = source.m_params;
}

CLogicBlockExpression::Position CLogicBlockExpression::AddParam(const LogicParam& param)
{
    return m_params.insert(m_params.end(), param);
}

int CLogicBlockExpression::GetLastParam(LogicParam& param) const
{
    if (m_params.empty())
        return 0;
    param = m_params.back();
    return 1;
}

int CLogicBlockExpression::GetLastParamType() const
{
    return m_params.empty() ? -1 : m_params.back().OpType;
}

void CLogicBlockExpression::RemoveLastParam()
{
    if (!m_params.empty())
        m_params.pop_back();
}

void CLogicBlockExpression::Reset()
{
    m_params.clear();
}

int CLogicBlockExpression::GetParamCount(QString text) const
{
    return int(std::count_if(m_params.begin(), m_params.end(), [&](const LogicParam& p) { return p.Val == text; }));
}

int CLogicBlockExpression::IsValid() const
{
    int opening = 0, closing = 0, operands = 0;
    for (const LogicParam& token : m_params) {
        if (token.OpType == LogicParam::Operand)
            ++operands;
        else if (token.OpType == LogicParam::Parenthesis)
            ++(token.Val == u"(" ? opening : closing);
    }
    return !m_params.empty() && opening == closing && operands > 0 ? 1 : 0;
}

int CLogicBlockExpression::ParseStringToExpr(const QString& text, LogicParam& offending)
{
    // Parentheses are tokens even when written without blanks.
    QString spaced = text;
    spaced.replace(u'(', QStringLiteral(" ( ")).replace(u')', QStringLiteral(" ) "));
    spaced = spaced.toUpper();

    m_params.clear();
    LogicTokenReader reader(m_params);
    for (const QString& word : logicWords(spaced)) {
        if (const int error = reader.Read(word)) {
            m_params.clear();
            offending.Val = word;
            return error;
        }
    }
    return !reader.Balanced() || m_params.empty() ? Incomplete : Parsed;
}

void CLogicBlockExpression::BuildExpressionAsStr()
{
    joinLogicTokens(m_params, m_expression, [](const LogicParam& token, QString& part) {
        part = token.Val;
        return true;
    });
}

int CLogicBlockExpression::BuildExpressionAsStrByUserCode(int& missingUserCodes, const CLayoutObjectList& objects,
                                                          QString& text, const QString& placeholder) const
{
    missingUserCodes = 0;
    const bool built = joinLogicTokens(m_params, text, [&](const LogicParam& token, QString& part) {
        if (token.OpType != LogicParam::Operand) {
            part = token.Val;
            return true;
        }
        const auto id = logicOperandId(token);
        const CLayoutElement* element = id ? findLogicInput(objects, *id) : nullptr;
        if (!element)
            return false;
        part = element->GetUserCode();
        if (part.isEmpty()) {
            part = placeholder;
            ++missingUserCodes;
        }
        return true;
    });
    if (!built)
        text.clear();
    return built ? 1 : 0;
}

int CLogicBlockExpression::ComputeExp(QString& text)
{
    BuildExpressionAsStr();
    text = m_expression;
    return 1;
}

int CLogicBlockExpression::ComputeExp(QString& text, int& missingUserCodes, const CLayoutObjectList& objects,
                                      const QString& placeholder) const
{
    return BuildExpressionAsStrByUserCode(missingUserCodes, objects, text, placeholder);
}

int CLogicBlockExpression::ParseOperandToken(const LogicParam& token, long& id, long& field)
{
    if (token.OpType != LogicParam::Operand)
        return 0;
    const auto number = logicOperandId(token);
    if (!number)
        return 0;
    const qsizetype dot = token.Val.indexOf(u'.');
    if (dot < 0) {
        id = *number;
        return 1;
    }
    const QStringView suffix = QStringView(token.Val).mid(dot + 1);
    if (suffix.size() > 2 && suffix.startsWith(u"DF")) {
        const auto fieldNumber = logicLeadingNumber(suffix.mid(2));
        if (!fieldNumber)
            return 0;
        id = *number;
        field = *fieldNumber;
        return 2;
    }
    id = *number;
    field = 0;
    return 1;
}

int CLogicBlockExpression::GetInputListAsNumbers(InputMap& inputs) const
{
    inputs.clear();
    for (const LogicParam& token : m_params) {
        long id = 0, field = 0;
        if (ParseOperandToken(token, id, field))
            inputs[id].insert(field);
    }
    return int(inputs.size());
}

// Operands are matched by the id that the input list reports for them, so that "012" or
// "12.DF01" go with element 12 while "15.12" stays with element 15.
int CLogicBlockExpression::RemoveParamInput(long id)
{
    return int(m_params.remove_if([id](const LogicParam& token) {
        const auto operandId = token.OpType == LogicParam::Operand ? logicOperandId(token) : std::nullopt;
        return operandId && *operandId == id;
    }));
}

int CLogicBlockExpression::ReplaceInputId(long oldId, long newId)
{
    return ReplaceInputIds({{oldId, newId}});
}

int CLogicBlockExpression::ReplaceInputIds(const std::map<long, long>& newIds)
{
    int changed = 0;
    for (LogicParam& token : m_params) {
        if (token.OpType != LogicParam::Operand)
            continue;
        const auto id = logicOperandId(token);
        const auto renumbered = id ? newIds.find(*id) : newIds.end();
        if (renumbered == newIds.end())
            continue;
        const qsizetype dot = token.Val.indexOf(u'.');
        token.Val = QString::number(renumbered->second) + (dot < 0 ? QString() : token.Val.mid(dot));
        ++changed;
    }
    // The stored text is what the project file and the reports show: it names the new ids too.
    if (changed)
        BuildExpressionAsStr();
    return changed;
}

int CLogicBlockExpression::ConvertExpToTryvo(QString& text, const TryvoPairs& pairs) const
{
    return joinLogicTokens(m_params, text, [&](const LogicParam& token, QString& part) {
        switch (token.OpType) {
        case LogicParam::Operator:
            part = tryvoOperator(token.Val);
            return !part.isEmpty();
        case LogicParam::Parenthesis:
            part = token.Val;
            return true;
        case LogicParam::Operand: {
            if (token.Val.contains(u'.'))
                return false;
            if (pairs.empty()) {
                part = token.Val;
                return true;
            }
            const auto id = logicOperandId(token);
            const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                           [&](const auto& entry) { return id && entry.first == *id; });
            if (pair == pairs.end())
                return false;
            part = QString::number(pair->second);
            return true;
        }
        }
        return false;
    }) ? 1 : 0;
}

void CLogicBlockExpression::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        ar << quint32(m_params.size());
        for (const LogicParam& token : m_params)
            ar << token.OpType << token.Val;
        return;
    }
    m_params.clear();
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestStoredToken);
    for (quint32 i = 0; i < count; ++i) {
        LogicParam token;
        ar >> token.OpType >> token.Val;
        m_params.push_back(std::move(token));
    }
    BuildExpressionAsStr();
}

int CLogicBlockExpression::MapMembersOfClassToXML()
{
    MapMemberToXMLNodeByFunction(
        &m_params,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerForParamList(name, node, storing, writer);
        },
        "ParameterLst");
    return 1;
}

XMLNode* CLogicBlockExpression::SerializerForParamList(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer)
        return nullptr;
    if (storing) {
        for (const LogicParam& token : m_params) {
            writer->AddNode(1, "Parameter");
            writer->AddNode(1, "OpType", unsigned(token.OpType));
            writer->AddNode(1, "Val", token.Val);
            writer->PopNode();
        }
        return nullptr;
    }
    m_params.clear();
    // From the first "Parameter" on every element is a token, whatever its name, as the
    // framework reads its sequences.
    for (XMLNode* item = firstElement(node, "Parameter"); item; item = nextElement(item)) {
        XMLNode* kind = firstElement(item);
        if (!kind || std::string_view(kind->name(), kind->name_size()) != "OpType")
            continue;
        unsigned kindValue = 0;
        LogicParam token;
        if (!writer->LoadNode(kind, kindValue) || kindValue > 0xFF || !writer->LoadNode(nextElement(kind), token.Val))
            continue;
        token.OpType = quint8(kindValue);
        m_params.push_back(std::move(token));
    }
    BuildExpressionAsStr();
    return node;
}

} // namespace LayoutMatrixSpace
