// DialogCard: the frame of the game's pop-ups and small screens: a dimmed layer over the whole
// screen, which keeps presses off whatever is behind, holding a white card with a coloured
// title strip and a round close cross at its top right corner. The caller fills the card and
// gives the cross its action.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

struct DialogCard {
    eng::SceneObject* layer;  // named as asked; hide or show this one
    eng::SceneObject* card;
    eng::Text* title;
    eng::SceneObject* close;
};

DialogCard BuildDialogCard(eng::SceneObject& parent, const char* name, glm::vec2 size, glm::vec4 titleColour);

