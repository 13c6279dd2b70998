// ShoePolishChore: the template of the shoe polishing chore ("Chore_SHOE_POLISH"), a pair of
// dull shoes on a mat and a brush, built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildShoeChore(eng::SceneObject& root);

}  // namespace content
