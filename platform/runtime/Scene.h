#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::runtime {

class Runtime;
class SceneObject;

// One loaded scene: a name and its root objects, in draw order. The runtime's scene manager owns
// scenes; a builder fills a new one when it is loaded.
class Scene {
public:
    ~Scene();

    const std::string& Name() const { return name; }
    Runtime& GetRuntime() const { return runtime; }

    SceneObject& CreateObject(std::string objectName);
    size_t RootCount() const { return roots.size(); }
    SceneObject& GetRoot(size_t index) const { return *roots[index]; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    friend class SceneObject;
    friend class SceneManager;

    Scene(Runtime& runtime, std::string name);

    std::unique_ptr<SceneObject> TakeRoot(const SceneObject& root);
    void AddRoot(std::unique_ptr<SceneObject> root);

    Runtime& runtime;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace platform::runtime
