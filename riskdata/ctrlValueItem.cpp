#include "riskdata/ctrlValueItem.h"

#include "riskdata/ArchiveForms.h"
#include "riskdata/VariantArchiveForm.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(ctrlValueItem, CObject, 1 | VERSIONABLE_SCHEMA)

void ctrlValueItem::Serialize(CArchive& ar)
{
    SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        ar << qint32(m_kind);
        VariantArchiveForm::Write(ar, m_value);
    } else {
        qint32 kind = 0;
        ar >> kind;
        // Both are taken only once the whole item was read.
        QVariant value = VariantArchiveForm::Read(ar);
        m_kind = kind;
        m_value = std::move(value);
    }
}

} // namespace RisksAssessmentSpace
