/*
 * Builds a small test scene in which a finger rubs dirt off a ball, and keeps a percentage on
 * screen in step with it. Build creates the camera, lights, ball, brush, sparkle and interface,
 * then hands the parts to one Rubber component. Each frame Rubber passes the camera, ball and
 * brush to its FingerPainter, which reports back through the FingerPaintHooks overrides: a pass
 * may set off the sparkle, and new progress rewrites the label. The dirt itself lives in the
 * ball's vertex colours, so the reset button repaints those and then measures again.
 */
#include "content/sandbox/Sandbox.h"

#include <string>

#include "content/chores/PaintChoreParts.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/chores/paint/FingerPainter.h"
#include "game/chores/paint/addColor.h"
#include "game/localisation/LocalizationManager.h"
#include "game/localisation/LocalizationUIText.h"

namespace sandbox {
namespace {

constexpr glm::vec4 kDirt{0.42f, 0.30f, 0.16f, 1.0f};
constexpr glm::vec4 kClean{0.55f, 0.80f, 1.0f, 1.0f};
constexpr float kBrushSize = 0.44f;  // local units of the ball
// A few passes under the brush rub a spot clean; every vertex the finger can reach counts.
constexpr DirtRule kRub{.step = 40, .cleanAbove = 0.99f};

// Rubs the ball under the finger clean and shows how much of it is clean.
class Rubber : public eng::Component, FingerPaintHooks {
public:
    // Build fills these references after adding the component. They must be set before Start runs,
    // because Start reads the ball's mesh and the brush's position.
    eng::Ref<eng::MeshRenderer> ball;
    eng::Ref<eng::MeshRenderer> detect;  // the brush volume
    eng::Ref<eng::Text> label;
    eng::Ref<eng::ParticleSystem> sparkle;

    void Start() override {
        // The resting place is noted before the first Update, while the brush is still where Build
        // put it. Every later Update passes this same point to the painter as home.
        home_ = detect ? detect->transform().position() : glm::vec3(0.0f);
        painter_.Begin(world(), ball ? ball->mesh : nullptr);
        ShowProgress(0.0f);
    }

    void Update() override {
        sinceSparkle_ += world().time.deltaTime;
        // The hooks base is inherited privately, so only code inside Rubber can pass *this as the
        // painter's hooks.
        painter_.Update(world(), true, {.camera = eng::Camera::main(), .model = ball.Get(), .detect = detect.Get(), .home = home_},
                        *this);
    }

    // Black has a red value of 0, the dirty end of the scale, so painting the ball black makes all
    // of it dirty again. The label is then refreshed from a new measurement, without waiting for
    // the next stroke to report.
    void Reset() {
        if (ball)
            if (auto* paint = ball->sceneObject().GetComponent<addColor>()) paint->paintBlack();
        ShowProgress(painter_.CheckProgress());
    }

private:
    void OnPass(const PaintPass&, const eng::RaycastHit& hit) override {
        // The timer restarts only when a sparkle plays. A stroke that goes on for 2.5 seconds
        // therefore sparkles at its start and about once a second after that, each time at the
        // point hit by that pass.
        if (sparkle && sinceSparkle_ >= 1.0f) {  // one sparkle a second at most
            sparkle->transform().SetPosition(hit.point);
            sparkle->Play();
            sinceSparkle_ = 0.0f;
        }
    }
    void OnProgress(float progress) override { ShowProgress(progress); }

    void ShowProgress(float progress) {
        if (!label) return;
        // The cast drops the fraction, so 0.996 shows as 99 and the label says 100 only when
        // progress really reaches 1.
        const int percent = static_cast<int>(100.0f * progress);
        label->text = LocalizationManager::Instance()->GetText("clean_x_percent", std::to_string(percent));
    }

    FingerPainter painter_{kRub, {}};
    glm::vec3 home_{0.0f};
    // Starting at the full second lets the very first pass sparkle at once.
    float sinceSparkle_ = 1.0f;
};

// Rubber comes last because it needs the ball's renderer, the brush, the title and the sparkle to
// exist already.
void Build(eng::World& w) {
    eng::Scene& scene = w.scene;

    auto& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({0, 0, -4});
    auto& cam = camObj.AddComponent<eng::Camera>();
    cam.backgroundColor = {0.93f, 0.90f, 0.84f, 1.0f};

    auto& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({40, 30, 0});
    sun.AddComponent<eng::Light>().intensity = 0.8f;
    auto& ambient = scene.CreateObject("Ambient").AddComponent<eng::Light>();
    ambient.type = eng::LightType::Ambient;
    ambient.intensity = 0.35f;

    // Dirt lives in the vertex colours' red channel: 0 dirty, 1 clean; the two textures are
    // the dirty and the clean look, blended by it.
    auto& ballObj = scene.CreateObject("Ball");
    // Dirt is stored per vertex, so the subdivision of the sphere decides how fine the edge of a
    // rubbed patch can be.
    auto& renderer = content::AddPaintedModel(ballObj, eng::Primitives::IcoSphere(1.0f, 5), kDirt, kClean);
    // The brush rests below the ball, on the camera's side, until a finger brings it in.
    auto& brushHome = scene.CreateObject("Brush");
    auto& detect = content::AddBrushVolume(brushHome, {0.0f, -1.6f, -1.2f}, glm::vec3(kBrushSize));

    auto& sparkleObj = scene.CreateObject("Sparkle");
    auto& sparkle = sparkleObj.AddComponent<eng::ParticleSystem>();
    sparkle.playOnAwake = false;
    sparkle.looping = false;
    sparkle.duration = 0.3f;
    // With no steady rate, the particles come from the single burst of 24 at time 0, so one Play
    // gives one puff.
    sparkle.rateOverTime = 0.0f;
    sparkle.bursts = {{0.0f, 24}};
    sparkle.shape = eng::ParticleShape::Sphere;
    sparkle.radius = 0.05f;
    sparkle.startSpeed = {0.6f, 1.6f};
    sparkle.startLifetime = {0.4f, 0.8f};
    sparkle.startSize = {0.04f, 0.09f};
    sparkle.startColor = {{1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

    auto& canvasObj = scene.CreateObject("Canvas");
    canvasObj.AddComponent<eng::Canvas>();
    canvasObj.AddComponent<eng::RectTransform>().StretchToParent();
    eng::Transform& ui = canvasObj.transform();

    // The title gets no text here; Rubber writes it in Start, beginning with zero percent.
    auto& title = eng::CreateUiElement(ui, "Progress", {0.5f, 1.0f}, {0, -120}, {900, 140}).sceneObject().AddComponent<eng::Text>();
    title.fontSize = 90.0f;
    title.alignment = eng::UiAlign::Center;
    title.color = {0.2f, 0.16f, 0.12f, 1.0f};

    auto& buttonRect = eng::CreateUiElement(ui, "Reset", {0.5f, 0.0f}, {0, 160}, {520, 170});
    auto& panel = buttonRect.sceneObject().AddComponent<eng::Image>();
    panel.sprite = eng::Sprites::RoundedPanel();
    panel.type = eng::Image::Type::Sliced;
    panel.color = {0.98f, 0.62f, 0.25f, 1.0f};
    panel.raycastTarget = true;
    auto& button = buttonRect.sceneObject().AddComponent<eng::Button>();
    auto& label = eng::CreateUiElement(buttonRect.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {520, 170}).sceneObject().AddComponent<eng::Text>();
    Localize(label, "make_it_dirty");
    label.fontSize = 64.0f;
    label.alignment = eng::UiAlign::Center;
    label.color = {1, 1, 1, 1};

    auto& rubber = scene.CreateObject("Rubber").AddComponent<Rubber>();
    rubber.ball = &renderer;
    rubber.detect = &detect;
    rubber.label = &title;
    rubber.sparkle = &sparkle;
    // The click handler holds a Ref by value and tests it, so a press after Rubber has gone does
    // nothing.
    const eng::Ref<Rubber> rubberRef(&rubber);
    button.onClick.Add([rubberRef] {
        if (rubberRef) rubberRef->Reset();
    });
}

}  // namespace

void Register(eng::Resources& resources) { resources.RegisterScene(kSceneName, Build); }

}  // namespace sandbox
