#include "platform/CObject.h"

#include "platform/CRuntimeClass.h"

const CRuntimeClass* CObject::staticClass()
{
    static const CRuntimeClass runtimeClass("CObject", NotSerializableSchema, nullptr, nullptr);
    return &runtimeClass;
}

[[maybe_unused]] static const CRuntimeClass* const registeredCObject = CObject::staticClass();

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return staticClass();
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
