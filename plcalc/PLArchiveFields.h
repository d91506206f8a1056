#pragma once

#include "platform/CArchive.h"

namespace PerformanceLevelCalculation {

// One routine serves both directions of the PL archive forms, field by field.

template <class T>
void ExchangeField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// A field reached through its accessors, stored with the width of Stored.
template <class Stored, class Object, class Getter, class Setter>
void ExchangeField(CArchive& ar, Object& object, Getter get, Setter set)
{
    if (ar.IsStoring()) {
        ar << Stored((object.*get)());
    } else {
        Stored value{};
        ar >> value;
        (object.*set)(value);
    }
}

} // namespace PerformanceLevelCalculation
