// Event<Args...>: a multicast callback. Listeners may be added or removed at any time, even
// from inside a raise; a listener added during a raise is first called on the next raise.
// A listener that throws is logged and skipped; the others still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // `owner` lets a whole object unsubscribe at once with RemoveAll(owner).
    ListenerId Add(Listener listener, const void* owner = nullptr) {
        const ListenerId id = ++lastId_;
        entries_.push_back(Entry{id, owner, std::move(listener)});
        return id;
    }
    ListenerId operator+=(Listener listener) { return Add(std::move(listener)); }

    void Remove(ListenerId id) {
        for (Entry& e : entries_)
            if (e.id == id) Drop(e);
        Compact();
    }
    void RemoveAll(const void* owner) {
        for (Entry& e : entries_)
            if (e.owner == owner) Drop(e);
        Compact();
    }
    void Clear() {
        for (Entry& e : entries_) Drop(e);
        Compact();
    }

    bool HasListeners() const {
        for (const Entry& e : entries_)
            if (e.listener) return true;
        return false;
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();  // listeners added meanwhile wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            if (!entries_[i].listener) continue;
            Listener call = entries_[i].listener;  // the entry may be removed by the call itself
            try {
                call(args...);
            } catch (const std::exception& e) {
                Log(std::string("event listener failed: ") + e.what());
            } catch (...) {
                Log("event listener failed");
            }
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Listener listener;
    };

    void Drop(Entry& e) {
        e.listener = nullptr;
        e.owner = nullptr;
        e.id = 0;
    }
    // Removal only blanks an entry; the list shrinks when no raise is walking it.
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int raising_ = 0;
};

}  // namespace eng
