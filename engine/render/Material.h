// Material: how a surface looks. A base colour ("_Color"), named textures and values, and
// keywords that switch effects on ("_EMISSION" adds the emission colour). Two textures named
// "_TexA" (dirty) and "_TexB" (clean) are blended by the vertex colour's red channel, which is
// what dirt painting writes. Plain data: the renderer reads it every frame.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace eng {

class Material {
public:
    static std::shared_ptr<Material> Make(glm::vec4 color = {1, 1, 1, 1});

    std::string name;
    glm::vec4 color{1.0f};          // "_Color"
    glm::vec4 emissionColor{0.0f};  // "_EmissionColor": added to the lit colour while "_EMISSION" is on
    bool transparent = false;       // blended over what is behind it, drawn after opaque things

    // "_Color" and "_EmissionColor" are the fields above; other names are kept for the game.
    void SetColor(std::string_view name, glm::vec4 value);
    glm::vec4 GetColor(std::string_view name) const;

    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);  // null removes
    const std::shared_ptr<const Texture>& GetTexture(std::string_view name) const;  // null when unset
    bool HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

private:
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::set<std::string, std::less<>> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
