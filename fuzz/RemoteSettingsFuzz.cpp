// The tunable settings of any bytes, as the data file and as each remote setting's text: they
// apply whole or not at all, and whatever applies stays in the sane bounds.
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/settings/RemoteVariables.h"
#include "game/settings/RemoteVariablesJson.h"

namespace {

void CheckBounds(const RemoteVariables& r) {
    FUZZ_CHECK(r.FailStateTimer > 0.0f && r.FailStateTimer <= RemoteVariables::kMaxFailStateTimer);
    for (const RemoteVariables::Range range : {r.PleaseMomRange(), r.GiftRewardsRange()})
        FUZZ_CHECK(range.min >= 1 && range.min <= range.max && range.max <= RemoteVariables::kMaxMultiplier);
    if (const std::optional<int> keys = r.MoreKeysByVideo()) FUZZ_CHECK(*keys >= 1 && *keys <= RemoteVariables::kMaxKeys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::World world;
    QuietLog();
    RemoteVariables& r = *RemoteVariables::Instance();
    const std::string_view text = AsText(data, size);

    const float timer = r.FailStateTimer;
    const std::string error = LoadRemoteVariables(text, "remote_variables.json", r);
    FUZZ_CHECK(error.find('\n') == std::string::npos);
    if (!error.empty()) FUZZ_CHECK(r.FailStateTimer == timer);
    CheckBounds(r);

    for (const std::string_view name : RemoteSettingNames()) ApplyRemoteSetting(r, name, std::string(text));
    CheckBounds(r);
    return 0;
}
