#include "server/store/wal_checkpointer.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "engine/log.h"
#include "server/store/document_store.h"
#include "server/store/sqlite_connection.h"

namespace store {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file) {
    // This connection is used by the checkpoint thread alone.
    db_ = sqlite::OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 "the store for checkpoints");
    // A connection learns that the file runs in WAL mode from its first read; until
    // then a checkpoint request does nothing.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw StoreError("cannot read the store for checkpoints: " + message);
    }
    thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

void WalCheckpointer::request() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return (!pending_ && !running_) || stopping_; });
}

void WalCheckpointer::run() {
    // The lowest nice level: when the loop wakes it takes the core back at once, so
    // a copy sharing its core does not hold a frame. (The idle class is no good: a
    // copy starved there while holding the log's shared lock held the loop with it.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_)
            break;
        pending_ = false;
        running_ = true;
        lock.unlock();
        int logFrames = 0;
        int copiedFrames = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                 &logFrames, &copiedFrames);
        // Busy only means another checkpoint ran meanwhile; the next request retries.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            engine::logError(std::string("store checkpoint failed: ") + sqlite3_errmsg(db_));
        lock.lock();
        running_ = false;
        if (!pending_)
            idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace store
