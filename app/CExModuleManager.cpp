#include "app/CExModuleManager.h"

#include "app/CModuleManifest.h"
#include "services/IAppInterface.h"
#include "app/Trace.h"
#include "platform/ImageFormatSniff.h"
#include "platform/CRuntimeClass.h"
#include "platform/LibraryMetaTypes.h"

#include <QDir>
#include <QImageReader>
#include <QPromise>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <utility>

namespace {
template <typename Fn>
Fn bind(QLibrary& library, const char* name)
{
    return reinterpret_cast<Fn>(library.resolve(name));
}

QString moduleText(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// A library of the folder that does not become a module is named with the reason, so a run
// without one of its tabs shows why.
void traceModuleLoadError(const QString& path, const QString& reason)
{
    trace(QStringLiteral("\nError loading module: ") + path + QLatin1Char('\n') + reason);
}
} // namespace

CExModuleManager::CExModuleManager()
{
    m_loader.setMaxThreadCount(1);
}

CExModuleManager::~CExModuleManager()
{
    // The loading thread writes into this object; a list known from its record loads nothing now.
    if (m_loading.isValid())
        m_loading.waitForFinished();
}

int CExModuleManager::LoadModulesFromFolder(const QString& folder, const QString& recordPath, const QString& textsFile)
{
    // Start-up calls this once; records of an earlier call are dropped, their libraries stay.
    if (m_loading.isValid())
        m_loading.waitForFinished();
    m_loading = QFuture<void>();
    m_modules.clear();
    m_loadedLater.clear();
    m_deferred = false;
    if (folder.isNull())
        return 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Unsorted);
    if (names.isEmpty())
        return 0;
    m_pendingPaths.clear();
    m_pendingPaths.reserve(size_t(names.size()));
    for (const QString& name : names)
        m_pendingPaths.push_back(dir.filePath(name));
    m_recordPath = recordPath;
    m_recordKey = recordPath.isEmpty() ? QByteArray() : CModuleManifest::Key(folder, names, textsFile);
    if (const auto recorded = CModuleManifest::Read(recordPath, m_recordKey); recorded && !recorded->empty()) {
        for (const CModuleManifest::Module& module : *recorded) {
            ExModuleInfo info;
            info.file = module.file;
            info.moduleId = module.moduleId;
            info.guid = module.guid;
            info.tabName = module.tabName;
            info.className = module.className;
            info.framework = module.framework;
            info.tabBitmap = module.tabBitmap;
            m_modules.push_back(std::move(info));
        }
        m_deferred = true;
        return 1;
    }
    startLoading(m_modules);
    return 1;
}

void CExModuleManager::startLoading(std::vector<ExModuleInfo>& into)
{
    // Opening the libraries is mostly the loader's work under its own lock: it goes on beside
    // the start-up steps that need no module, up to the first that reads the list. It keeps the
    // program's priority: the GUI thread takes the loader's lock too, to open a plugin or start a
    // thread, and behind a thread that yields to every other it would wait for all of them.
    auto loaded = std::make_shared<QPromise<void>>();
    m_loading = loaded->future();
    loaded->start();
    const bool deferred = m_deferred;
    m_loader.start([this, loaded, &into, deferred] {
        for (const QString& path : m_pendingPaths)
            loadModule(path, into);
        // Recorded here, beside the start: a start ended as soon as its window has painted
        // leaves its record too.
        if (!deferred) {
            OrderForTabs();
            if (!m_recordKey.isEmpty())
                recordForNextStart();
        }
        // Posted before the end is told: the manager waits for that end before it goes, and its
        // posted call goes with it.
        if (deferred)
            QMetaObject::invokeMethod(&m_mainThread, [this] { finishDeferredLoading(); }, Qt::QueuedConnection);
        loaded->finish();
    });
}

void CExModuleManager::LoadDeferredModules()
{
    if (m_deferred && !m_loading.isValid())
        startLoading(m_loadedLater);
}

void CExModuleManager::WhenLibrariesLoaded(QObject* receiver, std::function<void()> loaded)
{
    if (m_deferred)
        m_whenLoaded.emplace_back(receiver, std::move(loaded));
}

void CExModuleManager::finishDeferredLoading()
{
    WaitForModules();
    for (auto& [receiver, loaded] : std::exchange(m_whenLoaded, {}))
        if (receiver)
            loaded();
}

void CExModuleManager::WaitForModules() const
{
    auto* self = const_cast<CExModuleManager*>(this);
    // Something needs the modules' code before the first window has painted.
    self->LoadDeferredModules();
    if (!m_loading.isValid())
        return;
    m_loading.waitForFinished();
    m_loading = QFuture<void>();
    if (m_deferred)
        self->takeLoadedLibraries();
}

void CExModuleManager::takeLoadedLibraries()
{
    m_deferred = false;
    for (ExModuleInfo& loaded : m_loadedLater) {
        const auto known = std::find_if(m_modules.begin(), m_modules.end(),
                                        [&loaded](const ExModuleInfo& info) { return info.file == loaded.file; });
        if (known != m_modules.end() && known->guid == loaded.guid && known->moduleId == loaded.moduleId
            && known->className == loaded.className && known->framework == loaded.framework && !known->module) {
            known->module = std::move(loaded.module);
            known->runtimeClass = loaded.runtimeClass;
            known->createFrameWork = loaded.createFrameWork;
            known->printSetOfAP = loaded.printSetOfAP;
            known->createToolBar = loaded.createToolBar;
            continue;
        }
        // Only a library changed without changing its size or time gets here: the window was
        // built for the recorded one.
        traceModuleLoadError(loaded.module->fileName(),
                             QStringLiteral("The module is not the one the last start recorded; it is left out until "
                                            "the program starts again."));
        ReleaseMetaTypesOfLibrary(*loaded.module);
        loaded.module->unload();
        // The record is wrong: the next start loads the libraries first and records them anew.
        QFile::remove(m_recordPath);
    }
    m_loadedLater.clear();
}

void CExModuleManager::recordForNextStart()
{
    std::vector<CModuleManifest::Module> recorded;
    for (const ExModuleInfo& info : m_modules)
        recorded.push_back({info.file, info.moduleId, info.guid, info.tabName, info.className, info.framework, info.tabBitmap});
    if (!CModuleManifest::Write(m_recordPath, m_recordKey, recorded))
        trace(QStringLiteral("\nThe modules could not be recorded for the next start in '%1'.").arg(m_recordPath));
}

const std::vector<ExModuleInfo>& CExModuleManager::known() const
{
    if (!m_deferred)
        WaitForModules();
    return m_modules;
}

std::vector<ExModuleInfo>& CExModuleManager::modules() const
{
    WaitForModules();
    return m_modules;
}

QLibrary* CExModuleManager::LoadModule(QString path)
{
    WaitForModules();
    return loadModule(path, m_modules);
}

QLibrary* CExModuleManager::loadModule(const QString& path, std::vector<ExModuleInfo>& into)
{
    // A module's entry points run its own code. One that throws is left out as a library that
    // does not load is, and the others load on. Its library stays mapped: what its entry points
    // did before they threw may point into it.
    try {
        return addModule(path, into);
    } catch (const std::exception& error) {
        traceModuleLoadError(path, QStringLiteral("The module failed while loading: ")
                                       + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        traceModuleLoadError(path, QStringLiteral("The module failed while loading."));
    }
    return nullptr;
}

QLibrary* CExModuleManager::addModule(const QString& path, std::vector<ExModuleInfo>& into)
{
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        traceModuleLoadError(path, library->errorString());
        return nullptr;
    }

    const auto init = bind<decltype(&::InitZubModule)>(*library, "InitZubModule");
    const auto getId = bind<decltype(&::GetModuleID)>(*library, "GetModuleID");
    const auto getGuid = bind<decltype(&::GetModuleGUID)>(*library, "GetModuleGUID");
    const auto getTabName = bind<decltype(&::GetTabName)>(*library, "GetTabName");
    const auto setLookup = bind<decltype(&::SetUIGetCtrlText)>(*library, "SetUIGetCtrlText");
    const auto createFrameWork = bind<ExModuleInfo::CreateUIFrameWorkFn>(*library, "CreateUIFrameWork");
    const auto getBmpResId = bind<decltype(&::GetBmpResId)>(*library, "GetBmpResId");
    if (!init || !getId || !getGuid || !getTabName || !setLookup) {
        traceModuleLoadError(path, QStringLiteral("The entry point of a required function is missing."));
        ReleaseMetaTypesOfLibrary(*library);
        library->unload();
        return nullptr;
    }

    ExModuleInfo info;
    info.file = QFileInfo(path).fileName();
    info.moduleId = getId();
    info.guid = moduleText(getGuid());
    setLookup(&CExModuleManager::GetUICtrlText);
    init(&info.runtimeClass);
    if (info.runtimeClass)
        info.className = QString::fromLatin1(info.runtimeClass->ClassName());
    if (info.className == QLatin1String(VisualFrameworkClassName))
        info.createFrameWork = createFrameWork;
    info.framework = info.createFrameWork != nullptr;
    // Modules load in parallel, and QImage (unlike QPixmap) may be made off the main thread.
    if (getBmpResId) {
        QImageReader picture(QStringLiteral(":/%1/%2").arg(info.guid).arg(getBmpResId() & 0xFFFFu));
        // Named without extension, the picture would have every image format plugin asked.
        ImageFormatSniff::NameFormat(picture);
        info.tabBitmap = picture.read();
    }
    info.tabName = moduleText(getTabName());
    info.printSetOfAP = bind<ExModuleInfo::DoPrintSetOfAPFn>(*library, "DoPrintSetOfAP");
    info.createToolBar = bind<ExModuleInfo::CreateModuleToolBarFn>(*library, "CreateModuleToolBar");
    QLibrary* handle = library.get();
    info.module = std::move(library);

    const std::lock_guard lock(m_appendLock);
    into.push_back(std::move(info));
    return handle;
}

void CExModuleManager::OrderForTabs()
{
    std::stable_sort(m_modules.begin(), m_modules.end(), [](const ExModuleInfo& a, const ExModuleInfo& b) {
        return int32_t(a.moduleId) > int32_t(b.moduleId);
    });
    // By id alone the requirements matrix would lead; the PL tree takes its place. On the loading
    // thread: the list is not asked for, it is being made.
    const auto byKind = [this](uint32_t kind) {
        return std::find_if(m_modules.begin(), m_modules.end(), [kind](const ExModuleInfo& info) { return info.Kind() == kind; });
    };
    const auto tree = byKind(KindPLTree);
    const auto matrix = byKind(KindRequirementsMatrix);
    if (tree != m_modules.end() && matrix != m_modules.end())
        std::swap(*tree, *matrix);
}

void CExModuleManager::UnloadModules()
{
    // Widgets of a module run the module's code: they must go before its library does.
    DestroyModuleViews();
    // A list known from its record whose libraries never started loading has none to free.
    if (m_deferred && !m_loading.isValid()) {
        m_deferred = false;
        m_modules.clear();
        return;
    }
    for (ExModuleInfo& info : modules()) {
        delete info.toolBar.data();
        if (info.module) {
            ReleaseMetaTypesOfLibrary(*info.module);
            info.module->unload();
        }
        info.module.reset();
    }
    modules().clear();
}

int CExModuleManager::DestroyModuleViews()
{
    known();
    for (ExModuleInfo& info : m_modules) {
        delete info.view.data();
        info.view = nullptr;
    }
    return GetModuleCount();
}

QWidget* CExModuleManager::CreateModuleFrameWork(int index, QWidget* parent, const ModuleCreateContext* context)
{
    modules();
    ExModuleInfo* info = record(index);
    if (!info || !info->createFrameWork)
        return nullptr;
    info->view = info->createFrameWork(parent, context);
    return info->view;
}

int CExModuleManager::SetModuleFrameWork(int index, QWidget* view)
{
    ExModuleInfo* info = record(index);
    if (!info)
        return 0;
    info->view = view;
    return 1;
}

QToolBar* CExModuleManager::CreateModuleToolBar(int index, QWidget* parent, unsigned toolBarId)
{
    modules();
    ExModuleInfo* info = record(index);
    if (!info || !info->createToolBar)
        return nullptr;
    info->toolBar = info->createToolBar(parent, toolBarId);
    return info->toolBar;
}

int CExModuleManager::DoPrintSetOfAP(int index, void* rtfFile, void* accessPoints, void* selectedIds)
{
    modules();
    const ExModuleInfo* info = record(index);
    return info && info->printSetOfAP ? info->printSetOfAP(rtfFile, accessPoints, selectedIds) : 0;
}

bool CExModuleManager::HasPrintSetOfAP(int index) const
{
    modules();
    const ExModuleInfo* info = record(index);
    return info && info->printSetOfAP;
}

bool CExModuleManager::HasModuleToolBar(int index) const
{
    modules();
    const ExModuleInfo* info = record(index);
    return info && info->createToolBar;
}

const ExModuleInfo* CExModuleManager::GetModuleInfo(int index) const
{
    modules();
    return record(index);
}

QWidget* CExModuleManager::GetModuleView(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->view.data() : nullptr;
}

bool CExModuleManager::IsModuleFramework(int index) const
{
    const ExModuleInfo* info = record(index);
    return info && info->framework;
}

QString CExModuleManager::GetModuleClassName(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->className : QString();
}

QImage CExModuleManager::GetModuleBitmap(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->tabBitmap : QImage();
}

QString CExModuleManager::GetModuleTabName(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->tabName : QString();
}

QString CExModuleManager::GetModuleGUID(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->guid : QString();
}

const CRuntimeClass* CExModuleManager::GetModuleRuntimeClass(int index) const
{
    modules();
    const ExModuleInfo* info = record(index);
    return info ? info->runtimeClass : nullptr;
}

QWidget* CExModuleManager::GetModuleFrameWork(int index) const
{
    const ExModuleInfo* info = record(index);
    return info && info->createFrameWork ? info->view.data() : nullptr;
}

QToolBar* CExModuleManager::GetModuleToolBar(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->toolBar.data() : nullptr;
}

uint32_t CExModuleManager::GetModuleKind(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->Kind() : 0;
}

int CExModuleManager::GetModuleCommandId(int index) const
{
    const ExModuleInfo* info = record(index);
    return info ? info->commandId : -1;
}

void CExModuleManager::SetModuleCommandId(int index, int commandId)
{
    if (ExModuleInfo* info = record(index))
        info->commandId = commandId;
}

uint32_t CExModuleManager::GetModuleKindByCommandId(int commandId) const
{
    const ExModuleInfo* info = recordByCommandId(commandId);
    return info ? info->Kind() : 0;
}

QString CExModuleManager::GetModuleGUIDByCommandId(int commandId) const
{
    const ExModuleInfo* info = recordByCommandId(commandId);
    return info ? info->guid : QString();
}

int CExModuleManager::FindModuleIndexByKind(uint32_t kind) const
{
    const std::vector<ExModuleInfo>& list = known();
    const auto found =
        std::find_if(list.begin(), list.end(), [kind](const ExModuleInfo& info) { return info.Kind() == kind; });
    return found == list.end() ? -1 : int(found - list.begin());
}

QWidget* CExModuleManager::GetModuleViewByGUID(const QString& guid, int& plainView) const
{
    const ExModuleInfo* info = recordByGUID(guid);
    if (!info)
        return nullptr;
    plainView = info->framework ? 0 : 1;
    return info->view.data();
}

QToolBar* CExModuleManager::GetModuleToolBarByGUID(const QString& guid) const
{
    const ExModuleInfo* info = recordByGUID(guid);
    return info ? info->toolBar.data() : nullptr;
}

const CRuntimeClass* CExModuleManager::GetModuleRuntimeClassByGUID(const QString& guid) const
{
    modules();
    const ExModuleInfo* info = recordByGUID(guid);
    return info ? info->runtimeClass : nullptr;
}

int CExModuleManager::GetUICtrlText(const QString* section, const QString* key, QString* text)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !section || !key || !text)
        return 0;
    return app->GetUICtrlTxt(*section, *key, *text);
}

ExModuleInfo* CExModuleManager::record(int index)
{
    return const_cast<ExModuleInfo*>(std::as_const(*this).record(index));
}

const ExModuleInfo* CExModuleManager::record(int index) const
{
    return index >= 0 && index < GetModuleCount() ? &known()[size_t(index)] : nullptr;
}

const ExModuleInfo* CExModuleManager::recordByGUID(const QString& guid) const
{
    if (guid.isNull())
        return nullptr;
    const std::vector<ExModuleInfo>& list = known();
    const auto found =
        std::find_if(list.begin(), list.end(), [&guid](const ExModuleInfo& info) { return info.guid == guid; });
    return found == list.end() ? nullptr : &*found;
}

const ExModuleInfo* CExModuleManager::recordByCommandId(int commandId) const
{
    const std::vector<ExModuleInfo>& list = known();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [commandId](const ExModuleInfo& info) { return info.commandId == commandId; });
    return found == list.end() ? nullptr : &*found;
}
