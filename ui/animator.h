// Animator: the parameters of an animation controller, kept as plain state.
//
// Screens set triggers ("show", "hide", "s3") and bools ("isActive"); what the artwork
// does with them is the renderer's business, and tests read them back here. A trigger
// stays set until something consumes or resets it, as in an animation state machine.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "ui/widget.h"

namespace ui {

class Animator : public Widget {
  public:
    using Widget::Widget;

    /// Sets a trigger and records it in the history.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    bool isTriggerSet(std::string_view trigger) const;
    /// Clears a set trigger; true when it was set (how an animation would take it).
    bool consumeTrigger(std::string_view trigger);
    /// The triggers set so far, oldest first; the newest `kHistoryLength` are kept.
    const std::deque<std::string>& triggerHistory() const { return history_; }
    /// The trigger set last, or "" when none was.
    std::string lastTrigger() const { return history_.empty() ? std::string() : history_.back(); }
    static constexpr std::size_t kHistoryLength = 64;

    void setBool(std::string_view parameter, bool value);
    /// A bool never set reads false.
    bool getBool(std::string_view parameter) const;

  private:
    std::set<std::string, std::less<>> pending_;
    std::deque<std::string> history_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace ui
