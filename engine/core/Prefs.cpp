// Prefs: the overlay in front of a PrefsBackend. Reads come from memory; writes land in memory
// and are remembered per key until Commit() hands them to the backend as one batch.
#include "engine/core/Prefs.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsBackend.h"

namespace eng {
namespace {

// map[key] = value without building a std::string when the key is already there.
template <class Map, class Value>
void Assign(Map& map, std::string_view key, Value&& value) {
    if (auto it = map.find(key); it != map.end()) {
        it->second = std::forward<Value>(value);
    } else {
        map.emplace(std::string(key), std::forward<Value>(value));
    }
}

template <class T>
const T* FindAs(const PrefMap& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)), values_(backend_->Load()) {}

Prefs::~Prefs() { Commit(); }

std::unique_ptr<Prefs> Prefs::InMemory() { return std::make_unique<Prefs>(std::make_unique<MemoryPrefsBackend>()); }

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = FindAs<int32_t>(values_, key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = FindAs<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = FindAs<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const PrefValue* Prefs::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Prefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;  // the backend cannot hold it either, once pending changes are in
    values_.erase(it);
    if (backend_) Assign(pending_, key, std::nullopt);
}

void Prefs::DeleteAll() {
    values_.clear();
    pending_.clear();
    if (backend_) pendingClear_ = true;
}

void Prefs::Commit() {
    if (!HasPendingChanges()) return;
    std::vector<PrefsBackend::Change> changes;
    changes.reserve(pending_.size());
    while (!pending_.empty()) {
        auto node = pending_.extract(pending_.begin());
        changes.push_back({std::move(node.key()), std::move(node.mapped())});
    }
    const bool clearFirst = std::exchange(pendingClear_, false);
    if (backend_->Commit(clearFirst, changes)) return;

    if (backend_->CanRetry()) {
        // Another program holds the store for now: the next frame tries again with all of it.
        for (PrefsBackend::Change& change : changes) pending_.emplace(std::move(change.key), std::move(change.value));
        pendingClear_ = clearFirst;
        if (!std::exchange(busyLogged_, true))
            Log("prefs: the store is busy (" + backend_->LastError() + "); keeping the changes and trying again each frame");
        return;
    }
    // Retrying every frame would only repeat the failure (and its cost), so stop writing. What
    // was committed before stays on disk; this session's values stay readable in `values_`.
    const std::string reason = backend_->LastError();
    Log(reason.empty() ? "prefs: preferences could not be saved; keeping them in memory from now on"
                       : "prefs: preferences could not be saved (" + reason + "); keeping them in memory from now on");
    backend_.reset();
}

bool Prefs::HasPendingChanges() const { return backend_ && (pendingClear_ || !pending_.empty()); }

void Prefs::Put(std::string_view key, PrefValue value) {
    if (backend_) Assign(pending_, key, std::optional<PrefValue>(value));
    Assign(values_, key, std::move(value));
}

}  // namespace eng
