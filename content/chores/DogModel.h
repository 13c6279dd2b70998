// DogModel: the family dog built from primitives, with its animator. It faces +z with its
// paws at the object's origin, `scale` units to the shoulder or so, and knows the states
// the pet chores play: "Walk", "Sitting", "sit", "idlesit", "excited" and "eat".
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace content {

struct Dog {
    eng::Animator* animator;
    eng::SceneObject* collar;  // where a leash fastens
};

Dog BuildDog(eng::SceneObject& dog, float scale);

}  // namespace content
