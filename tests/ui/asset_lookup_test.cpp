/*
 * Checks how asset keys and font settings turn into paths on disk. The key rules are a table of
 * plain string cases, while the picture, sound and font lookups run against a TempFolder that the
 * test fills with touch(), whose return value is the path to expect. One test reads the default
 * asset root instead, so it passes only when the generated assets are in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "tests/support/temp_folder.h"
#include "ui/asset_paths.h"
#include "ui/font_locator.h"

namespace {

struct KeyCase {
    const char* key;
    bool safe;
};

class AssetKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AssetKeys, OnlyPlainRelativeKeysAreSafe) {
    EXPECT_EQ(ui::isSafeAssetKey(GetParam().key), GetParam().safe) << GetParam().key;
}

// Refused are the empty key, a leading slash, a "." or ".." segment, an empty segment from a
// doubled or trailing slash, a backslash and a line break. A dot inside a name, as in "item_3.v2",
// is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, AssetKeys,
                         ::testing::Values(KeyCase{"cards/back", true}, KeyCase{"button", true},
                                           KeyCase{"shop/item_3.v2", true}, KeyCase{"", false},
                                           KeyCase{"/etc/passwd", false},
                                           KeyCase{"../secret", false},
                                           KeyCase{"cards/../../x", false},
                                           KeyCase{"cards//back", false}, KeyCase{"cards/", false},
                                           KeyCase{"./cards", false}, KeyCase{"cards\\back", false},
                                           KeyCase{"a\nb", false}));

TEST(AssetPaths, PicturesPreferPngThenSvgAndSoundsLiveUnderSounds) {
    testing_support::TempFolder dir;
    // "cards/back" exists in both formats so that the order of preference shows; "ui/panel" has
    // only the svg to fall back to.
    const std::string png = dir.touch("cards/back.png");
    dir.touch("cards/back.svg");
    const std::string svg = dir.touch("ui/panel.svg");
    const std::string wav = dir.touch("sounds/select.wav");
    EXPECT_EQ(ui::resolvePicture(dir.str(), "cards/back"), png);
    EXPECT_EQ(ui::resolvePicture(dir.str(), "ui/panel"), svg);
    EXPECT_EQ(ui::resolvePicture(dir.str(), "ui/missing"), std::nullopt);
    EXPECT_EQ(ui::resolveSound(dir.str(), "select"), wav);
    // This key would lead back to the existing select.wav, yet it is refused: the form of the key
    // decides, not where it ends up.
    EXPECT_EQ(ui::resolveSound(dir.str(), "../sounds/select"), std::nullopt);
    // A file outside the folder is not reached through a crafted key.
    testing_support::TempFolder outside;
    outside.touch("leak.png");
    // Climbs one level and enters the second folder by name, which aims at leak.png when both
    // folders share a parent.
    const std::string escape = "../" + outside.path().filename().string() + "/leak";
    EXPECT_EQ(ui::resolvePicture(dir.str(), escape), std::nullopt);
}

TEST(AssetPaths, TheGeneratedAssetsAreWhereTheWidgetsLookForThem) {
    for (const char* key : {"ui/button", "ui/panel", "ui/toast", "cards/back", "cards/bozorgzade",
                            "cards/killer", "cards/farmande", "cards/safir", "cards/shahdokht"})
        EXPECT_TRUE(ui::resolvePicture(ui::defaultAssetRoot(), key).has_value()) << key;
    EXPECT_TRUE(ui::resolveSound(ui::defaultAssetRoot(), "select").has_value());
}

TEST(FontLocator, PrefersNaskhThenSansAndDejaVuForLatin) {
    testing_support::TempFolder dir;
    dir.touch("noto/NotoSansArabic-Regular.ttf");
    const std::string naskh = dir.touch("truetype/noto/NotoNaskhArabic-Regular.ttf");
    const std::string dejavu = dir.touch("truetype/dejavu/DejaVuSans.ttf");
    // The bold face is a decoy: it lies beside the regular one and must not be picked.
    dir.touch("truetype/dejavu/DejaVuSans-Bold.ttf");
    const ui::FontPaths found = ui::locateFonts({"", "", dir.str()});
    EXPECT_EQ(found.persian, naskh);
    EXPECT_EQ(found.latin, dejavu);
}

TEST(FontLocator, AReadableOverrideWinsAndAMissingOneFallsBackWithALogLine) {
    testing_support::TempFolder dir;
    const std::string sans = dir.touch("NotoSansArabic-Regular.ttf");
    const std::string custom = dir.touch("custom/MyLatin.ttf");
    engine::LogCapture log;
    // The three values are the Persian override, the Latin override and the folder to search. The
    // capture is set up first so that it sees the line logged during this call.
    const ui::FontPaths found = ui::locateFonts({dir.str() + "/nope.ttf", custom, dir.str()});
    EXPECT_EQ(found.persian, sans);
    EXPECT_EQ(found.latin, custom);
    EXPECT_TRUE(log.contains("nope.ttf"));
}

TEST(FontLocator, NothingFoundGivesEmptyPaths) {
    testing_support::TempFolder dir;
    engine::LogCapture log;
    // The search folder itself does not exist, which must end in empty paths and a log line.
    const ui::FontPaths found = ui::locateFonts({"", "", dir.str() + "/absent"});
    EXPECT_TRUE(found.persian.empty());
    EXPECT_TRUE(found.latin.empty());
    EXPECT_TRUE(log.contains("no Persian font"));
}

}  // namespace
