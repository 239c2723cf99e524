// Queries of the document store, in the shapes MongoDB expresses the same way.
//
//   Filter().eq("phoneNumber", phone).eq("deviceId", device)   {phoneNumber: p, deviceId: d}
//   Filter().gte("cup", 120)                                   {cup: {$gte: 120}}
//   FindOptions{filter, {{"cup", Descending}, {"_id", Descending}}, skip, limit}
//
// What a filter may hold: equality on any number of top-level fields and at most
// one range (lower and/or upper bound) on one field. Field names are compile-time
// constants (see `Field`), values are bound parameters: nothing a client sends can
// become an operator, a path or a collection name.
//
// Matching follows MongoDB:
//  - eq(field, nullptr) matches a document whose field is null or absent;
//  - eq(field, number or text) never matches an absent field, and numbers never
//    equal texts ("5" is not 5);
//  - a range matches only values of its bound's kind (numbers or texts).
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

/// A top-level element name of a stored document. It can only be made from a
/// constant, and a name outside [A-Za-z0-9_] does not compile.
class Field {
  public:
    consteval Field(const char* name) : name_(name) {  // NOLINT: implicit on purpose
        if (name[0] == '\0')
            throw "a field name must not be empty";
        for (const char* c = name; *c != '\0'; ++c) {
            const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                            (*c >= '0' && *c <= '9') || *c == '_';
            if (!ok)
                throw "a field name holds only letters, digits and '_'";
        }
    }
    std::string_view name() const { return name_; }
    friend bool operator==(const Field& a, const Field& b) { return a.name() == b.name(); }

  private:
    const char* name_;
};

/// The document id element.
inline constexpr const char* kIdField = "_id";

/// A scalar compared with stored values: null, an integer or a text.
class Value {
  public:
    Value(std::nullptr_t) {}  // NOLINT
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number)
        : kind_(Kind::Number), number_(static_cast<std::int64_t>(number)) {}  // NOLINT
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}    // NOLINT
    Value(std::string_view text) : kind_(Kind::Text), text_(text) {}          // NOLINT
    Value(const char* text) : kind_(Kind::Text), text_(text) {}               // NOLINT

    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    /// The number (0 unless `isNumber`).
    std::int64_t number() const { return number_; }
    /// The text ("" unless `isText`).
    const std::string& text() const { return text_; }

  private:
    enum class Kind { Null, Number, Text };
    Kind kind_ = Kind::Null;
    std::int64_t number_ = 0;
    std::string text_;
};

struct Equality {
    Field field;
    Value value;
};

struct Bound {
    Value value;
    bool inclusive;
};

/// Lower and/or upper bound on one field ({$gt/$gte, $lt/$lte}).
struct RangeCondition {
    Field field;
    std::optional<Bound> lower;
    std::optional<Bound> upper;
};

/// A conjunction of equalities and at most one range. The empty filter matches all.
class Filter {
  public:
    Filter& eq(Field field, Value value);
    /// The range builders may be combined on the same field; a second field, a null
    /// bound, or bounds of different kinds throw std::invalid_argument.
    Filter& gt(Field field, Value value) { return bound(field, std::move(value), true, false); }
    Filter& gte(Field field, Value value) { return bound(field, std::move(value), true, true); }
    Filter& lt(Field field, Value value) { return bound(field, std::move(value), false, false); }
    Filter& lte(Field field, Value value) { return bound(field, std::move(value), false, true); }

    const std::vector<Equality>& equalities() const { return equalities_; }
    const std::optional<RangeCondition>& range() const { return range_; }

  private:
    Filter& bound(Field field, Value value, bool lower, bool inclusive);
    std::vector<Equality> equalities_;
    std::optional<RangeCondition> range_;
};

enum class SortOrder { Ascending, Descending };

struct SortKey {
    Field field;
    SortOrder order = SortOrder::Ascending;
};

/// A find: the filter, up to two sort keys, skip and limit. Documents that tie on
/// every sort key (or all of them, without sort keys) come in store order: the order
/// in which they were inserted, which replacing or saving a document keeps.
struct FindOptions {
    FindOptions() = default;
    FindOptions(Filter where, std::vector<SortKey> order = {}, std::int64_t skipped = 0,  // NOLINT
                std::optional<std::int64_t> most = std::nullopt)
        : filter(std::move(where)), sort(std::move(order)), skip(skipped), limit(most) {}

    Filter filter;
    std::vector<SortKey> sort;  // at most two keys, else std::invalid_argument
    /// Documents passed over first; a negative value counts as 0.
    std::int64_t skip = 0;
    /// At most this many documents; none = no limit; a negative value counts as 0
    /// (nothing is returned, unlike MongoDB's limit 0, which a backend must map).
    std::optional<std::int64_t> limit;
};

/// A declared index: its keys in order, each with its direction.
struct IndexSpec {
    std::vector<SortKey> keys;
};

/// skip and limit as the store applies them (clamped at zero).
std::int64_t EffectiveSkip(const FindOptions& options);
std::optional<std::int64_t> EffectiveLimit(const FindOptions& options);

}  // namespace store
