#pragma once

#include "app/ExModuleExports.h"

#include <QFuture>
#include <QObject>
#include <QImage>
#include <QLibrary>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QToolBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// One loaded plug-in module. Its texts are copied at loading, so they outlive the library.
struct ExModuleInfo
{
    using CreateUIFrameWorkFn = decltype(&::CreateUIFrameWork);
    using DoPrintSetOfAPFn = decltype(&::DoPrintSetOfAP);
    using CreateModuleToolBarFn = decltype(&::CreateModuleToolBar);

    std::unique_ptr<QLibrary> module;
    QString file;                             // the library's file name
    QImage tabBitmap;                         // null when the module names no bitmap
    QString className;                        // of runtimeClass
    bool framework = false;                   // the main view is a framework createFrameWork makes
    const CRuntimeClass* runtimeClass = nullptr; // main view class or view framework class
    QString tabName;
    QString guid;
    CreateUIFrameWorkFn createFrameWork = nullptr; // only for a view framework main class
    QPointer<QWidget> view;                   // framework or plain view, once the frame made it
    uint32_t moduleId = 0;
    DoPrintSetOfAPFn printSetOfAP = nullptr;
    int commandId = 0;                        // command selecting the module's tab
    CreateModuleToolBarFn createToolBar = nullptr;
    QPointer<QToolBar> toolBar;

    uint32_t Kind() const { return moduleId ^ 0xFEFACACAu; }
};

// The plug-in modules of the modules folder, in tab order. Loading fills the list from worker
// threads while start-up goes on; the first call that reads the list waits for it, and from
// then on the list is used on the main thread only, without locking. With the record the last
// start left of the same libraries, the list is known from it at once and the libraries load
// when the first window has painted, or when anything needs their code first.
class CExModuleManager
{
public:
    // Module kinds (module id XOR 0xFEFACACA).
    enum Kind : uint32_t {
        KindPLTree = 2,
        KindRequirementsMatrix = 4,
        KindValidation = 6,
        KindPLDiagram = 7,
        KindAudit = 8,
    };

    CExModuleManager();
    ~CExModuleManager();
    CExModuleManager(const CExModuleManager&) = delete;
    CExModuleManager& operator=(const CExModuleManager&) = delete;

    // Starts loading every *.so of the folder, ordered for the tabs once loaded; 1 when the
    // folder holds at least one library file (loaded or not), else 0. With a record path, a
    // record made for these libraries and these texts gives the list, and the libraries wait
    // for LoadDeferredModules; every load leaves its record there for the next start.
    int LoadModulesFromFolder(const QString& folder, const QString& recordPath = {}, const QString& textsFile = {});
    // Starts loading the libraries of a list known from its record.
    void LoadDeferredModules();
    // False while the list is known from its record and its libraries are not loaded.
    bool AreLibrariesLoaded() const { return !m_deferred; }
    // Called on the main thread once the libraries of a list known from its record have
    // loaded, while the receiver lives.
    void WhenLibrariesLoaded(QObject* receiver, std::function<void()> loaded);
    // Returns once the libraries of LoadModulesFromFolder are loaded and ordered.
    void WaitForModules() const;
    // Loads and binds one library and appends its record; null when it is not a module.
    QLibrary* LoadModule(QString path);
    // Destroys the module views still alive, frees every library and empties the list.
    void UnloadModules();
    // Destroys the module views (the frame is going); the number of records.
    int DestroyModuleViews();

    QWidget* CreateModuleFrameWork(int index, QWidget* parent, const ModuleCreateContext* context);
    int SetModuleFrameWork(int index, QWidget* view);
    QToolBar* CreateModuleToolBar(int index, QWidget* parent, unsigned toolBarId);
    int DoPrintSetOfAP(int index, void* rtfFile, void* accessPoints, void* selectedIds);
    bool HasPrintSetOfAP(int index) const;
    bool HasModuleToolBar(int index) const;

    int GetModuleCount() const { return int(known().size()); }
    // The record with the module's code: waits for the libraries.
    const ExModuleInfo* GetModuleInfo(int index) const;
    // The module's main view (framework or not) as made so far, without waiting for libraries:
    // only their code makes one.
    QWidget* GetModuleView(int index) const;
    // The module's main view is a view framework; and the class of its main view.
    bool IsModuleFramework(int index) const;
    QString GetModuleClassName(int index) const;
    QImage GetModuleBitmap(int index) const;
    QString GetModuleTabName(int index) const;
    QString GetModuleGUID(int index) const;
    const CRuntimeClass* GetModuleRuntimeClass(int index) const;
    QWidget* GetModuleFrameWork(int index) const;
    QToolBar* GetModuleToolBar(int index) const;
    uint32_t GetModuleKind(int index) const;
    int GetModuleCommandId(int index) const;
    void SetModuleCommandId(int index, int commandId);

    uint32_t GetModuleKindByCommandId(int commandId) const;
    QString GetModuleGUIDByCommandId(int commandId) const;
    int FindModuleIndexByKind(uint32_t kind) const;
    // GUIDs match as exact text. plainView becomes 1 for a module without a framework factory.
    QWidget* GetModuleViewByGUID(const QString& guid, int& plainView) const;
    QToolBar* GetModuleToolBarByGUID(const QString& guid) const;
    const CRuntimeClass* GetModuleRuntimeClassByGUID(const QString& guid) const;

    // The text lookup handed to every module: the current application's texts.
    static int GetUICtrlText(const QString* section, const QString* key, QString* text);

private:
    // The list with the modules' code, once loaded.
    std::vector<ExModuleInfo>& modules() const;
    // The list as known, from the record or loaded, without waiting for libraries whose list
    // the record gave.
    const std::vector<ExModuleInfo>& known() const;
    QLibrary* loadModule(const QString& path, std::vector<ExModuleInfo>& into);
    QLibrary* addModule(const QString& path, std::vector<ExModuleInfo>& into);
    void startLoading(std::vector<ExModuleInfo>& into);
    // The libraries loaded for a list known from its record take their records' places.
    void takeLoadedLibraries();
    void finishDeferredLoading();
    void recordForNextStart();
    ExModuleInfo* record(int index);
    const ExModuleInfo* record(int index) const;
    const ExModuleInfo* recordByGUID(const QString& guid) const;
    const ExModuleInfo* recordByCommandId(int commandId) const;
    void OrderForTabs();

    std::mutex m_appendLock;
    mutable std::vector<ExModuleInfo> m_modules;
    std::vector<QString> m_pendingPaths;
    mutable QFuture<void> m_loading;
    // The list is known from the record; its libraries load into m_loadedLater.
    bool m_deferred = false;
    std::vector<ExModuleInfo> m_loadedLater;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_whenLoaded;
    QString m_recordPath;
    QByteArray m_recordKey;
    // Lives on the main thread: the end of a deferred load is handled there.
    QObject m_mainThread;
    // One thread: the libraries open one after another under the loader's lock in any case, and
    // more threads would only take processors from the start-up beside them.
    QThreadPool m_loader;
};
