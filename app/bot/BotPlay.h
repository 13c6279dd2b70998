// BotPlay: how the autoplay bot plays one chore kind. A play looks at the screen (the camera's
// rays, the HUD, the chore's own objects) and plans the finger's next strokes; the bot walks
// them through injected pointer input, as a finger would. Kinds without a play of their own are
// rubbed: every point of the screen whose ray meets the chore gets a pass.
//
// Adding a kind's play: write it in its own file in app/bot/, declare it below and give it a
// row in the table in BotPlay.cpp.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/CHORES_TASK.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng
class ChoreAbstractClass;

// One touch: down at the first point, through the others (stepFrames frames from one to the
// next, so a stroke of one point repeated is a hold), up after the last, unless keepDown holds
// the finger down for the next plan to carry on from where it is (a hold that watches a bar).
struct BotStroke {
    std::vector<glm::vec2> points;
    int stepFrames = 8;
    bool keepDown = false;
};

// What a play sees: the world, the chore in play, its root object (the holder's system), and
// how many plans this chore has had so far (a play can shift its aim from one to the next).
struct BotView {
    eng::World& world;
    const ChoreAbstractClass& chore;
    const eng::SceneObject& root;
    int round = 0;
};

// Plans the next strokes; an empty plan means nothing to do this frame (the bot asks again on
// the next one).
using BotPlayFn = std::vector<BotStroke> (*)(const BotView& view);

// The play for a kind: its own, or RubWhatIsSeen.
BotPlayFn BotPlayFor(CHORES_TASK kind);

// Rows across the screen, alternating direction, through every point whose ray meets the
// chore and not a UI element; each round shifts the grid a little so a small tool's gaps get
// their turn.
std::vector<BotStroke> RubWhatIsSeen(const BotView& view);

// Drags the spray gun so that its nozzle's aim sweeps the painted object (SprayPlay.cpp).
std::vector<BotStroke> SprayWhatIsSeen(const BotView& view);
// The room scrubs: the trailing tool led in rows over what shows of the surface (RoomScrubPlay.cpp).
std::vector<BotStroke> ScrubRoomRows(const BotView& view);
// The dragged tools: the tool is taken where it shows and led in rows over its surface.
std::vector<BotStroke> DragToolOverSurface(const BotView& view);
// The dish: steered by eye so the stream runs over all of it.
std::vector<BotStroke> SteerDishUnderStream(const BotView& view);
// Hand washing: the step buttons as they show, the soapy hands rubbed (HygienePlay.cpp).
std::vector<BotStroke> WashHands(const BotView& view);
// Flossing: through the food bits between the teeth (HygienePlay.cpp).
std::vector<BotStroke> FlossTeeth(const BotView& view);
// Pours breakfast: holds the finger down and slides the stream over the target (PourPlay.cpp).
std::vector<BotStroke> PourPlay(const BotView& view);
// Feeds the dog: holds the packet over the sliding bowl (PetPlay.cpp).
std::vector<BotStroke> DogFoodPlay(const BotView& view);
// Walks the dog: holds the leash handle on the side that keeps the dog on the path (PetPlay.cpp).
std::vector<BotStroke> DogWalkPlay(const BotView& view);

// The sofa: the hairs in sight, then the dusty fabric facing the camera (SofaPlay.cpp).
std::vector<BotStroke> VacuumWhatIsSeen(const BotView& view);

// The heat bars: hold while the marker is short of the red, lift before it gets there.
std::vector<BotStroke> HoldToHeat(const BotView& view);

// The recipes: carry the ingredient the highlighted slot shows from the shelf to the drop spot.
std::vector<BotStroke> CarryByRecipe(const BotView& view);

// The cutter: slide the finger down the screen.
std::vector<BotStroke> PushDown(const BotView& view);
// Drags a sock (glove, shoe) into the circle and then its twin onto it (SockPlay.cpp).
std::vector<BotStroke> MatchSocksByEye(const BotView& view);
// Taps the mosquitoes where they show, one tap a swing (MosquitoPlay.cpp).
std::vector<BotStroke> SwatWhatFlies(const BotView& view);
// Holds the sewing machine on its path while no blade or roller is about to cross it (SewPlay.cpp).
std::vector<BotStroke> SewAroundTheObstacles(const BotView& view);
// Swipes the bulb out and the new one in, then taps the pull switch (BulbPlay.cpp).
std::vector<BotStroke> SwipeBulbThenPull(const BotView& view);
// Leads the rake or the pool net under the leaves still lying (RakePlay.cpp).
std::vector<BotStroke> StrokeUnderLeaves(const BotView& view);
// Pours from the can and steers it over the sliding plant (WaterPlay.cpp).
std::vector<BotStroke> SteerCanOverPlant(const BotView& view);
// Drags the robot vacuum towards the nearest piece it sees (RobotPlay.cpp).
std::vector<BotStroke> DriveRobotToPieces(const BotView& view);
// Holds the on-screen joystick and pushes it toward the nearest uncut grass (LawnPlay.cpp).
std::vector<BotStroke> SteerMowerByJoystick(const BotView& view);
