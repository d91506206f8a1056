#pragma once

#include "app/VisualFrameworkClass.h"
#include "modules/common/ModuleSupport.h"

// The entries every module exports alike, from its identity and tab: id, GUID, main class, the
// host's lookup, caption (section, key, default) and tab bitmap. The module adds its own
// CreateUIFrameWork and further entries.
#define QENTAR_MODULE_ENTRIES(moduleId, moduleGuid, tabSection, tabKey, tabDefault, tabBitmap)      \
    QENTAR_MODULE_ENTRIES_OF_CLASS(moduleId, moduleGuid, tabSection, tabKey, tabDefault, tabBitmap, \
                                   VisualFrameworkClass())

// The same for a module whose tab is the view of its own main class, which the host creates.
#define QENTAR_MODULE_ENTRIES_OF_CLASS(moduleId, moduleGuid, tabSection, tabKey, tabDefault, tabBitmap, \
                                       mainClassOfTab)                                            \
    extern "C" {                                                                                  \
    Q_DECL_EXPORT uint32_t GetModuleID()                                                          \
    {                                                                                             \
        return moduleId;                                                                          \
    }                                                                                             \
    Q_DECL_EXPORT const char16_t* GetModuleGUID()                                                 \
    {                                                                                             \
        return moduleGuid;                                                                        \
    }                                                                                             \
    Q_DECL_EXPORT int InitZubModule(const CRuntimeClass** mainClass)                              \
    {                                                                                             \
        if (mainClass)                                                                            \
            *mainClass = mainClassOfTab;                                                          \
        return 0;                                                                                 \
    }                                                                                             \
    Q_DECL_EXPORT int SetUIGetCtrlText(UIGetCtrlTextFn lookup)                                    \
    {                                                                                             \
        return ModuleSupport::StoreLookup(lookup);                                                \
    }                                                                                             \
    Q_DECL_EXPORT const char16_t* GetTabName()                                                    \
    {                                                                                             \
        return ModuleSupport::TabName(QStringLiteral(tabSection), QStringLiteral(tabKey),        \
                                      QStringLiteral(tabDefault));                                \
    }                                                                                             \
    Q_DECL_EXPORT uint32_t GetBmpResId()                                                          \
    {                                                                                             \
        return tabBitmap;                                                                         \
    }                                                                                             \
    }
