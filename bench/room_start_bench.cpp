// The store work of the once-a-second room tick when it starts 60 full rooms: every
// seat pays its entry fee (balance and ledger line) and every seat's looks are read for
// the deal text, all in the tick's one transaction with a savepoint per room, as the
// tick runs them. The loop waits for the whole of it, so it is a frame's length.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/random.h"
#include "server/core/rooms/room_data.h"
#include "server/services/storage/mongo.h"

namespace {

constexpr int kAccounts = 4'000;
constexpr int kSeatsPerRoom = 5;
constexpr int kBeginnersType = 0;

struct StartStore {
    std::filesystem::path dir;
    std::unique_ptr<Mongo> db;

    ~StartStore() {
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

engine::FakeUnixClock clockForBench;

std::string AccountId(int index) {
    return std::to_string(10'000'000 + index);
}

// Accounts with balances no run of the benchmark can spend, each with its looks.
StartStore& Store() {
    static const std::unique_ptr<StartStore> store = [] {
        auto made = std::make_unique<StartStore>();
        made->dir = std::filesystem::temp_directory_path() /
                    ("cardgame-bench-" + engine::SecureRandom::hex(8));
        protocol::ServerData settings;
        settings.dataDir = made->dir.string();
        settings.databaseName = "starts";
        made->db = std::make_unique<Mongo>(settings, nullptr, &clockForBench);
        made->db->InitilizeDatabase();
        made->db->RunInTransaction([&] {
            for (int i = 0; i < kAccounts; ++i) {
                Model_Financials money;
                money.id = AccountId(i);
                money.coin = 2'000'000'000;
                made->db->financials.insertOne(money);
                Model_Values values;
                values.id = AccountId(i);
                made->db->values.insertOne(values);
            }
        });
        return made;
    }();
    return *store;
}

void BM_TickStartsRooms(benchmark::State& state) {
    Mongo& db = *Store().db;
    const int rooms = static_cast<int>(state.range(0));
    int next = 0;  // the seats move through the accounts from one tick to the next
    for (auto _ : state) {
        db.RunInTransaction([&] {
            for (int room = 0; room < rooms; ++room) {
                db.RunInTransaction([&] {
                    for (int k = 0; k < kSeatsPerRoom; ++k) {
                        server::InRoomUserData seat;
                        seat.id = AccountId(next);
                        seat.enterType = kBeginnersType;
                        next = (next + 1) % kAccounts;
                        benchmark::DoNotOptimize(db.FindValueWithId(seat.id));
                        benchmark::DoNotOptimize(db.PayEntry(seat));
                    }
                });
            }
        });
    }
    state.counters["perRoomUs"] =
        benchmark::Counter(static_cast<double>(rooms) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TickStartsRooms)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
