// The Prefs overlay: what reads see, what reaches the backend at Commit, and what happens when
// the backend fails. The backend here is a MemoryPrefsBackend the test can look into.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsBackend.h"
#include "engine/core/Prefs.h"

namespace {

// What the backend side of a store went through; owned by the test so it outlives the store.
struct BackendSide {
    eng::MemoryPrefsBackend stored;
    int commits = 0;
    bool failing = false;
};

class ObservedBackend final : public eng::PrefsBackend {
public:
    explicit ObservedBackend(BackendSide& side) : side_(side) {}
    eng::PrefMap Load() override { return side_.stored.Load(); }
    bool Commit(bool clearFirst, const std::vector<Change>& changes) override {
        ++side_.commits;
        return !side_.failing && side_.stored.Commit(clearFirst, changes);
    }
    std::string LastError() const override { return side_.failing ? "disk is full" : ""; }

private:
    BackendSide& side_;
};

class PrefsOverlay : public ::testing::Test {
protected:
    // Opens the store over whatever `side.stored` holds now.
    void Open() { prefs = std::make_unique<eng::Prefs>(std::make_unique<ObservedBackend>(side)); }
    void Store(const std::string& key, eng::PrefValue value) { side.stored.Commit(false, {{key, std::move(value)}}); }
    eng::PrefMap Stored() { return side.stored.Load(); }

    BackendSide side;
    std::unique_ptr<eng::Prefs> prefs;
};

TEST(Prefs, MissingKeysAndOtherTypesReadAsTheDefault) {
    auto prefs = eng::Prefs::InMemory();
    prefs->SetInt("int", 7);
    prefs->SetFloat("float", 2.5f);
    prefs->SetString("text", "seven");

    EXPECT_EQ(prefs->GetInt("int", -1), 7);
    EXPECT_EQ(prefs->GetFloat("float", -1.0f), 2.5f);
    EXPECT_EQ(prefs->GetString("text", "none"), "seven");

    EXPECT_EQ(prefs->GetInt("missing", 5), 5);
    EXPECT_EQ(prefs->GetInt("float", 5), 5);
    EXPECT_EQ(prefs->GetInt("text", 5), 5);
    EXPECT_EQ(prefs->GetFloat("int", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetFloat("text", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetString("int", "none"), "none");
    EXPECT_EQ(prefs->GetString("float", "none"), "none");

    // Writing a key with another type replaces it, type and all.
    prefs->SetString("int", "now text");
    EXPECT_EQ(prefs->GetInt("int", -1), -1);
    EXPECT_EQ(prefs->GetString("int"), "now text");
}

TEST(Prefs, KeysAreCaseSensitive) {
    auto prefs = eng::Prefs::InMemory();
    prefs->SetInt("Keys", 1);
    prefs->SetInt("keys", 2);
    EXPECT_EQ(prefs->GetInt("Keys"), 1);
    EXPECT_EQ(prefs->GetInt("keys"), 2);
    EXPECT_FALSE(prefs->HasKey("KEYS"));
}

TEST_F(PrefsOverlay, StartsFromWhatTheBackendHolds) {
    Store("MONEY", 120);
    Store("name", std::string("Mia"));
    Open();
    EXPECT_EQ(prefs->GetInt("MONEY"), 120);
    EXPECT_EQ(prefs->GetString("name"), "Mia");
    EXPECT_FALSE(prefs->HasPendingChanges());
}

TEST_F(PrefsOverlay, WritesAreSeenAtOnceAndReachTheBackendInOneCommit) {
    Open();
    prefs->SetInt("MONEY", 10);
    prefs->SetInt("MONEY", 25);
    prefs->SetFloat("volume", 0.5f);
    prefs->SetString("lang", "de");
    EXPECT_EQ(prefs->GetInt("MONEY"), 25);
    EXPECT_TRUE(prefs->HasPendingChanges());
    EXPECT_EQ(side.commits, 0);

    prefs->Commit();
    EXPECT_EQ(side.commits, 1);
    EXPECT_EQ(Stored(), (eng::PrefMap{{"MONEY", 25}, {"volume", 0.5f}, {"lang", std::string("de")}}));
    EXPECT_FALSE(prefs->HasPendingChanges());

    prefs->Commit();  // clean: the backend is not bothered
    EXPECT_EQ(side.commits, 1);
}

TEST_F(PrefsOverlay, DeletesReachTheBackend) {
    Store("a", 1);
    Store("b", 2);
    Open();

    prefs->DeleteKey("never there");
    EXPECT_FALSE(prefs->HasPendingChanges());

    prefs->DeleteKey("a");
    prefs->SetInt("fresh", 3);
    prefs->DeleteKey("fresh");  // written and deleted within one frame
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("fresh"));
    prefs->Commit();
    EXPECT_EQ(Stored(), (eng::PrefMap{{"b", 2}}));
}

TEST_F(PrefsOverlay, DeleteAllWipesTheBackendBeforeLaterWrites) {
    Store("old", 1);
    Open();
    prefs->SetInt("written before", 2);
    prefs->DeleteAll();
    prefs->SetInt("written after", 3);
    EXPECT_FALSE(prefs->HasKey("old"));
    EXPECT_FALSE(prefs->HasKey("written before"));

    prefs->Commit();
    EXPECT_EQ(side.commits, 1);
    EXPECT_EQ(Stored(), (eng::PrefMap{{"written after", 3}}));
}

TEST_F(PrefsOverlay, ClosingCommitsWhatIsPending) {
    Open();
    prefs->SetInt("CURR_LEVEL", 4);
    prefs.reset();
    EXPECT_EQ(Stored(), (eng::PrefMap{{"CURR_LEVEL", 4}}));
}

TEST_F(PrefsOverlay, FailedCommitKeepsPlayingInMemoryAndSaysSoOnce) {
    Store("MONEY", 5);
    Open();
    eng::LogCapture log;
    side.failing = true;
    prefs->SetInt("MONEY", 50);
    prefs->Commit();
    EXPECT_EQ(prefs->GetInt("MONEY"), 50);
    EXPECT_EQ(log.Count("\n"), 1);
    EXPECT_TRUE(log.Contains("could not be saved")) << log.Text();
    EXPECT_TRUE(log.Contains("disk is full")) << log.Text();

    // From now on nothing is sent: no retry every frame, no more log lines.
    side.failing = false;
    prefs->SetInt("Keys", 2);
    prefs->DeleteAll();
    prefs->SetInt("Keys", 3);
    EXPECT_FALSE(prefs->HasPendingChanges());
    EXPECT_EQ(prefs->GetInt("Keys"), 3);
    prefs->Commit();
    prefs.reset();
    EXPECT_EQ(side.commits, 1);
    EXPECT_EQ(log.Count("\n"), 1);
    EXPECT_EQ(Stored(), (eng::PrefMap{{"MONEY", 5}}));  // what was committed before is untouched
}

}  // namespace
