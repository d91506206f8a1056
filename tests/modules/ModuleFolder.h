#pragma once

#include "RecordingApp.h"
#include "app/CExModuleManager.h"

#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

// A test module as built, beside the test program ("TestPLTree" for TestPLTree.so).
QString builtTestModule(const QString& name);

// The test host, also noting on which threads the modules looked their texts up. Held, a
// lookup waits until released, or gives up after a while and says so.
class ThreadNotingApp : public RecordingApp
{
public:
    int GetUICtrlTxt(const QString& section, const QString& key, QString& text) override;
    QSet<QThread*> lookupThreads() const;
    void holdLookups();
    void releaseLookups();
    // Whether a lookup waits, after waiting a while for one.
    bool lookupWaits();
    bool heldLookupGaveUp() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    QSet<QThread*> m_threads;
    bool m_held = false;
    int m_waiting = 0;
    bool m_gaveUp = false;
};

// Modules folders filled with copies of the built test modules, a host and a manager that
// frees what it loaded at the end of each test.
class ModuleFolderTest : public ::testing::Test
{
protected:
    void TearDown() override { manager.UnloadModules(); }

    // A new folder holding the named test modules ("TestPLTree" for TestPLTree.so).
    QString folderWith(const QStringList& modules);
    // Whether the module's library is mapped: each test module registers "<name>Class" while it is.
    static bool isMapped(const QString& module);
    // The kinds in list order.
    std::vector<uint32_t> kinds() const;

    QTemporaryDir dir;
    ThreadNotingApp app;
    CExModuleManager manager;

private:
    int m_folders = 0;
};
