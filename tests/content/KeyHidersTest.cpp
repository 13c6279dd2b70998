// The objects that may hide a key in the chores a finger's ray plays: each template has one on
// screen, its key hidden inside, and a finger rubbing onto it makes the chore's key roll.
#include <gtest/gtest.h>

#include "PaintChoreTestWorld.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/RakePoolChores.h"
#include "content/chores/RoofAndCarChores.h"
#include "engine/physics/Collider.h"
#include "game/chores/paint/FingerPaintChore.h"
#include "game/chores/rake/LeafCollectChore.h"
#include "game/keys/InteractableObject.h"
#include "game/keys/KeysManager.h"

namespace {

struct Kind {
    const char* name;
    void (*build)(eng::SceneObject&);
    float liftShare = 0.0f;  // of the screen's height the chore casts its ray above the finger
};
const Kind kKinds[] = {
    {"ear", content::BuildEarChore},   {"nose", content::BuildNoseChore}, {"teeth", content::BuildTeethChore},
    {"roof", content::BuildRoofChore}, {"car", content::BuildCarChore},
    {"rake", content::BuildRakeChore, LeafCollectChore::kRayLift},
    {"pool", content::BuildPoolChore, LeafCollectChore::kRayLift},
};

class KeyHiders : public ::testing::TestWithParam<Kind> {};

TEST_P(KeyHiders, AFingerRubbingOntoTheShownKeyObjectMakesTheRoll) {
    PaintChoreTestWorld w;
    ChoreAbstractClass& chore = w.Place<ChoreAbstractClass>(GetParam().build, {4, 0, -3});
    chore.StartGame();
    w.t.Frame();
    InteractableObject::IsKeyFoundForThisLevel = false;

    const eng::Transform& copy = *chore.transform().parent();
    const std::vector<InteractableObject*> hiders = copy.sceneObject().GetComponentsInChildren<InteractableObject>(true);
    ASSERT_FALSE(hiders.empty());
    for (InteractableObject* h : hiders) {
        ASSERT_TRUE(h->MyKey);
        EXPECT_FALSE(h->MyKey->activeSelf()) << "hidden until found";
        ASSERT_NE(h->GetComponent<eng::Collider>(), nullptr);
    }
    // One of them comes into reach, clear of the HUD's progress panel above and its button
    // row below, within a few seconds (the car turns its wheels into sight).
    const glm::vec2 screen(w.t.world.input.screenWidth, w.t.world.input.screenHeight);
    InteractableObject* shown = nullptr;
    glm::vec2 at{0.0f};
    for (int frame = 0; frame < 600 && !shown; ++frame, w.t.Frame())
        for (InteractableObject* h : hiders) {
            const glm::vec2 s(w.cam->WorldToScreenPoint(h->transform().position()));
            eng::RaycastHit hit;
            if (s.x > 0 && s.x < screen.x && s.y > 0.2f * screen.y && s.y < 0.8f * screen.y &&
                eng::Physics::Raycast(w.cam->ScreenPointToRay(s), eng::Physics::kMaxRayDistance,
                                      eng::Physics::kAllLayers, &hit) &&
                hit.sceneObject == &h->sceneObject()) {
                shown = h;
                at = s;
            }
        }
    ASSERT_NE(shown, nullptr) << "no key object a finger can reach";

    KeysManager::Instance()->ForcedRoll = 0;
    eng::Input& in = w.t.world.input;
    const glm::vec2 finger = at - glm::vec2(0, GetParam().liftShare * screen.y);
    in.InjectPointerDown(finger + glm::vec2(0, 80));
    for (int i = 1; i <= 10; ++i) {
        in.InjectPointerMove(finger + glm::vec2(0, 80.0f - 8.0f * static_cast<float>(i)));
        w.t.Frame();
    }
    in.InjectPointerUp(finger);
    w.t.Frame();
    EXPECT_TRUE(shown->IsAlreadyInteracted);
    EXPECT_TRUE(InteractableObject::IsKeyFoundForThisLevel);
    EXPECT_TRUE(shown->MyKey->activeSelf());
    EXPECT_TRUE(KeysManager::Instance()->IsScreenOpen());
}

INSTANTIATE_TEST_SUITE_P(RubbingChores, KeyHiders, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
