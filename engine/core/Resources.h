// Resources: templates and scenes registered by name and built in code. Instantiate builds a
// fresh copy each time, so every use starts from the template's initial state.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
class SceneObject;
class Transform;
class World;

class Resources {
public:
    // Fills a new root object (already named after the template) with children and components.
    using TemplateBuilder = std::function<void(SceneObject& root)>;
    using SceneBuilder = std::function<void(World& world)>;

    explicit Resources(Scene& scene) : scene_(scene) {}

    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;
    // A new copy of the template under `parent`, or null (and a log line) for an unknown name.
    SceneObject* Instantiate(std::string_view name, Transform* parent = nullptr);

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    const SceneBuilder* FindScene(std::string_view name) const;

private:
    Scene& scene_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
};

}  // namespace eng
