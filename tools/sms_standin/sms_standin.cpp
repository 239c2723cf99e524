/*
 * A small HTTP server that records login-code messages instead of delivering them. bind() opens
 * the loopback socket; serve() then accepts one connection at a time and gives it to
 * handleClient(), which reads the request, checks it, stores it and answers. serve() runs on the
 * caller's thread or on the worker started by startInBackground(). The stored messages are shared
 * between threads under mutex_, while the stop flag and the answer status are atomics.
 */
#include "tools/sms_standin/sms_standin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

constexpr const char* kSendPath = "/api/v1/sms/pattern/normal/send";
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

std::string lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct ParsedRequest {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string header(const std::string& name) const {
        for (const auto& [k, v] : headers)
            if (lower(k) == lower(name))
                return v;
        return {};
    }
};

// Reads one HTTP/1.1 request (headers, then Content-Length bytes of body) with a time-out,
// so a stuck client cannot hold the stand-in.
bool readRequest(int fd, std::string& raw, ParsedRequest& out) {
    // headerEnd stays npos until the blank line that ends the headers has arrived, however the
    // bytes are split across reads. The head is parsed once, at that point; later passes only wait
    // for the rest of the body.
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    char buffer[4096];
    while (raw.size() < kMaxRequestBytes) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0)
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        raw.append(buffer, static_cast<std::size_t>(n));
        if (headerEnd == std::string::npos) {
            headerEnd = raw.find("\r\n\r\n");
            if (headerEnd == std::string::npos)
                continue;
            const std::string head = raw.substr(0, headerEnd);
            std::size_t lineEnd = head.find("\r\n");
            const std::string requestLine = head.substr(0, lineEnd);
            // For "GET /messages HTTP/1.1" the spaces are at 3 and 13, so the method is the first
            // 3 characters and the path the 9 from index 4.
            const auto sp1 = requestLine.find(' ');
            const auto sp2 = requestLine.find(' ', sp1 + 1);
            if (sp1 == std::string::npos || sp2 == std::string::npos)
                return false;
            out.method = requestLine.substr(0, sp1);
            out.path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            // lineEnd is the position of the CRLF before the next header line, hence the + 2 to
            // step over it. It is npos for a request without headers and becomes npos after the
            // last one, which ends the loop.
            while (lineEnd != std::string::npos && lineEnd < head.size()) {
                const std::size_t next = head.find("\r\n", lineEnd + 2);
                const std::string line =
                    head.substr(lineEnd + 2,
                                next == std::string::npos ? std::string::npos : next - lineEnd - 2);
                const auto colon = line.find(':');
                if (colon != std::string::npos) {
                    std::string value = line.substr(colon + 1);
                    while (!value.empty() && value.front() == ' ')
                        value.erase(0, 1);
                    out.headers.emplace_back(line.substr(0, colon), value);
                }
                lineEnd = next;
            }
            const std::string length = out.header("Content-Length");
            wanted = length.empty()
                         ? 0
                         : static_cast<std::size_t>(std::strtoul(length.c_str(), nullptr, 10));
            if (wanted > kMaxRequestBytes)
                return false;
        }
        // The 4 is the length of the blank-line marker: with headerEnd 100 and 20 body bytes the
        // request is complete at 124. Bytes after that are cut from raw, so the kept copy is
        // exactly one request.
        if (raw.size() >= headerEnd + 4 + wanted) {
            out.body = raw.substr(headerEnd + 4, wanted);
            raw.resize(headerEnd + 4 + wanted);
            return true;
        }
    }
    return false;
}

void answer(int fd, int status, const std::string& body, const char* type = "application/json") {
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
    const std::string response = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                                 "\r\nContent-Type: " + type +
                                 "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
    std::size_t sent = 0;
    while (sent < response.size()) {
        // send() may take only part of the data, so the loop goes on from the first unsent byte.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by
        // default would end the process.
        const ssize_t n = ::send(fd, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

SmsStandin::SmsStandin(std::string apiKey) : apiKey_(std::move(apiKey)) {}

SmsStandin::~SmsStandin() {
    // The worker is joined before the socket is closed, so it cannot poll or accept on a closed
    // descriptor.
    stop();
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

bool SmsStandin::bind(std::uint16_t port) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0)
        return false;
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only, never the network
    address.sin_port = htons(port);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    // Reads the port back from the socket, since with port 0 the system picks the number;
    // address() and port() depend on it.
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    return true;
}

std::string SmsStandin::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + kSendPath;
}

void SmsStandin::startInBackground() {
    worker_ = std::thread([this] { serve(stopping_); });
}

void SmsStandin::stop() {
    stopping_ = true;
    if (worker_.joinable())
        worker_.join();
}

void SmsStandin::serve(const std::atomic<bool>& stopFlag) {
    // stopFlag belongs to the caller and stopping_ to stop(); in the background case both are the
    // same atomic. The 50 ms poll below bounds how long an idle loop takes to notice either.
    while (!stopFlag && !stopping_ && listenFd_ >= 0) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0)
            continue;
        handleClient(fd);
        ::close(fd);
    }
}

std::vector<ReceivedSms> SmsStandin::received() const {
    return receivedSince(0);
}

std::vector<ReceivedSms> SmsStandin::receivedSince(std::size_t first) const {
    std::lock_guard lock(mutex_);
    // With 5 messages kept, first = 3 returns the last two, and first = 5 or more returns none.
    if (first >= received_.size())
        return {};
    return {received_.begin() + static_cast<std::ptrdiff_t>(first), received_.end()};
}

void SmsStandin::handleClient(int fd) {
    std::string raw;
    ParsedRequest request;
    if (!readRequest(fd, raw, request)) {
        answer(fd, 400, R"({"error":"unreadable request"})");
        return;
    }
    if (request.method == "GET" && request.path == "/messages") {
        std::string lines;
        for (const auto& sms : received()) {
            lines += nlohmann::json{{"recipient", sms.recipient}, {"code", sms.code}}.dump() + "\n";
        }
        answer(fd, 200, lines, "application/x-ndjson");
        return;
    }
    if (request.path != kSendPath) {
        answer(fd, 404, R"({"error":"no such path"})");
        return;
    }
    if (request.method != "POST" || lower(request.header("Content-Type")) != "application/json") {
        answer(fd, 400, R"({"error":"expected a JSON POST"})");
        return;
    }
    const std::string key = request.header("apikey");
    if (!apiKey_.empty() && key != apiKey_) {
        answer(fd, 401, R"({"error":"wrong key"})");
        return;
    }
    // With exceptions turned off, malformed JSON gives a discarded value; the fields then stay
    // empty and the request is answered with 400 below.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    // A missing name, a non-string value or a parent that is not an object gives an empty string,
    // so a "variable" that is plain text cannot make the lookup throw.
    const auto text = [&](const nlohmann::json& object, const char* name) -> std::string {
        if (!object.is_object())
            return {};
        auto it = object.find(name);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    ReceivedSms sms;
    sms.rawRequest = raw;
    sms.body = request.body;
    sms.apiKey = key;
    if (!body.is_discarded() && body.is_object()) {
        sms.templateId = text(body, "code");
        sms.sender = text(body, "sender");
        sms.recipient = text(body, "recipient");
        if (auto v = body.find("variable"); v != body.end())
            sms.code = text(*v, "verification-code");
    }
    if (sms.recipient.empty() || sms.code.empty() || sms.templateId.empty()) {
        answer(fd, 400, R"({"error":"missing recipient, code or template"})");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        received_.push_back(sms);
    }
    if (echo_) {
        std::printf("SMS to %s: code %s\n", sms.recipient.c_str(), sms.code.c_str());
        std::fflush(stdout);
    }
    // Read once so that the status line and the body agree. The message is already stored: with
    // 503 set, the sender is told of a failure, yet receivedSince() still returns the message.
    const int status = answerStatus_;
    answer(fd, status, status < 400 ? R"({"status":"sent"})" : R"({"error":"told to fail"})");
}

}  // namespace tools
