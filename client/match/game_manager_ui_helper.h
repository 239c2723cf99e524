// `GameManagerUIHelper`: the countdowns of the pop-ups that wait for a decision (the
// target choice 7, the exchange picker 9, the new-turn menu 10, the decision board 12)
// and the headers of the target choice and the exchange picker.
//
// A reset shows "20 ثانیه" and starts the count; once a second the count becomes the
// seconds left before the state's deadline (`expiretTime`) by the server clock, minus
// one, as "N ثانیه ". A deadline that has passed stops the count where it stood. Every
// message the client sends or handles, but 20 and 38, stops every count
// (`resetActivation`); the next decision's handler resets the one it needs. The count
// only informs: the server applies the default outcome on its own timer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/match/match_popups.h"

namespace match {

class GameManager;

class GameManagerUIHelper {
  public:
    explicit GameManagerUIHelper(GameManager& owner) : owner_(owner) {}

    void ResetType7();
    void ReadyPopupType7_killer();
    void ReadyPopupType7_Farmande();
    void ReadyPopupType7_strako(bool forced);
    void ReadyPopupType7_strakoForced() { ReadyPopupType7_strako(true); }
    void ReadyPopupType7_strakoChosen() { ReadyPopupType7_strako(false); }
    void ResetType9();
    void ReadyPopupType9_Safir();
    void ResetType10();
    void ResetType12();

    void resetActivation() { active_.fill(false); }
    /// The one-second step; `frameTime` is the frame clock in seconds.
    void update(double frameTime);
    bool active(PopupType type) const;

  private:
    void start(PopupType type);
    CountdownView& view(PopupType type);
    /// The local player's seat number, avatar and a picture from its record.
    void fillHeader(PickerHeader& header, const std::vector<std::string>* faces, bool cardBack);

    GameManager& owner_;
    std::array<bool, 4> active_{};  // 7, 9, 10, 12
    int _type1Timer = 20;
    double nextTime_ = 0;
};

}  // namespace match
