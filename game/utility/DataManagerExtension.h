// DataManagerExtension: named settings over DataManager's store, each a getter and setter pair.
#pragma once

#include <cstdint>

#include "game/utility/DataManager.h"

class DataManagerExtension {
public:
    static int32_t COIN() { return DataManager::GetInt("user_coin", 0); }
    static void COIN(int32_t coins) { DataManager::SetInt("user_coin", coins); }

    static bool SOUND() { return DataManager::GetBool("sound", true); }
    static void SOUND(bool on) { DataManager::SetBool("sound", on); }
};
