#pragma once

#include "platform/CLazyLibrary.h"

#include <curl/curl.h>

#include <type_traits>

// libcurl, opened when the first download or web request starts. A library that does not load
// makes each call fail as libcurl's own do: no handle, CURLE_FAILED_INIT.
namespace LazyCurl {
CLazyLibrary& Library();

inline constinit const CLazyFunction<decltype(&::curl_global_init)> curl_global_init{Library, "curl_global_init", CURLE_FAILED_INIT};
inline constinit const CLazyFunction<decltype(&::curl_easy_init)> curl_easy_init{Library, "curl_easy_init", nullptr};
inline constinit const CLazyFunction<decltype(&::curl_easy_cleanup)> curl_easy_cleanup{Library, "curl_easy_cleanup"};
inline constinit const CLazyFunction<decltype(&::curl_easy_perform)> curl_easy_perform{Library, "curl_easy_perform", CURLE_FAILED_INIT};
inline constinit const CLazyFunction<decltype(&::curl_easy_strerror)> curl_easy_strerror{
    Library, "curl_easy_strerror", "The download library could not be loaded"};
inline constinit const CLazyFunction<decltype(&::curl_free)> curl_free{Library, "curl_free"};
inline constinit const CLazyFunction<decltype(&::curl_slist_append)> curl_slist_append{Library, "curl_slist_append", nullptr};
// A list that could not be made is null, which curl frees as nothing.
inline constinit const CLazyFunction<decltype(&::curl_slist_free_all)> curl_slist_free_all{Library, "curl_slist_free_all",
                                                                                  [](curl_slist*) {}};
inline constinit const CLazyFunction<decltype(&::curl_url)> curl_url{Library, "curl_url", nullptr};
inline constinit const CLazyFunction<decltype(&::curl_url_cleanup)> curl_url_cleanup{Library, "curl_url_cleanup"};
inline constinit const CLazyFunction<decltype(&::curl_url_get)> curl_url_get{Library, "curl_url_get", CURLUE_BAD_HANDLE};
inline constinit const CLazyFunction<decltype(&::curl_url_set)> curl_url_set{Library, "curl_url_set", CURLUE_BAD_HANDLE};

inline constinit const CLazyFunction<decltype(&::curl_easy_setopt)> easySetOption{Library, "curl_easy_setopt", CURLE_FAILED_INIT};
inline constinit const CLazyFunction<decltype(&::curl_easy_getinfo)> easyGetInfo{Library, "curl_easy_getinfo", CURLE_FAILED_INIT};

// An option's value goes as the option's type class says (CURLOPTTYPE_*): a long, an object
// pointer (strings, lists, the callbacks' data), a function pointer, a curl_off_t or a blob's
// address. A value of another kind is refused as libcurl refuses a bad argument.
template <typename Value>
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, Value value)
{
    const int typeClass = option / 10000 * 10000;
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        if (typeClass == CURLOPTTYPE_LONG)
            return easySetOption(handle, option, static_cast<long>(value));
        if (typeClass == CURLOPTTYPE_OFF_T)
            return easySetOption(handle, option, static_cast<curl_off_t>(value));
    } else if constexpr (std::is_pointer_v<Value> && std::is_function_v<std::remove_pointer_t<Value>>) {
        if (typeClass == CURLOPTTYPE_FUNCTIONPOINT)
            return easySetOption(handle, option, value);
    } else if constexpr (std::is_pointer_v<Value> || std::is_null_pointer_v<Value>) {
        if (typeClass == CURLOPTTYPE_OBJECTPOINT || typeClass == CURLOPTTYPE_BLOB)
            return easySetOption(handle, option, static_cast<const void*>(value));
    }
    return CURLE_BAD_FUNCTION_ARGUMENT;
}

// The answer's place is typed by the information's class (CURLINFO_TYPEMASK): a string, a long,
// a double, a list or other pointer, a socket or a curl_off_t.
template <typename Answer>
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, Answer* answer)
{
    bool fits = false;
    switch (info & CURLINFO_TYPEMASK) {
    case CURLINFO_STRING: fits = std::is_same_v<Answer, char*> || std::is_same_v<Answer, const char*>; break;
    case CURLINFO_LONG: fits = std::is_same_v<Answer, long>; break;
    case CURLINFO_DOUBLE: fits = std::is_same_v<Answer, double>; break;
    case CURLINFO_PTR: fits = std::is_pointer_v<Answer>; break;
    case CURLINFO_SOCKET: fits = std::is_same_v<Answer, curl_socket_t>; break;
    case CURLINFO_OFF_T: fits = std::is_same_v<Answer, curl_off_t>; break;
    default: break;
    }
    return fits ? easyGetInfo(handle, info, answer) : CURLE_BAD_FUNCTION_ARGUMENT;
}
} // namespace LazyCurl
