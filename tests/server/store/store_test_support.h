// Helpers shared by the storage tests: a store decorator.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/store/document_store.h"
#include "tests/support/temp_folder.h"

namespace store_test {

/// Passes every call to an inner store; tests override the calls they watch.
class ForwardingStore : public store::DocumentStore {
  public:
    // Takes ownership of the inner store, which must not be null because every call dereferences
    // it.
    explicit ForwardingStore(std::unique_ptr<store::DocumentStore> inner)
        : inner_(std::move(inner)) {}

    // An override in a derived class calls this version to reach the inner store after its own
    // work.
    std::int64_t count(store::Collection c, const store::Filter& f) override {
        return inner_->count(c, f);
    }
    std::optional<store::Document> findOne(store::Collection c, const store::Filter& f) override {
        return inner_->findOne(c, f);
    }
    std::vector<store::Document> find(store::Collection c, const store::FindOptions& o) override {
        return inner_->find(c, o);
    }
    void insertOne(store::Collection c, const store::Document& d) override {
        inner_->insertOne(c, d);
    }
    bool replaceOne(store::Collection c, const store::Filter& f,
                    const store::Document& d) override {
        return inner_->replaceOne(c, f, d);
    }
    // Calls the inner store makes on itself do not come back through this object, so an override
    // sees only the calls made from outside.
    void saveById(store::Collection c, const store::Document& d) override {
        inner_->saveById(c, d);
    }
    std::int64_t deleteMany(store::Collection c, const store::Filter& f) override {
        return inner_->deleteMany(c, f);
    }
    void ensureIndex(store::Collection c, const store::IndexSpec& i) override {
        inner_->ensureIndex(c, i);
    }
    // Calls inside the work are watched only if it uses this object; work that holds the inner
    // store directly bypasses the overrides.
    void runInTransaction(const std::function<void()>& work) override {
        inner_->runInTransaction(work);
    }

  private:
    // Sole owner, so a plain pointer to the inner store is valid only while this object lives.
    std::unique_ptr<store::DocumentStore> inner_;
};

}  // namespace store_test
