#include "modules/audit/CAuditForm.h"

#include "document/CMovrekDoc.h"

namespace Audit {

QENTAR_IMPLEMENT_RUNTIME_CLASS(CAuditForm, CObject, NotSerializableSchema, []() -> CObject* { return new CAuditForm(); })

CAuditForm::CAuditForm(QWidget* parent) : CAuditForm(nullptr, parent) {}

CAuditForm::CAuditForm(CMovrekDoc* document, QWidget* parent) : TUpdatableView<CFormView>(parent), m_document(document)
{
    setObjectName(QStringLiteral("104"));
}

CAuditForm::~CAuditForm() = default;

CMovrekDoc* CAuditForm::GetDocument() const
{
    return m_document ? m_document : CMovrekDoc::GetActiveMovrekDoc();
}

CAuditDoc* CAuditForm::GetAuditDocument() const
{
    CMovrekDoc* document = GetDocument();
    return document ? &document->GetAuditDocument() : nullptr;
}

} // namespace Audit
