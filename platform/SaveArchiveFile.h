#pragma once

#include <QString>

#include <functional>

class CArchive;

// Writes a file through a storing archive, aside: the file at the path is replaced only when
// write gives non-zero, so a refused or failed write never leaves half a file, nor loses the
// one that was there. 1 on success; 0 for an empty path, a refusal, an archive error or a
// file that cannot be written.
int SaveArchiveFile(const QString& path, const std::function<int(CArchive&)>& write);
