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

#include <cstdint>

#include "client/net/dispatch_table.h"

namespace client {

template <class Manager>
class SceneRegistry {
  public:
    /// The registered manager, or nullptr while its scene is not loaded.
    static Manager* Instance() { return instance_; }
    /// Counts registrations, so a holder can tell "the same manager is still there"
    /// from "another one took its place".
    static std::uint64_t Generation() { return generation_; }

    /// False (and nothing changes) while another manager of this kind is registered.
    static bool Register(Manager* manager) {
        if (instance_ != nullptr && instance_ != manager)
            return false;
        if (instance_ != manager) {
            instance_ = manager;
            ++generation_;
        }
        return true;
    }
    /// Clears the slot if `manager` holds it.
    static void Unregister(Manager* manager) {
        if (instance_ == manager)
            instance_ = nullptr;
    }

  private:
    static inline Manager* instance_ = nullptr;
    static inline std::uint64_t generation_ = 0;
};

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
