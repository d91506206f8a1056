#include "platform/LazySecret.h"

CLazyLibrary& LazySecret::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_SECRET_SONAME));
    return library;
}
