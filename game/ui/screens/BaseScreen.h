// BaseScreen: a screen the UI manager can switch to: a root object shown on the way in and
// hidden on the way out, with the root's UScreenAnimation (if any) run after either.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/screens/UScreen.h"

namespace UIScreenManager {

class BaseScreen : public eng::Component, public UScreen {
public:
    eng::Ref<eng::SceneObject> screenRoot;  // null: the screen's own object

    bool IsScreenActive() const override;
    void PrepareForInAnimation(const DataBundle&) override {}
    void PrepareForOutAnimation(const DataBundle&) override {}
    void RunScreenInAnimation(const DataBundle& hashtable, Action action) override;
    void RunScreenOutAnimation(const DataBundle& hashtable, Action action) override;

protected:
    eng::SceneObject& Root() const;
};

}  // namespace UIScreenManager
