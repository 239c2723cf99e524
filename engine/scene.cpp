/*
 * Carries a scene's components from adoption to deletion. A component is tied to the engine and
 * given its own routine scheduler before its awake() runs. It leaves either through take(), which
 * hands ownership to the caller, or through removeDestroyed() or clear(), which call onDestroy and
 * then delete it.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::~Scene() {
    clear();
}

void Scene::adopt(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->engine_ = &engine_;
    c->routines_ = std::make_unique<RoutineScheduler>(engine_.frameClock());
    const bool isPersistentScene = this == engine_.persistent_.get();
    if (isPersistentScene)
        c->persistent_ = true;
    // The move changes only who owns the component, not its address, so c can still be used below.
    components_.push_back(std::move(component));
    if (c->persistent_ && !isPersistentScene)
        engine_.makePersistent(c);

    Engine::BusyScope busy(engine_);
    c->awake();
}

std::unique_ptr<Component> Scene::take(Component* component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() != component)
            continue;
        std::unique_ptr<Component> owned = std::move(*it);
        components_.erase(it);
        return owned;
    }
    return nullptr;
}

void Scene::removeDestroyed() {
    // onDestroy may destroy more components; they go in the next pass.
    for (;;) {
        std::vector<std::unique_ptr<Component>> gone;
        for (auto it = components_.begin(); it != components_.end();) {
            if ((*it)->destroyed_ && !(*it)->removed_) {
                // Moved out of components_ before the callbacks, so an onDestroy that adds a
                // component here cannot disturb the loop over gone.
                gone.push_back(std::move(*it));
                it = components_.erase(it);
            } else {
                ++it;
            }
        }
        if (gone.empty())
            return;
        // Every onDestroy runs before any deletion, so one may still use another.
        for (const auto& c : gone) {
            c->removed_ = true;
            c->onDestroy();
        }
    }
}

void Scene::clear() {
    // onDestroy may add components here; keep going until none is left.
    while (!components_.empty()) {
        std::vector<std::unique_ptr<Component>> gone;
        gone.swap(components_);
        // Marks the whole batch and stops its routines before the first onDestroy, so each
        // callback finds the others already marked destroyed.
        for (const auto& c : gone) {
            c->destroyed_ = true;
            c->stopAllRoutines();
        }
        for (const auto& c : gone) {
            if (c->removed_)
                continue;
            c->removed_ = true;
            c->onDestroy();
        }
    }
}

}  // namespace engine
