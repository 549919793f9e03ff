/*
 * Checks which directory a kind of application data resolves to under a given set of environment
 * variables. A table pairs an environment and a kind with the expected path, and one loop builds a
 * new resolver for each row. The variables come from a map through a lookup function, so no row
 * has to alter the process environment.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/XdgDirectories.h"

namespace engine {
namespace {

using Kind = XdgDirectories::Kind;

struct XdgCase {
    const char* what;
    // A missing key stands for an unset variable, which is a different case from a key holding "".
    std::map<std::string, std::string> environment;
    Kind kind;
    // The full path including the application's name, or "" where no directory can be determined.
    const char* expected;
};

TEST(XdgDirectories, FollowsTheVariablesAndIgnoresUnusableOnes) {
    const std::vector<XdgCase> cases = {
        {"config from its variable",
         {{"XDG_CONFIG_HOME", "/xdg/c"}, {"HOME", "/h"}},
         Kind::Config,
         "/xdg/c/game"},
        {"data from its variable",
         {{"XDG_DATA_HOME", "/xdg/d"}, {"HOME", "/h"}},
         Kind::Data,
         "/xdg/d/game"},
        {"state from its variable", {{"XDG_STATE_HOME", "/xdg/s"}}, Kind::State, "/xdg/s/game"},
        {"cache from its variable", {{"XDG_CACHE_HOME", "/xdg/k"}}, Kind::Cache, "/xdg/k/game"},
        {"config under home", {{"HOME", "/h"}}, Kind::Config, "/h/.config/game"},
        {"data under home", {{"HOME", "/h"}}, Kind::Data, "/h/.local/share/game"},
        {"state under home", {{"HOME", "/h"}}, Kind::State, "/h/.local/state/game"},
        {"cache under home", {{"HOME", "/h"}}, Kind::Cache, "/h/.cache/game"},
        {"an empty variable is ignored",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}},
         Kind::Config,
         "/h/.config/game"},
        {"a relative variable is ignored",
         {{"XDG_CACHE_HOME", "cache"}, {"HOME", "/h"}},
         Kind::Cache,
         "/h/.cache/game"},
        {"a dot is relative too",
         {{"XDG_DATA_HOME", "."}, {"HOME", "/h"}},
         Kind::Data,
         "/h/.local/share/game"},
        {"another kind's variable does not count",
         {{"XDG_CONFIG_HOME", "/xdg/c"}, {"HOME", "/h"}},
         Kind::Cache,
         "/h/.cache/game"},
        {"no home and no variable: nowhere", {}, Kind::Config, ""},
        {"an empty home: nowhere", {{"HOME", ""}}, Kind::State, ""},
        {"a relative home: nowhere", {{"HOME", "h"}, {"XDG_CONFIG_HOME", "c"}}, Kind::Config, ""},
    };
    for (const XdgCase& c : cases) {
        // The lookup captures the row by reference, which holds because the resolver lives no
        // longer than this loop pass.
        const XdgDirectories dirs([&](const std::string& name) -> std::optional<std::string> {
            const auto it = c.environment.find(name);
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        });
        // An empty path converts to "", which is what the "nowhere" rows compare against.
        EXPECT_EQ(dirs.For(c.kind, "game").string(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace engine
