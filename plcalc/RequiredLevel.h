#pragma once

#include <QString>

namespace PerformanceLevelCalculation {

// A safety function's required level as the project stores it: a PLr letter, or, in a
// project of IEC 62061, the SIL coded as 'a' + SIL - 1. Whatever judges a function's PL
// against its required level asks here for the PL to compare with.
class RequiredLevel
{
public:
    // Beyond PL e: no PL reaches it.
    static constexpr char Unreachable = 'f';

    // The PLr itself, or the PL a SIL needs: SIL 1 b, SIL 2 d, SIL 3 e, and SIL 4, which no
    // PL reaches, Unreachable (so is a code beyond SIL 4). No level stays '-'.
    static char PLFor(char stored, bool isSIL);
    // "SIL 3" for a SIL, the letter otherwise.
    static QString Text(char stored, bool isSIL);
};

} // namespace PerformanceLevelCalculation
