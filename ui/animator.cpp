/*
 * Keeps animation parameters in memory. Setting a trigger puts it in the pending set, where it
 * stays until consumed or reset, and also appends it to a bounded history that neither of those
 * touches.
 */
#include "ui/animator.h"

namespace ui {

void Animator::setTrigger(std::string_view trigger) {
    // A set, so a trigger raised twice before it is consumed is taken once, though the history
    // records both.
    pending_.emplace(trigger);
    history_.emplace_back(trigger);
    if (history_.size() > kHistoryLength)
        history_.pop_front();
}

void Animator::resetTrigger(std::string_view trigger) {
    if (auto it = pending_.find(trigger); it != pending_.end())
        pending_.erase(it);
}

bool Animator::isTriggerSet(std::string_view trigger) const {
    return pending_.find(trigger) != pending_.end();
}

bool Animator::consumeTrigger(std::string_view trigger) {
    auto it = pending_.find(trigger);
    if (it == pending_.end())
        return false;
    pending_.erase(it);
    return true;
}

void Animator::setBool(std::string_view parameter, bool value) {
    auto it = bools_.find(parameter);
    if (it == bools_.end())
        bools_.emplace(std::string(parameter), value);
    else
        it->second = value;
}

bool Animator::getBool(std::string_view parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

}  // namespace ui
