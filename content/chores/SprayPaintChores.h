// SprayPaintChores: the templates of the spray-gun chores, built from primitives: the
// skateboard to varnish ("Chore_SKATEBOARD_PAINT"), the spinning baseball bat to varnish
// ("Chore_BASEBALL_PAINT") and the yard sign to paint from a palette ("Chore_YARDIGN_PAINT").
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildSkateboardChore(eng::SceneObject& root);
void BuildBaseballChore(eng::SceneObject& root);
void BuildYardsignChore(eng::SceneObject& root);

}  // namespace content
