#include "tests/server/services/sms/curl_add_fault.h"

#include <curl/curl.h>

#include <atomic>

namespace {

std::atomic<bool> failAdd{false};

}  // namespace

// The linker sends the program's calls here and names libcurl's own function
// `__real_curl_multi_add_handle`.
extern "C" CURLMcode __real_curl_multi_add_handle(CURLM* multi, CURL* easy);
extern "C" CURLMcode __wrap_curl_multi_add_handle(CURLM* multi, CURL* easy) {
    if (failAdd.load())
        return CURLM_OUT_OF_MEMORY;
    return __real_curl_multi_add_handle(multi, easy);
}

namespace testing_support {

CurlAddFault::CurlAddFault() {
    failAdd = true;
}

CurlAddFault::~CurlAddFault() {
    failAdd = false;
}

}  // namespace testing_support
