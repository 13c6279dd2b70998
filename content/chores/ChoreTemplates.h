// ChoreTemplates: the one registration table of chore templates, kind -> template builder.
// Each kind's template is registered as "Chore_" + its name, the ResourceTemplateName its
// holder in assets/data/chore_rotation.json gives. Adding a chore kind means one row here.
#pragma once

#include <span>
#include <string>

#include "game/CHORES_TASK.h"

namespace eng {
class Resources;
class SceneObject;
}  // namespace eng

namespace content {

struct ChoreTemplate {
    CHORES_TASK kind;
    void (*build)(eng::SceneObject& root);
};

// One row per chore kind (NONE has none).
std::span<const ChoreTemplate> ChoreTemplates();
std::string ChoreTemplateName(CHORES_TASK kind);
// Registers every row's builder under its template name.
void RegisterChoreTemplates(eng::Resources& resources);

}  // namespace content
