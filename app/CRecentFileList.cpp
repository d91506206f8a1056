#include "app/CRecentFileList.h"

#include "platform/CSettingsStore.h"

#include <QFileInfo>

namespace {
const QString RecentFilesSection = QStringLiteral("Recent File List");

QString entryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}
} // namespace

CRecentFileList::CRecentFileList(CSettingsStore& settings, int size, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_size(size)
{
    ReadList();
}

void CRecentFileList::ReadList()
{
    for (int i = 0; i < m_size; ++i) {
        const QString path = m_settings.GetString(RecentFilesSection, entryName(i));
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
}

void CRecentFileList::WriteList()
{
    m_settings.DeleteKey(RecentFilesSection);
    for (int i = 0; i < m_files.size(); ++i)
        m_settings.WriteString(RecentFilesSection, entryName(i), m_files[i]);
    emit changed();
}

void CRecentFileList::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    WriteList();
}

bool CRecentFileList::OpenFile(int index, const std::function<bool(const QString&)>& open)
{
    if (index < 0 || index >= m_files.size())
        return false;
    const QString path = m_files[index]; // opening may reorder the list
    if (open(path))
        return true;
    // A file that is still there may open another time (locked, on a slow share, of a
    // newer version): only a file that is gone leaves the list.
    if (!QFileInfo::exists(path))
        Remove(m_files.indexOf(path));
    return false;
}
