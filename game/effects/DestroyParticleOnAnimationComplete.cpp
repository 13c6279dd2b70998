/*
 * Steps through the sprites in one routine begun by Start, in scaled game time.
 */
#include "game/effects/DestroyParticleOnAnimationComplete.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

void DestroyParticleOnAnimationComplete::Start() { StartRoutine(Play()); }

void DestroyParticleOnAnimationComplete::SetColor(glm::vec4 colour) {
    if (eng::Image* image = GetComponent<eng::Image>()) image->color = colour;
}

eng::Routine DestroyParticleOnAnimationComplete::Play() {
    for (const eng::Sprite& sprite : sprites) {
        // Looked up afresh for each picture, since the image may be removed during a wait; the
        // timing goes on without it.
        if (eng::Image* image = GetComponent<eng::Image>()) image->sprite = sprite;
        co_await eng::WaitSeconds{kFrameSeconds};
    }
    if (destroyAuto) scene().Destroy(sceneObject());
}
