// MemoryPrefsBackend: applies committed batches to its map; it never fails.
#include "engine/core/MemoryPrefsBackend.h"

namespace eng {

bool MemoryPrefsBackend::Commit(bool clearFirst, const std::vector<Change>& changes) {
    if (clearFirst) values_.clear();
    for (const Change& change : changes) {
        if (change.value) {
            values_.insert_or_assign(change.key, *change.value);
        } else {
            values_.erase(change.key);
        }
    }
    return true;
}

}  // namespace eng
