// A scene manager's hold on its registry slot: the first manager of a kind takes the
// slot, a second one made meanwhile is refused (and removes itself), and the holder
// gives the slot back when the manager is destroyed or goes away.
#pragma once

#include "client/net/scene_registry.h"

namespace lobby {

template <class Interface>
class SceneSlot {
  public:
    SceneSlot() = default;
    SceneSlot(const SceneSlot&) = delete;
    SceneSlot& operator=(const SceneSlot&) = delete;
    ~SceneSlot() { release(); }

    /// Takes the slot for `manager`; false when another manager holds it.
    bool take(Interface* manager) {
        manager_ = manager;
        held_ = client::SceneRegistry<Interface>::Register(manager);
        return held_;
    }
    void release() {
        if (held_)
            client::SceneRegistry<Interface>::Unregister(manager_);
        held_ = false;
    }
    bool held() const { return held_; }

    /// The registered manager of this kind as `Manager`, or nullptr.
    template <class Manager>
    static Manager* Instance() {
        return dynamic_cast<Manager*>(client::SceneRegistry<Interface>::Instance());
    }

  private:
    Interface* manager_ = nullptr;
    bool held_ = false;
};

}  // namespace lobby
