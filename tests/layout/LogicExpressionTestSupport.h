#pragma once

#include "layout/CLogicBlockExpression.h"

#include <gtest/gtest.h>

#include <QString>

#include <utility>
#include <vector>

namespace LogicTest {

using LayoutMatrixSpace::CLogicBlockExpression;
using LayoutMatrixSpace::LogicParam;

// A token as kind and text, for comparing token lists in one expectation.
using Token = std::pair<int, QString>;
using Tokens = std::vector<Token>;

inline Tokens tokensOf(const CLogicBlockExpression& expression)
{
    Tokens tokens;
    for (const LogicParam& param : expression.GetParameters())
        tokens.emplace_back(param.OpType, param.Val);
    return tokens;
}

// An expression made of the given tokens, as the dialogs build one.
inline CLogicBlockExpression builtExpression(const Tokens& tokens)
{
    CLogicBlockExpression expression;
    for (const auto& [kind, text] : tokens)
        expression.AddParam(LogicParam{quint8(kind), text});
    return expression;
}

// The expression of a text that must parse.
inline CLogicBlockExpression parsedExpression(const QString& text)
{
    CLogicBlockExpression expression;
    LogicParam offending;
    EXPECT_EQ(expression.ParseStringToExpr(text, offending), CLogicBlockExpression::Parsed) << qPrintable(text);
    return expression;
}

} // namespace LogicTest
