/*
 * Turns queued input events into calls on the widgets of one tree and runs that tree's frame.
 * advance() takes the queue, sends each event through handle() to the pointer, wheel, key or text
 * code, then ticks the widgets and sweeps the destroyed ones. A press is remembered in pressed_,
 * dragList_ and the two points, so later moves and the release act on what the press began on,
 * even frames later. Those pointers and focused_ own nothing, so dropStaleReferences() has to run
 * before each event and again before the sweep frees widgets.
 */
#include "ui/ui_canvas.h"

#include <cmath>
#include <limits>

#include "engine/clock.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"

namespace ui {

namespace {

// A press that travels farther than this (canvas pixels) inside a list scrolls the list
// instead of clicking what it started on.
constexpr float kDragThreshold = 8;
// Content pixels one wheel notch scrolls.
constexpr float kWheelStep = 40;

// Searches children from last to first, since later ones draw on top, and tries the widget itself
// only after them. A child sticking out of its parent can still be hit unless some ancestor clips,
// because only `clip` is passed down, not the parent's rectangle.
Widget* hitIn(const Widget& w, Vec2 point, const Rect& clip) {
    if (!w.active() || !w.visible() || w.destroyed())
        return nullptr;
    const Rect rect = w.screenRect();
    const Rect childClip = w.clipsChildren() ? clip.intersect(rect) : clip;
    const auto& children = w.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* hit = hitIn(**it, point, childClip))
            return hit;
    }
    if (w.takesPointer() && rect.contains(point) && clip.contains(point))
        return const_cast<Widget*>(&w);
    return nullptr;
}

// Starts at `w` itself, so the innermost list wins when lists are nested; a null `w` gives
// nullptr.
ScrollList* listHolding(Widget* w) {
    for (; w != nullptr; w = w->parent()) {
        if (auto* list = dynamic_cast<ScrollList*>(w))
            return list;
    }
    return nullptr;
}

}  // namespace

UiCanvas::UiCanvas(Vec2 size) {
    root_.setSize(size);
}

void UiCanvas::post(InputEvent event) {
    queue_.push_back(std::move(event));
}

bool UiCanvas::click(std::string_view path) {
    const Widget* target = root_.find(path);
    if (target == nullptr && path.find('/') == std::string_view::npos)
        target = root_.findDeep(path);
    if (target == nullptr || !target->shownInTree())
        return false;
    // The point is fixed when the click is queued: if the widget moves before the next advance(),
    // the press still lands on the old centre.
    const Vec2 centre = target->screenRect().center();
    post(InputEvent::pointerDown(centre));
    post(InputEvent::pointerUp(centre));
    return true;
}

void UiCanvas::type(std::string text) {
    post(InputEvent::textInput(std::move(text)));
}

void UiCanvas::pressKey(Key key) {
    post(InputEvent::keyDown(key));
    post(InputEvent::keyUp(key));
}

Widget* UiCanvas::hitTest(Vec2 point) const {
    // A quarter of the float range keeps the edges finite: the width is 2 * huge, and x + width
    // comes to huge.
    const float huge = std::numeric_limits<float>::max() / 4;
    return hitIn(root_, point, Rect{-huge, -huge, 2 * huge, 2 * huge});
}

void UiCanvas::focus(InputField* field) {
    // Pressing the field that already has the focus must not submit it.
    if (field == focused_)
        return;
    InputField* old = focused_;
    // Switched before the calls below, so code they reach through focusedField() or focus()
    // already sees the new field.
    focused_ = field;
    if (field != nullptr)
        field->setFocused(true);
    if (old != nullptr) {
        old->setFocused(false);
        old->submit();
    }
}

void UiCanvas::advance(double dt) {
    std::vector<InputEvent> events;
    // Events posted by handlers during the loop go into the emptied queue_ and wait for the next
    // frame; they can't invalidate the iteration.
    events.swap(queue_);
    for (const InputEvent& event : events) {
        // An earlier event of this batch may have destroyed or deactivated a remembered widget.
        dropStaleReferences();
        handle(event);
    }
    root_.tick(dt);
    dropStaleReferences();
    root_.sweepDestroyed();
}

void UiCanvas::update() {
    advance(frameClock().deltaTime());
}

void UiCanvas::onDestroy() {
    queue_.clear();
    pressed_ = nullptr;
    dragList_ = nullptr;
    focused_ = nullptr;
}

void UiCanvas::dropStaleReferences() {
    if (pressed_ != nullptr && pressed_->dying())
        pressed_ = nullptr;
    if (dragList_ != nullptr && dragList_->dying()) {
        dragList_ = nullptr;
        dragging_ = false;
    }
    // Unlike focus(nullptr), this takes the focus away without submitting the field.
    if (focused_ != nullptr && (focused_->dying() || !focused_->activeInTree())) {
        focused_->setFocused(false);
        focused_ = nullptr;
    }
}

void UiCanvas::handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            pointerDown(event.point);
            break;
        case InputEvent::Type::PointerMove:
            pointerMove(event.point);
            break;
        case InputEvent::Type::PointerUp:
            pointerUp(event.point);
            break;
        case InputEvent::Type::Wheel:
            wheel(event.point, event.wheel);
            break;
        case InputEvent::Type::KeyDown:
            keyDown(event.key);
            break;
        case InputEvent::Type::KeyUp:
            held_.erase(event.key);
            break;
        case InputEvent::Type::TextInput:
            if (focused_ != nullptr)
                focused_->insert(event.text);
            break;
    }
}

void UiCanvas::pointerDown(Vec2 point) {
    Widget* target = hitTest(point);
    pressed_ = target;
    pressPoint_ = point;
    lastPoint_ = point;
    dragging_ = false;
    // A press on a slider leaves the list out, so the moves reach the slider's pointerDrag()
    // instead of scrolling.
    dragList_ = dynamic_cast<Slider*>(target) != nullptr ? nullptr : listHolding(target);
    auto* field = dynamic_cast<InputField*>(target);
    // A press on anything but an interactable field clears the focus, which submits the field that
    // had it.
    focus(field != nullptr && field->interactable() ? field : nullptr);
    if (target != nullptr)
        target->pointerDown(point);
}

void UiCanvas::pointerMove(Vec2 point) {
    if (pressed_ == nullptr && dragList_ == nullptr)
        return;
    if (dragList_ != nullptr) {
        Vec2 from = lastPoint_;
        if (!dragging_) {
            const Vec2 moved = point - pressPoint_;
            if (std::hypot(moved.x, moved.y) > kDragThreshold) {
                dragging_ = true;
                // Counts the travel spent below the threshold too. Pressed at y 100, a move to 105
                // (5 pixels) doesn't scroll; the next one to 112 (12 pixels) scrolls by the full
                // 12, not 7.
                from = pressPoint_;
            }
        }
        if (dragging_) {
            const Vec2 delta = point - from;
            dragList_->scrollBy(dragList_->axis() == ScrollAxis::Vertical ? -delta.y : -delta.x);
        }
    }
    if (!dragging_ && pressed_ != nullptr)
        pressed_->pointerDrag(point);
    lastPoint_ = point;
}

void UiCanvas::pointerUp(Vec2 point) {
    // The press is copied and cleared first, so handlers called below find the canvas with no
    // press in progress.
    Widget* released = pressed_;
    const bool wasDrag = dragging_;
    pressed_ = nullptr;
    dragList_ = nullptr;
    dragging_ = false;
    if (released == nullptr)
        return;
    released->pointerUp(point);
    // Hit-tested after pointerUp(), so a widget that its release handler hid or destroyed gets no
    // click.
    if (!wasDrag && hitTest(point) == released)
        released->click();
}

void UiCanvas::wheel(Vec2 point, float notches) {
    // The sign flips: 2 notches scroll by -80, -1 notch by 40.
    if (ScrollList* list = listHolding(hitTest(point)))
        list->scrollBy(-notches * kWheelStep);
}

void UiCanvas::keyDown(Key key) {
    // insert() reports false for a key already in held_, which marks auto-repeat until KeyUp
    // erases it. Escape ignores repeats, while Backspace deletes on each one.
    const bool repeat = !held_.insert(key).second;
    switch (key) {
        case Key::Escape:
            if (!repeat && onBack_) {
                // Runs a copy, since the handler may call setOnBack() and so replace the function
                // that is executing.
                auto handler = onBack_;
                handler();
            }
            break;
        case Key::Backspace:
            if (focused_ != nullptr)
                focused_->backspace();
            break;
        case Key::Enter:
            focus(nullptr);
            break;
        case Key::Other:
            break;
    }
}

}  // namespace ui
