// SurfaceTemplate: one layout of a dragged-tool chore's dirty surface (a carpet, a window, a
// cloth, a dish). The chore's template hands it a list of these; each builds its surface
// inside the fresh copy object it is given and returns the painted renderer.
#pragma once

namespace eng {
class MeshRenderer;
class SceneObject;
}  // namespace eng

using SurfaceTemplate = eng::MeshRenderer& (*)(eng::SceneObject& copy);
