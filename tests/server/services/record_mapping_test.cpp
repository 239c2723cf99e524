// How records become documents and back: names, ids, defaults and range checks.
#include <gtest/gtest.h>

#include "server/services/storage/device_credential.h"

#include <nlohmann/json.hpp>

#include "server/models/records.h"

namespace {

using Json = nlohmann::json;

// An element that is not in the document leaves the field at the record's own default, which need
// not be zero: internalId becomes -1 while cup becomes 0.
TEST(RecordMapping, MissingElementsReadAsTheRecordsDefaults) {
    const auto account = Json::object().get<Model_UserAccount>();
    EXPECT_FALSE(account.id);
    EXPECT_EQ(account.internalId, -1);
    EXPECT_FALSE(account.phoneNumber);  // absent, not ""
    EXPECT_EQ(account.cup, 0);

    // A null list reads as an empty list, so code that walks it needs no separate check for null.
    const auto values = Json{{"boughtSticker", nullptr}}.get<Model_Values>();
    EXPECT_TRUE(values.boughtSticker.empty());
    const auto information = Json::object().get<Model_ServerInformations>();
    // Slides can be absent, unlike the lists of Model_Values, so readers have to test for a value
    // before using the rows.
    EXPECT_FALSE(information.slides);
    EXPECT_FALSE(information.apiToken);
    EXPECT_EQ(information.canPlay, 0);
}

// Null and absent are one state in the record, and it is written as an explicit null, so the
// element name stays in the document. An empty text is a different state and survives the trip
// unchanged.
TEST(RecordMapping, NullTextsReadAsAbsentAndAbsentTextsAreWrittenAsNull) {
    const auto account = Json{{"userName", nullptr}, {"phoneNumber", ""}}.get<Model_UserAccount>();
    EXPECT_FALSE(account.userName);
    EXPECT_EQ(account.phoneNumber, "");  // an empty text stays an empty text
    const Json written = account;
    EXPECT_TRUE(written.at("userName").is_null());
    EXPECT_EQ(written.at("phoneNumber"), "");
}

// The id field goes to the "_id" element, and no "id" element is written. Its JSON type has to
// survive, because the store treats 1 and "1" as different ids: an account keeps a text and a room
// type keeps an integer.
TEST(RecordMapping, IdIsStoredAsTheDocumentIdWithItsOwnType) {
    Model_UserAccount account;
    account.id = "12345678";
    const Json accountDocument = account;
    EXPECT_EQ(accountDocument.at("_id"), "12345678");
    EXPECT_FALSE(accountDocument.contains("id"));

    Model_Types type;
    type.id = 3;
    const Json typeDocument = type;
    EXPECT_TRUE(typeDocument.at("_id").is_number_integer());
    EXPECT_EQ(typeDocument.get<Model_Types>().id, 3);

    // Records without an `id` field carry no `_id` of their own.
    EXPECT_FALSE(Json(Model_SmsCode{}).contains("_id"));
}

// The field name itself is the stored name, leading underscore and digit included, so renaming a
// field would stop it from reading documents that are already stored.
TEST(RecordMapping, ElementNamesAreTheFieldNames) {
    Model_Types type;
    type._1thCup = 3;
    type._3thCoin = -1;
    const Json document = type;
    EXPECT_EQ(document.at("_1thCup"), 3);
    EXPECT_EQ(document.at("_3thCoin"), -1);
    Model_Values values;
    values.boughtBanner = {31, 35};
    EXPECT_EQ(Json(values).at("boughtBanner"), Json::array({31, 35}));
    EXPECT_EQ(Json(values).at("boughtSticker"), Json::array());  // lists start empty, never absent
}

// A record holds only its declared fields. Reading a document into a record and writing it back
// therefore loses the other elements, as legacyField is lost here.
TEST(RecordMapping, UndeclaredElementsAreIgnoredAndDroppedOnWrite) {
    const Json stored = {{"_id", "1"}, {"coin", 50}, {"legacyField", {{"x", 1}}}};
    const auto money = stored.get<Model_Financials>();
    EXPECT_EQ(money.coin, 50);
    EXPECT_FALSE(Json(money).contains("legacyField"));
}

TEST(RecordMapping, EveryRecordRoundTrips) {
    Model_Games game;
    game.id = "r1";
    game.status = -1;
    game.winner = "0";
    game.user5 = "10000005";
    // Compares the two JSON forms, which covers all written elements at once and needs no equality
    // operator on the record.
    EXPECT_EQ(Json(Json(game).get<Model_Games>()), Json(game));

    Model_ScorLog log;
    log.type = 2;
    log.time = "1700000000";
    // The scores are records within a record, so this also covers the mapping of list entries. The
    // second score of 0 must come back as an entry, not be dropped as a default.
    log.userScore = {{"10000001", 12}, {"10000002", 0}};
    const auto back = Json(log).get<Model_ScorLog>();
    ASSERT_EQ(back.userScore.size(), 2u);
    EXPECT_EQ(back.userScore[0].userID, "10000001");
    EXPECT_EQ(back.userScore[1].score, 0);

    Model_ServerInformations information;
    // Rows may mix texts, numbers and nulls, and the second row is empty. Both rows must come
    // back, since offers and slides are read by position.
    information.slides = record_fields::Rows{{"a", 1, nullptr}, {}};
    EXPECT_EQ(Json(information).at("slides"), Json::parse(R"([["a",1,null],[]])"));
    EXPECT_EQ(Json(information).get<Model_ServerInformations>().slides, information.slides);

    Model_DailyGift daily;
    daily.activeTime = 5'000'000'000;  // a long field holds more than 32 bits
    EXPECT_EQ(Json(daily).get<Model_DailyGift>().activeTime, 5'000'000'000);

    // The type is stored as its number, 30 for this entry. A number with no enumerator, such as
    // 99, is kept as it is and not refused, so such a ledger line can still be read.
    Model_UserBlanceCoin line;
    line.type = TypeOfCoinBlance::increseCoinByDaily;
    EXPECT_EQ(Json(line).at("type"), 30);
    const auto unlisted = Json{{"type", 99}}.get<Model_UserBlanceCoin>();
    EXPECT_EQ(static_cast<int>(unlisted.type), 99);
}

// One stored number tried against a narrow and a wide field, since the same text may fit one and
// not the other.
struct NumberCase {
    const char* stored;  // the element's JSON text
    bool fitsInt;        // readable into an `int` field
    bool fitsLong;       // readable into a `long` field
};

class StoredNumbers : public ::testing::TestWithParam<NumberCase> {};

// The text is placed in the document unquoted, so the JSON parser decides whether it is an
// integer, a fraction or another kind. For 2147483648 the "coin" document must throw, because an
// int ends at 2147483647, while the "time" document must be read.
TEST_P(StoredNumbers, AreRangeCheckedIntoTheirField) {
    const Json intDocument = Json::parse(std::string(R"({"coin":)") + GetParam().stored + "}");
    if (GetParam().fitsInt)
        EXPECT_NO_THROW(intDocument.get<Model_Financials>());
    else
        EXPECT_THROW(intDocument.get<Model_Financials>(), RecordFormatError);
    const Json longDocument = Json::parse(std::string(R"({"time":)") + GetParam().stored + "}");
    if (GetParam().fitsLong)
        EXPECT_NO_THROW(longDocument.get<Model_PartyRequest>());
    else
        EXPECT_THROW(longDocument.get<Model_PartyRequest>(), RecordFormatError);
}

// The rows sit on both sides of each limit. A fraction form is accepted when its value is whole,
// so 12.0 passes and 12.5 does not. A quoted number and a boolean are refused rather than
// converted, while null passes because it counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredNumbers,
    ::testing::Values(NumberCase{"2147483647", true, true}, NumberCase{"-2147483648", true, true},
                      NumberCase{"2147483648", false, true}, NumberCase{"-2147483649", false, true},
                      NumberCase{"12.0", true, true}, NumberCase{"12.5", false, false},
                      NumberCase{"2147483648.0", false, true},
                      NumberCase{"9223372036854775807", false, true},
                      NumberCase{"9223372036854775808", false, false},
                      NumberCase{"1e19", false, false}, NumberCase{"\"12\"", false, false},
                      NumberCase{"true", false, false}, NumberCase{"null", true, true}));

// The table above only checks whether reading throws. This checks that the accepted value is also
// the right one, at the lowest int and for a whole number written as 7.0.
TEST(RecordMapping, ExactValuesSurviveTheRangeCheck) {
    EXPECT_EQ(Json::parse(R"({"coin":-2147483648})").get<Model_Financials>().coin, INT32_MIN);
    EXPECT_EQ(Json::parse(R"({"coin":7.0})").get<Model_Financials>().coin, 7);
}

// Each text is valid JSON, so parsing succeeds and the refusal comes from the record mapping.
// Callers can rely on RecordFormatError for a wrong element, a wrong list entry and a wrong
// document alike.
TEST(RecordMapping, ElementsOfTheWrongKindAreRefused) {
    EXPECT_THROW(Json::parse(R"({"userName":5})").get<Model_UserAccount>(), RecordFormatError);
    EXPECT_THROW(Json::parse(R"({"boughtSticker":[1,"2"]})").get<Model_Values>(),
                 RecordFormatError);
    // 4294967296 is 2 to the power 32, which would turn into 0 if it were cut to 32 bits. List
    // entries need the same range check as single fields.
    EXPECT_THROW(Json::parse(R"({"boughtSticker":[4294967296]})").get<Model_Values>(),
                 RecordFormatError);
    EXPECT_THROW(Json::parse(R"({"boughtSticker":7})").get<Model_Values>(), RecordFormatError);
    EXPECT_THROW(Json::parse(R"({"slides":[1]})").get<Model_ServerInformations>(),
                 RecordFormatError);
    // The wrong value sits inside a nested record, and the error must still reach the caller as
    // the same exception type.
    EXPECT_THROW(Json::parse(R"({"userScore":[{"score":"x"}]})").get<Model_ScorLog>(),
                 RecordFormatError);
    // The document itself must be an object; an empty array is not taken as a record with all
    // elements missing.
    EXPECT_THROW(Json::array().get<Model_UserAccount>(), RecordFormatError);
}

}  // namespace

// The "sha256:" prefix is part of the returned text, followed by 64 lowercase hex digits, so a
// comparison has to use the whole string. The second check uses two ids that differ only in their
// last digit.
TEST(DeviceCredential, TheDigestIsSha256InHexAndNeverTheIdItself) {
    // Known answer: SHA-256 of "abc".
    EXPECT_EQ(DeviceCredentialDigest("abc"),
              "sha256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_NE(DeviceCredentialDigest("d38fb172f6d10bee3ea7d1314b2bce85"),
              DeviceCredentialDigest("d3ede1a4fbe50b5f504d9549fc2c4df3"));
}
