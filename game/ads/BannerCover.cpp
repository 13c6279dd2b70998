#include "game/ads/BannerCover.h"

#include "game/ads/Ad_Manager.h"

void BannerCover::OnEnable() {
    Ad_Manager* ads = Ad_Manager::Instance();
    covered_ = ads;
    ads->CoverBanner(true);
}

void BannerCover::OnDisable() {
    // A manager gone first (the scene is being taken down) has no banner left to bring back.
    if (Ad_Manager* ads = covered_.Get()) ads->CoverBanner(false);
    covered_ = nullptr;
}
