// SqlitePrefsBackend: the preference store as one SQLite table, prefs(key, type, value).
// Opening checks the file thoroughly (integrity check, then a full read of the table) so that a
// damaged store is found at start-up, where it can be moved aside, rather than in the middle of play.
#include "engine/core/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"

namespace eng {
namespace {

// What the `type` column holds: the index of the value's type in PrefValue. These numbers are on
// players' disks, so reordering PrefValue must fail here rather than misread their stores.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredText = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kStoredInt, PrefValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kStoredFloat, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStoredText, PrefValue>, std::string>);

// A store locked by another process (a second copy of the game) is waited for this long.
constexpr int kBusyTimeoutMs = 250;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite's reports may span lines; the log keeps one line per event.
std::string OneLine(std::string text) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "; ");
    return text;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Binds parameters 2 (type) and 3 (value) of the upsert.
int BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    const int code = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (code != SQLITE_OK) return code;
    if (const auto* number = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, 3, *number);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, 3, *real);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A row as this backend writes it, or nothing (and why) for a row it could not have written.
std::optional<PrefValue> DecodeValue(sqlite3_stmt* row, std::string& why) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        why = "a row whose key is not text";
        return std::nullopt;
    }
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        why = "its type is not a number";
        return std::nullopt;
    }
    const int storage = sqlite3_column_type(row, 2);
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    switch (type) {
        case kStoredInt: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER) why = "an int row holding no whole number";
            else if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                why = "an int row beyond 32 bits";
            else return static_cast<int32_t>(number);
            return std::nullopt;
        }
        case kStoredFloat:
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
            if (storage == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));  // written from a float, so exact
            why = "a float row holding no real number";
            return std::nullopt;
        case kStoredText:
            if (storage == SQLITE_TEXT) return ColumnText(row, 2);
            why = "a text row holding no text";
            return std::nullopt;
        default:
            why = "unknown type " + std::to_string(type);
            return std::nullopt;
    }
}

}  // namespace

void SqlitePrefsBackend::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefsBackend::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
void SqlitePrefsBackend::FreeValue::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // The store is used from the game thread only, so SQLite need not lock around every call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend(db));  // owns `db` even when the open failed
    if (code != SQLITE_OK) return {nullptr, Failure::Unwritable, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    // Closing would fold the WAL into the file; a file about to be found damaged is kept as
    // it was found, WAL and all, until Setup has said it is whole.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly falls back to read-only when it may not write the file.
    backend->readOnly_ = sqlite3_db_readonly(db, "main") == 1;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::error_code missing;
    const bool hadLog = std::filesystem::exists(std::filesystem::path(file) += "-wal", missing);
    if (const int setup = backend->Setup(hadLog); setup != SQLITE_OK) {
        return {nullptr, IsDamage(setup) ? Failure::Damaged : Failure::Unwritable, OneLine(backend->lastError_)};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    OpenResult opened;
    opened.backend = std::move(backend);
    return opened;
}

int SqlitePrefsBackend::Setup(bool hadLog) {
    // Everything that only reads comes first, so a file found damaged is moved aside unchanged.
    {
        Statement check;
        if (const int code = Prepare(check, "PRAGMA quick_check"); code != SQLITE_OK) return code;
        if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return Fail(code);
        const std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok") return Damage("integrity check: " + verdict);
    }
    // A store is created with its table, so a file that has pages but no table lost it: most
    // likely a WAL of another database was replayed over it (SQLite cannot tell whose it is).
    {
        Statement tables, pages;
        if (const int code = Prepare(tables, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'"); code != SQLITE_OK)
            return code;
        if (const int code = sqlite3_step(tables.get()); code != SQLITE_ROW) return Fail(code);
        hasTable_ = sqlite3_column_int(tables.get(), 0) > 0;
        if (const int code = Prepare(pages, "PRAGMA page_count"); code != SQLITE_OK) return code;
        if (const int code = sqlite3_step(pages.get()); code != SQLITE_ROW) return Fail(code);
        if (!hasTable_ && sqlite3_column_int64(pages.get(), 0) > 0)
            return Damage(hadLog ? "its prefs table is gone: its write-ahead log (-wal) belongs to another database"
                                 : "it holds no prefs table");
    }
    if (readOnly_ && !hasTable_) return SQLITE_OK;  // an empty file that may not be written: nothing to read
    // Writes only to a file that has no such table yet. Without a rowid the keys are the table's
    // own b-tree, so a write updates one tree instead of a table and its index.
    if (!hasTable_) {
        if (const int code = Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
            code != SQLITE_OK) {
            return code;
        }
        hasTable_ = true;
    }
    const struct {
        Statement& statement;
        const char* sql;
    } statements[] = {
        {selectAll_, "SELECT key, type, value FROM prefs"},
        {begin_, "BEGIN IMMEDIATE"},
        {commit_, "COMMIT"},
        {rollback_, "ROLLBACK"},
        {upsert_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {erase_, "DELETE FROM prefs WHERE key = ?1"},
        {eraseAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = Prepare(statement, sql);
        // Our statements are fixed, so a plain SQL error means a `prefs` table of another shape.
        if ((code & 0xff) == SQLITE_ERROR) return Damage("the prefs table is not ours: " + lastError_);
        if (code != SQLITE_OK) return code;
    }
    PrefMap values;
    if (const int code = ReadAll(values, /*noteSkipped=*/true); code != SQLITE_OK) return code;
    if (readOnly_) return SQLITE_OK;

    // WAL turns a commit into an append, and NORMAL syncs only at checkpoints: a crash can lose
    // the last commits but never tears the file. Where a filesystem cannot do WAL, SQLite stays
    // with its rollback journal, which is as safe, only slower.
    if (const int code = Exec("PRAGMA journal_mode=WAL"); code != SQLITE_OK) return code;
    return Exec("PRAGMA synchronous=NORMAL");
}

PrefMap SqlitePrefsBackend::Load() {
    PrefMap values;
    if (!hasTable_) return values;
    // Open has just read the whole table, so this fails only if the file changed under us.
    if (ReadAll(values, /*noteSkipped=*/false) != SQLITE_OK) Log("prefs: the store could not be read (" + OneLine(lastError_) + ")");
    return values;
}

bool SqlitePrefsBackend::Commit(bool clearFirst, const std::vector<Change>& changes) {
    if (readOnly_ || !hasTable_) {
        busy_ = false;
        lastError_ = "the file is read-only";
        return false;
    }
    int code = Step(begin_.get());
    if (code == SQLITE_DONE && clearFirst) code = Step(eraseAll_.get());
    for (size_t i = 0; code == SQLITE_DONE && i < changes.size(); ++i) code = Write(changes[i]);
    if (code == SQLITE_DONE) code = Step(commit_.get());
    // While another connection holds the store, each frame asks once without waiting, so a
    // long lock does not stall every frame by the timeout.
    busy_ = IsBusy(code);
    sqlite3_busy_timeout(db_.get(), busy_ ? 0 : kBusyTimeoutMs);
    if (code == SQLITE_DONE) return true;

    // Some errors end the transaction by themselves. The first error is the one worth
    // reporting, so the rollback's own result is not kept.
    if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    return false;
}

bool SqlitePrefsBackend::DeleteSkippedRows() {
    int code = Step(begin_.get());
    for (size_t i = 0; code == SQLITE_DONE && i < skippedKeys_.size(); ++i) {
        code = sqlite3_bind_value(erase_.get(), 1, skippedKeys_[i].get());
        code = code == SQLITE_OK ? Step(erase_.get()) : Fail(code);
    }
    if (code == SQLITE_DONE) code = Step(commit_.get());
    if (code == SQLITE_DONE) {
        skippedKeys_.clear();
        return true;
    }
    if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    return false;
}

int SqlitePrefsBackend::ReadAll(PrefMap& values, bool noteSkipped) {
    sqlite3_stmt* row = selectAll_.get();
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        std::string why;
        std::optional<PrefValue> value = DecodeValue(row, why);
        if (!value) {
            if (noteSkipped) {
                // Taken before reading the key as text, which would convert a blob key in place.
                skippedKeys_.emplace_back(sqlite3_value_dup(sqlite3_column_value(row, 0)));
                const bool textKey = sqlite3_column_type(row, 0) == SQLITE_TEXT;
                std::string line;
                if (textKey) line.append("\"").append(OneLine(ColumnText(row, 0)).substr(0, 60)).append("\": ");
                skippedRows_.push_back(line.append(why));
            }
            continue;
        }
        values.insert_or_assign(ColumnText(row, 0), std::move(*value));
    }
    if (code != SQLITE_DONE) Fail(code);
    sqlite3_reset(row);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqlitePrefsBackend::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    return code == SQLITE_OK ? code : Fail(code);
}

int SqlitePrefsBackend::Exec(const char* sql) {
    const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? code : Fail(code);
}

int SqlitePrefsBackend::Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) Fail(code);
    sqlite3_reset(statement);
    return code;
}

int SqlitePrefsBackend::Write(const Change& change) {
    sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
    int code = sqlite3_bind_text64(statement, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK && change.value) code = BindValue(statement, *change.value);
    if (code != SQLITE_OK) return Fail(code);
    return Step(statement);
}

int SqlitePrefsBackend::Fail(int code) {
    lastError_ = sqlite3_errmsg(db_.get());
    return code;
}

int SqlitePrefsBackend::Damage(std::string reason) {
    lastError_ = std::move(reason);
    return SQLITE_CORRUPT;
}

}  // namespace eng
