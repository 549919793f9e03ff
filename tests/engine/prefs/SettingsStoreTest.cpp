/*
 * Checks that settings and prefs stores opened on one directory keep separate files and separate
 * keys. The fixture gives each test an empty directory of its own, and values are read back
 * through newly constructed stores. What the stores log is collected in a list, so a test can
 * demand silence or exactly one report.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SettingsFixture : ::testing::Test {
    fs::path dir;
    Log log;
    std::vector<std::string> messages;

    void SetUp() override {
        // The process id and the test's name keep parallel runs apart; the removal below clears
        // what an aborted run may have left under the same name.
        dir = fs::temp_directory_path() /
              ("chalkdust-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.SetSink([this](Log::Level, std::string_view m) { messages.emplace_back(m); });
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SettingsFixture, RoundTripsBesideThePrefsWithoutTouchingThem) {
    {
        // Both stores die at the end of this block, so the checks after it depend on what reached
        // the disk.
        PrefsStore prefs(dir, log);
        prefs.SetInt("HighBooks", 4);
        SettingsStore settings(dir, log);
        settings.SetInt("Captions", 0);
        settings.SetFloat("FieldOfView", 72.5f);
        settings.SetString("Note", "tab\there \"quoted\"");
        ASSERT_TRUE(settings.Save());
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_TRUE(fs::exists(dir / "settings"));
    const PrefsStore prefs(dir, log);
    EXPECT_EQ(prefs.entries().size(), 1u) << "the settings never join the game's keys";
    EXPECT_EQ(prefs.GetInt("HighBooks"), 4);
    const SettingsStore settings(dir, log);
    EXPECT_EQ(settings.GetInt("Captions", 1), 0);
    EXPECT_FLOAT_EQ(settings.GetFloat("FieldOfView", 60.0f), 72.5f);
    EXPECT_EQ(settings.GetString("Note"), "tab\there \"quoted\"");
    EXPECT_EQ(settings.GetInt("ReduceFlashing", 0), 0) << "a key never written reads its default";
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsFixture, ACorruptFileIsKeptAsideAndThePrefsStay) {
    std::ofstream(dir / "settings") << "nonsense without quotes\n";
    std::ofstream(dir / "prefs") << "int \"HighBooks\" 9\n";
    SettingsStore settings(dir, log);
    EXPECT_TRUE(settings.entries().empty());
    EXPECT_EQ(PrefsStore(dir, log).GetInt("HighBooks"), 9);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // A match at position 0 means the name starts with the prefix; what follows the dash is
        // left open.
        if (entry.path().filename().string().rfind("settings.corrupt-", 0) == 0) ++kept;
    }
    EXPECT_EQ(kept, 1);
    // One message in total, so opening the well-formed prefs file above logged nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("settings"), std::string::npos) << messages[0];
    settings.SetInt("Captions", 1);
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(SettingsStore(dir, log).GetInt("Captions"), 1);
}

}  // namespace
}  // namespace engine
