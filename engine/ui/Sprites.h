// Sprites: the game's stock pictures, drawn in code from signed-distance shapes the first time
// each is asked for and shared after that. Icons are white, to be tinted with Image::color;
// the coin and the key come in their own gold.
#pragma once

#include "engine/ui/Sprite.h"

namespace eng {

class Sprites {
public:
    static Sprite RoundedPanel();  // white, with a border for Image::Type::Sliced
    static Sprite Circle();
    static Sprite Ring();
    static Sprite Coin();
    static Sprite Key();
    static Sprite Hand();          // a pointing hand, for tutorials; white with a dark outline
    static Sprite Star();
    static Sprite Check();
    static Sprite Cross();
    static Sprite Arrow();         // pointing right; rotate the element for other ways
    static Sprite Heart();
    static Sprite Gear();
    static Sprite SoundOn();
    static Sprite SoundOff();
    static Sprite Vibration();
};

}  // namespace eng
