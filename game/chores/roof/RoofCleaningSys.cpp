#include "game/chores/roof/RoofCleaningSys.h"

#include "game/sound/SoundManager.h"

void RoofCleaningSys::OnPass(const PaintPass& pass, const eng::RaycastHit&) {
    if (pass.lastInside == PaintPass::Last::Rubbed)
        Scrape(true);
    else if (pass.lastInside == PaintPass::Last::AlreadyClean)
        Scrape(false);
}

void RoofCleaningSys::OnProgress(float progress) {
    count = static_cast<float>(cleanCount());
    SetProgress(progress);
}

void RoofCleaningSys::Scrape(bool on) {
    SoundManager::Instance()->playSound(kScrapeClip, on, kScrapeVolume);
    // The spray too, or it would hang on at the last pass's rate.
    if (particles) particles->rateOverDistance = on ? kSprayPerMetre : 0.0f;
}
