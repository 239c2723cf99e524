// A document store that counts the reads and the commits made through it and passes
// every call on to the store it wraps, so a test can show that a path reads nothing
// or commits once.
#pragma once

#include <memory>

#include "server/store/sqlite_store.h"
#include "tests/server/store/store_test_support.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

class CountingStore final : public store_test::ForwardingStore {
  public:
    using ForwardingStore::ForwardingStore;

    /// Reads (count, findOne, find) since the start or the last `resetReads`.
    int reads() const { return reads_; }
    void resetReads() { reads_ = 0; }

    /// Commits since the start or the last `resetCommits`: each outermost transaction
    /// and each write made outside of one.
    int commits() const { return commits_; }
    void resetCommits() { commits_ = 0; }

    std::int64_t count(store::Collection c, const store::Filter& f) override {
        ++reads_;
        return ForwardingStore::count(c, f);
    }
    std::optional<store::Document> findOne(store::Collection c, const store::Filter& f) override {
        ++reads_;
        return ForwardingStore::findOne(c, f);
    }
    std::vector<store::Document> find(store::Collection c, const store::FindOptions& o) override {
        ++reads_;
        return ForwardingStore::find(c, o);
    }

    void insertOne(store::Collection c, const store::Document& d) override {
        countWrite();
        ForwardingStore::insertOne(c, d);
    }
    bool replaceOne(store::Collection c, const store::Filter& f,
                    const store::Document& d) override {
        countWrite();
        return ForwardingStore::replaceOne(c, f, d);
    }
    void saveById(store::Collection c, const store::Document& d) override {
        countWrite();
        ForwardingStore::saveById(c, d);
    }
    std::int64_t deleteMany(store::Collection c, const store::Filter& f) override {
        countWrite();
        return ForwardingStore::deleteMany(c, f);
    }
    void runInTransaction(const std::function<void()>& work) override {
        countWrite();
        ++depth_;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth_};
        ForwardingStore::runInTransaction(work);
    }

  private:
    void countWrite() {
        if (depth_ == 0)
            ++commits_;
    }
    int reads_ = 0;
    int commits_ = 0;
    int depth_ = 0;
};

/// A counting store over a SQLite file of its own, made before the server that takes
/// it: a base ahead of the fixture, so the server's storage can own the store while
/// the test keeps `counting` to read the counts.
struct CountedSqliteFirst {
    explicit CountedSqliteFirst(const std::string& name) : folder(name) {
        auto wrapped = std::make_unique<CountingStore>(
            store::SqliteStore::open(folder.path() / (name + ".db")));
        counting = wrapped.get();
        store = std::move(wrapped);
    }
    TempFolder folder;
    std::unique_ptr<store::DocumentStore> store;  // handed to the server
    CountingStore* counting;                      // owned by the server's storage
};

}  // namespace testing_support
