// The sewing set: a torn pair of jeans on a sewing table, a patch dropped over the tear and a
// sewing machine that stitches round its edge while blades and rollers sweep across.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildSewPatchChore(eng::SceneObject& root);

}  // namespace content
