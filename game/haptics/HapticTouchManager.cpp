#include "game/haptics/HapticTouchManager.h"

#include "engine/platform/Platform.h"
#include "game/SavedKeys.h"
#include "game/ads/Ad_Manager.h"

namespace {
// No fallback to a plain buzz on phones without haptics: a rough vibration for every chore
// tick would be worse than none.
void Tick(eng::HapticPattern pattern) {
    if (!HapticTouchManager::haptic || Ad_Manager::IsInRewardedAd) return;
    eng::Platform::Get().haptics->Play(pattern);
}
}  // namespace

void HapticTouchManager::HapticButton() { Tick(eng::HapticPattern::Selection); }
void HapticTouchManager::HapticSuccess() { Tick(eng::HapticPattern::Success); }
void HapticTouchManager::LightHapticTouch() { Tick(eng::HapticPattern::Light); }
void HapticTouchManager::MediumHapticTouch() { Tick(eng::HapticPattern::Medium); }
void HapticTouchManager::HeavyHapticTouch() { Tick(eng::HapticPattern::Heavy); }

void HapticTouchManager::ApplyHapticSetting() { haptic = SavedKeys::Haptics.Get(); }
