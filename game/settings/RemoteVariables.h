// RemoteVariables: the settings the publisher can tune without a new build. The initial
// values below are the built-in defaults; the data file assets/data/remote_variables.json
// and the publisher's remote settings may override them at start-up (RemoteVariablesJson.h).
// No game code changes them while playing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/utility/MakeSingleton.h"

namespace eng {
class Random;
}

class RemoteVariables : public MakeSingleton<RemoteVariables> {
public:
    std::string PleaseMomMultiplier = "3,5";    // "min,max" coin multiplier of the collection screen
    std::string GiftRewardsMultiplier = "1,5";  // "min,max" multiplier of a gift
    std::string GetMoreKeys = "3";              // keys granted for a video; empty keeps the screen's own
    bool IsHygieneEnabled = true;
    bool IsFailStateEnabled = false;
    float FailStateTimer = 90.0f;  // seconds of the Timer failure rule

    // An inclusive range of whole multipliers.
    struct Range {
        int min;
        int max;
        int Draw(eng::Random& random) const;  // uniform over min..max
        friend bool operator==(const Range&, const Range&) = default;
    };
    static constexpr Range kPleaseMomDefault{3, 5};
    // The sane bounds of every tunable: beyond them a value only breaks the arithmetic that
    // uses it (a multiplier times a reward, keys added to a balance, seconds printed as digits).
    static constexpr int kMaxMultiplier = 100;
    static constexpr int kMaxKeys = 1000;
    static constexpr float kMaxFailStateTimer = 24.0f * 60.0f * 60.0f;  // a day
    static constexpr Range kGiftRewardsDefault{1, 5};

    // The ranges the two texts name. A text of fewer than two parts means the reader's own
    // range. A text whose parts are not whole numbers with 1 <= min <= max <= 100 would multiply by
    // nonsense (or by zero or less), so it also gives the default range, with a log line.
    Range PleaseMomRange() const;
    Range GiftRewardsRange() const;
    // The keys a video grants, or empty to keep the key screen's own number: for an empty
    // text, and (with a log line) for a text that is not a whole number from 1 to 1000.
    std::optional<int> MoreKeysByVideo() const;

    // How a setting's text reads: a value, nothing (the reader's own value applies), or
    // `malformed` for a text that says something but nothing usable.
    template <class T>
    struct Parsed {
        std::optional<T> value;
        bool malformed = false;
    };
    // "min,max": nothing for fewer than two parts, else whole numbers with 1 <= min <= max <= 100.
    static Parsed<Range> ParseRange(std::string_view text);
    // GetMoreKeys: nothing for "", else a whole number from 1 to 1000.
    static Parsed<int> ParseKeys(std::string_view text);
};
