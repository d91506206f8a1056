#include "platform/ArchiveDomain.h"

#include "platform/CArchive.h"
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

void RequireStoredFlag(qint64 value, const char* field)
{
    RequireInDomain(value, 0, 1, field);
}

void RequireQuantityInRange(double value, double lowest, double highest, const char* field)
{
    // Written so that NaN, which compares false with everything, fails too.
    if (value >= lowest && value <= highest)
        return;
    FailDomain(QStringLiteral("%1 %2 outside %3 to %4")
                   .arg(QLatin1String(field), QString::number(value), QString::number(lowest), QString::number(highest)));
}

void RequireQuantitiesInRange(std::initializer_list<StoredQuantity> quantities, double lowest, double highest)
{
    for (const StoredQuantity& quantity : quantities)
        RequireQuantityInRange(quantity.value, lowest, highest, quantity.field);
}

QString ReadCheckFailure(const std::function<void(CArchive&)>& store, const std::function<void(CArchive&)>& load)
{
    QByteArray bytes;
    {
        CArchive ar(bytes, CArchive::store);
        store(ar);
    }
    CArchive ar(bytes, CArchive::load);
    try {
        load(ar);
    } catch (const CArchiveException& refused) {
        return refused.detail().isEmpty() ? refused.message() : refused.detail();
    }
    return {};
}
