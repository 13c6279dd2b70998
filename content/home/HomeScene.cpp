#include "content/home/HomeScene.h"

#include "content/home/ChoreLoopSetup.h"

#include "content/home/Effects.h"
#include "content/home/Figure.h"
#include "content/home/HomePanelView.h"
#include "content/home/Parts.h"
#include "content/home/Room.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/SavedKeys.h"
#include "game/home/HomeSceneRefs.h"

namespace home {
namespace {

constexpr glm::vec4 kBackground{0.99f, 0.93f, 0.84f, 1};
constexpr glm::vec4 kSkin{1.0f, 0.80f, 0.66f, 1};

const FigureLook kMom{.height = 1.0f, .top = {0.90f, 0.36f, 0.44f, 1}, .bottom = {0.96f, 0.80f, 0.70f, 1},
                      .skin = kSkin, .hair = {0.42f, 0.24f, 0.14f, 1}, .dress = true, .longHair = true};
const FigureLook kBoy{.height = 0.68f, .top = {0.26f, 0.52f, 0.92f, 1}, .bottom = {0.24f, 0.28f, 0.42f, 1},
                      .skin = kSkin, .hair = {0.26f, 0.17f, 0.11f, 1}};
const FigureLook kGirl{.height = 0.68f, .top = {0.98f, 0.56f, 0.72f, 1}, .bottom = {0.56f, 0.36f, 0.70f, 1},
                       .skin = kSkin, .hair = {0.80f, 0.52f, 0.20f, 1}, .longHair = true};

// Where the mother stands to ask; the flow walks her to x = 3.5, out of the picture.
constexpr glm::vec3 kMomAt{0.994f, kFloorY, 1.411f};
constexpr glm::vec3 kChildAt{-0.6f, kFloorY, 1.2f};

eng::Camera& MainCamera(eng::Transform& pivot) {
    eng::SceneObject& obj = pivot.sceneObject().scene().CreateObject("Main Camera", &pivot);
    obj.SetTag("MainCamera");
    obj.transform().SetLocalPosition({0, 1.7f, -5.0f});
    obj.transform().LookAt({0, 0.8f, 1.6f});
    auto& cam = obj.AddComponent<eng::Camera>();
    cam.fieldOfView = 48.0f;
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 50.0f;
    cam.backgroundColor = kBackground;
    return cam;
}

eng::Light& Lights(eng::Scene& scene) {
    auto& sun = scene.CreateObject("sun");
    sun.transform().SetEulerAngles({35, 25, 0});
    auto& light = sun.AddComponent<eng::Light>();
    light.color = {1.0f, 0.96f, 0.88f, 1};
    light.intensity = 0.7f;
    auto& ambient = scene.CreateObject("Ambient").AddComponent<eng::Light>();
    ambient.type = eng::LightType::Ambient;
    ambient.intensity = 0.45f;
    return light;
}

void Build(eng::World& w) {
    eng::Scene& scene = w.scene;
    auto& refs = scene.CreateObject("Home").AddComponent<HomeSceneRefs>();

    eng::SceneObject& charP = scene.CreateObject("charP");
    eng::SceneObject& camP = scene.CreateObject("camP");
    eng::Camera& camera = MainCamera(charP.transform());
    eng::Light& sun = Lights(scene);

    eng::SceneObject& room = scene.CreateObject("boyRoomView");
    BuildRoom(room.transform());

    eng::Transform& family = scene.CreateObject("Family").transform();
    eng::SceneObject& mom = BuildFigure(family, "Mom", kMom, kMomAt);
    eng::SceneObject& boy = BuildFigure(family, "Boy", kBoy, kChildAt);
    eng::SceneObject& girl = BuildFigure(family, "Girl", kGirl, kChildAt);
    const bool boySelected = SavedKeys::IsBoySelected.Get();
    boy.SetActive(boySelected);
    girl.SetActive(!boySelected);

    // Chores are played on a stage of their own behind the back wall, so nothing of the room
    // stands in their camera's view.
    eng::SceneObject& choreSets = scene.CreateObject("ChoreSetsParent");
    choreSets.transform().SetPosition({0.0f, 1.0f, 40.0f});
    const HomeCanvas canvas = BuildHomeCanvas(scene);

    refs.MainCamera = &camera;
    refs.camP = &camP;
    refs.charP = &charP;
    refs.boyRoomView = &room;
    refs.mom = &mom;
    refs.g_Boy = &boy;
    refs.g_Girl = &girl;
    refs.sun = &sun;
    refs.confetti = &BuildConfetti(camera.transform());
    refs.tr_ChoreSetsParent = &choreSets;
    refs.tr_CoinCounter = canvas.panel->g_CoinBG;
    refs.g_HandsLoopTutorialGamePlay = canvas.handHint;
    refs.homePanel = canvas.panel;
    refs.ShinesTemplate = kShinesTemplate;
}

}  // namespace

void Register(eng::Resources& resources, const ChoreRotation* rotation) {
    resources.Register(kShinesTemplate, BuildShines);
    if (!rotation) {
        resources.RegisterScene(kSceneName, Build);
        return;
    }
    resources.RegisterScene(kSceneName, [loop = *rotation](eng::World& world) {
        Build(world);
        SetUpChoreLoop(world, loop);
    });
}

}  // namespace home
