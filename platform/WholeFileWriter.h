#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

// Writes the whole content of a file, naming the file and the system's cause when that fails.
// The system may take a write only in part (a disk that fills up halfway); the rest is written
// again, so that the write that fails says why ("No space left on device") instead of leaving
// a short count with no reason.
class WholeFileWriter
{
public:
    // Writes all of bytes to the open device; throws CFileException with path and the cause.
    static void Write(QIODevice& device, QByteArrayView bytes, const QString& path);
    // Writes bytes aside and replaces the file at path only once all of them are on the disk,
    // so a failed save keeps the previous file; a device or pipe at path is written straight.
    // A copy aside that an earlier save left behind (the program was killed while writing it)
    // is removed once the file is replaced. Throws CFileException with path and the cause.
    static void Save(const QString& path, QByteArrayView bytes);
    // Whether name is the name of a copy aside of a save to the file named fileName: the
    // file's name, ".saving-" and six letters or digits.
    static bool IsCopyAsideOf(const QString& name, const QString& fileName);
};
