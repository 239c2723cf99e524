// A local stand-in for the SMS web service, for development and tests.
//
// It listens on loopback only and accepts exactly the request the server sends:
//   POST /api/v1/sms/pattern/normal/send
//   apikey: <key>
//   Content-Type: application/json
//   {"code": "T","sender": "S","recipient": "R","variable": {"verification-code": "C"}}
// For each accepted request it shows the operator the recipient and the code on
// its own console, keeps the request's exact bytes, and answers 200 (or the
// status it was told to answer). Anything else gets 400 (404 for another path,
// 401 for a wrong key). `GET /messages` lists what it received, one JSON text
// per line, so a script can read the code.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tools {

struct ReceivedSms {
    std::string rawRequest;  // the whole request as it arrived: request line, headers, body
    std::string body;
    std::string apiKey;
    std::string recipient;
    std::string code;
    std::string templateId;
    std::string sender;
};

class SmsStandin {
  public:
    /// `apiKey`: the key to require (empty: any key is taken).
    explicit SmsStandin(std::string apiKey = "");
    ~SmsStandin();
    SmsStandin(const SmsStandin&) = delete;
    SmsStandin& operator=(const SmsStandin&) = delete;

    /// Binds 127.0.0.1:`port` (0 picks a free port). False when the port is taken.
    bool bind(std::uint16_t port);
    std::uint16_t port() const { return port_; }
    /// Serves on a background thread until stop() (for in-process tests).
    void startInBackground();
    /// Serves on the calling thread until `stopFlag` is set.
    void serve(const std::atomic<bool>& stopFlag);
    void stop();

    /// The status to answer accepted requests with (default 200).
    void answerWith(int status) { answerStatus_ = status; }
    /// Echo accepted messages on standard output (on for the executable).
    void setConsoleEcho(bool on) { echo_ = on; }

    std::vector<ReceivedSms> received() const;
    /// What arrived after the first `first` messages (a poller's next batch).
    std::vector<ReceivedSms> receivedSince(std::size_t first) const;
    std::string address() const;  // "http://127.0.0.1:PORT/api/v1/sms/pattern/normal/send"

  private:
    void handleClient(int fd);

    std::string apiKey_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<int> answerStatus_{200};
    std::atomic<bool> stopping_{false};
    bool echo_ = false;
    std::thread worker_;
    mutable std::mutex mutex_;
    std::vector<ReceivedSms> received_;
};

}  // namespace tools
