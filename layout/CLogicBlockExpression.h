#pragma once

#include "layout/CLayoutObjectList.h"
#include "layout/LogicParam.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "platform/MfcCollections.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

// A logic block's Boolean expression over layout elements, such as "(12 AND 14) OR 15.DF02",
// kept as the tokens the user wrote. It is checked and rewritten, never evaluated, so no
// operator precedence exists. Operands name elements by id, optionally followed by "." and
// "DF" with the number of a detection field.
class CLogicBlockExpression : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CLogicBlockExpression)

public:
    using ParamList = CList<LogicParam, const LogicParam&>;
    using Position = ParamList::iterator;
    // Element id -> detection-field numbers, 0 standing for the element itself.
    using InputMap = std::map<long, std::set<long>>;
    // Element id -> input number of the Tryvo tool.
    using TryvoPairs = std::vector<std::pair<long, qint16>>;

    // The results of ParseStringToExpr.
    enum ParseResult {
        Parsed = 0,
        OpenAfterOperand = 1,   // "(" after an operand or after ")"
        CloseWithoutOpen = 2,   // ")" with no "(" left open
        CloseMisplaced = 3,     // ")" first, after "(" or after an operator
        OperandAfterOperand = 4, // an operand after an operand or after ")"
        UnknownToken = 5,
        Incomplete = 6          // nothing written, or parentheses left open
    };

    CLogicBlockExpression();
    CLogicBlockExpression(const CLogicBlockExpression& source);
    CLogicBlockExpression& operator=(const CLogicBlockExpression& source);
    ~CLogicBlockExpression() override;

    // Class record, a 32-bit token count, then per token its kind byte and its text.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    virtual void DeepCopy(const CLogicBlockExpression& source);

    Position AddParam(const LogicParam& param);
    ParamList& GetParameters() { return m_params; }
    const ParamList& GetParameters() const { return m_params; }
    // 0 when there is no token.
    int GetLastParam(LogicParam& param) const;
    // -1 when there is no token.
    int GetLastParamType() const;
    void RemoveLastParam();
    void Reset();
    int GetParamCount() const { return int(m_params.size()); }
    // Tokens of any kind whose text is exactly this one.
    int GetParamCount(QString text) const;
    // As last built: editing the tokens does not refresh it, renumbering them does.
    const QString& GetExpression() const { return m_expression; }
    // At least one operand and as many "(" as other parentheses; operator places are not checked.
    int IsValid() const;

    // Replaces the tokens by those of the text, whatever its case. On errors 1 to 5 the tokens
    // are dropped and offending gets the failing token's text; on error 6 the tokens read stay.
    int ParseStringToExpr(const QString& text, LogicParam& offending);
    // Rebuilds the expression text and hands it out; always 1.
    int ComputeExp(QString& text);
    // The text with the elements' user codes; see BuildExpressionAsStrByUserCode.
    int ComputeExp(QString& text, int& missingUserCodes, const CLayoutObjectList& objects,
                   const QString& placeholder) const;

    // The number of distinct element ids; operands whose numbers do not fit 32 bits are left out.
    int GetInputListAsNumbers(InputMap& inputs) const;
    // Removes the operands of that element, leaving the operators and parentheses around
    // them; the number removed.
    int RemoveParamInput(long id);
    // Gives the operands of oldId the new id, keeping their detection fields; the number changed.
    int ReplaceInputId(long oldId, long newId);
    // Each operand whose id the map holds takes the mapped id, once: an id that is both an old
    // and a new one is not renumbered twice. The number changed.
    int ReplaceInputIds(const std::map<long, long>& newIds);
    // Operators as "&", "|", "^" and "!", operands by their Tryvo input numbers (their own ids
    // when no pair is given). Detection fields, unknown operators and ids without a pair fail (0).
    int ConvertExpToTryvo(QString& text, const TryvoPairs& pairs) const;

protected:
    void BuildExpressionAsStr();
    // Each operand replaced by the user code of its element, searched in objects and inside
    // their containers; an element without a user code gets the placeholder and is counted.
    // An element not found, or an id beyond 32 bits, gives an empty text and 0.
    int BuildExpressionAsStrByUserCode(int& missingUserCodes, const CLayoutObjectList& objects, QString& text,
                                       const QString& placeholder) const;
    // "Parameter" elements, each with "OpType" and "Val".
    XMLNode* SerializerForParamList(const char* name, XMLNode* node, int storing, NodeWriter* writer);

private:
    // 0 for no operand or a number beyond 32 bits; 1 for the element itself (field set to 0
    // when a "." follows the id, else left alone); 2 for a detection field.
    static int ParseOperandToken(const LogicParam& token, long& id, long& field);

    ParamList m_params;
    QString m_expression;
};

} // namespace LayoutMatrixSpace
