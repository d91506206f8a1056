#pragma once

#include "platform/CObject.h"

#include <QByteArray>
#include <QtGlobal>

// A schema flag: a reader accepts an object of this class written with another
// schema and hands that schema to Serialize (CArchive::GetObjectSchema).
constexpr quint32 VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of classes that have a run-time class but are never written to an archive.
constexpr quint32 NotSerializableSchema = 0xFFFFu;

// Run-time description of a CObject class: its name in archives, its schema number,
// its base class and, for concrete classes, a factory. Every instance registers
// itself by name for its lifetime, so classes of a plug-in leave when it is unloaded.
class CRuntimeClass
{
public:
    using Factory = CObject* (*)();

    CRuntimeClass(const char* className, quint32 schema, const CRuntimeClass* baseClass, Factory factory);
    ~CRuntimeClass();
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    const char* ClassName() const { return m_className; }
    // The name as bytes, made once for the class: the objects registered under it share them.
    const QByteArray& Name() const { return m_name; }
    // The schema with its VERSIONABLE_SCHEMA flag; archives store the low 16 bits.
    quint32 Schema() const { return m_schema; }
    quint16 StoredSchema() const { return quint16(m_schema & ~VERSIONABLE_SCHEMA); }
    bool IsVersionable() const { return (m_schema & VERSIONABLE_SCHEMA) != 0; }
    bool IsSerializable() const { return StoredSchema() != NotSerializableSchema; }
    const CRuntimeClass* BaseClass() const { return m_baseClass; }

    // A new object owned by the caller, or null for a class that cannot be created.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* baseClass) const;

    // The registered class of that name, or null.
    static const CRuntimeClass* FromName(const char* className);
    static const CRuntimeClass* FromName(const QByteArray& className);

private:
    const char* m_className;
    QByteArray m_name;
    quint32 m_schema;
    const CRuntimeClass* m_baseClass;
    Factory m_factory;
};

// In the class body: the run-time class accessors.
#define QENTAR_DECLARE_DYNAMIC(cls)                                                                \
public:                                                                                            \
    static const CRuntimeClass* staticClass();                                                     \
    const CRuntimeClass* GetRuntimeClass() const override;

// A serializable class is created by name when read, so it needs a default constructor.
#define QENTAR_DECLARE_SERIAL(cls) QENTAR_DECLARE_DYNAMIC(cls)

// In the class's source file, inside its namespace: the stored class name is the
// short name. The namespace-scope pointer registers the class before main().
#define QENTAR_IMPLEMENT_RUNTIME_CLASS(cls, base, schema, factory)                                 \
    static_assert(sizeof(#cls) <= 64, "archives hold class names of at most 63 characters");      \
    const CRuntimeClass* cls::staticClass()                                                        \
    {                                                                                              \
        static const CRuntimeClass runtimeClass(#cls, schema, base::staticClass(), factory);      \
        return &runtimeClass;                                                                      \
    }                                                                                              \
    const CRuntimeClass* cls::GetRuntimeClass() const { return staticClass(); }                    \
    [[maybe_unused]] static const CRuntimeClass* const registered##cls = cls::staticClass();

#define QENTAR_IMPLEMENT_DYNAMIC(cls, base)                                                        \
    QENTAR_IMPLEMENT_RUNTIME_CLASS(cls, base, NotSerializableSchema, nullptr)

#define QENTAR_IMPLEMENT_SERIAL(cls, base, schema)                                                 \
    QENTAR_IMPLEMENT_RUNTIME_CLASS(cls, base, schema, []() -> CObject* { return new cls(); })
