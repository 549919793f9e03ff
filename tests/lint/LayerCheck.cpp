// Checks every #include of the project's sources against the allowed folder matrix
// (docs/engine.md, "Layers"), and names each violation as FILE:LINE. Exit 1 on any.
//
// usage: layer_check REPOSITORY_ROOT

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// What an include names: a folder of the project, or a kind of outside header.
std::string KindOf(const std::string& header, bool quoted, const fs::path& includer) {
    // Static, so the patterns are compiled once and not for each include. They are tried in order
    // and the first match decides.
    static const std::vector<std::pair<std::regex, std::string>> libraries = {
        {std::regex("^SDL"), "SDL"},
        {std::regex("^(GLES[23]?|GL|EGL|KHR)/"), "GL"},
        {std::regex("^(AL/|alc?\\.h$)"), "OpenAL"},
        {std::regex("^(bt|BulletCollision/|BulletDynamics/|LinearMath/)"), "Bullet"},
        {std::regex("^(recastnavigation/|Recast|Detour)"), "Detour"},
        {std::regex("^stb"), "stb"},
        {std::regex("^glm/"), "glm"},
        {std::regex("^(gtest|gmock|benchmark)/"), "test"},
        {std::regex("^emscripten"), "browser"},
        {std::regex("^(sys/|unistd\\.h$|fcntl\\.h$|signal\\.h$|sched\\.h$|spawn\\.h$)"), "system"},
    };
    // The search starts at 7, just past "engine/", so "engine/core/Context.h" gives "engine/core".
    // A header directly in engine/ has no second slash and comes back whole, which matches no
    // allowed kind.
    if (header.starts_with("engine/")) {
        const auto slash = header.find('/', 7);
        return header.substr(0, slash);
    }
    // The computer player may read the game's rule values and nothing else of the game.
    if (header.starts_with("game/rules/")) return "game/rules";
    // Has to come after the game/rules test, which "game/" would otherwise swallow. The trailing
    // slash is dropped, so "bot/" gives "bot".
    for (const char* top : {"game/", "bot/", "content/", "tools/", "tests/", "bench/"}) {
        if (header.starts_with(top)) return std::string(top).substr(0, std::string(top).size() - 1);
    }
    for (const auto& [pattern, kind] : libraries) {
        if (std::regex_search(header, pattern)) return kind;
    }
    // A quoted header counts as local only if it exists relative to the including file's folder;
    // otherwise it falls through to "unknown header".
    if (quoted && fs::exists(includer.parent_path() / header)) return "local";
    // Standard C++ headers have no dot, so <vector> is "std", but <math.h> is not and ends up as
    // "unknown header", which no rule allows.
    if (!quoted && header.find('.') == std::string::npos) return "std";
    return "unknown header";
}

struct Rule {
    /// A folder of the repository, matched as a prefix; the longest match wins.
    std::string folder;
    // Holds kinds exactly as KindOf returns them, compared whole. "game" therefore does not cover
    // "game/rules", which needs an entry of its own.
    std::vector<std::string> allowed;
};

// Leaves out engine/platform, so rules built on this list do not grant it; only that folder's own
// rule does.
const std::vector<std::string> kEngine = {"engine/core",     "engine/physics",    "engine/nav",
                                          "engine/render",   "engine/audio",      "engine/assets",
                                          "engine/ui",       "engine/input",      "engine/prefs",
                                          "engine/services", "engine/automation", "engine/app"};

// Takes `a` by value and extends the copy, so the shared lists stay unchanged. Duplicates do no
// harm, as the result is only searched.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Works in three steps that must keep their order: the written rules, the test and benchmark rules
// derived from the engine ones, then the exceptions, which look those derived rules up by folder.
std::vector<Rule> Matrix() {
    const std::vector<std::string> base = {"std", "glm", "local"};
    // Lacks engine/automation and engine/app, so the game cannot include either; the bot's rule
    // adds engine/app back.
    const std::vector<std::string> services = {
        "engine/core",   "engine/physics", "engine/nav",   "engine/render", "engine/audio",
        "engine/assets", "engine/ui",      "engine/input", "engine/prefs",  "engine/services"};
    // "tests" is the project's folder and "test" the test frameworks. "bench" is left out, so
    // tests cannot include benchmark code.
    const std::vector<std::string> testing = {"tests", "test",    "system", "game",
                                              "bot",   "content", "tools",  "game/rules"};
    std::vector<Rule> rules = {
        {"engine/core", Join(base, {"engine/core"})},
        {"engine/physics", Join(base, {"engine/core", "engine/physics", "Bullet"})},
        {"engine/nav", Join(base, {"engine/core", "engine/physics", "engine/nav", "Detour"})},
        {"engine/render", Join(base, {"engine/core", "engine/render", "GL", "stb"})},
        {"engine/audio", Join(base, {"engine/core", "engine/audio", "OpenAL"})},
        {"engine/assets",
         Join(base, {"engine/core", "engine/assets", "engine/audio", "engine/render", "stb"})},
        {"engine/ui", Join(base, {"engine/core", "engine/render", "engine/ui", "stb"})},
        {"engine/input", Join(base, {"engine/core", "engine/render", "engine/input", "SDL"})},
        {"engine/prefs", Join(base, {"engine/core", "engine/prefs", "system"})},
        {"engine/services", Join(base, services)},
        {"engine/automation", Join(base, {"engine/core", "engine/automation"})},
        {"engine/app", Join(Join(base, kEngine), {"SDL", "system"})},
        // The browser's back ends, the only place that sees the browser.
        {"engine/platform",
         Join(Join(base, kEngine), {"engine/platform", "SDL", "system", "browser"})},
        {"game", Join(Join(base, services), {"game", "game/rules"})},
        {"bot", Join(Join(base, services), {"engine/app", "game/rules", "bot"})},
        {"content", Join(Join(base, kEngine), {"game", "game/rules", "bot", "content"})},
        {"tools", Join(base, {"engine/core", "engine/assets", "tools", "stb", "system"})},
        // Tests and benchmarks may reach any of the project, and the outside libraries only
        // where the part they test does.
        {"tests", Join(Join(base, kEngine), testing)},
        {"bench", Join(Join(Join(base, kEngine), testing), {"bench"})},
    };
    // Loops over a copy, because push_back on `rules` may reallocate and would invalidate the
    // loop's iterators. It also keeps the newly added rules out of the loop.
    for (const Rule& rule : std::vector<Rule>(rules)) {
        if (!rule.folder.starts_with("engine/")) continue;
        const std::string part = rule.folder.substr(7);
        std::vector<std::string> libraries;
        for (const std::string& kind : rule.allowed) {
            // Kinds without a slash are the outside libraries, apart from "std" and "local". For
            // engine/nav this keeps "glm" and "Detour", so tests/engine/nav and bench/nav may
            // include Detour while the general "tests" rule may not.
            if (kind.find('/') == std::string::npos && kind != "std" && kind != "local")
                libraries.push_back(kind);
        }
        rules.push_back(
            {"tests/engine/" + part, Join(Join(Join(base, kEngine), testing), libraries)});
        rules.push_back({"bench/" + part,
                         Join(Join(Join(Join(base, kEngine), testing), {"bench"}), libraries)});
    }
    // A GL context needs a window: render's tests and benchmarks open one through SDL; the
    // physics benchmark drives navigation agents too.
    for (Rule& rule : rules) {
        if (rule.folder == "tests/engine/render" || rule.folder == "bench/render")
            rule.allowed.push_back("SDL");
        if (rule.folder == "bench/physics") rule.allowed.push_back("Detour");
    }
    // Written out because the loop above only derives folders under tests/engine; without it
    // tests/app would fall back to "tests", which has no SDL.
    rules.push_back({"tests/app", Join(Join(Join(base, kEngine), testing), {"SDL"})});
    return rules;
}

// The added slash keeps "engine/core" from matching a folder whose name merely begins that way.
// "tests/engine/render/X.cpp" matches both "tests" and "tests/engine/render", and the longer one
// wins. Returns null if no folder matches; otherwise the pointer refers into `rules`, which must
// outlive it.
const Rule* RuleFor(const std::vector<Rule>& rules, const std::string& file) {
    const Rule* best = nullptr;
    for (const Rule& rule : rules) {
        if (!file.starts_with(rule.folder + "/")) continue;
        if (best == nullptr || rule.folder.size() > best->folder.size()) best = &rule;
    }
    return best;
}

// Compares extensions exactly, so files with other endings, such as .hpp or .cc, are not checked.
bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".inl";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_check REPOSITORY_ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::vector<Rule> rules = Matrix();
    // Group 1 is the opening quote or bracket, group 2 the header. The anchor skips includes
    // behind "//", while spaces around the hash are accepted.
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int violations = 0;
    for (const char* top : {"engine", "game", "bot", "content", "tools", "tests", "bench"}) {
        // The directory iterator throws on a missing folder, so one that does not exist is skipped
        // first.
        if (!fs::exists(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the report the same on each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            // Relative to the root and with forward slashes on every platform, because the rules'
            // folders are written that way.
            const std::string file = fs::relative(path, root).generic_string();
            const Rule* rule = RuleFor(rules, file);
            std::ifstream in(path);
            std::string line;
            // The count goes up in the loop header, so lines left by `continue` are numbered too.
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string header = m[2];
                const std::string kind = KindOf(header, m[1] == "\"", path);
                // Without a rule the test fails at once, so each include of such a file is
                // reported, even a standard one. A new folder therefore needs an entry in
                // Matrix().
                if (rule != nullptr && std::find(rule->allowed.begin(), rule->allowed.end(),
                                                 kind) != rule->allowed.end())
                    continue;
                std::cout << file << ':' << number << ": "
                          << (rule != nullptr ? rule->folder : "this folder") << " may not include "
                          << kind << " (" << header << ")\n";
                ++violations;
            }
        }
    }
    if (violations > 0) std::cout << violations << " include(s) break the layers\n";
    // Keeps 1 for violations apart from the 2 for wrong usage. A root with none of the folders
    // scans nothing and gives 0.
    return violations > 0 ? 1 : 0;
}
