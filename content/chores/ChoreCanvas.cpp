/*
 * Builds a chore's own screen layer as a child of the chore object, stretched over its parent, and
 * returns it for widgets to be added.
 */
#include "content/chores/ChoreCanvas.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

eng::SceneObject& AddChoreCanvas(eng::SceneObject& chore) {
    eng::SceneObject& canvas = chore.scene().CreateObject("ChoreCanvas", &chore.transform());
    canvas.AddComponent<eng::Canvas>().sortOrder = -1;  // the HUD draws over it
    canvas.AddComponent<eng::RectTransform>().StretchToParent();
    return canvas;
}

}  // namespace content
