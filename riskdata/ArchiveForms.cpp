#include "riskdata/ArchiveForms.h"

#include "platform/ArchiveDomain.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/userDefHRN.h"

#include <limits>

namespace RisksAssessmentSpace {

quint32 SerializeExactClass(CArchive& ar, const CRuntimeClass* runtimeClass)
{
    if (ar.IsStoring()) {
        ar.WriteClass(runtimeClass);
        return runtimeClass->StoredSchema();
    }
    quint32 schema = 0;
    const CRuntimeClass* read = ar.ReadClass(runtimeClass, &schema);
    if (read != runtimeClass) {
        throw CArchiveException(CArchiveException::badClass, {},
                                QStringLiteral("%1 where %2 was expected")
                                    .arg(QLatin1String(read->ClassName()), QLatin1String(runtimeClass->ClassName())));
    }
    return schema;
}

void SerializeFactorMap(CArchive& ar, std::map<int, int>& factors)
{
    if (ar.IsStoring()) {
        ar << qint32(factors.size());
        for (const auto& [factor, value] : factors)
            ar << qint32(factor) << qint32(value);
        return;
    }
    factors.clear();
    qint32 count = 0;
    ar >> count;
    RequireInDomain(count, 0, userDefHRN::MaxFactors, "factor count");
    for (; count > 0; --count) {
        qint32 factor = 0;
        qint32 value = 0;
        ar >> factor >> value;
        RequireInDomain(factor, 1, userDefHRN::MaxFactors, "factor id");
        // -1: the function factor's formula gave no range.
        RequireInDomain(value, -1, std::numeric_limits<qint32>::max(), "factor value id");
        factors[factor] = value;
    }
}

void RequireStoredLevel(int level, const char* field)
{
    RequireInDomain(level, -1, 5, field);
}

void RequireStoredAnswer(int answer, const char* field)
{
    RequireInDomain(RiskGraph::IsStoredAnswer(answer), [&] {
        return QStringLiteral("%1 %2 is no answer of a risk graph").arg(QLatin1String(field)).arg(answer);
    });
}

} // namespace RisksAssessmentSpace
