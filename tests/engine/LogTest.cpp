#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("scrubbo-log-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        eng::CloseLogFile();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

}  // namespace

// Every level reaches the file; each launch starts a new file and only the last three stay.
TEST_F(LogFileTest, KeepsEveryLineAndTheLastLaunches) {
    for (int launch = 1; launch <= 4; ++launch) {
        ASSERT_TRUE(eng::OpenLogFile(folder_, 3));
        eng::LogDebug("launch " + std::to_string(launch));
        eng::Log("a warning");
    }
    eng::CloseLogFile();
    const std::string newest = ReadAll(folder_ / "scrubbo.log");
    EXPECT_NE(newest.find("debug: launch 4"), std::string::npos) << newest;
    EXPECT_NE(newest.find("warning: a warning"), std::string::npos) << newest;
    EXPECT_NE(ReadAll(folder_ / "scrubbo.2.log").find("launch 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "scrubbo.3.log"));  // launch 1's file went
}

// A launch that says a great deal stops writing at the cap instead of filling the disk.
TEST_F(LogFileTest, StopsAtItsSize) {
    ASSERT_TRUE(eng::OpenLogFile(folder_, 2, 1000));
    for (int i = 0; i < 500; ++i) eng::LogDebug("a line of tracing that repeats");
    eng::CloseLogFile();
    EXPECT_LT(std::filesystem::file_size(folder_ / "scrubbo.log"), 1100u);
    EXPECT_NE(ReadAll(folder_ / "scrubbo.log").find("later lines are left out"), std::string::npos);
}

// A capture sees every level, so tests can read the game's tracing too.
TEST(LogCapture, SeesEveryLevel) {
    eng::LogCapture capture;
    eng::LogDebug("tracing");
    eng::Log(eng::LogLevel::Error, "broken");
    EXPECT_TRUE(capture.Contains("tracing"));
    EXPECT_TRUE(capture.Contains("broken"));
}
