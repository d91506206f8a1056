#pragma once

#include "platform/CLazyLibrary.h"

#include <ldap.h>

// OpenLDAP's client and its encoding library, opened when the first directory log-on starts. A
// client that does not load makes the connection fail as a local error; every further call
// needs the connection, so it cannot be reached then.
namespace LazyLdap {
CLazyLibrary& Library();
CLazyLibrary& LberLibrary();

inline constinit const CLazyFunction<decltype(&::ldap_initialize)> ldap_initialize{Library, "ldap_initialize", LDAP_LOCAL_ERROR};
inline constinit const CLazyFunction<decltype(&::ldap_set_option)> ldap_set_option{Library, "ldap_set_option"};
inline constinit const CLazyFunction<decltype(&::ldap_start_tls_s)> ldap_start_tls_s{Library, "ldap_start_tls_s"};
inline constinit const CLazyFunction<decltype(&::ldap_sasl_bind_s)> ldap_sasl_bind_s{Library, "ldap_sasl_bind_s"};
inline constinit const CLazyFunction<decltype(&::ldap_search_ext_s)> ldap_search_ext_s{Library, "ldap_search_ext_s"};
inline constinit const CLazyFunction<decltype(&::ldap_first_entry)> ldap_first_entry{Library, "ldap_first_entry"};
inline constinit const CLazyFunction<decltype(&::ldap_next_entry)> ldap_next_entry{Library, "ldap_next_entry"};
inline constinit const CLazyFunction<decltype(&::ldap_get_dn)> ldap_get_dn{Library, "ldap_get_dn"};
inline constinit const CLazyFunction<decltype(&::ldap_first_attribute)> ldap_first_attribute{Library, "ldap_first_attribute"};
inline constinit const CLazyFunction<decltype(&::ldap_next_attribute)> ldap_next_attribute{Library, "ldap_next_attribute"};
inline constinit const CLazyFunction<decltype(&::ldap_get_values_len)> ldap_get_values_len{Library, "ldap_get_values_len"};
inline constinit const CLazyFunction<decltype(&::ldap_value_free_len)> ldap_value_free_len{Library, "ldap_value_free_len"};
inline constinit const CLazyFunction<decltype(&::ldap_memfree)> ldap_memfree{Library, "ldap_memfree"};
inline constinit const CLazyFunction<decltype(&::ldap_msgfree)> ldap_msgfree{Library, "ldap_msgfree"};
inline constinit const CLazyFunction<decltype(&::ldap_unbind_ext_s)> ldap_unbind_ext_s{Library, "ldap_unbind_ext_s"};
inline constinit const CLazyFunction<decltype(&::ber_free)> ber_free{LberLibrary, "ber_free"};
} // namespace LazyLdap
