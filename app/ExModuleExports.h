#pragma once

#include <QtGlobal>
#include <cstdint>

class CMovrekDoc;
class CRuntimeClass;
class QString;
class QToolBar;
class QWidget;

// What a plug-in module library exports and the host binds by name. A module includes this
// header, defines the entry points it offers and is built as a MODULE library into modulos/.

// The program's text lookup as a module receives it: fills text with the key's text of the
// section and answers nonzero when found; otherwise text keeps the caller's default. Modules
// are C++ built against the program's headers, so texts cross as QString pointers: the names
// stay plain C exports and no text is converted on either side.
using UIGetCtrlTextFn = int (*)(const QString* section, const QString* key, QString* text);

// Class name of the view framework: a module whose main class has this name builds its tab
// through CreateUIFrameWork; any other main class is created as a plain view.
inline constexpr char VisualFrameworkClassName[] = "TVisualFramework";

// What the frame hands a module that builds its tab: the window id of the tab's entry and the
// project its views show, as the frame's own views are given theirs.
struct ModuleCreateContext
{
    int windowId = 0;
    CMovrekDoc* document = nullptr;
};

extern "C" {
// Stores the module's main class (view or view framework) in *mainClass; result ignored.
Q_DECL_EXPORT int InitZubModule(const CRuntimeClass** mainClass);
// The module's fixed id; its kind is the id XOR 0xFEFACACA.
Q_DECL_EXPORT uint32_t GetModuleID();
// Zero-terminated UTF-16 texts owned by the module, valid while the library is loaded.
Q_DECL_EXPORT const char16_t* GetModuleGUID();
Q_DECL_EXPORT const char16_t* GetTabName();
// Keeps the lookup for all the module's texts: 1, or 0 for a null lookup.
Q_DECL_EXPORT int SetUIGetCtrlText(UIGetCtrlTextFn lookup);

// Optional entry points.
// The module's view framework for its tab, or null for a null context.
Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context);
// Id of the tab bitmap, which the module embeds as the Qt resource ":/<its GUID>/<low 16 bits
// of the id>" (GUIDs keep the resources of modules that share bitmap ids apart).
Q_DECL_EXPORT uint32_t GetBmpResId();
// Writes the module's report part. The report writer's arguments (the open RTF part file, the
// document's access point list, the set of chosen access point ids) pass through the host.
Q_DECL_EXPORT int DoPrintSetOfAP(void* rtfFile, void* accessPoints, void* selectedIds);
Q_DECL_EXPORT QToolBar* CreateModuleToolBar(QWidget* parent, unsigned toolBarId);
}

// A module's version information, read by the host from the library file without loading it:
// pairs of zero-terminated key and value texts in a section of their own. The versions are
// four numbers separated by dots; further pairs (such as "FileDescription") follow in strings.
#define QENTAR_MODULE_VERSION_SECTION ".qentar_version"
#define QENTAR_MODULE_VERSION_INFO(fileVersion, productVersion, strings)                           \
    [[gnu::used, gnu::section(QENTAR_MODULE_VERSION_SECTION)]] static const char                 \
        qentarModuleVersionInfo[] = "FileVersion\0" fileVersion "\0ProductVersion\0" productVersion \
                                    "\0" strings
