// FruitDrag: one fruit on the juicer's shelf. Carried by the finger; let go inside the
// juicer's "HitZone" trigger while it is the fruit the recipe asks for, it is juiced; any
// other release sends it back to the shelf, and a wrong fruit in the juicer is a mistake.
#pragma once

#include "engine/physics/Collider.h"
#include "game/chores/recipe/RecipeDrag.h"

class JuicerManager;

class FruitDrag : public RecipeDrag {
public:
    static constexpr float kHeldScale = 2.0f;

    eng::Ref<eng::SceneObject> myStartparent;
    eng::Ref<JuicerManager> manager;
    bool IsHitting = false;  // inside the juicer's hit zone

    void Start() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // Back on the shelf, under the parent it started with, ready to be used again.
    void SetOriginPos();
    // Juiced: dropped into the juicer, back on the shelf a second later.
    void DropIn();

private:
    eng::Routine ResetPos();
    bool inJuicer_ = false;  // juiced and not yet back on the shelf
};
