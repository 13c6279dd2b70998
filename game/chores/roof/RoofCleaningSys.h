// RoofCleaningSys: the snowy roof. The wiper follows the finger across the roof; every vertex
// under its brush volume is scraped a step lighter, and while the brush is scraping real
// dirt the scrape loop plays and the spray flies off the wiper.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/chores/paint/FingerPaintChore.h"

class RoofCleaningSys : public FingerPaintChore {
public:
    static constexpr int kScrapeClip = 22;
    static constexpr float kScrapeVolume = 0.5f;
    static constexpr float kSprayPerMetre = 50.0f;

    eng::Ref<eng::MeshRenderer> Roof;  // the painted model
    eng::Ref<eng::SceneObject> wiper;
    eng::Ref<eng::ParticleSystem> particles;
    eng::MeshPtr roofMesh;
    float count = 0.0f;  // clean vertices at the last progress pass

    RoofCleaningSys() : FingerPaintChore({.rule = DirtRules::Roof}) { camFOV = 60.0f; }

    eng::MeshRenderer* model() const override { return Roof.Get(); }
    eng::SceneObject* tool() const override { return wiper.Get(); }

protected:
    eng::MeshPtr& paintedMesh() override { return roofMesh; }
    // The last vertex inside the brush decides: scraping dirt sounds and sprays, a clean
    // patch is quiet. Nothing scrapes while no finger is down, input is off or the chore ends.
    void OnPass(const PaintPass& pass, const eng::RaycastHit& hit) override;
    void OnProgress(float progress) override;
    void WhileIdle() override { Scrape(false); }
    void OnRelease() override { Scrape(false); }

private:
    void Scrape(bool on);
};
