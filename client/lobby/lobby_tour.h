// What the lobby scenes ask of the guided tour.
//
// The tour registers itself in `engine::InstanceSlot<LobbyTour>` while it lives; with
// none registered the home screen and the room choice behave as without a tour. Each
// hook acts only while the tour runs, so the scenes call them unconditionally.
#pragma once

#include "engine/single_instance.h"

namespace lobby {

/// The tour's pointers on the lobby screens.
struct TourPointers {
    bool homeStart = false;     // the home screen's online-game button
    bool roomBeginner = false;  // the room choice's beginner card
    bool roomRules = false;     // the room choice's rules button
};

class LobbyTour {
  public:
    virtual ~LobbyTour() = default;
    /// The home screen started.
    virtual void HomeScreenStarted() = 0;
    /// The online-game button, before the room choice loads.
    virtual void OnlineGameButton() = 0;
    /// The room choice's rules button, and the rules brief closing.
    virtual void RulesButton() = 0;
    virtual void RulesClosed() = 0;
    /// A room-type card; true when the tour took the touch (it then pays nothing, checks
    /// nothing and starts no matchmaking).
    virtual bool RoomTypeTouched() = 0;
    virtual TourPointers Pointers() const = 0;
};

inline LobbyTour* CurrentTour() {
    return engine::InstanceSlot<LobbyTour>::Instance();
}

}  // namespace lobby
