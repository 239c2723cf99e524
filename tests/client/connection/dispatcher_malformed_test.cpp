// Texts that do not read change nothing: not decipherable, not an envelope, too
// short, or with a number that is no number.
#include <sstream>

#include <gtest/gtest.h>

#include "protocol/cipher.h"
#include "protocol/fixed_string.h"
#include "tests/client/support/client_test_support.h"

namespace {

using client_testing::ClientFixture;
using client_testing::FakeHomeScene;
using client_testing::FakeLoginScene;
using client_testing::FakeUserBox;

/// Everything a row could change, as one comparable text.
std::string snapshot(ClientFixture& f, const FakeLoginScene& login, const FakeHomeScene& home,
                     const FakeUserBox& box) {
    // Lists such as the chat log, the sent frames and the scene calls go in by their size, so an
    // added entry shows but a changed one does not. The bars keep neighbours apart; without them 1
    // and 12 would read the same as 11 and 2.
    const client::Connection& c = *f.connection;
    std::ostringstream out;
    out << c.id << '|' << c.userName << '|' << c.selectedAvatar << '|' << c.cup << '|' << c.xp
        << '|' << c.coin << '|' << c.vip << '|' << c.vipDate << '|' << c.wheelDate << '|'
        << c.selectedModelCart << '|' << c.selectedBackCart << '|' << c.enSelected << '|'
        << c.ReportBugStatus << '|' << c.roomId << '|' << c.roomIdOwner << '|' << c.GameInit << '|'
        << c.isReconnected << '|' << c.connectionLogs.size() << '|' << c.partyInvitedYouCount << '|'
        << c.checkUpdate << '|' << c.needForcedUpdate << '|' << c.canRate << '|' << c.canDailyGift
        << '|' << c.sNewsStatus << '|' << c.serverUnixTime << '|' << c.ui.toast.visible << '|'
        << c.ui.waitingVisible << '|' << c.ui.loadingVisible << '|' << c.activeRoutines() << '|'
        << f.network.sent.size() << '|' << login.calls.size() << '|' << login.loads.size() << '|'
        << home.calls.size() << '|' << box.calls.size();
    for (const auto& e : c.enList)
        out << e.isBuy;
    for (const auto& s : c.sticker)
        out << s.isBuy;
    // The defaults are values the tests never store, so a key that was erased differs from one
    // that was set.
    out << '|' << f.store->GetInt("login", -9) << f.store->GetString("phone_number", "none");
    return out.str();
}

// The fake scenes and the box are members so that scene-bound rows can run: a text then has to be
// turned down for its content and not because its scene is missing. SetUp gives the state known
// values, so a wrong change is visible.
class MalformedTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        f.connectAndClear();
        f.store->SetInt("login", 1);
        f.store->SetString("phone_number", "09120000000");
        // Everything starts as not bought, so a purchase wrongly accepted would flip a digit in
        // the snapshot.
        f.connection->enList = {{0, "", "", false}, {1, "", "", false}};
        f.connection->sticker = {{1, false}, {2, false}};
        // The clock is started with a good answer first, so a bad time text has a running value it
        // could spoil.
        f.dispatch(20, "1700000000");
        f.frames(1);
        f.connection->nextTime = 1e9;  // no clock ticks: they would change the state
    }
    ClientFixture f;
    FakeLoginScene login;
    FakeHomeScene home;
    FakeUserBox box;
};

TEST_F(MalformedTexts, EnvelopesWithFieldsThatDoNotReadChangeNothing) {
    struct Case {
        int code;
        int handler;
        std::optional<std::string> data;
    };
    // Many rows are good up to one bad field, such as "12345678,Ali,3,many,120", where only the
    // fourth is no number. Not even the id and name before it may be kept, so a row has to read
    // all its fields before it stores the first. Others have a field too few, digits followed by a
    // letter as in "12x", or a part number that does not exist, as in code 8 with handler 9.
    const Case cases[] = {
        {20, 0, "abc"},
        {20, 0, "12x"},
        {38, 0, "12345678,2"},
        {38, 0, "12345678,x,1"},
        {38, 0, "12345678,2,"},
        {8, 1, "12345678,Ali"},
        {8, 1, "12345678,Ali,3,many,120"},
        {8, 1, std::nullopt},
        {8, 2, "900,1,0"},
        {8, 2, "lots,0,0,0,"},
        {8, 2, "900,yes,0,0,"},
        {8, 2, "900,1,never,0,"},
        {8, 3, "0,0,,,,,0,"},
        {8, 3, "0,0,,,,,blue,,0,"},
        {8, 3, "0,0,,,,,0,1|x,0,"},
        {8, 9, "whatever"},
        {22, 0, "12a"},
        {22, 0, ""},
        {30, 0, "nameonly"},
        {36, 0, "0,x"},
        {53, 0, "1,2"},
        {53, 0, "1,two,3"},
        {57, 0, "1,,2"},
        {83, 0, "many"},
        {2, 0, "abc;link"},
        {2, 0, "3"},
        {65, 0, "title|body|img|btn|link"},
        {74, 0, "11122233"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so one case that does change something does not make all the
        // later ones fail.
        const std::string before = snapshot(f, login, home, box);
        f.dispatch(c.code, c.data, c.handler);
        // Some replies start routines that act later, so time has to pass before the state can be
        // called unchanged.
        f.runFor(1.5);  // nothing may follow later either
        EXPECT_EQ(snapshot(f, login, home, box), before)
            << "code " << c.code << " handler " << c.handler << " data "
            << c.data.value_or("<null>");
    }
}

TEST_F(MalformedTexts, TextsThatAreNoEnvelopesChangeNothing) {
    // Besides texts that are no JSON objects there are near misses: a code given as text, a
    // missing closing brace, data given as a number, and handler 300, which is above the 255 a
    // byte can hold.
    for (const char* text :
         {"", "hello", "[1,2]", R"({"oprator":"8","data":"x"})",
          R"({"oprator":22,"handler":0,"data":"5")", R"({"oprator":22,"data":5})",
          R"({"oprator":22,"handler":300,"data":"5"})"}) {
        const std::string before = snapshot(f, login, home, box);
        f.connection->OnGet_DataFromServer(text);
        EXPECT_EQ(snapshot(f, login, home, box), before) << text;
    }
}

TEST_F(MalformedTexts, PayloadsThatDoNotDecipherAreDroppedAndThePumpGoesOn) {
    // Each payload fails one step further along: reading the count, taking the text, decoding
    // Base64, deciphering. The last one would set the coins to 5 if plain text were accepted.
    const std::vector<std::vector<std::uint8_t>> payloads = {
        {},                                                      // nothing at all
        {0x05},                                                  // shorter than the count
        {0x20, 0x00, 'a', 'b'},                                  // the count claims more
        protocol::WriteFixedString("not base64 at all!", 4093),  // not Base64
        protocol::WriteFixedString("QUJD", 4093),                // Base64, not whole blocks
        protocol::WriteFixedString(R"({"oprator":22,"data":"5"})", 4093),  // plain, not enciphered
    };
    const std::string before = snapshot(f, login, home, box);
    // All bad payloads wait together before a single frame runs, so the pump has to get through
    // them in one go.
    for (const auto& payload : payloads)
        f.network.pushRaw(payload);
    f.frames(1);
    EXPECT_EQ(snapshot(f, login, home, box), before);
    // A good message right behind bad ones is still handled in the same frame.
    f.network.pushRaw({0x01});
    f.network.pushServerMessage(22, "640");
    f.frames(1);
    EXPECT_EQ(f.connection->coin, "640");
}

TEST_F(MalformedTexts, AReplyEncipheredWithAnotherPhraseIsDropped) {
    // The phrase is shared by the sending and the receiving side. The reply is enciphered while
    // the other phrase is set, and the right one is put back before the frame in which the client
    // reads it.
    protocol::data::SetPassPhrase("another phrase");
    f.network.pushServerMessage(22, "640");
    protocol::data::SetPassPhrase(client_testing::kPassPhrase);
    f.frames(1);
    // The coins are still empty because no account part has been dispatched, so any value here
    // would come from the foreign reply.
    EXPECT_EQ(f.connection->coin, "");
}

}  // namespace
