#include "media/CurlEasy.h"

#include <mutex>

CurlEasyHandle NewCurlEasyHandle()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return CurlEasyHandle(curl_easy_init());
}
