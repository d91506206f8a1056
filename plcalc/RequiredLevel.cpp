#include "plcalc/RequiredLevel.h"

#include "plcalc/PLTypes.h"

namespace PerformanceLevelCalculation {

namespace {

bool isSILCode(char stored)
{
    return stored >= 'a' && stored <= 'd';
}

} // namespace

char RequiredLevel::PLFor(char stored, bool isSIL)
{
    if (!isSIL || stored == NoPL)
        return stored;
    switch (stored) {
    case 'a':
        return 'b';
    case 'b':
        return 'd';
    case 'c':
        return 'e';
    default:
        return Unreachable;
    }
}

QString RequiredLevel::Text(char stored, bool isSIL)
{
    if (isSIL && isSILCode(stored))
        return QStringLiteral("SIL %1").arg(stored - 'a' + 1);
    return QString(QChar::fromLatin1(stored));
}

} // namespace PerformanceLevelCalculation
