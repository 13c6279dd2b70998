// UI_Clock: a small text widget for chores that count time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UI_Clock : public eng::Component {
public:
    eng::Ref<eng::Text> taskMsg;
    eng::Ref<eng::Text> dayFinishText;

    void Enable() { sceneObject().SetActive(true); }
    void Disable() { sceneObject().SetActive(false); }
    void SetTimeText(const std::string& time) {
        if (taskMsg) taskMsg->text = time;
    }
    // Whatever is asked, the line is emptied: the day's end is told elsewhere.
    void SetDayFinishText(const std::string& /*txt*/) {
        if (dayFinishText) dayFinishText->text.clear();
    }
};
