/*
 * Runs the life of a cloth: StartGamePlay picks a template, builds the copy and puts its
 * BadgeScript through Setup and BadgeEnable, and DestroyGamePlay removes it. NextClothGamePlay
 * chains the two and swaps the screens. StartGamePlay does not remove a cloth that is still
 * standing, so DestroyGamePlay comes first.
 */
#include "game/chores/sew/ClothManager.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/chores/sew/BadgeScript.h"
#include "game/chores/sew/SewPatchSys.h"
#include "game/chores/sew/SewScreens.h"
#include "game/ui/screens/UIManagerExtension.h"

eng::Camera* ClothManager::Cam() const { return camera ? camera.Get() : eng::Camera::main(); }

void ClothManager::StartGamePlay(int TemplateIndex) {
    if (ClothObjects.empty()) return;
    // The set's own origin stands for the world's: the flow places the chore in the house.
    transform().SetLocalPosition(glm::vec3(0.0f));
    const int count = static_cast<int>(ClothObjects.size());
    // Any index outside 0 to count - 1 leads to a random draw, not only -1.
    const int index = TemplateIndex >= 0 && TemplateIndex < count ? TemplateIndex : world().random.Range(0, count);
    // Keeps the index really used, so a drawn cloth can be built again by passing it back in.
    SewPatchSys::LastLevelIndex = index;
    eng::SceneObject& copy = ClothObjects[static_cast<size_t>(index)](sceneObject());
    copy.SetActive(true);
    copy.transform().SetLocalPosition(glm::vec3(0.0f));
    copy.transform().SetLocalScale(glm::vec3(kClothScale));
    gameObject = &copy;
    BadgeScript* badge = copy.GetComponent<BadgeScript>();
    badgeScript = badge;
    if (!badge) return;
    badge->Setup(*this);
    badge->BadgeEnable(*this);
}

void ClothManager::DestroyGamePlay() {
    if (eng::SceneObject* cloth = gameObject.Get()) scene().Destroy(*cloth);
    gameObject = nullptr;
    badgeScript = nullptr;
}

void ClothManager::NextClothGamePlay() {
    DestroyGamePlay();
    const int count = static_cast<int>(ClothObjects.size());
    // The count wraps: with 5 templates, 4 is followed by 0. An empty list stores 0, as a modulo
    // by zero is undefined.
    SavedKeys::CompletedCloth.Set(count > 0 ? (SavedKeys::CompletedCloth.Get() + 1) % count : 0);
    StartGamePlay(-1);
    if (SewLevelCompleteScreen* done = levelCompleteView.Get()) UIScreenManager::UIManagerExtension::Hide(*done);
    if (SewGamePlayScreen* play = gamePlayView.Get()) UIScreenManager::UIManagerExtension::Display(*play);
}
