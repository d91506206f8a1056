#include "platform/OpenRegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenRegularFile(QFile& file, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Opened without waiting and looked at through the handle: a pipe put in the file's place
    // after a look at the path would still block the read.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status{};
    const bool plain = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)
                       && ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) == 0;
    if (!plain || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    // A file opened from a handle has no name of its own; readers name the file in their
    // messages.
    file.setObjectName(path);
    return true;
}
