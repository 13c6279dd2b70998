// BannerCover: marks a full screen (the failure screen, the keys screen, a gift's reveal, the
// experience screen) that the banner advert must not sit on. While one is shown the banner is
// down; it comes back when the last one closes, if the HUD still wants it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Ad_Manager;

class BannerCover : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<Ad_Manager> covered_;  // the manager told, so that the same one is told again
};
