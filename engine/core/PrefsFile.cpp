// PrefsFile: the recovery around SqlitePrefsBackend::Open. A damaged store is kept (renamed, with
// its WAL companions) so it can be looked at later, and the game starts over with a fresh one.
#include "engine/core/PrefsFile.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/CivilTime.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsBackend.h"
#include "engine/core/SqlitePrefsBackend.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a database in WAL mode. They belong to that database only:
// left next to a fresh file, an old WAL would be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// "20261223-141500", in UTC so the name does not depend on the machine's time zone.
std::string TimestampNow() {
    const CivilTime t = SplitUtc(std::chrono::system_clock::now());
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

bool AnyExists(const fs::path& aside) {
    std::error_code error;
    if (fs::exists(aside, error)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(WithSuffix(aside, suffix), error)) return true;
    }
    return false;
}

// `<file>.corrupt-<timestamp>[-n]`, a name that neither it nor its companions use yet.
fs::path AsideName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".corrupt-" + TimestampNow());
    fs::path aside = base;
    for (int n = 2; AnyExists(aside); ++n) {
        std::string number = "-";  // appended, not "-" + text: GCC 12 at -O3 warns falsely on that
        number += std::to_string(n);
        aside = WithSuffix(base, number);
    }
    return aside;
}

// Renames (or copies) `file` and its companions to the aside name; returns that name.
fs::path PutAside(const fs::path& file, bool keepOriginal, std::error_code& error) {
    const fs::path aside = AsideName(file);
    const auto put = [&](const fs::path& from, const fs::path& to) {
        if (keepOriginal) fs::copy_file(from, to, error);
        else fs::rename(from, to, error);
    };
    put(file, aside);
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        std::error_code missing;
        if (!error && fs::exists(companion, missing)) put(companion, WithSuffix(aside, suffix));
    }
    return aside;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::unique_ptr<Prefs> InMemoryBecause(const fs::path& file, const std::string& reason) {
    Log("prefs: cannot use \"" + file.string() + "\" (" + reason + "); preferences are kept in memory and will not be saved");
    return Prefs::InMemory();
}

}  // namespace

std::unique_ptr<Prefs> OpenPrefsFile(const fs::path& file) {
    if (file.has_parent_path()) {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error) return InMemoryBecause(file, "cannot create its folder: " + error.message());
    }

    SqlitePrefsBackend::OpenResult opened = SqlitePrefsBackend::Open(file);
    if (!opened.backend && opened.failure == SqlitePrefsBackend::Failure::Damaged) {
        std::error_code error;
        const fs::path aside = PutAside(file, /*keepOriginal=*/false, error);
        if (error) return InMemoryBecause(file, opened.reason + ", and it could not be moved aside: " + error.message());
        Log("prefs: \"" + file.string() + "\" was unreadable (" + opened.reason + "); moved it to \"" + aside.string() +
            "\" and started a fresh store");
        opened = SqlitePrefsBackend::Open(file);
    }
    if (!opened.backend) return InMemoryBecause(file, opened.reason);
    SqlitePrefsBackend& backend = *opened.backend;

    if (backend.readOnly()) {
        PrefMap values = backend.Load();
        Log("prefs: \"" + file.string() + "\" is read-only; playing on with the " + std::to_string(values.size()) +
            " values it holds, but progress cannot be saved");
        return std::make_unique<Prefs>(std::make_unique<MemoryPrefsBackend>(std::move(values)));
    }
    if (!backend.skippedRows().empty()) {
        // The copy keeps the skipped rows for a look later; the store itself drops them so the
        // next start reads cleanly. Without a copy they stay in the store, skipped again.
        std::error_code error;
        const fs::path aside = PutAside(file, /*keepOriginal=*/true, error);
        const std::string kept = error ? "could not keep a copy (" + error.message() + ")"
                                 : backend.DeleteSkippedRows() ? "kept a copy of the file in \"" + aside.string() + "\""
                                                               : "kept a copy in \"" + aside.string() + "\" but could not drop them (" +
                                                                     backend.LastError() + ")";
        Log("prefs: \"" + file.string() + "\" held rows the game could not have written (" + Joined(backend.skippedRows()) +
            "); skipped them, played on with the rest and " + kept);
    }
    return std::make_unique<Prefs>(std::move(opened.backend));
}

}  // namespace eng
