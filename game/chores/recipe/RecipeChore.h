// RecipeChore: what the juicer and the sandwich share. A row of recipe slots runs along the
// top of the screen, each showing the picture of the ingredient it asks for; a marker sits
// over the slot to fill next. The player drags ingredients from the shelf in the recipe's
// order; each accepted one ticks its slot and moves the marker on.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/tutorial/HandHint.h"

class RecipeChore : public ChoreAbstractClass {
public:
    static constexpr float kDoneSlotAlpha = 0.5f;

    eng::Ref<eng::SceneObject> Game;  // the chore's set
    eng::Ref<eng::Camera> myCam;      // unset: the main camera
    std::vector<eng::Sprite> partsSprites;             // picture of each ingredient id
    std::vector<eng::Ref<eng::Image>> partImageList;   // the slots; each one's first child is its tick
    eng::Ref<eng::RectTransform> CurrentHighlightPart;  // over the slot to fill next
    std::vector<int> partListIDs;                      // the recipe: an ingredient id per slot
    int totalPart = 0;                                 // slots filled; the next one to fill
    eng::Ref<eng::SceneObject> camSpot;  // where the camera stands for this chore
    HandHint hand;                        // the looping hand: from the shelf to the target, on a first play

    void Initialize() override {}
    void SetProgress(float p) override { ForwardProgress(p); }

    // The ingredient the highlighted slot asks for; -1 once the recipe is full.
    int currentID() const;
    int recipeLength() const { return static_cast<int>(partImageList.size()); }
    eng::Camera* camera() const { return myCam ? myCam.Get() : eng::Camera::main(); }

protected:
    // Shows the chore and its set and frames it.
    void ShowAndFrame();
    void HideAll();
    // Draws a new recipe: a random ingredient per slot, repeats allowed; before the kind's
    // tutorial is done the first slot asks for `tutorialId`. Clears every tick and puts the
    // marker over the first slot.
    void RecipeSetUp(bool tutorialDone, int tutorialId);
    // Ticks slot `slot`, dims it and moves the marker over the next slot, or hides it after the last.
    void MarkSlotFilled(int slot);
    void HandHintUntil(bool tutorialDone);
};
