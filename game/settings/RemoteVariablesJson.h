// RemoteVariablesJson: the two ways RemoteVariables get their values from outside.
//
// The data file (assets/data/remote_variables.json) is one JSON object holding any of the
// settings by name, e.g. {"IsFailStateEnabled": true, "FailStateTimer": 60}. It is ours, so
// it is checked strictly: an unknown name, a value of the wrong type or an unusable value is
// an error, and then nothing is changed.
//
// The publisher's remote settings arrive one by one as JSON texts (a text setting as a JSON
// string, "\"2,4\""). They cannot stop the game, so an unusable one is logged and ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class PublisherServices;
}
class RemoteVariables;

// The error line (file, entry, problem), or empty when the file was good and applied.
std::string LoadRemoteVariables(std::string_view text, std::string_view fileName, RemoteVariables& into);
std::string LoadRemoteVariablesFile(const std::filesystem::path& path, RemoteVariables& into);

// The names of the settings, for the publisher's services to fetch.
std::span<const std::string_view> RemoteSettingNames();
// Applies the remote text of setting `name`: true when it was applied. No text (the setting
// was not delivered) and names that are not ours leave everything as it was, silently.
bool ApplyRemoteSetting(RemoteVariables& into, std::string_view name, const std::optional<std::string>& jsonText);
// Every setting the publisher's services deliver; for when they report themselves started.
void ApplyRemoteSettings(RemoteVariables& into, const eng::PublisherServices& publisher);
