// A storage component on a scratch data folder, with a fixed Unix clock.
#pragma once

#include <memory>

#include "engine/clock.h"
#include "protocol/server_data.h"
#include "server/services/storage/mongo.h"
#include "server/store/sqlite_store.h"
#include "tests/server/store/store_test_support.h"

namespace store_test {

class MongoFixture {
  protected:
    protocol::ServerData Settings() const {
        protocol::ServerData settings;
        settings.dataDir = (dir.path() / "data").string();
        settings.databaseName = "game";
        settings.gameVersion = "42";
        settings.updateLink = "https://example.invalid/update";
        return settings;
    }
    std::filesystem::path DatabaseFile() const { return dir.path() / "data" / "game.db"; }

    /// A started storage component (opened, seeded, marks cleared).
    std::unique_ptr<Mongo> Start() const {
        auto mongo = std::make_unique<Mongo>(Settings(), nullptr, &clock);
        mongo->InitilizeDatabase();
        return mongo;
    }
    /// The raw store of the data folder, for setting up what a start finds.
    std::unique_ptr<store::SqliteStore> RawStore() const {
        return store::SqliteStore::open(DatabaseFile());
    }

    testing_support::TempFolder dir{"cg-store"};
    engine::FakeUnixClock clock{1'700'000'000};
};

}  // namespace store_test
