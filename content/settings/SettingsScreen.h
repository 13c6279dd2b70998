// SettingsScreen: the settings screen built in code: a card over the home scene with the
// sound and vibration switches, the language button (the current flag) that opens the list of
// seven languages, privacy, rating, help and sharing, and a close cross. Hidden when built.
#pragma once

#include "engine/core/Scene.h"

class UI_Settings;

UI_Settings& BuildSettingsScreen(eng::Scene& scene);
