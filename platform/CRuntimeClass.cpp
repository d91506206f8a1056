#include "platform/CRuntimeClass.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

// Plug-in modules are loaded in parallel, so their classes may register concurrently.
struct Registry
{
    std::mutex mutex;
    std::map<std::string, const CRuntimeClass*, std::less<>> byName;
};

// Built on first use, so classes of any translation unit can register during static initialisation.
Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

CRuntimeClass::CRuntimeClass(const char* className, quint32 schema, const CRuntimeClass* baseClass,
                             Factory factory)
    : m_className(className)
    , m_name(QByteArray::fromRawData(className, qstrlen(className)))
    , m_schema(schema)
    , m_baseClass(baseClass)
    , m_factory(factory)
{
    Registry& classes = registry();
    const std::lock_guard lock(classes.mutex);
    if (!classes.byName.emplace(className, this).second)
        qWarning("Run-time class %s is defined twice; the first definition is kept", className);
}

CRuntimeClass::~CRuntimeClass()
{
    Registry& classes = registry();
    const std::lock_guard lock(classes.mutex);
    const auto entry = classes.byName.find(std::string_view(m_className));
    if (entry != classes.byName.end() && entry->second == this)
        classes.byName.erase(entry);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_factory ? m_factory() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_baseClass) {
        if (cls == baseClass)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    return className ? FromName(QByteArray::fromRawData(className, qsizetype(std::strlen(className))))
                     : nullptr;
}

const CRuntimeClass* CRuntimeClass::FromName(const QByteArray& className)
{
    Registry& classes = registry();
    const std::lock_guard lock(classes.mutex);
    const auto entry = classes.byName.find(std::string_view(className.constData(), size_t(className.size())));
    return entry == classes.byName.end() ? nullptr : entry->second;
}
