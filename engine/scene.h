// A scene: a named set of components, built by the scene's builder when it loads.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace engine {

class Scene {
  public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    /// Creates a component in this scene and runs its awake().
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned));
        return ref;
    }

    /// First live component of type T (or derived), or nullptr.
    template <class T>
    T* find() const {
        for (const auto& c : components_) {
            if (c->destroyed())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }

    std::size_t size() const { return components_.size(); }

  private:
    friend class Engine;
    void adopt(std::unique_ptr<Component> component);
    /// Takes out a component (for the persistent set), keeping it alive.
    std::unique_ptr<Component> take(Component* component);
    /// Runs onDestroy and deletes every component marked destroyed.
    void removeDestroyed();
    /// Runs onDestroy for every component still here and deletes them all.
    void clear();

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
