// The preference store on disk: values and keys survive a restart exactly, a killed process
// keeps what it committed, and damaged or unwritable files never stop the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PrefsFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefValue;

// Appending with += adds the text to the file name itself, where / would start a new path
// component: prefs.db and -wal give prefs.db-wal, the name SQLite uses for its write-ahead log.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the next reader sees all the bytes.
void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Reads the raw bytes, zeros included. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Builds a database by hand, for shapes our own code would never write.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // An assertion inside a helper leaves only the helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives -1 when the file cannot be opened or the query fails, so neither can be taken for an empty
// table.
int RowCount(const fs::path& file) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        // SQLite calls the function once for each result row, here a single one, with the values
        // as text and the address of rows as its first argument. Returning 0 tells it to carry on.
        sqlite3_exec(db, "SELECT count(*) FROM prefs", [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        }, &rows, nullptr);
    }
    // SQLite may hand out a handle even when opening fails, so it is closed on both paths. Closing
    // null does nothing.
    sqlite3_close(db);
    return rows;
}

std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The side files moved along with a store share its prefix. Leaving them out makes one
        // damaged store count as one entry.
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A variant holds one type at a time, so at most one of these lines writes, and the type of the
// value decides which setter is used.
void Write(eng::Prefs& prefs, const std::string& key, const PrefValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) prefs.SetInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) prefs.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
}

// Reads `key` with the type of `like`.
PrefValue ReadLike(const eng::Prefs& prefs, const std::string& key, const PrefValue& like) {
    // The defaults are values that none of the cases store, so a key that is missing or has the
    // wrong type shows up as a mismatch.
    if (std::holds_alternative<int32_t>(like)) return prefs.GetInt(key, -7);
    if (std::holds_alternative<float>(like)) return prefs.GetFloat(key, -7.0f);
    return prefs.GetString(key, "(default)");
}

// Equal, and for floats equal bit for bit (NaN payloads aside: SQLite keeps no NaN, only the fact).
bool SameValue(const PrefValue& a, const PrefValue& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    // Unless both are floats the variants are compared as they are, and two different types are
    // never equal.
    if (!x || !y) return a == b;
    // NaN is not equal even to itself, so it needs a rule of its own: both must be NaN.
    if (std::isnan(*x) || std::isnan(*y)) return std::isnan(*x) && std::isnan(*y);
    // Comparing the bits tells -0.0 from 0.0, which == would call equal.
    return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(*y);
}

class PrefsFile : public ::testing::Test {
protected:
    // Each call opens the store from disk anew, which is how the tests stand in for a restart.
    std::unique_ptr<eng::Prefs> Open() { return eng::OpenPrefsFile(file); }

    // Declared before the path because members are initialised in order and the path is built from
    // it. Each test gets its own fixture, so no store is shared between tests.
    TempDir dir;
    fs::path file = dir / "saves" / "prefs.db";  // the folder does not exist yet
};

TEST_F(PrefsFile, ValuesSurviveARestartExactly) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<std::string, PrefValue> cases[] = {
        {"int lowest", std::numeric_limits<int32_t>::min()},
        {"int highest", std::numeric_limits<int32_t>::max()},
        {"int zero", 0},
        {"float tenth", 0.1f},
        {"float third", 1.0f / 3.0f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"float highest", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"float infinity", inf},
        {"float minus infinity", -inf},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"text empty", std::string()},
        {"text quotes", std::string("it's a \"clean\" kitchen; 100% 'done' \\")},
        {"text sql", std::string("'); DROP TABLE prefs; --")},
        {"text utf-8", std::string("Schwamm ✓ 日本語 🧽 Ёж")},
        {"text odd bytes", std::string("\x01\x02\x7f\x80\xfe\xff tab\tline\nend")},
        {"text long", std::string(100000, 'x')},
    };
    {
        // The scope ends this store's life before the next one opens, so the values below come
        // from the file and not from memory.
        auto prefs = Open();
        for (const auto& [key, value] : cases) Write(*prefs, key, value);
        prefs->Commit();
    }
    auto prefs = Open();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(prefs->HasKey(key));
        EXPECT_TRUE(SameValue(ReadLike(*prefs, key, value), value));
    }
    // The type survives too: a float key read as an int still gives the default.
    EXPECT_EQ(prefs->GetInt("float tenth", 9), 9);
    // The other way round as well: an int key read as text gives the default and is not converted.
    EXPECT_EQ(prefs->GetString("int zero", "d"), "d");
}

TEST_F(PrefsFile, KeysAreTakenLiterally) {
    const std::string keys[] = {
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "\"quoted\"",
        "semi;colon",
        "Keys",
        "keys",
        "",
        "AlreadyPlayedIndexCARPET_CLEANING",
        "ключ 鍵 🔑",
        "%_*?",
    };
    {
        auto prefs = Open();
        // Each key stores its own index, so two keys that were merged or mixed up give a wrong
        // number: "Keys" holds 4 and "keys" holds 5.
        for (int i = 0; i < std::ssize(keys); ++i) prefs->SetInt(keys[i], i);
        prefs->Commit();
    }
    auto prefs = Open();
    for (int i = 0; i < std::ssize(keys); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_TRUE(prefs->HasKey(keys[i]));
        EXPECT_EQ(prefs->GetInt(keys[i], -1), i);
    }
    // Differs from two stored keys only in case and was never set, so it must not be found.
    EXPECT_FALSE(prefs->HasKey("KEYS"));
}

TEST_F(PrefsFile, DeletesSurviveARestart) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        prefs->SetString("c", "three");
        prefs->Commit();
        // The first commit has already put the key in the store, so this delete has to remove a
        // saved row and not just drop a pending write.
        prefs->DeleteKey("b");
        prefs->Commit();
    }
    {
        auto prefs = Open();
        EXPECT_EQ(prefs->GetInt("a"), 1);
        EXPECT_FALSE(prefs->HasKey("b"));
        EXPECT_EQ(prefs->GetString("c"), "three");
        // Clearing and the new write share one commit, and their order counts: applied the other
        // way round, "d" would be lost too.
        prefs->DeleteAll();
        prefs->SetInt("d", 4);
        prefs->Commit();
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("c"));
    EXPECT_EQ(prefs->GetInt("d"), 4);
}

TEST_F(PrefsFile, AKilledProcessKeepsWhatItCommitted) {
    const int frames = 50;
    const int writesPerFrame = 20;
    // The parent has no store open yet. An SQLite connection must not be carried across a fork, so
    // each process opens its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Plays some frames, writes a little more, and dies at once, as a crash or the phone would.
        auto prefs = eng::OpenPrefsFile(file);
        for (int frame = 0; frame < frames; ++frame) {
            // The same 20 keys are overwritten every frame with the frame number, so after the
            // last commit each of them holds 49.
            for (int i = 0; i < writesPerFrame; ++i) prefs->SetInt("k" + std::to_string(i), frame);
            prefs->SetString("last frame", std::to_string(frame));
            prefs->Commit();
        }
        prefs->SetString("last frame", "never committed");
        prefs->SetInt("lost", 1);
        // This signal cannot be caught, so no destructor runs and nothing gets a last chance to
        // save or close the store.
        kill(getpid(), SIGKILL);
        // Reached only if the signal could not be sent. The child then ends without going on into
        // the rest of the tests, and the parent's check for a kill fails.
        _exit(1);
    }
    int status = 0;
    // Waiting comes first: the parent may open the store only once the child is dead and its locks
    // are gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(fs::exists(WithSuffix(file, "-wal")));  // left behind, as after a real crash

    eng::LogCapture log;
    auto prefs = Open();
    EXPECT_EQ(log.Text(), "");  // nothing was damaged
    EXPECT_EQ(prefs->GetString("last frame"), std::to_string(frames - 1));
    // All keys come from the same last commit. An older number in any of them would mean that a
    // frame was saved in part.
    for (int i = 0; i < writesPerFrame; ++i) EXPECT_EQ(prefs->GetInt("k" + std::to_string(i), -1), frames - 1);
    EXPECT_FALSE(prefs->HasKey("lost"));
}

TEST_F(PrefsFile, DamagedStoreIsMovedAsideAndReplacedByAFreshOne) {
    const std::string garbage = "these are not the bytes of a database\n";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"text file with a stray WAL",
         [&](const fs::path& f) {
             WriteFile(f, garbage);
             WriteFile(WithSuffix(f, "-wal"), garbage);
         }},
        {"truncated store",
         [](const fs::path& f) {
             {
                 // The store is closed at the end of this scope, so the file is complete before it
                 // is cut.
                 auto prefs = eng::OpenPrefsFile(f);
                 // 400 values of 200 bytes are at least 80,000 bytes, enough to spread over many
                 // pages, so cutting the file to a third loses real data.
                 for (int i = 0; i < 400; ++i) prefs->SetString("key" + std::to_string(i), std::string(200, 'v'));
                 prefs->Commit();
             }
             fs::resize_file(f, fs::file_size(f) / 3);
         }},
        {"only the header", [](const fs::path& f) { WriteFile(f, std::string("SQLite format 3\0", 16) + std::string(84, '\0')); }},
        {"a prefs table of another shape", [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE prefs(name TEXT, data BLOB)"); }},
        {"a database of something else", [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE scores(name TEXT, points INT)"); }},
        {"a page whose free space is corrupt (a report of several lines)",
         [](const fs::path& f) {
             {
                 auto prefs = eng::OpenPrefsFile(f);
                 for (int i = 0; i < 400; ++i) prefs->SetString("key" + std::to_string(i), std::string(200, 'v'));
                 prefs->Commit();
             }
             std::string bytes = ReadFile(f);
             // With pages of 4096 bytes the third starts at 2 * 4096, and the two bytes after its
             // type byte say where its free space begins. The value 7 points back into the page's
             // own header. The length is passed because the text starts with a zero byte, and
             // replacing two bytes by two keeps the file size.
             bytes.replace(2 * 4096 + 1, 2, std::string("\0\x07", 2));  // page 3's first free block
             WriteFile(f, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so the search for files moved aside finds only what this
        // case left.
        TempDir folder;
        const fs::path store = folder / "prefs.db";
        c.damage(store);
        // Taken before the store is opened, since opening moves the file away and puts a fresh one
        // in its place.
        const std::string damagedBytes = ReadFile(store);

        eng::LogCapture log;
        auto prefs = eng::OpenPrefsFile(store);
        // Counting line ends counts messages: even damage that SQLite reports in several lines has
        // to be logged as one.
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains(store.string())) << log.Text();

        const std::vector<fs::path> aside = AsideFiles(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(log.Contains(aside[0].string())) << log.Text();
        EXPECT_TRUE(ReadFile(aside[0]) == damagedBytes);  // kept as it was (and too long to print)

        // The fresh store is empty and is saved like any other.
        EXPECT_FALSE(prefs->HasKey("MONEY"));
        // Two of the cases had stored this key before the damage. The new store starts empty and
        // takes over nothing from the old file.
        EXPECT_FALSE(prefs->HasKey("key0"));
        prefs->SetInt("MONEY", 3);
        // There is no commit before this: destroying the store has to save the pending write, as
        // reading 3 back below shows.
        prefs.reset();
        log.Clear();
        EXPECT_EQ(eng::OpenPrefsFile(store)->GetInt("MONEY"), 3);
        EXPECT_EQ(log.Text(), "");
    }
}

// Rows the game could not have written cost only themselves: the rest is played on, a copy of
// the file is kept aside, and the next start reads a clean store.
TEST_F(PrefsFile, RowsTheGameCouldNotHaveWrittenAreSkipped) {
    const struct {
        const char* name;
        const char* row;  // an INSERT's values
        const char* key;  // as the log names it
    } cases[] = {
        {"text in an int row", "('Keys', 0, 'many')", "\"Keys\": an int row holding no whole number"},
        {"an int beyond 32 bits", "('Keys', 0, 5000000000)", "\"Keys\": an int row beyond 32 bits"},
        {"an unknown type", "('odd', 7, x'00')", "\"odd\": unknown type 7"},
        {"a blob key", "(x'00ff', 0, 1)", "a row whose key is not text"},
        {"text in a float row", "('CurrentXP', 1, 'half')", "\"CurrentXP\": a float row holding no real number"},
        {"a type that is not a number", "('odd', 'int', 1)", "\"odd\": its type is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const fs::path store = folder / "prefs.db";
        // Two good rows surround the test's question, and the third is the odd one. The value
        // column has no declared type, so SQLite keeps text, numbers or blobs in it as given. Even
        // the INTEGER type column keeps 'int' as text, because it cannot be turned into a number.
        MakeDatabase(store, (std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                                         "INSERT INTO prefs VALUES('CURR_LEVEL', 0, 30), ('MONEY', 0, 5000), ") +
                                 c.row + ";")
                                    .c_str());
        eng::LogCapture log;
        auto prefs = eng::OpenPrefsFile(store);
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        // The log has to name the key and the reason. For 5000000000 that is the range, as the
        // highest 32-bit int is 2147483647.
        EXPECT_TRUE(log.Contains(c.key)) << log.Text();
        EXPECT_EQ(prefs->GetInt("CURR_LEVEL"), 30);
        EXPECT_EQ(prefs->GetInt("MONEY"), 5000);
        const std::vector<fs::path> aside = AsideFiles(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(log.Contains(aside[0].string())) << log.Text();
        // The two good rows and the skipped one. The store in use keeps only what could be read,
        // so this copy is where the odd row remains.
        EXPECT_EQ(RowCount(aside[0]), 3);  // the copy still holds the skipped row

        prefs->SetInt("MONEY", 5100);
        // Saves the changed amount and closes the store, so that the next opening reads what is on
        // disk.
        prefs.reset();
        log.Clear();
        prefs = eng::OpenPrefsFile(store);
        // A silent start shows that the odd row is no longer in the store. Otherwise every start
        // would log it and set another copy aside.
        EXPECT_EQ(log.Text(), "");
        EXPECT_EQ(prefs->GetInt("CURR_LEVEL"), 30);
        EXPECT_EQ(prefs->GetInt("MONEY"), 5100);
    }
}

// SQLite replays whatever valid WAL lies beside the file, even another database's: the store
// then looks like that database. Both files are kept aside and the log says why.
TEST_F(PrefsFile, AWriteAheadLogOfAnotherDatabaseIsNotTakenForTheStore) {
    fs::create_directories(file.parent_path());
    {
        auto prefs = Open();
        prefs->SetInt("MONEY", 5000);
        prefs->Commit();
    }
    // A clean close leaves no log beside the store. The copy below depends on that, since copying
    // onto an existing file throws, and the only log there is then the foreign one.
    ASSERT_FALSE(fs::exists(WithSuffix(file, "-wal")));
    const fs::path other = dir / "other.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // leave its WAL behind
        // The journal mode is switched first, so that the table and its row are written to the log
        // and not straight into the database file.
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes(text); INSERT INTO notes VALUES('hello');", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    fs::copy_file(WithSuffix(other, "-wal"), WithSuffix(file, "-wal"));
    // Both files are read before the store is opened, because opening may replay the log or move
    // the files.
    const std::string storeBytes = ReadFile(file), logBytes = ReadFile(WithSuffix(file, "-wal"));

    eng::LogCapture log;
    auto prefs = Open();
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("write-ahead log")) << log.Text();
    const std::vector<fs::path> aside = AsideFiles(file.parent_path());
    // Two files are moved but one is counted, as the search leaves out names ending in -wal. The
    // log is checked by its own path below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFile(aside[0]) == storeBytes);
    EXPECT_TRUE(ReadFile(WithSuffix(aside[0], "-wal")) == logBytes);
    EXPECT_FALSE(prefs->HasKey("MONEY"));  // the fresh store; the player's file is kept, untouched
}

// A store that may be read but not written still gives the player their progress.
TEST_F(PrefsFile, AReadOnlyStoreIsPlayedFromMemory) {
    fs::create_directories(file.parent_path());
    {
        auto prefs = Open();
        prefs->SetInt("MONEY", 3500);
        prefs->Commit();
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file.parent_path(), fs::perms::all);  // room for SQLite's -shm beside it
    // The other user needs to pass through this folder to reach the store at all.
    fs::permissions(dir.Path(), fs::perms::all);
    // Root writes any file, so the check runs as an unprivileged user in a child process.
    const pid_t child = geteuid() == 0 ? fork() : 0;
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group is changed first, because after giving up root's user id the process may no
        // longer change it. Exit code 10 keeps this failure apart from the results below.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        eng::LogCapture log;
        auto prefs = Open();
        int failed = 0;
        // Each check sets its own bit, so one exit code can carry several failures: 5 means that 1
        // and 4 both failed.
        if (prefs->GetInt("MONEY") != 3500) failed |= 1;
        if (log.Count("\n") != 1 || !log.Contains("read-only") || !log.Contains("cannot be saved")) failed |= 2;
        prefs->SetInt("MONEY", 3600);
        prefs->Commit();
        // The new value is readable in memory, and the commit that could not save it adds no
        // second message.
        if (prefs->GetInt("MONEY") != 3600 || log.Count("\n") != 1) failed |= 4;
        // The forked child reports through its exit code and stops here, so it does not run the
        // remaining tests. Without a fork the result is checked directly below.
        if (geteuid() != 0 && getuid() == 65534) _exit(failed);
        EXPECT_EQ(failed, 0) << log.Text();
        return;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked before the exit code is read, which means something only if the child ended by
    // itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: values lost, 2: not said once, 4: not played on in memory, 10: no user to run as";
    fs::permissions(file, fs::perms::owner_all);
    // Still the old amount: the 3600 set by the child lived in its memory and never reached the
    // file.
    EXPECT_EQ(Open()->GetInt("MONEY"), 3500);
}

TEST_F(PrefsFile, DamageTwiceInOneSecondKeepsBothAsideFiles) {
    eng::LogCapture log;
    fs::create_directories(file.parent_path());
    for (int round = 0; round < 2; ++round) {
        WriteFile(file, "damaged, round " + std::to_string(round));
        // The store returned is destroyed at the end of the statement, so the next round
        // overwrites a closed file with new damage.
        EXPECT_NE(Open(), nullptr);
    }
    std::vector<fs::path> aside = AsideFiles(file.parent_path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadFile(aside[0]), ReadFile(aside[1])};
    // A folder is listed in no particular order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"damaged, round 0", "damaged, round 1"}));
}

TEST_F(PrefsFile, UnwritablePlaceGivesAStoreInMemory) {
    struct Case {
        std::string name;
        std::function<fs::path(const fs::path& folder)> place;  // returns the store path to open
    };
    std::vector<Case> cases = {
        {"folder is a regular file",
         [](const fs::path& folder) {
             // A regular file stands where the path needs a folder, so the store's folder can
             // neither be found nor created, whoever runs the test.
             WriteFile(folder / "blocker", "a file, not a folder");
             return folder / "blocker" / "prefs.db";
         }},
        {"store is a folder",
         [](const fs::path& folder) {
             fs::create_directories(folder / "prefs.db");
             return folder / "prefs.db";
         }},
    };
    if (geteuid() != 0) {  // root may write anywhere, so a read-only folder stops only others
        cases.push_back({"read-only folder", [](const fs::path& folder) {
                             // Reading and entering are allowed but writing is not, so no store
                             // can be created inside.
                             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                             return folder / "prefs.db";
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const fs::path store = c.place(folder.Path());

        eng::LogCapture log;
        auto prefs = eng::OpenPrefsFile(store);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains(store.string())) << log.Text();
        EXPECT_TRUE(log.Contains("in memory")) << log.Text();
        // The folder named prefs.db is not a damaged store, and so it stays where it is.
        EXPECT_TRUE(AsideFiles(folder.Path()).empty());  // nothing of the player's is moved

        prefs->SetInt("MONEY", 9);
        prefs->Commit();
        EXPECT_EQ(prefs->GetInt("MONEY"), 9);
        // Still the one message from opening: a commit without a file behind it stays quiet and
        // keeps the value in memory.
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        fs::permissions(folder.Path(), fs::perms::owner_all);  // so TempDir can clean up
    }
}

// Another program holding the store past the busy timeout delays saving, never drops it.
TEST_F(PrefsFile, StoreLockedByAnotherProcessIsSavedOnceItIsFree) {
    auto prefs = Open();
    prefs->SetInt("saved", 1);
    prefs->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once instead of at the first write. This second connection, in the
    // same process, plays the other program, and until it lets go the store cannot commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    eng::LogCapture log;
    prefs->SetInt("held back", 2);
    prefs->Commit();
    // The key is already on disk, so this removal has to wait in the queue together with the two
    // writes.
    prefs->DeleteKey("saved");
    prefs->SetInt("later", 3);
    for (int frame = 0; frame < 5; ++frame) prefs->Commit();  // still locked: frames go on
    EXPECT_TRUE(prefs->HasPendingChanges());
    // Six commits met the lock, but it is reported once and not on every frame.
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("locked")) << log.Text();
    EXPECT_EQ(prefs->GetInt("held back"), 2);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // A single commit after the lock is gone saves everything held back: both writes and the
    // delete.
    prefs->Commit();
    EXPECT_FALSE(prefs->HasPendingChanges());
    prefs->SetInt("after", 4);
    // The last write was never committed by hand, so it reaches the file only because destroying
    // the store saves it.
    prefs.reset();
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();

    prefs = Open();
    // The delete made during the lock has taken effect on disk and was not overtaken by the older
    // saved value.
    EXPECT_FALSE(prefs->HasKey("saved"));
    EXPECT_EQ(prefs->GetInt("held back"), 2);
    EXPECT_EQ(prefs->GetInt("later"), 3);
    EXPECT_EQ(prefs->GetInt("after"), 4);
}

}  // namespace
