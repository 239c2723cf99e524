// Cutting data texts into fields, and keeping a player's text inside one field.
#include "protocol/fields.h"

#include <gtest/gtest.h>

namespace {

// Separators are dropped, not replaced, so "a,b|c$d;e" becomes "abcde" and a text made only of
// separators becomes empty.
TEST(WithoutSeparators, APlayersTextStaysOneField) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case c : {
             Case{"ali", "ali"},
             Case{"a,b|c$d;e", "abcde"},
             Case{",|$;", ""},
             Case{"علی ۱۲", "علی ۱۲"},  // other characters, Persian included, stay
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.typed);
        const std::string kept = protocol::WithoutSeparators(c.typed);
        EXPECT_EQ(kept, c.kept);
        // Even an empty text has to keep its place: "1,,3" still splits into three fields.
        const std::string row = "1," + kept + ",3";
        EXPECT_EQ(protocol::SplitFields(row).size(), 3u);
    }
}

TEST(JoinFields, IsTheReverseOfSplitFields) {
    using Fields = std::vector<std::string>;
    for (const Fields& fields :
         {Fields{"2", "5", "8"}, Fields{"a", "", "b"}, Fields{""}, Fields{"", ""}, Fields{"x"}}) {
        const std::string text = protocol::JoinFields(fields, '|');
        EXPECT_EQ(protocol::SplitFields(text, '|'), fields) << text;
    }
    // Kept out of the round trip above: no fields and one empty field both join to "", which
    // splits back into one empty field.
    EXPECT_EQ(protocol::JoinFields({}), "");
    EXPECT_EQ(protocol::JoinFields({"1", "2"}), "1,2");
}

}  // namespace
