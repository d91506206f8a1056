#include "productdb/UrlRules.h"

#include "serialization/PathUtils.h"

namespace UniversalDb {

bool IsURLOrEmpty(const QString& text)
{
    return text.isEmpty() || IsURL(text);
}

} // namespace UniversalDb
