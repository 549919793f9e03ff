/*
 * Exercises the preferences store against real files: round trips, damaged or unusable files,
 * links, leftover temporary files, write timing and a writer killed in the middle of a save. The
 * fixture gives each test a fresh directory and collects the log lines, which are part of what is
 * checked. To prove that a value reached the disk, tests open a second store on the same directory
 * or read the file themselves. Cases that depend on permissions or sudden death run the store in a
 * forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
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
        // Process id and test name together keep parallel runs and successive tests apart. The
        // directory is cleared first, since an interrupted run may have left one of the same name.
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

// Reads in binary so contents compare byte for byte; a file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The files of `dir` whose names start with "prefs.corrupt-".
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // starts-with test.
        if (entry.path().filename().string().rfind("prefs.corrupt-", 0) == 0)
            found.push_back(entry.path());
    }
    return found;
}

/// What a store saw when a player (not root: permissions apply) started on a directory.
struct PlayerRun {
    int highBooks = -1;
    int logLines = -1;
    bool saving = false;
};

/// Opens a store on `dir` in a child process as an ordinary user (tests run as root here, and
/// root reads and writes any file), sets HighBooks to 9, saves and quits.
PlayerRun RunAsPlayer(const fs::path& dir) {
    constexpr uid_t kNobody = 65534;
    // This name hides the system call, hence the :: on the call below.
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The group has to go first: once the user id is dropped, the process may no longer change
        // its group. When the tests do not run as root, the child simply keeps the current user.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        Log log;
        int lines = 0;
        log.SetSink([&](Log::Level, std::string_view) { ++lines; });
        PlayerRun run;
        {
            // The inner block destroys the store before the lines are counted, so anything logged
            // on closing is included.
            PrefsStore prefs(dir, log);
            run.highBooks = prefs.GetInt("HighBooks");
            run.saving = prefs.saving();
            prefs.SetInt("HighBooks", 9);
            prefs.Save();
        }
        run.logLines = lines;
        // The struct crosses the pipe as raw bytes, so PlayerRun must stay free of strings and
        // pointers. Leaving through _exit keeps the child from running the test program's exit
        // handlers or flushing output buffers it inherited.
        const bool sent = ::write(pipe[1], &run, sizeof run) == sizeof run;
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipe[1]);
    PlayerRun run;
    // The parent has closed its own write end by now, so a child that dies early makes this read
    // return 0 instead of blocking for ever.
    const bool got = ::read(pipe[0], &run, sizeof run) == sizeof run;
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The report counts only if it arrived whole and the child also exited normally with 0.
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? run : PlayerRun{};
}

TEST_F(PrefsFixture, EveryTypeAndAnyTextRoundTrips) {
    const std::string longText(20000, 'x');
    // Quotes, a backslash, line breaks, control bytes and non-ASCII letters would each upset a
    // line-based file with quoted strings if written as they are. The text is used as a key too.
    const std::string awkward = "say \"hi\"\\\nnew line\ttab\r\x01\x7f end ÷ ünïcode";
    {
        PrefsStore prefs(dir, log);
        prefs.SetInt("HighBooks", 12);
        prefs.SetInt("negative", std::numeric_limits<int>::min());
        prefs.SetFloat("MouseSensitivity", 200.0f);
        prefs.SetFloat("third", 1.0f / 3.0f);
        // 1e-38 lies below the smallest normal float, about 1.18e-38, so a reader that treats such
        // results as range errors would lose it.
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
    // GetString gives "" for a missing key as well, so only HasKey shows that the empty string was
    // stored.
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
    // A value of another type is not converted: 2.5 read as an int gives the default 0, not 2.
    EXPECT_EQ(prefs.GetInt("f"), 0);
    EXPECT_EQ(prefs.GetString("f"), "");
    prefs.SetInt("f", 3);
    EXPECT_EQ(prefs.GetInt("f"), 3) << "a set replaces the type";
}

TEST_F(PrefsFixture, ACorruptFileIsKeptAsideAndTheGameStartsOnDefaults) {
    // The first line is valid on its own. HighBooks must still be absent afterwards, because one
    // malformed line rejects the whole file.
    const std::string broken = "int \"HighBooks\" 5\nfloat \"x\" not-a-number\n";
    WriteFile(broken);
    {
        PrefsStore prefs(dir, log);
        EXPECT_FALSE(prefs.HasKey("HighBooks"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("line 2"), std::string::npos) << messages[0];
        // Neither Save nor Tick follows, so the last check of this test depends on the store
        // writing its changes when it is destroyed.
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

TEST_F(PrefsFixture, AFileTheStoreCannotUseIsNeverWrittenOver) {
    const std::string original = "int \"HighBooks\" 5\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> make;
        int loads;       // HighBooks as read: 5 when the file could be used
        bool keptAside;  // moved to prefs.corrupt-*, so the game saves a fresh file
        bool typeStays;  // a FIFO or directory is still there as it was
    };
    // Returns a maker for a file with the given mode. The mode is captured by value because the
    // parameter ends with this call, while the text is a local of the test and outlives the cases.
    const auto writeWithMode = [&](mode_t mode) {
        return [&original, mode](const fs::path& file) {
            std::ofstream(file, std::ios::binary) << original;
            ::chmod(file.c_str(), mode);
        };
    };
    // Moving a file aside needs write access to its directory, not to the file, so even the
    // unreadable one can be set apart. The read-only one loads, so it stays in place and saving is
    // off.
    const Case cases[] = {
        {"unreadable", writeWithMode(0), 0, true, false},
        {"read-only", writeWithMode(0444), 5, false, false},
        {"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }, 0, false, true},
        {"directory", [](const fs::path& f) { fs::create_directory(f); }, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);  // the player may write in it
        const fs::path file = dir / "prefs";
        c.make(file);
        // Taken before the run so that the type can be compared afterwards; asking for the status
        // does not open the file, which for a FIFO could block.
        const fs::file_type type = fs::symlink_status(file).type();

        const PlayerRun run = RunAsPlayer(dir);
        // Also stops here when the child failed, since logLines is then -1.
        ASSERT_EQ(run.logLines, 1) << "one line says what happened";
        EXPECT_EQ(run.highBooks, c.loads);
        const std::vector<fs::path> aside = CorruptCopies(dir);
        if (c.keptAside) {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadAll(aside[0]), original);
            EXPECT_TRUE(run.saving);
            // Saving goes on in a fresh file, which holds the 9 set by the child.
            EXPECT_NE(ReadAll(file).find("\"HighBooks\" 9"), std::string::npos);
            continue;
        }
        EXPECT_TRUE(aside.empty());
        EXPECT_FALSE(run.saving);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        // Only a regular file is read back: opening a FIFO that has no writer would hang the test.
        if (!c.typeStays) {
            EXPECT_EQ(ReadAll(file), original);
        }
    }
}

TEST_F(PrefsFixture, ASymlinkedFileIsWrittenThroughTheLink) {
    fs::create_directories(dir / "elsewhere");
    const fs::path target = dir / "elsewhere" / "my-prefs";
    std::ofstream(target) << "int \"HighBooks\" 5\n";
    // The link's target is relative, so it resolves against the link's own directory and not the
    // working directory.
    fs::create_symlink("elsewhere/my-prefs", dir / "prefs");
    {
        PrefsStore prefs(dir, log);
        EXPECT_EQ(prefs.GetInt("HighBooks"), 5);
        prefs.SetInt("HighBooks", 9);
        ASSERT_TRUE(prefs.Save());
    }
    // A save that renamed a new file over this path would turn the link into a regular file, and
    // the value alone would not show it.
    EXPECT_TRUE(fs::is_symlink(dir / "prefs"));
    EXPECT_EQ(PrefsStore(dir, log).GetInt("HighBooks"), 9);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrefsFixture, NonFiniteFloatsNeverComeBackFromTheStore) {
    // 1e39 is an ordinary number in the text but exceeds the largest float, about 3.4e38, so it
    // has to be caught after conversion, not by its spelling.
    const char* numbers[] = {"nan", "-nan", "inf", "-inf", "infinity", "1e39", "-1e39"};
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        messages.clear();
        WriteFile(std::string("float \"MouseSensitivity\" ") + number + "\nint \"HighBooks\" 5\n");
        PrefsStore prefs(dir, log);
        EXPECT_FALSE(prefs.HasKey("MouseSensitivity"));
        EXPECT_EQ(prefs.GetInt("HighBooks"), 5) << "the rest of the file is kept";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("line 1"), std::string::npos) << messages[0];
        // Unlike a malformed line, a non-finite number costs only its own entry, so no copy is set
        // aside.
        EXPECT_TRUE(CorruptCopies(dir).empty());
    }
    PrefsStore prefs(dir, log);
    prefs.SetFloat("MouseSensitivity", 2.0f);
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        // A refused set returns false and leaves the earlier value in place.
        EXPECT_FALSE(prefs.SetFloat("MouseSensitivity", bad));
        EXPECT_EQ(prefs.GetFloat("MouseSensitivity"), 2.0f);
    }
}

TEST_F(PrefsFixture, TemporaryFilesOfKilledRunsGoAtStart) {
    // The child exits at once and is reaped, which yields a process id that was real but no longer
    // belongs to a running process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const fs::path stale = dir / ("prefs.tmp-" + std::to_string(gone));
    // The parent process is alive during the test and is not the process opening the store, so it
    // stands in for another running game.
    const fs::path running = dir / ("prefs.tmp-" + std::to_string(::getppid()));
    // The suffix is not a process id, so the file is not the store's to delete.
    const fs::path other = dir / "prefs.tmp-notes";
    for (const fs::path& f : {stale, running, other}) std::ofstream(f) << "x";
    PrefsStore prefs(dir, log);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "another game may be saving";
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(PrefsFixture, ParserRejectsMalformedLines) {
    // In turn: unquoted key, text after a number, missing value, unclosed string, text after a
    // string, unknown type, unknown escape, and an int beyond 2147483647.
    const char* bad[] = {
        "int HighBooks 5",          "int \"k\" 5x", "float \"k\"",          "string \"k\" \"open",
        "string \"k\" \"v\" extra", "bool \"k\" 1", "string \"k\" \"\\q\"", "int \"k\" 99999999999",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(PrefsStore::Parse(line, error).has_value()) << line;
        // The error has to begin with the line number, counted from 1.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST_F(PrefsFixture, ChangesReachTheDiskAtMostOnceASecond) {
    PrefsStore prefs(dir, log);
    prefs.SetInt("a", 1);
    prefs.Tick(10.0);
    EXPECT_FALSE(prefs.dirty());
    prefs.SetInt("a", 2);
    // Tick takes the current time in seconds. The first write came at 10.0, so 10.5 is too early
    // and the change stays pending, while 11.0, exactly one second on, is late enough.
    prefs.Tick(10.5);
    EXPECT_TRUE(prefs.dirty()) << "written less than a second ago";
    EXPECT_EQ(PrefsStore(dir, log).GetInt("a"), 1);
    prefs.Tick(11.0);
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(PrefsStore(dir, log).GetInt("a"), 2);
}

// The browser copies the folder into its storage after each write, and only then.
TEST_F(PrefsFixture, OnlyAWriteThatReachedTheFileIsAnnounced) {
    PrefsStore prefs(dir, log);
    int announced = 0;
    prefs.onSaved = [&] {
        ++announced;
        // Opens a second store inside the callback, so the file must already be complete when the
        // announcement comes.
        EXPECT_EQ(PrefsStore(dir, log).GetInt("a"), 1) << "announced before the file holds it";
    };
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(announced, 0) << "nothing changed, nothing written";
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(announced, 1);

    // A store that must not write (its file is a folder) writes nothing and announces nothing.
    fs::remove(dir / "prefs");
    fs::create_directories(dir / "prefs");
    PrefsStore unusable(dir, log);
    unusable.onSaved = [&] { ++announced; };
    unusable.SetInt("a", 2);
    unusable.Save();
    EXPECT_EQ(announced, 1);
}

TEST_F(PrefsFixture, AWriterKilledMidSaveLeavesTheOldFileOrTheNew) {
    // A large payload makes each save take longer, which raises the chance that the kill lands
    // inside one.
    const std::string big(200000, 'q');
    for (int round = 0; round < 12; ++round) {
        {
            PrefsStore prefs(dir, log);
            // Rounds are numbered 0 to 11 and the child counts from 1000, so the number found
            // later tells which process wrote the file.
            prefs.SetInt("round", round);
            prefs.SetString("payload", big);
            ASSERT_TRUE(prefs.Save());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log quiet;
            PrefsStore prefs(dir, quiet);
            // Has no exit: the child saves until it is killed and so never returns into the test
            // framework.
            for (int i = 0;; ++i) {
                prefs.SetInt("round", 1000 + i);
                prefs.SetString("payload", big + std::to_string(i));
                prefs.Save();
            }
        }
        // The delay grows from 300 to 8000 microseconds over the rounds, so that the kills fall at
        // different points of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::ifstream in(dir / "prefs", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // Parses the text directly instead of opening a store, which could move a damaged file
        // aside and start on defaults.
        const auto parsed = PrefsStore::Parse(text, error);
        ASSERT_TRUE(parsed.has_value()) << "round " << round << ": " << error;
        const int seen = std::get<int>(parsed->at("round"));
        EXPECT_TRUE(seen == round || seen >= 1000) << seen;
        const std::string& payload = std::get<std::string>(parsed->at("payload"));
        // The child appends its counter to the payload, so only the common part is compared; a
        // truncated payload fails here.
        EXPECT_EQ(payload.substr(0, big.size()), big);
    }
}

}  // namespace
}  // namespace engine
