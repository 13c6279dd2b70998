#include "game/cameras/camEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

void camEffect::OnEnable() {
    // A template that lists no renderers hides every renderer under the tool, hidden ones too.
    if (renderers.empty())
        for (eng::MeshRenderer* r : sceneObject().GetComponentsInChildren<eng::MeshRenderer>(/*includeHidden=*/true))
            renderers.emplace_back(r);
    if (!cam) cam = eng::Camera::main();  // a tool placed outside a chore's holder
    StartIntro(renderers, ToFOV, /*holdsChoreInput=*/true);
}
