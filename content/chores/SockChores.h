// The sock matching set: socks, gloves and shoes on a bedroom floor seen from above, the
// matching circle, the basket and the tutorial hand.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildSockChore(eng::SceneObject& root);

}  // namespace content
