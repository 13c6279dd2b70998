/*
 * Registers the loading scene and builds it on demand: a camera with a plain background, a title,
 * a progress bar and the GameLoader that starts the real work. Data runs one way, from the
 * loader's SceneLoad through LoadingBar into the fill image, once per frame.
 */
#include "content/loading/LoadingScene.h"

#include "content/loading/GameLoader.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalizationUIText.h"

namespace loading {
namespace {

constexpr glm::vec4 kBackground{0.40f, 0.72f, 0.95f, 1};
constexpr glm::vec4 kBarBack{0.16f, 0.30f, 0.50f, 0.6f};
constexpr glm::vec4 kBarFill{1.0f, 0.80f, 0.30f, 1};
constexpr glm::vec2 kBarSize{760, 60};

// Keeps the bar's fill at the load's progress.
class LoadingBar : public eng::Component {
public:
    eng::Ref<eng::Image> fill;
    eng::Ref<GameLoader> loader;

    void Update() override {
        // The load is null until the loader has started, so the bar stays at its initial 0 for
        // that time.
        if (fill && loader && loader->load()) fill->fillAmount = loader->load()->progress;
    }
};

void Build(eng::World& w) {
    eng::Scene& scene = w.scene;
    auto& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.AddComponent<eng::Camera>().backgroundColor = kBackground;

    auto& canvasObj = scene.CreateObject("Canvas");
    canvasObj.AddComponent<eng::Canvas>();
    canvasObj.AddComponent<eng::RectTransform>().StretchToParent();
    eng::Transform& ui = canvasObj.transform();

    auto& title = eng::CreateUiElement(ui, "Title", {0.5f, 0.5f}, {0, 220}, {1000, 220}).sceneObject().AddComponent<eng::Text>();
    Localize(title, "game_title");
    title.fontSize = 170.0f;
    title.alignment = eng::UiAlign::Center;
    title.color = {1, 1, 1, 1};

    eng::RectTransform& bar = eng::CreateUiElement(ui, "Bar", {0.5f, 0.5f}, {0, -200}, kBarSize);
    auto& back = bar.sceneObject().AddComponent<eng::Image>();
    back.sprite = eng::Sprites::RoundedPanel();
    back.type = eng::Image::Type::Sliced;
    back.color = kBarBack;
    // 16 units smaller than the bar both ways, 744 by 44, which leaves an 8 unit rim of the back
    // showing all round.
    auto& fill = eng::CreateUiElement(bar.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, kBarSize - glm::vec2(16, 16))
                     .sceneObject()
                     .AddComponent<eng::Image>();
    // Filled shows a share of the image instead of resizing it: at progress 0.25 the left 186 of
    // 744 units are drawn.
    fill.type = eng::Image::Type::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.fillOrigin = eng::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    fill.color = kBarFill;

    // The loader sits on an object of its own; the bar holds references to it and to the fill, so
    // both must exist before they are linked.
    auto& loader = scene.CreateObject("GameLoader").AddComponent<GameLoader>();
    auto& follow = bar.sceneObject().AddComponent<LoadingBar>();
    follow.fill = &fill;
    follow.loader = &loader;
}

}  // namespace

// Only stores the builder under the scene's name; nothing is created until that scene is loaded.
void Register(eng::Resources& resources) { resources.RegisterScene(kSceneName, Build); }

}  // namespace loading
