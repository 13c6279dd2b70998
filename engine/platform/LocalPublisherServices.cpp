// Publisher services from local files: remote settings and the install record.
#include "engine/platform/LocalPublisherServices.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/IsoTime.h"

namespace eng {
namespace {

using nlohmann::json;

// The whole file, or nothing when it does not exist or cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through a temporary file and a rename, so that a crash halfway leaves the old file whole.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// Deeper than any record the publisher sends; writing a record back out recurses per level, so
// a file of a million nested brackets would otherwise overflow the stack.
constexpr int kMaxSettingsDepth = 64;
struct TooDeep {};

std::optional<std::string> StringMember(const json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

PublisherFiles PublisherFiles::In(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder) {
    return {dataFolder / "remote_settings.json", assetsFolder / "data" / "remote_settings.json",
            dataFolder / "install.json"};
}

void LocalPublisherServices::Start() {
    if (started_) return;
    // The downloaded file first: a record it holds hides the shipped one of the same name.
    LoadSettings(files_.remoteSettings);
    LoadSettings(files_.shippedSettings);
    LoadOrWriteInstall();
    started_ = true;
    onInitialized.Raise();
}

std::optional<std::string> LocalPublisherServices::GetRemoteSetting(std::string_view name) const {
    if (!started_) return std::nullopt;
    const auto found = settings_.find(name);
    if (found == settings_.end()) return std::nullopt;
    return found->second;
}

void LocalPublisherServices::LoadSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return;  // nothing downloaded yet (or nothing shipped): nothing to add
    // The downloaded file is outside input: whatever is wrong with it, it is ignored, never fatal.
    json root;
    try {
        root = json::parse(*text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxSettingsDepth) throw TooDeep{};
            return true;
        });
    } catch (const json::parse_error& e) {
        Log("remote settings " + file.string() + " are malformed at byte " + std::to_string(e.byte) + "; ignored");
        return;
    } catch (const json::exception& e) {
        Log("remote settings " + file.string() + " are unusable (" + e.what() + "); ignored");
        return;
    } catch (const TooDeep&) {
        Log("remote settings " + file.string() + " nest deeper than " + std::to_string(kMaxSettingsDepth) + " levels; ignored");
        return;
    }
    if (!root.is_object()) {
        Log("remote settings " + file.string() + " are not a JSON object of named records; ignored");
        return;
    }
    for (const auto& [name, value] : root.items()) settings_.emplace(name, value.dump());  // earlier files win
}

void LocalPublisherServices::LoadOrWriteInstall() {
    if (const std::optional<std::string> text = ReadFile(files_.install)) {
        const json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
        const std::optional<std::string> date = StringMember(root, "date");
        const std::optional<std::string> version = StringMember(root, "version");
        const std::optional<WallTime> when = date ? ParseIsoUtc(*date) : std::nullopt;
        if (when && version) {
            installDate_ = *when;
            installVersion_ = *version;
            return;
        }
        Log("install record " + files_.install.string() + " is unreadable; starting a new one");
    }
    // Kept to the millisecond the file holds, so the date reads the same after a restart.
    installDate_ = std::chrono::floor<std::chrono::milliseconds>(clock_.NowUtc());
    installVersion_ = version_;
    const json record = {{"date", FormatIsoUtc(installDate_)}, {"version", installVersion_}};
    if (!WriteFileAtomically(files_.install, record.dump(2) + "\n"))
        Log("could not write the install record " + files_.install.string() + "; the next start will write it again");
}

}  // namespace eng
