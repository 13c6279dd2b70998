// AnalyticsManager: a queued hub for custom events. Events are queued from anywhere (static
// calls); once every service found among the hub's children reports itself started, the hub
// says "app_version" and from then on hands each frame's waiting events, in order, to every
// service. The game registers no service, so its events stay in the game.
//
//   EventData e("shop_opened");
//   e.Add("coins", 1200);
//   AnalyticsManager::LogCustomEvent(std::move(e));
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One value of an event: its key, its kind and its value as decimal text.
struct EventParamter {
    enum class Kind { IntEventParamter, LongEventParamter, FloatEventParamter, StringEventParamter, DecimalEventParamter };
    std::string Key;
    Kind kind = Kind::StringEventParamter;
    std::string StringValue;
};

struct EventData {
    std::string eventName;
    std::vector<EventParamter> eventParamters;

    explicit EventData(std::string name = {}) : eventName(std::move(name)) {}
    EventData& Add(std::string key, int32_t value);
    EventData& Add(std::string key, int64_t value);
    EventData& Add(std::string key, float value);
    EventData& AddDecimal(std::string key, double value);  // a sum of money, say: kept to 15 digits
    EventData& Add(std::string key, std::string value);
    EventData& Add(std::string key, const char* value) { return Add(std::move(key), std::string(value)); }
};

using EventParameters = std::map<std::string, std::string, std::less<>>;

// A destination for the hub's events, as a component under the hub's object.
class IAnalyticsService : public eng::Component {
public:
    virtual bool Initilized() const = 0;
    virtual void LogCustomEvent(std::string_view eventName) = 0;
    virtual void LogCustomEvent(std::string_view eventName, const EventParameters& parameters) = 0;
};

class AnalyticsManager : public eng::Component {
public:
    void Start() override;
    void Update() override;

    static void LogCustomEvent(std::string_view eventName);
    static void LogCustomEvent(std::string_view eventName, std::string key, std::string value);
    static void LogCustomEvent(std::string_view eventName, const EventParameters& parameters);
    static void LogCustomEvent(EventData event);

    static bool IsInitialized() { return initialized_; }
    static size_t waiting() { return queue_.size(); }
    // Forgets the queue and the services, as at the start of a run.
    static void Reset();

private:
    void Deliver(const EventData& event);

    static inline std::deque<EventData> queue_;
    static inline bool initialized_ = false;
    std::vector<eng::Ref<IAnalyticsService>> services_;
    bool started_ = false;
};
