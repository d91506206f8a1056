#pragma once

#include <curl/curl.h>

#include <memory>

struct CurlEasyDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyDeleter>;

// A fresh libcurl easy handle, or null. libcurl's global state is set up by the first call of
// the process and never torn down: other threads may be in a transfer at any time.
CurlEasyHandle NewCurlEasyHandle();
