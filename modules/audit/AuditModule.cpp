#include "modules/audit/AuditModule.h"

#include <dlfcn.h>

namespace AuditModule {

void* LibraryHandle()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&LibraryHandle), &info))
        return nullptr;
    return info.dli_fbase;
}

} // namespace AuditModule

namespace ModuleSupport {

const char16_t* ModuleGuid()
{
    return AuditModule::ModuleGUID;
}

} // namespace ModuleSupport
