// RoomShopView: the room's decorations and the decorate screen, from the catalogue. Every piece
// is built hidden in the room at its slot; the room view's layer (canvas "RoomShop") holds the
// room's progress bar, the decorate button with its hint hand, the decorate screen (a tab per
// category, a button per variant showing its colours, price and tick) and the purchase pop-up.
// The RoomPurchaseManager it puts on the canvas has every reference filled; the layer is
// hidden until the room view shows it.
#pragma once

#include "content/home/Room.h"
#include "content/room/DecorationCatalogue.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

class RoomPurchaseManager;

namespace room {

inline constexpr const char* kNotEnoughTemplate = "NotEnoughLabel";

struct RoomShop {
    RoomPurchaseManager* manager;
    eng::SceneObject* layer;  // shown in the room view only
};

// The floating "not enough" label, which rises and removes itself.
void RegisterRoomShopTemplates(eng::Resources& resources);

RoomShop BuildRoomShop(eng::Transform& room, const home::RoomWalls& walls, const DecorationCatalogue& catalogue,
                       eng::SceneObject& homeScreen);

}  // namespace room
