#include "productdb/CUsedReferences.h"

namespace UniversalDb {

CUsedReferences& CUsedReferences::Products()
{
    static CUsedReferences products;
    return products;
}

CUsedReferences& CUsedReferences::Accessories()
{
    static CUsedReferences accessories;
    return accessories;
}

void CUsedReferences::Replace(const QStringList& references)
{
    m_references.clear();
    for (const QString& reference : references)
        if (!reference.isEmpty())
            m_references.insert(reference);
}

} // namespace UniversalDb
