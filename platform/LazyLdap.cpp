#include "platform/LazyLdap.h"

CLazyLibrary& LazyLdap::Library()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_LDAP_SONAME));
    return library;
}

CLazyLibrary& LazyLdap::LberLibrary()
{
    static CLazyLibrary library(QStringLiteral(QENTAR_LBER_SONAME));
    return library;
}
