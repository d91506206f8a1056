#include "platform/ArchiveDomain.h"

#include "platform/CArchiveException.h"

void FailDomain(const QString& what)
{
    throw CArchiveException(CArchiveException::genericException, {}, what);
}

void RequireInDomain(qint64 value, qint64 lowest, qint64 highest, const char* field)
{
    if (value < lowest || value > highest)
        throw CArchiveException(
            CArchiveException::genericException, {},
            QStringLiteral("%1 %2 outside %3 to %4").arg(QLatin1String(field)).arg(value).arg(lowest).arg(highest));
}

void RequireInDomain(bool inDomain, const QString& what)
{
    if (!inDomain)
        throw CArchiveException(CArchiveException::genericException, {}, what);
}
