// Copies the write-ahead log back into the store file on a thread of its own.
//
// SQLite's own checkpoint runs inside the commit that fills the log, on the thread
// that committed: on the server's loop that is a frame held for as long as it takes
// to write megabytes back. Here the committing connection only asks (`request()`,
// which never waits), and a second connection to the same file runs a passive
// checkpoint on its own thread: it copies what no reader still needs and waits for
// nobody, so writers never stop for it. The log starts over from its beginning at
// the first commit after a checkpoint that copied everything. The thread runs at the
// lowest nice level, so the loop takes a shared core back from it at once.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace store {

class WalCheckpointer {
  public:
    /// Opens its own connection to `file` (a store already in WAL mode). Throws
    /// StoreError when it cannot.
    explicit WalCheckpointer(const std::filesystem::path& file);
    /// Ends the thread after the checkpoint it is running, and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a checkpoint; returns at once. Requests made while one is pending
    /// or running are served by the next one.
    void request();
    /// Waits until no checkpoint is pending or running (tests and shutdown).
    void waitIdle();

  private:
    void run();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool pending_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace store
