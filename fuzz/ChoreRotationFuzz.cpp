// The chore rotation data file of any bytes: it loads, or one line names what is wrong and the
// rotation read before is kept.
#include "content/ChoreRotation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ChoreRotation rotation;
    rotation.ChoreOrder = {CHORES_TASK::IRONING};
    const std::string error = ParseChoreRotation(AsText(data, size), "rotation.json", rotation);
    if (!error.empty()) {
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        FUZZ_CHECK(rotation.ChoreOrder == std::vector<CHORES_TASK>{CHORES_TASK::IRONING});
    } else {
        FUZZ_CHECK(!rotation.ChoreOrder.empty());
        for (CHORES_TASK kind : rotation.ChoreOrder) FUZZ_CHECK(rotation.ChoreSystemParents.contains(kind));
    }
    return 0;
}
