#include "riskdata/ArchiveForms.h"

#include "riskdata/CountedRecords.h"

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
    readKeyedRecords(ar, [&](int factor) { ar >> factors[factor]; });
}

} // namespace RisksAssessmentSpace
