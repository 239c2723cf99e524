// Where scene managers make themselves known to the connection.
//
// One slot per manager kind, process-wide, as each scene has a single manager:
//
//   class InComeManager : public engine::Component, public client::LoginSceneManager {
//       void awake() override { client::SceneRegistry<LoginSceneManager>::Register(this); }
//       void onDestroy() override { client::SceneRegistry<LoginSceneManager>::Unregister(this); }
//   };
//
// A manager must unregister before it goes away; `ScopedSceneRegistration` does
// both ends for objects whose lifetime is a scope.
#pragma once

#include "client/net/dispatch_table.h"
#include "engine/single_instance.h"

namespace client {

/// The slot of one manager kind: Instance(), Generation(), Register(), Unregister().
template <class Manager>
using SceneRegistry = engine::InstanceSlot<Manager>;

/// Registers in the constructor, unregisters in the destructor.
template <class Manager>
class ScopedSceneRegistration {
  public:
    explicit ScopedSceneRegistration(Manager* manager)
        : manager_(manager), registered_(SceneRegistry<Manager>::Register(manager)) {}
    ~ScopedSceneRegistration() {
        if (registered_)
            SceneRegistry<Manager>::Unregister(manager_);
    }
    ScopedSceneRegistration(const ScopedSceneRegistration&) = delete;
    ScopedSceneRegistration& operator=(const ScopedSceneRegistration&) = delete;
    bool registered() const { return registered_; }

  private:
    Manager* manager_;
    bool registered_;
};

/// The scene slot of a dispatch row for the scene whose manager is `Manager`.
template <class Manager>
SceneSlot SceneOf(const char* sceneName) {
    return SceneSlot{sceneName, [] { return SceneRegistry<Manager>::Instance() != nullptr; }};
}

}  // namespace client
