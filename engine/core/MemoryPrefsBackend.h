// MemoryPrefsBackend: a PrefsBackend that keeps the committed store in a map. It lets tests and
// Prefs::InMemory() go through the same commit path as the file store, with nothing on disk.
#pragma once

#include "engine/core/Prefs.h"

namespace eng {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    explicit MemoryPrefsBackend(PrefMap values) : values_(std::move(values)) {}
    PrefMap Load() override { return values_; }
    bool Commit(bool clearFirst, const std::vector<Change>& changes) override;

private:
    PrefMap values_;
};

}  // namespace eng
