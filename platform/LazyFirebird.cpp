#include "platform/LazyFirebird.h"

CLazyLibrary& LazyFirebird::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_FBCLIENT_SONAME));
    return library;
}
