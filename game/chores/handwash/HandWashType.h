// HandWashType: how the washed hands are dried, which also picks the soap (liquid soap by
// the dryer, a soap bar by the towel).
#pragma once

#include <cstdint>

enum class HandWashType : int32_t { DRYER = 0, TOWEL = 1 };
