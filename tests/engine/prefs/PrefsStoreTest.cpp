#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PrefsFixture : ::testing::Test {
    fs::path dir;
    Log log;
    std::vector<std::string> messages;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("chalkdust-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        log.SetSink([this](Log::Level, std::string_view m) { messages.emplace_back(m); });
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteFile(const std::string& text) {
        std::ofstream(dir / "prefs", std::ios::binary) << text;
    }
};

TEST_F(PrefsFixture, EveryTypeAndAnyTextRoundTrips) {
    const std::string longText(20000, 'x');
    const std::string awkward = "say \"hi\"\\\nnew line\ttab\r\x01\x7f end ÷ ünïcode";
    {
        PrefsStore prefs(dir, log);
        prefs.SetInt("HighBooks", 12);
        prefs.SetInt("negative", std::numeric_limits<int>::min());
        prefs.SetFloat("MouseSensitivity", 200.0f);
        prefs.SetFloat("third", 1.0f / 3.0f);
        prefs.SetFloat("tiny", 1e-38f);
        prefs.SetString("CurrentMode", "story");
        prefs.SetString(awkward, awkward);
        prefs.SetString("long", longText);
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    PrefsStore prefs(dir, log);
    EXPECT_EQ(prefs.GetInt("HighBooks"), 12);
    EXPECT_EQ(prefs.GetInt("negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetFloat("MouseSensitivity"), 200.0f);
    EXPECT_EQ(prefs.GetFloat("third"), 1.0f / 3.0f) << "floats read back bit for bit";
    EXPECT_EQ(prefs.GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(prefs.GetString("CurrentMode"), "story");
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_EQ(prefs.GetString("long"), longText);
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrefsFixture, MissingKeysAndOtherTypesReadDefaults) {
    PrefsStore prefs(dir, log);
    prefs.SetFloat("f", 2.5f);
    EXPECT_EQ(prefs.GetInt("nothing"), 0);
    EXPECT_EQ(prefs.GetFloat("nothing"), 0.0f);
    EXPECT_EQ(prefs.GetString("nothing"), "");
    EXPECT_FALSE(prefs.HasKey("nothing"));
    EXPECT_EQ(prefs.GetInt("f"), 0);
    EXPECT_EQ(prefs.GetString("f"), "");
    prefs.SetInt("f", 3);
    EXPECT_EQ(prefs.GetInt("f"), 3) << "a set replaces the type";
}

TEST_F(PrefsFixture, ACorruptFileIsKeptAsideAndTheGameStartsOnDefaults) {
    const std::string broken = "int \"HighBooks\" 5\nfloat \"x\" not-a-number\n";
    WriteFile(broken);
    {
        PrefsStore prefs(dir, log);
        EXPECT_FALSE(prefs.HasKey("HighBooks"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("line 2"), std::string::npos) << messages[0];
        prefs.SetInt("HighBooks", 1);
    }
    int corruptFiles = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("prefs.corrupt-", 0) != 0) continue;
        ++corruptFiles;
        std::ifstream in(entry.path());
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, broken) << "the player's file is kept as it was";
    }
    EXPECT_EQ(corruptFiles, 1);
    EXPECT_EQ(PrefsStore(dir, log).GetInt("HighBooks"), 1);
}

TEST_F(PrefsFixture, ParserRejectsMalformedLines) {
    const char* bad[] = {
        "int HighBooks 5",          "int \"k\" 5x", "float \"k\"",          "string \"k\" \"open",
        "string \"k\" \"v\" extra", "bool \"k\" 1", "string \"k\" \"\\q\"", "int \"k\" 99999999999",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(PrefsStore::Parse(line, error).has_value()) << line;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST_F(PrefsFixture, ChangesReachTheDiskAtMostOnceASecond) {
    PrefsStore prefs(dir, log);
    prefs.SetInt("a", 1);
    prefs.Tick(10.0);
    EXPECT_FALSE(prefs.dirty());
    prefs.SetInt("a", 2);
    prefs.Tick(10.5);
    EXPECT_TRUE(prefs.dirty()) << "written less than a second ago";
    EXPECT_EQ(PrefsStore(dir, log).GetInt("a"), 1);
    prefs.Tick(11.0);
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(PrefsStore(dir, log).GetInt("a"), 2);
}

TEST_F(PrefsFixture, AWriterKilledMidSaveLeavesTheOldFileOrTheNew) {
    const std::string big(200000, 'q');
    for (int round = 0; round < 12; ++round) {
        {
            PrefsStore prefs(dir, log);
            prefs.SetInt("round", round);
            prefs.SetString("payload", big);
            ASSERT_TRUE(prefs.Save());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log quiet;
            PrefsStore prefs(dir, quiet);
            for (int i = 0;; ++i) {
                prefs.SetInt("round", 1000 + i);
                prefs.SetString("payload", big + std::to_string(i));
                prefs.Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::ifstream in(dir / "prefs", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const auto parsed = PrefsStore::Parse(text, error);
        ASSERT_TRUE(parsed.has_value()) << "round " << round << ": " << error;
        const int seen = std::get<int>(parsed->at("round"));
        EXPECT_TRUE(seen == round || seen >= 1000) << seen;
        const std::string& payload = std::get<std::string>(parsed->at("payload"));
        EXPECT_EQ(payload.substr(0, big.size()), big);
    }
}

}  // namespace
}  // namespace engine
