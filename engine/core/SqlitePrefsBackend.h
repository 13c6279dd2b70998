// SqlitePrefsBackend: keeps the preference store in an SQLite 3 file (WAL journal, synchronous
// NORMAL), one row per key. Keys and values only ever reach SQLite as bound parameters.
// A row this backend could not have written is skipped, not fatal: the rows around it are the
// player's progress. A read-only file is read and never written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace eng {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Why Open gave no backend; the two call for different handling by the caller.
    enum class Failure {
        Damaged,     // not a database, corrupt, its table unreadable or gone: worth moving aside
        Unwritable,  // cannot be opened at all (permissions, a folder in the way, a lock)
    };
    struct OpenResult {
        std::unique_ptr<SqlitePrefsBackend> backend;  // null when opening failed
        Failure failure = Failure::Unwritable;        // meaningful only when `backend` is null
        std::string reason;
    };

    // Opens or creates the store at `file` and checks that it is whole and readable.
    static OpenResult Open(const std::filesystem::path& file);

    PrefMap Load() override;
    bool Commit(bool clearFirst, const std::vector<Change>& changes) override;
    std::string LastError() const override { return lastError_; }
    bool CanRetry() const override { return busy_; }

    // The file may be read but not written: Commit always fails.
    bool readOnly() const { return readOnly_; }
    // The rows Open skipped, each as `"key": why`; empty when every row was a preference.
    const std::vector<std::string>& skippedRows() const { return skippedRows_; }
    // Deletes the skipped rows from the file, so the next start reads it cleanly.
    bool DeleteSkippedRows();

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct FreeValue {
        void operator()(sqlite3_value* value) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    explicit SqlitePrefsBackend(sqlite3* db) : db_(db) {}

    // Each returns an SQLite result code and, on failure, leaves the reason in `lastError_`.
    int Setup(bool hadLog);                               // SQLITE_OK when the file is ready for use
    int ReadAll(PrefMap& values, bool noteSkipped);       // SQLITE_OK when every row was read or skipped
    int Prepare(Statement& statement, const char* sql);  // SQLITE_OK
    int Exec(const char* sql);                            // SQLITE_OK
    int Step(sqlite3_stmt* statement);                    // SQLITE_DONE; the statement is reset
    int Write(const Change& change);                      // SQLITE_DONE
    int Fail(int code);                                   // records SQLite's message for `code`
    int Damage(std::string reason);                       // SQLITE_CORRUPT, for damage found by reading

    std::unique_ptr<sqlite3, CloseDatabase> db_;  // declared first so it closes after the statements
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_;
    std::string lastError_;
    bool busy_ = false;      // the last Commit failed because another connection held the store
    bool readOnly_ = false;
    bool hasTable_ = false;  // false only for a read-only file that was never written
    std::vector<std::string> skippedRows_;
    std::vector<std::unique_ptr<sqlite3_value, FreeValue>> skippedKeys_;  // as stored, for deleting them
};

}  // namespace eng
