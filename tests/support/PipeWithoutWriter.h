#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe no one writes to, for readers that must refuse it rather than wait for a writer.
// Should a reader wait all the same, a writer comes after a while and lets it go, so that the
// test ends and tells.
class PipeWithoutWriter
{
public:
    explicit PipeWithoutWriter(const QString& path) : m_path(path)
    {
        m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    bool IsMade() const { return m_made; }

    // True when read waited on the pipe until the writer came.
    bool WaitedFor(const std::function<void()>& read)
    {
        std::mutex mutex;
        std::condition_variable returned;
        bool done = false;
        bool released = false;
        std::thread writer([&] {
            std::unique_lock lock(mutex);
            if (returned.wait_for(lock, std::chrono::seconds(30), [&] { return done; }))
                return;
            while (!done) {
                const int handle = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
                if (handle >= 0) {
                    released = true;
                    ::close(handle);
                    return;
                }
                returned.wait_for(lock, std::chrono::milliseconds(10));
            }
        });
        read();
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        returned.notify_all();
        writer.join();
        return released;
    }

private:
    QString m_path;
    bool m_made = false;
};

// Whether read, handed the path of a pipe of that name in a folder of its own, waited for a
// writer on it; a pipe that could not be made counts as waited for, so that the test tells.
inline bool WaitedOnPipe(const QString& name, const std::function<void(const QString&)>& read)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    PipeWithoutWriter pipe(path);
    return !pipe.IsMade() || pipe.WaitedFor([&] { read(path); });
}
