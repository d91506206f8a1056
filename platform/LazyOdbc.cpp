#include "platform/LazyOdbc.h"

CLazyLibrary& LazyOdbc::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_ODBC_SONAME));
    return library;
}
