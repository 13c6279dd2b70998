#include "content/home/HomeScene.h"

#include <optional>

#include "content/home/ChoreLoopSetup.h"

#include "content/home/Effects.h"
#include "content/home/Figure.h"
#include "content/home/HomePanelView.h"
#include "content/home/Parts.h"
#include "content/home/Room.h"
#include "content/room/RoomShopView.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "game/SavedKeys.h"
#include "game/effects/RotateHomeScreenCamera.h"
#include "game/home/HomeSceneRefs.h"
#include "game/story/SelectCharacter.h"
#include "game/ui/SpeechBubblePin.h"
#include "game/ui/UI_Dislouges.h"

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

// The first-launch choice: the boy and the girl side by side where the child stands, each a
// tap target as tall as the figure.
eng::SceneObject& CharacterChoice(eng::Scene& scene) {
    eng::SceneObject& choice = scene.CreateObject("CharacterSelectScreen");
    for (const bool boy : {true, false}) {
        const FigureLook& look = boy ? kBoy : kGirl;
        const glm::vec3 at{boy ? -0.45f : 0.45f, kFloorY, kChildAt.z};
        eng::SceneObject& figure = BuildFigure(choice.transform(), boy ? "Boy" : "Girl", look, at);
        const float tall = 1.8f * look.height;
        auto& box = figure.AddComponent<eng::BoxCollider>();
        box.SetSize({0.7f * look.height + 0.2f, tall, 0.5f});
        box.SetCenter({0, tall * 0.5f, 0});
        figure.AddComponent<SelectCharacter>().IsBoy = boy;
    }
    choice.SetActive(false);
    return choice;
}

void PinBubble(const eng::Ref<eng::SceneObject>& bubble, eng::SceneObject& spot) {
    if (auto* pin = bubble ? bubble->GetComponent<SpeechBubblePin>() : nullptr) pin->target = &spot;
}

// A drag on the room turns the child: a press that meets nothing nearer meets this wall-sized
// box just behind the back wall, and the drag goes to its RotateHomeScreenCamera. The
// children are built facing the home camera, which is also how play leaves them: no first turn.
void TurnArea(eng::Transform& room) {
    eng::SceneObject& area = Pivot(room, "TurnArea", {0, 0, 3.6f});
    area.AddComponent<eng::BoxCollider>().SetSize({60, 60, 0.2f});
    area.AddComponent<RotateHomeScreenCamera>().startDegrees = 0.0f;
}

struct SceneLights {
    eng::Light& sun;
    eng::SceneObject& room;  // the ambient light of the room
};

SceneLights Lights(eng::Scene& scene) {
    auto& sun = scene.CreateObject("sun");
    sun.transform().SetEulerAngles({35, 25, 0});
    auto& light = sun.AddComponent<eng::Light>();
    light.color = {1.0f, 0.96f, 0.88f, 1};
    light.intensity = 0.7f;
    auto& ambient = scene.CreateObject("Ambient").AddComponent<eng::Light>();
    ambient.type = eng::LightType::Ambient;
    ambient.intensity = 0.45f;
    return {light, ambient.sceneObject()};
}

void Build(eng::World& w, const CameraViews* views, const DecorationCatalogue* decorations) {
    eng::Scene& scene = w.scene;
    auto& refs = scene.CreateObject("Home").AddComponent<HomeSceneRefs>();

    eng::SceneObject& charP = scene.CreateObject("charP");
    eng::SceneObject& camP = scene.CreateObject("camP");
    eng::Camera& camera = MainCamera(charP.transform());
    const SceneLights lights = Lights(scene);
    eng::Light& sun = lights.sun;

    eng::SceneObject& room = scene.CreateObject("boyRoomView");
    const RoomWalls walls = BuildRoom(room.transform());
    TurnArea(room.transform());

    eng::Transform& family = scene.CreateObject("Family").transform();
    eng::SceneObject& mom = BuildFigure(family, "Mom", kMom, kMomAt);
    // The boy and the girl stand on one rig, so whatever turns the child turns the one shown.
    eng::SceneObject& child = Pivot(family, "Child", kChildAt);
    eng::SceneObject& boy = BuildFigure(child.transform(), "Boy", kBoy, {});
    eng::SceneObject& girl = BuildFigure(child.transform(), "Girl", kGirl, {});
    const bool boySelected = SavedKeys::IsBoySelected.Get();
    boy.SetActive(boySelected);
    girl.SetActive(!boySelected);

    // Chores are played on a stage of their own behind the back wall, so nothing of the room
    // stands in their camera's view.
    eng::SceneObject& choreSets = scene.CreateObject("ChoreSetsParent");
    choreSets.transform().SetPosition({0.0f, 1.0f, 40.0f});
    const HomeCanvas canvas = BuildHomeCanvas(scene);
    if (decorations) refs.roomShop = room::BuildRoomShop(room.transform(), walls, *decorations, canvas.panel->sceneObject()).layer;
    // Each bubble stays over its speaker's head, wherever the screen's edges are.
    PinBubble(canvas.dialogues->MomSpeakBubble, SpeechSpot(mom.transform(), kMom, {}));
    PinBubble(canvas.dialogues->JamesSpeakBubble, SpeechSpot(child.transform(), kBoy, {}));
    canvas.dialogues->FreeCoinsRewardTemplate = kFreeCoinsRewardTemplate;

    refs.MainCamera = &camera;
    refs.camP = &camP;
    refs.charP = &charP;
    refs.childRig = &child;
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
    refs.g_CharacterSelectScreen = &CharacterChoice(scene);
    refs.t_CharacterSelectText = canvas.choiceCaption;
    refs.g_PointLight = &lights.room;
    if (views) {
        refs.hasViews = true;
        refs.thisviewProps = views->thisviewProps;
        refs.boyRoomProps = views->boyRoomProps;
    }
}

}  // namespace

void Register(eng::Resources& resources, const ChoreRotation* rotation, const CameraViews* views,
              const DecorationCatalogue* decorations) {
    resources.Register(kShinesTemplate, BuildShines);
    resources.Register(kFreeCoinsRewardTemplate, BuildFreeCoinsReward);
    room::RegisterRoomShopTemplates(resources);
    std::optional<CameraViews> kept;
    if (views) kept = *views;
    std::optional<DecorationCatalogue> catalogue;
    if (decorations) catalogue = *decorations;
    if (!rotation) {
        resources.RegisterScene(kSceneName, [kept, catalogue](eng::World& world) {
            Build(world, kept ? &*kept : nullptr, catalogue ? &*catalogue : nullptr);
        });
        return;
    }
    resources.RegisterScene(kSceneName, [loop = *rotation, kept, catalogue](eng::World& world) {
        Build(world, kept ? &*kept : nullptr, catalogue ? &*catalogue : nullptr);
        SetUpChoreLoop(world, loop);
    });
}

}  // namespace home
