// A plug-in module for the module host tests. Built once per test module; the compile
// definitions choose its id, GUID, main class and which optional entry points it exports.
#include "ModuleSharedValue.h"
#include "app/ExModuleExports.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QString>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace testmodule {
UIGetCtrlTextFn g_lookup = nullptr;

// Each module registers a class of a name of its own while its library is mapped.
class TEST_MODULE_CLASS : public QWidget, public CObject
{
    QENTAR_DECLARE_DYNAMIC(TEST_MODULE_CLASS)
};

#define TEST_IMPLEMENT_MAIN_CLASS(cls)                                                             \
    QENTAR_IMPLEMENT_RUNTIME_CLASS(cls, CObject, NotSerializableSchema, []() -> CObject* { return new cls(); })
TEST_IMPLEMENT_MAIN_CLASS(TEST_MODULE_CLASS)

#ifdef TEST_MODULE_FRAMEWORK_CLASS
// Stands in for the program's view framework: the host knows it by its class name.
class TVisualFramework : public QWidget, public CObject
{
    QENTAR_DECLARE_DYNAMIC(TVisualFramework)
};
TEST_IMPLEMENT_MAIN_CLASS(TVisualFramework)
using MainClass = TVisualFramework;
#else
using MainClass = TEST_MODULE_CLASS;
#endif
} // namespace testmodule

#ifdef TEST_MODULE_VERSION
QENTAR_MODULE_VERSION_INFO("7.5.0.1", "7.5", "FileDescription\0" "Test module");
#endif

extern "C" {
int InitZubModule(const CRuntimeClass** mainClass)
{
    // As a real module does when it first puts a value of its own in a variant.
#ifdef TEST_MODULE_THROWS
    // Before the shared type: the module stays mapped for the rest of the test process.
    throw std::runtime_error("thrown by " TEST_MODULE_NAME);
#endif
    qMetaTypeId<ModuleSharedValue>();
    *mainClass = testmodule::MainClass::staticClass();
    return 0;
}

uint32_t GetModuleID()
{
    return TEST_MODULE_ID;
}

#ifdef TEST_MODULE_GUID
const char16_t* GetModuleGUID()
{
    return u"" TEST_MODULE_GUID;
}
#endif

int SetUIGetCtrlText(UIGetCtrlTextFn lookup)
{
    testmodule::g_lookup = lookup;
    return lookup ? 1 : 0;
}

const char16_t* GetTabName()
{
    static char16_t name[256];
    QString text = QStringLiteral(TEST_MODULE_NAME);
    if (testmodule::g_lookup) {
        const QString section = QStringLiteral("TEST_UI");
        const QString key = QStringLiteral("TAB_" TEST_MODULE_NAME);
        testmodule::g_lookup(&section, &key, &text);
    }
    const auto length = std::min<qsizetype>(text.size(), 255);
    std::copy_n(text.utf16(), length, name);
    name[length] = 0;
    return name;
}

#ifdef TEST_MODULE_FRAMEWORK_FACTORY
// The context's window id names the framework, so a test sees it passed through.
QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    auto* framework = new testmodule::MainClass;
    framework->setParent(parent);
    framework->setObjectName(QString::number(context->windowId));
    return framework;
}

QToolBar* CreateModuleToolBar(QWidget* parent, unsigned toolBarId)
{
    auto* toolBar = new QToolBar(parent);
    toolBar->setObjectName(QString::number(toolBarId));
    return toolBar;
}
#endif

#ifdef TEST_MODULE_BITMAP
// The host uses the low 16 bits only.
uint32_t GetBmpResId()
{
    return 0xABCD0000u | TEST_MODULE_BITMAP;
}
#endif

#ifdef TEST_MODULE_REPORT
int DoPrintSetOfAP(void* rtfFile, void* accessPoints, void* selectedIds)
{
    *static_cast<QString*>(rtfFile) = QStringLiteral("report of " TEST_MODULE_NAME);
    return accessPoints == selectedIds ? 2 : 1;
}
#endif
}
