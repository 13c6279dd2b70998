/*
 * Ties three template names to their builder functions, handing over the functions themselves
 * rather than objects built in advance.
 */
#include "content/chores/HygieneChores.h"

#include "engine/core/Resources.h"

namespace content {

void RegisterHygieneChores(eng::Resources& resources) {
    resources.Register("Chore_EAR_HYGIENE", BuildEarChore);
    resources.Register("Chore_NOSE_HYGIENE", BuildNoseChore);
    resources.Register("Chore_TEETH_HYGIENE", BuildTeethChore);
}

}  // namespace content
