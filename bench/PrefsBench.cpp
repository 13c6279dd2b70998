// PrefsBench: the cost of saving a frame's worth of preference writes to a real store file
// (WAL, synchronous NORMAL), with one commit per frame as the game does, against the plain way
// of committing after every write.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/PrefsFile.h"
#include "tests/support/TempDir.h"

namespace {

// Half ints, half texts, over a fixed set of keys, as the game's properties rewrite theirs.
struct Frame {
    explicit Frame(int writes) {
        for (int i = 0; i < writes; ++i) keys.push_back("key" + std::to_string(i));
    }
    void Write(eng::Prefs& prefs, int i, int frame) const {
        if (i % 2 == 0) {
            prefs.SetInt(keys[i], frame);
        } else {
            prefs.SetString(keys[i], texts[frame % 2]);
        }
    }
    std::vector<std::string> keys;
    const std::string texts[2] = {"0,3,5,7", "1,2,4,6"};
};

void BM_CommitPerFrame(benchmark::State& state) {
    const TempDir dir;
    const auto prefs = eng::OpenPrefsFile(dir / "prefs.db");
    const Frame frame(static_cast<int>(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        ++count;
        for (int i = 0; i < std::ssize(frame.keys); ++i) frame.Write(*prefs, i, count);
        prefs->Commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CommitPerWrite(benchmark::State& state) {
    const TempDir dir;
    const auto prefs = eng::OpenPrefsFile(dir / "prefs.db");
    const Frame frame(static_cast<int>(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        ++count;
        for (int i = 0; i < std::ssize(frame.keys); ++i) {
            frame.Write(*prefs, i, count);
            prefs->Commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CommitPerFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitPerWrite)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
