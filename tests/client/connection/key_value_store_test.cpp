// The device's key-value store: typed values, atomic replacement, mode 0600.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/key_value_store.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // The nested folder does not exist yet, so the store has to create it on its first write.
    void SetUp() override { file = folder / "nested" / "prefs.json"; }

    std::string readFile() const {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    mode_t modeOf(const fs::path& p) const {
        struct stat info {};
        EXPECT_EQ(::stat(p.c_str(), &info), 0);
        // Keeps the permission bits with the set-id and sticky bits and drops the file type, so
        // the result can be compared with 0600 directly.
        return info.st_mode & 07777;
    }

    // Must stay above folder, which is initialised from it in declaration order.
    testing_support::TempFolder scratch{"cardgame-kv"};
    fs::path folder = scratch.path();
    fs::path file;
};

TEST_F(KeyValueStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
    {
        // The inner block ends this store before the next one opens the file, so the values below
        // can come only from disk.
        KeyValueStore store(file);
        EXPECT_TRUE(store.SetInt("login", 1));
        EXPECT_TRUE(store.SetString("phone_number", "۰۹۱۲"));
        EXPECT_TRUE(store.SetString("gone", "x"));
        EXPECT_TRUE(store.DeleteKey("gone"));
    }
    KeyValueStore again(file);
    EXPECT_EQ(again.GetInt("login"), 1);
    EXPECT_EQ(again.GetString("phone_number"), "۰۹۱۲");
    EXPECT_FALSE(again.HasKey("gone"));
}

// A key with the wrong type behaves like an absent one. The text "1" is not converted to a number,
// nor the number 5 to a text.
TEST_F(KeyValueStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    KeyValueStore store(file);
    store.SetString("login", "1");
    store.SetInt("phone_number", 5);
    EXPECT_EQ(store.GetInt("login", -1), -1);
    EXPECT_EQ(store.GetString("phone_number", "none"), "none");
    EXPECT_EQ(store.GetInt("absent", 3), 3);
}

TEST_F(KeyValueStoreTest, FileAndFolderArePrivateWhateverTheUmask) {
    // With a umask of 0 the system removes no bits, so the modes below must come from the store
    // itself. The umask belongs to the whole process and is put back before the checks.
    const mode_t old = ::umask(0);
    {
        KeyValueStore store(file);
        store.SetInt("login", 1);
    }
    ::umask(old);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
}

TEST_F(KeyValueStoreTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    KeyValueStore store(file);
    store.SetString("device_id", "old");
    // A second name for the old file: an in-place rewrite would change it too.
    const fs::path oldCopy = folder / "old-link";
    // Both names point to the same file data. Renaming a new file over prefs.json leaves this link
    // on the old data, which is why it must still contain "old".
    fs::create_hard_link(file, oldCopy);
    store.SetString("device_id", "new");
    {
        std::ifstream in(oldCopy);
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("old"),
                  std::string::npos);
    }
    EXPECT_NE(readFile().find("new"), std::string::npos);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);  // prefs.json alone
}

TEST_F(KeyValueStoreTest, ADamagedFileStartsEmptyAndIsReplacedOnTheNextWrite) {
    fs::create_directories(file.parent_path());
    // The JSON breaks off after the comma, so even the complete-looking login entry must not be
    // used.
    std::ofstream(file) << "{\"login\":1,";
    KeyValueStore store(file);
    EXPECT_FALSE(store.HasKey("login"));
    store.SetInt("login", 0);
    EXPECT_EQ(KeyValueStore(file).GetInt("login", 5), 0);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheValueForThisRun) {
    fs::create_directories(folder);
    // A plain file stands where the folder should be, so the store cannot create its file there.
    // SetInt reports the failure but keeps the value in memory.
    const fs::path blocked = folder / "file-not-folder";
    std::ofstream(blocked) << "x";
    KeyValueStore store(blocked / "prefs.json");
    EXPECT_FALSE(store.SetInt("login", 1));
    EXPECT_EQ(store.GetInt("login"), 1);
}

TEST(KeyValueStoreDefaultPath, FollowsTheXdgConfigFolder) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied because the later setenv calls may invalidate the pointer that getenv returned.
    const std::string xdgBefore = savedXdg ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string homeBefore = savedHome ? savedHome : "";

    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(KeyValueStore::DefaultPath(), fs::path("/tmp/xdg-test/cardgame/prefs.json"));
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_CONFIG_HOME is ignored, so the path falls back to .config under HOME, just as
    // when the variable is unset.
    EXPECT_EQ(KeyValueStore::DefaultPath(), fs::path("/home/player/.config/cardgame/prefs.json"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(KeyValueStore::DefaultPath(), fs::path("/home/player/.config/cardgame/prefs.json"));

    // The variable is unset at this point, so it needs restoring only if it had a value before.
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", xdgBefore.c_str(), 1);
    if (savedHome)
        ::setenv("HOME", homeBefore.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
