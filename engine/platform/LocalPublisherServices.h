// LocalPublisherServices: publisher services from local files, for the desktop build. Remote
// settings come from a file in the data folder where a download would leave them, and any
// record missing there from the copy shipped with the game. The install record is a small
// JSON file in the data folder, written on the first start and only read after that.
#pragma once

#include <filesystem>

#include "engine/platform/PublisherServices.h"

namespace eng {

struct PublisherFiles {
    std::filesystem::path remoteSettings;   // <data>/remote_settings.json
    std::filesystem::path shippedSettings;  // <assets>/data/remote_settings.json
    std::filesystem::path install;          // <data>/install.json

    static PublisherFiles In(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder);
};

class LocalPublisherServices final : public PublisherServices {
public:
    // `version` is what a first start records; `clock` dates it.
    LocalPublisherServices(PublisherFiles files, std::string version, const Clock& clock)
        : files_(std::move(files)), version_(std::move(version)), clock_(clock) {}

    void Start() override;
    bool IsStarted() const override { return started_; }
    std::optional<std::string> GetRemoteSetting(std::string_view name) const override;
    WallTime InstallDate() const override { return installDate_; }
    std::string InstallVersion() const override { return installVersion_; }

private:
    void LoadSettings(const std::filesystem::path& file);
    void LoadOrWriteInstall();

    PublisherFiles files_;
    std::string version_;
    const Clock& clock_;
    bool started_ = false;
    std::map<std::string, std::string, std::less<>> settings_;  // name -> JSON text
    WallTime installDate_{};
    std::string installVersion_;
};

}  // namespace eng
