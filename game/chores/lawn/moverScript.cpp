#include "game/chores/lawn/moverScript.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/chores/lawn/GrassGen.h"

void moverScript::FixedUpdate() {
    GrassGen* chore = grassGen.Get();
    const eng::BoxCollider* deck = GetComponent<eng::BoxCollider>();
    if (!chore || !deck || !chore->bush) return;
    chore->field().CutUnder(transform(), deck->center(), 0.5f * deck->size(), [chore](int) { chore->TriggerMessage(); });
}
