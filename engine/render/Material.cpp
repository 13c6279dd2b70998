#include "engine/render/Material.h"

namespace eng {

MaterialPtr Material::Make(glm::vec4 color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
}

void Material::SetColor(std::string_view name, glm::vec4 value) {
    if (name == "_Color") {
        color = value;
    } else if (name == "_EmissionColor") {
        emissionColor = value;
    } else if (auto it = colors_.find(name); it != colors_.end()) {
        it->second = value;
    } else {
        colors_.emplace(std::string(name), value);
    }
}

glm::vec4 Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    if (name == "_EmissionColor") return emissionColor;
    const auto it = colors_.find(name);
    return it != colors_.end() ? it->second : glm::vec4(0.0f);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    const auto it = textures_.find(name);
    if (!texture) {
        if (it != textures_.end()) textures_.erase(it);
    } else if (it != textures_.end()) {
        it->second = std::move(texture);
    } else {
        textures_.emplace(std::string(name), std::move(texture));
    }
}

const std::shared_ptr<const Texture>& Material::GetTexture(std::string_view name) const {
    static const std::shared_ptr<const Texture> none;
    const auto it = textures_.find(name);
    return it != textures_.end() ? it->second : none;
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : fallback;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

}  // namespace eng
