// DraggedToolChore: a tool dragged over a flat surface (the carpet cleaner, the window wiper,
// the iron). At the press the tool keeps its offset from the finger's point on the tool's
// working plane; while dragging it heads for the finger's point plus that offset, kept in the
// surface's box, at a capped speed, so a fast finger leaves it trailing and the dirt comes off
// where the tool is, not where the finger is. The tool object carries the brush volume.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/chores/dragged/DragPaintChore.h"

class DraggedToolChore : public DragPaintChore {
public:
    static constexpr float kShineScale = 0.6f;

    eng::Ref<eng::SceneObject> levelP;    // parent of the surface copy
    eng::Ref<eng::MeshRenderer> spr;      // the brush volume, on the tool's own object
    eng::Ref<eng::SceneObject> quad;      // the tool: spr's object
    eng::Ref<eng::ParticleSystem> shines; // scene sparkle (not driven here)
    std::vector<SurfaceTemplate> layouts; // the surfaces to choose from
    glm::vec3 Offset{0.0f};               // tool minus the finger's point at the press
    eng::Bounds boundry;                  // the surface copy's world box: the tool's movement box
    glm::vec3 initBrushPos{0.0f};         // the tool's position when the chore was shown

    eng::MeshRenderer* brush() const override { return spr.Get(); }

protected:
    // The working plane: x–z (a carpet on the floor) or x–y (a window, a cloth on a board).
    enum class Plane { XZ, XY };
    struct Motion {
        Plane plane = Plane::XZ;
        float speed = 3.5f;           // units a second the tool may cover
        bool keepToolInside = false;  // the box shrinks by the tool's half width along x
        bool sparkle = true;          // sparkles where the tool is while dragging
    };
    DraggedToolChore(Style style, const Motion& motion) : DragPaintChore(Loud(style, motion)), motion_(motion) {}

    const std::vector<SurfaceTemplate>& templates() const override { return layouts; }
    eng::SceneObject* copyParent() const override { return levelP.Get(); }
    void OnCopyMade(eng::SceneObject* copy, eng::MeshRenderer* painted) override;
    void OnPress(glm::vec2 pointer) override;
    void WhileDragging(glm::vec2 pointer) override;
    void ResetPose() override;
    glm::vec3 DraggedPosition() const override { return quad ? quad->transform().position() : glm::vec3(0.0f); }

    // The surface renderer the box is taken from (the window: its pane).
    virtual eng::MeshRenderer* boxSurface(eng::MeshRenderer* painted) const { return painted; }
    // The finger's point on the tool's working plane; false when the ray misses it.
    bool PointerOnPlane(glm::vec2 pointer, glm::vec3* point) const;
    // Where the tool heads for the finger at `fingerPoint`: in the box, at the tool's depth.
    glm::vec3 Target(const glm::vec3& fingerPoint) const;

private:
    static Style Loud(Style style, const Motion& motion) {
        style.loudAt = motion.speed;  // a tool at its top speed sounds at full volume
        return style;
    }

    Motion motion_;
};
