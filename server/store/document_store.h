// The document store: the few operations the game's storage needs, and nothing else.
//
// A document is a JSON object; its `_id` element, when present, is its id and is
// unique within its collection (numbers and texts are different ids). Documents
// keep the order in which they were inserted ("store order"): it is the order of
// every unsorted result, the meaning of "the first match", and the tie-break of
// every sort. Replacing or saving a document keeps its place.
//
// Each operation maps one to one onto a MongoDB call, so a second backend can
// implement this interface without changing any caller:
//   count -> countDocuments, findOne -> find().limit(1), find -> find with sort,
//   skip and limit, insertOne, replaceOne, saveById -> replaceOne({_id}, upsert),
//   deleteMany, ensureIndex -> createIndex, runInTransaction -> a session
//   transaction.
//
// Failures (a store that cannot be opened or written, a duplicate `_id`, a broken
// document) throw `StoreError`; misuse of the query types throws
// std::invalid_argument. All calls are synchronous and run on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/store/collection.h"
#include "server/store/query.h"

namespace store {

using Document = nlohmann::json;

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DocumentStore {
  public:
    virtual ~DocumentStore() = default;

    /// Number of documents that match.
    virtual std::int64_t count(Collection collection, const Filter& filter) = 0;
    /// The first match in store order (the first document for an empty filter).
    virtual std::optional<Document> findOne(Collection collection, const Filter& filter) = 0;
    /// Matches sorted by `options.sort`, then in store order; skip and limit applied.
    virtual std::vector<Document> find(Collection collection, const FindOptions& options) = 0;
    /// Adds a document at the end of the store order. A taken `_id` throws.
    virtual void insertOne(Collection collection, const Document& document) = 0;
    /// Replaces the first match with `document`, in place. A `document` without `_id`
    /// keeps the old one; a different `_id` throws. Returns false when nothing matched
    /// (and inserts nothing).
    virtual bool replaceOne(Collection collection, const Filter& filter,
                            const Document& document) = 0;
    /// Replaces the document with the same `_id` in place, or inserts it at the end
    /// when none has it. A document without a text or integer `_id` throws
    /// std::invalid_argument.
    virtual void saveById(Collection collection, const Document& document) = 0;
    /// Removes every match; returns how many.
    virtual std::int64_t deleteMany(Collection collection, const Filter& filter) = 0;
    /// Declares an index (idempotent). Queries give the same results with or without it.
    virtual void ensureIndex(Collection collection, const IndexSpec& index) = 0;
    /// Runs `work` so that its writes happen all or not at all: when it throws, every
    /// write it made is undone and the exception goes on. Calls nest (an inner failure
    /// undoes the inner writes only, if the caller catches it).
    virtual void runInTransaction(const std::function<void()>& work) = 0;
};

}  // namespace store
