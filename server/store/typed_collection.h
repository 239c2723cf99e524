// A handle on one collection that reads and writes records instead of documents.
//
// `Record` maps to and from a document through its nlohmann to_json/from_json pair
// (see models/). The handle is bound to a store when the storage opens; using an
// unbound handle throws StoreError, as a store that could not be opened would.
#pragma once

#include <optional>
#include <vector>

#include "server/store/document_store.h"

namespace store {

template <class Record>
class TypedCollection {
  public:
    explicit TypedCollection(Collection collection) : collection_(collection) {}

    void bind(DocumentStore* store) { store_ = store; }
    Collection collection() const { return collection_; }

    std::int64_t count(const Filter& filter = {}) const {
        return store().count(collection_, filter);
    }
    /// The first match in store order.
    std::optional<Record> findOne(const Filter& filter = {}) const {
        std::optional<Document> document = store().findOne(collection_, filter);
        if (!document)
            return std::nullopt;
        return document->template get<Record>();
    }
    std::vector<Record> find(const FindOptions& options = {}) const {
        std::vector<Record> records;
        for (const Document& document : store().find(collection_, options))
            records.push_back(document.template get<Record>());
        return records;
    }
    void insertOne(const Record& record) const { store().insertOne(collection_, Document(record)); }
    /// Replaces the first match; false (and nothing written) when none matches.
    bool replaceOne(const Filter& filter, const Record& record) const {
        return store().replaceOne(collection_, filter, Document(record));
    }
    /// Replaces the record with the same id, or inserts it.
    void saveById(const Record& record) const { store().saveById(collection_, Document(record)); }
    std::int64_t deleteMany(const Filter& filter) const {
        return store().deleteMany(collection_, filter);
    }

  private:
    DocumentStore& store() const {
        if (store_ == nullptr)
            throw StoreError("the storage is not open");
        return *store_;
    }

    Collection collection_;
    DocumentStore* store_ = nullptr;
};

}  // namespace store
