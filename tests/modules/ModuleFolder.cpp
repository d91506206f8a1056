#include "ModuleFolder.h"

#include "platform/CRuntimeClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// Long beyond any loading, short enough that a caller held by its own lookup still ends.
constexpr std::chrono::seconds HoldLimit{5};
} // namespace

int ThreadNotingApp::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    {
        std::unique_lock lock(m_lock);
        m_threads.insert(QThread::currentThread());
        ++m_waiting;
        m_changed.notify_all();
        if (!m_changed.wait_for(lock, HoldLimit, [this] { return !m_held; }))
            m_gaveUp = true;
        --m_waiting;
    }
    return RecordingApp::GetUICtrlTxt(section, key, text);
}

void ThreadNotingApp::holdLookups()
{
    const std::lock_guard lock(m_lock);
    m_held = true;
}

void ThreadNotingApp::releaseLookups()
{
    {
        const std::lock_guard lock(m_lock);
        m_held = false;
    }
    m_changed.notify_all();
}

bool ThreadNotingApp::lookupWaits()
{
    std::unique_lock lock(m_lock);
    return m_changed.wait_for(lock, HoldLimit, [this] { return m_waiting > 0; });
}

bool ThreadNotingApp::heldLookupGaveUp() const
{
    const std::lock_guard lock(m_lock);
    return m_gaveUp;
}

QSet<QThread*> ThreadNotingApp::lookupThreads() const
{
    const std::lock_guard lock(m_lock);
    return m_threads;
}

QString builtTestModule(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modulos/") + name + QStringLiteral(".so");
}

QString ModuleFolderTest::folderWith(const QStringList& modules)
{
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("modulos%1").arg(++m_folders));
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const QString& module : modules) {
        const QString source = builtTestModule(module);
        EXPECT_TRUE(QFile::copy(source, QDir(folder).filePath(module + QStringLiteral(".so")))) << qPrintable(source);
    }
    return folder + QLatin1Char('/');
}

bool ModuleFolderTest::isMapped(const QString& module)
{
    return CRuntimeClass::FromName((module + QStringLiteral("Class")).toLatin1()) != nullptr;
}

std::vector<uint32_t> ModuleFolderTest::kinds() const
{
    std::vector<uint32_t> result;
    for (int i = 0; i < manager.GetModuleCount(); ++i)
        result.push_back(manager.GetModuleKind(i));
    return result;
}
