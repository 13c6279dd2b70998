// SoundController: named audio sources of the scene, reachable from anywhere. It finds them
// by path when it starts; a missing object leaves its entry empty, and playing an empty
// entry does nothing. The pop-up views' buttons click through ButtonClick; the spinning
// ConstantRotation effect whooshes through TimeTravel (its clip is the sound "TimeTravel").
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundController : public eng::Component {
public:
    static constexpr const char* kBgSoundPath = "SoundController/BGSound";
    static constexpr const char* kButtonClickPath = "SoundController/ButtonClick";
    static constexpr const char* kTimeTravelPath = "SoundController/TimeTravel";

    static inline eng::Ref<eng::AudioSource> BgPlay;
    static inline eng::Ref<eng::AudioSource> ButtonClick;
    static inline eng::Ref<eng::AudioSource> TimeTravel;  // the whoosh of a winding-down spin

    void Start() override;

    static void PlaySound(const eng::Ref<eng::AudioSource>& source);
    static void StopSound(const eng::Ref<eng::AudioSource>& source);
    static bool isplaying(const eng::Ref<eng::AudioSource>& source);
};
