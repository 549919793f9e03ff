// Runs the floor program and the game's renderer bench side by side (alternating, best of
// a few rounds) and reports milliseconds per frame, time from process start to the first
// frame, and peak memory, with the game's figures as multiples of the floor's.
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Measures two programs by running each as a child process and reading its standard output through
// a pipe. In every round main calls RunChild for the floor and then for the game, and one failed
// run ends the whole comparison. RunChild takes the first-frame time from its own clock, the frame
// time from the child's printed line and the memory from the kernel when the child is reaped. Best
// then folds the rounds into one Run per program for the table.
extern char** environ;

namespace {

// A firstFrameSeconds of 0 also means that the marker has not been seen yet.
struct Run {
    double firstFrameSeconds = 0;
    double msPerFrame = 0;
    long peakKilobytes = 0;
    std::string summary;
};

std::optional<Run> RunChild(const std::string& path, const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> argvStore = {path};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argvStore.size() + 1);
    // These pointers lead into argvStore's strings, so that vector must stay unchanged until
    // posix_spawn has returned.
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end: while that is open, read never reports end of file
    // and the loop below would hang after the child exits.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "render_compare: cannot start %s\n", path.c_str());
        return std::nullopt;
    }
    Run run;
    std::string output;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
        // Searching all the output so far finds the marker even when it is split between two
        // reads.
        if (run.firstFrameSeconds == 0 && output.find("first-frame\n") != std::string::npos) {
            run.firstFrameSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, so one program's peak does not carry over to
    // the other. The pipe is drained first, since a child blocked on a full pipe would never exit.
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "render_compare: %s failed\n", path.c_str());
        return std::nullopt;
    }
    run.peakKilobytes = usage.ru_maxrss;
    const auto at = output.find("ms-per-frame ");
    if (at == std::string::npos) return std::nullopt;
    // 13 is the length of the label with its space, and stod stops at the next space:
    // "ms-per-frame 1.250 draws 9" gives 1.25.
    run.msPerFrame = std::stod(output.substr(at + 13));
    run.summary = output.substr(at, output.find('\n', at) - at);
    return run;
}

/// The cores this process may run on (taskset narrows them), which the children inherit.
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN));
    return static_cast<unsigned>(CPU_COUNT(&set));
}

// Takes each minimum on its own, so the result can mix rounds: 2.0 ms with 0.5 s and 1.8 ms with
// 0.6 s give 1.8 ms and 0.5 s. The summary stays that of the first round. The list must not be
// empty.
Run Best(const std::vector<Run>& runs) {
    Run best = runs.front();
    for (const Run& r : runs) {
        best.msPerFrame = std::min(best.msPerFrame, r.msPerFrame);
        best.firstFrameSeconds = std::min(best.firstFrameSeconds, r.firstFrameSeconds);
        best.peakKilobytes = std::min(best.peakKilobytes, r.peakKilobytes);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3;
    std::vector<std::string> childArgs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            // At least one round, so that Best has a run to start from.
            rounds = std::max(1, std::stoi(argv[++i]));
        } else {
            childArgs.emplace_back(argv[i]);  // --frames N, --windowed
        }
    }
    // The children are looked up beside this executable, whatever the working directory is.
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<Run> floor, game;
    for (int r = 0; r < rounds; ++r) {
        const auto f = RunChild((here / "render_floor").string(), childArgs);
        const auto g = RunChild((here / "render_game").string(), childArgs);
        if (!f || !g) return 1;
        floor.push_back(*f);
        game.push_back(*g);
    }
    const Run bf = Best(floor), bg = Best(game);
    std::printf("best of %d rounds, 1280x720, %u cores\n", rounds, UsableCores());
    std::printf("%-14s %12s %16s %12s\n", "", "ms/frame", "first frame [s]", "peak [MB]");
    std::printf("%-14s %12.3f %16.3f %12.1f   %s\n", "floor", bf.msPerFrame, bf.firstFrameSeconds,
                double(bf.peakKilobytes) / 1024, bf.summary.c_str());
    std::printf("%-14s %12.3f %16.3f %12.1f   %s\n", "game renderer", bg.msPerFrame,
                bg.firstFrameSeconds, double(bg.peakKilobytes) / 1024, bg.summary.c_str());
    std::printf("%-14s %12.2fx %15.2fx %11.2fx\n", "ratio", bg.msPerFrame / bf.msPerFrame,
                bg.firstFrameSeconds / bf.firstFrameSeconds,
                double(bg.peakKilobytes) / double(bf.peakKilobytes));
    return 0;
}
