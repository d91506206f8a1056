#pragma once

#include <QString>

namespace UniversalDb {

// Links that must not point at local files (certificates, accessory documents and pictures)
// accept only a URL or nothing.
bool IsURLOrEmpty(const QString& text);

} // namespace UniversalDb
