#include "platform/LazyCurl.h"

CLazyLibrary& LazyCurl::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_CURL_SONAME));
    return library;
}
