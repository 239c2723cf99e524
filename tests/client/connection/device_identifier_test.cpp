// The device identifier: 128 random bits, made once, kept, never logged.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/random.h"
#include "platform/device_identifier.h"
#include "tests/client/support/client_test_support.h"

namespace {

namespace fs = std::filesystem;

// Checks how the identifier is made, stored, replaced when damaged and kept out of the log. Each
// test works in a folder of its own under the system's temporary directory, removed again in
// TearDown, and opens key-value stores on files inside it. The last test uses the client fixture's
// store instead, to follow the identifier through a refused login.
class DeviceIdentifier : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps tests that run at the same time from sharing a store file.
        folder = fs::temp_directory_path() / ("cardgame-id-" + engine::SecureRandom::hex(8));
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(DeviceIdentifier, IsMadeOnceAndKeptAcrossRuns) {
    std::string first;
    {
        platform::KeyValueStore store(folder / "prefs.json");
        first = platform::DeviceUniqueIdentifier(store);
        EXPECT_EQ(platform::DeviceUniqueIdentifier(store), first);
    }
    platform::KeyValueStore again(folder / "prefs.json");
    EXPECT_EQ(platform::DeviceUniqueIdentifier(again), first);
    ASSERT_EQ(first.size(), 32u);  // 128 bits as hex
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(DeviceIdentifier, EveryDeviceGetsItsOwn) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        platform::KeyValueStore store(folder / ("p" + std::to_string(i) + ".json"));
        seen.insert(platform::DeviceUniqueIdentifier(store));
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(DeviceIdentifier, ADamagedValueIsReplaced) {
    platform::KeyValueStore store(folder / "prefs.json");
    // One value for each way to be wrong: empty, too short, capital letters, and the right length
    // with a last letter that is no hex digit.
    for (const char* damaged :
         {"", "short", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdeg"}) {
        store.SetString(platform::kDeviceIdentifierKey, damaged);
        const std::string id = platform::DeviceUniqueIdentifier(store);
        EXPECT_NE(id, damaged);
        EXPECT_EQ(id.size(), 32u);
        // The replacement must also be written back; otherwise every call would hand out a new
        // identifier.
        EXPECT_EQ(store.GetString(platform::kDeviceIdentifierKey), id);
    }
}

TEST_F(DeviceIdentifier, IsNeverLoggedAndOutlivesARefusedLogin) {
    // Capturing begins before the fixture exists, so lines written while it starts and connects
    // are searched too.
    engine::LogCapture capture(true);
    client_testing::ClientFixture f;
    client_testing::FakeLoginScene login;
    const std::string id = platform::DeviceUniqueIdentifier(*f.store);
    f.store->SetInt("login", 1);
    f.store->SetString("device_id", id);
    f.frames(1);
    f.network.pushConnect();
    f.frames(1);
    f.dispatch(5, "0");  // the server refuses the stored login
    // The refusal clears the login's own copy under device_id, while the identifier is stored
    // under another key and therefore stays the same.
    EXPECT_EQ(f.store->GetString("device_id"), "");
    EXPECT_EQ(platform::DeviceUniqueIdentifier(*f.store), id);
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.find(id), std::string::npos) << line;
}

}  // namespace
