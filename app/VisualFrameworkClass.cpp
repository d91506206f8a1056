#include "app/VisualFrameworkClass.h"

#include "app/ExModuleExports.h"
#include "platform/CRuntimeClass.h"

const CRuntimeClass* VisualFrameworkClass()
{
    static const CRuntimeClass runtimeClass(VisualFrameworkClassName, NotSerializableSchema, nullptr, nullptr);
    return &runtimeClass;
}
