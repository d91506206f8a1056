#include "platform/LazyXlsxWriter.h"

CLazyLibrary& LazyXlsxWriter::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_XLSXWRITER_SONAME));
    return library;
}
