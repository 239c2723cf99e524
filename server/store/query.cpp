/*
 * Builds filters condition by condition, refusing range misuse while the query is built, and
 * clamps skip and limit.
 */
#include "server/store/query.h"

#include <algorithm>
#include <stdexcept>

namespace store {

// Repeating a field adds a second condition; it does not replace the first.
Filter& Filter::eq(Field field, Value value) {
    equalities_.push_back(Equality{field, std::move(value)});
    return *this;
}

Filter& Filter::bound(Field field, Value value, bool lower, bool inclusive) {
    if (value.isNull())
        throw std::invalid_argument("a range bound must be a number or a text");
    if (!range_)
        range_ = RangeCondition{field, std::nullopt, std::nullopt};
    else if (!(range_->field == field))
        throw std::invalid_argument("a filter holds at most one range field");
    // Compares with the opposite side only: gte 120 then lt "200" throws, while repeating the same
    // side with gte 150 replaces 120.
    const std::optional<Bound>& other = lower ? range_->upper : range_->lower;
    if (other && other->value.isNumber() != value.isNumber())
        throw std::invalid_argument("both bounds of a range must be of one kind");
    (lower ? range_->lower : range_->upper) = Bound{std::move(value), inclusive};
    return *this;
}

std::int64_t EffectiveSkip(const FindOptions& options) {
    return std::max<std::int64_t>(0, options.skip);
}

std::optional<std::int64_t> EffectiveLimit(const FindOptions& options) {
    if (!options.limit)
        return std::nullopt;
    // A limit of -3 becomes 0 and returns nothing; an absent one stays unlimited.
    return std::max<std::int64_t>(0, *options.limit);
}

}  // namespace store
