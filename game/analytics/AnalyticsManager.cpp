/*
 * Collects events in one static queue and delivers them from Update. The static LogCustomEvent
 * calls only append, so they work before a hub exists. Start finds the services under the hub's
 * object, and Update holds the queue back until each one still alive reports itself up. After
 * that, each frame Deliver flattens every waiting event to a map of text and gives it to the
 * services in turn.
 */
#include "game/analytics/AnalyticsManager.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/BuildVersion.h"

namespace {

EventParamter Parameter(std::string key, EventParamter::Kind kind, std::string text) {
    return {std::move(key), kind, std::move(text)};
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char text[32];
    // to_chars writes no terminator, so the string is built from the range it filled.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

EventData& EventData::Add(std::string key, int32_t value) {
    eventParamters.push_back(Parameter(std::move(key), EventParamter::Kind::IntEventParamter, std::to_string(value)));
    return *this;
}
EventData& EventData::Add(std::string key, int64_t value) {
    eventParamters.push_back(Parameter(std::move(key), EventParamter::Kind::LongEventParamter, std::to_string(value)));
    return *this;
}
EventData& EventData::Add(std::string key, float value) {
    eventParamters.push_back(Parameter(std::move(key), EventParamter::Kind::FloatEventParamter, FloatText(value)));
    return *this;
}
EventData& EventData::AddDecimal(std::string key, double value) {
    char text[40];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as "0.3", not
    // "0.30000000000000004".
    std::snprintf(text, sizeof text, "%.15g", value);
    eventParamters.push_back(Parameter(std::move(key), EventParamter::Kind::DecimalEventParamter, text));
    return *this;
}
EventData& EventData::Add(std::string key, std::string value) {
    eventParamters.push_back(Parameter(std::move(key), EventParamter::Kind::StringEventParamter, std::move(value)));
    return *this;
}

void AnalyticsManager::LogCustomEvent(std::string_view eventName) { queue_.emplace_back(std::string(eventName)); }

void AnalyticsManager::LogCustomEvent(std::string_view eventName, std::string key, std::string value) {
    EventData event{std::string(eventName)};
    event.Add(std::move(key), std::move(value));
    queue_.push_back(std::move(event));
}

void AnalyticsManager::LogCustomEvent(std::string_view eventName, const EventParameters& parameters) {
    EventData event{std::string(eventName)};
    for (const auto& [key, value] : parameters) event.Add(key, value);
    queue_.push_back(std::move(event));
}

void AnalyticsManager::LogCustomEvent(EventData event) { queue_.push_back(std::move(event)); }

void AnalyticsManager::Reset() {
    queue_.clear();
    initialized_ = false;
}

void AnalyticsManager::Start() {
    world().scene.DontDestroyOnLoad(sceneObject());
    for (IAnalyticsService* service : sceneObject().GetComponentsInChildren<IAnalyticsService>(true)) {
        services_.emplace_back(service);
        // typeid on the dereferenced pointer names the concrete service class, not the interface.
        eng::LogDebug(TypeName(typeid(*service)) + " Registered as an Analytics Service");
    }
}

void AnalyticsManager::Update() {
    if (!started_) {
        // Waits, a frame at a time, for every service to be up.
        for (const eng::Ref<IAnalyticsService>& service : services_)
            if (service && !service->Initilized()) return;
        started_ = true;
        initialized_ = true;
        // This joins the back of the queue, so events queued during the wait are delivered before
        // "app_version".
        LogCustomEvent("app_version", "version", std::string(eng::kBuildVersion));
    }
    // Events queued while delivering wait for the next frame.
    for (size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
        // The event leaves the queue before delivery, so a service may queue more while it runs.
        // With three waiting and one added on the way, three go out now and the fourth next frame.
        const EventData event = std::move(queue_.front());
        queue_.pop_front();
        Deliver(event);
    }
}

void AnalyticsManager::Deliver(const EventData& event) {
    EventParameters parameters;
    // The kind is dropped here, and if a key was added twice the later value wins.
    for (const EventParamter& p : event.eventParamters) parameters[p.Key] = p.StringValue;
    for (const eng::Ref<IAnalyticsService>& ref : services_) {
        IAnalyticsService* service = ref.Get();
        // A service destroyed since Start leaves an empty reference and is passed over.
        if (!service) continue;
        if (parameters.empty())
            service->LogCustomEvent(event.eventName);
        else
            service->LogCustomEvent(event.eventName, parameters);
    }
}
