// Image: draws a sprite (or plain colour) in its rectangle: stretched (Simple), with its
// border kept unstretched (Sliced, for panels), or partly (Filled, for bars and timers).
#pragma once

#include "engine/ui/FillShape.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    float fillAmount = 1.0f;  // 0..1 of the area
    bool fillClockwise = true;
    // Simple and Filled: fit the sprite's shape inside the rectangle, centred, instead of stretching.
    bool preserveAspect = false;

    // Sizes the element to the sprite's pixel size.
    void SetNativeSize();

    void BuildGeometry(UiGeometry& out, const UiRect& rect) override;

private:
    UiRect FittedRect(const UiRect& rect) const;
    void BuildSliced(UiGeometry& out, const UiRect& rect) const;
    void BuildFilled(UiGeometry& out, const UiRect& rect) const;
};

}  // namespace eng
