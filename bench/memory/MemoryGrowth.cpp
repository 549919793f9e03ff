// Runs the game headless with offscreen drawing in the school for a short and a long run and
// reports each one's peak memory. Whatever a frame leaves behind shows as the difference, so
// the run fails when the long one needs more than a few megabytes beyond the short one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// Most the long run may grow beyond the short one [KB]: allocator noise, not a leak.
constexpr long kAllowedGrowthKilobytes = 8 * 1024;

/// The peak resident memory [KB] of one game run of `frames` drawn frames.
std::optional<long> PeakOfRun(const std::string& game, long frames,
                              const std::filesystem::path& prefs) {
    std::vector<std::string> args = {
        game,       "--headless",           "--render",    "--scene",     "School",
        "--frames", std::to_string(frames), "--prefs-dir", prefs.string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "memory_growth: cannot start %s: %s\n", game.c_str(),
                     std::strerror(spawned));
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "memory_growth: the run of %ld frames failed\n", frames);
        return std::nullopt;
    }
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::string game = (here / ".." / ".." / "chalkdust").lexically_normal().string();
    long shortRun = 300;
    long longRun = 3000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--game") == 0) game = argv[i + 1];
        if (std::strcmp(argv[i], "--short") == 0) shortRun = std::stol(argv[i + 1]);
        if (std::strcmp(argv[i], "--long") == 0) longRun = std::stol(argv[i + 1]);
    }
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("chalkdust-memory-" + std::to_string(getpid()));
    const auto low = PeakOfRun(game, shortRun, prefs);
    const auto high = low ? PeakOfRun(game, longRun, prefs) : std::nullopt;
    std::error_code ec;
    std::filesystem::remove_all(prefs, ec);
    if (!low || !high) return 1;
    const long growth = *high - *low;
    std::printf(
        "School, 1280x720 offscreen: peak %.1f MB after %ld frames, %.1f MB after %ld "
        "(%+.1f MB)\n",
        *low / 1024.0, shortRun, *high / 1024.0, longRun, growth / 1024.0);
    if (growth > kAllowedGrowthKilobytes) {
        std::printf("memory_growth: the long run grew by more than %ld MB\n",
                    kAllowedGrowthKilobytes / 1024);
        return 1;
    }
    return 0;
}
