/*
 * Holds the two outfit tables and turns an entry into parts on a figure. PutOn starts with the
 * clothes, then adds headwear and glasses to the head joint and a cape to the body joint, so each
 * piece moves with its joint. The helpers append to one shared list, which PutOn hides as a whole
 * and returns; showing an outfit means activating that list.
 */
#include "content/costumes/CostumeCatalogue.h"

#include <array>

#include "content/home/Figure.h"
#include "content/home/Parts.h"
#include "engine/render/Primitives.h"

namespace costumes {
namespace {

namespace P = eng::Primitives;
using home::Part;
using H = Headwear;

// Hats and glasses are sized in multiples of this, so they follow a change of the head's radius;
// the small 0.02 shifts in z and the cape's measures do not.
constexpr float r = home::kFigureHeadRadius;

constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr glm::vec4 kBlack{0.14f, 0.13f, 0.16f, 1};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.18f, 1};
constexpr glm::vec4 kRed{0.88f, 0.2f, 0.2f, 1};
constexpr glm::vec4 kBlue{0.22f, 0.38f, 0.86f, 1};
constexpr glm::vec4 kPurple{0.5f, 0.28f, 0.72f, 1};
constexpr glm::vec4 kStraw{0.93f, 0.8f, 0.5f, 1};
constexpr glm::vec4 kVisor{0.2f, 0.3f, 0.5f, 1};

// Prices climb so the first outfit comes within the first ten sets and the last after many
// dozens: a chore's one key roll wins a key one time in four.
const std::array kBoy{
    Outfit{.name = "Boy_Default", .nameKey = "costume_default"},
    Outfit{.name = "Boy_Plumber", .nameKey = "costume_plumber", .cost = 5, .top = kRed, .bottom = kBlue,
           .hat = H::Cap, .hatColour = kRed},
    Outfit{.name = "Boy_Chef", .nameKey = "costume_chef", .cost = 8, .top = kWhite, .bottom = {0.3f, 0.3f, 0.34f, 1},
           .hat = H::ChefHat, .hatColour = kWhite},
    Outfit{.name = "Boy_Hero", .nameKey = "costume_hero", .cost = 12, .hairOn = true, .top = kBlue, .bottom = kRed,
           .cape = true, .glasses = true, .accent = kRed},
    Outfit{.name = "Boy_Pirate", .nameKey = "costume_pirate", .cost = 16, .top = {0.95f, 0.92f, 0.84f, 1},
           .bottom = {0.36f, 0.24f, 0.16f, 1}, .hat = H::PirateHat, .hatColour = kBlack},
    Outfit{.name = "Boy_Astronaut", .nameKey = "costume_astronaut", .cost = 20, .top = kWhite,
           .bottom = {0.82f, 0.84f, 0.88f, 1}, .hat = H::Helmet, .hatColour = kWhite},
    Outfit{.name = "Boy_Wizard", .nameKey = "costume_wizard", .cost = 25, .top = kPurple, .bottom = {0.3f, 0.16f, 0.46f, 1},
           .hat = H::PointedHat, .hatColour = kPurple, .cape = true, .accent = {0.16f, 0.2f, 0.5f, 1}},
    Outfit{.name = "Boy_Footballer", .nameKey = "costume_footballer", .cost = 5, .video = true, .hairOn = true,
           .top = {0.2f, 0.7f, 0.3f, 1}, .bottom = kWhite, .hat = H::Headband, .hatColour = kWhite},
};

// Runs in step with the boy's table: eight entries, with the same prices at the same positions.
// Fields left out keep the defaults of Outfit, so an entry without a hat colour gets white.
const std::array kGirl{
    Outfit{.name = "Girl_Default", .nameKey = "costume_default"},
    Outfit{.name = "Girl_Gardener", .nameKey = "costume_gardener", .cost = 5, .hairOn = true,
           .top = {1.0f, 0.86f, 0.3f, 1}, .bottom = {0.3f, 0.62f, 0.3f, 1}, .hat = H::StrawHat, .hatColour = kStraw,
           .accent = kRed},
    Outfit{.name = "Girl_Doctor", .nameKey = "costume_doctor", .cost = 8, .hairOn = true, .top = kWhite,
           .bottom = {0.5f, 0.75f, 0.9f, 1}, .glasses = true, .accent = kBlack},
    Outfit{.name = "Girl_Princess", .nameKey = "costume_princess", .cost = 12, .hairOn = true,
           .top = {0.98f, 0.6f, 0.8f, 1}, .bottom = {0.9f, 0.45f, 0.7f, 1}, .hat = H::Crown, .hatColour = kGold},
    Outfit{.name = "Girl_Hero", .nameKey = "costume_hero", .cost = 16, .hairOn = true, .top = kPurple, .bottom = kBlack,
           .cape = true, .glasses = true, .accent = {0.95f, 0.35f, 0.6f, 1}},
    Outfit{.name = "Girl_Astronaut", .nameKey = "costume_astronaut", .cost = 20, .top = kWhite,
           .bottom = {0.82f, 0.84f, 0.88f, 1}, .hat = H::Helmet, .hatColour = kWhite},
    Outfit{.name = "Girl_Witch", .nameKey = "costume_witch", .cost = 25, .hairOn = true, .top = kBlack, .bottom = kPurple,
           .hat = H::PointedHat, .hatColour = kBlack, .cape = true, .accent = kPurple},
    Outfit{.name = "Girl_Sporty", .nameKey = "costume_sporty", .cost = 5, .video = true, .hairOn = true,
           .top = {1.0f, 0.55f, 0.2f, 1}, .bottom = kWhite, .hat = H::Headband, .hatColour = {0.2f, 0.55f, 0.95f, 1}},
};

// Hands the same part back so that the call can wrap Part inside a push_back. It sets the scale
// outright and does not multiply one already there.
eng::SceneObject& Squashed(eng::SceneObject& part, glm::vec3 scale) {
    part.transform().SetLocalScale(scale);
    return part;
}

// What goes on the head, in the head joint's space: the face is a ball of radius r with its
// centre r above the joint, looking down -z; the hair caps it from r above the centre.
void Hat(eng::Transform& head, Headwear hat, glm::vec4 c, glm::vec4 band, std::vector<eng::SceneObject*>& out) {
    // There is no default case: a new Headwear value needs its own case here, or its outfit gets
    // no headwear.
    switch (hat) {
    case H::None: return;
    case H::Cap:
        // Squashed to 0.8, the dome is 0.864r high from its centre at 1.25r, so it tops out at
        // about 2.11r, just above the top of the head at 2r.
        out.push_back(&Squashed(Part(head, "Cap", P::Sphere(r * 1.08f, 24, 12), c, {0, r * 1.25f, r * 0.05f}), {1, 0.8f, 1}));
        // The disc is centred ahead of the face and flattened in z to 0.45r, so it juts out to
        // -1.3r, where the face ends at -r.
        out.push_back(&Squashed(Part(head, "Peak", P::Cylinder(r * 0.75f, r * 0.08f), c, {0, r * 1.5f, -r * 0.85f}), {1, 1, 0.6f}));
        return;
    case H::ChefHat:
        out.push_back(&Part(head, "Band", P::Cylinder(r * 0.98f, r * 0.6f), c, {0, r * 1.75f, 0}));
        // The puff reaches from 1.59r to 3.51r, its lower part sinking into the band so that no
        // gap shows.
        out.push_back(&Squashed(Part(head, "Puff", P::Sphere(r * 1.2f, 24, 12), c, {0, r * 2.55f, 0}), {1, 0.8f, 1}));
        return;
    case H::Crown: {
        out.push_back(&Part(head, "Crown", P::Cylinder(r * 0.7f, r * 0.4f), c, {0, r * 2.25f, 0.02f}));
        for (int i = 0; i < 5; ++i) {
            // Spreads five points over the front half only: i from 0 to 4 gives -180, -135, -90,
            // -45 and 0 degrees, and -90 is straight ahead, towards -z. The back of the crown has
            // none.
            const float a = glm::radians(-90.0f + 45.0f * static_cast<float>(i - 2));
            const glm::vec3 at{r * 0.7f * std::cos(a), r * 2.55f, 0.02f + r * 0.7f * std::sin(a)};
            out.push_back(&Part(head, "Point", P::Sphere(r * 0.13f, 10, 8), c, at));
        }
        return;
    }
    case H::Helmet:
        out.push_back(&Part(head, "Helmet", P::Sphere(r * 1.5f, 32, 20), c, {0, r, 0}));
        // Flattened to half its depth, the visor reaches z = -1.1r - 0.525r = -1.625r, while the
        // helmet's shell ends at -1.5r. That slight bulge is what makes it visible; a smaller or
        // deeper-set visor would vanish inside the shell.
        out.push_back(&Squashed(Part(head, "Visor", P::Sphere(r * 1.05f, 24, 16), kVisor, {0, r * 1.1f, -r * 1.1f}), {1, 0.8f, 0.5f}));
        out.push_back(&Part(head, "Collar", P::Torus(r * 0.85f, r * 0.2f), c, {0, r * 0.0f, 0}));
        return;
    case H::PointedHat: {
        // Profile points are radius and height. The rim is listed twice so that the flat base and
        // the slope each have a rim point of their own.
        const std::array<glm::vec2, 4> cone{{{0, 0}, {r * 1.0f, 0}, {r * 1.0f, 0}, {0, r * 3.4f}}};
        out.push_back(&Part(head, "Brim", P::Cylinder(r * 1.7f, r * 0.08f), c, {0, r * 1.75f, 0}));
        out.push_back(&Part(head, "Cone", P::Lathe(cone, 24), c, {0, r * 1.75f, 0.02f}, {-12, 0, 0}));
        return;
    }
    case H::Headband:
        // At 1.45r the head is about 0.89r wide from its axis, and the ring's inner edge is 1.04r
        // - 0.13r = 0.91r, so the band just clears it.
        out.push_back(&Part(head, "Headband", P::Torus(r * 1.04f, r * 0.13f), c, {0, r * 1.45f, 0}, {-8, 0, 0}));
        return;
    case H::PirateHat:
        out.push_back(&Squashed(Part(head, "Crown", P::Sphere(r * 1.05f, 24, 12), c, {0, r * 1.55f, 0}), {1, 0.75f, 1}));
        // Flattening in z makes the brim wide from side to side (1.55r) and shallow from front to
        // back (1.085r).
        out.push_back(&Squashed(Part(head, "Brim", P::Cylinder(r * 1.55f, r * 0.12f), c, {0, r * 1.75f, 0}), {1, 1, 0.7f}));
        // Placed on the front of the dome, whose surface at this height lies at about -0.94r.
        out.push_back(&Part(head, "Badge", P::Sphere(r * 0.18f, 10, 8), kWhite, {0, r * 1.9f, -r * 0.95f}));
        return;
    case H::StrawHat:
        out.push_back(&Part(head, "Brim", P::Cylinder(r * 2.0f, r * 0.08f), c, {0, r * 1.8f, 0.02f}, {-6, 0, 0}));
        out.push_back(&Part(head, "Crown", P::Cylinder(r * 0.95f, r * 0.55f), c, {0, r * 2.1f, 0.02f}));
        // The one place where the band colour is used. The ribbon's radius is slightly larger than
        // the crown's 0.95r, or the crown would hide it.
        out.push_back(&Part(head, "Ribbon", P::Cylinder(r * 0.98f, r * 0.16f), band, {0, r * 1.95f, 0.02f}));
        return;
    }
}

// Dark rims over the eyes, joined over the nose.
void Glasses(eng::Transform& head, glm::vec4 c, std::vector<eng::SceneObject*>& out) {
    // One ring for each eye, turned 90 degrees about x to stand upright facing forwards, and set
    // just in front of the face's surface.
    for (const float side : {-1.0f, 1.0f})
        out.push_back(&Part(head, "Rim", P::Torus(r * 0.2f, r * 0.05f, 20, 8), c, {side * r * 0.36f, r * 1.05f, -r * 0.97f}, {90, 0, 0}));
    // Spans 0.15r to either side of the middle; the rings begin at 0.36r - 0.25r = 0.11r, so its
    // ends run into both of them.
    out.push_back(&Part(head, "Bridge", P::Box({r * 0.3f, r * 0.06f, r * 0.06f}), c, {0, r * 1.08f, -r * 1.0f}));
}

// A cape hanging from the shoulders down the back, in the body joint's space.
void Cape(eng::Transform& body, glm::vec4 c, std::vector<eng::SceneObject*>& out) {
    // Positive z is behind the body, since the figure looks down -z.
    out.push_back(&Part(body, "Cape", P::Box({0.5f, 0.72f, 0.03f}), c, {0, 0.24f, 0.25f}, {-8, 0, 0}));
    out.push_back(&Part(body, "Clasp", P::Cylinder(0.16f, 0.05f, 20), c, {0, 0.6f, 0.12f}));
}

}  // namespace

std::span<const Outfit> BoyOutfits() { return kBoy; }
std::span<const Outfit> GirlOutfits() { return kGirl; }

// Each call builds new parts, so call it once for an outfit on a figure. The clothes come first in
// the list, ahead of hat, glasses and cape. The accent colour serves the ribbon, the glasses and
// the cape alike. For Boy_Hero the clothes are followed by two rims, a bridge, a cape and a clasp.
std::vector<eng::SceneObject*> PutOn(eng::SceneObject& figure, const Outfit& outfit) {
    std::vector<eng::SceneObject*> parts = home::PutOnClothes(figure, outfit.top, outfit.bottom);
    // A figure without this joint still gets its clothes, only nothing on the head.
    if (eng::SceneObject* head = figure.FindChild("Rig/Head")) {
        Hat(head->transform(), outfit.hat, outfit.hatColour, outfit.accent, parts);
        if (outfit.glasses) Glasses(head->transform(), outfit.accent, parts);
    }
    if (eng::SceneObject* body = figure.FindChild("Rig/Body"); body && outfit.cape) Cape(body->transform(), outfit.accent, parts);
    // Several outfits can share one figure, so none may show until it is chosen.
    for (eng::SceneObject* part : parts) part->SetActive(false);
    return parts;
}

}  // namespace costumes
