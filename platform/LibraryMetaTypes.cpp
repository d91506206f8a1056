#include "platform/LibraryMetaTypes.h"

#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMetaType>

#include <dlfcn.h>
#include <link.h>

namespace {
const link_map* loadedObject(const QLibrary& library)
{
    // RTLD_NOLOAD only looks the library up; the reference it adds is given back at once.
    void* handle = dlopen(QFile::encodeName(library.fileName()).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    link_map* object = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &object) != 0)
        object = nullptr;
    dlclose(handle);
    return object;
}

const link_map* objectHolding(const void* address)
{
    Dl_info info{};
    link_map* object = nullptr;
    return dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) ? object : nullptr;
}

// Qt warns of every id it knows no type for, and the scan below asks for many such ids.
class QuietUnknownTypeIds
{
public:
    QuietUnknownTypeIds() : m_category(QLoggingCategory::defaultCategory())
    {
        if (m_category) {
            m_wasEnabled = m_category->isWarningEnabled();
            m_category->setEnabled(QtWarningMsg, false);
        }
    }
    ~QuietUnknownTypeIds()
    {
        if (m_category)
            m_category->setEnabled(QtWarningMsg, m_wasEnabled);
    }
    QuietUnknownTypeIds(const QuietUnknownTypeIds&) = delete;
    QuietUnknownTypeIds& operator=(const QuietUnknownTypeIds&) = delete;

private:
    QLoggingCategory* m_category;
    bool m_wasEnabled = true;
};

// Unregistering leaves holes that later registrations fill first, so ids are dense but for the
// holes of types released before; a run this long without a type is past the last one.
constexpr int EmptyRunAfterTheLast = 4096;
} // namespace

int ReleaseMetaTypesOfLibrary(const QLibrary& library)
{
    const link_map* object = library.isLoaded() ? loadedObject(library) : nullptr;
    if (!object)
        return 0;
    const QuietUnknownTypeIds quiet;
    int released = 0;
    for (int id = QMetaType::User + 1, empty = 0; empty < EmptyRunAfterTheLast; ++id) {
        const QMetaType type(id);
        if (!type.isValid()) {
            ++empty;
            continue;
        }
        empty = 0;
        if (objectHolding(type.iface()) == object) {
            QMetaType::unregisterMetaType(type);
            ++released;
        }
    }
    return released;
}
