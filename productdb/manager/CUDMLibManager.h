#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// The product databases the program has open from the user's product-database folder, with
// at most one of them active. It alone owns the open databases; others borrow pointers that
// do not outlive CloseAll. Loading runs on worker threads, so the list is guarded; the
// active-database operations and the lists belong to the main thread while no load runs.
class CUDMLibManager
{
public:
    CUDMLibManager();
    ~CUDMLibManager();
    CUDMLibManager(const CUDMLibManager&) = delete;
    CUDMLibManager& operator=(const CUDMLibManager&) = delete;

    // Closes everything, then opens each "*.db" file lying directly in the folder, in
    // parallel. A receiver gets one vdml::CProgressEvent with the position. Returns the
    // number of open databases.
    int OpenLibrariesOnFolder(const QString& folder, QObject* progressReceiver, int progressPosition,
                              int showErrors);
    // The new entry's index, or -1 for an empty path, a path already open (in any letter
    // case) or a file that does not open.
    int OpenLibrary(const QString& path, int showErrors);
    void CloseAll();
    // Closes the open database of that path, deletes its file and forgets it. False, with
    // nothing changed, for the active database or a path that is not open; false too when
    // the file stays on disk (the database is then closed and forgotten all the same).
    bool CloseAndDeleteLibrary(const QString& path);
    // The manager window's name for CloseAndDeleteLibrary.
    bool DeleteLibrary(const QString& path) { return CloseAndDeleteLibrary(path); }
    bool IsLibraryOpen(const QString& path);

    // The open database of that name (a bare file name lies in the base folder), made
    // active; null when none matches, the active one then unchanged.
    UniversalDb::CProductDatabase* FindLibrary(const QString& name);
    // The same database, the active one left as it is.
    UniversalDb::CProductDatabase* GetOpenLibrary(const QString& name) const;
    // A null name clears the active database and gives false. An open database of that name
    // becomes active; a closed file of the base folder is opened first.
    bool SetActiveLibrary(const QString& name);
    void ClearActiveLibrary() { m_activeIndex = -1; }
    UniversalDb::CProductDatabase* GetActiveLibrary() const;
    // Full path, or the file name alone; empty when none is active.
    QString GetActiveLibraryName(bool fullPath) const;

    // Replaces the list with the paths (or file names) of all open databases in ordinal
    // order; returns their number.
    int GetLibraryNames(QStringList& names, bool fullPath) const;
    // The manufacturers of all open databases, ordinal order, each exact text once.
    std::vector<QString> GetAllManufacturers() const;
    QString GetBaseFolder() const { return m_baseFolder; }
    int GetCount() const { return static_cast<int>(m_libraries.size()); }
    // In the order they were added.
    std::vector<UniversalDb::CProductDatabase*> GetLibraries() const;

private:
    QString ResolveName(const QString& name) const;
    int IndexOf(const QString& path) const;
    bool LiesInBaseFolder(const QString& path) const;
    void OpenAll(const QStringList& files, int showErrors);

    std::mutex m_guard;
    QString m_baseFolder;
    std::vector<std::unique_ptr<UniversalDb::CProductDatabase>> m_libraries;
    int m_activeIndex = -1;
};

} // namespace UniversalDbUI
