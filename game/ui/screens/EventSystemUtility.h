// EventSystemUtility: switches the running world's UI input on and off (the UI manager does
// so while one screen gives way to another).
#pragma once

class EventSystemUtility {
public:
    static void SetActiveInput(bool active);
};
