// UScreen and UScreenAnimation: what the UI manager asks of a screen, and of the component
// that animates a screen in and out. Each run calls its action when the animation is over.
#pragma once

#include <functional>

#include "game/ui/screens/DataBundle.h"

namespace UIScreenManager {

using Action = std::function<void()>;

class UScreen {
public:
    virtual ~UScreen() = default;
    virtual void PrepareForInAnimation(const DataBundle& hashtable) = 0;
    virtual void PrepareForOutAnimation(const DataBundle& hashtable) = 0;
    virtual void RunScreenInAnimation(const DataBundle& hashtable, Action action) = 0;
    virtual void RunScreenOutAnimation(const DataBundle& hashtable, Action action) = 0;
    virtual bool IsScreenActive() const = 0;
};

class UScreenAnimation {
public:
    virtual ~UScreenAnimation() = default;
    virtual void PrepareForInAnimation(UScreen& screen, const DataBundle& hashtable) = 0;
    virtual void PrepareForOutAnimation(UScreen& screen, const DataBundle& hashtable) = 0;
    virtual void RunScreenInAnimation(UScreen& screen, const DataBundle& hashtable, Action action) = 0;
    virtual void RunScreenOutAnimation(UScreen& screen, const DataBundle& hashtable, Action action) = 0;
};

}  // namespace UIScreenManager
