#include "app/CExModuleManager.h"

#include "services/IAppInterface.h"
#include "app/Trace.h"
#include "platform/ImageFormatSniff.h"
#include "platform/CRuntimeClass.h"
#include "platform/LibraryMetaTypes.h"

#include <QDir>
#include <QImageReader>
#include <QPromise>
#include <algorithm>
#include <cstring>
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
    // The loading thread writes into this object.
    WaitForModules();
}

int CExModuleManager::LoadModulesFromFolder(const QString& folder)
{
    // Start-up calls this once; records of an earlier call are dropped, their libraries stay.
    modules().clear();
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
    // Opening the libraries is mostly the loader's work under its own lock: it goes on beside
    // the start-up steps that need no module, up to the first that reads the list. It keeps the
    // program's priority: the GUI thread takes the loader's lock too, to open a plugin or start a
    // thread, and behind a thread that yields to every other it would wait for all of them.
    auto loaded = std::make_shared<QPromise<void>>();
    m_loading = loaded->future();
    loaded->start();
    m_loader.start([this, loaded] {
        for (const QString& path : m_pendingPaths)
            loadModule(path);
        loaded->finish();
    });
    return 1;
}

void CExModuleManager::WaitForModules() const
{
    if (!m_loading.isValid())
        return;
    m_loading.waitForFinished();
    m_loading = QFuture<void>();
    const_cast<CExModuleManager*>(this)->OrderForTabs();
}

std::vector<ExModuleInfo>& CExModuleManager::modules() const
{
    WaitForModules();
    return m_modules;
}

QLibrary* CExModuleManager::LoadModule(QString path)
{
    WaitForModules();
    return loadModule(path);
}

QLibrary* CExModuleManager::loadModule(const QString& path)
{
    // A module's entry points run its own code. One that throws is left out as a library that
    // does not load is, and the others load on. Its library stays mapped: what its entry points
    // did before they threw may point into it.
    try {
        return addModule(path);
    } catch (const std::exception& error) {
        traceModuleLoadError(path, QStringLiteral("The module failed while loading: ")
                                       + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        traceModuleLoadError(path, QStringLiteral("The module failed while loading."));
    }
    return nullptr;
}

QLibrary* CExModuleManager::addModule(const QString& path)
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
    info.moduleId = getId();
    info.guid = moduleText(getGuid());
    setLookup(&CExModuleManager::GetUICtrlText);
    init(&info.runtimeClass);
    if (info.runtimeClass && std::strcmp(info.runtimeClass->ClassName(), VisualFrameworkClassName) == 0)
        info.createFrameWork = createFrameWork;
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
    m_modules.push_back(std::move(info));
    return handle;
}

void CExModuleManager::OrderForTabs()
{
    std::stable_sort(m_modules.begin(), m_modules.end(), [](const ExModuleInfo& a, const ExModuleInfo& b) {
        return int32_t(a.moduleId) > int32_t(b.moduleId);
    });
    // By id alone the requirements matrix would lead; the PL tree takes its place.
    const int tree = FindModuleIndexByKind(KindPLTree);
    const int matrix = FindModuleIndexByKind(KindRequirementsMatrix);
    if (tree >= 0 && matrix >= 0)
        std::swap(m_modules[size_t(tree)], m_modules[size_t(matrix)]);
}

void CExModuleManager::UnloadModules()
{
    // Widgets of a module run the module's code: they must go before its library does.
    DestroyModuleViews();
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
    for (ExModuleInfo& info : modules()) {
        delete info.view.data();
        info.view = nullptr;
    }
    return GetModuleCount();
}

QWidget* CExModuleManager::CreateModuleFrameWork(int index, QWidget* parent, const ModuleCreateContext* context)
{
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
    ExModuleInfo* info = record(index);
    if (!info || !info->createToolBar)
        return nullptr;
    info->toolBar = info->createToolBar(parent, toolBarId);
    return info->toolBar;
}

int CExModuleManager::DoPrintSetOfAP(int index, void* rtfFile, void* accessPoints, void* selectedIds)
{
    const ExModuleInfo* info = record(index);
    return info && info->printSetOfAP ? info->printSetOfAP(rtfFile, accessPoints, selectedIds) : 0;
}

bool CExModuleManager::HasPrintSetOfAP(int index) const
{
    const ExModuleInfo* info = record(index);
    return info && info->printSetOfAP;
}

bool CExModuleManager::HasModuleToolBar(int index) const
{
    const ExModuleInfo* info = record(index);
    return info && info->createToolBar;
}

const ExModuleInfo* CExModuleManager::GetModuleInfo(int index) const
{
    return record(index);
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
    const std::vector<ExModuleInfo>& list = modules();
    const auto found =
        std::find_if(list.begin(), list.end(), [kind](const ExModuleInfo& info) { return info.Kind() == kind; });
    return found == list.end() ? -1 : int(found - list.begin());
}

QWidget* CExModuleManager::GetModuleViewByGUID(const QString& guid, int& plainView) const
{
    const ExModuleInfo* info = recordByGUID(guid);
    if (!info)
        return nullptr;
    plainView = info->createFrameWork ? 0 : 1;
    return info->view.data();
}

QToolBar* CExModuleManager::GetModuleToolBarByGUID(const QString& guid) const
{
    const ExModuleInfo* info = recordByGUID(guid);
    return info ? info->toolBar.data() : nullptr;
}

const CRuntimeClass* CExModuleManager::GetModuleRuntimeClassByGUID(const QString& guid) const
{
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
    return index >= 0 && index < GetModuleCount() ? &modules()[size_t(index)] : nullptr;
}

const ExModuleInfo* CExModuleManager::recordByGUID(const QString& guid) const
{
    if (guid.isNull())
        return nullptr;
    const std::vector<ExModuleInfo>& list = modules();
    const auto found =
        std::find_if(list.begin(), list.end(), [&guid](const ExModuleInfo& info) { return info.guid == guid; });
    return found == list.end() ? nullptr : &*found;
}

const ExModuleInfo* CExModuleManager::recordByCommandId(int commandId) const
{
    const std::vector<ExModuleInfo>& list = modules();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [commandId](const ExModuleInfo& info) { return info.commandId == commandId; });
    return found == list.end() ? nullptr : &*found;
}
