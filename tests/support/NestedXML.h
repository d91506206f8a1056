#pragma once

#include "serialization/XMLNestingScanner.h"

#include <QByteArray>

// Elements nested levels deep, each the only child of the one around it: the shape of a file
// that exhausts the stack of a parser that descends once per level.
inline QByteArray nestedElements(int levels)
{
    return QByteArray("<n>").repeated(levels) + QByteArray("</n>").repeated(levels);
}

// Files nested to the limit are read; one level more, or a hundred thousand, are refused.
struct NestingCase
{
    int depth;
    bool read;
};
inline constexpr NestingCase NestingCases[] = {
    {MaxXMLNestingDepth, true}, {MaxXMLNestingDepth + 1, false}, {100000, false}};

// What the readers say of a file nested too deep.
inline constexpr char NestedTooDeep[] = "elements nested too deep";
