// UiCanvas: the engine component that holds a widget tree and runs it.
//
// Every frame (its update()) the canvas, in this order:
//  1. hands the input events posted since the last frame to the widgets: a press goes
//     to the topmost shown widget under the pointer that takes presses, a click is a
//     press and a release on the same widget, dragging a list scrolls it (and cancels
//     the click), typing goes to the focused input field, Escape is the back event;
//  2. ticks the tree with the frame clock's delta time (tweens, toasts, lists);
//  3. deletes the widgets destroyed during the frame.
// Events are queued rather than handled on arrival, so a click that loads another scene
// runs inside a frame, where the engine defers the load safely.
//
// Tests click by widget path (`click("Panel/Ok")`): the click is aimed at the widget's
// centre and goes through the same hit test, so a covered or hidden button stays
// unclicked.
#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "ui/input_event.h"
#include "ui/widget.h"

namespace ui {

class InputField;
class ScrollList;

class UiCanvas : public engine::Component {
  public:
    /// A canvas of that size in canvas pixels (the renderer scales it to the window).
    explicit UiCanvas(Vec2 size = {1280, 720});

    /// The root widget; its rectangle is the whole canvas.
    Widget& root() { return root_; }
    const Widget& root() const { return root_; }
    Vec2 size() const { return root_.size(); }
    void setSize(Vec2 size) { root_.setSize(size); }

    /// Queues an event for the next frame.
    void post(InputEvent event);
    /// Queues a press and a release at the centre of the widget at `path` under the root
    /// (a bare name that is no direct child is looked for anywhere below, first in
    /// drawing order); false when there is no such shown widget (nothing is queued then).
    bool click(std::string_view path);
    /// Queues typed text and a key press (down and up).
    void type(std::string text);
    void pressKey(Key key);

    /// Runs on every Escape press: the screens' back button.
    void setOnBack(std::function<void()> handler) { onBack_ = std::move(handler); }
    /// Whether the key is held down now.
    bool keyHeld(Key key) const { return held_.count(key) != 0; }

    /// The widget a press at `point` would reach, or nullptr.
    Widget* hitTest(Vec2 point) const;
    /// The input field typing goes to, or nullptr.
    InputField* focusedField() const { return focused_; }
    /// Moves the typing focus (nullptr clears it); the field losing it ends its edit.
    void focus(InputField* field);

    /// One frame of the canvas with `dt` seconds (update() passes the frame clock's).
    void advance(double dt);

    void update() override;
    void onDestroy() override;

  private:
    void handle(const InputEvent& event);
    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    void wheel(Vec2 point, float notches);
    void keyDown(Key key);
    /// Forgets pressed, focused or dragged widgets that are going away or switched off.
    void dropStaleReferences();

    Widget root_{"Root"};
    std::vector<InputEvent> queue_;
    std::set<Key> held_;
    std::function<void()> onBack_;
    Widget* pressed_ = nullptr;
    ScrollList* dragList_ = nullptr;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
    bool dragging_ = false;
    InputField* focused_ = nullptr;
};

}  // namespace ui
