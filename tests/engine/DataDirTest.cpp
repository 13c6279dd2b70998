// DefaultDataDir: which environment variable wins, and when one is ignored.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/core/DataDir.h"

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change below, since setenv or unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        // A null value unsets the variable, while "" sets it to empty; the cases below test both.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDir, FollowsTheXdgConvention) {
    // Only an absolute XDG_DATA_HOME wins: "relative/xdg" falls back to HOME, giving
    // /home/mia/.local/share/scrubbo.
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/mia", "/data/xdg/scrubbo"},
        {nullptr, "/home/mia", "/home/mia/.local/share/scrubbo"},
        {"", "/home/mia", "/home/mia/.local/share/scrubbo"},
        {"relative/xdg", "/home/mia", "/home/mia/.local/share/scrubbo"},
        {nullptr, nullptr, "scrubbo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Both guards end with each pass, so no case inherits the previous one's values.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(eng::DefaultDataDir(), std::filesystem::path(c.expected));
    }
}

}  // namespace
