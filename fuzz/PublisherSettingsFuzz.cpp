// The publisher's downloaded settings file of any bytes: it never stops the game. A bad file is
// ignored (the shipped settings still apply) and the install record is still kept.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/platform/LocalPublisherServices.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("scrubbo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "assets" / "data");
        std::ofstream(folder / "assets" / "data" / "remote_settings.json") << R"({"shipped": 1})";
        return folder;
    }();
    static eng::FakeClock clock{eng::WallTime{}};
    QuietLog();
    const eng::PublisherFiles files = eng::PublisherFiles::In(root / "data", root / "assets");
    std::filesystem::create_directories(root / "data");
    std::ofstream(files.remoteSettings, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                                 static_cast<std::streamsize>(size));
    eng::LocalPublisherServices services(files, "1.0.0", clock);
    services.Start();
    FUZZ_CHECK(services.GetRemoteSetting("shipped").has_value());
    return 0;
}
