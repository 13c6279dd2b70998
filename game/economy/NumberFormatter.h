// NumberFormatter: shortens every amount on screen: 12500 -> "12.5k", 2147483647 -> "2.15B".
#pragma once

#include <array>
#include <string>

#include "game/utility/MakeSingleton.h"

class NumberFormatter : public MakeSingleton<NumberFormatter> {
public:
    // Suffix by the number of thousands groups taken off.
    std::array<std::string, 13> shortNotation{"", "k", "M", "B", "T", "Q", "Qi", "Sx", "Sp", "Oc", "No", "Dc", "UDc"};

    std::string FormatEveryThirdPower(float target, bool IsInt) const;
    std::string FormatEveryThirdPower(int target) const { return FormatEveryThirdPower(static_cast<float>(target), true); }
};
