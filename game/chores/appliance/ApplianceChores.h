// The appliances that are wiped and nothing more, each with its loop sound and the vertices
// it may leave dirty at 100 %. The refrigerator, which also pushes props, is FridgeSystem.
#pragma once

#include "game/chores/appliance/ApplianceWipeChore.h"

class CoffeeHeaterSys final : public ApplianceWipeChore {
public:
    CoffeeHeaterSys() : ApplianceWipeChore({.loopClip = 15, .margin = 200}) {}
};

// Every vertex a finger can reach must be clean.
class DesktopSystem final : public ApplianceWipeChore {
public:
    DesktopSystem() : ApplianceWipeChore({.loopClip = 15, .margin = 0}) {}
};

class PrinterSys final : public ApplianceWipeChore {
public:
    PrinterSys() : ApplianceWipeChore({.loopClip = 15, .margin = 850}) {}
};

class WashMachineSystem final : public ApplianceWipeChore {
public:
    WashMachineSystem() : ApplianceWipeChore({.loopClip = 6, .margin = 758}) {}
};

class WaterDespSys final : public ApplianceWipeChore {
public:
    WaterDespSys() : ApplianceWipeChore({.loopClip = 6, .margin = 38}) {}
};
