// Helpers shared by the storage tests: a scratch folder and a store decorator.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/store/document_store.h"

namespace store_test {

/// A fresh folder under the test temp dir, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cg-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Passes every call to an inner store; tests override the calls they watch.
class ForwardingStore : public store::DocumentStore {
  public:
    explicit ForwardingStore(std::unique_ptr<store::DocumentStore> inner)
        : inner_(std::move(inner)) {}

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
    void saveById(store::Collection c, const store::Document& d) override {
        inner_->saveById(c, d);
    }
    std::int64_t deleteMany(store::Collection c, const store::Filter& f) override {
        return inner_->deleteMany(c, f);
    }
    void ensureIndex(store::Collection c, const store::IndexSpec& i) override {
        inner_->ensureIndex(c, i);
    }
    void runInTransaction(const std::function<void()>& work) override {
        inner_->runInTransaction(work);
    }

  private:
    std::unique_ptr<store::DocumentStore> inner_;
};

}  // namespace store_test
