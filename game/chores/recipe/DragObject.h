// DragObject: one ingredient on the sandwich shelf. Picking it up leaves a fresh copy on the
// shelf, so the shelf is never empty; carried, it hovers just above the stack. Let go close
// to the bread while it is the ingredient the recipe asks for, it becomes the next layer; any
// other release sends it back, and a wrong ingredient on the bread is a mistake.
#pragma once

#include "game/chores/recipe/RecipeDrag.h"

class SandwichManager;

class DragObject : public RecipeDrag {
public:
    static constexpr float kHeldScale = 0.7f;
    static constexpr float kShelfScale = 0.5f;
    static constexpr float kReach = 1.0f;   // closer than this to the bread counts as on it
    static constexpr float kHover = 0.2f;   // above the stack while carried

    // Builds another ingredient of this kind under `parent` (the template's own builder).
    using Builder = DragObject& (*)(eng::SceneObject& parent, int id);

    eng::Ref<SandwichManager> manager;
    eng::Ref<eng::SceneObject> ps;  // the first child: the sparkle shown while held
    Builder BuildCopy = nullptr;

    void Start() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;

    // On the shelf again under `set`, at its start, shelf-sized.
    void SetOriginPos(eng::SceneObject& set);

private:
    void LeaveCopy();
};
