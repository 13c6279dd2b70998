// Haptics: short vibrations that answer a touch. The game names what happened; each platform
// maps the five patterns onto its own vibration engine.
#pragma once

#include <vector>

namespace eng {

enum class HapticPattern { Selection, Success, Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
};

// Desktops have nothing to vibrate; a gamepad rumble could go here one day.
class DesktopHaptics final : public Haptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPattern) override {}
};

// Remembers every pattern played, in order.
class FakeHaptics final : public Haptics {
public:
    bool IsSupported() const override { return supported; }
    void Play(HapticPattern pattern) override { played.push_back(pattern); }

    bool supported = true;
    std::vector<HapticPattern> played;
};

}  // namespace eng
