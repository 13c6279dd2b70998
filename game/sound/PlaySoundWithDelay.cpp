/*
 * Delay and sound are passed to the routine as copies, so changing them during a wait affects only
 * the next showing.
 */
#include "game/sound/PlaySoundWithDelay.h"

#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

void PlaySoundWithDelay::OnEnable() {
    StartRoutine([](float delay, SFXSounds sound) -> eng::Routine {
        co_await eng::WaitSeconds{delay};
        SoundManager::Instance()->PlaySFX(sound);
        HapticTouchManager::MediumHapticTouch();
    }(Delay, sound));
}
