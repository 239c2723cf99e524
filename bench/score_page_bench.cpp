// The cost of a score page and of a player's place on a store of a thousand
// accounts against one of a million: a page is one index walk of at most 57 entries
// (plus up to 8 account lookups for the month and week tables), so its cost must not
// grow with the store. The store of each size is built once, in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/random.h"
#include "server/services/storage/mongo.h"

namespace {

struct ScoreStore {
    std::filesystem::path dir;
    std::unique_ptr<Mongo> db;
    std::string lastId;  // the account ranked last on cups

    ~ScoreStore() {
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

engine::FakeUnixClock clockForBench;

// Accounts with spread scores (many ties), each with its profile-values record.
ScoreStore& StoreOf(std::int64_t accounts) {
    static std::map<std::int64_t, std::unique_ptr<ScoreStore>> stores;
    auto& slot = stores[accounts];
    if (slot)
        return *slot;
    slot = std::make_unique<ScoreStore>();
    slot->dir =
        std::filesystem::temp_directory_path() / ("cardgame-bench-" + engine::SecureRandom::hex(8));
    protocol::ServerData settings;
    settings.dataDir = slot->dir.string();
    settings.databaseName = "scores";
    slot->db = std::make_unique<Mongo>(settings, nullptr, &clockForBench);
    slot->db->InitilizeDatabase();
    engine::Random random(7);
    slot->db->RunInTransaction([&] {
        for (std::int64_t i = 0; i < accounts; ++i) {
            const std::string id = std::to_string(10'000'000 + i);
            Model_UserAccount account;
            account.id = id;
            account.userName = "player" + id;
            account.cup = static_cast<int>(random.range(0, 5000));
            account.xp = static_cast<int>(random.range(0, 100000));
            slot->db->userAccounts.insertOne(account);
            Model_Values values;
            values.id = id;
            values.cupMonth = static_cast<int>(random.range(0, 500));
            values.cupWeek = static_cast<int>(random.range(0, 100));
            slot->db->values.insertOne(values);
        }
    });
    // The lowest all-time cups: the deepest place to count.
    slot->lastId = slot->db->userAccounts
                       .find(store::FindOptions({}, {{"cup", store::SortOrder::Ascending}}, 0, 1))
                       .front()
                       .id.value_or("");
    return *slot;
}

void BM_DeepestCupPage(benchmark::State& state) {
    Mongo& db = *StoreOf(state.range(0)).db;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.RequestTopScoreAllMore("49", "1"));
}

void BM_DeepestMonthPage(benchmark::State& state) {
    Mongo& db = *StoreOf(state.range(0)).db;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.RequestTopScoreAllMore("49", "2"));
}

void BM_FirstExperiencePage(benchmark::State& state) {
    Mongo& db = *StoreOf(state.range(0)).db;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.RequestTopScoreXpAll());
}

// A place counts the records at or above the player: for the player ranked last
// that grows with the store (shown for comparison; it is not a page). The count
// walks the score's index alone; only a document whose score reads 0 or 1 is
// opened, to tell a number from a JSON true or false.
void BM_PlaceOfTheLastPlayer(benchmark::State& state) {
    ScoreStore& store = StoreOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.db->RequestMyPositionInScore(store.lastId, 1));
}

BENCHMARK(BM_DeepestCupPage)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeepestMonthPage)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstExperiencePage)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceOfTheLastPlayer)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
