#include "platform/http_client.h"

#include <curl/curl.h>

namespace platform {
namespace {

// libcurl wants one global initialisation before any handle exists.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void ensureCurlGlobal() {
    static CurlGlobal once;
}

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // must outlive the transfer: libcurl reads it in place
};

HttpClient::HttpClient() {
    ensureCurlGlobal();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headers);
        delete transfer;
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId HttpClient::start(const HttpRequest& request) {
    const RequestId id = nextId_++;
    auto* transfer = new Transfer;
    transfer->body = request.body;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr || multi_ == nullptr) {
        if (transfer->easy)
            curl_easy_cleanup(transfer->easy);
        delete transfer;
        finished_[id] = HttpResult{};
        return id;
    }
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
    // Only the web schemes: an address from the settings can never open a file or a shell.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PRIVATE,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_[id] = transfer;
    return id;
}

void HttpClient::poll() {
    if (multi_ == nullptr || transfers_.empty())
        return;
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        void* privateData = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(privateData));
        HttpResult result;
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.answered = status > 0;
            result.status = status;
        }
        finished_[id] = result;
        curl_multi_remove_handle(multi, easy);
        auto it = transfers_.find(id);
        if (it != transfers_.end()) {
            curl_easy_cleanup(it->second->easy);
            curl_slist_free_all(it->second->headers);
            delete it->second;
            transfers_.erase(it);
        }
    }
}

std::optional<HttpResult> HttpClient::take(RequestId id) {
    auto it = finished_.find(id);
    if (it == finished_.end())
        return std::nullopt;
    HttpResult result = it->second;
    finished_.erase(it);
    return result;
}

}  // namespace platform
