/*
 * Maps names to builder functions, with one table for templates and one for scenes. Instantiate
 * creates a root object and has the template's builder fill it, while FindScene only hands the
 * builder back for the caller to run. Registering a name again replaces its builder.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

void Resources::Register(std::string name, TemplateBuilder builder) { templates_[std::move(name)] = std::move(builder); }

bool Resources::Has(std::string_view name) const { return templates_.find(name) != templates_.end(); }

std::vector<std::string> Resources::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : templates_) names.push_back(name);
    return names;
}

SceneObject* Resources::Instantiate(std::string_view name, Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log("no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    BuildScope build(scene_);
    SceneObject& root = scene_.CreateObject(std::string(name), parent);
    it->second(root);
    return &root;
}

void Resources::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Resources::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// The pointer survives the registration of other names, because map nodes do not move.
const Resources::SceneBuilder* Resources::FindScene(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

}  // namespace eng
