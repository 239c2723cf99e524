#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {
namespace {

// libcurl wants one global initialisation before any handle exists.
struct CurlGlobal {
    CurlGlobal() { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }
    bool ok = false;
};

bool curlGlobalReady() {
    static CurlGlobal once;
    return once.ok;
}

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using HeaderList = std::unique_ptr<curl_slist, ListCleanup>;
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

// Appends one header; false (the list unchanged) when libcurl cannot.
bool appendHeader(HeaderList& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr)
        return false;
    list.release();
    list.reset(grown);
    return true;
}

}  // namespace

struct HttpClient::Multi {
    MultiHandle handle;
};

// One request: its easy handle, its header list and the body libcurl reads in
// place. While `attached` the handle sits in the multi handle and is taken out of it
// before it is freed, as libcurl requires.
struct HttpClient::Transfer {
    CURLM* multi = nullptr;
    EasyHandle easy;
    HeaderList headers;
    std::string body;
    bool attached = false;

    ~Transfer() {
        if (attached)
            curl_multi_remove_handle(multi, easy.get());
    }

    // Every option libcurl must take for the request to mean what was asked.
    bool configure(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            if (!appendHeader(headers, name + ": " + value))
                return false;
        }
        CURL* e = easy.get();
        bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str()) == CURLE_OK;
        if (ok && request.method == "POST") {
            ok = curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK &&
                 curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data()) == CURLE_OK &&
                 curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                  static_cast<curl_off_t>(body.size())) == CURLE_OK;
        }
        return ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs) ==
                   CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discardBody) == CURLE_OK &&
               // Only the web schemes: an address from the settings can never open a
               // file or a shell.
               curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    }
};

HttpClient::HttpClient() : multi_(std::make_unique<Multi>()) {
    if (curlGlobalReady())
        multi_->handle.reset(curl_multi_init());
}

// The transfers go first: each takes its handle out of the multi handle before
// the multi handle itself is freed.
HttpClient::~HttpClient() {
    transfers_.clear();
}

void HttpClient::finish(RequestId id, HttpResult result) {
    transfers_.erase(id);
    finished_[id] = result;
}

HttpClient::RequestId HttpClient::start(const HttpRequest& request) {
    const RequestId id = nextId_++;
    CURLM* multi = multi_->handle.get();
    auto transfer = std::make_unique<Transfer>();
    transfer->multi = multi;
    transfer->body = request.body;
    transfer->easy.reset(multi != nullptr ? curl_easy_init() : nullptr);
    if (!transfer->easy || !transfer->configure(request) ||
        curl_multi_add_handle(multi, transfer->easy.get()) != CURLM_OK) {
        finished_[id] = HttpResult{};
        return id;
    }
    transfer->attached = true;
    transfers_[id] = std::move(transfer);
    return id;
}

void HttpClient::poll() {
    CURLM* multi = multi_->handle.get();
    if (multi == nullptr || transfers_.empty())
        return;
    int stillRunning = 0;
    if (curl_multi_perform(multi, &stillRunning) != CURLM_OK) {
        // The multi handle can move nothing on any more: every transfer fails now
        // rather than never.
        while (!transfers_.empty())
            finish(transfers_.begin()->first, HttpResult{});
        return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const auto owner =
            std::find_if(transfers_.begin(), transfers_.end(),
                         [easy](const auto& t) { return t.second->easy.get() == easy; });
        if (owner == transfers_.end())
            continue;
        const RequestId id = owner->first;
        HttpResult result;
        long status = 0;
        if (message->data.result == CURLE_OK &&
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
            result.answered = status > 0;
            result.status = status;
        }
        finish(id, result);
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

void HttpClient::cancel(RequestId id) {
    transfers_.erase(id);
    finished_.erase(id);
}

std::size_t HttpClient::running() const {
    return transfers_.size();
}

}  // namespace platform
