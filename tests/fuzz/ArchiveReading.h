#pragma once

#include "platform/CArchive.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FuzzHost;

// Reads the file through an archive as the program reads its archive files: the archive's
// exceptions are the failures it catches. False also for a file that cannot be opened.
bool ReadArchiveFile(const QString& path, const std::function<void(CArchive&)>& read);

// A record of a project file, in the form of the file's version word.
using VersionedExchange = std::function<void(CArchive& ar, quint32 version)>;
// The version word of the current version, then the record as it writes it.
QByteArray ProjectRecordBytes(const VersionedExchange& write);
// Reads the version word and makes it the version of the file being read, which the nested
// readers ask for, then the record of that version.
bool ReadProjectRecord(FuzzHost& host, const QString& path, const VersionedExchange& read);
