#pragma once

#include "platform/CLazyLibrary.h"

// glib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

// libsecret, opened when a secret is first looked up in or stored to the desktop keyring. A
// library that does not load makes each call fail as the keyring's own do: with an error saying
// so, after which secrets are kept for the run only.
namespace LazySecret {
CLazyLibrary& Library();

inline void setUnavailable(GError** error)
{
    g_set_error(error, g_quark_from_static_string("qentar-keyring"), 0, "%s",
                qUtf8Printable(Library().FileName() + QStringLiteral(" could not be loaded")));
}

// The calls' type loses its attribute that the list of attributes ends in a null (a template
// argument keeps no attributes); the typed forwards below end it themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
inline constinit const CLazyFunction<decltype(&::secret_password_lookup_sync)> lookup{
    Library, "secret_password_lookup_sync", [](const SecretSchema*, GCancellable*, GError** error) -> gchar* {
        setUnavailable(error);
        return nullptr;
    }};
inline constinit const CLazyFunction<decltype(&::secret_password_clear_sync)> clear{
    Library, "secret_password_clear_sync", [](const SecretSchema*, GCancellable*, GError** error) -> gboolean {
        setUnavailable(error);
        return FALSE;
    }};
inline constinit const CLazyFunction<decltype(&::secret_password_store_sync)> store{
    Library, "secret_password_store_sync",
    [](const SecretSchema*, const gchar*, const gchar*, const gchar*, GCancellable*, GError** error) -> gboolean {
        setUnavailable(error);
        return FALSE;
    }};
#pragma GCC diagnostic pop
// Frees what a lookup found, so it cannot be reached without the library.
inline constinit const CLazyFunction<decltype(&::secret_password_free)> secret_password_free{Library, "secret_password_free"};

// The attributes follow the fixed arguments as name and value pairs, ended by a null name; the
// program's schema has one attribute, a string (SECRET_SCHEMA_ATTRIBUTE_STRING), so its value
// goes as a string.
inline gchar* secret_password_lookup_sync(const SecretSchema* schema, GCancellable* cancellable, GError** error,
                                          const gchar* name, const gchar* value, std::nullptr_t)
{
    return lookup(schema, cancellable, error, name, value, static_cast<const gchar*>(nullptr));
}

inline gboolean secret_password_clear_sync(const SecretSchema* schema, GCancellable* cancellable, GError** error,
                                           const gchar* name, const gchar* value, std::nullptr_t)
{
    return clear(schema, cancellable, error, name, value, static_cast<const gchar*>(nullptr));
}

inline gboolean secret_password_store_sync(const SecretSchema* schema, const gchar* collection, const gchar* label,
                                           const gchar* password, GCancellable* cancellable, GError** error,
                                           const gchar* name, const gchar* value, std::nullptr_t)
{
    return store(schema, collection, label, password, cancellable, error, name, value, static_cast<const gchar*>(nullptr));
}
} // namespace LazySecret
