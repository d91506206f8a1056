#pragma once

#include <QString>
#include <QtGlobal>

namespace LayoutMatrixSpace {

// One token of a logic-block expression: its kind and its text as stored.
struct LogicParam
{
    // The kinds; a token read from a file may hold any other byte.
    enum Kind : quint8 { Operator = 0, Operand = 1, Parenthesis = 2 };

    quint8 OpType = Operator;
    QString Val;

    bool operator==(const LogicParam& other) const = default;
};

} // namespace LayoutMatrixSpace
