/*
 * Turns a constant table into the list of mission objects. Each row pairs a function that creates
 * one kind of mission with the title key and reward that kind is to carry, and MakeMissionList
 * walks the rows from top to bottom, creating and filling one object per row.
 */
#include "content/missions/MissionList.h"

#include "game/missions/MissionKinds.h"

namespace missions {
namespace {

using Make = std::unique_ptr<MissionScript> (*)();
// Gives every kind the same plain function signature, so that the table can hold a pointer to it
// and no mission exists until the list is made.
template <class Kind>
std::unique_ptr<MissionScript> New() {
    return std::make_unique<Kind>();
}

struct MissionAsset {
    Make make;
    const char* title;
    MissionRewardType reward;
    float amount;
};

constexpr MissionRewardType kCoins = MissionRewardType::Coins;
constexpr MissionRewardType kKeys = MissionRewardType::Keys;

// The order of the rows is the order of the list; the numbers in the type names play no part in
// it. To add a mission, add a row where it should be offered.
const MissionAsset kMissions[] = {
    {New<Mission1>, "mission_finish_chores", kCoins, 500},
    {New<Mission5>, "mission_perfect_chores", kCoins, 1500},
    {New<Mission9>, "mission_hygiene_chore", kKeys, 1},
    {New<Mission31>, "mission_boy_chores", kCoins, 1000},
    {New<Mission16>, "mission_girl_chores", kCoins, 1000},
    {New<Mission25>, "mission_stove_twice", kCoins, 800},
    {New<Mission8>, "mission_skip_chore", kCoins, 300},
    {New<Mission6>, "mission_claim_gift", kKeys, 1},
    {New<Mission7>, "mission_own_keys", kCoins, 2000},
    {New<Mission10>, "mission_good_chores", kCoins, 1500},
    {New<Mission13>, "mission_ears_teeth", kCoins, 800},
    {New<Mission14>, "mission_paint_polish", kCoins, 800},
    {New<Mission21>, "mission_toast_bake", kCoins, 800},
    {New<Mission28>, "mission_juice_chop", kCoins, 800},
    {New<Mission30>, "mission_nose_hands", kCoins, 800},
    {New<Mission12>, "mission_fast_set", kKeys, 2},
    {New<Mission23>, "mission_skip_three", kKeys, 1},
    {New<Mission24>, "mission_collect_coins", kKeys, 3},
    {New<Mission22>, "mission_hygiene_videos", kCoins, 1000},
    {New<Mission20>, "mission_triple_keys", kCoins, 500},
    {New<Mission26>, "mission_double_xp", kCoins, 500},
    {New<Mission15>, "mission_refresh", kCoins, 300},
    {New<Mission27>, "mission_play_time", kCoins, 1500},
    {New<Mission29>, "mission_five_gifts", kKeys, 2},
    {New<Mission2>, "mission_buy_wallpaper", kCoins, 1000},
    {New<Mission3>, "mission_buy_furniture", kCoins, 1000},
    {New<Mission4>, "mission_unlock_costume", kKeys, 2},
    {New<Mission11>, "mission_decorate_half", kKeys, 3},
    {New<Mission17>, "mission_plumber", kKeys, 3},
    {New<Mission18>, "mission_decorate_most", kKeys, 3},
    {New<Mission19>, "mission_all_costumes", kKeys, 5},
};

}  // namespace

// Each call makes new objects that the caller owns. The first row, for example, becomes a Mission1
// titled "mission_finish_chores" with a reward of 500 coins.
std::vector<std::unique_ptr<MissionScript>> MakeMissionList() {
    std::vector<std::unique_ptr<MissionScript>> list;
    for (const MissionAsset& asset : kMissions) {
        std::unique_ptr<MissionScript> mission = asset.make();
        mission->MissionTitleKey = asset.title;
        mission->missionRewardType = asset.reward;
        mission->RewardAmount = asset.amount;
        list.push_back(std::move(mission));
    }
    return list;
}

}  // namespace missions
