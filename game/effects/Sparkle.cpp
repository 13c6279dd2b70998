/*
 * Copies the template under the parent, places and plays it, then leaves its removal to a delayed
 * call. An empty name or a failed copy ends it quietly.
 */
#include "game/effects/Sparkle.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/utility/EProz.h"

void PlaySparkle(std::string_view templateName, glm::vec3 position, eng::Transform* parent, float scale, float seconds) {
    if (templateName.empty()) return;
    eng::SceneObject* shine = eng::World::Current().resources.Instantiate(templateName, parent);
    if (!shine) return;
    shine->transform().SetPosition(position);
    shine->transform().SetLocalScale(glm::vec3(scale));
    shine->SetActive(true);
    for (eng::ParticleSystem* p : shine->GetComponentsInChildren<eng::ParticleSystem>()) p->Play();
    // The copy may be destroyed before the delay runs out, so the callback looks it up again.
    const eng::Ref<eng::SceneObject> ref(shine);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(seconds, [ref] {
        if (eng::SceneObject* s = ref.Get()) s->scene().Destroy(*s);
    });
}
