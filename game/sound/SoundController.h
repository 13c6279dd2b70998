// SoundController: named audio sources of the scene, reachable from anywhere. It finds them
// by path when it starts; a missing object leaves its entry empty, and playing an empty
// entry does nothing. The pop-up views' buttons click through ButtonClick.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundController : public eng::Component {
public:
    static constexpr const char* kBgSoundPath = "SoundController/BGSound";
    static constexpr const char* kButtonClickPath = "SoundController/ButtonClick";

    static inline eng::Ref<eng::AudioSource> BgPlay;
    static inline eng::Ref<eng::AudioSource> ButtonClick;

    void Start() override;

    static void PlaySound(const eng::Ref<eng::AudioSource>& source);
    static void StopSound(const eng::Ref<eng::AudioSource>& source);
    static bool isplaying(const eng::Ref<eng::AudioSource>& source);
};
