// Audio: what applies to every sound at once, as the listener's ears. The global volume
// scales every source; backends pick up a change by the end of the frame it was made in.
#pragma once

namespace eng {

class Audio {
public:
    Audio() = delete;
    // 0..1. The game turns it down to 0 while an advert plays.
    static void SetGlobalVolume(float volume);
    static float GetGlobalVolume();
};

}  // namespace eng
