// Prefs: the preference store. A flat map of text keys to 32-bit ints, floats or texts.
// Writes are visible at once (an in-memory overlay) and reach the backend in one transaction
// per Commit(), which the frame loop calls at the end of each frame, on pause and on quit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// What a backend persists: the whole store at open, then batches of changes.
class PrefsBackend {
public:
    struct Change {
        std::string key;
        std::optional<PrefValue> value;  // empty = delete the key
    };

    virtual ~PrefsBackend() = default;
    // Everything stored so far.
    virtual PrefMap Load() = 0;
    // Applies the changes atomically, in order; `clearFirst` wipes the store before them.
    // Returns false when the changes could not be written (the caller keeps them in memory).
    virtual bool Commit(bool clearFirst, const std::vector<Change>& changes) = 0;
    // Why the last Commit failed, for the log; empty when the backend cannot tell.
    virtual std::string LastError() const { return {}; }
    // Whether the last failed Commit may succeed if tried again (another program held the
    // store for a moment), so the changes are worth keeping for the next frame.
    virtual bool CanRetry() const { return false; }
};

class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsBackend> backend);
    // Commits whatever is still pending, so a forgotten Commit before quitting loses nothing.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A store that lives only in memory (tests, or when nothing can be written).
    static std::unique_ptr<Prefs> InMemory();

    // A key is read with the type it was written with; reading it as another type gives the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // What `key` holds, whatever its type; null when it is not there.
    const PrefValue* Find(std::string_view key) const;
    // Every value as the game reads it now (a recording keeps the store it started from).
    const PrefMap& Values() const { return values_; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last commit in one transaction. Does nothing when clean.
    // When the store is busy, the changes stay pending for the next commit (logged once); any
    // other failure is logged once and from then on everything is kept in memory.
    void Commit();
    bool HasPendingChanges() const;

private:
    void Put(std::string_view key, PrefValue value);

    std::unique_ptr<PrefsBackend> backend_;  // null once a commit failed: memory only from then on
    PrefMap values_;                         // what the backend holds once `pending_` is applied
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;  // last change per key
    bool pendingClear_ = false;              // a DeleteAll happened before the changes in `pending_`
    bool busyLogged_ = false;                // a busy store was reported already
};

}  // namespace eng
