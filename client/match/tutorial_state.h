// What the match controller asks of the guided tour.
//
// The tour registers itself in `engine::InstanceSlot<MatchTour>` while it lives; with
// none registered the tour is off.
#pragma once

#include "engine/single_instance.h"

namespace match {

class MatchTour {
  public:
    virtual ~MatchTour() = default;
    /// The tour runs: the chat box stays shut and the claim buttons play its script.
    virtual bool guideActive() const = 0;
    /// The bozorgzade button was pressed during the tour: it shows its scripted claim
    /// instead of sending.
    virtual void BozorgzadeTapped() = 0;
};

namespace TutorialState {
inline MatchTour* tour() {
    return engine::InstanceSlot<MatchTour>::Instance();
}
inline bool guideActive() {
    MatchTour* t = tour();
    return t != nullptr && t->guideActive();
}
}  // namespace TutorialState

}  // namespace match
