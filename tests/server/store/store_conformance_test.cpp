// The query shapes of the storage, run against a store backend: every backend must
// give these answers. Each case inserts its documents (tagged "t") into one
// collection, runs one operation and compares the tags that come back, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/store/sqlite_store.h"
#include "tests/server/store/store_test_support.h"

namespace {

using store::Collection;
using store::Document;
using store::DocumentStore;
using store::Filter;
using store::FindOptions;
using store::SortOrder;
using Tags = std::vector<std::string>;

// Indexes, inserts and queries all name this one collection. An index declared on a different one
// would leave the indexed runs testing nothing extra.
constexpr Collection kColl = Collection::News;

// Keeps the order of the result, since the cases compare order as well as content. A document
// without a tag becomes "?", which no case expects, so it shows up as a failed comparison instead
// of an exception.
Tags TagsOf(const std::vector<Document>& documents) {
    Tags tags;
    for (const Document& document : documents)
        tags.push_back(document.value("t", "?"));
    return tags;
}

// Default options mean no filter and no sort. The signature is that of QueryCase::run, so a case
// can name this function directly; the write cases call it last to show content and order
// together.
Tags All(DocumentStore& s) {
    return TagsOf(s.find(kColl, FindOptions()));
}

// One row of the table. The documents are already inserted when run is called, and what it returns
// must equal expected element by element. The name becomes part of a GoogleTest name, so it must
// be unique and hold only letters, digits and underscores.
struct QueryCase {
    const char* name;
    std::vector<Document> documents;
    std::function<Tags(DocumentStore&)> run;
    Tags expected;
};

// Parsing JSON text keeps the type of a value visible in the case: "5" is a text, 5 an integer and
// 5.0 a floating-point number. Malformed text throws while the table is being built.
Document D(const char* text) {
    return Document::parse(text);
}

// The table is built on the first call and then shared, so the size used to create the tests and
// the index used inside a test refer to the same rows.
const std::vector<QueryCase>& Cases() {
    static const std::vector<QueryCase> cases = {
        // --- Equality.
        {"EqualityOnTextMatchesTextsOnly",
         {D(R"({"t":"a","f":"5"})"), D(R"({"t":"b","f":5})"), D(R"({"t":"c"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq("f", "5"))); },
         {"a"}},
        {"EqualityOnNumberMatchesNumbersOnly",
         {D(R"({"t":"a","f":"5"})"), D(R"({"t":"b","f":5})"), D(R"({"t":"c","f":5.0})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq("f", 5))); },
         {"b", "c"}},
        {"EqualityOnAbsentFieldNeverMatchesAValue",
         {D(R"({"t":"a","f":0})"), D(R"({"t":"b"})"), D(R"({"t":"c","f":""})")},
         [](DocumentStore& s) {
             // Two queries share one list: 0 finds a and "" finds c. Document b has no such field
             // and would appear if a backend read an absent field as zero or as empty text.
             Tags tags = TagsOf(s.find(kColl, Filter().eq("f", 0)));
             for (const auto& tag : TagsOf(s.find(kColl, Filter().eq("f", ""))))
                 tags.push_back(tag);
             return tags;
         },
         {"a", "c"}},
        {"EqualityWithNullMatchesAbsentAndNull",
         {D(R"({"t":"a","f":null})"), D(R"({"t":"b","f":"x"})"), D(R"({"t":"c"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq("f", nullptr))); },
         {"a", "c"}},
        {"EqualityIgnoresBooleansListsAndObjects",
         {D(R"({"t":"a","f":true})"), D(R"({"t":"b","f":[1]})"), D(R"({"t":"c","f":{"x":1}})")},
         [](DocumentStore& s) {
             // SQLite's JSON functions read true as 1, so a comparison of bare values would
             // wrongly return a here.
             Tags tags = TagsOf(s.find(kColl, Filter().eq("f", 1)));
             // A list read back as text is "[1]", so this query would wrongly return b if the
             // stored type were not checked too.
             for (const auto& tag : TagsOf(s.find(kColl, Filter().eq("f", "[1]"))))
                 tags.push_back(tag);
             return tags;
         },
         {}},
        {"EqualityIsExactAndCaseSensitive",
         {D(R"({"t":"a","f":"Ali"})"), D(R"({"t":"b","f":"ali"})"), D(R"({"t":"c","f":"Ali "})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq("f", "Ali"))); },
         {"a"}},
        {"TwoEqualitiesMustBothHold",
         {D(R"({"t":"a","p":"1","d":"x"})"), D(R"({"t":"b","p":"1","d":"y"})"),
          D(R"({"t":"c","p":"2","d":"y"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq("p", "1").eq("d", "y"))); },
         {"b"}},
        {"TextIdAndNumberIdDiffer",
         {D(R"({"t":"a","_id":"0"})"), D(R"({"t":"b","_id":0})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().eq(store::kIdField, 0))); },
         {"b"}},
        // --- The first match.
        {"FindOneTakesTheFirstInStoreOrder",
         {D(R"({"t":"a","p":"2"})"), D(R"({"t":"b","p":"1"})"), D(R"({"t":"c","p":"1"})")},
         [](DocumentStore& s) { return TagsOf({*s.findOne(kColl, Filter().eq("p", "1"))}); },
         {"b"}},
        {"FindOneWithoutFilterTakesTheFirstDocument",
         {D(R"({"t":"a","_id":"9"})"), D(R"({"t":"b","_id":"1"})")},
         [](DocumentStore& s) { return TagsOf({*s.findOne(kColl, Filter())}); },
         {"a"}},
        {"FindOneWithoutMatchIsNone",
         {D(R"({"t":"a","p":"2"})")},
         [](DocumentStore& s) {
             // The optional is tested, not dereferenced, because it must be empty here. Cases that
             // dereference findOne directly contain a matching document.
             return s.findOne(kColl, Filter().eq("p", "1")) ? Tags{"found"} : Tags{};
         },
         {}},
        // --- Sorting.
        {"UnsortedFindKeepsStoreOrder",
         {D(R"({"t":"c","_id":"3"})"), D(R"({"t":"a","_id":"1"})"), D(R"({"t":"b","_id":"2"})")},
         All,
         {"c", "a", "b"}},
        {"DescendingSortBreaksTiesInStoreOrder",
         {D(R"({"t":"a","k":1})"), D(R"({"t":"b","k":2})"), D(R"({"t":"c","k":1})"),
          D(R"({"t":"d","k":2})")},
         [](DocumentStore& s) {
             // Both documents with 2 come first, then both with 1, each pair in insertion order.
             // Reversing an ascending result would give d, b, c, a and fail.
             return TagsOf(s.find(kColl, FindOptions(Filter(), {{"k", SortOrder::Descending}})));
         },
         {"b", "d", "a", "c"}},
        {"AscendingSortBreaksTiesInStoreOrder",
         {D(R"({"t":"a","k":2})"), D(R"({"t":"b","k":1})"), D(R"({"t":"c","k":2})")},
         [](DocumentStore& s) {
             // Only b has the lower key. The tied a and c keep their insertion order, as they do
             // in a descending sort.
             return TagsOf(s.find(kColl, FindOptions(Filter(), {{"k", SortOrder::Ascending}})));
         },
         {"b", "a", "c"}},
        {"SortTiesByIdDescending",
         {D(R"({"t":"a","_id":"10000001","cup":5})"), D(R"({"t":"b","_id":"10000003","cup":5})"),
          D(R"({"t":"c","_id":"10000002","cup":7})"), D(R"({"t":"d","_id":"10000004","cup":5})")},
         [](DocumentStore& s) {
             // The 7 puts c first. The three documents with 5 then follow the second key, ids
             // ending in 4, 3 and 1, giving d, b, a. Without that key, store order would give a,
             // b, d.
             return TagsOf(s.find(kColl, FindOptions(Filter(), {{"cup", SortOrder::Descending},
                                                                {"_id", SortOrder::Descending}})));
         },
         {"c", "d", "b", "a"}},
        {"SortPutsAbsentFirstThenNumbersThenTexts",
         {D(R"({"t":"s","k":"1"})"), D(R"({"t":"n","k":2})"), D(R"({"t":"x"})"),
          D(R"({"t":"z","k":null})")},
         [](DocumentStore& s) {
             // An absent field and a null rank as equal, so x and z stay in insertion order. The
             // text "1" follows the number 2 because the type is ranked before the value.
             return TagsOf(s.find(kColl, FindOptions(Filter(), {{"k", SortOrder::Ascending}})));
         },
         {"x", "z", "n", "s"}},
        {"TextsSortByTheirCharacters",
         {D(R"({"t":"a","k":"1700000009"})"), D(R"({"t":"b","k":"1700000010"})"),
          D(R"({"t":"c","k":"999"})")},
         [](DocumentStore& s) {
             // Text comparison stops at the first differing character: "999" beats both others on
             // 9 against 1, though it is the smallest number. The two long texts differ at the
             // ninth character, 1 against 0, so b precedes a.
             return TagsOf(s.find(kColl, FindOptions(Filter(), {{"k", SortOrder::Descending}})));
         },
         {"c", "b", "a"}},
        // --- Skip and limit.
        {"SkipAndLimitTakeAPage",
         {D(R"({"t":"a"})"), D(R"({"t":"b"})"), D(R"({"t":"c"})"), D(R"({"t":"d"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, FindOptions(Filter(), {}, 1, 2))); },
         {"b", "c"}},
        {"SkipPastTheEndGivesNothing",
         {D(R"({"t":"a"})"), D(R"({"t":"b"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, FindOptions(Filter(), {}, 2, 8))); },
         {}},
        {"NegativeSkipCountsAsZero",
         {D(R"({"t":"a"})"), D(R"({"t":"b"})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, FindOptions(Filter(), {}, -5, 1))); },
         {"a"}},
        {"NegativeOrZeroLimitGivesNothing",
         {D(R"({"t":"a"})"), D(R"({"t":"b"})")},
         [](DocumentStore& s) {
             // SQLite takes a negative LIMIT as no limit, so passing -1 straight through would
             // return both documents. The backend has to handle it before the query runs.
             Tags tags = TagsOf(s.find(kColl, FindOptions(Filter(), {}, 0, -1)));
             for (const auto& tag : TagsOf(s.find(kColl, FindOptions(Filter(), {}, 0, 0))))
                 tags.push_back(tag);
             return tags;
         },
         {}},
        // --- Ranges.
        {"RangeWithBothBounds",
         {D(R"({"t":"a","k":1})"), D(R"({"t":"b","k":2})"), D(R"({"t":"c","k":3})"),
          D(R"({"t":"d","k":4})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().gt("k", 1).lte("k", 3))); },
         {"b", "c"}},
        {"NumericRangeSkipsTextsAndAbsent",
         {D(R"({"t":"a","k":5})"), D(R"({"t":"b","k":"9"})"), D(R"({"t":"c"})"),
          D(R"({"t":"d","k":true})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().gte("k", 0))); },
         {"a"}},
        {"NumericRangeKeepsZeroAndOneButNeitherTrueNorFalse",
         {D(R"({"t":"a","k":0})"), D(R"({"t":"b","k":1})"), D(R"({"t":"c","k":0.5})"),
          D(R"({"t":"d","k":true})"), D(R"({"t":"e","k":false})"), D(R"({"t":"f","k":"1"})"),
          D(R"({"t":"g","k":[0]})"), D(R"({"t":"h","k":2})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().lte("k", 1))); },
         {"a", "b", "c"}},
        {"TextRangeAboveEmptySkipsEmptyNullAndAbsent",
         {D(R"({"t":"a","k":""})"), D(R"({"t":"b","k":"0912"})"), D(R"({"t":"c","k":null})"),
          D(R"({"t":"d"})"), D(R"({"t":"e","k":7})")},
         [](DocumentStore& s) { return TagsOf(s.find(kColl, Filter().gt("k", ""))); },
         {"b"}},
        {"EqualityRangeSortSkipAndLimitTogether",
         {D(R"({"t":"a","u":"1","k":3})"), D(R"({"t":"b","u":"2","k":4})"),
          D(R"({"t":"c","u":"1","k":5})"), D(R"({"t":"d","u":"1","k":1})"),
          D(R"({"t":"e","u":"1","k":4})")},
         [](DocumentStore& s) {
             // The order of the steps decides the answer: the filter leaves a (3), c (5) and e
             // (4), the sort makes that c, e, a, and the skip drops c. The limit of 5 exceeds what
             // remains, so it cuts nothing.
             return TagsOf(s.find(kColl, FindOptions(Filter().eq("u", "1").gte("k", 3),
                                                     {{"k", SortOrder::Descending}}, 1, 5)));
         },
         {"e", "a"}},
        // --- Counting.
        {"CountCountsMatches",
         {D(R"({"t":"a","k":5})"), D(R"({"t":"b","k":7})"), D(R"({"t":"c","k":9})")},
         [](DocumentStore& s) {
             // Counts are turned into text so that they fit the list of tags: 7 and 9 satisfy the
             // range, and an empty filter counts all three.
             return Tags{std::to_string(s.count(kColl, Filter().gte("k", 7))),
                         std::to_string(s.count(kColl, Filter()))};
         },
         {"2", "3"}},
        // --- Writes keep the store order.
        {"ReplaceOneChangesTheFirstMatchInPlace",
         {D(R"({"t":"a","p":"1"})"), D(R"({"t":"b","p":"1"})"), D(R"({"t":"c","p":"2"})")},
         [](DocumentStore& s) {
             // EXPECT does not stop the case, so the order is still compared after a failure.
             // Document b matches as well but must stay as it was, and the new record takes the
             // place of a.
             EXPECT_TRUE(s.replaceOne(kColl, Filter().eq("p", "1"), D(R"({"t":"A","p":"3"})")));
             return All(s);
         },
         {"A", "b", "c"}},
        {"ReplaceOneWithoutMatchWritesNothing",
         {D(R"({"t":"a","p":"1"})")},
         [](DocumentStore& s) {
             EXPECT_FALSE(s.replaceOne(kColl, Filter().eq("p", "9"), D(R"({"t":"X"})")));
             return All(s);
         },
         {"a"}},
        {"ReplaceOneKeepsTheIdWhenTheRecordHasNone",
         {D(R"({"t":"a","_id":"7"})")},
         [](DocumentStore& s) {
             // The lookup by the old id is the proof: it finds the new record only if the
             // replacement took over "7".
             s.replaceOne(kColl, Filter(), D(R"({"t":"A"})"));
             return TagsOf(s.find(kColl, Filter().eq(store::kIdField, "7")));
         },
         {"A"}},
        {"SaveByIdKeepsStoreOrder",
         {D(R"({"t":"a","_id":"1"})"), D(R"({"t":"b","_id":"2"})"), D(R"({"t":"c","_id":"3"})")},
         [](DocumentStore& s) {
             // Saved in the opposite order to how they were inserted. A backend that deleted and
             // inserted again would end with c, B, A.
             s.saveById(kColl, D(R"({"t":"B","_id":"2"})"));
             s.saveById(kColl, D(R"({"t":"A","_id":"1"})"));
             return All(s);
         },
         {"A", "B", "c"}},
        {"SaveByIdOfANewIdInsertsAtTheEnd",
         {D(R"({"t":"a","_id":"1"})"), D(R"({"t":"b","_id":"2"})")},
         [](DocumentStore& s) {
             // The id "0" is lower than those present, so a backend that returned documents by id
             // would put n first.
             s.saveById(kColl, D(R"({"t":"n","_id":"0"})"));
             return All(s);
         },
         {"a", "b", "n"}},
        {"InsertAfterDeletingTheLastStillGoesLast",
         {D(R"({"t":"a","_id":"1"})"), D(R"({"t":"b","_id":"2"})"), D(R"({"t":"c","_id":"3"})")},
         [](DocumentStore& s) {
             // Emptying the last place first lets a backend hand the same place out again; n must
             // still come after b. The save of "1" is the latest write, yet it must not move its
             // document.
             s.deleteMany(kColl, Filter().eq(store::kIdField, "3"));
             s.insertOne(kColl, D(R"({"t":"n","_id":"4"})"));
             s.saveById(kColl, D(R"({"t":"A","_id":"1"})"));
             return All(s);
         },
         {"A", "b", "n"}},
        {"DeleteManyRemovesEveryMatch",
         {D(R"({"t":"a","p":"1"})"), D(R"({"t":"b","p":"2"})"), D(R"({"t":"c","p":"1"})")},
         [](DocumentStore& s) {
             // The deletion is a statement of its own, so it has finished before the remaining
             // documents are read. Its count leads the list as "2".
             Tags tags{std::to_string(s.deleteMany(kColl, Filter().eq("p", "1")))};
             for (const auto& tag : All(s))
                 tags.push_back(tag);
             return tags;
         },
         {"2", "b"}},
        {"DocumentsKeepEveryElementTheyWereGiven",
         {D(R"({"t":"a","extra":{"deep":[1,2]},"p":"1"})")},
         [](DocumentStore& s) {
             // No query or index names the nested element, so this shows that it is stored whole.
             // A dropped element makes at throw, and dump writes compact JSON that can be compared
             // as text.
             const Document found = *s.findOne(kColl, Filter().eq("p", "1"));
             return Tags{found.at("extra").dump()};
         },
         {R"({"deep":[1,2]})"}},
    };
    return cases;
}

// A backend under test: how to make it, and whether to declare indexes on the fields
// the cases query (results must not depend on indexes).
struct Backend {
    const char* name;
    bool withIndexes;
};

// The second parameter is a position in Cases(), not the case itself; the test and the name
// generator both look it up. GoogleTest makes a new fixture for each test, so no store object is
// shared between cases.
class StoreConformance : public ::testing::TestWithParam<std::tuple<Backend, std::size_t>> {
  protected:
    // Indexes are declared while the collection is still empty, so the inserts that follow have to
    // keep them up to date.
    std::unique_ptr<DocumentStore> MakeStore() {
        auto made = store::SqliteStore::open(dir_.path() / "conformance.db");
        if (std::get<0>(GetParam()).withIndexes) {
            // These are all descending, while some cases sort the same field ascending, so the
            // direction of an index must not show in a result.
            for (store::Field field : {store::Field("f"), store::Field("k"), store::Field("p")})
                made->ensureIndex(kColl, {{{field, SortOrder::Descending}}});
            // The equality field leads and the sorted field follows, which suits the case that
            // fixes u, bounds k and sorts by k descending.
            made->ensureIndex(kColl, {{{"u"}, {"k", SortOrder::Descending}}});
            // Covers the case with two equalities, on p and d.
            made->ensureIndex(kColl, {{{"p"}, {"d"}}});
        }
        return made;
    }
    // As a member of the fixture, the folder outlives the store, which is a local of the test
    // body.
    testing_support::TempFolder dir_;
};

TEST_P(StoreConformance, GivesTheExpectedDocuments) {
    const QueryCase& c = Cases()[std::get<1>(GetParam())];
    auto store = MakeStore();
    // Inserted one at a time in the order of the table, because that order is the store order the
    // expected lists rely on.
    for (const Document& document : c.documents)
        store->insertOne(kColl, document);
    EXPECT_EQ(c.run(*store), c.expected) << c.name;
}

// Pairs both backends with each position in the table; the end of the range is exclusive. A row
// added to the table therefore runs twice without further registration.
INSTANTIATE_TEST_SUITE_P(Sqlite, StoreConformance,
                         ::testing::Combine(::testing::Values(Backend{"Plain", false},
                                                              Backend{"Indexed", true}),
                                            ::testing::Range<std::size_t>(0, Cases().size())),
                         [](const auto& param_info) {
                             // Gives names such as Plain_SkipAndLimitTakeAPage. The backend prefix
                             // keeps the two runs of a case distinct, as GoogleTest requires.
                             return std::string(std::get<0>(param_info.param).name) + "_" +
                                    Cases()[std::get<1>(param_info.param)].name;
                         });

}  // namespace
