// Single instances: the process-wide objects (the server object, the client's
// connection, the console's connection) and the one manager of each scene.
//
// `InstanceSlot<T>` is the slot itself: at most one T is registered at a time.
// `SingleInstance<T>` puts a component in its slot and keeps it across scene loads:
//
//   class ServerCode : public Component, public SingleInstance<ServerCode> {
//       void awake() override { if (!claimInstance(this)) return; ... }
//   };
//
// A second copy either removes itself at once (the default) or, with
// `SecondCopy::StaysUnregistered`, lives on unregistered until its scene ends.
#pragma once

#include <cstdint>

namespace engine {

/// One process-wide slot for a T. Main thread only.
template <class T>
class InstanceSlot {
  public:
    /// The registered object, or nullptr.
    static T* Instance() { return instance_; }
    /// Counts registrations, so a holder can tell "the same object is still there"
    /// from "another one took its place".
    static std::uint64_t Generation() { return generation_; }
    /// False (and nothing changes) while another object holds the slot.
    static bool Register(T* object) {
        if (instance_ != nullptr && instance_ != object)
            return false;
        if (instance_ != object) {
            instance_ = object;
            ++generation_;
        }
        return true;
    }
    /// Clears the slot if `object` holds it.
    static void Unregister(const T* object) {
        if (instance_ == object)
            instance_ = nullptr;
    }

  private:
    static inline T* instance_ = nullptr;
    static inline std::uint64_t generation_ = 0;
};

enum class SecondCopy { RemovesItself, StaysUnregistered };

/// The single-instance rule of a component: the first one alive becomes `Instance()`
/// and survives scene loads. `T` derives from Component and from this class.
template <class T>
class SingleInstance {
  public:
    static T* Instance() { return InstanceSlot<T>::Instance(); }

  protected:
    /// Returns false when another instance already exists; that copy then destroys
    /// itself or, as `copy` says, stays without being registered.
    bool claimInstance(T* self, SecondCopy copy = SecondCopy::RemovesItself) {
        if (!InstanceSlot<T>::Register(self)) {
            if (copy == SecondCopy::RemovesItself)
                self->destroy();
            return false;
        }
        owner_ = this;
        self->dontDestroyOnLoad();
        return true;
    }
    /// True while this object is the registered instance.
    bool holdsInstance() const { return owner_ == this; }
    /// Gives up the slot early (from onDestroy, say); the destructor does it anyway.
    void releaseInstance() {
        if (owner_ != this)
            return;
        // Compared through the base address: in the destructor the T part is already
        // gone, so casting `this` down to T* would be undefined.
        InstanceSlot<T>::Unregister(InstanceSlot<T>::Instance());
        owner_ = nullptr;
    }
    ~SingleInstance() { releaseInstance(); }

  private:
    static inline const SingleInstance* owner_ = nullptr;
};

}  // namespace engine
