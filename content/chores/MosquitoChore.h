// The mosquito set: a bedroom wall by a lamp, eight mosquitoes buzzing in front of it and the
// electric racket that swings where the finger taps.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildMosquitoChore(eng::SceneObject& root);

}  // namespace content
