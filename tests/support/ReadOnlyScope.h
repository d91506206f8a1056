#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Takes write access to a folder and the file in it away for the scope. Root ignores file
// modes, so as root the process also runs as an unprivileged user meanwhile.
class ReadOnlyScope
{
public:
    ReadOnlyScope(const QString& folder, const QString& file)
        : m_folder(QFile::encodeName(folder)),
          m_file(QFile::encodeName(file))
    {
        ::chmod(m_file.constData(), 0444);
        ::chmod(m_folder.constData(), 0555);
        m_dropped = ::geteuid() == 0;
        if (m_dropped && (::setegid(65534) != 0 || ::seteuid(65534) != 0))
            ADD_FAILURE() << "cannot drop to an unprivileged user";
    }
    ~ReadOnlyScope()
    {
        if (m_dropped && (::seteuid(0) != 0 || ::setegid(0) != 0))
            ADD_FAILURE() << "cannot return to root";
        ::chmod(m_folder.constData(), 0755);
        ::chmod(m_file.constData(), 0644);
    }
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

private:
    QByteArray m_folder;
    QByteArray m_file;
    bool m_dropped = false;
};
