// AdjustIntegration: the attribution SDK's side of the game. Game code marks moments for it
// through LogEvent with a token of ADJUST_EVENT_TOKENS; this build forwards none of them (the
// hook sends nothing), but it raises TokenLogged so the marks can be checked. At start it
// reads the install moment and handles the retention marks: days 1, 3, 7 and 14 after the
// install, each once per install, three of them with a social-network event.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/utility/MakeSingleton.h"

class AdjustIntegration : public MakeSingleton<AdjustIntegration> {
public:
    // Raised by every LogEvent, with its token; nothing leaves the game.
    eng::Event<std::string_view> TokenLogged;

    void Start() override { HandleRetentionMarks(); }

    void LogEvent(std::string_view Title, std::string_view parameter = {}, std::string_view value = {});
    void LogLevelCompleteEvent(std::string_view) {}
    void SetGDPRConsent() {}
    void DeferredDeeplinkCallback(std::string_view deeplinkURL);

    // The install moment as Unix seconds. The first read stores now. A store written with the
    // older text form ("12/25/2026", "12/25/2026 10:20:30" or "2026-12-25") is read and
    // rewritten as seconds; text that is no date becomes now, with one log line.
    static int64_t InstallSeconds();
    // Days since the install, with their fraction.
    static double DaysSinceInstall();
    // Sets the flag of every retention day reached that is not yet set, sending its event.
    static void HandleRetentionMarks();
};
