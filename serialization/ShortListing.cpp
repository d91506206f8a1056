#include "serialization/ShortListing.h"

#include <algorithm>

QString ShortListing(const QStringList& lines, qsizetype shown)
{
    QStringList listed = lines.first(std::clamp<qsizetype>(shown, 0, lines.size()));
    if (lines.size() > listed.size())
        listed << QStringLiteral("...");
    return listed.join(QLatin1Char('\n'));
}
