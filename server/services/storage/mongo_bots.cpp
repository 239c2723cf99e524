// The accounts of the computer-controlled players and their busy mark.
#include <cstdint>

#include "engine/random.h"

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo_bots.h"

namespace {

// The bot accounts look like players who have played a while.
constexpr int kOwnedAvatarFirst = 1, kOwnedAvatarLast = 9;
// Both ends of each range here are values that can be drawn; `draw` in `CreateUserDemo` adds the
// one that the generator's open upper end needs.
constexpr int kCupsFirst = 10, kCupsLast = 29;
constexpr int kXpLast = 999;
constexpr int kRareAvatarFirst = 15, kRareAvatarLast = 29;
constexpr int kCommonAvatarFirst = 31, kCommonAvatarLast = 35;
constexpr int kCoinsLast = 4'999'999;
constexpr int kCupWeekLast = 9, kCupMonthLast = 29;
constexpr const char* kBotDeviceId = "0";  // no device ever logs in as a bot

}  // namespace

std::string MongoBots::CreateUserDemo(const std::string& /*deviceId*/,
                                      const std::string& username) {
    // A uniform whole number from `first` to `last`, both included.
    const auto draw = [this](int first, int last) {
        // `range` leaves out its upper end, hence the added one: `draw(1, 9)` asks for `range(1,
        // 10)`. The sum is made in 64 bits so that a `last` at the top of `int` cannot overflow.
        return static_cast<int>(random().range(first, static_cast<std::int64_t>(last) + 1));
    };
    Model_Values profile;
    // The draws follow one another on one generator, so moving a line that draws changes which
    // values the later fields get from the same generator state.
    profile.boughtBanner = std::vector<int>{draw(kOwnedAvatarFirst, kOwnedAvatarLast)};

    Model_UserAccount account;
    account.id = CreatIdForClient();
    account.deviceId = std::string(kBotDeviceId);
    account.userName = username;
    account.cup = draw(kCupsFirst, kCupsLast);
    account.xp = draw(0, kXpLast);
    // The first draw only picks the group. A 1 leads to 15 to 29, so each of those has a chance of
    // 1 in 45; a 2 or 3 leads to 31 to 35, each with 2 in 15.
    account.activeBanner = draw(1, 3) == 1 ? draw(kRareAvatarFirst, kRareAvatarLast)
                                           : draw(kCommonAvatarFirst, kCommonAvatarLast);
    account.internalId = -1;

    Model_Financials money;
    // The account's id is copied into the other three records, which is what ties the four
    // together, so it must be set before this point.
    money.id = account.id;
    money.coin = draw(0, kCoinsLast);
    money.activeVip = 0;

    Model_Statistics stats;
    stats.id = account.id;
    stats.lastLoginDate = LocalDateTimeText();
    stats.totalLoginCount = 1;

    profile.id = account.id;
    profile.boughtEnvironment = std::vector<int>{0};
    profile.boughtBackCart = std::vector<int>{0};
    profile.boughtModelCart = std::vector<int>{0};
    profile.cupWeek = draw(0, kCupWeekLast);
    profile.cupMonth = draw(0, kCupMonthLast);
    profile.isCpu = 1;
    profile.inGame = 0;
    // A bot's coins are a balance like a player's: they arrive with their ledger line.
    InsertSignedUpAccount(account, money, stats, profile);
    return *account.id;
}

namespace {

// Reads the whole record and writes it back with one field changed, so the other fields keep the
// values just read. Setting a mark that is already set leaves the same record.
void SetBusyMark(const store::TypedCollection<Model_Values>& values, const std::string& userID,
                 int inGame) {
    const store::Filter byId = hot_queries::ById(userID);
    std::optional<Model_Values> record = values.findOne(byId);
    if (!record)
        return;
    record->inGame = inGame;
    values.replaceOne(byId, *record);
}

}  // namespace

void MongoBots::HoldCpuUser(const std::string& userID) {
    SetBusyMark(values, userID, 1);
}

void MongoBots::UnHoldCpuUser(const std::string& userID) {
    SetBusyMark(values, userID, 0);
}

std::int64_t MongoBots::CountFreeCpuUsers() {
    // The arguments are `isCpu` 1 and `inGame` 0. `FindFreeCpuUsers` uses the same filter, so a
    // skip worked out from this count refers to the same set of records.
    return values.count(hot_queries::BotsByState(1, 0));
}

std::vector<Model_Values> MongoBots::FindFreeCpuUsers(std::int64_t skip, std::int64_t limit) {
    return values.find(store::FindOptions(hot_queries::BotsByState(1, 0), {}, skip, limit));
}
