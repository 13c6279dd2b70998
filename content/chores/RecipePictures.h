// RecipePictures: the pictures of the recipe rows, drawn in code: the juicer's fruits and the
// sandwich's fillings. Each texture is named after its ingredient ("Orange", "Cheese"), the
// name its model on the shelf has too.
#pragma once

#include "engine/ui/Sprite.h"

namespace content {

enum class Fruit { Orange, Apple, Banana, Grapes, Count };
enum class Filling { Cheese, Tomato, Lettuce, Ham, Cucumber, Count };

const char* FruitName(Fruit fruit);
const char* FillingName(Filling filling);
eng::Sprite FruitPicture(Fruit fruit);
eng::Sprite FillingPicture(Filling filling);

}  // namespace content
