/*
 * Keeps the recipe row in step with the recipe itself. RecipeSetUp draws one ingredient id per
 * slot and resets the slot pictures, ticks and marker; MarkSlotFilled then records each accepted
 * ingredient on the row. Neither touches totalPart, which the derived chore resets and advances,
 * and which currentID reads to tell what is wanted next.
 */
#include "game/chores/recipe/RecipeChore.h"

#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"

namespace {

constexpr float kCamFov = 45.0f;

eng::SceneObject* Tick(eng::Image& slot) {
    const auto& children = slot.transform().children();
    return children.empty() ? nullptr : &children.front()->sceneObject();
}

}  // namespace

// Gives -1 both before a recipe exists and once totalPart has run past the last slot, so no caller
// indexes out of range.
int RecipeChore::currentID() const {
    return totalPart >= 0 && totalPart < static_cast<int>(partListIDs.size()) ? partListIDs[static_cast<size_t>(totalPart)]
                                                                             : -1;
}

void RecipeChore::ShowAndFrame() {
    sceneObject().SetActive(true);
    if (Game) Game->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), kCamFov);
    LoadAndSetCam();
}

void RecipeChore::HideAll() {
    InputActive = false;
    if (hand.spot) HideHandHint(scene());
    if (Game) Game->SetActive(false);
    sceneObject().SetActive(false);
}

// Safe to call repeatedly with the saved tutorial flag; without a hand spot it does nothing.
void RecipeChore::HandHintUntil(bool tutorialDone) {
    if (!hand.spot) return;
    if (tutorialDone)
        HideHandHint(scene());
    else
        ShowHandHint(scene(), hand, PlayedTask, camera());
}

void RecipeChore::RecipeSetUp(bool tutorialDone, int tutorialId) {
    // Sized by slots, including unset ones, so that ids and slots share the same index.
    partListIDs.assign(partImageList.size(), 0);
    const int kinds = static_cast<int>(partsSprites.size());
    for (size_t i = 0; i < partImageList.size(); ++i) {
        int id = kinds > 0 ? world().random.Range(0, kinds) : 0;
        if (i == 0 && !tutorialDone) id = tutorialId;
        partListIDs[i] = id;
        eng::Image* slot = partImageList[i].Get();
        if (!slot) continue;
        slot->color = {1, 1, 1, 1};
        // This guards against a tutorialId beyond the sprite list, and against an empty list,
        // where id 0 is not below 0 and the slot keeps its picture.
        if (id < kinds) slot->sprite = partsSprites[static_cast<size_t>(id)];
        if (eng::SceneObject* tick = Tick(*slot)) tick->SetActive(false);
    }
    if (eng::RectTransform* marker = CurrentHighlightPart.Get()) {
        marker->sceneObject().SetActive(!partImageList.empty());
        if (!partImageList.empty() && partImageList.front())
            marker->anchoredPosition = partImageList.front()->sceneObject().GetComponent<eng::RectTransform>()->anchoredPosition;
    }
}

void RecipeChore::MarkSlotFilled(int slot) {
    if (slot < 0 || slot >= recipeLength()) return;
    if (eng::Image* image = partImageList[static_cast<size_t>(slot)].Get()) {
        if (eng::SceneObject* tick = Tick(*image)) tick->SetActive(true);
        image->color = {1, 1, 1, kDoneSlotAlpha};
    }
    eng::RectTransform* marker = CurrentHighlightPart.Get();
    if (!marker) return;
    const int next = slot + 1;
    // After slot 9 of 10, next is 10 and the marker hides; an unset next slot hides it too, as
    // there is no position to copy.
    if (next >= recipeLength() || !partImageList[static_cast<size_t>(next)]) {
        marker->sceneObject().SetActive(false);
        return;
    }
    marker->anchoredPosition =
        partImageList[static_cast<size_t>(next)]->sceneObject().GetComponent<eng::RectTransform>()->anchoredPosition;
}
