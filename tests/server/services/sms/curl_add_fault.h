// Makes libcurl refuse to queue a transfer, as it does when it runs out of memory.
//
// The server services tests link with `--wrap=curl_multi_add_handle`, so every call the
// HTTP client makes goes through the wrapper, which fails while a `CurlAddFault`
// lives and passes the call on to libcurl otherwise.
#pragma once

namespace testing_support {

class CurlAddFault {
  public:
    CurlAddFault();
    ~CurlAddFault();
    CurlAddFault(const CurlAddFault&) = delete;
    CurlAddFault& operator=(const CurlAddFault&) = delete;
};

}  // namespace testing_support
