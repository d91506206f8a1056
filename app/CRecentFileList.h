#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class CSettingsStore;

// The most recently opened project files, newest first, kept in the settings as the
// registry kept them ("Recent File List", File1 ... FileN).
class CRecentFileList : public QObject
{
    Q_OBJECT
public:
    // The File menu's entries carry these commands, one per place in the list.
    static constexpr int FirstCommand = 57616;
    static constexpr int LastCommand = 57631;

    CRecentFileList(CSettingsStore& settings, int size, QObject* parent = nullptr);

    int GetSize() const { return m_size; }
    QStringList GetFiles() const { return m_files; }
    // Puts the file first; a file already listed moves up, the oldest falls off.
    void Add(const QString& path);
    void Remove(int index);
    // Opens the entry with `open`; false when it did not open. An entry whose file no
    // longer exists is dropped then, one that failed to open for another reason is kept.
    bool OpenFile(int index, const std::function<bool(const QString&)>& open);

signals:
    void changed();

private:
    void ReadList();
    void WriteList();

    CSettingsStore& m_settings;
    int m_size;
    QStringList m_files;
};
