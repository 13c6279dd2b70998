// PublisherServices: what the game's publisher provides once started: remote settings (named
// JSON records that tune the game without a new build) and the install record (when and at
// which version the game was first started).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/platform/BuildVersion.h"

namespace eng {

class PublisherServices {
public:
    virtual ~PublisherServices() = default;
    // Raises onInitialized (on the game thread) when done; a second call does nothing.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    // The JSON text of the named record, or empty when there is none (or before Start).
    virtual std::optional<std::string> GetRemoteSetting(std::string_view name) const = 0;
    virtual WallTime InstallDate() const = 0;
    virtual std::string InstallVersion() const = 0;

    Event<> onInitialized;
};

class FakePublisherServices final : public PublisherServices {
public:
    void Start() override {
        if (started) return;
        started = true;
        onInitialized.Raise();
    }
    bool IsStarted() const override { return started; }
    std::optional<std::string> GetRemoteSetting(std::string_view name) const override {
        const auto found = remoteSettings.find(name);
        if (!started || found == remoteSettings.end()) return std::nullopt;
        return found->second;
    }
    WallTime InstallDate() const override { return installDate; }
    std::string InstallVersion() const override { return installVersion; }

    bool started = false;
    std::map<std::string, std::string, std::less<>> remoteSettings;  // name -> JSON text
    WallTime installDate{};
    std::string installVersion = kBuildVersion;
};

}  // namespace eng
