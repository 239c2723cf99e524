// A document store that counts the reads made through it and passes every call on
// to the store it wraps, so a test can show that a path reads nothing.
#pragma once

#include <memory>

#include "tests/server/store/store_test_support.h"

namespace testing_support {

class CountingStore final : public store_test::ForwardingStore {
  public:
    using ForwardingStore::ForwardingStore;

    /// Reads (count, findOne, find) since the start or the last `resetReads`.
    int reads() const { return reads_; }
    void resetReads() { reads_ = 0; }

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

  private:
    int reads_ = 0;
};

}  // namespace testing_support
