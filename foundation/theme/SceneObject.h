#pragma once

#include <string>
#include <utility>

namespace foundation {

// A storable reference to a scene by its name; converts to and from the name.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(std::string sceneName) : m_SceneName(std::move(sceneName)) {}
    SceneObject(const char* sceneName) : m_SceneName(sceneName) {}

    operator const std::string&() const { return m_SceneName; }
    const std::string& ToString() const { return m_SceneName; }

    bool operator==(const SceneObject&) const = default;

    std::string m_SceneName;
};

} // namespace foundation
