// A whole run's analytics against its report: one chore-finish event per finished chore and
// one more per set (the return home runs the finish step again), a Level_Failed per lost
// chore, and the report's interstitial count the adverts the SDK played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"

TEST(AnalyticsRun, TheEventsOfAFreshRunMatchItsReport) {
    if (!std::getenv("SCRUBBO_TEST_BIN")) GTEST_SKIP() << "SCRUBBO_TEST_BIN not set";
    for (const bool failureRules : {false, true}) {
        SCOPED_TRACE(failureRules ? "failure rules on" : "failure rules off");
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("scrubbo-analytics-" + std::to_string(getpid()) + (failureRules ? "-fail" : ""));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (failureRules) std::ofstream(data / "remote_settings.json") << R"({"IsFailStateEnabled": true})";
        const std::string report = (data / "report.json").string();
        const GameRun run = RunGame("--headless --autoplay --sets 3 --ad-fill 0.5 --data-dir " + data.string() + " --report " + report);
        ASSERT_EQ(run.status, 0) << run.out;

        const nlohmann::json r = nlohmann::json::parse(ReadText(report));
        std::multiset<std::string> finished, failed;
        for (const auto& chore : r["chores"]) (chore["failed"].get<bool>() ? failed : finished).insert(chore["kind"].get<std::string>());
        std::multiset<std::string> completeEvents, failedEvents;
        std::istringstream lines(ReadText((data / "analytics.jsonl").string()));
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json e = nlohmann::json::parse(line);
            if (e["name"] == "LEVEL_COMPLETE_NAME") completeEvents.insert(e["params"]["level"].get<std::string>());
            if (e["name"] == "Level_Failed") failedEvents.insert(e["params"]["level"].get<std::string>());
        }
        EXPECT_EQ(completeEvents.size(), finished.size() + r["sets"].get<size_t>());
        for (const std::string& kind : finished) EXPECT_GE(completeEvents.count(kind), finished.count(kind)) << kind;
        EXPECT_EQ(failedEvents, failed);

        // The SDK says each advert it plays in the log.
        const std::string log = ReadText((data / "scrubbo.log").string());
        int played = 0;
        for (size_t at = log.find("advert for \"level_complete\" shown"); at != std::string::npos;
             at = log.find("advert for \"level_complete\" shown", at + 1))
            ++played;
        EXPECT_EQ(r["interstitials_shown"].get<int>(), played);
        std::filesystem::remove_all(data);
    }
}
