// ADJUST_EVENT_TOKENS: the attribution SDK's event tokens, one per moment the game marks for
// it (a retention day, a level milestone, a tap, an advert count). Each is six lower-case
// letters or digits, the form that SDK gives its tokens; they are fixed in the build.
//
//   AdjustIntegration::Instance()->LogEvent(ADJUST_EVENT_TOKENS::Gift_Clicked);
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Pairs a compile-time constant for each marked moment with a table that lists the same tokens by
// field name. Code that knows its moment in advance uses the field directly, while a name put
// together at run time can go through Named, which searches the table. The table takes its tokens
// from the fields, so a token is changed in one place. A new field needs its own row and a larger
// array size, now 44, before Named can find it. The views point at string literals, so a token
// stays valid for the whole run.
struct ADJUST_EVENT_TOKENS {
    // Retention: the first start 1, 3, 7 and 14 days after install.
    static constexpr std::string_view D1_RETAINED = "vhlh5f";
    static constexpr std::string_view D3_RETAINED = "ldbjp6";
    static constexpr std::string_view D7_RETAINED = "rmrf0k";
    // The highest retention day with a token: a name such as "D30_RETAINED" has no row, so Named
    // finds nothing for it.
    static constexpr std::string_view D14_RETAINED = "5vtvhw";
    // Progress.
    static constexpr std::string_view LEVEL_ACHIEVED = "l1rszu";
    static constexpr std::string_view TUTORIAL_COMPLETE = "t950dk";
    // The capitals matter, because Named compares names exactly: "LEVEL_COMPLETE_NAME" is found
    // and "level_complete_name" is not.
    static constexpr std::string_view LEVEL_COMPLETE_NAME = "u9b6dr";
    // The numbered levels are 1, then each multiple of 5 up to 30, then 50, 75 and 100. A level
    // between them has no field: "level_Achieved_30" gives a token and "level_Achieved_35" gives
    // none.
    static constexpr std::string_view level_Achieved_1 = "50fbte";
    static constexpr std::string_view level_Achieved_5 = "jbf8k3";
    static constexpr std::string_view level_Achieved_10 = "9tosf1";
    static constexpr std::string_view level_Achieved_15 = "f6iwnd";
    static constexpr std::string_view level_Achieved_20 = "pao5gj";
    static constexpr std::string_view level_Achieved_25 = "3tq91h";
    static constexpr std::string_view level_Achieved_30 = "002cvy";
    static constexpr std::string_view level_Achieved_50 = "b7t46m";
    static constexpr std::string_view level_Achieved_75 = "hbbmr9";
    static constexpr std::string_view level_Achieved_100 = "5autj5";
    // The player's taps.
    static constexpr std::string_view Gift_Clicked = "ji3ddv";
    static constexpr std::string_view TAP_HYGIENE = "ni0aci";
    static constexpr std::string_view COLLECT2X_CLICKED = "5pl8cm";
    // Adverts.
    static constexpr std::string_view watch_inter_5 = "k6fgft";
    // The steps for watched adverts are 5, 10, 20, 25, 50 and 100. There is no 15 here, although
    // the click counts below have one, so the two series cannot share one list of steps.
    static constexpr std::string_view watch_inter_10 = "i8v6r3";
    static constexpr std::string_view watch_inter_20 = "5nsilo";
    static constexpr std::string_view watch_inter_25 = "xibomp";
    static constexpr std::string_view watch_inter_50 = "5ctgqd";
    static constexpr std::string_view watch_inter_100 = "68bz90";
    // The same six steps as watch_inter, so one list of counts serves both kinds of advert with
    // only the prefix changed.
    static constexpr std::string_view watch_rewarded_5 = "us4wv6";
    static constexpr std::string_view watch_rewarded_10 = "zc4034";
    static constexpr std::string_view watch_rewarded_20 = "c51au8";
    static constexpr std::string_view watch_rewarded_25 = "mcd904";
    static constexpr std::string_view watch_rewarded_50 = "vaxurl";
    static constexpr std::string_view watch_rewarded_100 = "mrvlqp";
    // Clicks are marked at 1, 3, 5, 10, 15 and 20, starting lower and ending sooner than the watch
    // counts.
    static constexpr std::string_view click_inter_1 = "l5uy09";
    static constexpr std::string_view click_inter_3 = "t63143";
    static constexpr std::string_view click_inter_5 = "1a5gk7";
    static constexpr std::string_view click_inter_10 = "d5czcg";
    static constexpr std::string_view click_inter_15 = "8464jb";
    static constexpr std::string_view click_inter_20 = "yk03qw";
    // The steps match click_inter exactly; a step added to one series has to be added to the other
    // if they are to stay alike.
    static constexpr std::string_view click_rewarded_1 = "25ibi2";
    static constexpr std::string_view click_rewarded_3 = "rxc02b";
    static constexpr std::string_view click_rewarded_5 = "us38l4";
    static constexpr std::string_view click_rewarded_10 = "v8b5s7";
    static constexpr std::string_view click_rewarded_15 = "11m19y";
    static constexpr std::string_view click_rewarded_20 = "wqzdja";

    // Every token with the name of its field, for lookups by name and for checks.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kAll{{
        {"D1_RETAINED", D1_RETAINED},
        {"D3_RETAINED", D3_RETAINED},
        {"D7_RETAINED", D7_RETAINED},
        {"D14_RETAINED", D14_RETAINED},
        {"LEVEL_ACHIEVED", LEVEL_ACHIEVED},
        {"TUTORIAL_COMPLETE", TUTORIAL_COMPLETE},
        {"LEVEL_COMPLETE_NAME", LEVEL_COMPLETE_NAME},
        {"level_Achieved_1", level_Achieved_1},
        {"level_Achieved_5", level_Achieved_5},
        {"level_Achieved_10", level_Achieved_10},
        {"level_Achieved_15", level_Achieved_15},
        {"level_Achieved_20", level_Achieved_20},
        {"level_Achieved_25", level_Achieved_25},
        {"level_Achieved_30", level_Achieved_30},
        {"level_Achieved_50", level_Achieved_50},
        {"level_Achieved_75", level_Achieved_75},
        {"level_Achieved_100", level_Achieved_100},
        {"Gift_Clicked", Gift_Clicked},
        {"TAP_HYGIENE", TAP_HYGIENE},
        {"COLLECT2X_CLICKED", COLLECT2X_CLICKED},
        {"watch_inter_5", watch_inter_5},
        {"watch_inter_10", watch_inter_10},
        {"watch_inter_20", watch_inter_20},
        {"watch_inter_25", watch_inter_25},
        {"watch_inter_50", watch_inter_50},
        {"watch_inter_100", watch_inter_100},
        {"watch_rewarded_5", watch_rewarded_5},
        {"watch_rewarded_10", watch_rewarded_10},
        {"watch_rewarded_20", watch_rewarded_20},
        {"watch_rewarded_25", watch_rewarded_25},
        {"watch_rewarded_50", watch_rewarded_50},
        {"watch_rewarded_100", watch_rewarded_100},
        {"click_inter_1", click_inter_1},
        {"click_inter_3", click_inter_3},
        {"click_inter_5", click_inter_5},
        {"click_inter_10", click_inter_10},
        {"click_inter_15", click_inter_15},
        {"click_inter_20", click_inter_20},
        {"click_rewarded_1", click_rewarded_1},
        {"click_rewarded_3", click_rewarded_3},
        {"click_rewarded_5", click_rewarded_5},
        {"click_rewarded_10", click_rewarded_10},
        {"click_rewarded_15", click_rewarded_15},
        {"click_rewarded_20", click_rewarded_20},
    }};

    // The token of the field named `name` ("level_Achieved_5"), or none.
    static constexpr std::optional<std::string_view> Named(std::string_view name) {
        // Walks the rows in order and returns at the first equal name, at most 44 comparisons. An
        // array size larger than the number of rows would still compile and leave rows with an
        // empty name and token, which an empty `name` would then match.
        for (const auto& [field, token] : kAll)
            if (field == name) return token;
        // An empty optional, not an empty token, marks an unknown name, so a caller must test the
        // result before passing it to LogEvent.
        return std::nullopt;
    }
};
