#pragma once

class CArchive;
class CRuntimeClass;

// Root of the data classes that carry a run-time class: they are created by class
// name and written to archives with a class record and a schema number.
class CObject
{
public:
    virtual ~CObject() = default;

    static const CRuntimeClass* staticClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;

    // Serialize is one routine for both directions; the base has nothing to write.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;
};
