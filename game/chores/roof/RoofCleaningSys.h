// RoofCleaningSys: the snowy roof. The wiper follows the finger across the roof; every vertex
// under its brush volume is scraped a step lighter, and while the brush is scraping real
// dirt the scrape loop plays and the spray flies off the wiper.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/paint/VertexPainter.h"

class RoofCleaningSys : public ChoreAbstractClass {
public:
    static constexpr int kScrapeClip = 22;
    static constexpr float kScrapeVolume = 0.5f;
    static constexpr float kSprayPerMetre = 50.0f;

    eng::Ref<eng::Camera> myCam;          // unset: the main camera
    eng::Ref<eng::MeshRenderer> Roof;     // the painted model
    eng::Ref<eng::MeshRenderer> detect;   // the brush volume: its world box is what gets scraped
    eng::Ref<eng::SceneObject> view;
    eng::Ref<eng::SceneObject> wiper;
    eng::Ref<eng::SceneObject> camSpot;   // where the camera stands for this chore
    eng::Ref<eng::ParticleSystem> particles;
    glm::vec3 defPos{0.0f};  // taken from detect when the game starts
    float Smooth = 12.0f;
    float camFOV = 60.0f;
    eng::MeshPtr roofMesh;
    float count = 0.0f;  // clean vertices at the last progress pass

    void Update() override;

    void Initialize() override {}
    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;

    void PaintVerts();
    void CheckProgress();
    int vertCount() { return painter_ ? painter_->vertCount() : 0; }

private:
    void Scrape(bool on);
    eng::Camera* camera() const;

    std::optional<VertexPainter> painter_;
};
