// Numbers as texts, both ways: the tunables' "min,max" and key-count texts and the saved dates
// are read from any bytes, and any float (the input's first four bytes) prints as digits.
#include <cstring>

#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/economy/Decimal.h"
#include "game/economy/DecimalText.h"
#include "game/economy/NumberFormatter.h"
#include "game/settings/RemoteVariables.h"
#include "game/utility/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::World world;
    QuietLog();
    const std::string_view text = AsText(data, size);
    const auto range = RemoteVariables::ParseRange(text);
    if (range.value) FUZZ_CHECK(range.value->min >= 1 && range.value->min <= range.value->max);
    const auto keys = RemoteVariables::ParseKeys(text);
    if (keys.value) FUZZ_CHECK(*keys.value >= 1);
    DataManager::StringToDateTime(text);

    if (size < 5) return 0;
    float value = 0.0f;
    std::memcpy(&value, data, sizeof value);
    const int fraction = data[4] % 40;
    const std::string digits = FormatDecimal(DecimalNumber::FromFloat(value), fraction, (data[4] & 0x80) != 0);
    FUZZ_CHECK(!digits.empty() && digits.size() < 160);
    const NumberFormatter& formatter = *NumberFormatter::Instance();
    FUZZ_CHECK(!formatter.FormatEveryThirdPower(value, true).empty());
    FUZZ_CHECK(!formatter.FormatEveryThirdPower(value, false).empty());
    try {
        const Decimal exact = Decimal::FromFloat(value);
        FUZZ_CHECK(!FormatDecimal(exact.ToDecimalNumber(), fraction).empty());
    } catch (const DecimalOverflow&) {
        // Not-a-number, the infinities and values past the decimal range are refused, as promised.
    }
    return 0;
}
