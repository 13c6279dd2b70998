#include "app/GameData.h"

#include "content/CameraViews.h"
#include "content/chores/ChoreTemplates.h"
#include "content/privacy/PrivacyNoticePanel.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/platform/Platform.h"
#include "game/analytics/StartAnalytics.h"
#include "game/localisation/LanguageFiles.h"
#include "game/localisation/LocalizationManager.h"
#include "game/publisher/PublisherCore.h"
#include "game/settings/RemoteVariables.h"
#include "game/settings/RemoteVariablesJson.h"
#include "game/utility/DataFile.h"

std::string LoadGameData(eng::World& world, const std::filesystem::path& assets, GameData& out) {
    const std::filesystem::path data = assets / "data";
    sounds::InstallGameSounds();  // before any SoundManager starts: it takes its clips then

    const std::filesystem::path rotationFile = data / "chore_rotation.json";
    const std::optional<std::string> text = ReadDataFile(rotationFile);
    if (!text) return DataFileError(rotationFile.string(), "", "cannot be read");
    ChoreRotation rotation;
    if (std::string error = ParseChoreRotation(*text, rotationFile.string(), rotation); !error.empty()) return error;
    content::RegisterChoreTemplates(world.resources);
    if (std::string error = CheckChoreTemplates(rotation, world.resources, rotationFile.string()); !error.empty())
        return error;

    // The settings live for the whole run, across scene loads.
    RemoteVariables& settings = *RemoteVariables::Instance();
    world.scene.DontDestroyOnLoad(settings.sceneObject());
    if (std::string error = LoadRemoteVariablesFile(data / "remote_variables.json", settings); !error.empty()) return error;
    // The publisher knows its records only once it has started, and a real one reports that
    // later than this load: the tunables it sends are taken when it does.
    eng::PublisherServices& publisher = *eng::Platform::Of(world).publisher;
    if (publisher.IsStarted())
        ApplyRemoteSettings(settings, publisher);
    else
        publisher.onInitialized.Add([&publisher, held = eng::Ref<RemoteVariables>(&settings)] {
            if (held) ApplyRemoteSettings(*held, publisher);
        });
    RegisterPrivacyNoticePanel(world.resources);
    StartPublisherCore(world);
    StartAnalytics(world);

    // The texts live for the whole run too. A table line that cannot be read, or a table that
    // is missing, is said in the log and the game plays on with English standing in for it.
    LocalizationManager& texts = *LocalizationManager::Instance();
    texts.languageFiles = ReadLanguageFiles(assets / "lang");
    texts.Initialize();

    CameraViews views;
    if (std::string error = LoadCameraViewsFile(data / "camera_views.json", views); !error.empty()) return error;

    DecorationCatalogue decorations;
    if (std::string error = LoadDecorationCatalogueFile(data / "room_decorations.json", decorations); !error.empty()) return error;

    out.rotation = std::move(rotation);
    out.views = views;
    out.decorations = std::move(decorations);
    return {};
}

std::string ChooseOuting(const std::vector<std::string>& kinds, ChoreRotation& rotation) {
    std::vector<CHORES_TASK> outing;
    for (const std::string& name : kinds) {
        const std::optional<CHORES_TASK> kind = ChoreTaskFromName(name);
        if (!kind || !rotation.ChoreSystemParents.contains(*kind)) {
            std::string known;
            for (const auto& [k, holder] : rotation.ChoreSystemParents) known.append(known.empty() ? "" : " ").append(ChoreTaskName(k));
            return "--chore: '" + name + "' is not a chore kind; the kinds are: " + known;
        }
        outing.push_back(*kind);
    }
    rotation.Outing = std::move(outing);
    return {};
}
