// GrillAndBulbChores: the templates of the barbecue grill ("Chore_BBQ_GRILL") and the bulb
// change ("Chore_CHANGEBULB"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildGrillChore(eng::SceneObject& root);
void BuildBulbChore(eng::SceneObject& root);

}  // namespace content
