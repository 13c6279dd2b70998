/*
 * Keeps the install moment as Unix seconds and measures the retention days from it. At start
 * HandleRetentionMarks asks DaysSinceInstall, which asks InstallSeconds, which reads, converts or
 * creates the stored moment. Marks reached are recorded in saved flags, and their events go out
 * through FacebookAnalyticsIntegration, not through this class's LogEvent, which only raises
 * TokenLogged.
 */
#include "game/analytics/AdjustIntegration.h"

#include <array>

#include "engine/core/CivilTime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/analytics/FacebookAnalyticsIntegration.h"
#include "game/utility/DataManager.h"

namespace {

int64_t UnixSeconds(eng::WallTime when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

// "M/d/yyyy" with one or two digits for month and day, "MM/dd/yyyy HH:mm:ss" or "yyyy-MM-dd".
std::optional<eng::WallTime> OldInstallText(std::string_view text) {
    if (auto when = DataManager::StringToDateTime(text)) return when;
    int parts[3] = {0, 0, 0};
    // Only a ten-character text with '-' at index 4 is read year first; anything else must use
    // '/'.
    const char separator = text.size() == 10 && text[4] == '-' ? '-' : '/';
    size_t part = 0, digits = 0;
    for (char c : text) {
        // A separator needs a digit before it and may occur twice, so "12//2026" is refused.
        if (c == separator && digits > 0 && part < 2) {
            ++part;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || digits == 0) return std::nullopt;
    const bool iso = separator == '-';
    // "12/25/2026" fills parts with 12, 25, 2026 and "2026-12-25" with 2026, 12, 25, hence the two
    // orders.
    const int year = iso ? parts[0] : parts[2], month = iso ? parts[1] : parts[0], day = iso ? parts[2] : parts[1];
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::optional<eng::WallTime> when = eng::JoinUtc({year, month, day, 0, 0, 0, 0});
    // A day the month does not have comes back as another day: not a date the game wrote.
    if (!when || eng::SplitUtc(*when).day != day) return std::nullopt;
    return when;
}

}  // namespace

void AdjustIntegration::LogEvent(std::string_view Title, std::string_view, std::string_view) { TokenLogged.Raise(Title); }

void AdjustIntegration::DeferredDeeplinkCallback(std::string_view deeplinkURL) {
    eng::LogDebug("Deeplink URL: " + std::string(deeplinkURL));
}

int64_t AdjustIntegration::InstallSeconds() {
    const int64_t now = UnixSeconds(eng::World::Current().clock().NowUtc());
    if (const std::optional<int64_t> stored = SavedKeys::InstallDate.Get()) return *stored;
    // A key that is present but gave no number above may hold the older text form.
    if (SavedKeys::InstallDate.HasKey()) {
        const std::string text = DataManager::GetString(SavedKeys::InstallDate.Key());
        if (const std::optional<eng::WallTime> when = OldInstallText(text)) {
            SavedKeys::InstallDate.Set(UnixSeconds(*when));
            return UnixSeconds(*when);
        }
        eng::Log("saved \"InstallDate\" held \"" + text + "\", not a date; the install date is now today");
    }
    SavedKeys::InstallDate.Set(now);
    return now;
}

double AdjustIntegration::DaysSinceInstall() {
    const int64_t install = InstallSeconds();
    const int64_t now = UnixSeconds(eng::World::Current().clock().NowUtc());
    // 129600 seconds give 1.5 days; a clock set back before the install gives a negative number,
    // which reaches no mark.
    return static_cast<double>(now - install) / 86400.0;
}

void AdjustIntegration::HandleRetentionMarks() {
    struct Mark {
        double days;
        const SavedKey<bool>& flag;
        const char* event;  // null: the flag alone
    };
    const std::array<Mark, 4> marks{{{1.0, SavedKeys::IsD1Sent, nullptr},
                                     {3.0, SavedKeys::IsD3Sent, "fb_mobile_Add_to_wishlist"},
                                     {7.0, SavedKeys::IsD7Sent, "fb_mobile_level_achieved"},
                                     {14.0, SavedKeys::IsD14Sent, "fb_mobile_content_view"}}};
    const double days = DaysSinceInstall();
    for (const Mark& mark : marks) {
        // Marks are checked independently: a first start on day 8 with no flags set handles days
        // 1, 3 and 7 together and leaves 14.
        if (days < mark.days || mark.flag.Get()) continue;
        mark.flag.Set(true);
        if (mark.event) FacebookAnalyticsIntegration::Instance()->LogEvent(mark.event);
    }
}
