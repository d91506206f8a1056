#pragma once

#include <QMetaType>

// A value type both the test modules and the module host tests put in variants: the test module
// that uses it first makes the description Qt's type registry keeps.
struct ModuleSharedValue
{
    int value = 0;
};
Q_DECLARE_METATYPE(ModuleSharedValue)
